#include "assets/bmp_texture.h"
#include "models/model.h"

namespace {

bool namesEqualIgnoringAsciiCase(const std::string& a, const char* b) {
    size_t i = 0;
    for (; i < a.size() && b[i] != '\0'; ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return i == a.size() && b[i] == '\0';
}

}  // namespace

void Model::loadTextures(std::FILE* packFile, const PackEntry* directory, uint32_t entryCount) {
    for (ModelMaterial& m : materials) {
        m.texture = m.textureName.empty() ? 0 : loadTextureFromPack(m.textureName.c_str(), packFile, directory, entryCount);
        m.alphaMap =
            m.alphaMapName.empty() ? 0 : loadTextureFromPack(m.alphaMapName.c_str(), packFile, directory, entryCount);
    }
}

// Renames take effect at the next loadTextures; the ids already loaded stay.
void Model::replaceTextureName(const char* oldName, const char* newName) {
    if (!oldName || !newName) return;
    for (ModelMaterial& m : materials) {
        if (!m.textureName.empty() && namesEqualIgnoringAsciiCase(m.textureName, oldName)) m.textureName = newName;
    }
}

void Model::replaceAlphaMapName(const char* oldName, const char* newName) {
    if (!oldName || !newName) return;
    for (ModelMaterial& m : materials) {
        if (!m.alphaMapName.empty() && namesEqualIgnoringAsciiCase(m.alphaMapName, oldName)) m.alphaMapName = newName;
    }
}
