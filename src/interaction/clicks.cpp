#include "interaction/glide_end.h"
#include "interaction/input_steps.h"
#include "interaction/promotion_choice.h"
#include "records/app_state.h"
#include "records/input_state.h"
#include "records/view_state.h"
#include "render/frame.h"
#include "render/hit_boxes.h"
#include "render/menu_table.h"
#include "render/pick.h"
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
        if (mouseIn(startButtonBox())) {
            startPlay();
        } else if (mouseIn(sideButtonBox(1))) {
            cycleSidePlayer(1);
        } else if (mouseIn(sideButtonBox(2))) {
            cycleSidePlayer(2);
        }
        return false;
    }
    if (v.promotionShown) {
        if (v.pickedSquare >= 1 && v.pickedSquare <= 4) {
            choosePromotion(v.pickedSquare);
            playPendingSounds();
        }
        return false;
    }
    // A replay's board takes no moves: only its buttons act.
    if (clickReplayButtons() || appState.replaying) return false;
    clickBoard();
    return false;
}
}  // namespace

void handleLeftClick() {
    // The first click only takes the opening card away.
    if (viewState.titleShown) {
        viewState.titleShown = 0;
    } else {
        // The last frame's pick may have been made where the pointer no longer is.
        refreshHoverAtMouse();
        if (!dispatchClick()) updateMenusAfterClick();
    }
    inputState.leftClicked = 0;
    ++inputState.leftClicksHandled;
}
