// Draws the generated overlay models, font sheets and flat pieces the way the game places
// them at 1024 × 768, checks what reaches the screen, and keeps each picture as a BMP in the
// build folder (assetgen2d_overlay/) for looking at.
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "art/art.h"
#include "assets/pack.h"
#include "formats/bmp_writer.h"
#include "models/model.h"
#include "art/overlay_layout.h"
#include "pack_writer.h"
#include "render/fonts.h"
#include "render/text.h"
#include "support/gl_context.h"

namespace {

constexpr int W = 1024, H = 768;
constexpr uint32_t background = 0x3C5A46;

// One name swap made on a model before its textures load; alphaMap chooses whether the alpha map's
// name or the colour texture's name is replaced. The pointers are borrowed, so the strings behind
// them must outlive the call to model().
struct Substitution {
    const char* oldName;
    const char* newName;
    bool alphaMap;
};

// The context, the pack and the loaded models are static and shared by the tests of one process,
// so OpenGL state left by one test reaches the next. A test therefore sets up its own view and
// state before drawing.
class OverlayScene : public ::testing::Test {
protected:
    // Without a context this returns early and leaves the pack unopened; SetUp then skips each
    // test, and TearDownTestSuite copes with the null file and the empty path. The pack has to be
    // written, opened and its directory read before loadFonts can find the sheets, and buildFonts
    // comes after that.
    static void SetUpTestSuite() {
        gl = new TestGlContext(W, H);
        if (!gl->ok()) return;
        std::vector<PackSource> entries;
        addOverlayAssets(entries);
        addFontSheets(entries);
        // One pack per process: CTest runs the tests of this suite as parallel processes.
        packPath = std::string(ORVANE_BINARY_DIR) + "/assetgen2d_overlay." + std::to_string(getpid()) + ".zkt";
        const std::string& path = packPath;
        std::string error;
        ASSERT_TRUE(writePackFile(path, entries, error)) << error;
        packFile = std::fopen(path.c_str(), "rb");
        ASSERT_NE(packFile, nullptr);
        ASSERT_TRUE(readPackDirectory(directory, packFile, entryCount));
        loadFonts(packFile, directory, entryCount);
        buildFonts();
    }
    static void TearDownTestSuite() {
        // The models go first, while the context still exists, and the pack file is closed before
        // it is removed from the disk.
        models.clear();
        if (packFile) std::fclose(packFile);
        packFile = nullptr;
        if (!packPath.empty()) std::remove(packPath.c_str());
        delete gl;
        gl = nullptr;
    }
    void SetUp() override {
        if (!gl->ok()) GTEST_SKIP() << "no OpenGL context (DISPLAY not set?)";
    }

    // Loads a model once for each set of swapped-in names and returns the kept one afterwards. The
    // key joins the file and the new names, as in "NewClock.ms3d|ClockTime.bmp|ClockTimeMask.bmp";
    // the old names and the alphaMap flag are not part of it, so two calls that differ only there
    // would share one model.
    static Model& model(const char* file, std::vector<Substitution> subs = {}) {
        std::string key = file;
        for (const Substitution& s : subs) key += std::string("|") + s.newName;
        for (auto& [name, m] : models) {
            if (name == key) return *m;
        }
        auto m = std::make_unique<Ms3dModel>();
        // EXPECT rather than ASSERT, because ASSERT returns from a void function only and this one
        // must return a reference. After a failed load the test goes on and the model is kept all
        // the same.
        EXPECT_TRUE(m->loadFromPack(file, packFile, directory, entryCount)) << file;
        // The swaps must come before loadTextures, which loads by the names the materials hold at
        // that moment.
        for (const Substitution& s : subs) {
            if (s.alphaMap) m->replaceAlphaMapName(s.oldName, s.newName);
            else m->replaceTextureName(s.oldName, s.newName);
        }
        m->loadTextures(packFile, directory, entryCount);
        // Texture name 0 is OpenGL's default texture, so a 0 here means that nothing was loaded.
        // Each material is expected to have both a colour texture and an alpha map.
        for (const ModelMaterial& mat : m->materials) {
            EXPECT_NE(mat.texture, 0u) << key << ": texture " << mat.textureName << " missing";
            EXPECT_NE(mat.alphaMap, 0u) << key << ": alpha map " << mat.alphaMapName << " missing";
        }
        // The vector may move its elements as it grows, but each model lives behind its own
        // unique_ptr, so references handed out earlier stay valid.
        models.emplace_back(key, std::move(m));
        return *models.back().second;
    }

    // The top light, as the frame switches it on for the overlay and the flat pieces.
    static void switchOnTopLight() {
        // OpenGL transforms a light's position by the modelview matrix current at the call.
        // Callers must therefore set the view first; the fourth component of 1 makes this a light
        // at a point, not a direction.
        const float one[4] = {1, 1, 1, 1}, top[4] = {0, 250, 0, 1};
        glLightfv(GL_LIGHT2, GL_AMBIENT, one);
        glLightfv(GL_LIGHT2, GL_DIFFUSE, one);
        glLightfv(GL_LIGHT2, GL_POSITION, top);
        glEnable(GL_LIGHT2);
    }

    // Starts a fresh picture with one unit to the pixel, the origin at the bottom left and y
    // upwards. The depth test is off, so whatever is drawn later covers what was drawn before, and
    // the drawing order in the helpers matters.
    static void beginOverlay() {
        glViewport(0, 0, W, H);
        // The bytes 60, 90 and 70 of the background are divided by 255 and come back unchanged
        // from an 8-bit colour buffer, which lets the tests compare untouched pixels with
        // EXPECT_EQ.
        glClearColor(float((background >> 16) & 255) / 255.0f, float((background >> 8) & 255) / 255.0f,
                     float(background & 255) / 255.0f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, W, 0, H, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        switchOnTopLight();
        glEnable(GL_LIGHTING);
        glEnable(GL_NORMALIZE);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_TEXTURE_2D);
    }

    // Moves the origin to the top left corner, where going down the screen means negative y. The z
    // scale of 0 flattens the models, so that their depth cannot leave the -1 to 1 range of
    // glOrtho. The caller pushes and pops the matrix.
    static void enterBarSpace() {
        glTranslatef(0, float(H), 0);
        glScalef(float(W) / 1024.0f, float(W) / 1024.0f, 0);
    }

    // openMenu is 0 to 2, or -1 for a closed bar; hoverItem counts from 0, or is -1 for none. The
    // open menu is drawn before the bar, so the bar and its shadow lie over the menu's upper edge.
    static void drawMenuBar(int openMenu, int hoverItem) {
        glPushMatrix();
        enterBarSpace();
        const int itemCounts[3] = {2, 7, 3};
        if (openMenu >= 0) {
            glPushMatrix();
            glTranslatef(128.0f * float(openMenu), -32, 0);
            glPushMatrix();
            model("TitleBarMenu.ms3d").draw();
            // The first item uses the model's own textures and the following ones the second pair.
            // The steps add up: item 2 of a menu starts 32 + 2 * 26 = 84 pixels below the top.
            for (int i = 1; i < itemCounts[openMenu]; ++i) {
                glTranslatef(0, -26, 0);
                model("TitleBarMenu.ms3d", {{"TitleBarMenu1.bmp", "TitleBarMenu2.bmp", false},
                                            {"TitleBarMenuShadow1.bmp", "TitleBarMenuShadow2.bmp", true}})
                    .draw();
            }
            glPopMatrix();
            if (hoverItem >= 0) {
                // The pop above brought the origin back to the first item, so the highlight is
                // shifted by the whole distance: 52 pixels for item 2.
                glTranslatef(0, -26.0f * float(hoverItem), 0);
                model("TitleBarMenuHighlight.ms3d").draw();
            }
            glPopMatrix();
        }
        glPushMatrix();
        glTranslatef(0, -5, 0);
        model("TitleBarShadow.ms3d").draw();
        glPopMatrix();
        model("TitleBar.ms3d").draw();
        printText(506, 20, 1, 1, "White", 0, 0.575f, 0.55f);
        printText(573, 20, 1, 1, "Check", 0, 0.575f, 0.55f);
        const char* titles[3] = {"Game", "Graphics", "Windows"};
        const int titleX[3] = {16, 86, 165}, itemX[3] = {2, 82, 162};
        const char* items[3][7] = {{"New Game", "Exit"},
                                   {"Shadows On", "Reflections On", "2D View", "3D Classic", "3D Modern",
                                    "Change Board", "Change Pieces"},
                                   {"Clock On", "Captures On", "Moves On"}};
        const int itemY[7] = {39, 56, 73, 89, 105, 121, 137};
        for (int m = 0; m < 3; ++m) {
            // These steps are not undone between rounds, so the title buttons stand at 0, 128 and
            // 256, in line with the 128 * openMenu that places the open menu.
            if (m > 0) glTranslatef(128, 0, 0);
            if (m == openMenu) model("TitleButtonGameHighlight.ms3d").draw();
            else model("TitleButtonGame.ms3d").draw();
            printText(titleX[m], 20, 0, 0, titles[m], 0, 0.575f, 0.575f);
            if (m == openMenu) {
                for (int i = 0; i < itemCounts[m]; ++i) {
                    // The reflections item is shown greyed, as over the canvas board.
                    printText(itemX[m], itemY[i], 0, 0, items[m][i], (m == 1 && i == 1) ? 2 : 0, 0.575f, 0.575f);
                }
            }
        }
        glPopMatrix();
    }

    // clock, captures, moves: which windows are on.
    static void drawInfoWindows(bool clockOn, bool capturesOn, bool movesOn) {
        if (!clockOn && !capturesOn && !movesOn) return;
        const char* panels[4][2] = {{"ClockTime.bmp", "ClockTimeMask.bmp"},
                                    {"ClockCaptures.bmp", "ClockCapturesMask.bmp"},
                                    {"ClockMoves.bmp", "ClockMovesMask.bmp"},
                                    {"ClockBottom.bmp", "ClockBottomMask.bmp"}};
        const char* shadows[4] = {"ClockTimeShadowMask.bmp", "ClockCapturesShadowMask.bmp", "ClockMovesShadowMask.bmp",
                                  "ClockBottomShadowMask.bmp"};
        // The bottom piece is always on, since it closes the stack whichever windows stand above
        // it.
        const bool on[4] = {clockOn, capturesOn, movesOn, true};
        // How far each piece moves the next one down. A window that is off is skipped together
        // with its step, so no gap stays: with clock and moves on, the bottom piece comes at -41.5
        // - 98.3 = -139.8.
        const float steps[4] = {-41.5f, -98.3f, -98.3f, 0};
        glPushMatrix();
        glTranslatef(0, 3, 0);
        glPushMatrix();
        enterBarSpace();
        glTranslatef(5, -1, 0);
        // All shadows are drawn before the first panel, so no shadow falls on a neighbouring
        // window. They use the same steps as the panels but start 5 pixels further right and 5
        // lower.
        for (int i = 0; i < 4; ++i) {
            if (!on[i]) continue;
            model("NewClockShadow.ms3d", {{"ClockShadowMask.bmp", shadows[i], true}}).draw();
            glTranslatef(0, steps[i], 0);
        }
        glPopMatrix();
        glPushMatrix();
        enterBarSpace();
        glPushMatrix();
        glTranslatef(0, 4, 0);
        for (int i = 0; i < 4; ++i) {
            if (!on[i]) continue;
            model("NewClock.ms3d", {{"Clock.bmp", panels[i][0], false}, {"ClockMask.bmp", panels[i][1], true}}).draw();
            glTranslatef(0, steps[i], 0);
        }
        glPopMatrix();
        // From here on the contents are placed in units of 0.75 pixel, from 779 pixels right of
        // the left edge. The 55 units that the clock pushes the captures down are 41.25 pixels,
        // close to the clock's own step of 41.5.
        glTranslatef(779, 0, 0);
        glScalef(0.75f, 0.75f, 1);
        if (capturesOn) {
            const char* icons[10] = {"CapturePiecesWP.bmp", "CapturePiecesWR.bmp", "CapturePiecesWN.bmp",
                                     "CapturePiecesWB.bmp", "CapturePiecesWQ.bmp", "CapturePiecesBP.bmp",
                                     "CapturePiecesBR.bmp", "CapturePiecesBN.bmp", "CapturePiecesBB.bmp",
                                     "CapturePiecesBQ.bmp"};
            // A full left block of dark pieces and a few light ones on the right.
            for (int e = 0; e < 15; ++e) {
                // Five icons to a row: entry 6 gives row 1, column 1, so on the left side it lands
                // at x 26 + 16 = 42 and y -47 - 41 = -88, before the clock's shift.
                const int r = e / 5, c = e % 5;
                for (int side = 0; side < 2; ++side) {
                    if (side == 1 && e >= 7) continue;
                    // Icons 5 to 9 are the B names and 0 to 4 the W names. As e % 5 is also the
                    // column, each column repeats one icon.
                    const int icon = side == 0 ? 5 + e % 5 : e % 5;
                    glPushMatrix();
                    glTranslatef(side == 0 ? 26.0f * float(c) + 16 : 26.0f * float(c) + 159, -47.0f - 41.0f * float(r), 0);
                    if (clockOn) glTranslatef(0, -55, 0);
                    // The icon is swapped in as an alpha map, so the kinds differ in their mask
                    // while the colour texture stays that of the model.
                    model("CapturePieces.ms3d", {{"CapturePiecesWQ.bmp", icons[icon], true}}).draw();
                    glPopMatrix();
                }
            }
        }
        if (clockOn) {
            printText(482, 47, 1, 1, " 29:59", 0, 0.8f, 0.8f);
            printText(549, 47, 1, 1, "  0:-5", 0, 0.8f, 0.8f);
        }
        if (movesOn) {
            // The text rows are laid out for the clock alone, where extra is 0. Captures add 61
            // and a missing clock takes away 26, so captures without the clock give 61 - 26 = 35.
            // The first row is then at 58 + 35 = 93 and the sixth, 5 * 9 further, at 138.
            const int extra = clockOn && capturesOn ? 61 : clockOn ? 0 : capturesOn ? 35 : -26;
            const char* white[6] = {"1. e4", "2. Nf3", "3. Bb5", "4. O-O", "5. Re1", "6. Bxc6"};
            const char* black[6] = {"e5", "Nc6", "a6", "Nf6", "Be7", "dxc6"};
            for (int i = 0; i < 6; ++i) {
                printText(492, 58 + 9 * i + extra, 1, 1, white[i], 0, 0.35f, 0.3f);
                printText(564, 58 + 9 * i + extra, 1, 1, black[i], 0, 0.35f, 0.3f);
            }
        }
        glPopMatrix();
        glPopMatrix();
    }

    // The upper left corner of the cards, with y counted from the bottom: at 1024 by 768 it is
    // (362, 534), which is 234 pixels below the top, and s is 1. The tests work out their hit
    // boxes from the same constants.
    static constexpr float X = W * 0.353515625f, Y = H * 0.6953125f, s = W / 1024.0f;

    // level: -1 human, else 0..4.
    static void drawPlayer(float x, float y, int level, bool hover) {
        glPushMatrix();
        glTranslatef(x, y, 0);
        glScalef(s, s, 0);
        // The frame goes down first and the player's picture over it, so hovering changes only the
        // frame's texture.
        if (hover) model("HighlightPlayerButton.ms3d").draw();
        else model("HighlightPlayerButton.ms3d", {{"HighlightPlayerButton.bmp", "HighlightPlayerButtonNot.bmp", false}}).draw();
        if (level < 0) {
            model("Players.ms3d").draw();
        } else {
            // File names count levels from 1, so level 2 takes "PlayersComputerMask3.bmp". The
            // string is a named local because the swap keeps only its pointer.
            const std::string mask = "PlayersComputerMask" + std::to_string(level + 1) + ".bmp";
            model("Players.ms3d", {{"PlayersMask.bmp", mask.c_str(), true}}).draw();
        }
        glPopMatrix();
        glPushMatrix();
        glTranslatef(x, y - 87 * s, 0);
        glScalef(s, s, 0);
        if (level < 0) {
            model("PlayerDescriptions.ms3d").draw();
        } else {
            // The computer's captions share one colour texture; the level shows in the mask alone.
            const std::string mask = "PlayerDescriptionsCPU" + std::to_string(level + 1) + "Mask.bmp";
            model("PlayerDescriptions.ms3d", {{"PlayerDescriptions.bmp", "PlayerDescriptionsCPU1.bmp", false},
                                              {"PlayerDescriptionsMask.bmp", mask.c_str(), true}})
                .draw();
        }
        glPopMatrix();
    }

    // Levels are those of drawPlayer. buttonHover is 1 for the left player, 2 for the right one
    // and 0 for neither. Shadow, card, start button and players must be drawn in this order, as
    // each lies over the one before.
    static void drawSetupCard(int level1, int level2, bool startHover, int buttonHover) {
        glPushMatrix();
        // The shadow's corner is at (372, 524), 10 pixels right of and 10 below the card's, and
        // its scale comes to 300 / 300 = 1 at this width.
        glTranslatef(W * 0.36328125f, H * 0.68229169f, 0);
        glScalef(W * 0.29296875f / 300.0f, W * 0.29296875f / 300.0f, 0);
        model("GameSelectShadow.ms3d").draw();
        glPopMatrix();
        glPushMatrix();
        glTranslatef(X, Y, 0);
        glScalef(s, s, 0);
        model("GameSelect.ms3d").draw();
        glPopMatrix();
        glPushMatrix();
        glTranslatef(X + 65.5f * s, Y - 242 * s, 0);
        glScalef(s, s, 0);
        if (startHover) model("StartThisGame.ms3d", {{"StartThisGame.bmp", "StartThisGameOn.bmp", false}}).draw();
        else model("StartThisGame.ms3d").draw();
        glPopMatrix();
        drawPlayer(X, Y - 31 * s, level1, buttonHover == 1);
        drawPlayer(X + 140.5f * s, Y - 31 * s, level2, buttonHover == 2);
    }

    // my counts from the bottom of the screen, unlike the second argument of at(), so a pointer at
    // 400 is looked up near H - 400 = 368. Variant 0 is the plain arrow, 1 the highlighted one,
    // and 2 to 10 are the nine thinking pictures.
    static void drawPointer(float mx, float my, int variant) {
        glPushMatrix();
        glTranslatef(mx, my, 0);
        glScalef(W * 15.0f / 1024.0f, H * 15.0f / 768.0f, 0);
        if (variant == 0) {
            model("MousePointer.ms3d").draw();
        } else if (variant == 1) {
            model("MousePointer.ms3d", {{"MousePointer.bmp", "MousePointer_Highlight.bmp", false}}).draw();
        } else {
            // The first thinking picture has no number in its name: variant 2 is
            // "MousePointerComputer.bmp" and variant 3 is "MousePointerComputer1.bmp".
            const int frame = variant - 2;
            const std::string tex = frame == 0 ? "MousePointerComputer.bmp" : "MousePointerComputer" + std::to_string(frame) + ".bmp";
            model("MousePointer.ms3d", {{"MousePointer.bmp", tex.c_str(), false},
                                        {"MousePointerMask.bmp", "MousePointerComputerMask.bmp", true}})
                .draw();
        }
        glPopMatrix();
    }

    static void save(const char* name) {
        const std::vector<uint8_t> px = gl->readPixels();
        RgbImage image(W, H);
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x) {
                // OpenGL's rows run from the bottom up and the image's from the top down, so image
                // row 0 is read from row 767.
                const uint8_t* src = &px[(size_t(H - 1 - y) * W + size_t(x)) * 3];
                uint8_t* dst = image.pixel(x, y);
                dst[0] = src[0], dst[1] = src[1], dst[2] = src[2];
            }
        }
        const std::filesystem::path dir = std::filesystem::path(ORVANE_BINARY_DIR) / "assetgen2d_overlay";
        std::filesystem::create_directories(dir);
        const std::vector<uint8_t> bytes = encodeBmp24(image);
        FILE* f = std::fopen((dir / (std::string(name) + ".bmp")).string().c_str(), "wb");
        // A picture that cannot be written is passed over, because it is only for looking at and
        // no check depends on it.
        if (f) {
            std::fwrite(bytes.data(), 1, bytes.size(), f);
            std::fclose(f);
        }
    }

    // Pixel at x from the left and y from the top of the screen.
    static uint32_t at(float x, float yFromTop) { return gl->pixel(int(x), H - 1 - int(yFromTop)); }
    // Colours are packed as 0xRRGGBB: 0x3C5A46 splits into red 60, green 90 and blue 70.
    static int red(uint32_t c) { return int(c >> 16) & 255; }
    static int green(uint32_t c) { return int(c >> 8) & 255; }
    static int blue(uint32_t c) { return int(c) & 255; }

    static TestGlContext* gl;
    static std::FILE* packFile;
    static std::string packPath;
    static PackEntry* directory;
    static uint32_t entryCount;
    static std::vector<std::pair<std::string, std::unique_ptr<Ms3dModel>>> models;
};

TestGlContext* OverlayScene::gl = nullptr;
std::FILE* OverlayScene::packFile = nullptr;
std::string OverlayScene::packPath;
PackEntry* OverlayScene::directory = nullptr;
uint32_t OverlayScene::entryCount = 0;
std::vector<std::pair<std::string, std::unique_ptr<Ms3dModel>>> OverlayScene::models;

TEST_F(OverlayScene, SetupCardButtonsLieUnderTheirHitBoxes) {
    beginOverlay();
    drawMenuBar(-1, -1);
    drawInfoWindows(true, true, true);
    drawSetupCard(-1, 2, false, 0);
    glFinish();
    save("setup_card");
    // Start button: its whole hit box shows the green button.
    const float sx0 = X + 65.5f * s, sy0 = H - (Y - 242 * s);
    // Nine samples reach close to the edges of the 165 by 20.5 box, whose corner is at (427.5,
    // 476) from the top left. A fraction of 0.06 is about 10 pixels in, so a button shifted well
    // away from its box fails.
    for (float fx : {0.06f, 0.5f, 0.94f}) {
        for (float fy : {0.2f, 0.5f, 0.8f}) {
            const uint32_t c = at(sx0 + 165 * fx, sy0 + 20.5f * fy);
            EXPECT_GT(green(c), red(c) + 20) << fx << "," << fy << " " << std::hex << c;
        }
    }
    // Player buttons: the frame runs along the hit box's edges; the human picture is blue,
    // the computer's picture shows its dark screen.
    for (int side = 0; side < 2; ++side) {
        // The left button's box starts at (402, 305) from the top left and the right one's 140.5
        // pixels further on. The edge sample is 1.5 pixels inside the left side, where the frame
        // runs.
        const float bx0 = X + (side ? 140.5f * s : 0) + 40 * s, by0 = H - (Y - 71 * s);
        const uint32_t edge = at(bx0 + 1.5f, by0 + 39 * s);
        EXPECT_LT(red(edge), 215) << "frame " << side << std::hex << edge;
        EXPECT_NEAR(red(edge), blue(edge), 40) << "frame " << side << " grey " << std::hex << edge;
        const uint32_t inside = at(bx0 + 39 * s, by0 + 28 * s);
        if (side == 0) EXPECT_GT(blue(inside), red(inside) + 40) << std::hex << inside;
        else EXPECT_LT(red(inside) + green(inside) + blue(inside), 200) << std::hex << inside;
    }
    // Left of the card, below the bar and away from the windows, the frame is untouched.
    EXPECT_EQ(at(200, 400), background);
    EXPECT_EQ(at(700, 150), background);
}

TEST_F(OverlayScene, HoverVersionsDifferFromTheirPlainVersions) {
    beginOverlay();
    drawSetupCard(0, 4, false, 0);
    const float sx = X + 65.5f * s + 20, sy = H - (Y - 242 * s) + 10;
    const float bx = X + 40 * s + 1.5f, by = H - (Y - 71 * s) + 39 * s;
    // The plain colours must be read now, since the next beginOverlay clears the picture they come
    // from.
    const uint32_t startPlain = at(sx, sy), framePlain = at(bx, by);
    beginOverlay();
    drawSetupCard(0, 4, true, 1);
    glFinish();
    save("setup_card_hover");
    EXPECT_GT(green(at(sx, sy)), green(startPlain) + 15);
    EXPECT_GT(red(at(bx, by)), blue(at(bx, by)) + 60) << "highlighted frame is orange";
    EXPECT_LT(std::abs(red(framePlain) - blue(framePlain)), 40);
}

TEST_F(OverlayScene, MenuAndWindowsCompose) {
    beginOverlay();
    drawMenuBar(1, 2);
    drawInfoWindows(true, true, true);
    drawPointer(60, 400, 1);
    glFinish();
    save("menu_open");
    // The bar is light behind its labels; the open menu is light, the hovered item tinted blue.
    EXPECT_GT(red(at(700, 16)), 200);
    // Both samples sit halfway down an item: 32 for the bar, 26 for each item above and 13 for
    // half an item, giving 45 for item 0 and 97 for the hovered item 2.
    const uint32_t item = at(360, 32 + 26 * 0 + 13), hovered = at(360, 32 + 26 * 2 + 13);
    EXPECT_GT(red(item), 235);
    EXPECT_GT(blue(hovered), red(hovered) + 25) << std::hex << hovered;
    // Under the last item and right of the menu: background again (plus its soft shadow).
    EXPECT_EQ(at(200, 32 + 26 * 7 + 20), background);
    EXPECT_EQ(at(128 + 256 + 20, 100), background);
    // Information windows: light inside, background below the bottom piece.
    EXPECT_GT(red(at(1000, 150)), 200);
    // The three steps and the bar end at 270.1 from the top; 30 pixels more clear the bottom
    // piece.
    EXPECT_EQ(at(900, 32 + 41.5f + 98.3f + 98.3f + 30), background);
    // The pointer's tip is at the mouse; the highlighted arrow is yellow just inside it.
    const uint32_t tip = at(62, H - 400 + 6);
    EXPECT_GT(red(tip), 200) << std::hex << tip;
    EXPECT_LT(blue(tip), 150) << std::hex << tip;
    // The pointer's picture begins at the mouse position, so 4 pixels to its left there must be
    // nothing.
    EXPECT_EQ(at(56, H - 400 + 10), background);
}

TEST_F(OverlayScene, ThinkingPointerFramesMove) {
    std::vector<std::vector<uint8_t>> frames;
    for (int f = 0; f < 9; ++f) {
        beginOverlay();
        // Round f draws variant f + 2, so frames[1] to frames[8] hold the numbered pictures and
        // frames[0] the one without a number. The comparison below runs round the numbered ones
        // only: for f = 8, f % 8 + 1 leads back to 1.
        drawPointer(500, 400, 2 + f);
        glFinish();
        if (f == 1) save("pointer_thinking_1");
        frames.push_back(gl->readPixels());
    }
    // Each numbered frame differs from the next; all share one silhouette (the background
    // around the pointer is the same in all).
    for (int f = 1; f < 9; ++f) EXPECT_NE(frames[size_t(f)], frames[size_t(f % 8 + 1)]) << f;
    beginOverlay();
    drawPointer(500, 400, 0);
    EXPECT_EQ(at(504, H - 400 + 8), 0xFFFFFFu) << "plain arrow is white inside";
}

TEST_F(OverlayScene, OpeningCardIsCentred) {
    beginOverlay();
    glPushMatrix();
    glTranslatef(X, Y, 0);
    glScalef(s, s, 0);
    model("About.ms3d").draw();
    glPopMatrix();
    drawPointer(520, 380, 0);
    glFinish();
    save("opening_card");
    // The card's corner at (362, 534) and a side of 300 pixels put its middle at (512, 384), the
    // middle of the screen. Points 140 away on the diagonal must lie inside and points 160 to
    // either side outside, so a shift of more than about 10 pixels sideways is noticed.
    EXPECT_NE(at(W / 2 - 140, H / 2 - 140), background);
    EXPECT_NE(at(W / 2 + 140, H / 2 + 140), background);
    EXPECT_EQ(at(W / 2 - 160, H / 2), background);
    EXPECT_EQ(at(W / 2 + 160, H / 2), background);
}

TEST_F(OverlayScene, InfoWindowsStackForEveryCombination) {
    // Bits 1, 2 and 4 stand for clock, captures and moves. The value 0 is left out because with no
    // window on, not even the bottom piece is drawn.
    for (int flags = 1; flags < 8; ++flags) {
        const bool c = flags & 1, k = flags & 2, m = flags & 4;
        beginOverlay();
        drawInfoWindows(c, k, m);
        glFinish();
        if (flags == 7) save("windows_all");
        if (flags == 4) save("windows_moves_only");
        // The expected height is 9 for the bottom piece plus the steps of the windows that are on.
        // Flags 5, clock and moves, give 9 + 41.5 + 98.3 = 148.8, so the strip is checked from 36
        // to just under 176.8, and background is expected at 192.8.
        const float height = 9 + (c ? 41.5f : 0) + (k ? 98.3f : 0) + (m ? 98.3f : 0);
        // From the top of the stack (under the bar) to the bottom piece: window colours at
        // the left edge strip inside the frame, then the background.
        for (float y = 36; y < 32 + height - 4; y += 3) {
            EXPECT_NE(at(768, y), background) << "flags " << flags << " y " << y;
        }
        EXPECT_EQ(at(768, 32 + height + 12), background) << "flags " << flags;
    }
}

TEST_F(OverlayScene, FlatPiecesFaceTheViewerTopAway) {
    glViewport(0, 0, W, H);
    glClearColor(0.2f, 0.25f, 0.3f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45, double(W) / H, 0.1, 1200);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(0, 0, 50, 0, 0, 0, 0, 1, 0);
    // The "2D View" camera.
    glTranslatef(-16.28f, -1.64f, 0);
    glTranslatef(0, 0, -81);
    // The turn brings the board's y axis towards the viewer and its z axis down the screen, so row
    // 0 is at the top. With the eye at 50 and the shift of -81, the board is 131 units away.
    glRotatef(90, 1, 0, 0);
    // The squares are plain colours, so light and textures have to be off while they are drawn.
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glBegin(GL_QUADS);
    for (int sq = 0; sq < 64; ++sq) {
        // Eight squares of 10.5 make 84, centred on the origin from -42 to 42.
        const float x = float(sq % 8) * 10.5f - 42, z = float(sq / 8) * 10.5f - 42;
        const float v = ((sq % 8) + (sq / 8)) % 2 ? 0.45f : 0.8f;
        glColor3f(v, v * 0.9f, v * 0.75f);
        // The corners run counter-clockwise as seen by this camera, so the squares survive
        // back-face culling should an earlier test have left it on.
        glVertex3f(x, 0, z + 10.5f);
        glVertex3f(x + 10.5f, 0, z + 10.5f);
        glVertex3f(x + 10.5f, 0, z);
        glVertex3f(x, 0, z);
    }
    glEnd();
    // Back to white, so the last square's colour does not stay current.
    glColor3f(1, 1, 1);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_LIGHTING);
    // Called with the camera in place, so the light stands 250 units above the board, on the side
    // the viewer looks from.
    switchOnTopLight();
    glEnable(GL_CULL_FACE);
    const char* kinds[6] = {"Pawn", "Rook", "Knight", "Bishop", "Queen", "King"};
    // Lower case is the light side here, the reverse of FEN. The index in letters gives both
    // facts: 'n' is 2, a light knight, and 'N' is 8, which is not below 6 and leaves 2 after % 6,
    // a dark knight.
    const char* start = "RNBQKBNRPPPPPPPP................................pppppppprnbqkbnr";
    const std::string letters = "prnbqkPRNBQK";
    for (int sq = 0; sq < 64; ++sq) {
        const size_t i = letters.find(start[sq]);
        if (i == std::string::npos) continue;
        const int kind = int(i % 6);
        const bool white = i < 6;
        const std::string tex = std::string("2D") + kinds[kind] + (white ? "White" : "Black") + ".bmp";
        // Both colours of a piece share one mask, so only the colour texture carries the side.
        const std::string mask = std::string("2D") + kinds[kind] + "Mask.bmp";
        glPushMatrix();
        // -36.75 is -42 plus half a square, which centres the piece. The height of 0.5 keeps it in
        // front of the board now that the depth test is on.
        glTranslatef(float(sq % 8) * 10.5f - 36.75f, 0.5f, float(sq / 8) * 10.5f - 36.75f);
        if (kind == 5 && white) model("2DKingWhite.ms3d").draw();
        else model("2DKingWhite.ms3d", {{"2DKingWhite.bmp", tex.c_str(), false}, {"2DKingMask.bmp", mask.c_str(), true}}).draw();
        glPopMatrix();
    }
    glFinish();
    save("flat_pieces");
    // The light pawn on square 52 (row 6, column 4): project its square's corners and
    // compare the ink in the upper and lower thirds: a pawn's base is wider than its head.
    GLdouble mv[16], pr[16];
    GLint vp[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, mv);
    glGetDoublev(GL_PROJECTION_MATRIX, pr);
    glGetIntegerv(GL_VIEWPORT, vp);
    GLdouble x0, y0, z0, x1, y1, z1;
    // gluProject gives window coordinates with y upwards, the same way gl->pixel counts, so no
    // flip is needed and the far edge has the larger y.
    gluProject(4 * 10.5 - 42, 0.5, 6 * 10.5 - 42, mv, pr, vp, &x0, &y0, &z0);         // far-left corner
    gluProject(5 * 10.5 - 42, 0.5, 7 * 10.5 - 42, mv, pr, vp, &x1, &y1, &z1);         // near-right corner
    ASSERT_GT(y0, y1) << "the far edge of the square is higher on screen";
    // Counts bright pixels in a band of the square, given as fractions from its top edge. As y
    // grows upwards, the loop starts at the lower end, toTop. The 2 pixels left out on either side
    // keep the neighbouring squares out of the count.
    auto inkInBand = [&](double fromTop, double toTop) {
        int ink = 0;
        for (int py = int(y0 - (y0 - y1) * toTop); py < int(y0 - (y0 - y1) * fromTop); ++py) {
            for (int px = int(x0) + 2; px < int(x1) - 2; ++px) {
                const uint32_t c = gl->pixel(px, py);
                // Square 52 is a light one with red at 0.8, about 204, so the board itself stays
                // below the 235 and is not counted.
                if (red(c) > 235 && green(c) > 225) ++ink;   // the light pawn's fill
            }
        }
        return ink;
    };
    const int upper = inkInBand(0.05, 0.35), lower = inkInBand(0.65, 0.95);
    // Without this check, a picture with ink in the lower band alone would pass the comparison
    // that follows.
    EXPECT_GT(upper, 0);
    EXPECT_GT(lower, upper) << "pawn drawn upside down";
}

}  // namespace
