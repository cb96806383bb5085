#pragma once
#include <string>
#include <vector>

// The comment the record writes after a move: its parts (the clock, and whatever else a move
// carries) joined in one "{...}" by spaces, so readers find every part after the same move.
// Empty when there are no parts.
std::string moveComment(const std::vector<std::string>& parts);
// "[%clk 0:04:58]": the mover's time after the move in whole seconds; an overdrawn clock
// (flags that do not fall) is written as 0:00:00, since the command has no negative times.
std::string clockCommentPart(float clockMs);
