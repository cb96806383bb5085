#include "game_record/move_comment.h"

#include <cstdint>
#include <cstdio>

std::string moveComment(std::initializer_list<std::string> parts) {
    std::string inside;
    for (const std::string& part : parts) {
        if (part.empty()) continue;
        if (!inside.empty()) inside += ' ';
        inside += part;
    }
    if (inside.empty()) return "";
    for (char& c : inside)
        if (c == '}') c = ')';
    return "{" + inside + "}";
}

std::string clockCommentPart(float clockMs) {
    const int64_t seconds = clockMs > 0 ? static_cast<int64_t>(static_cast<double>(clockMs) / 1000.0) : 0;
    char text[48];
    std::snprintf(text, sizeof text, "[%%clk %lld:%02lld:%02lld]", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}
