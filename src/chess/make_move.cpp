#include "chess/make_move.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "assets/sound.h"
#include "records/game_state.h"
#include "chess/movegen.h"
#include "platform/random.h"
#include "chess/notation.h"
#include "records/view_state.h"

namespace {
bool isPawn(char letter) { return letter == 'p' || letter == 'P'; }
bool isRook(char letter) { return letter == 'r' || letter == 'R'; }
bool isKing(char letter) { return letter == 'k' || letter == 'K'; }

// Hands the turn over once the move, promotion included, is complete; the caller records it.
void finishMove(int16_t mover, const Position& position) {
    gameState.sideToMove = otherSide(mover);
    checkGameEnd(position);
}
}  // namespace

MoveOutcome makeMove() {
    GameState& g = gameState;
    ViewState& v = viewState;
    const int from = v.selectedSquare;
    const int to = v.pickedSquare;
    const int16_t mover = g.sideToMove;
    if (from < 0 || from > 63 || to < 0 || to > 63) return MoveOutcome::Rejected;

    // Notation buffers, and what a rejected move must put back.
    g.moveText[0] = '\0';
    g.movePrefix[0] = '\0';
    const int16_t savedMoveNumber = g.moveNumber;
    uint8_t savedRights[3][3];
    for (int side = 1; side <= 2; ++side) {
        savedRights[side][0] = g.canCastle[side];
        savedRights[side][1] = g.castleKingside[side];
        savedRights[side][2] = g.castleQueenside[side];
    }
    if (mover == sideWhite) {
        ++g.moveNumber;
        std::snprintf(g.movePrefix, sizeof g.movePrefix, "\n%3d. ", g.moveNumber);
    } else {
        std::strcpy(g.movePrefix, " ");
    }

    // The move is made on a copy, so a move into check can be taken back whole.
    Position work = g.board;
    g.moverWasInCheck = isKingAttacked(mover, work) ? 1 : 0;

    // What stands on the target is taken (markers are not pieces).
    char captured = isEmptyOrMarker(work[to]) ? '\0' : work[to];

    // The last move's marks and the targets give way to this move's marks.
    int8_t savedMarks[64];
    std::memcpy(savedMarks, v.lastMoveMarks, sizeof savedMarks);
    std::memset(v.moveTargets, 0, sizeof v.moveTargets);
    std::memset(v.lastMoveMarks, 0, sizeof v.lastMoveMarks);

    // En passant: the pawn that skipped the marker goes.
    if (isPawn(work[from]) && work[to] == 'E' && to + 8 <= 63) {
        captured = work[to + 8];
        work[to + 8] = ' ';
    } else if (isPawn(work[from]) && work[to] == 'e' && to - 8 >= 0) {
        captured = work[to - 8];
        work[to - 8] = ' ';
    }

    // Castling rights lost by a rook leaving, or being taken on, its file.
    if (isRook(work[from])) {
        if (fileOf(from) == 7) g.castleKingside[mover] = 0;
        if (fileOf(from) == 0) g.castleQueenside[mover] = 0;
    }
    if (isRook(work[to])) {
        if (fileOf(to) == 7) g.castleKingside[otherSide(mover)] = 0;
        if (fileOf(to) == 0) g.castleQueenside[otherSide(mover)] = 0;
    }

    // The notation is judged on the position before the piece moves.
    writeMoveNotation(mover, work, from, to);

    // The glide from square centre to square centre.
    SceneState& scene = v.liveScene;
    scene.pieceMoving = 1;
    work[to] = work[from];
    work[from] = ' ';
    scene.movingPiece = pieceLetterIndex(work[to]);
    scene.pieceX = squareCentreX(from);
    scene.pieceY = 0;
    scene.pieceZ = squareCentreZ(from);
    scene.targetX = squareCentreX(to);
    scene.targetY = 0;
    scene.targetZ = squareCentreZ(to);
    v.displayBoard[from] = ' ';

    // Castling moves the rook too.
    if (g.canCastle[mover] == 1 && isKing(work[to])) {
        if (fileOf(to) == 6 && g.castleKingside[mover] == 1) {
            work[to - 1] = work[to + 1];
            work[to + 1] = ' ';
            v.lastMoveMarks[to - 1] = 2;
            v.lastMoveMarks[to + 1] = 2;
            g.castleKingside[mover] = 0;
            std::strcpy(g.moveText, "O-O");
        }
        if (fileOf(to) == 2 && g.castleQueenside[mover] == 1) {
            work[to + 1] = work[to - 2];
            work[to - 2] = ' ';
            v.lastMoveMarks[to + 1] = 2;
            v.lastMoveMarks[to - 2] = 2;
            g.castleQueenside[mover] = 0;
            std::strcpy(g.moveText, "O-O-O");
        }
        g.canCastle[mover] = 0;
    }

    // Markers live for one move only.
    for (auto& letter : work)
        if (isMarker(letter)) letter = ' ';
    if (work[to] == 'p' && to >= 32 && to <= 39 && from >= 48 && from <= 55) work[to + 8] = 'e';
    if (work[to] == 'P' && to >= 24 && to <= 31 && from >= 8 && from <= 15) work[to - 8] = 'E';

    // Promotion: the computer always takes a queen, a human chooses when the glide ends.
    if ((work[to] == 'p' && to <= 7) || (work[to] == 'P' && to >= 56)) {
        if (g.playerType[mover] == playerComputer) {
            work[to] = work[to] == 'p' ? 'q' : 'Q';
            appendMoveText("=Q");
        } else {
            v.promotionPending = 1;
            v.promotionSquare = static_cast<int16_t>(to);
            appendMoveText("=");
        }
    }

    // The move's memory for the repetition rule and its marks on the board.
    g.lastTo = static_cast<int16_t>(to);
    g.lastPiece = work[to];
    g.lastFrom = static_cast<int16_t>(from);
    v.lastMoveMarks[to] = 2;
    v.lastMoveMarks[from] = 2;
    v.selectedSquare = noSquare;

    // A move that leaves the own king attacked is taken back; the sound says why.
    if (isKingAttacked(mover, work)) {
        const int16_t base = g.moverWasInCheck == 1 ? soundStillCheck : soundPutsYouInCheck;
        playSample(static_cast<int16_t>(base + randomChoice(3)), 0, -1, -1, 0, -1);
        std::memcpy(v.lastMoveMarks, savedMarks, sizeof savedMarks);
        v.moveSound = randomChoice(3);
        v.promotionPending = 0;
        v.promotionShown = 0;
        g.moveNumber = savedMoveNumber;
        for (int side = 1; side <= 2; ++side) {
            g.canCastle[side] = savedRights[side][0];
            g.castleKingside[side] = savedRights[side][1];
            g.castleQueenside[side] = savedRights[side][2];
        }
        return MoveOutcome::Rejected;
    }

    // The move stands.
    if (v.promotionPending == 0) finishMove(mover, work);
    if (captured) {
        v.moveSound = soundCapturedPiece + randomChoice(3);
        if (g.capturedCount[mover] < 15) g.capturedBy[mover][g.capturedCount[mover]++] = captured;
    } else {
        v.moveSound = randomChoice(3);
    }
    g.board = work;
    return v.promotionPending == 0 ? MoveOutcome::Finished : MoveOutcome::AwaitingPromotion;
}

bool completePromotion(int16_t option) {
    GameState& g = gameState;
    ViewState& v = viewState;
    if (option < 1 || option > 4) return false;
    const int16_t mover = g.sideToMove;
    const char letter = (mover == sideWhite ? "prnbqk" : "PRNBQK")[option];
    if (v.promotionSquare >= 0 && v.promotionSquare <= 63) g.board[v.promotionSquare] = letter;
    const char suffix[2] = {static_cast<char>(std::toupper(static_cast<unsigned char>(letter))), '\0'};
    appendMoveText(suffix);

    v.promotionShown = 0;
    finishMove(mover, g.board);
    std::memcpy(v.displayBoard, g.board.data(), 64);
    return true;
}

void checkGameEnd(const Position& position) {
    GameState& g = gameState;
    ViewState& v = viewState;
    const int16_t side = g.sideToMove;

    g.inCheck[1] = g.inCheck[2] = 0;
    if (isKingAttacked(side, position)) {
        if (hasLegalMove(side, position)) {
            v.checkSoundPending = 1;
            appendMoveText("+");
            g.inCheck[side] = 1;
        } else if (side == sideWhite) {
            v.blackWinsSoundPending = 1;
            appendMoveText("# 0-1\n\n\n");
            g.gameOver = 1;
            g.gameResult = 1;
        } else {
            v.whiteWinsSoundPending = 1;
            appendMoveText("# 1-0\n\n\n");
            g.gameOver = 1;
            g.gameResult = 0;
        }
    }

    bool draw = false;
    if (g.gameOver == 0 && !hasLegalMove(side, position)) draw = true;  // stalemate
    if (g.gameOver == 0) {
        int occupied = 0;
        for (char letter : position)
            if (letter != ' ') ++occupied;
        if (occupied == 2) draw = true;  // bare kings

        std::memmove(g.historyPiece, g.historyPiece + 1, 9);
        std::memmove(g.historyFrom, g.historyFrom + 1, 9 * sizeof g.historyFrom[0]);
        std::memmove(g.historyTo, g.historyTo + 1, 9 * sizeof g.historyTo[0]);
        g.historyPiece[9] = g.lastPiece;
        g.historyFrom[9] = g.lastFrom;
        g.historyTo[9] = g.lastTo;

        // Each side moved one piece back and forth over the same squares, period four.
        auto sameEveryOther = [](const char* p, int start) {
            return p[start] == p[start + 2] && p[start] == p[start + 4] && p[start] == p[start + 6] &&
                   p[start] == p[start + 8];
        };
        auto periodFour = [](const int16_t* s) {
            return s[0] == s[4] && s[4] == s[8] && s[1] == s[5] && s[5] == s[9] && s[2] == s[6] && s[3] == s[7];
        };
        if (g.historyPiece[0] != '\0' && sameEveryOther(g.historyPiece, 0) && sameEveryOther(g.historyPiece, 1) &&
            periodFour(g.historyTo) && periodFour(g.historyFrom))
            draw = true;
    }

    if (draw) {
        v.drawSoundPending = 1;
        appendMoveText(" 1/2-1/2\n\n\n");
        g.gameOver = 1;
        g.gameResult = 2;
    }
}

MoveKind applySearchMove(int16_t side, Position& p, int from, int to, MoveUndo& undo, int16_t whiteCanCastle,
                         int16_t whiteKingside, int16_t whiteQueenside, int16_t blackCanCastle,
                         int16_t blackKingside, int16_t blackQueenside) {
    const int16_t canCastle = side == sideWhite ? whiteCanCastle : blackCanCastle;
    const int16_t kingside = side == sideWhite ? whiteKingside : blackKingside;
    const int16_t queenside = side == sideWhite ? whiteQueenside : blackQueenside;
    auto record = [&](int slot, int square) {
        undo.squares[slot] = static_cast<int16_t>(square);
        undo.letters[slot] = static_cast<uint8_t>(p[square]);
    };

    // Nothing recorded yet.
    for (int slot = 0; slot < 4; ++slot) {
        undo.squares[slot] = -1;
        undo.letters[slot] = 255;
    }
    MoveKind kind = moveOrdinary;

    // En passant.
    if (isPawn(p[from]) && p[to] == 'E' && to + 8 <= 63) {
        record(1, to + 8);
        p[to + 8] = ' ';
        kind = moveEnPassant;
    } else if (isPawn(p[from]) && p[to] == 'e' && to - 8 >= 0) {
        record(1, to - 8);
        p[to - 8] = ' ';
        kind = moveEnPassant;
    }

    // A rook taken on its home file.
    if (p[to] == 'r') {
        if (fileOf(to) == 7 && whiteKingside == 1) kind = moveWhiteKingsideRookTaken;
        else if (fileOf(to) == 0 && whiteQueenside == 1) kind = moveWhiteQueensideRookTaken;
    } else if (p[to] == 'R') {
        if (fileOf(to) == 7 && blackKingside == 1) kind = moveBlackKingsideRookTaken;
        else if (fileOf(to) == 0 && blackQueenside == 1) kind = moveBlackQueensideRookTaken;
    }

    // The piece itself.
    record(0, from);
    record(2, to);
    p[to] = p[from];
    p[from] = ' ';

    // Castling, or the king giving up its right to castle.
    if (canCastle == 1 && isKing(p[to])) {
        if (fileOf(to) == 6 && kingside == 1) {
            record(1, to + 1);
            record(3, to - 1);
            p[to - 1] = p[to + 1];
            p[to + 1] = ' ';
            kind = moveCastling;
        } else if (fileOf(to) == 2 && queenside == 1) {
            record(1, to - 2);
            record(3, to + 1);
            p[to + 1] = p[to - 2];
            p[to - 2] = ' ';
            kind = moveCastling;
        } else {
            kind = moveKingLostCastling;
        }
    }

    // A rook leaving its home file.
    if (isRook(p[to])) {
        if (fileOf(from) == 7 && kingside == 1) kind = moveRookLeftKingside;
        else if (fileOf(from) == 0 && queenside == 1) kind = moveRookLeftQueenside;
    }

    // Promotion, always to a queen.
    if (p[to] == 'p' && to <= 7) {
        p[to] = 'q';
        kind = movePromotion;
    } else if (p[to] == 'P' && to >= 56) {
        p[to] = 'Q';
        kind = movePromotion;
    }

    // A move that leaves the own king attacked is illegal (the caller takes it back).
    if (isKingAttacked(side, p)) kind = moveIllegal;
    return kind;
}

void undoSearchMove(Position& position, const MoveUndo& undo) {
    static constexpr int order[4] = {0, 2, 1, 3};
    for (int slot : order)
        if (undo.squares[slot] >= 0) position[undo.squares[slot]] = static_cast<char>(undo.letters[slot]);
}
