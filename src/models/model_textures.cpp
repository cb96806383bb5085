/*
 * Turns the names held by the materials into texture ids, and lets those names be swapped before
 * loading.
 */
#include "assets/bmp_texture.h"
#include "models/model.h"
#include "platform/ascii_case.h"

// An empty name gives id 0 without a look in the pack.
void Model::loadTextures(std::FILE* packFile, const PackEntry* directory, uint32_t entryCount) {
    for (ModelMaterial& m : materials) {
        m.texture = m.textureName.empty() ? 0 : loadTextureFromPack(m.textureName.c_str(), packFile, directory, entryCount);
        m.alphaMap =
            m.alphaMapName.empty() ? 0 : loadTextureFromPack(m.alphaMapName.c_str(), packFile, directory, entryCount);
        m.textureAllBlack = textureAllBlack(m.texture);
    }
}

// Renames take effect at the next loadTextures; the ids already loaded stay.
void Model::replaceTextureName(const char* oldName, const char* newName) {
    if (!oldName || !newName) return;
    for (ModelMaterial& m : materials) {
        // The whole name must match, and the parser has already stripped leading '.' and '\' from
        // it: "WOOD.bmp" finds "wood.bmp", but ".\wood.bmp" does not.
        if (!m.textureName.empty() && equalsIgnoringAsciiCase(m.textureName, oldName)) m.textureName = newName;
    }
}

// An empty newName leaves the material with alpha map 0 at the next loadTextures.
void Model::replaceAlphaMapName(const char* oldName, const char* newName) {
    if (!oldName || !newName) return;
    for (ModelMaterial& m : materials) {
        if (!m.alphaMapName.empty() && equalsIgnoringAsciiCase(m.alphaMapName, oldName)) m.alphaMapName = newName;
    }
}
