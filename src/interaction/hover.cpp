#include "interaction/hover.h"

#include <cstddef>

#include "chess/position.h"
#include "records/app_state.h"
#include "records/game_state.h"
#include "records/input_state.h"
#include "records/session_state.h"
#include "records/view_state.h"
#include "render/frame_record.h"
#include "render/hit_boxes.h"
#include "render/menu_table.h"
#include "render/pick.h"
#include "replay/replay_chooser.h"
#include "replay/replay_state.h"

namespace {
bool anyMenuOpen() { return viewState.menuOpen[0] || viewState.menuOpen[1] || viewState.menuOpen[2]; }

void hoverMenus() {
    ViewState& v = viewState;
    for (int menu = 0; menu < menuCount; ++menu) v.titleHover[menu] = 0;
    v.menuHoverItem = -1;
    for (int menu = 0; menu < menuCount; ++menu) {
        if (!v.menuOpen[menu]) continue;
        for (int item = 0; item < menus[menu].count; ++item) {
            if (mouseIn(menuItemBox(menu, item))) {
                v.pointerOverActive = 1;
                v.menuHoverItem = static_cast<int16_t>(item);
            }
        }
    }
    for (int menu = 0; menu < menuCount; ++menu) {
        if (mouseIn(menuTitleBox(menu))) {
            v.pointerOverActive = 1;
            v.titleHover[menu] = 1;
        }
    }
    // Sliding along the titles with a menu open opens the menu under the mouse.
    if (anyMenuOpen()) {
        for (int menu = 0; menu < menuCount; ++menu) {
            if (!mouseIn(menuTitleBox(menu))) continue;
            v.menuOpen[0] = v.menuOpen[1] = v.menuOpen[2] = 0;
            v.menuOpen[menu] = 1;
        }
    }
}

void hoverSetupCard() {
    ViewState& v = viewState;
    v.sideButtonHover[0] = v.sideButtonHover[1] = 0;
    v.startButtonHover = 0;
    SessionState& session = sessionState;
    session.timeControlHover = session.flagFallsHover = session.continueHover = 0;
    if (mouseIn(timeControlBox())) {
        v.pointerOverActive = 1;
        session.timeControlHover = 1;
    } else if (mouseIn(flagFallsBox())) {
        v.pointerOverActive = 1;
        session.flagFallsHover = 1;
    } else if (session.continueOffered && mouseIn(continueBox())) {
        v.pointerOverActive = 1;
        session.continueHover = 1;
    } else if (mouseIn(sideButtonBox(1))) {
        v.pointerOverActive = 1;
        v.sideButtonHover[0] = 1;
    } else if (mouseIn(sideButtonBox(2))) {
        v.pointerOverActive = 1;
        v.sideButtonHover[1] = 1;
    } else if (mouseIn(startButtonBox())) {
        v.startButtonHover = 1;  // the button lights up; the pointer does not
    }
}

void hoverReplayChooser() {
    ReplayState& r = replayState;
    r.hoverRow = -1;
    r.closeHover = 0;
    for (int row = 0; row < replayChooserRows && r.firstRow + row < static_cast<int>(r.games.size()); ++row) {
        if (!mouseIn(replayRowBox(row))) continue;
        viewState.pointerOverActive = 1;
        r.hoverRow = static_cast<int16_t>(row);
    }
    if (mouseIn(replayCloseBox())) {
        viewState.pointerOverActive = 1;
        r.closeHover = 1;
    }
}

void hoverReplayButtons() {
    ReplayState& r = replayState;
    r.buttonHover = -1;
    if (!appState.replaying || r.chooserShown || viewState.setupShown) return;
    for (int button = 0; button < replayButtonCount; ++button) {
        if (!mouseIn(replayButtonBox(button))) continue;
        if (button == static_cast<int>(ReplayButton::playFromHere) && !replayOffersPlayOn(r)) continue;
        viewState.pointerOverActive = 1;
        r.buttonHover = static_cast<int16_t>(button);
    }
}

}  // namespace

void updatePanelHover() {
    hoverMenus();
    if (replayState.chooserShown) {
        hoverReplayChooser();
        return;
    }
    if (viewState.setupShown == 1) hoverSetupCard();
    hoverReplayButtons();
}

namespace {
// Over a piece of the side to move, or over a square the selected piece may go to.
void hoverBoard() {
    ViewState& v = viewState;
    const int16_t square = v.pickedSquare;
    if (square < 0 || square > 63) return;
    if (sideOfLetter(gameState.board[static_cast<size_t>(square)]) == gameState.sideToMove ||
        v.moveTargets[square] == 1)
        v.pointerOverActive = 1;
}
}  // namespace

HoverMark hoverMark;

namespace {
// While a drag turns or slides the camera, the pointer is held where the drag began and the board
// moves under it every frame. The pick (on a software renderer about as dear as the frame itself)
// then waits: the last one stands until the drag ends or a click asks for a fresh one.
bool cameraDragged() {
    const ViewState& v = viewState;
    return v.titleShown == 0 && (inputState.middleDown || (inputState.rightDown && v.flatView == 0));
}

void updateHoverPicking(bool pickWhileDragged) {
    ViewState& v = viewState;
    hoverMark = {true, v.mouseX, v.mouseY, false};
    // Squares are picked only for a human on the move and while nothing glides.
    // A replay's board and a card over it take no moves.
    const bool humanToMove = gameState.playerType[sideIndex(gameState.sideToMove)] == playerHuman &&
                             !appState.replaying && !replayState.chooserShown;
    if (!humanToMove || v.frameScene.pieceMoving != 0)
        v.pickedSquare = -1;
    else if (pickWhileDragged || !cameraDragged())
        v.pickedSquare = pickAtMouseReusing();
    else
        hoverMark.pickDeferred = true;
    updatePanelHover();
    if (v.setupShown == 1 || replayState.chooserShown) return;
    if (v.promotionShown == 1) {
        if (v.pickedSquare >= 1 && v.pickedSquare <= 4) v.pointerOverActive = 1;
    } else {
        hoverBoard();
    }
}
}  // namespace

void updateHover() { updateHoverPicking(false); }

void refreshHoverAtMouse() {
    const ViewState& v = viewState;
    if (!hoverMark.made || v.titleShown != 0) return;
    if (!hoverMark.pickDeferred && hoverMark.mouseX == v.mouseX && hoverMark.mouseY == v.mouseY) return;
    viewState.pointerOverActive = 0;
    // Between frames: the pick then reads the pointer where it is now, and the board as it is now.
    fillFrameRecord();
    updateHoverPicking(true);
}

void updateHoverAfterFrame() {
    if (frameRecord.ready != 1) return;
    viewState.pointerOverActive = 0;
    if (viewState.titleShown == 0) updateHover();
}
