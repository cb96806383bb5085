#pragma once
#include <initializer_list>
#include <string>

// A move's comment in PGN made of several parts ("[%clk 0:29:58]", "hint", "[%eval 0.35]"),
// each written by its own feature: the non-empty parts joined by spaces in one pair of braces,
// so readers find every part after the same move, or "" when every part is empty. A '}'
// inside a part would end the comment, so it becomes ')'.
std::string moveComment(std::initializer_list<std::string> parts);
// "[%clk 0:04:58]": the mover's time after the move in whole seconds; an overdrawn clock
// (flags that do not fall) is written as 0:00:00, since the command has no negative times.
std::string clockCommentPart(float clockMs);
