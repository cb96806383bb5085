#include "engine_player/engine_player.h"
#include "interaction/glide_end.h"
#include "interaction/input_steps.h"
#include "interaction/promotion_choice.h"
#include "records/app_state.h"
#include "records/input_state.h"
#include "records/session_state.h"
#include "records/view_state.h"
#include "render/frame.h"
#include "render/hit_boxes.h"
#include "render/menu_table.h"
#include "interaction/hover.h"
#include "replay/replay_state.h"

namespace {
int openMenu() {
    for (int menu = 0; menu < menuCount; ++menu)
        if (viewState.menuOpen[menu]) return menu;
    return -1;
}

// A click on a title opens its menu or closes it again; a click anywhere else closes them all.
void updateMenusAfterClick() {
    ViewState& v = viewState;
    for (int menu = 0; menu < menuCount; ++menu) {
        if (mouseIn(menuTitleBox(menu)) && v.menuOpen[menu] == 0) {
            v.menuOpen[menu] = 1;
        } else {
            v.menuOpen[menu] = 0;
            v.menuHoverItem = -1;
        }
    }
}

bool overMenuTitle() {
    for (int menu = 0; menu < menuCount; ++menu)
        if (mouseIn(menuTitleBox(menu))) return true;
    return false;
}

// The board takes no pick while a piece glides, nor in the frame that sees it arrive (the
// frame's copy of the scene still glides then).
bool pieceGliding() { return viewState.liveScene.pieceMoving != 0 || viewState.frameScene.pieceMoving != 0; }

// Kept for when the glide ends, at the mouse position it was made at; beyond the two clicks
// of one move, dropped.
void holdBoardClick() {
    InputState& in = inputState;
    if (in.heldBoardClickCount >= sizeof in.heldBoardClicks / sizeof in.heldBoardClicks[0]) return;
    in.heldBoardClicks[in.heldBoardClickCount++] = {viewState.mouseX, viewState.mouseY};
}

// The promotion chooser, or else the board.
void clickChooserOrBoard() {
    ViewState& v = viewState;
    if (v.promotionShown) {
        if (v.pickedSquare >= 1 && v.pickedSquare <= 4) {
            choosePromotion(v.pickedSquare);
            playPendingSounds();
        }
        return;
    }
    clickBoard();
}

// Returns true when the menus are to be left as they are.
bool dispatchClick() {
    ViewState& v = viewState;
    const int menu = openMenu();
    if (menu >= 0) return runMenuCommand(menu, v.menuHoverItem);
    if (replayState.chooserShown) {
        clickReplayChooser();
        return false;
    }
    if (v.setupShown) {
        // The game chosen waits for its engines to answer: the card is done with.
        if (gameEnginesStarting()) return false;
        if (mouseIn(startButtonBox())) {
            startPlay();
        } else if (mouseIn(timeControlBox())) {
            cycleTimeControl();
        } else if (mouseIn(flagFallsBox())) {
            toggleFlagFalls();
        } else if (sessionState.continueOffered && mouseIn(continueBox())) {
            continueFromCard();
        } else if (mouseIn(sideButtonBox(1))) {
            cycleSidePlayer(1);
        } else if (mouseIn(sideButtonBox(2))) {
            cycleSidePlayer(2);
        }
        return false;
    }
    if (!v.promotionShown) {
        // A replay's board takes no moves: only its buttons act.
        if (clickReplayButtons() || appState.replaying) return false;
        // A click on the board while a piece glides waits for the glide's end, so a quick
        // player's next move is not lost. A click on a menu title is no board click.
        if (pieceGliding() && !overMenuTitle()) {
            holdBoardClick();
            return false;
        }
    }
    clickChooserOrBoard();
    return false;
}

// Runs act with the mouse at place, as if it were there; the hover is brought back to the
// mouse afterwards. While a drag holds the pointer, the mouse stays where the drag began.
void actAt(ClickPlace place, void (*act)()) {
    ViewState& v = viewState;
    const bool dragging = inputState.rightDown || inputState.middleDown;
    const float mouseX = v.mouseX, mouseY = v.mouseY;
    if (!dragging) {
        v.mouseX = place.x;
        v.mouseY = place.y;
    }
    // The last frame's pick may have been made where the pointer no longer is.
    refreshHoverAtMouse();
    act();
    v.mouseX = mouseX;
    v.mouseY = mouseY;
    refreshHoverAtMouse();
}

// Where a held click may still go once the glide has ended; behind a card, a menu or in a
// replay it would have done nothing on the board.
bool boardTakesHeldClicks() {
    const ViewState& v = viewState;
    return v.titleShown == 0 && v.setupShown == 0 && openMenu() < 0 && !replayState.chooserShown &&
           !appState.replaying;
}

ClickPlace takeOldest(ClickPlace* queue, uint8_t& count) {
    const ClickPlace oldest = queue[0];
    for (int i = 1; i < count; ++i) queue[i - 1] = queue[i];
    --count;
    return oldest;
}
}  // namespace

void handleLeftClick() {
    InputState& in = inputState;
    const ClickPlace place = in.leftPressCount > 0 ? takeOldest(in.leftPresses, in.leftPressCount)
                                                   : ClickPlace{viewState.mouseX, viewState.mouseY};
    // The first click only takes the opening card away.
    if (viewState.titleShown) {
        viewState.titleShown = 0;
    } else {
        actAt(place, [] {
            if (!dispatchClick()) updateMenusAfterClick();
        });
    }
    in.leftClicked = in.leftPressCount > 0 ? 1 : 0;
    ++in.leftClicksHandled;
}

void actOnHeldBoardClicks() {
    InputState& in = inputState;
    while (in.heldBoardClickCount > 0 && !pieceGliding()) {
        if (!boardTakesHeldClicks()) {
            in.heldBoardClickCount = 0;
            return;
        }
        actAt(takeOldest(in.heldBoardClicks, in.heldBoardClickCount), clickChooserOrBoard);
    }
}
