#include <string>

#include "art/art.h"
#include "art/overlay_layout.h"
#include "kit/fonts.h"
#include "kit/overlay_quads.h"
#include "kit/pack_entries.h"
#include "kit/raster.h"

// Flat pieces for the two-dimensional view and the captured-piece icons, drawn from the chess
// symbols of the DejaVu faces.
namespace {

// In the order pawn, rook, knight, bishop, queen, king.
const char* const pieceKindNames[6] = {"Pawn", "Rook", "Knight", "Bishop", "Queen", "King"};

// A piece's drawing: its lines and its filled silhouette, in a w × h picture with the piece
// fitted into the given box (pixels).
struct PieceDrawing {
    Coverage lines;
    Coverage silhouette;
};

PieceDrawing drawPiece(int kind, int w, int h, float x0, float y0, float x1, float y1) {
    // The outlined ("white") symbols, U+2654 king … U+2659 pawn, drawn at twice the size.
    const char32_t symbols[6] = {0x2659, 0x2656, 0x2658, 0x2657, 0x2655, 0x2654};
    Coverage big(w * 2, h * 2);
    drawSymbolInBox(big, Face::Sans, symbols[kind], x0 * 2, y0 * 2, x1 * 2, y1 * 2);
    const Coverage filled = filledHoles(big);
    // The face's outlined bishop and rook have solid parts (the mitre, the merlons), which
    // read as a dark piece's head on a light piece, with slivers of the fill between merlon
    // and body: keep only their rim, as thick as the symbol's strokes (the bishop's cross
    // becomes an outline too). The strokes themselves are thinner than twice that and stay.
    if (kind == 1 || kind == 3) big = outline(big, (y1 - y0) * 0.05f);
    return {downsampled(big), downsampled(filled)};
}

// The colours of a side's pieces: light side first.
struct SideColours {
    Colour fill, lines;
};
const SideColours flatPieceSides[2] = {{rgb255(247, 242, 230), rgb255(36, 30, 26)}, {rgb255(50, 46, 44), rgb255(205, 198, 186)}};
const SideColours capturedIconSides[2] = {{rgb255(252, 250, 244), rgb255(30, 26, 24)},
                                          {rgb255(58, 54, 52), rgb255(210, 204, 194)}};

// A masked picture per piece lying on its square. Light and dark pieces of a kind share the
// alpha map (the silhouette with a soft shadow) and differ in their textures.
void addFlatPieces(std::vector<PackSource>& entries) {
    const int size = 128;
    const char* const sideNames[2] = {"White", "Black"};
    for (int kind = 0; kind < 6; ++kind) {
        const PieceDrawing d = drawPiece(kind, size, size, 12, 8, 116, 118);
        const Coverage shadow = subtract(scaled(blurred(shifted(d.silhouette, 4, 5), 3.0f), 0.45f), d.silhouette);
        const std::string kindName = pieceKindNames[kind];
        for (int side = 0; side < 2; ++side) {
            Canvas c(size, size, flatPieceSides[side].fill);
            paint(c, d.lines, flatPieceSides[side].lines);
            addBmp(entries, "2D" + kindName + sideNames[side] + ".bmp", premultipliedImage(c, d.silhouette));
        }
        addBmp(entries, "2D" + kindName + "Mask.bmp", maskImage(d.silhouette, &shadow));
    }
    addModel(entries, "2DKingWhite.ms3d", floorQuad(flatPieceSize, "2DKingWhite.bmp", "2DKingMask.bmp", 128, 128));
}

// Captured-piece icons: one shared black texture, the picture in each alpha map, which
// multiplies the light captures window.
void addCapturedIcons(std::vector<PackSource>& entries) {
    const int size = 64;
    const char letters[6] = {'P', 'R', 'N', 'B', 'Q', 'K'};
    for (int kind = 0; kind < 5; ++kind) {
        const PieceDrawing d = drawPiece(kind, size, size, 6, 3, 58, 61);
        for (int side = 0; side < 2; ++side) {
            Canvas c(size, size, {1, 1, 1});
            paint(c, d.silhouette, capturedIconSides[side].fill);
            paint(c, intersect(d.lines, d.silhouette), capturedIconSides[side].lines);
            const std::string name = std::string("CapturePieces") + (side == 0 ? 'W' : 'B') + letters[kind] + ".bmp";
            addBmp(entries, name, toImage(c));
        }
    }
    addModel(entries, "CapturePieces.ms3d", overlayQuad(capturedIconRect, overlayBlackTexture, "CapturePiecesWQ.bmp", 64, 64));
}

}  // namespace

void addFlatPieceAssets(std::vector<PackSource>& entries) {
    addFlatPieces(entries);
    addCapturedIcons(entries);
}
