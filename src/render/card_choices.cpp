// The new-game card's clock choices and "Continue", and the question before leaving a game.
#include <cstdio>

#include "render/flat_panels.h"
#include "render/frame_record.h"
#include "render/overlay_parts.h"
#include "render/text.h"

// Continue alone depends on being offered and is the only green button; the other two are drawn on
// every call.
void drawSetupCardChoices() {
    const OverlayInputs& v = frameRecord.overlay;
    char clock[48];
    // The prefix takes 7 characters and the terminator one, leaving 40 for the time control;
    // snprintf cuts off a longer one.
    std::snprintf(clock, sizeof clock, "Clock: %s", v.timeControlText);
    drawCardButton(timeControlRect, clock, v.timeControlHover != 0, false);
    drawCardButton(flagFallsRect, v.flagFalls ? "Flag falls: On" : "Flag falls: Off", v.flagFallsHover != 0, false);
    if (v.continueOffered) drawCardButton(continueRect, "Continue", v.continueHover != 0, true);
}

void drawLeavePrompt() {
    const OverlayInputs& v = frameRecord.overlay;
    const LayoutRect& r = leavePromptRect;
    // Neither box tests depth, so order decides what shows: the card, then the band over its top
    // 28 units, then the text.
    fillBox(cardToScreen(r, v), cardTop, cardBottom, &cardBorder);
    fillBox(cardToScreen({r.left, r.top, r.right, r.top - 28}, v), bandTop, bandBottom, &cardBorder);
    const char* title = "Leave the game?";
    const float middle = (r.left + r.right) / 2;
    // Half the measured width comes off the middle: a title 100 wide around 200 starts at 150.
    printCardText(middle - static_cast<float>(textWidth(title, titleTextSize)) / 2, r.top - 22, title, 1, titleTextSize,
                  true);
    const char* kept = "It is kept and can be continued.";
    const char* keys = "Escape or Enter leaves; any other key or click stays.";
    printCardText(middle - static_cast<float>(textWidth(kept, rowTextSize)) / 2, r.top - 52, kept, 0, rowTextSize);
    printCardText(middle - static_cast<float>(textWidth(keys, rowTextSize)) / 2, r.top - 76, keys, 2, rowTextSize);
}
