// The Game menu's commands and the new-game card's player pictures and start button.
#include "assets/sound.h"
#include "chess/new_game.h"
#include "engine_player/engine_player.h"
#include "game_record/game_record.h"
#include "game_record/takeback.h"
#include "interaction/board_side.h"
#include "interaction/game_start.h"
#include "interaction/analysis_commands.h"
#include "interaction/input_steps.h"
#include "platform/random.h"
#include "records/app_state.h"
#include "records/engine_setup.h"
#include "records/clock_settings.h"
#include "records/game_state.h"
#include "records/session_state.h"
#include "records/input_state.h"
#include "records/view_state.h"
#include "replay/replay_chooser.h"
#include "replay/replay_state.h"
#include "replay/replay_steps.h"

void requestNewGame() {
    // The card of a new game is already up: nothing to start afresh.
    if (viewState.setupShown) return;
    stopThinking();
    stopGameEngines();
    stopHint(true);
    writeUnfinishedMarker();
    // A new game from a replay starts from the standard position, between the players from before.
    endReplay();
    closeReplayChooser();
    newGame();
    // Clicks held for the left game's glide are not the new game's.
    inputState.heldBoardClickCount = 0;
}

void requestTakeBack() {
    const ViewState& v = viewState;
    // Nothing to take back behind a card, in mid-glide or while the chooser waits for a piece.
    if (v.titleShown || v.setupShown || v.liveScene.pieceMoving || v.promotionPending || v.promotionShown) return;
    // A replay steps back with its own keys; its moves are not the players' to take back.
    if (appState.replaying || replayState.chooserShown) return;
    // A fallen flag is not undone by taking a move back: the record says how the game ended.
    if (clockSettings.lostOnTime) return;
    const int count = movesToTakeBack();
    if (count == 0) return;
    // A search of the position being taken back must not hand its move over afterwards:
    // stopping it clears what it published, and an engine's answer is dropped.
    stopThinking();
    stopHint(true);
    takeBackMoves(count);
    playSample(static_cast<int16_t>(soundMovePiece + randomChoice(3)), 0, -1, -1, 0, -1);
}

void requestExit() {
    stopThinking();
    stopAllAnalysis();
    viewState.fadingOut = 1;
}

void cycleSidePlayer(int16_t side) {
    GameState& g = gameState;
    if (g.playerType[side] == playerHuman) {
        g.playerType[side] = playerComputer;
        return;
    }
    const int16_t engines = static_cast<int16_t>(engineSetup.engines.size());
    if (g.playerType[side] == playerEngine) {
        if (++engineSetup.engineOfSide[side] < engines) return;
        engineSetup.engineOfSide[side] = 0;
        g.playerType[side] = playerHuman;
        return;
    }
    if (++g.computerLevel[side] > 4) {
        g.computerLevel[side] = 0;
        g.playerType[side] = engines > 0 ? playerEngine : playerHuman;
        engineSetup.engineOfSide[side] = 0;
    }
}

void startPlay() {
    if (!startGameEngines()) beginPlay();
}

void beginPlay() {
    viewState.setupShown = 0;
    setBottomSideForGame();
    // A game started afresh leaves the record's unfinished one as it is.
    sessionState.continueOffered = 0;
    clearMoveHistory();
    playSample(static_cast<int16_t>(soundNewGame + randomChoice(3)), 0, -1, -1, 0, -1);
    writeGameHeader();
    startThinking();
}
