#pragma once
#include <cstdint>

#include "chess/castle_rights.h"
#include "chess/notation.h"
#include "chess/position.h"

// The rules of a move of the game on plain values: what stands before it goes in, what
// happened comes out. Nothing here reads or writes the game or view records or the sound
// table, so the game, the takeback and the replay can all play moves through it.

enum MoveKind : int16_t {
    moveIllegal = 0,
    moveOrdinary = 1,
    moveEnPassant = 2,
    moveCastling = 3,
    movePromotion = 4,
    // The search's make also tells the moves that change castling rights apart.
    moveKingLostCastling = 5,
    moveRookLeftKingside = 6,
    moveRookLeftQueenside = 7,
    moveWhiteKingsideRookTaken = 8,
    moveWhiteQueensideRookTaken = 9,
    moveBlackKingsideRookTaken = 10,
    moveBlackQueensideRookTaken = 11,
};

enum class MoveOutcome : int16_t {
    Rejected,           // out of range, or it left the mover's own king attacked: taken back
    AwaitingPromotion,  // a human's pawn reached the last row: the promotion choice finishes it
    Finished,           // the move stands and the turn has passed
};

// Ask: a human chooses once the glide ends; the others are made at once: Queen is the
// computer's choice, and an engine names any of them.
enum class PromotionChoice : int16_t { Ask, Queen, Rook, Knight, Bishop };
// The piece of a promotion option 1..4 (rook, knight, bishop, queen, as the chooser numbers
// them); a queen for any other.
PromotionChoice promotionChoiceOf(int16_t option);

// The last ten completed moves, oldest first, for the repetition draw.
struct RepetitionHistory {
    char piece[10] = {};
    int16_t from[10] = {};
    int16_t to[10] = {};
};

// What the rules read of the game, and write back after a move.
struct RulesState {
    Position board{};
    int16_t sideToMove = 1;
    CastleRights rights;
    int16_t moveNumber = 0;          // of White's last move; notation numbers the moves by it
    int16_t inCheck[3] = {};         // by side; the side to move is the only one ever set
    int16_t gameOver = 0;
    int16_t gameResult = 0;          // 0 White won, 1 Black won, 2 draw; kept until the game ends
    char lastPiece = 0;              // the last move tried: what the repetition history records
    int16_t lastFrom = 0;
    int16_t lastTo = 0;
    RepetitionHistory history;
};

// The end-of-move judgement for the side now to move: the sounds it asks for and the text it
// adds to the move ("+", "# 0-1", "# 1-0", " 1/2-1/2" and the record's blank lines).
struct GameEnd {
    bool checkSound = false;
    bool whiteWinsSound = false;
    bool blackWinsSound = false;
    bool drawSound = false;
    MoveText text = {};
};

// The moving piece's glide: its piece number and the squares from centre to centre.
struct Glide {
    int16_t piece = -1;
    int16_t from = -1;
    int16_t to = -1;
};

// What one move did. For a rejected move in range, after equals the state before except the
// last move tried; the glide, notation and moverWasInCheck are still filled in (the piece
// glides there and back). A move out of range leaves everything at its default.
struct MoveResult {
    MoveOutcome outcome = MoveOutcome::Rejected;
    bool inRange = false;
    MoveKind kind = moveIllegal;          // ordinary, en passant, castling or promotion
    char captured = '\0';                 // the letter taken, '\0' for none
    bool moverWasInCheck = false;
    RulesState after;
    int8_t marks[64] = {};                // 2 on every square the move changes
    Glide glide;
    MoveText text = {};                   // notation, end-of-game text included
    char prefix[16] = {};                 // "\n  n. " before White's move, " " before Black's
    int16_t promotionSquare = -1;         // the pawn awaiting its choice
    // The sound: for a rejected move the refusal (still in check, or puts you in check), for
    // one that stands the move or capture sound; each of three variants, the caller adds
    // its random pick 0..2.
    int16_t soundBase = 0;
    GameEnd end;
};

// Plays from -> to for state.sideToMove.
MoveResult playRulesMove(const RulesState& state, int from, int to, PromotionChoice promotion);

// Finishes a promotion awaiting its choice on square with option 1..4 (rook, knight, bishop,
// queen) for state.sideToMove: the piece, its letter appended to text, the turn passed and the
// game judged. False, and nothing changed, for any other option.
bool completeRulesPromotion(RulesState& state, int square, int16_t option, MoveText& text, GameEnd& end);

// Judges check, mate and draws for state.sideToMove (already the side to move next) on
// state.board, and records the last move in the repetition history while the game goes on.
GameEnd judgeGameEnd(RulesState& state);
