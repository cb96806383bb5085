// Games that cannot be read: each is named by number and tags with what failed, and the moves
// before the failure still replay. Text that is not PGN at all is refused whole, and hostile
// sizes are refused without reading past the text.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "unit/pgn_test_support.h"
#include "support/temp_path.h"

namespace {
// Ends in a blank line, so moves can follow directly. The tag cases append further tags after it,
// and these still belong to the same game.
constexpr const char* tags = "[Event \"E\"]\n[Date \"2026.12.17\"]\n[White \"A\"]\n[Black \"B\"]\n\n";
// What the reader puts before the reason, built from the tags above. The number is 2 because the
// tests place a one-move game ahead of the broken one.
constexpr const char* named = "Game 2 (White \"A\", Black \"B\", Date \"2026.12.17\"): ";

// Shared by the two tests below. movetext is appended to tags and may begin with tags of its own;
// movesRead lists the surviving moves in UCI form, separated by spaces.
struct BrokenCase {
    std::string movetext;
    std::string error;  // after the game's name
    const char* movesRead;
};

TEST(PgnMalformed, AFailedGameIsNamedAndKeepsTheMovesBeforeIt) {
    const BrokenCase cases[] = {
        {"1. e4 e5 2. Nf3 Nc6 3. Nf6 Nf6 *", "move 3. Nf6: no knight can reach f6", "e2e4 e7e5 g1f3 b8c6"},
        {"1. e4 e5 2. Qh5 Qxe4 *", "move 2... Qxe4: no queen can reach e4", "e2e4 e7e5 d1h5"},
        {"1. d4 d5 2. Nf3 Nf6 3. Nd2 *", "move 3. Nd2: ambiguous: 2 knights can reach d2", "d2d4 d7d5 g1f3 g8f6"},
        {"1. e4 e5 2. Ke2 Ke7 3. O-O *", "move 3. O-O: castling kingside is not legal here", "e2e4 e7e5 e1e2 e8e7"},
        {"1. e4 e5 2. d4 {a comment that never ends", "unterminated comment after move 2. d4", "e2e4 e7e5 d2d4"},
        {"1. e4 e5 2. d4 (2. Nf3 Nc6 *", "a variation not closed after move 2. d4", "e2e4 e7e5 d2d4"},
        {"1. e4 ) e5 *", "')' without its '(' after move 1. e4", "e2e4"},
        {"1. e4 <e5> *", "unexpected character '<' after move 1. e4", "e2e4"},
        {"1. e4 \xC3\xA9 *", "unexpected character (byte 0xc3) after move 1. e4", "e2e4"},
        {"1. e4 $ e5 *", "'$' without a number after move 1. e4", "e2e4"},
        {"1. e4 " + std::string(300, 'a') + " *", "a token longer than 255 bytes after move 1. e4", "e2e4"},
        {"1. e4 e5 " + std::string(65, '(') + "2. d4" + std::string(65, ')') + " *",
         "variations nested deeper than 64 after move 1... e5", "e2e4 e7e5"},
    };
    for (const BrokenCase& c : cases) {
        // The broken game is the second of three: the others still read.
        const std::string text = std::string("1. d4 *\n\n") + tags + c.movetext + "\n\n[Event \"after\"]\n\n1. c4 *\n";
        std::string error;
        // Listing only splits the text, so a game with a bad move or comment is still listed and
        // error stays empty. The failure appears when readPgnGame replays that game.
        const std::vector<PgnSummary> games = listPgnGames(text, error);
        ASSERT_EQ(error, "") << c.movetext;
        // At least 2 rather than exactly 3, because an unterminated comment swallows the game
        // after it.
        ASSERT_GE(games.size(), 2u) << c.movetext;
        const PgnGame game = readPgnGame(text, games[1]);
        // The printed text is cut to 80 characters because some cases hold tokens or nesting
        // hundreds of characters long.
        EXPECT_EQ(game.error, named + c.error) << c.movetext.substr(0, 80);
        // In the first case 3. Nf6 fails because the knight on f3 cannot reach f6, so the four
        // half-moves before it remain.
        EXPECT_EQ(uciLine(game.moves), c.movesRead) << c.movetext.substr(0, 80);
        EXPECT_EQ(uciLine(readPgnGame(text, games[0]).moves), "d2d4");
        // Unless a comment or string runs to the end of the file, the next game is found.
        if (c.error.find("unterminated") == std::string::npos) {
            // A variation left open does not swallow the next game either: the tag line after it
            // still starts a new one.
            ASSERT_EQ(games.size(), 3u) << c.movetext.substr(0, 80);
            EXPECT_EQ(uciLine(readPgnGame(text, games[2]).moves), "c2c4");
        }
    }
}

// These failures arise before any move is played, so no moves are kept and the reason names no
// move.
TEST(PgnMalformed, BrokenTagsAndSetUpsAreNamed) {
    const BrokenCase cases[] = {
        {"[Site \"" + std::string(256, 's') + "\"]\n1. e4 *", "a tag longer than 255 bytes", ""},
        {"[Site]\n1. e4 *", "a tag that is not [Name \"value\"]", ""},
        {"[Site \"x\" 1. e4 *", "a tag that is not [Name \"value\"]", ""},
        {"[FEN \"8/8/8/8/8/8/8/8 w - - 0 1\"]\n1. e4 *", "FEN tag: each side needs exactly one king", ""},
        {"[FEN \"4k3/8/8/8/8/8/8/4K3 w - -\"]\n1. Kd2 *", "FEN tag: a FEN has 6 fields, this has 4", ""},
        {"[Round \"never closed]\n1. e4 *", "unterminated string", ""},
        {[] {
             std::string many;
             // With the four tags from the shared header this makes 604, over the limit of 512.
             for (int i = 0; i < 600; ++i) many += "[Note \"" + std::to_string(i) + "\"]\n";
             return many + "1. e4 *";
         }(),
         "more than 512 tags", ""},
    };
    for (const BrokenCase& c : cases) {
        const std::string text = std::string("1. d4 *\n\n") + tags + c.movetext;
        std::string error;
        const std::vector<PgnSummary> games = listPgnGames(text, error);
        // The broken game comes last here, so an unterminated string has no following game to
        // swallow and the count is exact.
        ASSERT_EQ(games.size(), 2u) << c.movetext.substr(0, 80);
        const PgnGame game = readPgnGame(text, games[1]);
        EXPECT_EQ(game.error, named + c.error) << c.movetext.substr(0, 80);
        EXPECT_EQ(uciLine(game.moves), c.movesRead);
    }
    // The report is one line whatever the tags hold.
    EXPECT_EQ(readGameOf("[White \"A\r\nB\"]\n1. Ke3 *").error, "Game 1 (White \"A  B\"): move 1. Ke3: no king can reach e3");
}

// A game far longer than any real one lists in full but reads only up to the limit.
TEST(PgnMalformed, AHundredThousandMovesAreCutAtTheLimit) {
    std::string text = "[White \"Loop\"]\n\n";
    // Both knights go out and back, so the starting placement returns every four half-moves and
    // each move stays legal however long the text grows. 25000 rounds give 100000 half-moves.
    for (int i = 0; i < 25000; ++i) text += "Nf3 Nf6 Ng1 Ng8 ";
    text += "*\n";
    std::string error;
    const std::vector<PgnSummary> games = listPgnGames(text, error);
    ASSERT_EQ(games.size(), 1u);
    // The listing counts moves without replaying them, so the replay limit does not apply.
    EXPECT_EQ(games[0].moveCount, 100000);
    const PgnGame game = readPgnGame(text, games[0]);
    EXPECT_EQ(game.moves.size(), static_cast<size_t>(pgnMaxPlies));
    // The limit counts half-moves: 2000 of them end with Black's 1000th move. As 2000 is a
    // multiple of 4, the last one kept is Ng8, or f6g8.
    EXPECT_EQ(game.error, "Game 1 (White \"Loop\"): more than 2000 moves after move 1000... Ng8");
    EXPECT_EQ(uciOf(game.moves.back()), "f6g8");
}

TEST(PgnMalformed, BinaryTextIsRefusedWhole) {
    struct Case {
        // A std::string because the first case contains a NUL, which would end a C string. Its
        // length is given as 23: a 12-byte tag line, 8 bytes of moves, then the NUL at offset 20
        // and two more bytes.
        std::string text;
        const char* error;
    };
    const Case cases[] = {
        {std::string("[White \"A\"]\n1. e4 e5\0 *", 23), "binary byte 0x00 at offset 20: not PGN text"},
        {"1. e4 \x01 *", "binary byte 0x01 at offset 6: not PGN text"},
        {"1. e4 \x7f *", "binary byte 0x7f at offset 6: not PGN text"},
        {"\x1b[1m1. e4 *", "binary byte 0x1b at offset 0: not PGN text"},
    };
    for (const Case& c : cases) {
        std::string error;
        // One such byte rejects the whole text, even when readable moves come before it.
        EXPECT_TRUE(listPgnGames(c.text, error).empty());
        EXPECT_EQ(error, c.error);
    }
}

TEST(PgnMalformed, TextOverTheSizeLimitIsRefusedWhole) {
    // One byte over the limit. The check further down passes exactly the limit, which is accepted
    // and holds no games, being only spaces.
    const std::string text(pgnMaxFileBytes + 1, ' ');
    std::string error;
    EXPECT_TRUE(listPgnGames(text, error).empty());
    EXPECT_EQ(error, "larger than 64 MiB");
    // The view avoids copying 64 MiB. error still holds the previous message here, so the empty
    // string afterwards shows that a successful call clears it.
    EXPECT_TRUE(listPgnGames(std::string_view(text).substr(0, pgnMaxFileBytes), error).empty());
    EXPECT_EQ(error, "");
}

// Games of a few bytes each would cost far more memory listed than the file itself.
TEST(PgnMalformed, TextOfTooManyGamesIsRefusedWhole) {
    std::string text;
    // Five bytes a game come to about 2.5 MB, far below the size limit, so the refusal below can
    // only come from the number of games.
    for (int i = 0; i < pgnMaxGames; ++i) text += "e4 *\n";
    std::string error;
    EXPECT_EQ(listPgnGames(text, error).size(), static_cast<size_t>(pgnMaxGames));
    EXPECT_EQ(error, "");
    // Tags without moves count as a game, so this line alone passes the limit.
    text += "[Event \"one too many\"]";
    EXPECT_TRUE(listPgnGames(text, error).empty());
    EXPECT_EQ(error, "more than 500000 games");
}

// A summary that does not belong to the text is refused, not read past the buffer.
TEST(PgnMalformed, ASummaryOutsideTheTextIsRefused) {
    const std::string text = "1. e4 e5 *";
    // The text is 10 bytes long. The last two fields add up to 104, to 11, and, wrapping around in
    // size_t, to 1; a check that simply added them would let the third through.
    for (PgnSummary s : {PgnSummary{3, "", "", "", "", 0, 4, 100}, PgnSummary{3, "", "", "", "", 0, 11, 0},
                         PgnSummary{3, "", "", "", "", 0, ~size_t{0}, 2}}) {
        const PgnGame game = readPgnGame(text, s);
        EXPECT_EQ(game.error, "Game 3: not in this text");
        EXPECT_TRUE(game.moves.empty());
    }
}

TEST(PgnFile, LoadsRegularFilesAndNamesWhatIsNot) {
    const std::string dir = makeTempFolder("orvane-pgn.");
    ASSERT_FALSE(dir.empty());
    const std::string path = dir + "/games.pgn";
    // CRLF line ends, written in binary mode, show that loading returns the bytes unchanged.
    const std::string content = "[White \"A\"]\r\n\r\n1. e4 *\r\n";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(content.data(), 1, content.size(), file);
    std::fclose(file);
    const std::string empty = dir + "/empty.pgn";
    std::fclose(std::fopen(empty.c_str(), "wb"));

    // Starts non-empty to show that loading replaces the string rather than appending to it.
    std::string text = "stale", error;
    EXPECT_TRUE(loadPgnFile(path.c_str(), text, error));
    EXPECT_EQ(text, content);
    EXPECT_TRUE(loadPgnFile(empty.c_str(), text, error));
    // An empty file is a success, with the previous content cleared.
    EXPECT_EQ(text, "");

    struct Case {
        std::string path;
        std::string error;
    };
    // Each error starts with the path. The missing file carries the system's own message, while
    // /dev/zero has to be refused by its type, since reading it would never end.
    const Case cases[] = {
        {dir + "/missing.pgn", dir + "/missing.pgn: No such file or directory"},
        {dir, dir + ": not a regular file"},
        {"/dev/zero", "/dev/zero: not a regular file"},
    };
    for (const Case& c : cases) {
        // Refilled for each case so that the empty text afterwards proves a failed load clears it.
        text = "stale";
        EXPECT_FALSE(loadPgnFile(c.path.c_str(), text, error));
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(text, "");
    }
    // A sparse file over the limit is refused by its size, without reading it.
    const std::string huge = dir + "/huge.pgn";
    file = std::fopen(huge.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
    // truncate can also lengthen a file; one byte past the limit is the smallest size that must be
    // refused.
    ASSERT_EQ(truncate(huge.c_str(), static_cast<off_t>(pgnMaxFileBytes) + 1), 0);
    EXPECT_FALSE(loadPgnFile(huge.c_str(), text, error));
    EXPECT_EQ(error, huge + ": larger than 64 MiB");
    std::system(("rm -rf '" + dir + "'").c_str());
}
}  // namespace
