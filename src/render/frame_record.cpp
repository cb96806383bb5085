/*
 * Gathers everything a frame is drawn from, out of the global view, game, replay, analysis, clock
 * and layout states, into the one shared frameRecord. takeFrameRecord first freezes the live scene
 * into viewState.frameScene, then fillFrameRecord builds the scene, overlay and pointer parts
 * separately, which lets the frame cache compare each part with what its kept pictures were drawn
 * from. The scene part asks OpenGL for the viewport, so filling needs a current context. Filling
 * also has one side effect: it takes and clears appState.pictureLost.
 */
#include "render/frame_record.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "chess/make_move.h"
#include "chess/result_text.h"
#include "records/analysis_state.h"
#include "records/app_state.h"
#include "records/engine_setup.h"
#include "game_record/game_clock.h"
#include "records/clock_settings.h"
#include "records/session_state.h"
#include "records/game_state.h"
#include "records/layout_state.h"
#include "records/search_hand_over.h"
#include "render/analysis_graph.h"
#include "render/clock_text.h"
#include "render/model_slots.h"
#include "render/status_labels.h"
#include "replay/replay_chooser.h"
#include "replay/replay_state.h"

static_assert(replayRowsKept == replayChooserRows, "the record keeps every row the chooser shows");

// Overwritten in place by each fill, so a reader that needs an earlier frame's values must have
// copied them, as rememberFrameInputs does.
FrameRecord frameRecord;

namespace {
// With two variants ahead of them, the nine thinking frames make the pointer's variant run from 0
// to 10.
constexpr int thinkingFrameCount = 9;
constexpr int32_t nodesPerThinkingFrame = 1800;
// Pointer model variants: plain, highlighted, then the thinking frames.
constexpr int pointerPlain = 0, pointerHighlighted = 1, pointerFirstThinking = 2;

// Which pointer picture the overlay draws now: plain, highlighted or a thinking frame.
int32_t pointerVariant() {
    // The cases are tried in order: a computer to move in a running game wins over a hint being
    // found, and both hide the highlight. Opening the setup panel stops the computer's case only.
    const ViewState& v = viewState;
    const bool computerThinking =
        gameState.playerType[gameState.sideToMove] != playerHuman && gameState.gameOver == 0 && v.setupShown == 0;
    if (computerThinking) {
        // The frame follows the search's node count, so the pointer turns as fast as it works.
        // The count is taken in 16 bits, unsigned so a long search never gives a negative frame.
        const uint16_t step = static_cast<uint16_t>(searchHandOver.searchNodes.load(std::memory_order_relaxed) /
                                                    nodesPerThinkingFrame);
        // For example, 20000 nodes give step 11, and 11 % 9 = 2 picks variant 4.
        return pointerFirstThinking + step % thinkingFrameCount;
    }
    // A hint being found turns the pointer too, at a steady pace (about 11 pictures a second).
    if (analysisState.hintThinking) return pointerFirstThinking + (v.tickCount / 22) % thinkingFrameCount;
    return v.pointerOverActive == 1 ? pointerHighlighted : pointerPlain;
}

// The reader names a game by its number and tags, then the move that failed; the bar has room
// for the number and the move: "Game 3 (White "A", ...): move 12... Nf3: ..." -> "Game 3: move 12... Nf3: ...".
std::string shortReplayNote(const std::string& note) {
    // The tags are cut from " (" up to and including the closing bracket; the colon after it is
    // kept, which is why the second part starts at close + 1. A note that does not start with
    // "Game " or lacks either mark comes back unchanged.
    const size_t open = note.find(" (");
    const size_t close = note.find("): ");
    if (note.rfind("Game ", 0) != 0 || open == std::string::npos || close == std::string::npos || close < open)
        return note;
    return note.substr(0, open) + note.substr(close + 1);
}

// Text longer than N - 1 bytes is cut to fit and the result is terminated in either case. Bytes
// after the terminator are left as they were.
template <size_t N>
void copyText(std::array<char, N>& to, const std::string& from) {
    const size_t length = std::min(from.size(), N - 1);
    std::memcpy(to.data(), from.data(), length);
    to[length] = '\0';
}

// Reads frameScene, not liveScene, so the pieces stand where takeFrameRecord froze them even if
// the live scene has moved on since. The copies are sized by the record's arrays, so the view's
// arrays must be at least as large.
SceneInputs sceneInputs() {
    const ViewState& v = viewState;
    SceneInputs in;
    in.scene = v.frameScene;
    std::memcpy(in.board, v.displayBoard, sizeof in.board);
    std::memcpy(in.moveTargets, v.moveTargets, sizeof in.moveTargets);
    std::memcpy(in.lastMoveMarks, v.lastMoveMarks, sizeof in.lastMoveMarks);
    in.selectedSquare = v.selectedSquare;
    in.hintFrom = analysisState.hintFrom;
    in.hintTo = analysisState.hintTo;
    in.flatView = v.flatView;
    in.shadowsOn = v.shadowsOn;
    in.reflectionsOn = v.reflectionsOn;
    in.boardIndex = v.boardIndex;
    in.pieceSetIndex = v.pieceSetIndex;
    in.titleShown = v.titleShown;
    in.promotionShown = v.promotionShown;
    in.sideToMove = gameState.sideToMove;
    glGetIntegerv(GL_VIEWPORT, in.viewport);
    in.catalogueGeneration = catalogueGeneration;
    return in;
}

ReplayTexts replayTexts() {
    const ReplayState& r = replayState;
    ReplayTexts in;
    copyText(in.chooserMessage, r.chooserMessage);
    copyText(in.note, shortReplayNote(r.note));
    copyText(in.typedNumber, r.typedNumber);
    in.gameCount = static_cast<int32_t>(std::min<size_t>(r.games.size(), INT32_MAX));
    in.plyShown = r.plyShown;
    in.moveCount = static_cast<int32_t>(std::min<size_t>(r.game.moves.size(), INT32_MAX));
    in.playOnOffered = replayOffersPlayOn(r) ? 1 : 0;
    // The rows are filled only while the chooser is open, so a closed chooser's list cannot make
    // two overlays differ.
    if (!r.chooserShown) return in;
    for (int row = 0; row < replayRowsKept; ++row) {
        const size_t entry = static_cast<size_t>(r.firstRow + row);
        // firstRow itself is tested because the cast hides its sign: with firstRow -1, row 1 would
        // give entry 0 and pass the size test alone.
        if (r.firstRow < 0 || entry >= r.games.size()) break;
        const PgnSummary& game = r.games[entry];
        ReplayRow& cells = in.rows[static_cast<size_t>(row)];
        std::snprintf(cells[0].data(), cells[0].size(), "%d", game.number);
        copyText(cells[1], game.date);
        copyText(cells[2], game.white);
        copyText(cells[3], game.black);
        copyText(cells[4], game.result.empty() ? std::string("*") : game.result);
        // Half-moves are rounded up to full moves: 41 become 21, 40 become 20.
        std::snprintf(cells[5].data(), cells[5].size(), "%d", (game.moveCount + 1) / 2);
        // Counts the rows filled so far, so leaving the loop early at the end of the list still
        // leaves the right number.
        in.rowsShown = row + 1;
    }
    return in;
}

OverlayInputs overlayInputs() {
    const ViewState& v = viewState;
    const GameState& g = gameState;
    OverlayInputs in;
    in.titleShown = v.titleShown;
    in.setupShown = v.setupShown;
    for (int m = 0; m < 3; ++m) {
        in.menuOpen[m] = v.menuOpen[m];
        in.titleHover[m] = v.titleHover[m];
    }
    in.menuHoverItem = v.menuHoverItem;
    in.shadowsOn = v.shadowsOn;
    in.reflectionsOn = v.reflectionsOn;
    in.boardIndex = v.boardIndex;
    in.adaptiveMotion = v.adaptiveMotion;
    in.clockOn = v.clockOn;
    in.capturesOn = v.capturesOn;
    in.movesOn = v.movesOn;
    // These labels depend on the time of day, so the overlay can change with no input at all;
    // whole seconds keep it equal between frames within one second.
    const StatusLabels labels = statusLabelsAt(static_cast<int64_t>(std::time(nullptr)));
    in.statusLabels[0] = labels.side1;
    in.statusLabels[1] = labels.side2;
    in.recordNote = recordNote();
    copyText(in.engineNote, engineSetup.note);
    // A replay shows the file's times whatever the clocks of the next game are.
    const ClockFace face =
        clocksInUse(clockSettings) || appState.replaying ? ClockFace::tenthsNearTheEnd : ClockFace::noClock;
    // Sides count from 1 in the game and clock arrays but from 0 in the record; sideButtonHover
    // counts from 0 in both. The clocks go in as text, so the overlay differs only when the
    // visible digits do.
    for (int side = 1; side <= 2; ++side) {
        formatClockText(in.clockTexts[side - 1], v.clockMs[side], face);
        std::memcpy(in.capturedBy[side - 1], g.capturedBy[side], sizeof in.capturedBy[0]);
        in.playerType[side - 1] = g.playerType[side];
        in.computerLevel[side - 1] = g.computerLevel[side];
        const size_t engine = static_cast<size_t>(engineSetup.engineOfSide[side]);
        // A negative engine index becomes a huge size_t and fails this bound, leaving the name
        // empty like that of a side no engine plays.
        const bool named = g.playerType[side] == playerEngine && engine < engineSetup.engines.size();
        copyText(in.engineName[side - 1], named ? engineSetup.engines[engine].name : std::string());
        in.sideButtonHover[side - 1] = v.sideButtonHover[side - 1];
    }
    std::memcpy(in.moveListWhite, g.moveListWhite, sizeof in.moveListWhite);
    std::memcpy(in.moveListBlack, g.moveListBlack, sizeof in.moveListBlack);
    in.startButtonHover = v.startButtonHover;
    timeControlLabel(clockSettings.control, in.timeControlText);
    in.flagFalls = clockSettings.flagFalls;
    in.timeControlHover = sessionState.timeControlHover;
    in.flagFallsHover = sessionState.flagFallsHover;
    in.continueOffered = sessionState.continueOffered;
    in.continueHover = sessionState.continueHover;
    in.leavePromptShown = sessionState.leavePromptShown;
    const ReplayState& r = replayState;
    in.replayActive = appState.replaying;
    in.chooserShown = r.chooserShown;
    in.chooserFirstRow = r.firstRow;
    in.chooserHoverRow = r.hoverRow;
    in.chooserCloseHover = r.closeHover;
    in.replayButtonHover = r.buttonHover;
    in.replayGeneration = r.generation;
    in.replay = replayTexts();
    if (appState.replaying) {
        const AnalysisState& a = analysisState;
        in.graphShown = a.graphShown;
        in.analysing = a.replayAnalysing;
        in.graphHeight = a.graphHeight;
        in.graphKnown = a.evalKnown;
        in.graphMark = a.mark;
        // Must follow the copying of the move lists above: it works on the record's copies, so the
        // game's own lists stay unmarked.
        markMoveList(in.moveListWhite, in.moveListBlack, a.mark, replayState.game.start);
    }
    in.uiScale = layoutState.uiScale;
    in.menuBarLeft = layoutState.menuBarLeft;
    in.menuBarTop = layoutState.menuBarTop;
    in.setupPanelX = layoutState.setupPanelX;
    in.setupPanelY = layoutState.setupPanelY;
    in.setupShadowX = layoutState.setupShadowX;
    in.setupShadowY = layoutState.setupShadowY;
    in.setupPanelSize = layoutState.setupPanelSize;
    in.setupShadowSize = layoutState.setupShadowSize;
    in.setupModelSize = layoutState.setupModelSize;
    in.rightShift = layoutState.rightShift;
    in.screenWidth = layoutState.width;
    in.screenHeight = layoutState.height;
    in.moveEntryOpen = v.moveEntryOpen;
    // Sized by the view's arrays, so the record's must be no smaller. Both last bytes are then set
    // to zero, so the texts end even if the source filled its array.
    std::memcpy(in.moveEntryText.data(), v.moveEntryText, sizeof v.moveEntryText);
    std::memcpy(in.moveEntryMessage.data(), v.moveEntryMessage, sizeof v.moveEntryMessage);
    in.moveEntryText.back() = in.moveEntryMessage.back() = '\0';
    // The result waits until the last move's piece has stopped gliding, though gameOver may
    // already be set.
    if (g.gameOver != 0 && v.liveScene.pieceMoving == 0) in.resultText = gameResultText(rulesStateOf(g), clockSettings.lostOnTime != 0);
    return in;
}

// Kept apart from the overlay so that a mouse move that changes no hover leaves the scene and
// overlay inputs equal, and the kept panels can be put back under the new pointer.
PointerInputs pointerInputs() {
    PointerInputs in;
    in.mouseX = viewState.mouseX;
    in.mouseY = viewState.mouseY;
    in.variant = pointerVariant();
    in.uiScale = layoutState.uiScale;
    in.screenWidth = layoutState.width;
    in.screenHeight = layoutState.height;
    return in;
}
}  // namespace

// Does not refresh frameScene; a caller that wants the live piece positions goes through
// takeFrameRecord.
void fillFrameRecord() {
    FrameRecord& f = frameRecord;
    f.scene = sceneInputs();
    f.overlay = overlayInputs();
    f.pointer = pointerInputs();
    f.pick.promotionSquare = viewState.promotionSquare;
    f.pick.gameOver = gameState.gameOver;
    f.fadeAlpha = viewState.fadeAlpha;
    f.ready = appState.ready;
    f.adaptiveMotion = viewState.adaptiveMotion;
    f.tickMs = viewState.lastTickMs;
    // Taken, not copied: the window said so once, and one frame drawn whole answers it.
    f.pictureLost = appState.pictureLost;
    // A second fill before the frame is drawn would overwrite the record's flag with 0 and lose
    // the request for a whole frame.
    appState.pictureLost = 0;
}

// The copy has to come first, since sceneInputs reads frameScene; the other way round, the record
// would hold the previous frame's scene.
void takeFrameRecord() {
    viewState.frameScene = viewState.liveScene;
    fillFrameRecord();
}
