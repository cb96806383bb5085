#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "assets/pack.h"
#include "models/matrix.h"
#include "models/timer.h"

struct ModelVertex {
    int8_t boneId = -1;  // joint the vertex follows, -1 for none
    float location[3] = {0.0f, 0.0f, 0.0f};
};

struct ModelTriangle {
    float normals[3][3] = {};
    float s[3] = {};
    float t[3] = {};  // 1 - t of the file
    int32_t vertexIndices[3] = {};
};

struct ModelGroup {
    int32_t materialIndex = -1;  // -1: no material
    int32_t triangleCount = 0;
    std::vector<int32_t> triangleIndices;
};

struct ModelMaterial {
    float ambient[4] = {};
    float diffuse[4] = {};
    float specular[4] = {};
    float emissive[4] = {};
    float shininess = 0.0f;
    uint32_t texture = 0;  // 0: none
    std::string textureName;
    uint32_t alphaMap = 0;  // 0: none
    std::string alphaMapName;
    // Whether every texel of the texture is black, as the loader found it: the masked draw's
    // adding pass would add nothing, and a modulated draw comes out black whatever the lights.
    bool textureAllBlack = false;
};

// One element of a slot's vertex array; this layout is handed to OpenGL as it is.
struct InterleavedVertex {
    float position[3];
    float texCoord[2];
    float normal[3];
};
static_assert(sizeof(InterleavedVertex) == 32, "interleaved vertices are 32 bytes");
static_assert(offsetof(InterleavedVertex, texCoord) == 12, "texture coordinates at byte 12");
static_assert(offsetof(InterleavedVertex, normal) == 20, "normal at byte 20");

// Draw data of one material: slot 0 for groups without material, slot i for material i - 1.
struct MaterialSlot {
    std::vector<InterleavedVertex> vertices;  // three per triangle; released once the list holds them
    uint32_t listId = 0;                      // 0: no display list
    uint32_t reducedListId = 0;               // the lighter list of moving frames; 0: none
    int32_t reducedTriangleCount = 0;
    int16_t triangleCount = 0;
};

struct Keyframe {
    int32_t jointIndex = 0;
    float timeMs = 0.0f;
    float values[3] = {0.0f, 0.0f, 0.0f};  // radians for rotation keys, a position otherwise
};

struct Joint {
    float localRotation[3] = {0.0f, 0.0f, 0.0f};
    float localTranslation[3] = {0.0f, 0.0f, 0.0f};
    Matrix4 absolute;
    Matrix4 relative;
    int32_t rotationKeyCount = 0;
    int32_t translationKeyCount = 0;
    std::vector<Keyframe> translationKeys;
    std::vector<Keyframe> rotationKeys;
    int32_t currentTranslationKey = 0;
    int32_t currentRotationKey = 0;
    Matrix4 final;
    int32_t parent = -1;
};

class Model {
public:
    Model();
    virtual ~Model();
    virtual bool loadFromFile(const char* fileName) = 0;
    virtual bool loadFromResource(int32_t resourceId, const char* resourceType) = 0;
    virtual bool loadFromPack(const char* name, std::FILE* packFile, const PackEntry* directory,
                              uint32_t entryCount) = 0;

    // Textures (OpenGL context needed).
    void loadTextures(std::FILE* packFile, const PackEntry* directory, uint32_t entryCount);
    void replaceTextureName(const char* oldName, const char* newName);
    void replaceAlphaMapName(const char* oldName, const char* newName);

    // Drawing (OpenGL context needed).
    void buildDisplayLists();
    int32_t fillSlotVertices(MaterialSlot& slot, int32_t slotIndex);  // no OpenGL
    // Corner k of a triangle as drawn: with a valid joint, the vertex moved and the normal
    // turned by the joint's final matrix (renormalised; a zero normal stays zero), otherwise
    // both as stored.
    void skinnedCorner(const ModelTriangle& triangle, int k, const ModelVertex& vertex, float position[3],
                       float normal[3]) const;
    // For a still model whose lists are all compiled: gives back the parsed triangles,
    // vertices and group triangle lists (about 70 bytes a triangle), which only the immediate
    // path and a new compilation read; counts stay as parsed. Afterwards the model draws from
    // its lists only, and nothing if it is later set to animate. False (and nothing given
    // back) when the model would not draw from lists.
    bool releaseParsedGeometry();
    // For a still model whose lists are compiled and whose parsed triangles are still held: a
    // lighter list per slot (clusteredTriangles), drawn instead while drawReducedGeometry is on.
    // A slot it would not make much lighter keeps only its full list.
    void buildReducedLists(float cellSize);
    void draw();
    void drawWithCurrentMaterial();
    // True when some drawn material has an alpha map: drawWithCurrentMaterial leaves those
    // out, so it then covers less than draw.
    bool hasMaskedMaterial() const;
    void drawGroup(int32_t groupIndex);

    // Skeleton (no OpenGL).
    void setKeyframe(int32_t jointIndex, int32_t keyIndex, float timeMs, const float values[3], bool isRotation);
    void setupJoints();
    void restartAnimation();
    void advanceAnimation();

    bool animated = false;
    int32_t groupCount = 0;
    std::vector<ModelGroup> groups;
    int32_t materialCount = 0;
    std::vector<ModelMaterial> materials;
    int32_t triangleCount = 0;
    std::vector<ModelTriangle> triangles;
    int32_t vertexCount = 0;
    std::vector<ModelVertex> vertices;
    int32_t jointCount = 0;
    std::vector<Joint> joints;
    std::unique_ptr<Timer> timer;
    double totalTimeMs = 0.0;
    float animationFps = 0.0f;
    int32_t totalFrames = 0;
    bool looping = false;
    std::vector<MaterialSlot> slots;  // materialCount + 1 once loaded
    std::vector<uint8_t> slotUsed;    // materialCount + 1 once loaded
    // The box around every vertex the display lists draw, known once they are compiled.
    bool boundsKnown = false;
    float boundsMin[3] = {};
    float boundsMax[3] = {};
    uint64_t assetMemoryHeld = 0;     // charged to the asset budget by the parser; returned at destruction

private:
    bool useDisplayLists() const;
    void drawSlotGeometry(int32_t slotIndex, bool fromList);
    void drawSlots(bool withMaterial);
};

class Ms3dModel : public Model {
public:
    bool loadFromFile(const char* fileName) override;
    bool loadFromResource(int32_t resourceId, const char* resourceType) override;
    bool loadFromPack(const char* name, std::FILE* packFile, const PackEntry* directory,
                      uint32_t entryCount) override;
    // Parses a complete MS3D image of size bytes, then compiles the display lists.
    // sourceName only names the model in the failure report.
    virtual bool parseModelData(const uint8_t* data, size_t size, const char* sourceName);
};

// Limits on one model, far above any model of the game (the largest, a knight, has 7051
// vertices, 14032 triangles, one material and no joints): a file over them is refused as
// damaged, with the reason as its failure text. The triangle indices of all groups together
// (each drawn as three vertices) are limited, so that groups repeating the same triangles
// cannot multiply the memory. A group's material index is a signed byte, so no group can
// use more than 128 materials (and each material loads its textures). An entry or file
// larger than maxModelFileBytes is refused before it is read whole. The memory a model
// keeps is charged to the asset budget (platform/asset_budget.h) section by section, before
// it is allocated.
constexpr uint32_t maxModelFileBytes = 16u << 20;
constexpr uint32_t maxModelVertices = 32768;
constexpr uint32_t maxModelTriangles = 32768;
constexpr uint32_t maxModelCorners = 65536;
constexpr uint32_t maxModelMaterials = 128;
constexpr uint32_t maxModelJoints = 256;
constexpr uint32_t maxModelKeyframes = 65536;

// The parsing half of parseModelData, without any OpenGL call: fills the model from the
// image, sets up the joints and restarts the animation. On a refused image returns false
// with failureText set; what was read before the fault stays in the model. With chargeLater,
// nothing is charged to the asset budget: what the model keeps is added up there instead, for
// a caller that charges it in one go (a parse whose every charge fits is one whose sum fits).
bool parseMs3dImage(Model& model, const uint8_t* data, size_t size, const char** failureText,
                    uint64_t* chargeLater = nullptr);

// Between these calls (one OpenGL context current throughout, and no list deleted), a model
// whose slot has the very vertices of a list compiled before draws from that list instead of
// compiling its own: models loaded from one file several times hold one copy of its geometry.
void startSharingLists();
void stopSharingLists();

// While on, models draw their lighter lists where they have them (a moving frame drawn at a
// reduced scale); the pick and every still frame draw the full ones.
void drawReducedGeometry(bool on);

// "Couldn't load the model %s" in a box captioned "Error", then a quit message: start-up
// carries on and the main loop ends at its next message check. Only the first failure of the
// run shows the box; later ones write the same line on stderr.
void reportModelLoadFailure(const char* name);
// How the failure box is shown; tests replace it to see the box without a display.
extern void (*modelFailureBox)(const char* text, const char* caption);
// Failures reported so far in this run; tests set it back to 0 to see the box again.
extern int modelFailuresReported;

// Resources compiled into the program, found by numeric id (low 16 bits) and type.
struct EmbeddedResource {
    uint16_t id;
    const char* type;
    const uint8_t* bytes;
    size_t size;
};
void registerEmbeddedResource(uint16_t id, const char* type, const uint8_t* bytes, size_t size);
const EmbeddedResource* findEmbeddedResource(uint16_t id, const char* type);
