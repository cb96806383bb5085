/*
 * Lists the games in PGN text and reads one of them move by move, with nextPgnToken supplying the
 * tokens for both passes. The listing pass refuses oversized or binary text, then records where
 * each game lies, what its Date, White and Black tags say and how many main-line moves it has,
 * without consulting a position. The reading pass takes one of those summaries with the same text,
 * gathers the tags, sets up the start position and plays the main line through resolvePgnMove,
 * each move from the position the last one left. The first failure ends the reading; the moves
 * resolved before it stay in the game, and the error is one line naming the game.
 */
#include "pgn/pgn_reader.h"

#include <cstdio>

#include "chess/fen.h"
#include "pgn/pgn_move.h"
#include "pgn/pgn_scan.h"

namespace {
// Real games carry a dozen tags; a bound keeps a hostile game's tag list small.
constexpr std::size_t maxTags = 512;
constexpr const char* standardStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// A tag pair after its '[': the name and raw value, and the scanner past the ']'. False, with
// the scanner where it stopped, when the three tokens are not there.
// problem is the scanner's when a bad token (an unterminated string) broke the tag.
bool readTagPair(PgnScanner& s, std::string_view& name, std::string_view& value, const char** problem = nullptr) {
    // Passes on the scanner's reason only for a Bad token. A well-formed token of the wrong kind
    // leaves problem as it was, so the caller's preset wording stands.
    auto broken = [&](const PgnToken& token) {
        if (problem && token.kind == PgnTokenKind::Bad) *problem = token.problem;
        return false;
    };
    const PgnToken n = nextPgnToken(s);
    if (n.kind != PgnTokenKind::Symbol) return broken(n);
    const PgnToken v = nextPgnToken(s);
    if (v.kind != PgnTokenKind::String) return broken(v);
    // Stepping back to just after the value lets the caller scan the offending token again. In
    // [White "A" [Black "B"] that token is the second '[', so the Black tag is still found by a
    // caller that goes on.
    const std::size_t afterValue = s.pos;
    if (nextPgnToken(s).kind != PgnTokenKind::TagClose) {
        s.pos = afterValue;
        return false;
    }
    name = n.text;
    value = v.text;
    return true;
}

// "[%clk 1:02:03]" or "[%clk 0:00:09.5]" in a comment, as milliseconds.
bool readClock(std::string_view comment, int32_t& ms) {
    // ms is written only on success, so a comment without a valid clock leaves the caller's
    // earlier value in place.
    const std::size_t at = comment.find("[%clk");
    if (at == std::string_view::npos) return false;
    std::size_t p = at + 5;
    while (p < comment.size() && comment[p] == ' ') ++p;
    int64_t parts[3] = {};
    for (int part = 0; part < 3; ++part) {
        const std::size_t start = p;
        // At most four digits are taken per part. A fifth digit in the hours or minutes then
        // stands where ':' must be and fails the read. 9999 hours is about 3.6e10 ms, which needs
        // the 64-bit total; the INT32_MAX test below refuses it.
        while (p < comment.size() && comment[p] >= '0' && comment[p] <= '9' && p - start < 4)
            parts[part] = parts[part] * 10 + (comment[p++] - '0');
        if (p == start) return false;
        if (part < 2 && (p >= comment.size() || comment[p++] != ':')) return false;
    }
    int64_t total = (parts[0] * 3600 + parts[1] * 60 + parts[2]) * 1000;
    if (p < comment.size() && comment[p] == '.') {
        int64_t scale = 100;
        // scale runs 100, 10, 1, 0, so digits past the third add nothing: 0:00:09.5 gives 9000 +
        // 500 = 9500 ms, and .1239 adds 123.
        for (++p; p < comment.size() && comment[p] >= '0' && comment[p] <= '9'; ++p, scale /= 10) total += (comment[p] - '0') * scale;
    }
    if (parts[1] > 59 || parts[2] > 59 || total > INT32_MAX) return false;
    ms = static_cast<int32_t>(total);
    return true;
}

// "Game 3 (White "A", Black "B", Date "2026.12.17")": the game by number and the tags a
// player knows it by.
std::string gameName(const PgnGame& game) {
    // Only tags already stored in game can appear, so an error in the middle of the tag list names
    // the game by the tags read before it.
    std::string name = "Game " + std::to_string(game.number);
    std::string tags;
    for (const char* tag : {"White", "Black", "Date"}) {
        const std::string& value = game.tag(tag);
        if (value.empty()) continue;
        std::string shown = value;
        for (char& c : shown)
            if (static_cast<unsigned char>(c) < 0x20) c = ' ';  // the report stays one line
        tags += (tags.empty() ? "" : ", ") + std::string(tag) + " \"" + shown + "\"";
    }
    return tags.empty() ? name : name + " (" + tags + ")";
}

// The character a Bad token stopped at, shown safely: printable as itself, else in hex.
std::string unexpectedByte(std::string_view text) {
    // Of the Bad tokens, only the unexpected character carries text, one byte long. Unterminated
    // strings and comments and a bare '$' have empty text and get no suffix.
    if (text.size() != 1) return "";
    const unsigned char c = static_cast<unsigned char>(text[0]);
    char shown[16];
    if (c >= 0x21 && c < 0x7f) std::snprintf(shown, sizeof shown, " '%c'", c);
    else std::snprintf(shown, sizeof shown, " (byte 0x%02x)", c);
    return shown;
}

// Comments are kept whole up to the bound; one that would pass it is left out.
void keepComment(std::string& kept, std::string_view comment) {
    while (!comment.empty() && (comment.front() == ' ' || comment.front() == '\n')) comment.remove_prefix(1);
    while (!comment.empty() && (comment.back() == ' ' || comment.back() == '\n')) comment.remove_suffix(1);
    // The 1 for the joining space is counted even for the first comment, so that one may hold at
    // most 254 bytes. A comment left out does not stop a shorter later one from being kept.
    if (comment.empty() || kept.size() + 1 + comment.size() > pgnMaxCommentBytes) return;
    if (!kept.empty()) kept += ' ';
    kept += comment;
}

// Needs the position before the move, since both the side and the number come from it. With
// moveNumber 11 and White to move the label is "move 12. Nf3"; with 12 and Black to move it is
// "move 12... Nf3".
std::string moveLabel(const RulesState& before, std::string_view san) {
    const bool white = before.sideToMove != sideBlack;
    const int number = white ? before.moveNumber + 1 : before.moveNumber;
    return "move " + std::to_string(number) + (white ? ". " : "... ") + std::string(san);
}
}  // namespace

const std::string& PgnGame::tag(const char* name) const {
    // Static, so the reference returned for an absent tag outlives the call. A found tag's
    // reference points into tags and does not survive a change to that vector. Of duplicate names
    // the first wins.
    static const std::string none;
    for (const PgnTag& t : tags)
        if (t.name == name) return t.value;
    return none;
}

// The games of text, found by their tokens without resolving a move. False once there are
// more than pgnMaxGames.
bool splitGames(std::string_view text, std::vector<PgnSummary>& games) {
    PgnScanner s{text};
    PgnSummary current;
    // A game starts at its first tag or move; comments, numbers and stray results before it
    // are not part of any game.
    bool hasContent = false;
    // Tags alone do not end a game: a run of tags stays with one game until a main-line move has
    // been seen or a result closes it.
    bool sawMoves = false;
    int depth = 0;
    std::size_t lastEnd = 0;
    // Ends the current game at end and clears the state for the next. Without content nothing is
    // stored, so a stray result takes no game number and does not leak into the next summary.
    auto close = [&](std::size_t end) {
        if (hasContent) {
            current.length = end - current.offset;
            current.number = static_cast<int>(games.size()) + 1;
            games.push_back(current);
        }
        current = PgnSummary{};
        hasContent = sawMoves = false;
        depth = 0;
    };
    auto begin = [&](const PgnToken& token) {
        // Called for each tag and main-line move, but only the first one sets the offset that
        // close measures the length from.
        if (!hasContent) current.offset = token.begin;
        hasContent = true;
    };
    for (;;) {
        // One game over the limit is enough to stop, so the list never grows past pgnMaxGames + 1.
        // The last close, after the loop, needs the check repeated in the return.
        if (games.size() > static_cast<std::size_t>(pgnMaxGames)) return false;
        const PgnToken token = nextPgnToken(s);
        if (token.kind == PgnTokenKind::End) break;
        // A tag after move text starts the next game, even when this one has no result.
        if (token.kind == PgnTokenKind::TagOpen && sawMoves) close(lastEnd);
        // Updated after the close above, which needs the end of the token before the new tag;
        // otherwise the finished game would take in the next one's '['.
        lastEnd = token.end;
        switch (token.kind) {
        case PgnTokenKind::TagOpen: {
            begin(token);
            std::string_view name, value;
            const bool read = readTagPair(s, name, value);
            // readTagPair has moved the scanner past the '[' token, so the game's end must follow
            // it, whether or not the pair was readable.
            lastEnd = s.pos;
            if (!read) break;
            std::string* field = name == "Date" ? &current.date : name == "White" ? &current.white
                                 : name == "Black" ? &current.black : nullptr;
            // The raw value is cut before unescaping, which bounds the memory of a summary. The
            // reading pass refuses such a long value instead.
            if (field) *field = unescapePgnString(value.substr(0, pgnMaxTokenBytes));
            break;
        }
        case PgnTokenKind::VariationOpen: ++depth; break;
        case PgnTokenKind::VariationClose: if (depth > 0) --depth; break;
        case PgnTokenKind::Symbol:
            // Moves and results inside a variation neither count nor end the game; readPgnGame
            // follows the same rule.
            if (depth > 0) break;
            if (isPgnResult(token.text)) {
                current.result = std::string(token.text);
                close(token.end);
            } else if (isPgnMoveSymbol(token.text)) {
                begin(token);
                ++current.moveCount;
                sawMoves = true;
            }
            break;
        case PgnTokenKind::Star:
            if (depth > 0) break;
            current.result = "*";
            close(token.end);
            break;
        default: break;
        }
    }
    // Stores a last game that has no result. If a result already closed it, there is no content
    // and nothing is added.
    close(lastEnd);
    return games.size() <= static_cast<std::size_t>(pgnMaxGames);
}

std::vector<PgnSummary> listPgnGames(std::string_view text, std::string& error) {
    error.clear();
    if (text.size() > pgnMaxFileBytes) {
        // Shifting by 20 turns bytes into MiB: 67108864 becomes 64.
        error = "larger than " + std::to_string(pgnMaxFileBytes >> 20) + " MiB";
        return {};
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isPgnBinaryByte(static_cast<unsigned char>(text[i]))) {
            char where[96];
            std::snprintf(where, sizeof where, "binary byte 0x%02x at offset %zu: not PGN text",
                          static_cast<unsigned char>(text[i]), i);
            error = where;
            return {};
        }
    }
    std::vector<PgnSummary> games;
    if (!splitGames(text, games)) {
        error = "more than " + std::to_string(pgnMaxGames) + " games";
        // splitGames leaves the games found so far in the list when it gives up, and a refused
        // text must return none.
        games.clear();
    }
    return games;
}

PgnGame readPgnGame(std::string_view text, const PgnSummary& summary) {
    PgnGame game;
    game.number = summary.number;
    game.result = summary.result;  // as written, also when a move before it fails
    std::string fenError;
    readFen(standardStart, game.start, fenError);
    // The offset is tested first so that the subtraction cannot wrap; adding offset and length
    // instead could overflow.
    if (summary.offset > text.size() || summary.length > text.size() - summary.offset) {
        game.error = gameName(game) + ": not in this text";
        return game;
    }

    // Token positions count from the start of this slice, so summary.offset is added wherever a
    // position in the whole text is stored.
    PgnScanner s{text.substr(summary.offset, summary.length)};
    RulesState state;
    bool started = false;
    int depth = 0;
    std::string lastMove;  // the label of the last move read, for errors between moves
    auto fail = [&](const std::string& what) { game.error = gameName(game) + ": " + what; };
    auto failAfterMove = [&](const std::string& what) { fail(lastMove.empty() ? what : what + " after " + lastMove); };
    // The position the moves start from, once the tags are all read.
    auto start = [&]() {
        // Set before the FEN is tried, so the position is set up at most once, even when it is
        // refused.
        started = true;
        const std::string& fen = game.tag("FEN");
        if (!fen.empty()) {
            game.fromSetUp = true;
            std::string mended;
            if (!readFen(fen, game.start, fenError, &mended)) {
                game.setUpRefused = true;
                fail("FEN tag: " + fenError);
                return false;
            }
            if (!mended.empty()) game.note = gameName(game) + ": FEN tag: " + mended;
        }
        state = game.start;
        return true;
    };

    for (bool reading = true; reading;) {
        const PgnToken token = nextPgnToken(s);
        if (token.kind == PgnTokenKind::TagOpen) {
            if (started) {
                failAfterMove("a tag in the moves");
                break;
            }
            std::string_view name, value;
            const char* problem = "a tag that is not [Name \"value\"]";
            if (!readTagPair(s, name, value, &problem)) {
                fail(problem);
                break;
            }
            if (name.size() > pgnMaxTokenBytes || value.size() > pgnMaxTokenBytes) {
                fail("a tag longer than " + std::to_string(pgnMaxTokenBytes) + " bytes");
                break;
            }
            if (game.tags.size() == maxTags) {
                fail("more than " + std::to_string(maxTags) + " tags");
                break;
            }
            game.tags.push_back({std::string(name), unescapePgnString(value)});
            continue;
        }
        if (!started) {
            // The first token that is not a tag ends the tags, be it a move number, a comment or
            // the end of the text. A game of tags alone therefore still gets its FEN position.
            game.movesOffset = summary.offset + token.begin;
            if (!start()) break;
        }

        switch (token.kind) {
        case PgnTokenKind::End:
            if (depth > 0) failAfterMove("a variation not closed");
            reading = false;
            break;
        case PgnTokenKind::Bad:
            failAfterMove(std::string(token.problem) + unexpectedByte(token.text));
            reading = false;
            break;
        case PgnTokenKind::Comment:
            if (depth > 0) break;
            // A clock is read only once there is a move to own it. If several comments after a
            // move carry one, the last valid one stands.
            if (!game.moves.empty()) readClock(token.text, game.moves.back().clockMs);
            keepComment(game.moves.empty() ? game.startComment : game.moves.back().comment, token.text);
            break;
        case PgnTokenKind::VariationOpen:
            // Depth 64 is still accepted; the 65th open '(' ends the reading.
            if (++depth > pgnMaxVariationDepth) {
                failAfterMove("variations nested deeper than " + std::to_string(pgnMaxVariationDepth));
                reading = false;
            }
            break;
        case PgnTokenKind::VariationClose:
            if (depth == 0) {
                failAfterMove("')' without its '('");
                reading = false;
            } else {
                --depth;
            }
            break;
        case PgnTokenKind::Star:
            if (depth > 0) break;
            game.result = "*";
            reading = false;
            break;
        case PgnTokenKind::Symbol: {
            // Tested before the depth, so an overlong token inside a skipped variation fails the
            // game too.
            if (token.text.size() > pgnMaxTokenBytes) {
                failAfterMove("a token longer than " + std::to_string(pgnMaxTokenBytes) + " bytes");
                reading = false;
                break;
            }
            // Variations are skipped unresolved. On the main line, move numbers and lone glyphs
            // pass without effect, while a result ends the game.
            if (depth > 0 || !isPgnMoveSymbol(token.text)) {
                if (depth == 0 && isPgnResult(token.text)) {
                    game.result = std::string(token.text);
                    reading = false;
                }
                break;
            }
            if (static_cast<int>(game.moves.size()) >= pgnMaxPlies) {
                failAfterMove("more than " + std::to_string(pgnMaxPlies) + " moves");
                reading = false;
                break;
            }
            PgnMove move;
            std::string why;
            RulesState next;
            // The new position goes to next, so after a failure state is still the one the move
            // was tried in, which the label needs.
            if (!resolvePgnMove(state, token.text, move, next, why)) {
                fail(moveLabel(state, token.text) + ": " + why);
                reading = false;
                break;
            }
            // Must come before state advances, or the label would show the other side's turn.
            lastMove = moveLabel(state, token.text);
            move.textEnd = summary.offset + token.end;
            game.moves.push_back(move);
            state = next;
            break;
        }
        default: break;  // move numbers' periods, NAGs
        }
    }
    if (!started && game.error.empty()) start();
    return game;
}
