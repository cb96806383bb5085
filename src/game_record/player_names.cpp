#include "game_record/player_names.h"

#include "records/board_types.h"

std::string playerName(int16_t playerType, int16_t computerLevel) {
    if (playerType == playerHuman) return "Human";
    return "Computer Level " + std::to_string(computerLevel + 1);
}

bool readPlayerName(const std::string& name, int16_t& playerType, int16_t& computerLevel) {
    if (name == "Human") {
        playerType = playerHuman;
        computerLevel = 0;
        return true;
    }
    const std::string head = "Computer Level ";
    if (name.size() != head.size() + 1 || name.compare(0, head.size(), head) != 0) return false;
    const char digit = name.back();
    if (digit < '1' || digit > '5') return false;
    playerType = playerComputer;
    computerLevel = static_cast<int16_t>(digit - '1');
    return true;
}
