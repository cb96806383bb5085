// The generated asset pack, checked the way the game reads it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "assets/pack.h"
#include "assets/sound.h"
#include "models/model.h"
#include "assets/asset_names.h"
#include "unit/assetgen_file_readers.h"

namespace {

namespace fs = std::filesystem;

// Runs the generator in a temporary directory named after the process id, so test processes
// running side by side do not write to the same file. The path comes back even when the run fails,
// because EXPECT records the failure and carries on. The caller removes the directory.
std::string runAssetgen(const std::string& fileName) {
    fs::path dir = fs::temp_directory_path() / ("assetgen_test_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::string out = (dir / fileName).string();
    // Both paths are quoted so that a space in either does not split the shell command.
    std::string cmd = std::string("\"") + ASSETGEN_PATH + "\" \"" + out + "\"";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    return out;
}

// The pack the build made (a dependency of this test).
std::string builtPack() { return std::string(ORVANE_BINARY_DIR) + "/tools/assetgen/Orvane.ZKT"; }

// A file that cannot be opened gives an empty vector, since the iterator is at its end at once.
// Callers have to check the size before they trust a comparison.
std::vector<uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// A bitmap the game can draw: a strict 24-bit BMP with power-of-two sides.
std::string drawableBmp(const std::vector<uint8_t>& data, DecodedBmp& picture) {
    // An empty string means success, and the decoder's own reason for refusal is passed on
    // unchanged.
    const std::string why = decodeBmp(data, picture);
    if (!why.empty()) return why;
    if (!isPowerOfTwo(picture.width) || !isPowerOfTwo(picture.height)) return "sides not powers of two";
    return "";
}

// A sound the game can play: 16-bit PCM, mono or stereo, at 22.05 or 44.1 kHz.
std::string playableWav(const std::vector<uint8_t>& data) {
    DecodedWav pcm;
    const std::string why = decodeWav(data, pcm);
    if (!why.empty()) return why;
    if (pcm.bits != 16 || (pcm.channels != 1 && pcm.channels != 2) || (pcm.rate != 44100 && pcm.rate != 22050))
        return "not 16-bit PCM at 22.05/44.1 kHz";
    return "";
}

// Folds ASCII letters only, whatever the locale, so "Font0.BMP" and "font0.bmp" give the same key.
std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
}

// Holds the open file next to its directory, because entries are read from the file on demand. It
// has no destructor: the fixture closes the file and frees the directory. The result of
// readPackEntry is not passed on, so a caller of read judges by the bytes it gets.
struct Pack {
    std::FILE* file = nullptr;
    PackEntry* directory = nullptr;
    uint32_t count = 0;
    bool has(const std::string& name) const { return findPackEntry(name.c_str(), file, directory, count) >= 0; }
    std::vector<uint8_t> read(const std::string& name) const {
        std::vector<uint8_t> data;
        readPackEntry(name.c_str(), file, directory, count, data);
        return data;
    }
};

// Every model file of the catalogue.
std::vector<std::string> modelFiles() {
    // Only the models listed here are loaded and checked one by one, so a new catalogue model has
    // to be added here to be covered.
    std::vector<std::string> v = {aboutModelFile,     boardModelFile,         boardShadowModelFile,
                                  flatPieceModelFile, pointerModelFile,       squareModelFile,
                                  selectionModelFile, highlightModelFile,     screenGradientModelFile,
                                  promotionModelFile, titleBarModelFile,      titleBarShadowModelFile,
                                  titleButtonModelFiles[0], titleButtonModelFiles[1], menuHighlightModelFile,
                                  menuModelFile,      clockModelFile,         clockShadowModelFile,
                                  gameSelectModelFile, playerDescriptionModelFile, playersModelFile,
                                  playerButtonHighlightModelFile, startGameModelFile, gameSelectShadowModelFile,
                                  capturedPieceModelFile};
    for (const char* f : pieceModelFiles) v.push_back(f);
    return v;
}

// Every texture and alpha-map name the substitutions put into the models.
std::vector<std::string> substitutedNames() {
    std::vector<std::string> v = {pieceShadowTexture};
    // The arrays arrive as bare pointers, so n must match the real length: too small leaves names
    // unchecked, too large reads past the end. This matters most for the literal counts below.
    auto add = [&](const char* const* names, int n) { v.insert(v.end(), names, names + n); };
    add(boardTextures, boardVariantCount);
    add(whitePieceTextures, pieceSetCount);
    add(blackPieceTextures, pieceSetCount);
    add(flatPieceTextures, 12);
    add(flatPieceMasks, 12);
    add(pointerTextures, pointerVariantCount);
    add(pointerMasks, pointerVariantCount);
    add(selectionTextures, 2);
    add(menuTextures, 2);
    add(menuMasks, 2);
    add(clockPanelTextures, clockPanelCount);
    add(clockPanelMasks, clockPanelCount);
    add(clockShadowMasks, clockPanelCount);
    add(playerDescriptionTextures, 6);
    add(playerDescriptionMasks, 6);
    add(playerMasks, 6);
    add(playerButtonHighlightTextures, 2);
    add(startGameTextures, 2);
    add(capturedPieceMasks, capturedPieceCount);
    return v;
}

// The names each model file must carry, so that the catalogue's substitutions find them.
struct Carried {
    const char* model;
    const char* texture;   // nullptr: no requirement
    const char* alphaMap;
};
// Pairs each model with the names its materials must contain. The clock shadow, for instance, is
// searched for an alpha map only, its texture being nullptr.
std::vector<Carried> carriedNames() {
    std::vector<Carried> v = {
        {boardModelFile, boardTextureOfModel, nullptr},
        {flatPieceModelFile, flatPieceTextureOfModel, flatPieceMaskOfModel},
        {pointerModelFile, pointerTextureOfModel, pointerMaskOfModel},
        {selectionModelFile, selectionTextureOfModel, nullptr},
        {menuModelFile, menuTextureOfModel, menuMaskOfModel},
        {clockModelFile, clockTextureOfModel, clockMaskOfModel},
        {clockShadowModelFile, nullptr, clockShadowMaskOfModel},
        {playerDescriptionModelFile, descriptionTextureOfModel, descriptionMaskOfModel},
        {playersModelFile, nullptr, playersMaskOfModel},
        {playerButtonHighlightModelFile, buttonHighlightTextureOfModel, nullptr},
        {startGameModelFile, startButtonTextureOfModel, nullptr},
        {capturedPieceModelFile, nullptr, capturedMaskOfModel},
    };
    // All piece models carry the same texture name, which stands in for the white and black sets
    // alike.
    for (const char* f : pieceModelFiles) v.push_back({f, pieceTextureOfModel, nullptr});
    return v;
}

// Opens the pack and parses the models once for the whole suite; the tests share them and only
// read. Models that are absent or do not parse are left out of models_ without a message, and the
// parsing test reads them again to report the reason.
class GeneratedPack : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        path_ = new std::string(builtPack());
        pack_ = new Pack;
        pack_->file = std::fopen(path_->c_str(), "rb");
        // ASSERT leaves this function at once, so the directory is never read through a null file.
        ASSERT_NE(pack_->file, nullptr);
        ASSERT_TRUE(readPackDirectory(pack_->directory, pack_->file, pack_->count));
        models_ = new std::map<std::string, std::unique_ptr<Ms3dModel>>;
        for (const std::string& name : modelFiles()) {
            std::vector<uint8_t> data = pack_->read(name);
            if (data.empty()) continue;
            auto model = std::make_unique<Ms3dModel>();
            const char* failure = nullptr;
            if (parseMs3dImage(*model, data.data(), data.size(), &failure)) (*models_)[name] = std::move(model);
        }
    }
    static void TearDownTestSuite() {
        // Copes with a setup that stopped halfway: file and directory start as nullptr, and free
        // and delete accept null. The directory goes before pack_, which holds the pointer to it.
        if (pack_ && pack_->file) std::fclose(pack_->file);
        std::free(pack_ ? pack_->directory : nullptr);
        delete pack_;
        delete models_;
        delete path_;
    }
    // The fixture keeps ownership, so the pointer holds until the suite is torn down. It is
    // nullptr for a model that was not loaded.
    static const Model* model(const std::string& name) {
        auto it = models_->find(name);
        return it == models_->end() ? nullptr : it->second.get();
    }

    static std::string* path_;
    static Pack* pack_;
    static std::map<std::string, std::unique_ptr<Ms3dModel>>* models_;
};
std::string* GeneratedPack::path_ = nullptr;
Pack* GeneratedPack::pack_ = nullptr;
std::map<std::string, std::unique_ptr<Ms3dModel>>* GeneratedPack::models_ = nullptr;

// Gathers the wanted names from the catalogue, the sounds, the fonts and the materials inside the
// models, then looks each one up. Repeats among the wanted names do no harm; repeats in the
// directory are caught separately below.
TEST_F(GeneratedPack, HoldsEveryNameTheGameAsksForExactlyOnce) {
    std::vector<std::string> wanted = modelFiles();
    for (const std::string& n : substitutedNames()) wanted.push_back(n);
    for (const char* n : soundFileNames) wanted.push_back(n);
    for (int i = 0; i < 3; ++i) wanted.push_back("Font" + std::to_string(i) + ".bmp");
    // The names the model files carry themselves.
    for (const auto& [name, m] : *models_) {
        // A material name that no variant replaces is asked for as it stands, so it must be in the
        // pack too.
        for (const ModelMaterial& mat : m->materials) {
            if (!mat.textureName.empty()) wanted.push_back(mat.textureName);
            if (!mat.alphaMapName.empty()) wanted.push_back(mat.alphaMapName);
        }
    }
    for (const std::string& n : wanted) EXPECT_TRUE(pack_->has(n)) << n;

    std::set<std::string> seen;
    for (uint32_t i = 0; i < pack_->count; ++i) {
        // The second member of insert's result is false when the folded name was already there, so
        // entries that differ only in case count as duplicates.
        EXPECT_TRUE(seen.insert(lower(pack_->directory[i].name)).second) << "twice: " << pack_->directory[i].name;
    }
}

// Parses each model afresh instead of using models_, so that a failure can be reported with its
// name and reason. The second half then searches the shared models for the names in carriedNames.
TEST_F(GeneratedPack, EveryModelParsesAndCarriesTheNamesItsVariantsReplace) {
    for (const std::string& name : modelFiles()) {
        std::vector<uint8_t> data = pack_->read(name);
        ASSERT_FALSE(data.empty()) << name;
        Ms3dModel m;
        const char* failure = nullptr;
        ASSERT_TRUE(parseMs3dImage(m, data.data(), data.size(), &failure)) << name << ": " << (failure ? failure : "");
        EXPECT_GT(m.triangleCount, 0) << name;
        // The game keeps a slot's triangle count in 16 bits.
        std::vector<long> perSlot(size_t(m.materialCount) + 1, 0);
        for (const ModelGroup& g : m.groups) {
            // Groups without a material share slot 0 and material i uses slot i + 1. With two
            // materials there are three slots: index -1 goes to slot 0 and index 1 to slot 2.
            size_t slot = g.materialIndex < 0 ? 0 : size_t(g.materialIndex) + 1;
            if (slot < perSlot.size()) perSlot[slot] += g.triangleCount;
        }
        for (long n : perSlot) EXPECT_LE(n, 32767) << name;
        for (const ModelTriangle& t : m.triangles) {
            // Other tests use these indices on the vertex array without a check of their own.
            for (int32_t vi : t.vertexIndices) ASSERT_LT(vi, m.vertexCount) << name;
        }
    }
    for (const Carried& c : carriedNames()) {
        const Model* m = model(c.model);
        ASSERT_NE(m, nullptr) << c.model;
        // A name that is not required counts as found from the start. The || below then stops
        // before packNamesEqual would be given a nullptr.
        bool texture = c.texture == nullptr, alpha = c.alphaMap == nullptr;
        for (const ModelMaterial& mat : m->materials) {
            texture = texture || packNamesEqual(mat.textureName.c_str(), c.texture);
            alpha = alpha || packNamesEqual(mat.alphaMapName.c_str(), c.alphaMap);
        }
        // The message is built only on failure, and then the streamed name cannot be nullptr.
        EXPECT_TRUE(texture) << c.model << " lacks texture " << c.texture;
        EXPECT_TRUE(alpha) << c.model << " lacks alpha map " << c.alphaMap;
    }
}

// Walks the directory itself, not the list of wanted names, so entries nobody asks for are checked
// as well. An entry that is neither .bmp nor .wav must be .ms3d, and a name without a dot fails.
TEST_F(GeneratedPack, EveryBitmapIsA24BitPowerOfTwoImageAndEveryWavIsPcm) {
    int bitmaps = 0, sounds = 0;
    for (uint32_t i = 0; i < pack_->count; ++i) {
        std::string name = pack_->directory[i].name;
        size_t dot = name.rfind('.');
        std::string ext = lower(dot == std::string::npos ? std::string() : name.substr(dot));
        std::vector<uint8_t> data = pack_->read(name);
        if (ext == ".bmp") {
            DecodedBmp p;
            EXPECT_EQ(drawableBmp(data, p), "") << name;
            ++bitmaps;
        } else if (ext == ".wav") {
            EXPECT_EQ(playableWav(data), "") << name;
            ++sounds;
        } else {
            EXPECT_EQ(ext, ".ms3d") << name;
        }
    }
    EXPECT_GT(bitmaps, 0);
    // An exact count, so a spare sound fails just as a missing one does.
    EXPECT_EQ(sounds, soundIdCount);
}

// Every triangle of every model faces the way its corner normals say, so back-face culling
// keeps the surfaces the normals light.
TEST_F(GeneratedPack, TrianglesWindTowardsTheirNormals) {
    for (const auto& [name, m] : *models_) {
        int wrong = 0;
        for (const ModelTriangle& t : m->triangles) {
            const float* a = m->vertices[size_t(t.vertexIndices[0])].location;
            const float* b = m->vertices[size_t(t.vertexIndices[1])].location;
            const float* c = m->vertices[size_t(t.vertexIndices[2])].location;
            float u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]}, v[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
            // The cross product of two edges points to the side from which the corners run
            // counter-clockwise. For (0,0,0), (1,0,0), (0,1,0) it is (0,0,1); with corner normals
            // along +z the dot product below is 3, which passes. Swapping the last two corners
            // gives -3, which counts as wrong.
            float n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
            float len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
            // The length is twice the triangle's area. A sliver this thin has no usable direction,
            // and dividing by its length could be a division by zero.
            if (len < 1e-9f) continue;
            float sum[3] = {0, 0, 0};
            for (int k = 0; k < 3; ++k)
                for (int i = 0; i < 3; ++i) sum[i] += t.normals[k][i];
            // Zero counts as wrong too, which catches corner normals that cancel out or lie in the
            // triangle's plane.
            if ((n[0] * sum[0] + n[1] * sum[1] + n[2] * sum[2]) / len <= 0) ++wrong;
        }
        EXPECT_EQ(wrong, 0) << name << " has " << wrong << " of " << m->triangleCount << " triangles facing away";
    }
}

// The bounds start inside out so that the first vertex replaces both. A model without vertices
// keeps lo above hi.
struct Extent {
    float lo[3] = {1e9f, 1e9f, 1e9f}, hi[3] = {-1e9f, -1e9f, -1e9f};
    float maxRadiusBelow1 = 0;  // widest point of the base, near the board
};
Extent extentOf(const Model& m) {
    Extent e;
    for (const ModelVertex& v : m.vertices) {
        for (int i = 0; i < 3; ++i) {
            e.lo[i] = std::min(e.lo[i], v.location[i]);
            e.hi[i] = std::max(e.hi[i], v.location[i]);
        }
        // The radius is measured from the y axis, so the base is taken to be centred on x = z = 0.
        if (v.location[1] < 1) e.maxRadiusBelow1 = std::max(e.maxRadiusBelow1, std::hypot(v.location[0], v.location[2]));
    }
    return e;
}

TEST_F(GeneratedPack, PiecesStandOnTheirSquareAtStauntonProportions) {
    float previousHeight = 0;
    for (int kind = 0; kind < pieceKindCount; ++kind) {
        const Model* m = model(pieceModelFiles[kind]);
        ASSERT_NE(m, nullptr) << pieceModelFiles[kind];
        Extent e = extentOf(*m);
        EXPECT_NEAR(e.lo[1], 0.0f, 1e-4f) << pieceModelFiles[kind] << " does not stand on y = 0";
        EXPECT_GT(e.maxRadiusBelow1, 2.8f) << pieceModelFiles[kind];
        // Square centres are 10.5 apart, so two neighbours of radius 4 would still leave 2.5
        // between their bases.
        EXPECT_LT(e.maxRadiusBelow1, 4.0f) << pieceModelFiles[kind] << " is wider than a square allows";
        // The base was just checked to lie at y = 0, so the highest vertex is the height.
        float height = e.hi[1];
        // Pawn, rook, knight, bishop, queen, king: each taller than the one before.
        EXPECT_GT(height, previousHeight) << pieceModelFiles[kind];
        previousHeight = height;
    }
    Extent king = extentOf(*model(pieceModelFiles[5]));
    EXPECT_NEAR(king.hi[1], 18.0f, 1.0f);
    // Allows a base radius from 3.6 to 3.9.
    EXPECT_NEAR(2 * king.maxRadiusBelow1, 7.5f, 0.3f);
    // The knight's head reaches forward to -z, its mane back to +z, and it is symmetric in x.
    Extent knight = extentOf(*model(pieceModelFiles[2]));
    // The front must reach at least 0.8 further than the back: with the mane at z = 3, the head
    // has to pass -3.8. A knight turned round fails here.
    EXPECT_LT(knight.lo[2], -(knight.hi[2] + 0.8f));
    EXPECT_NEAR(knight.lo[0], -knight.hi[0], 0.05f);
}

// Interpolates (s, t as the file stores it) on the board's top at (x, z).
bool boardTopUv(const Model& m, float x, float z, float& s, float& tFile) {
    for (const ModelTriangle& t : m.triangles) {
        const float* p[3];
        for (int k = 0; k < 3; ++k) p[k] = m.vertices[size_t(t.vertexIndices[k])].location;
        // Only triangles lying wholly at y = 0 belong to the top, which leaves out the board's
        // sides.
        if (p[0][1] != 0 || p[1][1] != 0 || p[2][1] != 0) continue;
        // Twice the signed area seen from above; zero means the triangle has no inside to
        // interpolate over.
        float d = (p[1][2] - p[2][2]) * (p[0][0] - p[2][0]) + (p[2][0] - p[1][0]) * (p[0][2] - p[2][2]);
        if (std::fabs(d) < 1e-9f) continue;
        // The weights say how close the point is to each corner and sum to 1. With corners (0,0),
        // (1,0), (0,1) in x and z and the point (0.25, 0.25), d is 1 and the weights are 0.5, 0.25
        // and 0.25.
        float w0 = ((p[1][2] - p[2][2]) * (x - p[2][0]) + (p[2][0] - p[1][0]) * (z - p[2][2])) / d;
        float w1 = ((p[2][2] - p[0][2]) * (x - p[2][0]) + (p[0][0] - p[2][0]) * (z - p[2][2])) / d;
        float w2 = 1 - w0 - w1;
        // The small negative margin keeps a point on a shared edge from being rejected by both
        // triangles through rounding.
        if (w0 < -1e-5f || w1 < -1e-5f || w2 < -1e-5f) continue;
        s = w0 * t.s[0] + w1 * t.s[1] + w2 * t.s[2];
        tFile = 1 - (w0 * t.t[0] + w1 * t.t[1] + w2 * t.t[2]);
        return true;
    }
    // No top triangle covers the point, and s and tFile are left as they were.
    return false;
}

// Each square's centre on the board model shows the middle of that square in every board
// texture, light where file + row is even (the near right corner, square 63, is light).
TEST_F(GeneratedPack, BoardSquaresLineUpWithTheSquareCentresInEveryTexture) {
    const Model* board = model(boardModelFile);
    ASSERT_NE(board, nullptr);
    Extent e = extentOf(*board);
    EXPECT_NEAR(e.hi[1], 0.0f, 1e-5f);
    // Eight squares of 10.5 make 84, so the board must reach at least 42 to either side.
    EXPECT_LE(e.lo[0], -42.0f);
    EXPECT_GE(e.hi[0], 42.0f);
    for (int b = 0; b < boardVariantCount; ++b) {
        DecodedBmp pic;
        ASSERT_EQ(drawableBmp(pack_->read(boardTextures[b]), pic), "") << boardTextures[b];
        double lightSum = 0, darkSum = 0;
        float minLight = 1e9f, maxDark = -1;
        for (int s = 0; s < 64; ++s) {
            int file = s % 8, row = s / 8;
            // File 0 lies at -36.75, which is 3.5 squares left of the middle, and file 7 at
            // +36.75. Rows run the same way along z.
            float x = float(file) * 10.5f - 36.75f, z = float(row) * 10.5f - 36.75f;
            float u, v;
            ASSERT_TRUE(boardTopUv(*board, x, z, u, v)) << "square " << s;
            // The square spans 96/1024 of the picture per 9 units; its centre must land
            // within a pixel of the centre of its cell in the picture.
            float px = u * float(pic.width), py = v * float(pic.height);
            // The layout has a border of 64, then cells of 112 whose centre is 56 in. File 0 is
            // centred at 120 and file 7 at 904 of 1024; in a picture 512 wide, file 0 falls at 60.
            float cx = (64.0f + 112.0f * float(file) + 56.0f) * float(pic.width) / 1024.0f;
            float cy = (64.0f + 112.0f * float(row) + 56.0f) * float(pic.height) / 1024.0f;
            ASSERT_NEAR(px, cx, 1.0f) << "square " << s;
            ASSERT_NEAR(py, cy, 1.0f) << "square " << s;
            // Mean brightness over the square's middle (60 of its 112 layout pixels), away
            // from the grain's extremes.
            double sum = 0;
            int n = 0;
            const float layoutPixel = float(pic.width) / 1024.0f;
            for (int dy = -10; dy <= 10; ++dy)
                for (int dx = -10; dx <= 10; ++dx) {
                    // Takes 21 x 21 samples, three layout pixels apart, so they reach 30 either
                    // side of the centre. In a picture 512 wide that is 15 texels each way, and
                    // the int conversion picks the texel holding each sample.
                    const float sx = px + 3.0f * float(dx) * layoutPixel, sy = py + 3.0f * float(dy) * layoutPixel;
                    const uint8_t* c = pic.pixel(int(sx), int(sy));
                    sum += 0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2];
                    ++n;
                }
            float mean = float(sum / n);
            if ((file + row) % 2 == 0) {
                lightSum += mean;
                minLight = std::min(minLight, mean);
            } else {
                darkSum += mean;
                maxDark = std::max(maxDark, mean);
            }
        }
        // Compares the darkest light square with the brightest dark one, so a single odd square is
        // enough to fail. Brightness runs from 0 to 255.
        EXPECT_GT(minLight, maxDark + 40) << boardTextures[b] << ": light and dark squares too alike or swapped";
    }
}

// Whatever size a board picture is stored at, its squares meet exactly on the 8 x 8 grid
// (laid out as 64 + 112 k of 1024): across each inner grid line the step between the two
// texels either side is far larger than the steps just beside it, so no texel straddles two
// squares and no square is shifted by a texel.
TEST_F(GeneratedPack, BoardSquaresMeetOnTheGridInEveryTexture) {
    for (int b = 0; b < boardVariantCount; ++b) {
        DecodedBmp pic;
        ASSERT_EQ(drawableBmp(pack_->read(boardTextures[b]), pic), "") << boardTextures[b];
        // One line position and one field range serve both columns and rows, which holds only for
        // a square picture.
        ASSERT_EQ(pic.width, pic.height) << boardTextures[b];
        auto luminance = [&](int x, int y) {
            const uint8_t* c = pic.pixel(x, y);
            return 0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2];
        };
        // Steps are averaged over the playing field alone, since the border has no squares to
        // meet. At 512 wide the field runs from 32 to 480.
        const int fieldStart = 64 * pic.width / 1024, fieldEnd = pic.width - fieldStart;
        for (int k = 1; k < 8; ++k) {
            ASSERT_EQ((64 + 112 * k) * pic.width % 1024, 0) << boardTextures[b] << ": grid line " << k << " between texels";
            const int line = (64 + 112 * k) * pic.width / 1024;
            for (bool vertical : {true, false}) {
                // Mean absolute step from texel `line + d - 1` to `line + d`, along the line.
                auto step = [&](int d) {
                    double sum = 0;
                    for (int a = fieldStart; a < fieldEnd; ++a)
                        sum += vertical ? std::abs(luminance(line + d, a) - luminance(line + d - 1, a))
                                        : std::abs(luminance(a, line + d) - luminance(a, line + d - 1));
                    return sum / (fieldEnd - fieldStart);
                };
                // A texel blended from both squares would split the jump into two similar steps,
                // say 30 and 30, and 30 is not more than 60. A grid shifted by one texel moves the
                // jump into step(-1) or step(1).
                EXPECT_GT(step(0), 2 * std::max(step(-1), step(1)))
                    << boardTextures[b] << (vertical ? " column " : " row ") << line;
            }
        }
    }
}

// The piece pictures go once round every piece: their left and right edges meet on the
// piece, so the seam must be no rougher than neighbouring columns are on average.
TEST_F(GeneratedPack, PieceTexturesWrapWithoutASeam) {
    for (int set = 0; set < pieceSetCount; ++set) {
        for (const char* name : {whitePieceTextures[set], blackPieceTextures[set]}) {
            DecodedBmp p;
            ASSERT_EQ(drawableBmp(pack_->read(name), p), "") << name;
            // The mean absolute difference between two columns, over all rows and the three colour
            // channels.
            auto columnStep = [&](int a, int b) {
                double sum = 0;
                for (int y = 0; y < p.height; ++y)
                    for (int k = 0; k < 3; ++k) sum += std::abs(int(p.pixel(a, y)[k]) - int(p.pixel(b, y)[k]));
                return sum / (p.height * 3);
            };
            double typical = 0;
            for (int x = 0; x + 1 < p.width; ++x) typical += columnStep(x, x + 1) / (p.width - 1);
            // The last column is compared with the first, as they touch on the piece. The extra
            // 0.5 leaves room for nearly flat pictures, whose typical step is close to zero; a
            // typical step of 3 allows 6.5.
            EXPECT_LE(columnStep(p.width - 1, 0), 2 * typical + 0.5) << name;
        }
    }
}

// The background wall, drawn with only the look-at view (eye at z = 50, 45-degree vertical
// field, far plane 1200), fills the whole view for wide screens too.
TEST_F(GeneratedPack, BackgroundGradientFillsTheViewInsideTheFarPlane) {
    const Model* g = model(screenGradientModelFile);
    ASSERT_NE(g, nullptr);
    Extent e = extentOf(*g);
    float distance = 50 - e.hi[2];
    // The wall must be flat and face the eye squarely, as a single distance is used for the whole
    // view.
    EXPECT_NEAR(e.lo[2], e.hi[2], 1e-3f);
    EXPECT_LT(50 - e.lo[2], 1200.0f);
    // Half the view's height at the wall, from half of the 45-degree field. A wall 1000 away needs
    // about 414 above and below, and at 21:9 about 967 to each side.
    float halfHeight = distance * std::tan(22.5f * 3.14159265f / 180.0f);
    for (float aspect : {4.0f / 3.0f, 16.0f / 9.0f, 21.0f / 9.0f}) {
        // Left and right are checked separately, so a wall that is wide enough but off centre
        // still fails.
        EXPECT_LE(e.lo[0], -halfHeight * aspect) << aspect;
        EXPECT_GE(e.hi[0], halfHeight * aspect) << aspect;
    }
    EXPECT_LE(e.lo[1], -halfHeight);
    EXPECT_GE(e.hi[1], halfHeight);
}

// The second pack goes to its own temporary directory, leaving the built one untouched. Anything
// that varies between runs, such as a time or an unseeded random number written to the pack, would
// show up here.
TEST(AssetgenBuild, AnotherRunWritesTheSameBytesAsTheBuild) {
    std::vector<uint8_t> a = readFile(builtPack());
    std::string again = runAssetgen("again.ZKT");
    std::vector<uint8_t> b = readFile(again);
    std::error_code ignored;
    // Runs only after the bytes are in memory. Passing an error code keeps a failed removal from
    // throwing and failing the test.
    fs::remove_all(fs::path(again).parent_path(), ignored);
    // Without this, two unreadable files would both be empty and compare as equal.
    ASSERT_GT(a.size(), 1000u);
    // The comparison sits inside EXPECT_TRUE so that a failure reports the two sizes and not the
    // contents.
    EXPECT_TRUE(a == b) << "sizes " << a.size() << " and " << b.size();
}

}  // namespace
