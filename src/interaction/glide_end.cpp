#include "interaction/glide_end.h"

#include "assets/sound.h"
#include "engine_player/engine_player.h"
#include "platform/random.h"
#include "records/app_state.h"
#include "records/game_state.h"
#include "records/layout_state.h"
#include "records/view_state.h"

namespace {
void playCentred(int id) { playSample(static_cast<int16_t>(id), 0, -1, -1, 0, -1); }
}  // namespace

void finishGlide() {
    ViewState& v = viewState;
    v.liveScene.pieceMoving = 0;
    // A replayed game's clocks show the file's times and never run.
    v.clockRunning = appState.replaying ? 0 : 1;
    const float pan = v.mouseX * 200.0f / static_cast<float>(layoutState.width) - 100.0f;
    playSample(static_cast<int16_t>(v.moveSound), 0, -1, -1, static_cast<int16_t>(pan), -1);
    for (int square = 0; square < 64; ++square) v.displayBoard[square] = gameState.board[static_cast<size_t>(square)];

    if (v.promotionPending == 1) {
        v.promotionShown = 1;
        v.promotionPending = 0;
    } else if (!appState.replaying) {
        startThinking();
    }

    playPendingSounds();
}

void playPendingSounds() {
    ViewState& v = viewState;
    // Cleared when played, so a later call does not repeat the sound.
    if (v.checkSoundPending) {
        v.checkSoundPending = 0;
        playCentred(soundCheck + randomChoice(3));
    }
    if (v.blackWinsSoundPending) {
        v.blackWinsSoundPending = 0;
        playCentred(soundBlackWins);
    }
    if (v.whiteWinsSoundPending) {
        v.whiteWinsSoundPending = 0;
        playCentred(soundWhiteWins);
    }
    if (v.drawSoundPending) {
        v.drawSoundPending = 0;
        playCentred(soundDrawGame);
    }
}
