#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// The tokens of PGN text, read one at a time straight from the caller's buffer: the lister
// and the reader share them, so both split games the same way.

enum class PgnTokenKind {
    End,
    TagOpen,     // [
    TagClose,    // ]
    String,      // "..." (text: the bytes between the quotes, escapes still in)
    Symbol,      // a move, move number, result or annotation glyph ("e4", "12", "1-0", "!?")
    Nag,         // $n
    Comment,     // {...} or ; to the end of the line (text: the inside)
    VariationOpen,
    VariationClose,
    Period,
    Star,        // the unfinished game's result
    Bad,         // problem says what; the scanner has moved past it
};

struct PgnToken {
    PgnTokenKind kind = PgnTokenKind::End;
    std::size_t begin = 0;   // the token's bytes in the scanned text, quotes and braces included
    std::size_t end = 0;
    std::string_view text;   // the meaningful part (see the kinds)
    const char* problem = "";
};

struct PgnScanner {
    std::string_view text;
    std::size_t pos = 0;
};

PgnToken nextPgnToken(PgnScanner& scanner);

// A tag's string with its escapes (\" and \\) undone.
std::string unescapePgnString(std::string_view raw);

// The results a game's move text can end with ("*" is a token of its own).
bool isPgnResult(std::string_view symbol);
// A symbol that is a move number ("12"), or only annotation glyphs ("!?").
bool isPgnMoveNumber(std::string_view symbol);
bool isPgnGlyph(std::string_view symbol);
// A symbol that can only be a move (not a number, result or glyph).
bool isPgnMoveSymbol(std::string_view symbol);

// Text that is refused whole: NUL and other control bytes but tab, line and page breaks.
bool isPgnBinaryByte(unsigned char byte);
