// contactsheet PACK OUTDIR: draws the models of an asset pack with the game's own model
// code (load, texture substitutions, draw), and its scenes with the game's own frame code,
// and saves what it sees as PNG files:
//   board<b>.png     board b with piece set b in the opening position from the default
//                    camera, with reflections, shadows, move highlights and frames
//   closeup<k>.png   both sides of piece set k lined up near the camera
//   detail<k>.png    knights and bishops close up from two sides
//   flat.png         the flat view with the flat pieces
//   promotion<s>.png the promotion panel with side s's choices
//   model_<name>.png every model file on its own, fitted to the picture, on a checker
//                    background (masked materials show what they let through)
//   variants_<name>.png the texture variants of a model file side by side
#include <GL/gl.h>
#include <GL/glu.h>
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/pack.h"
#include "chess/position.h"
#include "models/model.h"
#include "png_writer.h"
#include "assets/asset_names.h"
#include "records/app_state.h"
#include "render/frame.h"
#include "render/frame_record.h"
#include "shell/asset_catalogue.h"
#include "shell/window.h"

namespace {

constexpr int W = 1024, H = 768;

std::FILE* packFile = nullptr;
PackEntry* packDirectory = nullptr;
uint32_t packCount = 0;
std::string outDir;

struct Rename {
    const char* oldTexture;
    const char* newTexture;
    const char* oldAlpha;
    const char* newAlpha;
};

std::unique_ptr<Ms3dModel> load(const char* file, Rename r = {nullptr, nullptr, nullptr, nullptr}) {
    auto m = std::make_unique<Ms3dModel>();
    if (!m->loadFromPack(file, packFile, packDirectory, packCount)) std::fprintf(stderr, "missing model %s\n", file);
    if (r.oldTexture) m->replaceTextureName(r.oldTexture, r.newTexture);
    if (r.oldAlpha) m->replaceAlphaMapName(r.oldAlpha, r.newAlpha);
    m->loadTextures(packFile, packDirectory, packCount);
    return m;
}

void save(const std::string& name) {
    std::vector<uint8_t> pixels(size_t(W) * H * 3), flipped(pixels.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, W, H, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    for (int y = 0; y < H; ++y)
        std::copy_n(&pixels[size_t(H - 1 - y) * W * 3], size_t(W) * 3, &flipped[size_t(y) * W * 3]);
    std::string path = outDir + "/" + name + ".png";
    if (!writePng(path, W, H, flipped)) std::fprintf(stderr, "cannot write %s\n", path.c_str());
}

// The window's fixed state: projection and the two scene lights, as the game sets them.
void initState() {
    resizeView(W, H);
    initRenderState();
}

void topLight(bool on) {
    if (on) {
        const GLfloat one[] = {1, 1, 1, 1}, pos[] = {0, 250, 0, 1};
        glLightfv(GL_LIGHT2, GL_AMBIENT, one);
        glLightfv(GL_LIGHT2, GL_DIFFUSE, one);
        glLightfv(GL_LIGHT2, GL_POSITION, pos);
        glEnable(GL_LIGHT2);
    } else {
        glDisable(GL_LIGHT2);
    }
}

// The scene pictures are the game's own frame code drawing a frame record filled here, with
// the game's model slots loaded from the pack.
struct Camera {
    float distance, pitch, yaw, height, panX, panY;
};
const Camera modernCamera{105, 50, 20, 0, -23, 15};
const Camera flatCamera{81, 90, 0, 0, -16.28f, -1.64f};

const char* const openingPosition =
    "RNBQKBNR"
    "PPPPPPPP"
    "        "
    "        "
    "        "
    "        "
    "pppppppp"
    "rnbqkbnr";

// Board boardIndex with piece set `set` standing as in position, reflections and shadows on.
SceneInputs sceneOf(const Camera& c, int boardIndex, int set, const char* position) {
    SceneInputs in;
    in.scene.distance = static_cast<int16_t>(c.distance);
    in.scene.pitch = c.pitch;
    in.scene.yaw = c.yaw;
    in.scene.height = static_cast<int16_t>(c.height);
    in.scene.panX = c.panX;
    in.scene.panY = c.panY;
    std::copy_n(position, 64, in.board);
    in.shadowsOn = in.reflectionsOn = 1;
    in.boardIndex = static_cast<int16_t>(boardIndex);
    in.pieceSetIndex = static_cast<int16_t>(set);
    in.sideToMove = sideWhite;
    glGetIntegerv(GL_VIEWPORT, in.viewport);
    return in;
}

void drawAndSave(const SceneInputs& scene, const std::string& name) {
    frameRecord = FrameRecord{};
    frameRecord.scene = scene;
    drawRecordedScene();
    save(name);
}

void boardPictures() {
    // Squares of the e-pawn's moves (e2 = 52, e3 = 44, e4 = 36) and a knight's: on even boards
    // lit as the e-pawn's targets while it is picked up, on odd ones framed as a last move.
    const int targets[] = {52, 44, 36, 62, 45, 47};
    for (int b = 0; b < boardVariantCount; ++b) {
        SceneInputs scene = sceneOf(modernCamera, b, b, openingPosition);
        for (int square : targets) {
            scene.moveTargets[square] = 1;
            if (b % 2 == 1) scene.lastMoveMarks[square] = 2;
        }
        if (b % 2 == 0) {
            scene.selectedSquare = 52;
            scene.moveTargets[52] = 2;
        }
        drawAndSave(scene, "board" + std::to_string(b));
    }
}

void closeups() {
    // Both sides' six pieces on the two middle rows, the camera low and near.
    const char* position =
        "        "
        "        "
        "        "
        "  PRNBQK"
        "  prnbqk"
        "        "
        "        "
        "        ";
    const Camera near{52, 22, 0, 0, -8, 2};
    for (int set = 0; set < pieceSetCount; ++set) drawAndSave(sceneOf(near, 1, set, position), "closeup" + std::to_string(set));
}

// The carved pieces close up from two sides: knights and bishops of set 1.
void details() {
    const char* position =
        "        "
        "        "
        "        "
        "   NB   "
        "   nb   "
        "        "
        "        "
        "        ";
    const float yaws[2] = {-45, -135};  // the light knight in profile, then face on
    for (int k = 0; k < 2; ++k)
        drawAndSave(sceneOf({-24, 8, yaws[k], 0, 0, -7}, 1, 1, position), "detail" + std::to_string(k));
}

void flatView() {
    SceneInputs scene = sceneOf(flatCamera, 1, 1, openingPosition);
    scene.flatView = 1;
    drawAndSave(scene, "flat");
}

void promotion() {
    for (int side = 1; side <= 2; ++side) {
        SceneInputs scene = sceneOf(modernCamera, 1, 1, openingPosition);
        scene.promotionShown = 1;
        scene.sideToMove = static_cast<int16_t>(side);
        drawAndSave(scene, "promotion" + std::to_string(side));
    }
}

// Orthographic picture of a set of models, each fitted into its own cell of a grid, on a
// checker background.
void fittedSheet(const std::string& name, std::vector<std::unique_ptr<Ms3dModel>>& models) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, W, 0, H, -1000, 1000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_CULL_FACE);
    glBegin(GL_QUADS);
    for (int y = 0; y < H; y += 32)
        for (int x = 0; x < W; x += 32) {
            float g = ((x + y) / 32) % 2 ? 0.55f : 0.75f;
            glColor3f(g, g, g);
            glVertex2i(x, y);
            glVertex2i(x + 32, y);
            glVertex2i(x + 32, y + 32);
            glVertex2i(x, y + 32);
        }
    glEnd();
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_CULL_FACE);
    glEnable(GL_LIGHTING);
    topLight(true);
    glClear(GL_DEPTH_BUFFER_BIT);
    int n = int(models.size()), cols = std::min(n, int(std::ceil(std::sqrt(double(n) * W / H))));
    int rows = (n + cols - 1) / cols;
    float cw = float(W) / float(cols), ch = float(H) / float(rows);
    for (int k = 0; k < n; ++k) {
        Ms3dModel& m = *models[size_t(k)];
        if (m.vertices.empty()) continue;
        float lo[3] = {1e9f, 1e9f, 1e9f}, hi[3] = {-1e9f, -1e9f, -1e9f};
        for (const ModelVertex& v : m.vertices)
            for (int i = 0; i < 3; ++i) {
                lo[i] = std::min(lo[i], v.location[i]);
                hi[i] = std::max(hi[i], v.location[i]);
            }
        // Flat models lie in x-y (overlays) or x-z (board markers): look at the wider pair.
        bool lying = (hi[1] - lo[1]) < 0.2f * (hi[2] - lo[2]);
        float sx = hi[0] - lo[0], sy = lying ? hi[2] - lo[2] : hi[1] - lo[1];
        float scale = 0.9f * std::min(cw / std::max(sx, 1e-3f), ch / std::max(sy, 1e-3f));
        glPushMatrix();
        glTranslatef(cw * (float(k % cols) + 0.5f), H - ch * (float(k / cols) + 0.5f), 0);
        glScalef(scale, scale, scale * 0.001f);
        if (lying) glRotatef(90, 1, 0, 0);
        glTranslatef(-(lo[0] + hi[0]) / 2, lying ? 0 : -(lo[1] + hi[1]) / 2, lying ? -(lo[2] + hi[2]) / 2 : 0);
        m.draw();
        glPopMatrix();
    }
    topLight(false);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    save(name);
}

void modelSheets() {
    const char* singles[] = {aboutModelFile,     boardShadowModelFile,   squareModelFile,     highlightModelFile,
                             selectionModelFile, promotionModelFile,     titleBarModelFile,   titleBarShadowModelFile,
                             titleButtonModelFiles[0], titleButtonModelFiles[1], menuHighlightModelFile,
                             menuModelFile,      clockModelFile,         clockShadowModelFile, gameSelectModelFile,
                             playerDescriptionModelFile, playersModelFile, playerButtonHighlightModelFile,
                             startGameModelFile, gameSelectShadowModelFile, capturedPieceModelFile,
                             flatPieceModelFile, pointerModelFile};
    for (const char* file : singles) {
        std::vector<std::unique_ptr<Ms3dModel>> one;
        one.push_back(load(file));
        std::string name = file;
        name = name.substr(0, name.find('.'));
        fittedSheet("model_" + name, one);
    }
    auto variants = [](const char* file, const std::string& name, int n, const char* oldTex, const char* const* tex,
                       const char* oldAlpha, const char* const* alpha) {
        std::vector<std::unique_ptr<Ms3dModel>> v;
        for (int i = 0; i < n; ++i)
            v.push_back(load(file, {tex ? oldTex : nullptr, tex ? tex[i] : nullptr, alpha ? oldAlpha : nullptr,
                                    alpha ? alpha[i] : nullptr}));
        fittedSheet("variants_" + name, v);
    };
    variants(pointerModelFile, "pointer", pointerVariantCount, pointerTextureOfModel, pointerTextures, pointerMaskOfModel,
             pointerMasks);
    variants(flatPieceModelFile, "flatpieces", 12, flatPieceTextureOfModel, flatPieceTextures, flatPieceMaskOfModel,
             flatPieceMasks);
    variants(menuModelFile, "menu", 2, menuTextureOfModel, menuTextures, menuMaskOfModel, menuMasks);
    variants(clockModelFile, "clock", clockPanelCount, clockTextureOfModel, clockPanelTextures, clockMaskOfModel,
             clockPanelMasks);
    variants(clockShadowModelFile, "clockshadow", clockPanelCount, nullptr, nullptr, clockShadowMaskOfModel,
             clockShadowMasks);
    variants(playerDescriptionModelFile, "descriptions", 6, descriptionTextureOfModel, playerDescriptionTextures,
             descriptionMaskOfModel, playerDescriptionMasks);
    variants(playersModelFile, "players", 6, nullptr, nullptr, playersMaskOfModel, playerMasks);
    variants(playerButtonHighlightModelFile, "buttonhighlight", 2, buttonHighlightTextureOfModel,
             playerButtonHighlightTextures, nullptr, nullptr);
    variants(startGameModelFile, "startbutton", 2, startButtonTextureOfModel, startGameTextures, nullptr, nullptr);
    variants(capturedPieceModelFile, "captured", capturedPieceCount, nullptr, nullptr, capturedMaskOfModel,
             capturedPieceMasks);
    variants(selectionModelFile, "selection", 2, selectionTextureOfModel, selectionTextures, nullptr, nullptr);
    variants(boardModelFile, "boards", boardVariantCount, boardTextureOfModel, boardTextures, nullptr, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: contactsheet PACK OUTDIR\n");
        return 2;
    }
    outDir = argv[2];
    // A model the parser refuses is reported here instead of in a message box.
    modelFailureBox = [](const char* text, const char* caption) { std::fprintf(stderr, "%s: %s\n", caption, text); };
    packFile = std::fopen(argv[1], "rb");
    if (!packFile || !readPackDirectory(packDirectory, packFile, packCount)) {
        std::fprintf(stderr, "cannot read the pack %s\n", argv[1]);
        return 1;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_Window* window = SDL_CreateWindow("contactsheet", 0, 0, W, H, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "OpenGL: %s\n", SDL_GetError());
        return 1;
    }
    initState();

    appState.packFile = packFile;
    appState.packDirectory = packDirectory;
    appState.packEntryCount = packCount;
    loadCatalogueModels();
    loadCatalogueTextures();

    boardPictures();
    closeups();
    details();
    flatView();
    promotion();
    modelSheets();

    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
