// contactsheet PACK OUTDIR: draws the models of an asset pack with the game's own model
// code (load, texture substitutions, draw) and saves what it sees as PNG files:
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

struct Camera {
    float distance, pitch, yaw, height, panX, panY;
};
const Camera modernCamera{105, 50, 20, 0, -23, 15};
const Camera flatCamera{81, 90, 0, 0, -16.28f, -1.64f};

void applyCamera(const Camera& c) {
    glTranslatef(c.panX, c.panY, 0);
    glTranslatef(0, 0, -c.distance);
    glRotatef(c.pitch, 1, 0, 0);
    glTranslatef(0, -c.height, 0);
    const GLfloat p0[] = {250, 175, 150, 1}, p1[] = {-250, 100, -125, 1};
    glLightfv(GL_LIGHT0, GL_POSITION, p0);
    glLightfv(GL_LIGHT1, GL_POSITION, p1);
    if (c.yaw != 0) glRotatef(c.yaw, 0, 1, 0);
}

struct Assets {
    std::vector<std::unique_ptr<Ms3dModel>> boards, pieces, shadows, flats;
    std::unique_ptr<Ms3dModel> boardShadow, gradient, highlight, promotion;
    std::unique_ptr<Ms3dModel> selection[2];
};

float squareX(int s) { return float(s % 8) * 10.5f - 36.75f; }
float squareZ(int s) { return float(s / 8) * 10.5f - 36.75f; }

const char* const openingPosition =
    "RNBQKBNR"
    "PPPPPPPP"
    "        "
    "        "
    "        "
    "        "
    "pppppppp"
    "rnbqkbnr";

float facing(int i) { return (i == 2 || i == 3) ? -45.0f : (i == 8 || i == 9) ? 135.0f : 0.0f; }

enum class Pass { Normal, Reflection, Shadow };

void drawPiece(Assets& a, int set, int i, float yaw, Pass pass) {
    glRotatef(facing(i), 0, 1, 0);
    if (pass == Pass::Shadow) {
        glPushMatrix();
        glTranslatef(0, -0.075f, 0);
        glScalef(1, 0, 1);
        glRotatef(-facing(i), 0, 1, 0);
        glRotatef(-yaw, 0, 1, 0);
        glRotatef(-45, 1, 0, -1);
        glRotatef(yaw, 0, 1, 0);
        glRotatef(facing(i), 0, 1, 0);
        a.shadows[size_t(i % 6)]->draw();
        glPopMatrix();
    } else if (pass == Pass::Reflection) {
        glPushMatrix();
        glCullFace(GL_FRONT);
        glTranslatef(0, -0.1f, 0);
        glScalef(1, -1, 1);
        a.pieces[size_t(set * 12 + i)]->draw();
        glCullFace(GL_BACK);
        glPopMatrix();
    } else {
        a.pieces[size_t(set * 12 + i)]->draw();
    }
}

void drawPieces(Assets& a, const Camera& cam, const char* board, int set, Pass pass, const std::vector<int>& targets,
                int selected) {
    glPushMatrix();
    applyCamera(cam);
    if (pass == Pass::Reflection) {
        const GLfloat p0[] = {250, -175, 150, 1}, p1[] = {-250, -100, -125, 1};
        glLightfv(GL_LIGHT0, GL_POSITION, p0);
        glLightfv(GL_LIGHT1, GL_POSITION, p1);
    }
    if (pass == Pass::Normal) {
        topLight(true);
        for (int s : targets) {
            glPushMatrix();
            glTranslatef(squareX(s), 0, squareZ(s));
            a.highlight->draw();
            if (s == selected) a.selection[0]->draw();
            glPopMatrix();
        }
        if (selected < 0) {
            for (int s : targets) {
                glPushMatrix();
                glTranslatef(squareX(s), 0, squareZ(s));
                a.selection[1]->draw();
                glPopMatrix();
            }
        }
        topLight(false);
    }
    for (int s = 0; s < 64; ++s) {
        int i = pieceLetterIndex(board[s]);
        if (i < 0) continue;
        glPushMatrix();
        glTranslatef(squareX(s), 0, squareZ(s));
        drawPiece(a, set, i, cam.yaw, pass);
        glPopMatrix();
    }
    glPopMatrix();
}

void drawBackground(Assets& a) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glLoadIdentity();
    gluLookAt(0, 0, 50, 0, 0, 0, 0, 1, 0);
    topLight(true);
    a.gradient->draw();
    topLight(false);
}

// The scene as the game composes it, with reflections (on every board but the canvas) and
// shadows.
void drawScene(Assets& a, const Camera& cam, int boardIndex, int set, const char* position,
               const std::vector<int>& targets, int selected) {
    Ms3dModel& board = *a.boards[size_t(boardIndex)];
    bool reflective = boardIndex != 0;
    glPushMatrix();
    applyCamera(cam);
    glPushMatrix();
    glTranslatef(0, -2, 0);
    a.boardShadow->draw();
    glPopMatrix();
    const GLfloat white[] = {1, 1, 1, 1}, black[] = {0, 0, 0, 1};
    glMaterialfv(GL_FRONT, GL_AMBIENT, white);
    glMaterialfv(GL_FRONT, GL_DIFFUSE, black);
    glDisable(GL_DEPTH_TEST);
    glBlendFunc(GL_DST_COLOR, GL_ZERO);
    glEnable(GL_BLEND);
    board.drawWithCurrentMaterial();
    glMaterialfv(GL_FRONT, GL_DIFFUSE, white);
    glBlendFunc(GL_ONE, GL_ONE);
    board.drawWithCurrentMaterial();
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glPopMatrix();

    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glDisable(GL_DEPTH_TEST);
    glPushMatrix();
    applyCamera(cam);
    glDisable(GL_LIGHTING);
    glColor4f(1, 1, 1, 1);
    board.draw();
    glEnable(GL_LIGHTING);
    glPopMatrix();
    glEnable(GL_DEPTH_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilFunc(GL_EQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    if (reflective && cam.pitch < 90) drawPieces(a, cam, position, set, Pass::Reflection, {}, -1);
    if (cam.pitch < 90) drawPieces(a, cam, position, set, Pass::Shadow, {}, -1);
    glDisable(GL_STENCIL_TEST);
    glPushMatrix();
    applyCamera(cam);
    glEnable(GL_BLEND);
    glDisable(GL_LIGHTING);
    glColor4f(1, 1, 1, 0.675f);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    board.draw();
    glEnable(GL_LIGHTING);
    glDisable(GL_BLEND);
    glClear(GL_STENCIL_BUFFER_BIT);
    glPopMatrix();
}

void boardPictures(Assets& a) {
    // Squares of the e-pawn's moves (e2 = 52, e3 = 44, e4 = 36) and a knight's.
    const std::vector<int> targets = {52, 44, 36, 62, 45, 47};
    for (int b = 0; b < 6; ++b) {
        drawBackground(a);
        drawScene(a, modernCamera, b, b, openingPosition, targets, b % 2 == 0 ? 52 : -1);
        drawPieces(a, modernCamera, openingPosition, b, Pass::Normal, targets, b % 2 == 0 ? 52 : -1);
        save("board" + std::to_string(b));
    }
}

void closeups(Assets& a) {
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
    for (int set = 0; set < 6; ++set) {
        drawBackground(a);
        drawScene(a, near, 1, set, position, {}, -1);
        drawPieces(a, near, position, set, Pass::Normal, {}, -1);
        save("closeup" + std::to_string(set));
    }
}

// The carved pieces close up from two sides: knights and bishops of set 1.
void details(Assets& a) {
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
    for (int k = 0; k < 2; ++k) {
        const Camera near{-24, 8, yaws[k], 0, 0, -7};
        drawBackground(a);
        drawScene(a, near, 1, 1, position, {}, -1);
        drawPieces(a, near, position, 1, Pass::Normal, {}, -1);
        save("detail" + std::to_string(k));
    }
}

void flatView(Assets& a) {
    drawBackground(a);
    drawScene(a, flatCamera, 1, 1, openingPosition, {}, -1);
    glPushMatrix();
    applyCamera(flatCamera);
    topLight(true);
    for (int s = 0; s < 64; ++s) {
        int i = pieceLetterIndex(openingPosition[s]);
        if (i < 0) continue;
        glPushMatrix();
        glTranslatef(squareX(s), 0.5f, squareZ(s));
        a.flats[size_t(i)]->draw();
        glPopMatrix();
    }
    topLight(false);
    glPopMatrix();
    save("flat");
}

void promotion(Assets& a) {
    for (int side = 1; side <= 2; ++side) {
        drawBackground(a);
        drawScene(a, modernCamera, 1, 1, openingPosition, {}, -1);
        drawPieces(a, modernCamera, openingPosition, 1, Pass::Normal, {}, -1);
        glPushMatrix();
        glRotatef(33, 1, 0, 0);
        a.promotion->draw();
        const float xs[4] = {-9, -3, 3, 9};
        for (int k = 1; k <= 4; ++k) {
            glPushMatrix();
            glTranslatef(xs[k - 1], 0, 0);
            glScalef(0.75f, 0.75f, 0.75f);
            if (k == 2) glRotatef(side == sideWhite ? 45.0f : -135.0f, 0, 1, 0);
            if (k == 3) glRotatef(side == sideWhite ? 90.0f : -90.0f, 0, 1, 0);
            a.pieces[size_t(12 + (side - 1) * 6 + k)]->draw();
            glPopMatrix();
        }
        glPopMatrix();
        save("promotion" + std::to_string(side));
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

    Assets a;
    for (int b = 0; b < boardVariantCount; ++b)
        a.boards.push_back(load(boardModelFile, {boardTextureOfModel, boardTextures[b], nullptr, nullptr}));
    for (int set = 0; set < pieceSetCount; ++set)
        for (int i = 0; i < 12; ++i)
            a.pieces.push_back(load(pieceModelFiles[i % 6],
                                    {pieceTextureOfModel, i < 6 ? whitePieceTextures[set] : blackPieceTextures[set], nullptr, nullptr}));
    for (int k = 0; k < pieceKindCount; ++k)
        a.shadows.push_back(load(pieceModelFiles[k], {pieceTextureOfModel, pieceShadowTexture, nullptr, nullptr}));
    for (int i = 0; i < 12; ++i)
        a.flats.push_back(load(flatPieceModelFile, {flatPieceTextureOfModel, flatPieceTextures[i], flatPieceMaskOfModel,
                                                    flatPieceMasks[i]}));
    a.boardShadow = load(boardShadowModelFile);
    a.gradient = load(screenGradientModelFile);
    a.highlight = load(highlightModelFile);
    a.promotion = load(promotionModelFile);
    a.selection[0] = load(selectionModelFile);
    a.selection[1] = load(selectionModelFile, {selectionTextureOfModel, selectionTextures[1], nullptr, nullptr});

    boardPictures(a);
    closeups(a);
    details(a);
    flatView(a);
    promotion(a);
    modelSheets();

    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
