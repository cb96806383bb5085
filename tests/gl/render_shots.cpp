// render_shots OUTDIR [WIDTH HEIGHT]: draws the game's frame in a set of typical views
// (1024 x 768 unless given) and writes each as a PNG, for looking at the picture (needs an X
// display).
#include <GL/gl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "game_record/game_move.h"
#include "gl/scene_setup.h"
#include "gl/shot_files.h"
#include "interaction/view_presets.h"
#include "records/game_state.h"
#include "records/view_state.h"
#include "render/frame.h"

namespace {
int width = 1024, height = 768;

bool shoot(TestGlContext& gl, const std::string& dir, const char* name) {
    drawFrame();
    if (!writeShot(dir + "/" + name + ".png", width, height, gl.readPixels())) return false;
    std::printf("%s/%s.png\n", dir.c_str(), name);
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    std::string dir;
    if (!readShotArguments(argc, argv, "render_shots OUTDIR [WIDTH HEIGHT]", dir, width, height)) return 2;
    TestGlContext* gl = sceneContext(width, height);
    if (!gl) return 1;
    bool ok = true;

    // Every board and every piece set in each view, a different set on each board.
    struct View {
        const char* name;
        void (*preset)();
    };
    for (const View& view : {View{"modern", presetModernView}, View{"classic", presetClassicView},
                             View{"flat", presetFlatView}}) {
        for (int b = 0; b < 6; ++b) {
            resetSceneRecords();
            view.preset();
            viewState.boardIndex = static_cast<int16_t>(b);
            viewState.pieceSetIndex = static_cast<int16_t>((b + 1) % 6);
            const std::string name =
                std::string(view.name) + "_board" + std::to_string(b) + "_set" + std::to_string((b + 1) % 6);
            ok = shoot(*gl, dir, name.c_str()) && ok;
        }
    }

    resetSceneRecords();
    presetClassicView();
    setPosition(middleGame);
    ok = shoot(*gl, dir, "classic_middle_game") && ok;

    resetSceneRecords();
    presetFlatView();
    setPosition(middleGame);
    ok = shoot(*gl, dir, "flat_middle_game") && ok;

    resetSceneRecords();
    presetModernView();
    setPosition(middleGame);
    ok = shoot(*gl, dir, "modern_middle_game") && ok;
    viewState.shadowsOn = 0;
    viewState.reflectionsOn = 0;
    ok = shoot(*gl, dir, "modern_effects_off") && ok;
    viewState.shadowsOn = 1;
    ok = shoot(*gl, dir, "modern_shadows_only") && ok;
    viewState.reflectionsOn = 1;
    viewState.shadowsOn = 0;
    ok = shoot(*gl, dir, "modern_reflections_only") && ok;

    // The same game seen from Black's side.
    for (const View& view : {View{"modern", presetModernView}, View{"flat", presetFlatView}}) {
        resetSceneRecords();
        view.preset();
        setPosition(middleGame);
        viewState.bottomSide = sideBlack;
        viewState.liveScene.sideTurn = 180;
        ok = shoot(*gl, dir, (std::string(view.name) + "_middle_game_black_side").c_str()) && ok;
    }

    // White's king's pawn halfway from e2 to e4, the last move's squares framed.
    resetSceneRecords();
    presetModernView();
    gameState.playerType[1] = gameState.playerType[2] = 1;
    viewState.selectedSquare = 52;
    viewState.pickedSquare = 36;
    makeMove();
    viewState.selectedSquare = -1;
    viewState.liveScene.pieceZ = (viewState.liveScene.pieceZ + viewState.liveScene.targetZ) / 2;
    ok = shoot(*gl, dir, "modern_mid_glide") && ok;

    // A knight picked up with its targets highlighted.
    resetSceneRecords();
    presetClassicView();
    viewState.selectedSquare = 62;
    viewState.moveTargets[62] = 2;
    viewState.moveTargets[45] = 1;
    viewState.moveTargets[47] = 1;
    ok = shoot(*gl, dir, "classic_knight_selected") && ok;

    resetSceneRecords();
    presetModernView();
    viewState.promotionShown = 1;
    gameState.sideToMove = 2;
    ok = shoot(*gl, dir, "modern_promotion_black") && ok;
    return ok ? 0 : 1;
}
