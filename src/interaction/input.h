#pragma once

// The mouse, keyboard and menu logic, called by the tick: the mouse position, pan and orbit,
// the key table, the clicks of every screen, the menu commands and the wheel.
void updateInput();

// Around the ticks of one frame pass: the system pointer is read at most once (by the first
// tick) and warped back at most once while a drag holds it. Outside a pass every tick reads it.
void beginPointerPass();
void endPointerPass();
