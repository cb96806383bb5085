#pragma once
// The comparison of the fast search with the reference, and positions that reach the corners
// of the rules inside the search tree.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/player_reference.h"

inline std::string describeMoves(const std::vector<RootMove>& moves) {
    std::string s;
    for (const RootMove& m : moves)
        s += std::to_string(m.from) + "-" + std::to_string(m.to) + ":" + std::to_string(m.score) + " ";
    return s;
}

inline void expectSameAsReference(const SearchSetup& given, int16_t level, const std::string& label) {
    SearchSetup setup = given;
    setup.level = level;
    const bool everyMove = given.scoreEveryMove;
    setup.scoreEveryMove = false;
    const RootResult fast = searchRoot(setup, nullptr, nullptr);
    const ReferenceResult reference = referenceSearch(setup);
    std::vector<RootMove> referenceMoves = reference.moves;
    for (RootMove& m : referenceMoves) m.score = 0;
    EXPECT_EQ(describeMoves(fast.legalMoves), describeMoves(referenceMoves)) << label << " level " << level;
    if (level == 0) return;
    EXPECT_EQ(describeMoves(fast.candidates), describeMoves(reference.candidates)) << label << " level " << level;
    EXPECT_EQ(fast.best, reference.best) << label << " level " << level;
    if (!everyMove) return;
    // Every root move's value, not only the best ones: this reaches the lines no one would play.
    setup.scoreEveryMove = true;
    const RootResult every = searchRoot(setup, nullptr, nullptr);
    EXPECT_EQ(describeMoves(every.legalMoves), describeMoves(reference.moves)) << label << " level " << level;
}

inline bool hasCastlingRight(const SearchSetup& s) {
    for (int side = 1; side <= 2; ++side)
        if (s.rights.canCastle[side] == 1 && (s.rights.kingside[side] == 1 || s.rights.queenside[side] == 1))
            return true;
    return false;
}

inline bool hasMarker(const Position& board) {
    for (char c : board)
        if (c == 'e' || c == 'E') return true;
    return false;
}

inline bool hasPawnAboutToPromote(const Position& board) {
    for (int s = 8; s < 16; ++s)
        if (board[static_cast<size_t>(s)] == 'p') return true;
    for (int s = 48; s < 56; ++s)
        if (board[static_cast<size_t>(s)] == 'P') return true;
    return false;
}

inline SearchSetup colourMirrored(const SearchSetup& s) {
    SearchSetup m = s;
    m.board = colourMirror(s.board);
    m.side = s.side == 1 ? 2 : 1;
    for (int side = 1; side <= 2; ++side) {
        const int other = 3 - side;
        m.rights.canCastle[side] = s.rights.canCastle[other];
        m.rights.kingside[side] = s.rights.kingside[other];
        m.rights.queenside[side] = s.rights.queenside[other];
    }
    return m;
}

struct CornerPosition {
    const char* name;
    SearchSetup setup;
};

inline SearchSetup cornerSetup(const char* rows, int16_t side, const char* rights) {
    SearchSetup s;
    s.board = positionFromRows(rows);
    s.side = side;
    const std::string r = rights;
    s.rights.kingside[1] = r.find('K') != std::string::npos;
    s.rights.queenside[1] = r.find('Q') != std::string::npos;
    s.rights.kingside[2] = r.find('k') != std::string::npos;
    s.rights.queenside[2] = r.find('q') != std::string::npos;
    s.rights.canCastle[1] = r.find('C') != std::string::npos;
    s.rights.canCastle[2] = r.find('c') != std::string::npos;
    s.scoreEveryMove = true;
    return s;
}

inline std::vector<CornerPosition> cornerPositions() {
    // Rows 0 (rank 8) to 7 (rank 1); lower case is White. Rights: C/c may castle, K/Q and k/q
    // the rook rights.
    return {
        // White may castle by its rights alone below the root: the king takes the knight on g1
        // and the rook's move lands on the bishop on f1, the best reply to most Black moves.
        {"castling over and onto pieces",
         cornerSetup("    K  R"
                     "PPP  PPP"
                     "        "
                     "   PP   "
                     "   pp   "
                     "        "
                     "ppp  ppp"
                     "r   kBNr", 2, "CKQckq")},
        // Black's rook takes the rook on h1: its own right goes, White's kingside right stays,
        // and White's castling then moves the Black rook from h1 to f1.
        {"rook taken on its corner",
         cornerSetup("    K  R"
                     "PPP  PP "
                     "        "
                     "        "
                     "        "
                     "        "
                     "ppp  pp "
                     "    k  r", 2, "CKck")},
        // The marker E on d6: White takes en passant, or its queen takes on d5, after which
        // Black's own pawn on c7 moves onto its own marker and removes the queen.
        {"en passant markers stay in the tree",
         cornerSetup("    K   "
                     "  P   P "
                     "   E    "
                     "   Pp   "
                     "        "
                     "        "
                     "     pp "
                     "   qk   ", 1, "")},
        // Both sides promote within reach, by advancing and by capturing.
        {"promotions",
         cornerSetup(" R    K "
                     "p     P "
                     "        "
                     "        "
                     "        "
                     "        "
                     " P   p  "
                     "k     N ", 1, "")},
        // Both sides may castle either way at the root, with attacked squares in between.
        {"castling at the root",
         cornerSetup("R   K  R"
                     "P PP PPP"
                     " PN  N  "
                     "  B  b  "
                     "    Q   "
                     "  n  n  "
                     "pp  ppbp"
                     "r   k  r", 1, "CKQckq")},
        // A side whose rook rights are both gone but whose king right remains.
        {"king right without rook rights",
         cornerSetup("r   K   "
                     "     PPP"
                     "        "
                     "        "
                     "        "
                     "        "
                     "     ppp"
                     "R   k   ", 1, "Cc")},
        // Only kings and a pawn each: the king tables switch to the endgame table.
        {"bare endgame",
         cornerSetup("        "
                     "   K    "
                     "    P   "
                     "        "
                     "   p    "
                     "    k   "
                     "        "
                     "        ", 2, "")},
    };
}
