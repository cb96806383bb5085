/*
 * Builds shapes as coverages, paints them onto canvases from back to front, and appends the
 * resulting bitmaps and the quads that show them to the pack list. The cards, the start button and
 * the frames go out as a premultiplied picture plus a mask made from the same shape, while the
 * players and descriptions go out as full-colour masks beside a blank texture. Quads refer to
 * bitmaps by file name, so renaming a picture means changing its overlayQuad call too. The
 * functions share constants and the list, but none needs a result of another.
 */
#include <string>

#include "art/overlay_layout.h"
#include "kit/overlay_quads.h"
#include "art/art.h"
#include "kit/pack_entries.h"
#include "kit/raster.h"
#include "kit/fonts.h"

// The new-game setup card with its shadow, start button, player button frames, player
// pictures and descriptions, and the opening card. Pictures that come in variants sharing
// one texture (players, descriptions) are painted into their alpha maps: a full-colour
// picture that multiplies the white card under it.
namespace {

// Positions on both cards go through cu(), so a change here rescales the drawings instead of
// shifting their parts.
constexpr int cardPixels = 512;
const PictureMap cardMap{cardRect.x0, cardRect.y0, cardRect.x1, cardRect.y1, cardPixels, cardPixels};

// Card units (y down from the card's top edge) to card picture pixels.
float cu(float units) { return units * float(cardPixels) / cardSize; }

// Column centres of the two sides' buttons, in card units.
constexpr float side1Centre = (playerButtonRect.x0 + playerButtonRect.x1) * 0.5f;
// Derived from the first column, so moving playerButtonRect carries both captions along, while the
// 140.5 units between them stay fixed.
constexpr float side2Centre = side1Centre + 140.5f;

const Colour ink = rgb255(34, 36, 46);
const Colour softInk = rgb255(96, 100, 116);

// Later paint covers earlier paint, so the order matters: body, header band, lettering, and last
// the rim, which then also runs over the band's edges.
void addGameSelectCard(std::vector<PackSource>& entries) {
    const Coverage body = roundedRect(cardPixels, cardPixels, 0, 0, cardPixels, cardPixels, cu(10));
    Canvas c(cardPixels, cardPixels);
    paintVerticalGradient(c, body, rgb255(253, 253, 251), rgb255(236, 238, 243), 0, cardPixels);
    // Header band with the card's title.
    const Coverage header = intersect(body, roundedRect(cardPixels, cardPixels, 0, 0, cardPixels, cu(30), 0));
    // Radius 0 keeps the band's lower edge straight, while the intersection with the body gives it
    // the card's rounded top corners. The gradient ends at the band's own height, so the whole
    // colour change falls inside it.
    paintVerticalGradient(c, header, rgb255(74, 96, 150), rgb255(40, 56, 104), 0, cu(30));
    Coverage title(cardPixels, cardPixels);
    drawTextCentred(title, Face::SansBold, cu(15), cu(150), cu(21), "New Game");
    paint(c, title, {1, 1, 1});
    // Column captions above the player buttons.
    Coverage captions(cardPixels, cardPixels);
    drawTextCentred(captions, Face::SansBold, cu(14), cu(side1Centre), cu(60), "White");
    drawTextCentred(captions, Face::SansBold, cu(14), cu(side2Centre), cu(60), "Black");
    paint(c, captions, ink);
    // A hint under the start button.
    Coverage hint(cardPixels, cardPixels);
    drawTextCentred(hint, Face::Sans, cu(9.5f), cu(150), cu(284), "Click a picture to change the player");
    paint(c, hint, softInk);
    paint(c, outline(body, cu(1.4f)), rgb255(110, 120, 146));
    addBmp(entries, "GameSelect.bmp", premultipliedImage(c, body));
    addBmp(entries, "GameSelectMask.bmp", maskImage(body));
    addModel(entries, "GameSelect.ms3d", overlayQuad(cardRect, "GameSelect.bmp", "GameSelectMask.bmp", cardPixels, cardPixels));

    // The shadow is drawn 10 units right of and below the card; it is kept inside its quad
    // so that its soft edge is not cut.
    const Coverage shadowShape = roundedRect(cardPixels, cardPixels, cu(4), cu(4), cardPixels - cu(8), cardPixels - cu(8), cu(12));
    // The blur of cu(4) equals the narrowest margin, at the left and top, so a wider blur needs
    // wider margins. Scaling to 0.45 makes even a fully covered pixel only partly dark.
    addBmp(entries, "GameSelectShadowMask.bmp", maskImage(scaled(blurred(shadowShape, cu(4)), 0.45f)));
    // The colour comes from the shared overlay texture, so the shadow adds a mask but no picture
    // of its own.
    addModel(entries, "GameSelectShadow.ms3d", overlayQuad(cardRect, overlayBlackTexture, "GameSelectShadowMask.bmp", cardPixels, cardPixels));
}

// Both states are painted from one body and one label, so a single mask fits them. Coordinates
// here are picture pixels, not card units: the label is centred at 256 * 0.5 = 128.
void addStartButton(std::vector<PackSource>& entries) {
    const PictureMap m{startButtonRect.x0, startButtonRect.y0, startButtonRect.x1, startButtonRect.y1, 256, 32};
    const Coverage body = roundedRect(m.w, m.h, 0, 0, float(m.w), float(m.h), 8);
    Coverage label(m.w, m.h);
    drawTextCentred(label, Face::SansBold, 17, float(m.w) * 0.5f, 22, "Start this game");
    for (int on = 0; on < 2; ++on) {
        Canvas c(m.w, m.h);
        if (on) paintVerticalGradient(c, body, rgb255(126, 206, 122), rgb255(58, 150, 70), 0, float(m.h));
        else paintVerticalGradient(c, body, rgb255(92, 160, 98), rgb255(40, 104, 54), 0, float(m.h));
        paint(c, outline(body, 1.4f), on ? rgb255(30, 90, 40) : rgb255(24, 70, 32));
        paint(c, label, on ? rgb255(255, 255, 255) : rgb255(236, 244, 236));
        addBmp(entries, on ? "StartThisGameOn.bmp" : "StartThisGame.bmp", premultipliedImage(c, body));
    }
    addBmp(entries, "StartThisGameMask.bmp", maskImage(body));
    // The model names the unlit picture; the lit one is added only as a bitmap of the same size.
    addModel(entries, "StartThisGame.ms3d", overlayQuad(startButtonRect, "StartThisGame.bmp", "StartThisGameMask.bmp", m.w, m.h));
}

// Player button frames and pictures share the button's square.
constexpr int buttonPixels = 128;
// Sets both the ring's thickness and the inset of the pictures, so a wider frame shrinks the field
// inside it.
constexpr float frameWidth = 5;

// Most shapes below have literal coordinates for a 128-pixel square, so changing buttonPixels
// alone would leave them off centre.
void addPlayerButtons(std::vector<PackSource>& entries) {
    const Coverage outer = roundedRect(buttonPixels, buttonPixels, 0, 0, buttonPixels, buttonPixels, 12);
    // Only the rim is kept, and the mask made from it leaves the middle open for the player
    // picture.
    const Coverage ring = outline(outer, frameWidth);
    for (int hot = 0; hot < 2; ++hot) {
        Canvas c(buttonPixels, buttonPixels);
        paintVerticalGradient(c, ring, hot ? rgb255(255, 206, 96) : rgb255(186, 192, 208),
                              hot ? rgb255(226, 142, 30) : rgb255(136, 144, 166), 0, buttonPixels);
        addBmp(entries, hot ? "HighlightPlayerButton.bmp" : "HighlightPlayerButtonNot.bmp", premultipliedImage(c, ring));
    }
    addBmp(entries, "HighlightPlayerButtonMask.bmp", maskImage(ring));
    addModel(entries, "HighlightPlayerButton.ms3d",
             overlayQuad(playerButtonRect, "HighlightPlayerButton.bmp", "HighlightPlayerButtonMask.bmp", buttonPixels, buttonPixels));

    // Pictures: white around the inside of the frame so that the frame shows.
    const float inset = frameWidth + 2;
    // With an inset of 5 + 2 = 7 the field runs from 7 to 121, leaving two white pixels between
    // frame and picture.
    const Coverage field = roundedRect(buttonPixels, buttonPixels, inset, inset, buttonPixels - inset, buttonPixels - inset, 8);
    // Human: head and shoulders.
    {
        Canvas c(buttonPixels, buttonPixels, {1, 1, 1});
        paintVerticalGradient(c, field, rgb255(232, 238, 250), rgb255(204, 216, 240), inset, buttonPixels - inset);
        // The shoulders reach down to 140, past the picture's edge at 128; intersecting them with
        // the field cuts them off at 121 and keeps the white margin clear.
        const Coverage person = unionOf(disc(buttonPixels, buttonPixels, 64, 48, 19),
                                        intersect(roundedRect(buttonPixels, buttonPixels, 26, 72, 102, 140, 30), field));
        paint(c, person, rgb255(64, 96, 170));
        addBmp(entries, "PlayersMask.bmp", toImage(c));
    }
    // Computer of level 1–5: a screen showing the level with pips under it.
    for (int level = 1; level <= 5; ++level) {
        Canvas c(buttonPixels, buttonPixels, {1, 1, 1});
        paintVerticalGradient(c, field, rgb255(240, 240, 236), rgb255(218, 220, 214), inset, buttonPixels - inset);
        // The screen sits 6 pixels inside the bezel on every side. The stand starts where the
        // bezel ends, at 80, and the foot at 88 overlaps its last two rows, so no gap shows.
        const Coverage bezel = roundedRect(buttonPixels, buttonPixels, 22, 18, 106, 80, 6);
        const Coverage screen = roundedRect(buttonPixels, buttonPixels, 28, 24, 100, 74, 3);
        paint(c, bezel, rgb255(120, 126, 138));
        paint(c, screen, rgb255(28, 40, 54));
        paint(c, roundedRect(buttonPixels, buttonPixels, 56, 80, 72, 90, 0), rgb255(120, 126, 138));
        paint(c, roundedRect(buttonPixels, buttonPixels, 40, 88, 88, 94, 3), rgb255(100, 106, 118));
        Coverage digit(buttonPixels, buttonPixels);
        drawTextCentred(digit, Face::SansBold, 34, 64, 62, std::to_string(level));
        paint(c, digit, rgb255(120, 230, 150));
        // Centres fall at 40, 52, 64, 76 and 88, symmetrical about the picture's middle. Level 3
        // colours pips 0, 1 and 2 orange and leaves two grey.
        for (int pip = 0; pip < 5; ++pip) {
            const Coverage dot = disc(buttonPixels, buttonPixels, 40.0f + 12.0f * float(pip), 106, 4.2f);
            paint(c, dot, pip < level ? rgb255(226, 142, 30) : rgb255(190, 192, 196));
        }
        // toImage keeps the painted colours, which maskImage of a single shape could not carry.
        addBmp(entries, "PlayersComputerMask" + std::to_string(level) + ".bmp", toImage(c));
    }
    // One small undrawn texture serves all six pictures, since the drawing is in the masks.
    addBmp(entries, "Players.bmp", RgbImage(8, 8));
    addModel(entries, "Players.ms3d", overlayQuad(playerButtonRect, "Players.bmp", "PlayersMask.bmp", buttonPixels, buttonPixels));
}

void addDescriptions(std::vector<PackSource>& entries) {
    const PictureMap m{playerDescriptionRect.x0, playerDescriptionRect.y0, playerDescriptionRect.x1,
                       playerDescriptionRect.y1, 256, 128};
    // Sizes and baselines below are in overlay units times px: at 2 pixels per unit the title is
    // 26 pixels high in type size and its baseline argument is 30.
    const float px = m.unitsX();   // 2 pixels per unit
    const float centre = float(m.w) * 0.5f;
    struct Text {
        const char* title;
        const char* line1;
        const char* line2;
    };
    // The index is also the level used in the file name, with 0 for the human, so rows must stay
    // in this order.
    const Text texts[6] = {
        {"Human", "Moves with", "the mouse"},
        {"Computer 1", "Plays any", "legal move"},
        // Levels 2 and 3 search to the same depth (the search's depth rule), so they say so.
        {"Computer 2", "Looks two", "half-moves ahead"},
        {"Computer 3", "Looks two", "half-moves ahead"},
        {"Computer 4", "Looks four", "half-moves ahead"},
        {"Computer 5", "Looks six", "half-moves ahead"},
    };
    for (int i = 0; i < 6; ++i) {
        Coverage title(m.w, m.h), body(m.w, m.h);
        drawTextCentred(title, Face::SansBold, 13 * px, centre, 15 * px, texts[i].title);
        drawTextCentred(body, Face::Sans, 10.5f * px, centre, 34 * px, texts[i].line1);
        drawTextCentred(body, Face::Sans, 10.5f * px, centre, 48 * px, texts[i].line2);
        // The mask multiplies the card, so the white ground leaves the card unchanged and only the
        // lettering darkens it.
        Canvas c(m.w, m.h, {1, 1, 1});
        paint(c, title, ink);
        paint(c, body, softInk);
        const std::string name = i == 0 ? "PlayerDescriptionsMask.bmp"
                                        : "PlayerDescriptionsCPU" + std::to_string(i) + "Mask.bmp";
        addBmp(entries, name, toImage(c));
    }
    addBmp(entries, "PlayerDescriptions.bmp", RgbImage(8, 8));
    addBmp(entries, "PlayerDescriptionsCPU1.bmp", RgbImage(8, 8));
    addModel(entries, "PlayerDescriptions.ms3d",
             overlayQuad(playerDescriptionRect, "PlayerDescriptions.bmp", "PlayerDescriptionsMask.bmp", m.w, m.h));
}

// Follows the same scheme as the setup card: one body shape gives both the premultiplied picture
// and the mask, so their edges agree.
void addOpeningCard(std::vector<PackSource>& entries) {
    const Coverage body = roundedRect(cardPixels, cardPixels, 0, 0, cardPixels, cardPixels, cu(12));
    Canvas c(cardPixels, cardPixels);
    paintVerticalGradient(c, body, rgb255(40, 52, 90), rgb255(14, 18, 36), 0, cardPixels);
    const Coverage border = outline(roundedRect(cardPixels, cardPixels, cu(8), cu(8), cardPixels - cu(8), cardPixels - cu(8), cu(8)), cu(1.5f));
    paint(c, border, rgb255(214, 176, 96));
    paint(c, outline(body, cu(1.5f)), rgb255(8, 10, 20));
    // A large knight, light on the dark card.
    Coverage knight(cardPixels * 2, cardPixels * 2);
    // Drawn on a canvas of twice the size and then reduced for smoother edges. The box is
    // therefore doubled after cu(); without that the knight would come out half as large and
    // towards the top left.
    drawSymbolInBox(knight, Face::Sans, 0x265E, cu(95) * 2, cu(40) * 2, cu(205) * 2, cu(170) * 2);
    paint(c, downsampled(knight), rgb255(236, 226, 204));
    // Three separate coverages, because each line of text gets its own colour.
    Coverage title(cardPixels, cardPixels), sub(cardPixels, cardPixels), click(cardPixels, cardPixels);
    drawTextCentred(title, Face::SerifBold, cu(40), cu(150), cu(218), "Orvane");
    drawTextCentred(sub, Face::Sans, cu(12), cu(150), cu(242), "Chess in three dimensions");
    drawTextCentred(click, Face::Sans, cu(10), cu(150), cu(280), "Click to begin");
    paint(c, title, rgb255(236, 200, 120));
    paint(c, sub, rgb255(210, 214, 226));
    paint(c, click, rgb255(150, 158, 182));
    addBmp(entries, "About.bmp", premultipliedImage(c, body));
    addBmp(entries, "AboutMask.bmp", maskImage(body));
    addModel(entries, "About.ms3d", overlayQuad(cardRect, "About.bmp", "AboutMask.bmp", cardPixels, cardPixels));
}

}  // namespace

void addCardAssets(std::vector<PackSource>& entries) {
    addGameSelectCard(entries);
    addStartButton(entries);
    addPlayerButtons(entries);
    addDescriptions(entries);
    addOpeningCard(entries);
}
