// Evaluations: the marks a drop earns, the [%eval] comment written and read back, the graph's
// scale, and a move comment made of several parts.
#include <gtest/gtest.h>

#include "analysis/evaluation.h"
#include "game_record/move_comment.h"

namespace {
// Both evaluations are from White's side, so a positive number is good for White whoever moved.
struct MarkCase {
    Evaluation before, after;
    // Turns the change into a drop for the mover: from -20 to 280 costs Black 300, while the same
    // change made by White would be a gain.
    bool whiteMoved;
    MoveMark mark;
};

// The first rows sit on both sides of each threshold: a drop of 50 earns the first mark, 100 the
// second and 300 the third. Scores are clamped to 1000 either way before they are compared, so
// 2500 to 1100 is no drop at all, and mate in 3 to 600 is a drop of 400.
TEST(MoveMarks, DropsForTheMoverAgainstTheThresholds) {
    const MarkCase cases[] = {
        {centipawns(20), centipawns(-29), true, MoveMark::None},          // 49: below the first
        {centipawns(20), centipawns(-30), true, MoveMark::Inaccuracy},    // 50
        {centipawns(20), centipawns(-79), true, MoveMark::Inaccuracy},    // 99
        {centipawns(20), centipawns(-80), true, MoveMark::Mistake},       // 100
        {centipawns(20), centipawns(-279), true, MoveMark::Mistake},      // 299
        {centipawns(20), centipawns(-280), true, MoveMark::Blunder},      // 300
        {centipawns(-20), centipawns(280), false, MoveMark::Blunder},     // Black's drop is White's gain
        {centipawns(20), centipawns(-280), false, MoveMark::None},        // ... and White's drop Black's gain
        {centipawns(900), centipawns(500), false, MoveMark::None},
        // Both beyond the clamp: a won game stays won.
        {centipawns(2500), centipawns(1100), true, MoveMark::None},
        {centipawns(1500), centipawns(800), true, MoveMark::Mistake},     // 1000 -> 800
        // Mates count as the clamp.
        {mateIn(3), mateIn(5), true, MoveMark::None},
        {mateIn(3), centipawns(600), true, MoveMark::Blunder},            // a mate let go
        {centipawns(0), mateIn(-2), true, MoveMark::Blunder},             // walking into one
        {mateIn(-4), mateIn(-1), true, MoveMark::None},                   // lost either way
        {centipawns(-200), matedNow(true), false, MoveMark::None},        // Black mates
        {centipawns(50), Evaluation{}, true, MoveMark::None},             // unknown: no mark
        {Evaluation{}, centipawns(-900), true, MoveMark::None},
    };
    // EXPECT lets the remaining rows run after a failure. An unknown or mated evaluation has no
    // comment text, so its side of the arrow in the message is blank.
    for (const MarkCase& c : cases) {
        EXPECT_EQ(markOfMove(c.before, c.after, c.whiteMoved), c.mark)
            << evalCommentPart(c.before) << " -> " << evalCommentPart(c.after) << (c.whiteMoved ? " by White" : " by Black");
    }
    EXPECT_STREQ(markGlyph(MoveMark::Inaccuracy), "?!");
    EXPECT_STREQ(markGlyph(MoveMark::Mistake), "?");
    EXPECT_STREQ(markGlyph(MoveMark::Blunder), "??");
    EXPECT_STREQ(markNag(MoveMark::Inaccuracy), "$6");
    EXPECT_STREQ(markNag(MoveMark::Mistake), "$2");
    EXPECT_STREQ(markNag(MoveMark::Blunder), "$4");
    // An unmarked move gives an empty string and not a null pointer, which EXPECT_STREQ tells
    // apart.
    EXPECT_STREQ(markNag(MoveMark::None), "");
}

TEST(EvalComment, WritesAndReadsBack) {
    // The -5 row matters because its whole part is zero: the minus sign has to be written
    // separately or it would be lost.
    const struct {
        Evaluation e;
        const char* text;
    } cases[] = {
        {centipawns(35), "[%eval 0.35]"},     {centipawns(-35), "[%eval -0.35]"}, {centipawns(-5), "[%eval -0.05]"},
        {centipawns(0), "[%eval 0.00]"},      {centipawns(1234), "[%eval 12.34]"}, {centipawns(-100), "[%eval -1.00]"},
        {mateIn(3), "[%eval #3]"},            {mateIn(-3), "[%eval #-3]"},          {mateIn(12), "[%eval #12]"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(evalCommentPart(c.e), c.text);
        Evaluation back;
        // Text on both sides shows that the evaluation is found inside a longer comment, next to a
        // clock.
        ASSERT_TRUE(readEvalComment(std::string("before ") + c.text + " [%clk 0:01:00]", back)) << c.text;
        EXPECT_TRUE(back == c.e) << c.text;
    }
    // A mate on the board and no evaluation write nothing.
    EXPECT_EQ(evalCommentPart(matedNow(true)), "");
    EXPECT_EQ(evalCommentPart(Evaluation{}), "");
}

TEST(EvalComment, ReadsOtherProgramsFormsAndRefusesMalformedOnes) {
    Evaluation e;
    ASSERT_TRUE(readEvalComment("[%eval 0.3]", e));
    EXPECT_TRUE(e == centipawns(30));
    // Cut toward zero: -1.257 gives -125, where rounding would give -126.
    ASSERT_TRUE(readEvalComment("[%eval -1.257]", e));  // further places are dropped
    EXPECT_TRUE(e == centipawns(-125));
    ASSERT_TRUE(readEvalComment("[%eval +2.5 ]", e));
    EXPECT_TRUE(e == centipawns(250));
    ASSERT_TRUE(readEvalComment("[%eval 7]", e));
    EXPECT_TRUE(e == centipawns(700));
    // A value that none of the malformed texts holds, set again before each one, so a refused read
    // that still wrote to its output would show.
    const Evaluation kept = centipawns(42);
    for (const char* bad : {"", "[%eval]", "[%eval ]", "[%eval x]", "[%eval #0]", "[%eval #]", "[%eval 1.5", "[%evaluate 1]",
                            "[%eval 123456]", "[%eval #12345]", "[%eval -]"}) {
        e = kept;
        EXPECT_FALSE(readEvalComment(bad, e)) << bad;
        EXPECT_TRUE(e == kept) << bad;
    }
}

// The scale is linear up to the clamp, centipawns divided by 1000, so 250 gives 0.25. The distance
// to mate plays no part.
TEST(EvalGraph, ClampsAtTenPawnsAndPutsMatesAtTheEdge) {
    EXPECT_FLOAT_EQ(graphHeight(centipawns(0)), 0.0f);
    EXPECT_FLOAT_EQ(graphHeight(centipawns(250)), 0.25f);
    EXPECT_FLOAT_EQ(graphHeight(centipawns(-500)), -0.5f);
    EXPECT_FLOAT_EQ(graphHeight(centipawns(1000)), 1.0f);
    EXPECT_FLOAT_EQ(graphHeight(centipawns(4000)), 1.0f);
    EXPECT_FLOAT_EQ(graphHeight(centipawns(-32000)), -1.0f);
    EXPECT_FLOAT_EQ(graphHeight(mateIn(7)), 1.0f);
    EXPECT_FLOAT_EQ(graphHeight(mateIn(-1)), -1.0f);
    // The flag names the side that is mated: true is White, hence the bottom edge.
    EXPECT_FLOAT_EQ(graphHeight(matedNow(true)), -1.0f);
    EXPECT_FLOAT_EQ(graphHeight(matedNow(false)), 1.0f);
    // An unknown evaluation has the height of a level game, so the height alone cannot tell the
    // two apart.
    EXPECT_FLOAT_EQ(graphHeight(Evaluation{}), 0.0f);
}

// Skipped parts leave no extra space behind. A closing brace inside a part becomes a parenthesis,
// because in PGN it would end the comment early.
TEST(MoveComment, JoinsTheNonEmptyPartsInOneComment) {
    EXPECT_EQ(moveComment({}), "");
    EXPECT_EQ(moveComment({"", ""}), "");
    EXPECT_EQ(moveComment({"hint"}), "{hint}");
    EXPECT_EQ(moveComment({"[%eval 0.35]", "", "[%clk 0:29:58]"}), "{[%eval 0.35] [%clk 0:29:58]}");
    EXPECT_EQ(moveComment({"a } b"}), "{a ) b}");
}
}  // namespace
