#pragma once

// The mouse, keyboard and menu logic, called by the tick: the mouse position, pan and orbit,
// the key table, the clicks of every screen, the menu commands and the wheel.
void updateInput();
