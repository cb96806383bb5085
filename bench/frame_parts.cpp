// frame_parts [REPEATS [PART]]: where a frame's time goes. Draws the game's frame and each of its
// parts over the generated pack in a hidden 1024 x 768 window, each part REPEATS times
// between two glFinish calls so the cost of flushing the frame buffer is shared out, and
// prints milliseconds per draw (only the parts whose name contains PART, if given). Run it under the same renderer as the game
// (LIBGL_ALWAYS_SOFTWARE=1 for llvmpipe) from a release-type build:
//   cmake --build build -j2 --target frame_parts && xvfb-run -s "-screen 0 1280x1024x24" build/bench/frame_parts
// On a busy machine wall-clock figures wander; instruction counts do not. Under callgrind
// only the timed draws are counted (start it with --collect-atstart=no), each row in a profile
// part of its own, and with LP_NUM_THREADS=0 the rasterising is counted in the same thread:
//   LP_NUM_THREADS=0 valgrind --tool=callgrind --collect-atstart=no build/bench/frame_parts 3
//   grep -E '^(desc: Trigger|summary)' callgrind.out.*   (instructions per row = summary / 3)
// With FRAME_PARTS_NO_FILL=1 every draw is confined to a 1 x 1 scissor box: what remains is
// the work before the pixels (vertex processing, triangle setup, state changes and per-draw
// overhead), and the difference from a full run is the fill.
#include <GL/gl.h>
#include <valgrind/callgrind.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "gl/scene_setup.h"
#include "interaction/view_presets.h"
#include "records/analysis_state.h"
#include "records/app_state.h"
#include "records/view_state.h"
#include "render/adaptive_scale.h"
#include "render/board_pieces.h"
#include "render/frame.h"
#include "render/model_slots.h"
#include "render/overlay.h"
#include "render/pick.h"
#include "render/texture_quad.h"
#include "render/frame_cache.h"
#include "replay/replay_state.h"

namespace {
int repeats = 20;
const char* only = nullptr;  // a part's name contains it, or the part is skipped
bool noFill = false;

void drawConfined(const std::function<void()>& draw) {
    if (!noFill) {
        draw();
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    draw();
    glDisable(GL_SCISSOR_TEST);
}

double timeDraws(const char* name, const std::function<void()>& draw) {
    glFinish();
    CALLGRIND_TOGGLE_COLLECT;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeats; ++i) drawConfined(draw);
    glFinish();
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT(name);  // one profile part per row
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(end - start).count() / repeats;
}

void row(const char* name, const std::function<void()>& draw) {
    if (only && !std::strstr(name, only)) return;
    std::printf("| %-44s | %7.2f |\n", name, timeDraws(name, draw));
}

// Triangles a model sends per draw (slots with an alpha map count twice: two masked passes),
// and its draw calls.
void printModelCost(const char* name, const Model* model) {
    int32_t triangles = 0, reduced = 0, draws = 0;
    for (size_t s = 0; s < model->slots.size() && s < model->slotUsed.size(); ++s) {
        if (!model->slotUsed[s]) continue;
        const bool masked = s > 0 && s - 1 < model->materials.size() && model->materials[s - 1].alphaMap != 0;
        const MaterialSlot& slot = model->slots[s];
        triangles += slot.triangleCount * (masked ? 2 : 1);
        reduced += (slot.reducedListId != 0 ? slot.reducedTriangleCount : slot.triangleCount) * (masked ? 2 : 1);
        draws += masked ? 2 : 1;
    }
    std::printf("| %-44s | %7d | %7d | %5d |\n", name, triangles, reduced, draws);
}

void printSceneCost() {
    std::printf("| model | triangles | while moving at a reduced scale | draws |\n| --- | --- | --- | --- |\n");
    printModelCost("background gradient", screenGradientModel);
    printModelCost("board shadow", boardShadowModel);
    printModelCost("board", boardModels[viewState.boardIndex]);
    static const char* const kinds[6] = {"pawn", "knight", "bishop", "rook", "queen", "king"};
    for (int k = 0; k < 6; ++k) {
        char name[64];
        std::snprintf(name, sizeof name, "piece: %s (set %d)", kinds[k], viewState.pieceSetIndex);
        printModelCost(name, pieceModels[viewState.pieceSetIndex * 12 + k]);
        std::snprintf(name, sizeof name, "piece shadow: %s", kinds[k]);
        printModelCost(name, pieceShadowModels[k]);
    }
    std::printf("\n");
}

void underCamera(Ms3dModel* model) {
    glPushMatrix();
    applyCamera();
    model->draw();
    glPopMatrix();
}
}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) repeats = std::atoi(argv[1]) > 0 ? std::atoi(argv[1]) : repeats;
    if (argc > 2) only = argv[2];
    const char* noFillSetting = std::getenv("FRAME_PARTS_NO_FILL");
    noFill = noFillSetting && std::strcmp(noFillSetting, "1") == 0;
    TestGlContext* gl = sceneContext(1024, 768);
    if (!gl) return 1;
    resetSceneRecords();
    presetModernView();
    viewState.frameScene = viewState.liveScene;
    printSceneCost();
    std::printf("%s, 1024 x 768, ms per draw (%d repeats)\n\n| part | ms |\n| --- | --- |\n",
                reinterpret_cast<const char*>(glGetString(GL_RENDERER)), repeats);

    row("clear", [] { glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT); });
    row("whole frame, \"3D Modern\", effects on", [] { drawFrame(); });
    row("whole frame, everything drawn afresh", [] {
        dropFrameCache();
        drawFrame();
    });
    drawFrame();
    drawFrame();
    // What a turning camera or a gliding piece costs: the scene changes every frame, so
    // nothing kept can be put back but the pictures of other parts.
    const auto turnStep = [] {
        SceneState& live = viewState.liveScene;
        live.yaw = live.yaw >= 359.0f ? 0.0f : live.yaw + 1.0f;
        drawFrame();
    };
    turnStep();  // the turn under way: its first frame is not timed
    row("whole frame, camera turning", turnStep);
    // The same with each effect left out: what reflections and shadows add to a turning frame.
    const struct {
        const char* name;
        int8_t reflections, shadows;
    } effectRows[] = {{"whole frame, camera turning, no reflections", 0, 1},
                      {"whole frame, camera turning, no shadows", 1, 0},
                      {"whole frame, camera turning, effects off", 0, 0}};
    for (const auto& effects : effectRows) {
        viewState.reflectionsOn = effects.reflections;
        viewState.shadowsOn = effects.shadows;
        turnStep();  // the first frame with other effects compiles its own variants
        row(effects.name, turnStep);
    }
    viewState.reflectionsOn = 1;
    viewState.shadowsOn = 1;
    // A turning frame with its scene drawn at each reduced scale this size takes, and the scaled
    // picture drawn up over the viewport alone.
    for (int step = 1; step <= deepestStepFor(768); ++step) {
        adaptiveScale.chooser.step = step;
        char name[64];
        std::snprintf(name, sizeof name, "whole frame, camera turning, scene at %.2f", static_cast<double>(motionScales[step]));
        turnStep();
        row(name, turnStep);
    }
    row("scaled scene drawn up over the viewport", [] {
        drawTextureOverViewport(adaptiveScale.texture, 1.0f, 1.0f, frameRecord.scene.viewport);
    });
    adaptiveScale.chooser.step = 0;
    presetModernView();
    // A white pawn two squares up the e-file, over and over, never quite arriving; its first
    // frame (which keeps the picture without it) is drawn before the timing starts.
    const auto glideStep = [] {
        SceneState& live = viewState.liveScene;
        live.pieceZ -= 0.5f;
        if (live.pieceZ <= live.targetZ + 0.5f) live.pieceZ = squareCentreZ(52);
        drawFrame();
    };
    {
        SceneState& live = viewState.liveScene;
        live.pieceMoving = 1;
        live.movingPiece = 0;
        live.pieceX = live.targetX = squareCentreX(52);
        live.pieceZ = squareCentreZ(52);
        live.targetZ = squareCentreZ(36);
    }
    glideStep();
    row("whole frame, piece gliding", glideStep);
    viewState.liveScene.pieceMoving = 0;
    presetModernView();
    drawFrame();
    drawFrame();
    row("whole frame, scene put back, panels drawn", [] {
        frameCache.sceneAndPanels.valid = false;
        drawFrame();
    });
    row("whole frame, scene and panels put back", [] { drawFrame(); });
    row("clear, kept scene and panels put back, flush", [] {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        putBackSceneAndPanels(frameRecord.scene, frameRecord.overlay);
        glFlush();
    });
    row("kept scene and panels put back alone", [] { putBackSceneAndPanels(frameRecord.scene, frameRecord.overlay); });
    row("pointer", [] { drawOverlayPointer(); });
    viewState.mouseX = 430;
    viewState.mouseY = 300;
    fillFrameRecord();
    row("pick (selection pass under the pointer)", [] { pickAtMouse(); });
    row("overlay panels", [] { drawOverlayPanels(); });
    // A replay of a 40-move game, without and with its evaluation graph: the frame drawn afresh
    // and the panels alone.
    appState.replaying = 1;
    replayState.game.moves.resize(80);
    replayState.plyShown = 40;
    for (const bool graph : {false, true}) {
        AnalysisState& a = analysisState;
        a.graphShown = graph ? 1 : 0;
        a.graphHeight.assign(81, 0.0f);
        for (size_t i = 0; i < a.graphHeight.size(); ++i) a.graphHeight[i] = static_cast<float>((i * 37) % 21) / 10.0f - 1.0f;
        a.evalKnown.assign(81, 1);
        a.mark.assign(81, 0);
        a.mark[30] = 3;
        a.mark[55] = 1;
        fillFrameRecord();
        row(graph ? "replay, whole frame afresh, with the graph" : "replay, whole frame afresh, no graph", [] {
            dropFrameCache();
            drawFrame();
        });
        row(graph ? "replay, overlay panels, with the graph" : "replay, overlay panels, no graph", [] { drawOverlayPanels(); });
    }
    appState.replaying = 0;
    analysisState = AnalysisState{};
    fillFrameRecord();
    row("background gradient", [] {
        glLoadIdentity();
        enableTopLight();
        screenGradientModel->draw();
        disableTopLight();
    });
    row("board shadow", [] { underCamera(boardShadowModel); });
    row("board", [] { underCamera(boardModels[viewState.boardIndex]); });
    row("pieces 3D, normal pass", [] { drawPieces3D(RenderPass::Normal); });
    row("pieces 3D, reflection pass", [] { drawPieces3D(RenderPass::Reflection); });
    row("pieces 3D, shadow pass", [] { drawPieces3D(RenderPass::Shadow); });
    row("overlay (menu bar, windows, pointer)", [] { drawOverlay(); });
    viewState.shadowsOn = 0;
    viewState.reflectionsOn = 0;
    row("whole frame, effects off", [] { drawFrame(); });
    presetFlatView();
    viewState.frameScene = viewState.liveScene;
    row("whole frame, flat view", [] { drawFrame(); });
    row("pieces 2D, normal pass", [] { drawPieces2D(RenderPass::Normal); });
    return 0;
}
