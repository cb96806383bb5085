// The asset catalogue loaded from the generated pack, both phases, as start-up loads it:
// every slot filled, every material textured, and the renames in the textures themselves.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "assets/pack.h"
#include "gl/scene_setup.h"
#include "interaction/input_steps.h"
#include "records/app_state.h"
#include "records/view_state.h"
#include "render/menu_table.h"
#include "render/model_slots.h"
#include "support/bmp_reader.h"

namespace {

std::vector<Ms3dModel*> everySlot() {
    std::vector<Ms3dModel*> all = {aboutModel,          boardShadowModel,     squareModel,      highlightModel,
                                   screenGradientModel, promotionModel,       titleBarModel,    titleBarShadowModel,
                                   menuHighlightModel,  gameSelectModel,      gameSelectShadowModel};
    auto add = [&all](Ms3dModel* const* group, size_t count) { all.insert(all.end(), group, group + count); };
    add(boardModels, boardVariantCount);
    add(pieceShadowModels, pieceKindCount);
    add(pieceModels, pieceSetCount * 12);
    add(flatPieceModels, 12);
    add(pointerModels, pointerVariantCount);
    add(selectionModels, 2);
    add(titleButtonModels, 2);
    add(menuModels, 2);
    add(clockPanelModels, clockPanelCount);
    add(clockShadowModels, clockPanelCount);
    add(playerDescriptionModels, 6);
    add(playerModels, 6);
    add(playerButtonHighlightModels, 2);
    add(startGameModels, 2);
    add(capturedPieceModels, capturedPieceCount);
    return all;
}

// The texels of texture id, rows from the top, against the named bitmap of the pack.
void expectTextureHolds(uint32_t id, const char* bitmap) {
    SCOPED_TRACE(bitmap);
    ASSERT_NE(id, 0u);
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(readPackEntry(bitmap, appState.packFile, appState.packDirectory, appState.packEntryCount, bytes));
    DecodedBmp bmp;
    ASSERT_EQ(decodeBmp(bytes, bmp), "");
    glBindTexture(GL_TEXTURE_2D, id);
    GLint w = 0, h = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
    ASSERT_EQ(w, bmp.width);
    ASSERT_EQ(h, bmp.height);
    std::vector<uint8_t> texels(static_cast<size_t>(w) * h * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // A grey picture is kept as luminance, which samples as (L, L, L) but reads back as RGB
    // (L, 0, 0): read its one channel and spread it over three.
    GLint luminanceBits = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_LUMINANCE_SIZE, &luminanceBits);
    if (luminanceBits > 0) {
        std::vector<uint8_t> grey(static_cast<size_t>(w) * h);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_LUMINANCE, GL_UNSIGNED_BYTE, grey.data());
        for (size_t i = 0; i < grey.size(); ++i) texels[i * 3] = texels[i * 3 + 1] = texels[i * 3 + 2] = grey[i];
    } else {
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, texels.data());
    }
    // The texture's first row is the picture's bottom row.
    const size_t row = static_cast<size_t>(w) * 3;
    for (int y = 0; y < h; ++y)
        ASSERT_EQ(std::memcmp(&texels[static_cast<size_t>(h - 1 - y) * row], bmp.pixel(0, y), row), 0) << "row " << y;
}

uint32_t textureNamed(const Ms3dModel* model, const char* name) {
    for (const ModelMaterial& m : model->materials)
        if (m.textureName == name) return m.texture;
    return 0;
}

TEST(Catalogue, EverySlotIsLoadedAndEveryNamedTextureLoaded) {
    ASSERT_NE(sceneContext(64, 64), nullptr);
    const std::vector<Ms3dModel*> slots = everySlot();
    EXPECT_EQ(slots.size(), 158u);
    for (size_t i = 0; i < slots.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(slots[i], nullptr);
        EXPECT_GT(slots[i]->groupCount, 0);
        ASSERT_FALSE(slots[i]->materials.empty());
        for (const ModelMaterial& m : slots[i]->materials) {
            // The pick square is drawn only in selection mode and is plain by design.
            if (slots[i] == squareModel && m.textureName.empty()) continue;
            EXPECT_NE(m.texture, 0u) << "texture \"" << m.textureName << "\"";
            if (!m.alphaMapName.empty()) {
                EXPECT_NE(m.alphaMap, 0u) << m.alphaMapName;
            }
        }
    }
}

TEST(Catalogue, RenamesAreInTheLoadedTextures) {
    ASSERT_NE(sceneContext(64, 64), nullptr);
    expectTextureHolds(textureNamed(boardModels[3], "RoseWoodBoxWoodBoard.bmp"), "RoseWoodBoxWoodBoard.bmp");
    expectTextureHolds(textureNamed(boardModels[0], "CanvasBoard.bmp"), "CanvasBoard.bmp");
    expectTextureHolds(textureNamed(pieceModels[1 * 12 + 7], "BlackPiece.bmp"), "BlackPiece.bmp");
    expectTextureHolds(textureNamed(pieceShadowModels[4], "Black.bmp"), "Black.bmp");

    // The dark flat king takes the dark picture and keeps the king's mask; the light one keeps both.
    const ModelMaterial& darkKing = flatPieceModels[11]->materials.at(0);
    EXPECT_EQ(darkKing.textureName, "2DKingBlack.bmp");
    EXPECT_EQ(darkKing.alphaMapName, "2DKingMask.bmp");
    expectTextureHolds(darkKing.texture, "2DKingBlack.bmp");
    expectTextureHolds(darkKing.alphaMap, "2DKingMask.bmp");
    const ModelMaterial& lightKing = flatPieceModels[5]->materials.at(0);
    expectTextureHolds(lightKing.texture, "2DKingWhite.bmp");
    expectTextureHolds(lightKing.alphaMap, "2DKingMask.bmp");
    // Models naming the same bitmap share one texture of it; different bitmaps stay apart.
    EXPECT_EQ(darkKing.alphaMap, lightKing.alphaMap);
    EXPECT_NE(darkKing.texture, lightKing.texture);
    EXPECT_EQ(textureNamed(pieceModels[1 * 12 + 7], "BlackPiece.bmp"), textureNamed(pieceModels[1 * 12 + 8], "BlackPiece.bmp"));
    EXPECT_NE(textureNamed(pieceModels[1 * 12 + 7], "BlackPiece.bmp"), textureNamed(pieceModels[2 * 12 + 7], "BlackPieceMarble.bmp"));
}

// Every material of the model holds the bitmaps it names.
void expectModelTextured(const Ms3dModel* model) {
    for (const ModelMaterial& m : model->materials) {
        expectTextureHolds(m.texture, m.textureName.c_str());
        if (!m.alphaMapName.empty()) expectTextureHolds(m.alphaMap, m.alphaMapName.c_str());
    }
}

bool modelTextured(const Ms3dModel* model) {
    for (const ModelMaterial& m : model->materials)
        if (m.texture == 0) return false;
    return true;
}

// Clicks the menu item that runs the command, as a click on it does.
void runMenuItem(MenuCommand command) {
    for (int menu = 0; menu < menuCount; ++menu)
        for (int item = 0; item < menus[menu].count; ++item)
            if (menus[menu].rows[item].command == command) {
                runMenuCommand(menu, item);
                return;
            }
    FAIL() << "no menu item runs the command";
}

// As the game starts: only the chosen board and piece set are textured; each other one gets
// its textures, the bitmaps it names, when the menu first chooses it, and a second round of
// choices loads nothing again.
TEST(Catalogue, BoardsAndPieceSetsGetTheirTexturesWhenFirstChosen) {
    ASSERT_NE(sceneContext(64, 64, CatalogueTextures::chosenOnly), nullptr);
    const int firstBoard = viewState.boardIndex;
    const int firstSet = viewState.pieceSetIndex;
    for (int b = 0; b < boardVariantCount; ++b) {
        SCOPED_TRACE(b);
        EXPECT_EQ(boardTexturesWaiting[b], b != firstBoard);
        EXPECT_EQ(modelTextured(boardModels[b]), b == firstBoard);
    }
    for (int set = 0; set < pieceSetCount; ++set)
        for (int k = 0; k < 12; ++k) {
            SCOPED_TRACE(set * 12 + k);
            EXPECT_EQ(pieceSetTexturesWaiting[set], set != firstSet);
            EXPECT_EQ(modelTextured(pieceModels[set * 12 + k]), set == firstSet);
        }
    expectModelTextured(boardModels[firstBoard]);

    std::vector<uint32_t> boardTextures(boardVariantCount), setTextures(pieceSetCount);
    for (int round = 0; round < 2; ++round) {
        for (int step = 0; step < boardVariantCount; ++step) {
            const uint32_t generation = catalogueGeneration;
            runMenuItem(MenuCommand::nextBoard);
            const int b = viewState.boardIndex;
            SCOPED_TRACE("board " + std::to_string(b) + " round " + std::to_string(round));
            EXPECT_FALSE(boardTexturesWaiting[b]);
            expectModelTextured(boardModels[b]);
            const uint32_t texture = boardModels[b]->materials.at(0).texture;
            if (round == 0) {
                boardTextures[static_cast<size_t>(b)] = texture;
                // A kept picture drawn before the load is stale after it.
                EXPECT_EQ(catalogueGeneration != generation, b != firstBoard);
            } else {
                EXPECT_EQ(texture, boardTextures[static_cast<size_t>(b)]);
                EXPECT_EQ(catalogueGeneration, generation);
            }
        }
        for (int step = 0; step < pieceSetCount; ++step) {
            runMenuItem(MenuCommand::nextPieceSet);
            const int set = viewState.pieceSetIndex;
            SCOPED_TRACE("set " + std::to_string(set) + " round " + std::to_string(round));
            EXPECT_FALSE(pieceSetTexturesWaiting[set]);
            for (int k = 0; k < 12; ++k) expectModelTextured(pieceModels[set * 12 + k]);
            // The six pieces of a colour share one texture of its bitmap.
            EXPECT_EQ(pieceModels[set * 12 + 0]->materials.at(0).texture, pieceModels[set * 12 + 5]->materials.at(0).texture);
            EXPECT_NE(pieceModels[set * 12 + 0]->materials.at(0).texture, pieceModels[set * 12 + 6]->materials.at(0).texture);
            const uint32_t texture = pieceModels[set * 12]->materials.at(0).texture;
            if (round == 0) setTextures[static_cast<size_t>(set)] = texture;
            else EXPECT_EQ(texture, setTextures[static_cast<size_t>(set)]);
        }
    }
    EXPECT_EQ(viewState.boardIndex, firstBoard);
    EXPECT_EQ(viewState.pieceSetIndex, firstSet);
}

}  // namespace
