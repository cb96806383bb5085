#pragma once
// The one case fold of the game's names (pack entries, texture renames, joint parents): only
// the letters A to Z become a to z; every other byte, including those above 127, stays as it
// is, so the result never depends on the locale.
#include <string>
#include <string_view>

inline char foldAsciiCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

inline bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (foldAsciiCase(a[i]) != foldAsciiCase(b[i])) return false;
    return true;
}

// The folded copy, for keys of maps that must find names regardless of the case of A to Z.
inline std::string foldedAsciiCase(std::string_view text) {
    std::string folded(text);
    for (char& c : folded) c = foldAsciiCase(c);
    return folded;
}
