// The game's side of a move: the rules (chess/move_rules.h) on the game record, and what the
// game shows of it: the glide, the marks, the captures and the sounds.
#include "game_record/game_move.h"

#include <cstring>

#include "assets/sound.h"
#include "chess/make_move.h"
#include "chess/movegen.h"
#include "platform/random.h"
#include "records/game_state.h"
#include "records/view_state.h"

namespace {

// The sounds the end of a move asks for are played when its glide ends.
void raiseGameEndSounds(const GameEnd& end) {
    ViewState& v = viewState;
    if (end.checkSound) v.checkSoundPending = 1;
    if (end.whiteWinsSound) v.whiteWinsSoundPending = 1;
    if (end.blackWinsSound) v.blackWinsSoundPending = 1;
    if (end.drawSound) v.drawSoundPending = 1;
}
}  // namespace

MoveOutcome makeMove() { return makeMove({viewState.selectedSquare, viewState.pickedSquare, 0}); }

MoveOutcome makeMove(const Move& move) {
    GameState& g = gameState;
    ViewState& v = viewState;
    const int16_t mover = g.sideToMove;
    const PromotionChoice promotion =
        g.playerType[sideIndex(mover)] == playerHuman ? PromotionChoice::Ask : promotionChoiceOf(move.promotion);
    const MoveResult r = playRulesMove(rulesStateOf(g), move.from, move.to, promotion);
    if (!r.inRange) return MoveOutcome::Rejected;

    // Refused or not, the move was tried: its text, its glide, the targets and selection gone.
    std::memcpy(g.moveText, r.text, sizeof g.moveText);
    std::memcpy(g.movePrefix, r.prefix, sizeof g.movePrefix);
    g.moverWasInCheck = r.moverWasInCheck ? 1 : 0;
    storeRulesState(r.after, g);
    std::memset(v.moveTargets, 0, sizeof v.moveTargets);
    v.selectedSquare = noSquare;
    SceneState& scene = v.liveScene;
    scene.pieceMoving = 1;
    scene.movingPiece = r.glide.piece;
    scene.pieceX = squareCentreX(r.glide.from);
    scene.pieceY = 0;
    scene.pieceZ = squareCentreZ(r.glide.from);
    scene.targetX = squareCentreX(r.glide.to);
    scene.targetY = 0;
    scene.targetZ = squareCentreZ(r.glide.to);
    v.displayBoard[r.glide.from] = ' ';
    if (r.promotionSquare >= 0) v.promotionSquare = r.promotionSquare;

    if (r.outcome == MoveOutcome::Rejected) {
        playSample(static_cast<int16_t>(r.soundBase + randomChoice(3)), 0, -1, -1, 0, -1);
        v.moveSound = randomChoice(3);
        v.promotionPending = 0;
        v.promotionShown = 0;
        return r.outcome;
    }

    std::memcpy(v.lastMoveMarks, r.marks, sizeof v.lastMoveMarks);
    if (r.outcome == MoveOutcome::AwaitingPromotion) v.promotionPending = 1;
    raiseGameEndSounds(r.end);
    v.moveSound = r.soundBase + randomChoice(3);
    if (r.captured && g.capturedCount[mover] < 15) g.capturedBy[mover][g.capturedCount[mover]++] = r.captured;
    return r.outcome;
}

bool completePromotion(int16_t option) {
    GameState& g = gameState;
    ViewState& v = viewState;
    RulesState state = rulesStateOf(g);
    MoveText text;
    std::memcpy(text, g.moveText, sizeof text);
    GameEnd end;
    if (!completeRulesPromotion(state, v.promotionSquare, option, text, end)) return false;

    storeRulesState(state, g);
    std::memcpy(g.moveText, text, sizeof g.moveText);
    raiseGameEndSounds(end);
    v.promotionShown = 0;
    std::memcpy(v.displayBoard, g.board.data(), 64);
    return true;
}
