// overlay_screenshots OUTDIR: whole frames of the game with its overlay in the states worth
// looking at (opening card, setup card with every player picture, each menu with a hovered
// item, the three windows after a few moves with captures, the thinking pointer, the fade
// half way), written as PNG pictures. Needs an X display and the generated pack.
#include <GL/gl.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "chess/new_game.h"
#include "gl/overlay_setup.h"
#include "interaction/view_presets.h"
#include "png_writer.h"
#include "game_record/play_move.h"
#include "records/app_state.h"
#include "records/game_state.h"
#include "records/search_hand_over.h"
#include "records/view_state.h"
#include "render/frame.h"
#include "support/gl_context.h"

namespace {

constexpr int W = 1024, H = 768;

bool shoot(const std::string& dir, const char* name) {
    viewState.liveScene.pieceMoving = 0;
    drawFrame();
    const std::vector<uint8_t> bottomUp = readScreen(W, H);
    std::vector<uint8_t> topDown(bottomUp.size());
    const size_t row = static_cast<size_t>(W) * 3;
    for (int y = 0; y < H; ++y)
        std::copy_n(&bottomUp[static_cast<size_t>(H - 1 - y) * row], row, &topDown[static_cast<size_t>(y) * row]);
    const std::string path = dir + "/" + name + ".png";
    if (!writePng(path, W, H, topDown)) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    std::printf("%s\n", path.c_str());
    return true;
}

// Past the opening card and the setup card, windows on, the pointer over the board.
void inGame() { showGameInPlay(W, H, 430, 300); }

// Squares as row * 8 + file, row 0 the far (Black's) side.
void play(int from, int to) {
    viewState.selectedSquare = static_cast<int16_t>(from);
    viewState.pickedSquare = static_cast<int16_t>(to);
    playMove();
    std::copy_n(gameState.board.data(), 64, viewState.displayBoard);
    viewState.liveScene.pieceMoving = 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: overlay_screenshots OUTDIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    TestGlContext gl(W, H);
    if (!gl.ok() || !loadGameAssets()) {
        std::fprintf(stderr, "no OpenGL context or no pack\n");
        return 1;
    }
    appState.ready = 1;
    bool ok = true;

    setScreen(W, H);
    viewState.fadeAlpha = 0;
    viewState.mouseX = 700, viewState.mouseY = 200;
    ok &= shoot(dir, "opening_card");

    // The setup card: human and the five computer levels, two at a time.
    const int16_t players[3][2][2] = {{{1, 0}, {2, 0}}, {{2, 1}, {2, 2}}, {{2, 3}, {2, 4}}};
    for (int shot = 0; shot < 3; ++shot) {
        inGame();
        viewState.setupShown = 1;
        for (int side = 1; side <= 2; ++side) {
            gameState.playerType[side] = players[shot][side - 1][0];
            gameState.computerLevel[side] = players[shot][side - 1][1];
        }
        viewState.sideButtonHover[0] = shot == 1;
        viewState.startButtonHover = shot == 2;
        viewState.pointerOverActive = shot == 1;
        viewState.mouseX = shot == 1 ? 440 : 520, viewState.mouseY = shot == 1 ? 440 : 230;
        ok &= shoot(dir, ("setup_card_" + std::to_string(shot + 1)).c_str());
    }

    const int hovered[3] = {1, 3, 2};
    for (int m = 0; m < 3; ++m) {
        inGame();
        viewState.menuOpen[m] = 1;
        viewState.titleHover[m] = 1;
        viewState.menuHoverItem = static_cast<int16_t>(hovered[m]);
        viewState.pointerOverActive = 1;
        viewState.mouseX = 128.0f * m + 60, viewState.mouseY = H - 28.0f * (hovered[m] + 1.5f);
        ok &= shoot(dir, ("menu_" + std::to_string(m) + "_open").c_str());
    }

    inGame();
    gameState.playerType[2] = 1;
    play(52, 36);  // e4
    play(11, 27);  // d5
    play(36, 27);  // exd5
    play(3, 27);   // Qxd5
    play(57, 42);  // Nc3
    play(27, 48);  // Qxa2
    play(42, 48);  // Nxa2
    viewState.clockMs[1] = 1712400;
    viewState.clockMs[2] = 1654900;
    ok &= shoot(dir, "windows_after_captures");

    gameState.playerType[2] = 2;
    searchHandOver.searchNodes = 4 * 1800;
    viewState.mouseX = 520, viewState.mouseY = 380;
    ok &= shoot(dir, "thinking_pointer");

    inGame();
    viewState.fadeAlpha = 0.5f;
    ok &= shoot(dir, "fade_half");
    return ok ? 0 : 1;
}
