#include "game_record/move_comment.h"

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
