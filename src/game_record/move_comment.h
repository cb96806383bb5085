#pragma once
#include <initializer_list>
#include <string>

// A move's comment in PGN made of several parts ("[%eval 0.35]", "[%clk 0:29:58]", "hint"),
// each written by its own feature: the non-empty parts joined by spaces in one pair of braces,
// or "" when every part is empty. A '}' inside a part would end the comment, so it becomes ')'.
std::string moveComment(std::initializer_list<std::string> parts);
