// The overlay drawn with the generated pack under a real OpenGL context: what each view and
// game state puts on the screen, read back in pixels.
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "gl/game_assets_test.h"
#include "records/app_state.h"
#include "records/game_state.h"
#include "records/layout_state.h"
#include "records/search_hand_over.h"
#include "records/session_state.h"
#include "records/view_state.h"
#include "render/frame_record.h"
#include "render/hit_boxes.h"
#include "render/menu_table.h"
#include "render/model_slots.h"
#include "render/overlay.h"
#include "render/overlay_parts.h"
#include "render/text.h"
#include "support/gl_context.h"

namespace {

constexpr uint32_t grey = 0x808080;

struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
    const uint8_t* at(int x, int y) const { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
};

// Pixel rectangle, bounds included, y counted from the bottom; empty while x0 > x1.
struct PixelBox {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    bool empty() const { return x0 > x1; }
    void add(int x, int y) {
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
};

bool differs(const uint8_t* a, const uint8_t* b, int threshold) {
    for (int c = 0; c < 3; ++c)
        if (std::abs(a[c] - b[c]) > threshold) return true;
    return false;
}

// Columns [x0, x1] of a picture, whole height.
Image crop(const Image& image, int x0, int x1) {
    Image part{x1 - x0 + 1, image.height, {}};
    for (int y = 0; y < image.height; ++y)
        for (int x = x0; x <= x1; ++x) part.rgb.insert(part.rgb.end(), image.at(x, y), image.at(x, y) + 3);
    return part;
}

// Where two pictures differ.
PixelBox differenceBox(const Image& a, const Image& b) {
    PixelBox box;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (differs(a.at(x, y), b.at(x, y), 0)) box.add(x, y);
    return box;
}

// Visible ink: pixels clearly off the cleared colour, inside [x0, x1] x [y0, y1].
bool isInk(const Image& image, int x, int y, uint32_t clear) {
    const uint8_t c[3] = {uint8_t(clear >> 16), uint8_t(clear >> 8), uint8_t(clear)};
    return differs(image.at(x, y), c, 12);
}

PixelBox inkBox(const Image& image, uint32_t clear, int x0, int y0, int x1, int y1) {
    PixelBox box;
    for (int y = std::max(0, y0); y <= std::min(image.height - 1, y1); ++y)
        for (int x = std::max(0, x0); x <= std::min(image.width - 1, x1); ++x)
            if (isInk(image, x, y, clear)) box.add(x, y);
    return box;
}

// Pixel rows whose centres lie in [bottom, top] (screen coordinates, from the bottom edge).
int firstRowAbove(double bottom) { return static_cast<int>(std::ceil(bottom - 0.5)); }
int lastRowBelow(double top) { return static_cast<int>(std::floor(top - 0.5)); }

// The overlay drawn with every model slot not listed emptied, so only the named elements
// (and the text, which needs no model) reach the screen; restores the slots afterwards.
class OnlySlots {
public:
    explicit OnlySlots(std::vector<Ms3dModel**> kept) {
        for (Ms3dModel** slot : allSlots()) {
            saved_.push_back({slot, *slot});
            if (std::find(kept.begin(), kept.end(), slot) == kept.end()) *slot = nullptr;
        }
    }
    ~OnlySlots() {
        for (auto& [slot, model] : saved_) *slot = model;
    }

private:
    static std::vector<Ms3dModel**> allSlots() {
        std::vector<Ms3dModel**> slots = {&aboutModel,      &titleBarModel,  &titleBarShadowModel, &menuHighlightModel,
                                          &gameSelectModel, &gameSelectShadowModel};
        auto addAll = [&slots](Ms3dModel** first, int count) {
            for (int i = 0; i < count; ++i) slots.push_back(first + i);
        };
        addAll(pointerModels, pointerVariantCount);
        addAll(titleButtonModels, 2);
        addAll(menuModels, 2);
        addAll(clockPanelModels, clockPanelCount);
        addAll(clockShadowModels, clockPanelCount);
        addAll(playerDescriptionModels, 6);
        addAll(playerModels, 6);
        addAll(playerButtonHighlightModels, 2);
        addAll(startGameModels, 2);
        addAll(capturedPieceModels, capturedPieceCount);
        return slots;
    }
    std::vector<std::pair<Ms3dModel**, Ms3dModel*>> saved_;
};

std::vector<Ms3dModel**> slotsOf(Ms3dModel** first, int count) {
    std::vector<Ms3dModel**> slots;
    for (int i = 0; i < count; ++i) slots.push_back(first + i);
    return slots;
}

class OverlayTest : public GameAssetsTest<2560, 1200> {
protected:
    void SetUp() override {
        GameAssetsTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        useScreen(1024, 768);
    }

    // The game past its opening card, no menu, window or card, the pointer in the corner.
    void useScreen(int width, int height) {
        setScreen(width, height);
        viewState.titleShown = 0;
        viewState.setupShown = 0;
        viewState.fadeAlpha = 0;
        viewState.clockOn = viewState.capturesOn = viewState.movesOn = 0;
        viewState.mouseX = 1;
        viewState.mouseY = 1;
        searchHandOver.searchNodes = 0;
    }

    static Image draw(uint32_t clear = grey) {
        drawOverlayOver(clear);
        return read();
    }
    static Image read() {
        return Image{appState.screenWidth, appState.screenHeight,
                     readScreen(appState.screenWidth, appState.screenHeight)};
    }

    // Text-space units to screen pixels.
    static double textX(double x) { return x * appState.screenWidth / 640.0; }
    static double textY(double y) { return appState.screenHeight - y * appState.screenHeight / 480.0; }
};

void fillInfoWindowContents() {
    std::strcpy(gameState.moveListWhite[0], "1. e4");
    std::strcpy(gameState.moveListBlack[0], "e5");
    std::memcpy(gameState.capturedBy[1], "PN             ", 16);
    std::memcpy(gameState.capturedBy[2], "q              ", 16);
}

TEST_F(OverlayTest, InformationWindowsAppearOnlyWhileOneIsOn) {
    struct Case {
        int16_t clock, captures, moves;
    };
    const Case cases[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}};
    for (const Case& c : cases) {
        useScreen(1024, 768);
        fillInfoWindowContents();
        viewState.clockOn = c.clock, viewState.capturesOn = c.captures, viewState.movesOn = c.moves;
        const Image image = draw();
        // The windows' column under the title bar and its shadow.
        const PixelBox ink = inkBox(image, grey, 760, 0, 1023, 768 - 72);
        EXPECT_EQ(ink.empty(), c.clock + c.captures + c.moves == 0)
            << "clock " << c.clock << " captures " << c.captures << " moves " << c.moves;
    }
}

TEST_F(OverlayTest, MoveListFirstLineSitsUnderTheWindowsAboveIt) {
    struct Case {
        int16_t clock, captures;
        int firstLineY;  // text space
    };
    const Case cases[] = {{0, 0, 32}, {1, 0, 58}, {0, 1, 93}, {1, 1, 119}};
    for (const Case& c : cases) {
        useScreen(1024, 768);
        viewState.clockOn = c.clock, viewState.capturesOn = c.captures, viewState.movesOn = 1;
        const Image withoutMoves = draw();
        std::strcpy(gameState.moveListWhite[0], "1. e4");
        std::strcpy(gameState.moveListBlack[0], "e5");
        const Image withMoves = draw();
        const PixelBox line = differenceBox(withoutMoves, withMoves);
        ASSERT_FALSE(line.empty());
        // The glyph quads reach 0.3 x 32 units up from the line's y, the shadow 1 unit down.
        EXPECT_GE(line.y0, firstRowAbove(textY(c.firstLineY + 1)) - 1) << "first line at " << c.firstLineY;
        EXPECT_LE(line.y1, lastRowBelow(textY(c.firstLineY - 9.6)) + 1) << "first line at " << c.firstLineY;
        EXPECT_GE(line.x0, static_cast<int>(textX(492)) - 1);
    }
}

TEST_F(OverlayTest, ClockTimeIsPrintedInSideOnesField) {
    viewState.clockOn = 1;
    const Image fullTime = draw();
    viewState.clockMs[1] = 59900;
    const Image almostOut = draw();
    const PixelBox digits = differenceBox(fullTime, almostOut);
    ASSERT_FALSE(digits.empty());
    EXPECT_GE(digits.x0, static_cast<int>(textX(482)) - 1);
    EXPECT_LT(digits.x1, static_cast<int>(textX(549)));  // side 2's field is untouched
    EXPECT_GE(digits.y0, firstRowAbove(textY(47 + 1)) - 1);
    EXPECT_LE(digits.y1, lastRowBelow(textY(47 - 0.8 * 32)) + 1);
}

TEST_F(OverlayTest, ThinkingPointerTurnsEvery1800Nodes) {
    viewState.mouseX = 500, viewState.mouseY = 400;
    gameState.sideToMove = 2;
    gameState.playerType[2] = 2;
    std::vector<Image> frames;
    for (int f = 0; f < 9; ++f) {
        searchHandOver.searchNodes = f * 1800;
        frames.push_back(draw());
    }
    for (int a = 0; a < 9; ++a)
        for (int b = a + 1; b < 9; ++b) EXPECT_TRUE(differenceBox(frames[a], frames[b]).x1 >= 0) << a << " " << b;

    struct Case {
        int32_t nodes;
        int frame;
    };
    // The count is taken in 16 bits: 65536 steps wrap to frame 0.
    const Case cases[] = {{1799, 0}, {1800, 1}, {5 * 1800 + 7, 5}, {9 * 1800, 0}, {10 * 1800 + 1799, 1},
                          {65536 * 1800, 0}, {65537 * 1800, 1}, {40000 * 1800, 40000 % 9}};
    for (const Case& c : cases) {
        searchHandOver.searchNodes = c.nodes;
        EXPECT_TRUE(differenceBox(draw(), frames[c.frame]).empty()) << c.nodes << " nodes";
    }

    // A human to move, or the setup card up: the arrow, plain or highlighted.
    searchHandOver.searchNodes = 0;
    gameState.playerType[2] = 1;
    const Image arrow = draw();
    viewState.pointerOverActive = 1;
    const Image highlighted = draw();
    EXPECT_FALSE(differenceBox(arrow, highlighted).empty());
    EXPECT_FALSE(differenceBox(arrow, frames[0]).empty());
    viewState.pointerOverActive = 0;
    // Beside the setup card, with the computer to move, the pointer is the plain arrow too.
    viewState.mouseX = 100;
    const Image arrowBeside = draw();
    gameState.playerType[2] = 2;
    viewState.setupShown = 1;
    const Image onCard = draw();
    for (int y = 350; y <= 400; ++y)
        for (int x = 100; x <= 150; ++x)
            ASSERT_FALSE(differs(arrowBeside.at(x, y), onCard.at(x, y), 0)) << x << "," << y;
    EXPECT_FALSE(inkBox(onCard, grey, 100, 350, 150, 400).empty());
}

TEST_F(OverlayTest, OpeningCardHidesEverythingButItselfAndThePointer) {
    viewState.mouseX = 100, viewState.mouseY = 300;
    viewState.titleShown = 1;
    const Image cardAlone = draw();
    viewState.menuOpen[1] = 1;
    viewState.menuHoverItem = 2;
    viewState.titleHover[0] = 1;
    viewState.clockOn = viewState.capturesOn = viewState.movesOn = 1;
    viewState.setupShown = 1;
    fillInfoWindowContents();
    EXPECT_TRUE(differenceBox(draw(), cardAlone).empty());

    const float k = layoutState.setupPanelSize / 300;
    const PixelBox card = inkBox(cardAlone, grey, int(layoutState.setupPanelX), int(layoutState.setupPanelY - 300 * k),
                                 int(layoutState.setupPanelX + 300 * k), int(layoutState.setupPanelY));
    EXPECT_FALSE(card.empty());
    // Nothing but the card and the pointer (just below and right of the mouse).
    for (int y = 0; y < cardAlone.height; ++y)
        for (int x = 0; x < cardAlone.width; ++x) {
            const bool inCard = x >= card.x0 && x <= card.x1 && y >= card.y0 && y <= card.y1;
            const bool inPointer = x >= 98 && x <= 140 && y >= 258 && y <= 302;
            if (!inCard && !inPointer) {
                ASSERT_FALSE(isInk(cardAlone, x, y, grey)) << x << "," << y;
            }
        }
}

TEST_F(OverlayTest, FadeDarkensByItsAlpha) {
    struct Case {
        float alpha;
        int expected[3];
    };
    const Case cases[] = {{1.0f, {0, 0, 0}}, {0.5f, {100, 50, 25}}, {0.25f, {150, 75, 38}}};
    for (const Case& c : cases) {
        glClearColor(200 / 255.0f, 100 / 255.0f, 50 / 255.0f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glLoadIdentity();
        gluLookAt(0.0, 0.0, 50.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0);
        viewState.fadeAlpha = c.alpha;
        fillFrameRecord();
        drawFade();
        const Image image = read();
        for (int y : {0, 384, 767})
            for (int x : {0, 512, 1023})
                for (int ch = 0; ch < 3; ++ch)
                    EXPECT_NEAR(image.at(x, y)[ch], c.expected[ch], 2) << "alpha " << c.alpha << " at " << x << "," << y;
    }
}

TEST_F(OverlayTest, CapturedIconsLandInTheirColumnsAndRows) {
    struct Case {
        int side, entry;
        char letter;
        int16_t clock;
    };
    const Case cases[] = {{1, 0, 'P', 1}, {1, 7, 'R', 1}, {1, 14, 'Q', 0}, {2, 0, 'n', 0}, {2, 9, 'b', 1}, {2, 12, 'p', 0}};
    for (const Case& c : cases) {
        useScreen(1024, 768);
        viewState.capturesOn = 1, viewState.clockOn = c.clock;
        const Image empty = draw();
        gameState.capturedBy[c.side][c.entry] = c.letter;
        const PixelBox icon = differenceBox(empty, draw());
        ASSERT_FALSE(icon.empty()) << c.letter;
        const int row = c.entry / 5, column = c.entry % 5;
        // Bar units are pixels at 1024 wide; the windows are drawn 3 pixels up, icons at 0.75.
        const double anchorX = 779 + 0.75 * (26 * column + (c.side == 1 ? 16 : 173));
        const double anchorY = 768 + 3 + 0.75 * (-53 - 41 * row - (c.clock ? 55 : 0));
        // The icon picture spans (-4, -2) to (28, -34) of its units around the anchor.
        EXPECT_GE(icon.x0, int(anchorX - 0.75 * 4) - 1) << c.side << "/" << c.entry;
        EXPECT_LE(icon.x1, int(anchorX + 0.75 * 28) + 1) << c.side << "/" << c.entry;
        EXPECT_GE(icon.y0, int(anchorY - 0.75 * 34) - 1) << c.side << "/" << c.entry;
        EXPECT_LE(icon.y1, int(anchorY + 0.75 * 2) + 1) << c.side << "/" << c.entry;
    }
}

TEST_F(OverlayTest, EachCapturedLetterHasItsOwnIconAndKingsNone) {
    viewState.capturesOn = 1;
    std::vector<Image> icons;
    for (char letter : std::string("prnbqPRNBQ")) {
        gameState.capturedBy[1][0] = letter;
        icons.push_back(draw());
    }
    for (size_t a = 0; a < icons.size(); ++a)
        for (size_t b = a + 1; b < icons.size(); ++b) EXPECT_FALSE(differenceBox(icons[a], icons[b]).empty()) << a << b;
    gameState.capturedBy[1][0] = ' ';
    const Image none = draw();
    for (char king : {'k', 'K'}) {
        gameState.capturedBy[1][0] = king;
        EXPECT_TRUE(differenceBox(draw(), none).empty()) << king;
    }
}

// Waits for an even calendar second with enough of it left to draw once.
void drawOnEvenSecond(Image (*drawOnce)(), Image& image) {
    for (int attempt = 0; attempt < 4; ++attempt) {
        std::time_t start = std::time(nullptr);
        while (start % 2 != 0) start = std::time(nullptr);
        image = drawOnce();
        if (std::time(nullptr) == start) return;
    }
    FAIL() << "could not draw within one even second";
}

TEST_F(OverlayTest, AfterADrawBothLabelsReadDrawOnEvenSeconds) {
    gameState.gameOver = 1;
    gameState.gameResult = 3;  // no result: no labels at all
    Image expected;
    drawOnEvenSecond(
        [] {
            drawOverlayOver(grey);
            glEnable(GL_TEXTURE_2D);
            for (float x : statusLabelX) printBarText(x, -32, "Draw", 0, statusTextSize[0], statusTextSize[1], true);
            return read();
        },
        expected);
    gameState.gameResult = 2;
    Image labelled;
    drawOnEvenSecond([] { return draw(); }, labelled);
    EXPECT_TRUE(differenceBox(labelled, expected).empty());
}

TEST_F(OverlayTest, ReflectionsItemIsGreyedOnTheCanvasBoard) {
    viewState.menuOpen[1] = 1;
    viewState.boardIndex = 1;
    const Image wood = draw();
    viewState.boardIndex = 0;
    const PixelBox changed = differenceBox(wood, draw());
    ASSERT_FALSE(changed.empty());
    // Only the second item's label, "Reflections On".
    const double h = 768 * 0.036458332;
    EXPECT_GE(changed.y0, int(768 - 3 * h) - 1);
    EXPECT_LE(changed.y1, int(768 - 2 * h) + 1);
}

// What you see is what you click: at each screen size, every drawn title, item label and
// card button lies inside the box the mouse is tested against.
class OverlayHitBoxTest : public OverlayTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    void SetUp() override {
        OverlayTest::SetUp();
        if (IsSkipped()) return;
        useScreen(GetParam().first, GetParam().second);
        viewState.mouseX = -100;  // pointer off screen
    }
    // Every ink pixel within a margin of the box (40 pixels unless given; 0 where a neighbour
    // draws) lies in the box; some does.
    static void expectInkInBox(const Image& image, const HitBox& box, const std::string& what, int marginX = 40,
                               int marginY = 40) {
        const PixelBox ink = inkBox(image, grey, int(box.left) - marginX, int(box.bottom) - marginY,
                                    int(box.right) + marginX, int(box.top) + marginY);
        ASSERT_FALSE(ink.empty()) << what << " draws nothing";
        EXPECT_GE(ink.x0, firstRowAbove(box.left)) << what;
        EXPECT_LE(ink.x1, lastRowBelow(box.right)) << what;
        EXPECT_GE(ink.y0, firstRowAbove(box.bottom)) << what;
        EXPECT_LE(ink.y1, lastRowBelow(box.top)) << what;
    }
    // The same, and the picture reaches within two pixels of every edge: nothing clickable
    // is left undrawn.
    // The two player buttons stand 62.5 card units apart: the search stops short of the other.
    static void expectPictureFillsBox(const Image& image, const HitBox& box, const std::string& what) {
        expectInkInBox(image, box, what, 30, 30);
        const PixelBox ink = inkBox(image, grey, int(box.left), int(box.bottom), int(box.right), int(box.top));
        EXPECT_LE(ink.x0, firstRowAbove(box.left) + 2) << what;
        EXPECT_GE(ink.x1, lastRowBelow(box.right) - 2) << what;
        EXPECT_LE(ink.y0, firstRowAbove(box.bottom) + 2) << what;
        EXPECT_GE(ink.y1, lastRowBelow(box.top) - 2) << what;
    }
    // What changes between two pictures (a part drawn or not, lit or not) lies in the box and
    // reaches within two pixels of its edges.
    static void expectChangeFillsBox(const Image& before, const Image& after, const HitBox& box,
                                     const std::string& what) {
        const PixelBox change = differenceBox(before, after);
        ASSERT_FALSE(change.empty()) << what << " changes nothing";
        EXPECT_GE(change.x0, firstRowAbove(box.left)) << what;
        EXPECT_LE(change.x1, lastRowBelow(box.right)) << what;
        EXPECT_GE(change.y0, firstRowAbove(box.bottom)) << what;
        EXPECT_LE(change.y1, lastRowBelow(box.top)) << what;
        EXPECT_LE(change.x0, firstRowAbove(box.left) + 2) << what;
        EXPECT_GE(change.x1, lastRowBelow(box.right) - 2) << what;
        EXPECT_LE(change.y0, firstRowAbove(box.bottom) + 2) << what;
        EXPECT_GE(change.y1, lastRowBelow(box.top) - 2) << what;
    }
};

TEST_P(OverlayHitBoxTest, MenuTitlesLieInTheirBoxes) {
    OnlySlots only(slotsOf(titleButtonModels, 2));
    for (int hovered = -1; hovered < 3; ++hovered) {
        for (int t = 0; t < 3; ++t) viewState.titleHover[t] = t == hovered;
        const Image image = draw();
        for (int t = 0; t < 3; ++t) {
            const std::string what = "title " + std::to_string(t) + (t == hovered ? " hovered" : "");
            // The neighbours' buttons touch this one: only the rows above and below are searched.
            expectInkInBox(image, menuTitleBox(t), what, 0, 40);
        }
    }
}

// Each label's ink lies in its item's click box, which is its panel; nothing lies under the
// last panel.
TEST_P(OverlayHitBoxTest, MenuItemLabelsLieInTheirBoxes) {
    OnlySlots only({});
    for (int m = 0; m < menuCount; ++m) {
        viewState.menuOpen[0] = viewState.menuOpen[1] = viewState.menuOpen[2] = 0;
        viewState.menuOpen[m] = 1;
        const Image image = draw();
        for (int j = 0; j < menus[m].count; ++j) {
            const std::string what = "menu " + std::to_string(m) + " item " + std::to_string(j);
            // The items above and below are other labels: their rows are not searched, but
            // the rows just outside this box must hold none of this label's ink.
            const HitBox box = menuItemBox(m, j);
            expectInkInBox(image, box, what, 40, 0);
            const int left = int(box.left), right = int(box.right);
            EXPECT_TRUE(inkBox(image, grey, left, lastRowBelow(box.top), right, lastRowBelow(box.top)).empty())
                << what << " reaches its top edge";
            EXPECT_TRUE(inkBox(image, grey, left, firstRowAbove(box.bottom), right, firstRowAbove(box.bottom)).empty())
                << what << " reaches its bottom edge";
        }
        const HitBox last = menuItemBox(m, menus[m].count - 1);
        EXPECT_TRUE(inkBox(image, grey, 0, 0, image.width - 1, firstRowAbove(last.bottom) - 1).empty()) << "menu " << m;
    }
}

TEST_P(OverlayHitBoxTest, SetupCardButtonsLieInTheirBoxes) {
    std::vector<Ms3dModel**> buttonSlots = slotsOf(playerButtonHighlightModels, 2);
    for (Ms3dModel** slot : slotsOf(playerModels, 6)) buttonSlots.push_back(slot);
    viewState.setupShown = 1;
    {
        OnlySlots only(buttonSlots);
        for (int type = 0; type < 6; ++type) {  // human, then the computer's five levels
            for (int side = 1; side <= 2; ++side) {
                gameState.playerType[side] = type == 0 ? 1 : 2;
                gameState.computerLevel[side] = int16_t(type == 0 ? 0 : type - 1);
                viewState.sideButtonHover[side - 1] = int16_t(type % 2);
            }
            const Image image = draw();
            for (int side = 1; side <= 2; ++side)
                expectPictureFillsBox(image, sideButtonBox(side),
                                      "side " + std::to_string(side) + " player " + std::to_string(type));
        }
    }
    // The start button, also where it stands beside "Continue", against the card without it:
    // the card's flat choices stand just above it.
    for (int16_t offered : {0, 1}) {
        sessionState.continueOffered = offered;
        Image bare;
        {
            OnlySlots none({});
            bare = draw();
        }
        OnlySlots only(slotsOf(startGameModels, 2));
        for (int16_t hover : {0, 1}) {
            viewState.startButtonHover = hover;
            expectChangeFillsBox(bare, draw(), startButtonBox(),
                                 "start button, hover " + std::to_string(hover) + ", continue " + std::to_string(offered));
        }
    }
    viewState.startButtonHover = 0;
    // The clock choices light up in their boxes, and "Continue" appears in its own.
    OnlySlots none({});
    sessionState.continueOffered = 1;
    const Image unlit = draw();
    sessionState.timeControlHover = 1;
    expectChangeFillsBox(unlit, draw(), timeControlBox(), "time control");
    sessionState.timeControlHover = 0;
    sessionState.flagFallsHover = 1;
    expectChangeFillsBox(unlit, draw(), flagFallsBox(), "flag falls");
    sessionState.flagFallsHover = 0;
    sessionState.continueOffered = 0;
    expectChangeFillsBox(draw(), unlit, continueBox(), "continue");
    sessionState = SessionState{};
}

// The text of the information windows stays inside the fields it is printed in, at the most
// lines, the widest clock and the longest moves.
TEST_P(OverlayHitBoxTest, WindowTextLiesInItsFields) {
    OnlySlots only({});
    viewState.clockOn = viewState.capturesOn = viewState.movesOn = 1;
    viewState.clockMs[1] = viewState.clockMs[2] = 1800000.0f;
    const Image empty = draw();
    for (int line = 0; line < 6; ++line) {
        std::strcpy(gameState.moveListWhite[line], "99. exd8=Q+");
        std::strcpy(gameState.moveListBlack[line], "O-O-O+");
    }
    const Image filled = draw();
    // The moves window's two fields in bar units: the stack's top at -32, under the clock
    // (41.5) and the captures (98.3); the fields 3 to 95 units down the window, which keeps
    // to the right edge of a window wider than 4:3.
    const float movesTop = -32 - 41.5f - 98.3f, x = layoutState.rightShift;
    const HitBox white = barToScreen({781 + x, movesTop - 3, 897 + x, movesTop - 95});
    const HitBox black = barToScreen({899 + x, movesTop - 3, 1015 + x, movesTop - 95});
    const PixelBox ink = differenceBox(empty, filled);
    ASSERT_FALSE(ink.empty());
    EXPECT_GE(ink.y0, firstRowAbove(white.bottom)) << "the sixth line below the moves window";
    EXPECT_LE(ink.y1, lastRowBelow(white.top));
    EXPECT_GE(ink.x0, firstRowAbove(white.left));
    EXPECT_LE(ink.x1, lastRowBelow(black.right));
    // No line crosses from one field into the other.
    EXPECT_TRUE(differenceBox(crop(empty, lastRowBelow(white.right) + 1, firstRowAbove(black.left) - 1),
                              crop(filled, lastRowBelow(white.right) + 1, firstRowAbove(black.left) - 1))
                    .empty());
}

INSTANTIATE_TEST_SUITE_P(ScreenSizes, OverlayHitBoxTest,
                         // The settings dialog's first six sizes, 16:9 and 21:9.
                         ::testing::Values(std::make_pair(640, 480), std::make_pair(800, 600),
                                           std::make_pair(1024, 768), std::make_pair(1152, 864),
                                           std::make_pair(1280, 1024), std::make_pair(1600, 1200),
                                           std::make_pair(1920, 1080), std::make_pair(2560, 1080)),
                         [](const auto& size) {
                             return std::to_string(size.param.first) + "x" + std::to_string(size.param.second);
                         });

}  // namespace
