// The replay's chooser card and step buttons through the input logic: the list's order and
// scroll, its messages, the menu row, and clicks that land where the rows and buttons are drawn
// at every size of the settings dialog.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "interaction/input_steps.h"
#include "records/app_state.h"
#include "render/frame_record.h"
#include "render/menu_table.h"
#include "replay/replay_chooser.h"
#include "replay/replay_steps.h"
#include "unit/interaction_fixture.h"

namespace {
constexpr int listedGames = 20;

// A record of twenty short games, each White named by its number.
std::string writeGames(const char* path) {
    std::FILE* file = std::fopen(path, "w");
    for (int n = 1; n <= listedGames; ++n)
        std::fprintf(file, "[Event \"E\"]\n[Date \"2026.01.%02d\"]\n[White \"P%d\"]\n[Black \"Q\"]\n[Result \"*\"]\n\n"
                           "1. e4 e5 2. Nf3 *\n\n", n, n);
    std::fclose(file);
    return path;
}

std::string tempPath(const char* name) { return std::string(::testing::TempDir()) + name; }

struct Screen {
    int width, height;
};
constexpr Screen settingsScreens[] = {{640, 480}, {800, 600}, {1024, 768}, {1152, 864}, {1280, 1024}, {1600, 1200}};

void showAt(const Screen& s) {
    appState.screenWidth = s.width;
    appState.screenHeight = s.height;
    initViewState(s.width, s.height);
    computeLayout(s.width, s.height);
    viewState.titleShown = 0;
    viewState.fadingIn = 0;
    viewState.setupShown = 0;
}

// Pixels strictly inside each edge of a box and just outside it.
struct Probe {
    const char* where;
    int x, y;
    bool inside;
};
std::vector<Probe> probesOf(const HitBox& b) {
    const int midX = static_cast<int>((b.left + b.right) / 2), midY = static_cast<int>((b.bottom + b.top) / 2);
    const int left = static_cast<int>(std::ceil(b.left + 0.5f)), right = static_cast<int>(std::floor(b.right - 0.5f));
    const int bottom = static_cast<int>(std::ceil(b.bottom + 0.5f)), top = static_cast<int>(std::floor(b.top - 0.5f));
    return {{"centre", midX, midY, true},         {"left edge", left, midY, true},   {"right edge", right, midY, true},
            {"bottom edge", midX, bottom, true},  {"top edge", midX, top, true},     {"left of it", left - 2, midY, false},
            {"right of it", right + 2, midY, false}, {"below it", midX, bottom - 2, false}, {"above it", midX, top + 2, false}};
}

// What a click on the card or the buttons can change.
struct Effect {
    int16_t chooserShown, active, plyShown, setupShown;
    int number;
    int16_t analysing;
    bool operator==(const Effect&) const = default;
};
Effect effectNow() {
    const ReplayState& r = replayState;
    return {r.chooserShown, appState.replaying, r.plyShown, viewState.setupShown, appState.replaying ? r.game.number : 0,
            analysisState.replayAnalysing};
}
Effect clickAt(int x, int y) {
    pointAt(static_cast<float>(x), static_cast<float>(y));
    updateInput();
    click();
    return effectNow();
}
}  // namespace

using ReplayChooser = InteractionTest;

TEST_F(ReplayChooser, ListsNewestFirstAndTheWheelScrollsWithinTheList) {
    const std::string path = writeGames(tempPath("chooser_order.pgn").c_str());
    openReplayChooser(path.c_str());
    ASSERT_EQ(replayState.games.size(), static_cast<size_t>(listedGames)) << replayState.chooserMessage;
    for (int i = 0; i < listedGames; ++i) {
        EXPECT_EQ(replayState.games[static_cast<size_t>(i)].number, listedGames - i);
        EXPECT_EQ(replayState.games[static_cast<size_t>(i)].white, "P" + std::to_string(listedGames - i));
    }
    struct Turn {
        int16_t delta;
        int16_t firstRow;
    };
    // Toward the user scrolls to older games; the list never scrolls past its ends.
    const Turn turns[] = {{-120, 1}, {-240, 3}, {-1200, listedGames - replayChooserRows}, {120, 5}, {30, 4}, {1200, 0}};
    for (const Turn& t : turns) {
        const int16_t distance = viewState.liveScene.distance;
        inputState.wheelDelta = t.delta;
        inputState.wheelMoved = 1;
        updateInput();
        EXPECT_EQ(replayState.firstRow, t.firstRow) << t.delta;
        EXPECT_EQ(viewState.liveScene.distance, distance);  // the camera stays
    }
    std::remove(path.c_str());
}

// A long list, numbers of five digits: the keys page through it and a typed number finds a
// game, where the wheel moves a row a notch.
TEST_F(ReplayChooser, KeysAndTypedNumbersMoveThroughALongList) {
    constexpr int games = 40000;
    const std::string path = tempPath("chooser_long.pgn");
    {
        std::FILE* file = std::fopen(path.c_str(), "w");
        for (int n = 1; n <= games; ++n) std::fprintf(file, "[White \"P%d\"]\n\n1. e4 *\n\n", n);
        std::fclose(file);
    }
    openReplayChooser(path.c_str());
    ASSERT_EQ(replayState.games.size(), static_cast<size_t>(games)) << replayState.chooserMessage;
    auto press = [](int key) {
        inputState.keyUnseen[key] = 1;
        updateInput();
        ++viewState.tickCount;
    };
    auto topNumber = [] { return replayState.games[static_cast<size_t>(replayState.firstRow)].number; };
    const struct {
        int key;
        int top;  // the game on the top row afterwards
    } steps[] = {
        {0x22, games - replayChooserRows},      // Page Down: a page of rows to older games
        {0x22, games - 2 * replayChooserRows},
        {0x21, games - replayChooserRows},      // Page Up
        {0x23, replayChooserRows},              // End: the oldest page
        {0x24, games},                          // Home: the newest
        {'1', replayChooserRows},               // games 1 to 14 cannot top the list: the last page shows them
        {'2', replayChooserRows}, {'3', 123}, {'4', 1234}, {0x64 /* pad 4 */, 12344},
        {'9', 12344},                            // 123449 is no game: the list stays
    };
    for (const auto& s : steps) {
        press(s.key);
        EXPECT_EQ(topNumber(), s.top) << "key " << s.key << " typed \"" << replayState.typedNumber << "\"";
    }
    // The rows carry the whole five-digit numbers.
    fillFrameRecord();
    EXPECT_STREQ(frameRecord.overlay.replay.rows[0][0].data(), "12344");
    // A pause starts a new number; the replay's step keys do nothing on the card.
    viewState.tickCount += typedNumberTicks + 1;
    press('7');
    EXPECT_EQ(topNumber(), std::max(7, replayChooserRows));
    EXPECT_EQ(replayState.typedNumber, "7");
    EXPECT_EQ(appState.replaying, 0);
    std::remove(path.c_str());
}

TEST_F(ReplayChooser, AFileWithoutGamesSaysWhy) {
    const std::string empty = tempPath("chooser_empty.pgn"), binary = tempPath("chooser_binary.pgn");
    std::fclose(std::fopen(empty.c_str(), "w"));
    std::FILE* file = std::fopen(binary.c_str(), "wb");
    std::fwrite("[Event \"x\"]\n\0\1\2", 1, 15, file);
    std::fclose(file);
    struct Case {
        std::string path;
        const char* said;
    };
    const Case cases[] = {{tempPath("chooser_missing.pgn"), "chooser_missing.pgn"}, {empty, "No games"}, {binary, "chooser_binary.pgn"}};
    for (const Case& c : cases) {
        EXPECT_FALSE(listReplayGames(c.path.c_str())) << c.path;
        EXPECT_TRUE(replayState.games.empty()) << c.path;
        EXPECT_NE(replayState.chooserMessage.find(c.said), std::string::npos) << replayState.chooserMessage;
    }
    std::remove(empty.c_str());
    std::remove(binary.c_str());
}

// At every size, a click just inside any edge of a row, the close button or a step button acts
// on that element, and one just outside acts on the element drawn there, or on nothing.
TEST_F(ReplayChooser, WhatIsDrawnIsWhatIsClickedAtEverySize) {
    const std::string path = writeGames(tempPath("chooser_sizes.pgn").c_str());
    struct Target {
        std::string what;
        bool card;
        HitBox box;
        int index;  // the row, -1 close, or the step button
    };
    // The card scrolled by two rows, or a replay standing at its second half-move.
    auto startCard = [&](const Screen& s) {
        SetUp();
        showAt(s);
        openReplayChooser(path.c_str());
        scrollReplayChooser(2);
    };
    auto startReplayAt = [&](const Screen& s) {
        SetUp();
        showAt(s);
        openReplayChooser(path.c_str());
        PgnGame game;
        readListedGame(0, game);
        startReplay(game);
        replayForward();
        replayForward();
        viewState.liveScene.pieceMoving = 0;
    };
    auto direct = [&](const Target& t) {
        if (t.card && t.index < 0) closeReplayChooser();
        if (t.card && t.index >= 0) {
            PgnGame game;
            readListedGame(replayState.firstRow + t.index, game);
            startReplay(game);
        }
        if (!t.card) requestReplayStep(static_cast<ReplayButton>(t.index));
    };
    for (const Screen& s : settingsScreens) {
        showAt(s);
        std::vector<Target> targets;
        for (int row = 0; row < replayChooserRows; ++row)
            targets.push_back({"row " + std::to_string(row), true, replayRowBox(row), row});
        targets.push_back({"close", true, replayCloseBox(), -1});
        for (int button = 0; button < replayButtonCount; ++button)
            targets.push_back({"button " + std::to_string(button), false, replayButtonBox(button), button});
        for (const Target& t : targets) {
            const HitBox& b = t.box;
            ASSERT_GE(b.left, 0) << t.what;
            ASSERT_LE(b.right, s.width) << t.what;
            ASSERT_GE(b.bottom, 0) << t.what;
            ASSERT_LE(b.top, s.height) << t.what;
            for (const Probe& p : probesOf(t.box)) {
                const std::string what =
                    std::to_string(s.width) + "x" + std::to_string(s.height) + " " + t.what + ", " + p.where;
                if (t.card) startCard(s); else startReplayAt(s);
                const Effect actual = clickAt(p.x, p.y);
                if (t.card) startCard(s); else startReplayAt(s);
                const float x = static_cast<float>(p.x), y = static_cast<float>(p.y);
                EXPECT_EQ(contains(t.box, x, y), p.inside) << what;
                const Target* there = nullptr;
                for (const Target& o : targets)
                    if (o.card == t.card && contains(o.box, x, y)) there = &o;
                if (there) direct(*there);
                EXPECT_EQ(actual, effectNow()) << what << " ran something else than "
                                               << (there ? there->what : std::string("nothing"));
                if (p.inside) {
                    const Effect untouched = t.card ? Effect{1, 0, 0, 0, 0, 0} : Effect{0, 1, 2, 0, listedGames, 0};
                    EXPECT_FALSE(actual == untouched) << what << " did nothing";
                }
            }
        }
    }
    std::remove(path.c_str());
}
