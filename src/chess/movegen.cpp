/*
 * Finds the squares a piece can reach, whether a king is attacked, and whether castling or any
 * legal move is available. White's lower-case men move toward row 0 and Black's toward row 7.
 * generateTargets marks moves without regard to the mover's own king; hasLegalMove then tries them
 * on a copied board and asks isKingAttacked. castlingFlags instead consults a map of everything
 * the other side reaches. Some overloads take rights or a map from gameState, the others work on
 * their arguments alone.
 */
#include "chess/movegen.h"

#include "records/game_state.h"

namespace {
constexpr int rookDirections[4][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};  // {row, file} steps
constexpr int bishopDirections[4][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
constexpr int knightSteps[8][2] = {{-2, -1}, {-2, 1}, {-1, -2}, {-1, 2}, {1, -2}, {1, 2}, {2, -1}, {2, 1}};
constexpr int kingSteps[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};

// Steps are tested as row and file because a plain index would wrap: one file right of square 7 is
// index 8, the first square of the next row.
bool onBoard(int row, int file) { return row >= 0 && row < 8 && file >= 0 && file < 8; }

// directions must hold four entries, the number the loop reads.
void scanRays(int16_t side, int square, const Position& position, TargetMap& map, const int (*directions)[2]) {
    for (int d = 0; d < 4; ++d) {
        int row = rowOf(square) + directions[d][0];
        int file = fileOf(square) + directions[d][1];
        while (onBoard(row, file)) {
            // A nonzero result ends the ray, whether the blocker was an enemy, now marked, or an
            // own piece, left unmarked.
            if (scanSquare(side, row * 8 + file, position, map)) break;
            row += directions[d][0];
            file += directions[d][1];
        }
    }
}

// steps must hold eight entries. The result of scanSquare is ignored, since a blocked step does
// not hinder the others.
void scanSteps(int16_t side, int square, const Position& position, TargetMap& map, const int (*steps)[2]) {
    for (int i = 0; i < 8; ++i) {
        int row = rowOf(square) + steps[i][0];
        int file = fileOf(square) + steps[i][1];
        if (onBoard(row, file)) scanSquare(side, row * 8 + file, position, map);
    }
}

// A pawn captures onto an opposing piece or onto either marker, never onto an empty square.
void markPawnCapture(int16_t side, int target, const Position& position, TargetMap& map) {
    // target is indexed unchecked; generateTargets tests the row and file before calling.
    char letter = position[target];
    if (letter != ' ' && sideOfLetter(letter) != side) map[target] = 1;
}

// Does the piece standing on `from` (of the side owning it) reach `target` in the attack map?
// Mirrors generateTargets for an occupied target: rays pass spaces and markers.
bool rayReaches(const Position& position, int target, int rowStep, int fileStep, char straightOrDiagonal,
                char queen) {
    // Walks outward from the target rather than from the attacker, so one walk covers a whole
    // line.
    int row = rowOf(target) + rowStep;
    int file = fileOf(target) + fileStep;
    while (onBoard(row, file)) {
        char letter = position[row * 8 + file];
        // The first piece met settles the line: a matching slider attacks along it, and anything
        // else shields what stands behind.
        if (!isEmptyOrMarker(letter)) return letter == straightOrDiagonal || letter == queen;
        row += rowStep;
        file += fileStep;
    }
    return false;
}
}  // namespace

// Returns 0 when a ray may go on past the square and 1 when it must stop.
int16_t scanSquare(int16_t side, int square, const Position& position, TargetMap& map) {
    // Step and ray callers check the board first, but the castling squares two away from the king
    // arrive here unchecked.
    if (square < 0 || square > 63) return 1;
    char letter = position[square];
    if (isEmptyOrMarker(letter)) {
        map[square] = 1;
        return 0;
    }
    if (sideOfLetter(letter) == side) return 1;
    map[square] = 1;
    return 1;
}

// Adds marks to map without clearing it, which lets buildAttackMap gather a whole side in one map;
// a caller wanting a single piece must pass an empty one. side should be the owner of the piece on
// square.
void generateTargets(int16_t side, int square, const Position& position, TargetMap& map, int16_t kingsideFlag,
                     int16_t queensideFlag) {
    // 2 marks the piece's own square, to tell it from the 1 of a target.
    map[square] = 2;
    const int row = rowOf(square);
    const int file = fileOf(square);
    switch (position[square]) {
    case 'r': case 'R':
        scanRays(side, square, position, map, rookDirections);
        break;
    case 'b': case 'B':
        scanRays(side, square, position, map, bishopDirections);
        break;
    case 'q': case 'Q':
        scanRays(side, square, position, map, rookDirections);
        scanRays(side, square, position, map, bishopDirections);
        break;
    case 'n': case 'N':
        scanSteps(side, square, position, map, knightSteps);
        break;
    case 'k': case 'K':
        scanSteps(side, square, position, map, kingSteps);
        // Just the king's destination is looked at here. The squares between, the rights and the
        // opposing map are the business of castlingFlags, so a flag of 1 should come from there.
        if (kingsideFlag == 1) scanSquare(side, square + 2, position, map);
        if (queensideFlag == 1) scanSquare(side, square - 2, position, map);
        break;
    case 'p':
        // Row 6 is White's home row. A pawn on 52 may go to 44, and to 36 when both are empty; the
        // nested test stops it from jumping over a piece.
        if (row == 6) {
            if (position[square - 8] == ' ') {
                map[square - 8] = 1;
                if (position[square - 16] == ' ') map[square - 16] = 1;
            }
        } else if (row >= 1 && row <= 5) {
            if (position[square - 8] == ' ') map[square - 8] = 1;
        }
        if (row != 0) {
            // Without the file test the capture would wrap round the edge: 48 - 9 is 39, at the
            // far end of row 4.
            if (file > 0) markPawnCapture(side, square - 9, position, map);
            if (file < 7) markPawnCapture(side, square - 7, position, map);
        }
        break;
    case 'P':
        if (row == 1) {
            if (position[square + 8] == ' ') {
                map[square + 8] = 1;
                if (position[square + 16] == ' ') map[square + 16] = 1;
            }
        } else if (row >= 2 && row <= 6) {
            if (position[square + 8] == ' ') map[square + 8] = 1;
        }
        // From row 7 the diagonals would run past the array, as in 62 + 9 = 71.
        if (row != 7) {
            if (file > 0) markPawnCapture(side, square + 7, position, map);
            if (file < 7) markPawnCapture(side, square + 9, position, map);
        }
        break;
    default:
        break;
    }
}

// The map holds whatever generateTargets marks, pawn advances included, while a pawn's diagonal is
// marked just when there is something to take.
void buildAttackMap(int16_t side, const Position& position, TargetMap& map) {
    map.fill(0);
    for (int square = 0; square < 64; ++square) {
        if (sideOfLetter(position[square]) != side) continue;
        generateTargets(side, square, position, map, 0, 0);
        // The own-square mark is removed after each piece, or the square would count as reached.
        // No target is lost by it, since a side never marks squares its own men occupy.
        for (auto& mark : map)
            if (mark == 2) mark = 0;
    }
}

// Overwrites the attack map kept in the game record.
void buildAttackMap(int16_t side, const Position& position) { buildAttackMap(side, position, gameState.attackMap); }

// Equivalent to building the other side's attack map and reading the king's square, without
// the map: the king's square is occupied, so only captures can reach it (pawn diagonals,
// steps, and rays through spaces and markers).
bool isKingAttacked(int16_t side, const Position& position) {
    const char king = side == sideWhite ? 'k' : 'K';
    int kingSquare = noSquare;
    for (int square = 63; square >= 0; --square) {
        if (position[square] == king) {
            kingSquare = square;
            break;
        }
    }
    // A board without this king counts as not attacked.
    if (kingSquare < 0) return false;

    const bool enemyWhite = side == sideBlack;
    const char rook = enemyWhite ? 'r' : 'R';
    const char bishop = enemyWhite ? 'b' : 'B';
    const char queen = enemyWhite ? 'q' : 'Q';
    const char knight = enemyWhite ? 'n' : 'N';
    const char enemyKing = enemyWhite ? 'k' : 'K';
    const char pawn = enemyWhite ? 'p' : 'P';
    const int row = rowOf(kingSquare);
    const int file = fileOf(kingSquare);

    for (const auto& d : rookDirections)
        if (rayReaches(position, kingSquare, d[0], d[1], rook, queen)) return true;
    for (const auto& d : bishopDirections)
        if (rayReaches(position, kingSquare, d[0], d[1], bishop, queen)) return true;
    for (const auto& s : knightSteps)
        if (onBoard(row + s[0], file + s[1]) && position[(row + s[0]) * 8 + file + s[1]] == knight) return true;
    // The enemy king must be tested too, or a king could legally step next to it.
    for (const auto& s : kingSteps)
        if (onBoard(row + s[0], file + s[1]) && position[(row + s[0]) * 8 + file + s[1]] == enemyKing) return true;

    // A White pawn captures toward row 0, so it attacks from the row below (row + 1); Black
    // mirrors this.
    const int pawnRow = enemyWhite ? row + 1 : row - 1;
    // The row is off the board when the king stands on the far edge. A White king on 60 is
    // attacked by Black pawns on 51 and 53, which capture by +9 and +7.
    if (pawnRow >= 0 && pawnRow < 8) {
        if (file > 0 && position[pawnRow * 8 + file - 1] == pawn) return true;
        if (file < 7 && position[pawnRow * 8 + file + 1] == pawn) return true;
    }
    return false;
}

// scratch is overwritten once the king and its right are confirmed, and left alone otherwise. The
// rook itself is not looked for: its presence rests on the rights, which playRulesMove clears when
// a rook leaves or is taken on its file.
CastlingFlags castlingFlags(int16_t side, int square, const Position& position, const CastleRights& rights,
                            TargetMap& scratch) {
    CastlingFlags flags;
    const char king = side == sideWhite ? 'k' : 'K';
    if (position[square] != king || rights.canCastle[side] != 1) return flags;
    buildAttackMap(otherSide(side), position, scratch);
    // For a White king on 60, squares 61 and 62 must be empty, and 60, 61 and 62 unmarked in the
    // opposing map. The bound comes first to keep the indexes on the board.
    if (rights.kingside[side] == 1 && square + 2 <= 63 && position[square + 1] == ' ' &&
        position[square + 2] == ' ' && scratch[square] == 0 && scratch[square + 1] == 0 && scratch[square + 2] == 0)
        flags.kingside = 1;
    // Three squares must be empty, 59, 58 and 57 for White, but 57 may be marked because the rook
    // alone crosses it.
    if (rights.queenside[side] == 1 && square - 3 >= 0 && position[square - 1] == ' ' &&
        position[square - 2] == ' ' && position[square - 3] == ' ' && scratch[square] == 0 &&
        scratch[square - 1] == 0 && scratch[square - 2] == 0)
        flags.queenside = 1;
    return flags;
}

// The rights are the game's current ones, whatever position is passed in.
CastlingFlags castlingFlags(int16_t side, int square, const Position& position, TargetMap& scratch) {
    return castlingFlags(side, square, position, castleRightsOf(gameState), scratch);
}

// Also uses the game's attack map as scratch, so its previous content is lost.
CastlingFlags castlingFlags(int16_t side, int square, const Position& position) {
    return castlingFlags(side, square, position, castleRightsOf(gameState), gameState.attackMap);
}

// Stops at the first move that leaves the own king unattacked. False means mate or stalemate, and
// judgeGameEnd tells them apart by whether the king is attacked.
bool hasLegalMove(int16_t side, const Position& position) {
    for (int square = 0; square < 64; ++square) {
        if (sideOfLetter(position[square]) != side) continue;
        // A fresh map for each piece, or the targets of earlier pieces would be tried for this one
        // as well.
        TargetMap map{};
        // Castling can be left out: where it is legal, the king's single step toward that side is
        // legal too, so the answer does not change.
        generateTargets(side, square, position, map, 0, 0);
        for (int target = 0; target < 64; ++target) {
            if (map[target] != 1) continue;
            Position copy = position;
            copy[target] = copy[square];
            copy[square] = ' ';
            if (!isKingAttacked(side, copy)) return true;
        }
    }
    return false;
}
