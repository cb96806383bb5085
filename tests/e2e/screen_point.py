#!/usr/bin/env python3
"""Where the end-to-end tests click: the window position (x from the left, y from the top of
the client area) of a board square's centre or a promotion choice, through the game's camera
and projection, or the centre of a menu title, menu item or setup-card button from the
layout of a screen that size.

  screen_point.py W H VIEW SQUARE     VIEW: modern, classic or flat, Black at the bottom with
                                      "-black" after it (modern-black...); SQUARE: e2, ...
  screen_point.py W H chooser CHOICE  CHOICE: 1 rook, 2 knight, 3 bishop, 4 queen
  screen_point.py W H title MENU      MENU: 0 Game, 1 Graphics, 2 Windows
  screen_point.py W H item MENU ITEM    (the item's box centre)
  screen_point.py W H label MENU ITEM   (on the item's printed text)
  screen_point.py W H side1|side2|start
  screen_point.py W H timecontrol|flagfalls|continue|startbeside   (the card's clock choices,
                                        "Continue", and the start button moved beside it)
  screen_point.py W H replayrow ROW     ROW: 0 the top row of the replay chooser's list
  screen_point.py W H replayclose       the chooser's close button
  screen_point.py W H replaybutton B    B: 0 start, 1 back, 2 forward, 3 end, 4 play from here
                                        (under the information windows, all three shown)
"""
import math
import sys

# The camera presets: distance, pitch, height, yaw, panX, panY.
PRESETS = {
    "flat": (81, 90.0, 0, 0.0, -16.28, -1.64),
    "classic": (97, 47.75, 0, 0.0, -3.64, 5.4),
    "modern": (105, 50.0, 0, 20.0, -23.0, 15.0),
}
# The chooser leans back by 33 degrees; its choices stand in a row. The point is a little above
# each piece's foot, inside the piece.
CHOOSER_TILT = 33.0
CHOICE_X = {1: -9.0, 2: -3.0, 3: 3.0, 4: 9.0}
CHOICE_LIFT = 3.0


def mat_mul(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(len(b))) for j in range(len(b[0]))] for i in range(len(a))]


def translate(x, y, z):
    return [[1, 0, 0, x], [0, 1, 0, y], [0, 0, 1, z], [0, 0, 0, 1]]


def rotate_x(deg):
    c, s = math.cos(math.radians(deg)), math.sin(math.radians(deg))
    return [[1, 0, 0, 0], [0, c, -s, 0], [0, s, c, 0], [0, 0, 0, 1]]


def rotate_y(deg):
    c, s = math.cos(math.radians(deg)), math.sin(math.radians(deg))
    return [[c, 0, s, 0], [0, 1, 0, 0], [-s, 0, c, 0], [0, 0, 0, 1]]


def perspective(fovy, aspect, near, far):
    f = 1.0 / math.tan(math.radians(fovy) / 2)
    return [[f / aspect, 0, 0, 0], [0, f, 0, 0],
            [0, 0, (far + near) / (near - far), 2 * far * near / (near - far)], [0, 0, -1, 0]]


def window_point(width, height, modelview, point):
    clip = mat_mul(mat_mul(perspective(45.0, width / height, 0.1, 1200.0), modelview),
                   [[point[0]], [point[1]], [point[2]], [1.0]])
    ndc_x, ndc_y = clip[0][0] / clip[3][0], clip[1][0] / clip[3][0]
    x = (ndc_x + 1) / 2 * width
    y_from_bottom = (ndc_y + 1) / 2 * height
    return round(x), round(height - y_from_bottom)


def layout_point(width, height, what, args):
    """Centre of a hit box; y counted from the bottom as the game does, returned from the top.

    The overlay is laid out on a 1024 x 768 design screen scaled by one factor: the menu bar
    at the top-left corner (titles 128 x 32, items 250 wide, 26 apart under the 32-unit bar),
    the 300-unit card in the middle. "label" is a point on an item's printed text, near its
    start, where a person would click it."""
    s = min(width / 1024, height / 768)
    card_x, card_y = width / 2 - 150 * s, height / 2 + 150 * s
    if what == "title":
        m = int(args[0])
        x, y = (m + 0.5) * 128 * s, height - 16 * s
    elif what in ("item", "label"):
        m, j = int(args[0]), int(args[1])
        x = (128 * m + (125 if what == "item" else 24)) * s
        y = height - (32 + 26 * j + (13 if what == "item" else 15)) * s
    elif what in ("side1", "side2"):
        offset = 140.5 if what == "side2" else 0
        x, y = card_x + (offset + 79) * s, card_y - 110 * s
    elif what == "replayrow":
        # Rows 22 units apart from 6 units above the card's anchor, spanning the wide card
        # (-350 to 394 from the anchor).
        x, y = card_x + 22 * s, card_y + (6 - 22 * int(args[0]) - 11) * s
    elif what == "replayclose":
        x, y = card_x + 334 * s, card_y - 333 * s
    elif what == "replaybutton":
        # Under the windows' stack: bar bottom 32, clock 41.5, captures and moves 98.3 each, the
        # bottom piece 9, a gap of 8; four 58-unit buttons 64 apart, "Play From Here" (4) and
        # "Analyse" (5) under them; "replaygraph F" the graph below, F of the way across.
        # On a window wider than 4:3 they keep to its right edge with the information windows.
        b = int(args[0])
        shift = max(0.0, width / s - 1024)
        top = 32 + 9 + 41.5 + 98.3 + 98.3 + 8
        if b == 4:
            x, y = (838 + shift) * s, height - (top + 45) * s
        elif b == 5:
            x, y = (967 + shift) * s, height - (top + 45) * s
        else:
            x, y = (795 + shift + 64 * b) * s, height - (top + 13) * s
    elif what in ("timecontrol", "flagfalls"):
        # Between the pictures and the start button: 20..148 and 154..280, 212..234 down.
        x = card_x + (84 if what == "timecontrol" else 217) * s
        y = card_y - 223 * s
    elif what == "continue":
        x, y = card_x + 236 * s, card_y - (242 + 10.25) * s
    elif what == "startbeside":
        x, y = card_x + (8 + 82.5) * s, card_y - (242 + 10.25) * s
    elif what == "replaygraph":
        shift = max(0.0, width / s - 1024)
        top = 32 + 9 + 41.5 + 98.3 + 98.3 + 8
        x, y = (766 + shift + 252 * float(args[0])) * s, height - (top + 58 + 36 + 52) * s
    else:  # start
        x, y = card_x + (65.5 + 82.5) * s, card_y - (242 + 10.25) * s
    return round(x), round(height - y)


def main():
    width, height, view = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
    if view in ("title", "item", "label", "side1", "side2", "start", "replayrow", "replayclose", "replaybutton",
                "timecontrol", "flagfalls", "continue", "startbeside", "replaygraph"):
        print(*layout_point(width, height, view, sys.argv[4:]))
        return
    what = sys.argv[4]
    eye = translate(0, 0, -50)  # looking from (0, 0, 50) at the origin
    if view == "chooser":
        modelview = mat_mul(eye, rotate_x(CHOOSER_TILT))
        point = (CHOICE_X[int(what)], CHOICE_LIFT, 0.0)
    else:
        # Black at the bottom: the board turned half round under the same camera.
        side_turn = 180.0 if view.endswith("-black") else 0.0
        distance, pitch, cam_height, yaw, pan_x, pan_y = PRESETS[view.removesuffix("-black")]
        yaw += side_turn
        modelview = eye
        for m in (translate(pan_x, pan_y, 0), translate(0, 0, -distance), rotate_x(pitch),
                  translate(0, -cam_height, 0), rotate_y(yaw)):
            modelview = mat_mul(modelview, m)
        column, row = ord(what[0]) - ord("a"), 8 - int(what[1])
        point = (column * 10.5 - 36.75, 0.0, row * 10.5 - 36.75)
    print(*window_point(width, height, modelview, point))


main()
