#include "pgn/pgn_scan.h"

namespace {
bool isAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
// Glyphs are kept in the symbol ("e4!?"), so a move and its glyph are one token.
bool continuesSymbol(char c) {
    return isAlnum(c) || c == '_' || c == '+' || c == '#' || c == '=' || c == ':' || c == '-' || c == '/' ||
           c == '!' || c == '?';
}
// Where the string opened at open ends. Some programs leave quotes inside a tag's value
// unescaped ([White ""Nick""]): on the string's own line, its end is the first quote the tag's
// "]" follows. Without such a quote on the line, the first unescaped quote ends it.
std::size_t stringClose(std::string_view t, std::size_t open) {
    std::size_t first = std::string_view::npos;
    bool ownLine = true;
    for (std::size_t q = open + 1; q < t.size(); q += (t[q] == '\\' && q + 1 < t.size()) ? 2 : 1) {
        if (t[q] == '\n') {
            if (first != std::string_view::npos) break;
            ownLine = false;
        }
        if (t[q] != '"') continue;
        if (!ownLine) return q;
        if (first == std::string_view::npos) first = q;
        std::size_t after = q + 1;
        while (after < t.size() && (t[after] == ' ' || t[after] == '\t')) ++after;
        if (after < t.size() && t[after] == ']') return q;
    }
    return first;
}
}  // namespace

PgnToken nextPgnToken(PgnScanner& s) {
    const std::string_view t = s.text;
    std::size_t& p = s.pos;
    PgnToken token;
    // A UTF-8 byte order mark some editors put first.
    if (p == 0 && t.substr(0, 3) == "\xEF\xBB\xBF") p = 3;
    for (;;) {
        while (p < t.size() && isSpace(t[p])) ++p;
        // An escape line: '%' in the first column, ignored to its end.
        if (p < t.size() && t[p] == '%' && (p == 0 || t[p - 1] == '\n' || t[p - 1] == '\r')) {
            while (p < t.size() && t[p] != '\n') ++p;
            continue;
        }
        break;
    }
    token.begin = p;
    if (p >= t.size()) {
        token.end = p;
        return token;
    }
    const char c = t[p];
    auto single = [&](PgnTokenKind kind) {
        ++p;
        token.kind = kind;
        token.end = p;
        token.text = t.substr(token.begin, 1);
        return token;
    };
    // A string or brace comment whose closing character is at close (npos or past the text
    // when it has none: then the rest of the text is the bad token).
    auto enclosed = [&](std::size_t close, PgnTokenKind kind, const char* problem) {
        if (close >= t.size()) {
            p = t.size();
            token.kind = PgnTokenKind::Bad;
            token.problem = problem;
        } else {
            token.kind = kind;
            token.text = t.substr(p + 1, close - p - 1);
            p = close + 1;
        }
        token.end = p;
        return token;
    };
    switch (c) {
    case '[': return single(PgnTokenKind::TagOpen);
    case ']': return single(PgnTokenKind::TagClose);
    case '(': return single(PgnTokenKind::VariationOpen);
    case ')': return single(PgnTokenKind::VariationClose);
    case '.': return single(PgnTokenKind::Period);
    case '*': return single(PgnTokenKind::Star);
    case '"': return enclosed(stringClose(t, p), PgnTokenKind::String, "unterminated string");
    case '{': return enclosed(t.find('}', p + 1), PgnTokenKind::Comment, "unterminated comment");
    case ';': {
        std::size_t close = t.find('\n', p + 1);
        if (close == std::string_view::npos) close = t.size();
        token.kind = PgnTokenKind::Comment;
        token.text = t.substr(p + 1, close - p - 1);
        p = close;
        token.end = p;
        return token;
    }
    case '$': {
        std::size_t q = p + 1;
        while (q < t.size() && t[q] >= '0' && t[q] <= '9') ++q;
        token.kind = q > p + 1 ? PgnTokenKind::Nag : PgnTokenKind::Bad;
        token.problem = "'$' without a number";
        if (q > p + 1) token.text = t.substr(p, q - p);
        p = q;
        token.end = p;
        return token;
    }
    default: break;
    }
    if (isAlnum(c) || c == '!' || c == '?') {
        std::size_t q = p + 1;
        while (q < t.size() && continuesSymbol(t[q])) ++q;
        token.kind = PgnTokenKind::Symbol;
        token.text = t.substr(p, q - p);
        p = q;
        token.end = p;
        return token;
    }
    ++p;
    token.kind = PgnTokenKind::Bad;
    token.problem = "unexpected character";
    token.text = t.substr(token.begin, 1);
    token.end = p;
    return token;
}

std::string unescapePgnString(std::string_view raw) {
    std::string out;
    out.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        // The escaped byte is copied as it is; a lone backslash at the end is kept.
        if (raw[i] == '\\' && i + 1 < raw.size()) ++i;
        out += raw[i];
    }
    return out;
}

bool isPgnResult(std::string_view s) { return s == "1-0" || s == "0-1" || s == "1/2-1/2"; }

bool isPgnMoveNumber(std::string_view s) {
    // Without this test an empty string would pass the loop.
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

bool isPgnGlyph(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c != '!' && c != '?') return false;
    return true;
}

// Decided by exclusion alone: "e4!?" passes, and so does any other word, legal move or not.
bool isPgnMoveSymbol(std::string_view s) { return !isPgnResult(s) && !isPgnMoveNumber(s) && !isPgnGlyph(s); }

// Bytes from 0x80 up pass, so UTF-8 text is accepted; a signed parameter would make them negative
// and refuse them.
bool isPgnBinaryByte(unsigned char b) {
    return (b < 0x20 && b != '\t' && b != '\n' && b != '\r' && b != '\v' && b != '\f') || b == 0x7f;
}
