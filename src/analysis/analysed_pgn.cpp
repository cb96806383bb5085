/*
 * Writes a game's PGN text back out with the analysis woven in, and reads the suggested move back
 * out of such a comment. The game is replayed into positions, the positions and analyses become
 * one verdict per move, and one pass over the moves copies the original bytes up to each move's
 * end before appending its mark and comment. That works only while the offsets in the parsed game
 * rise through the text.
 */
#include "analysis/analysed_pgn.h"

#include "analysis/game_positions.h"
#include "analysis/game_verdicts.h"
#include "game_record/move_comment.h"
#include "pgn/pgn_move.h"

namespace {
const char* markWord(MoveMark mark) {
    switch (mark) {
    case MoveMark::Inaccuracy: return "Inaccuracy.";
    case MoveMark::Mistake: return "Mistake.";
    case MoveMark::Blunder: return "Blunder.";
    default: return "";
    }
}

// A negative from square means there is no move, and gives an empty text that the callers leave
// out.
std::string moveText(const RulesState& state, const UciMove& move) {
    return move.from < 0 ? "" : moveTextOn(state, move.from, move.to, move.promotion);
}

// "Blunder. Nf3 was better; Bxd1 refutes it." for a marked move.
std::string verdictWords(const RulesState& before, const RulesState& after, const PgnMove& played,
                         const MoveVerdict& v) {
    if (v.mark == MoveMark::None) return "";
    std::string words = markWord(v.mark);
    const bool betterIsPlayed = v.better.from == played.from && v.better.to == played.to;
    const std::string better = betterIsPlayed ? "" : moveText(before, v.better);
    if (!better.empty()) words += " " + better + " was better;";
    const std::string refutation = moveText(after, v.refutation);
    // With both moves the words read "Blunder. Nf3 was better; Bxd1 refutes it."; with no reply
    // the trailing semicolon becomes a full stop, as in "Mistake. Nf3 was better."
    if (!refutation.empty()) words += " " + refutation + " refutes it.";
    else if (words.back() == ';') words.back() = '.';
    return words;
}
}  // namespace

std::string analysedGameText(std::string_view text, const PgnSummary& summary, const PgnGame& game,
                             const std::vector<PositionAnalysis>& analyses) {
    // Compared by subtraction because offset + length could wrap around and pass the check.
    if (summary.offset > text.size() || summary.length > text.size() - summary.offset) return "";
    const std::vector<RulesState> positions = positionsOfGame(game);
    const std::vector<MoveVerdict> verdicts = verdictsOfGame(positions, analyses);
    const size_t end = summary.offset + summary.length;
    std::string out;
    size_t copied = summary.offset;
    // Copies the source from the last copied byte up to at. at must not lie before copied, or the
    // unsigned length would wrap; the checks in the loop ensure it.
    auto copyTo = [&](size_t at) {
        out.append(text.substr(copied, at - copied));
        copied = at;
    };
    for (size_t i = 0; i < verdicts.size() && i < game.moves.size(); ++i) {
        const PgnMove& move = game.moves[i];
        // A move whose end does not advance, or lies past the game, ends the annotating; the final
        // copy still brings over the rest of the text.
        if (move.textEnd <= copied || move.textEnd > end) break;
        // The start's evaluation opens the move text, before anything the file says there.
        if (i == 0 && !analyses.empty()) {
            const std::string start = moveComment({evalCommentPart(analyses[0].eval)});
            if (!start.empty() && game.movesOffset >= copied && game.movesOffset < move.textEnd) {
                copyTo(game.movesOffset);
                out += start + " ";
            }
        }
        copyTo(move.textEnd);
        const MoveVerdict& v = verdicts[i];
        if (v.mark != MoveMark::None) out += std::string(" ") + markNag(v.mark);
        // positions[i + 1] exists here, since there is at least one position more than there are
        // verdicts.
        const std::string comment =
            moveComment({evalCommentPart(v.after), verdictWords(positions[i], positions[i + 1], move, v)});
        if (!comment.empty()) out += " " + comment;
    }
    copyTo(end);
    return out;
}

bool readBetterMove(std::string_view comment, const RulesState& before, UciMove& better) {
    const size_t at = comment.find(" was better");
    if (at == std::string_view::npos) return false;
    // The move is the word just before the phrase: in "Blunder. Nf3 was better" the phrase is
    // found at 12 and the space before it at 8, so three characters from 9 are taken.
    const size_t start = comment.rfind(' ', at - 1);
    const std::string_view token = comment.substr(start == std::string_view::npos ? 0 : start + 1,
                                                  start == std::string_view::npos ? at : at - start - 1);
    PgnMove move;
    RulesState after;
    std::string error;
    if (token.empty() || !resolvePgnMove(before, token, move, after, error)) return false;
    // Written only after the rules accept the move, so a false return leaves better as it was.
    better = UciMove{move.from, move.to, move.promotion};
    return true;
}
