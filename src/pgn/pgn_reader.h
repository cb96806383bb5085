#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "chess/move.h"
#include "chess/move_rules.h"

// Reads games from PGN text as other programs and our own record write it. Every move is
// resolved through the rules core against the legal moves of its position, so a game that
// reads is a game the board can replay.

// Refused outright, so hostile files cost bounded time and memory.
constexpr std::size_t pgnMaxFileBytes = 64u * 1024u * 1024u;
constexpr std::size_t pgnMaxTokenBytes = 255;     // a tag value, a move, a comment line token
constexpr int pgnMaxVariationDepth = 64;          // nested "(...)"
constexpr int pgnMaxPlies = 2000;                 // moves of one game's main line
constexpr int pgnMaxGames = 500000;               // games of one text (a summary costs ~150 bytes)
constexpr std::size_t pgnMaxCommentBytes = 255;   // kept of the comments after one move

struct PgnTag {
    std::string name;
    std::string value;
};

// A move of a file: the move itself, and what the file says of it.
struct PgnMove : Move {
    int32_t clockMs = -1;         // "[%clk h:mm:ss]" of the comment after the move, -1 when none
    std::string san;              // as the file writes it, for messages
    std::size_t textEnd = 0;      // just past the move's token in the text it was read from
    std::string comment;          // the main line's comments after the move, joined by a space
                                  // (at most pgnMaxCommentBytes)
};

// One game's place in the file, found without resolving its moves (the chooser's list).
struct PgnSummary {
    int number = 0;               // 1 for the first game of the file
    std::string date, white, black, result;  // tag values; result "" when the game has none
    int moveCount = 0;            // SAN moves of the main line, counted not checked
    std::size_t offset = 0;       // the game's text: from its first tag or move ...
    std::size_t length = 0;       // ... to the end of its result (or the next game)
};

struct PgnGame {
    int number = 0;
    std::vector<PgnTag> tags;
    RulesState start;             // the standard start, or the "[FEN ...]" tag's position
    bool fromSetUp = false;       // the game starts from a "[FEN ...]" tag
    bool setUpRefused = false;    // ... which could not be set up: there is no position to play on
    std::string startComment;     // comments before the first move, as PgnMove::comment
    std::size_t movesOffset = 0;  // where the move text begins in the text read: past the tags
    std::vector<PgnMove> moves;   // the main line's moves that read, up to the first that failed
    std::string result;           // "1-0", "0-1", "1/2-1/2", "*", or "" when none is written
    // Empty when the whole game read. Otherwise one line naming the game by number and tags and
    // the move that failed, e.g.
    //   Game 3 (White "A", Black "B", Date "2026.12.17"): move 12... Nf3: no knight can reach f3
    std::string error;
    // What was mended to read the game as other programs do (a castling right the FEN's pieces
    // cannot have, dropped), for the replay to say; empty when nothing was.
    std::string note;

    const std::string& tag(const char* name) const;  // "" when absent
};

// The games of text in file order. error is set (and the list is empty) only when the text
// is refused as a whole: over pgnMaxFileBytes, NUL and other binary bytes, or more than
// pgnMaxGames games.
std::vector<PgnSummary> listPgnGames(std::string_view text, std::string& error);

// Reads the game summary names in text (its offset and length must come from listPgnGames
// on the same text).
PgnGame readPgnGame(std::string_view text, const PgnSummary& summary);

// Reads a whole PGN file: a regular file of at most pgnMaxFileBytes. False with the reason
// ("<path>: <what>") in error otherwise.
bool loadPgnFile(const char* path, std::string& text, std::string& error);
