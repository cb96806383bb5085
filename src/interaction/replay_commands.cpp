// The replay's commands: the chooser card, the steps through the game and playing on.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "assets/sound.h"
#include "engine_player/engine_player.h"
#include "game_record/game_record.h"
#include "interaction/analysis_commands.h"
#include "interaction/input_steps.h"
#include "platform/random.h"
#include "player/search_thread.h"
#include "records/analysis_state.h"
#include "records/app_state.h"
#include "records/view_state.h"
#include "render/hit_boxes.h"
#include "replay/replay_chooser.h"
#include "replay/replay_state.h"
#include "replay/replay_steps.h"

namespace {
// Reading comes first, so an entry that can't be read leaves the current game, its search and its
// engines running.
void chooseListedGame(int entry) {
    PgnGame game;
    if (!readListedGame(entry, game)) return;
    stopThinking();
    stopGameEngines();
    // The game in play ends here as a new game would end it; a replay records nothing.
    writeUnfinishedMarker();
    startReplay(game);
    // Printed after the replay has started: a game that carries an error text is still replayed.
    for (const std::string* said : {&game.error, &game.note})
        if (!said->empty()) std::fprintf(stderr, "%s\n", said->c_str());
}
}  // namespace

void requestReplayChooser() {
    if (viewState.titleShown) return;
    openReplayChooser(recordFileName);
}

void clickReplayChooser() {
    ReplayState& r = replayState;
    if (mouseIn(replayCloseBox())) {
        closeReplayChooser();
        return;
    }
    for (int row = 0; row < replayChooserRows; ++row)
        if (mouseIn(replayRowBox(row))) {
            // The row counts from the top of the visible part: with firstRow 10, a click on row 2
            // chooses entry 12.
            chooseListedGame(r.firstRow + row);
            return;
        }
}

// The guard stands here, so a step asked for while the chooser, the setup or the title is shown
// does nothing.
void requestReplayStep(ReplayButton button) {
    const ViewState& v = viewState;
    if (!appState.replaying || replayState.chooserShown || v.setupShown || v.titleShown) return;
    switch (button) {
    case ReplayButton::start: replayToStart(); break;
    case ReplayButton::back:
        // Sounds only when replayBack returns true.
        if (replayBack()) playSample(static_cast<int16_t>(soundMovePiece + randomChoice(3)), 0, -1, -1, 0, -1);
        break;
    case ReplayButton::forward: replayForward(); break;
    case ReplayButton::end: replayToEnd(); break;
    case ReplayButton::playFromHere: playFromHere(); break;
    case ReplayButton::analyse: requestReplayAnalysis(); break;
    }
}

// True means the click was used up, even if requestReplayStep then ignored it.
bool clickReplayButtons() {
    if (!appState.replaying) return false;
    // While playing on isn't offered, a click on its button falls through to the graph test.
    for (int button = 0; button < replayButtonCount; ++button)
        if (mouseIn(replayButtonBox(button)) &&
            (button != static_cast<int>(ReplayButton::playFromHere) || replayOffersPlayOn(replayState))) {
            requestReplayStep(static_cast<ReplayButton>(button));
            return true;
        }
    // A click on the graph shows the position it points at.
    const HitBox graph = replayGraphBox();
    const size_t count = analysisState.graphHeight.size();
    if (analysisState.graphShown && count > 0 && mouseIn(graph)) {
        // The lower bound of 1 keeps a graph box without width from dividing by zero.
        const float along = (viewState.mouseX - graph.left) / std::max(1.0f, graph.right - graph.left);
        // Scales to the last index, not the count: with 41 heights, a click a quarter of the way
        // along gives 0.25 * 40, ply 10. The count > 0 test above keeps count - 1 from wrapping.
        replayToPly(static_cast<int>(std::lround(along * static_cast<float>(count - 1))));
        return true;
    }
    return false;
}
