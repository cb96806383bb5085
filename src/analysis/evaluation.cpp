/*
 * Turns evaluations into PGN comment text and back, and grades moves by how much evaluation they
 * lost. Values are held from White's side throughout; the marks and the graph share one clamping
 * step, which turns them to the side asked for and puts mates and centipawns on one scale.
 */
#include "analysis/evaluation.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

bool operator==(const Evaluation& a, const Evaluation& b) {
    return a.kind == b.kind && a.value == b.value && a.mateIn == b.mateIn;
}

std::string evalCommentPart(const Evaluation& e) {
    char text[32];
    if (e.kind == EvalKind::Centipawns) {
        // The sign is written apart from the digits, because -35 / 100 is 0 and would lose it: -35
        // gives "-0.35".
        const int32_t magnitude = std::abs(e.value);
        std::snprintf(text, sizeof text, "[%%eval %s%d.%02d]", e.value < 0 ? "-" : "", magnitude / 100, magnitude % 100);
        return text;
    }
    if (e.kind == EvalKind::Mate && e.mateIn > 0) {
        std::snprintf(text, sizeof text, "[%%eval #%s%d]", e.value < 0 ? "-" : "", e.mateIn);
        return text;
    }
    return "";
}

namespace {
// Digits of text from p, at most maxDigits; false when there are none or more.
bool readDigits(std::string_view text, size_t& p, int maxDigits, int32_t& value) {
    const size_t start = p;
    value = 0;
    while (p < text.size() && text[p] >= '0' && text[p] <= '9') {
        // One digit too many fails the read instead of being cut off. The limits keep the results
        // in range: five digits of pawns stay below 10,000,000 centipawns, and four digits of mate
        // fit an int16_t.
        if (static_cast<int>(p - start) == maxDigits) return false;
        value = value * 10 + (text[p++] - '0');
    }
    return p > start;
}
}  // namespace

bool readEvalComment(std::string_view comment, Evaluation& e) {
    const size_t at = comment.find("[%eval");
    if (at == std::string_view::npos) return false;
    size_t p = at + 6;
    // The space is required, so a longer tag that merely begins with the same letters is not taken
    // for an evaluation.
    if (p >= comment.size() || comment[p] != ' ') return false;
    while (p < comment.size() && comment[p] == ' ') ++p;
    const bool mate = p < comment.size() && comment[p] == '#';
    if (mate) ++p;
    bool negative = false;
    // The sign is remembered separately, since "-0.35" has a whole part of 0 that cannot carry it.
    if (p < comment.size() && (comment[p] == '-' || comment[p] == '+')) negative = comment[p++] == '-';
    int32_t whole = 0;
    if (!readDigits(comment, p, mate ? 4 : 5, whole)) return false;
    Evaluation read;
    if (mate) {
        if (whole == 0) return false;  // the sign of a mate on the board is not in "#0"
        read = mateIn(static_cast<int16_t>(negative ? -whole : whole));
    } else {
        int32_t hundredths = 0;
        if (p < comment.size() && comment[p] == '.') {
            ++p;
            // Two places kept; further digits (other programs write them) are read and dropped.
            int32_t scale = 10;
            const size_t start = p;
            while (p < comment.size() && comment[p] >= '0' && comment[p] <= '9' && p - start < 8) {
                // The scale runs 10, 1, 0, so "0.357" adds 30, 5 and 0 to make 35. A ninth decimal
                // is left unread and then fails the test for the closing bracket.
                hundredths += (comment[p++] - '0') * scale;
                scale /= 10;
            }
        }
        const int32_t cp = whole * 100 + hundredths;
        read = centipawns(negative ? -cp : cp);
    }
    while (p < comment.size() && comment[p] == ' ') ++p;
    if (p >= comment.size() || comment[p] != ']') return false;
    e = read;
    return true;
}

namespace {
// The evaluation as the side's centipawns, clamped; a mate counts as the clamp.
int32_t clampedFor(const Evaluation& e, bool white) {
    // Callers rule out None first, as it would otherwise count as an even position.
    const int32_t cp = e.kind == EvalKind::Mate ? (e.value > 0 ? evalClampCp : -evalClampCp)
                                                : std::clamp(e.value, -evalClampCp, evalClampCp);
    return white ? cp : -cp;
}
}  // namespace

MoveMark markOfMove(const Evaluation& before, const Evaluation& after, bool whiteMoved) {
    if (before.kind == EvalKind::None || after.kind == EvalKind::None) return MoveMark::None;
    // Positive when the mover lost ground. If Black moves and the evaluation goes from -80 to +50,
    // the drop is 80 - (-50) = 130, a mistake. Going from +1500 to +1100 costs White nothing, as
    // both clamp to 1000.
    const int32_t drop = clampedFor(before, whiteMoved) - clampedFor(after, whiteMoved);
    // Tested from the largest threshold down, because a blunder's drop also passes the two smaller
    // ones.
    if (drop >= blunderCp) return MoveMark::Blunder;
    if (drop >= mistakeCp) return MoveMark::Mistake;
    if (drop >= inaccuracyCp) return MoveMark::Inaccuracy;
    return MoveMark::None;
}

const char* markGlyph(MoveMark mark) {
    switch (mark) {
    case MoveMark::Inaccuracy: return "?!";
    case MoveMark::Mistake: return "?";
    case MoveMark::Blunder: return "??";
    default: return "";
    }
}

const char* markNag(MoveMark mark) {
    switch (mark) {
    case MoveMark::Inaccuracy: return "$6";
    case MoveMark::Mistake: return "$2";
    case MoveMark::Blunder: return "$4";
    default: return "";
    }
}

float graphHeight(const Evaluation& e) {
    // Unknown draws at the same height as an even position. Otherwise +250 gives 0.25 and a mate
    // for Black gives -1.
    if (e.kind == EvalKind::None) return 0.0f;
    return static_cast<float>(clampedFor(e, true)) / static_cast<float>(evalClampCp);
}
