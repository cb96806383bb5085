#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>

#include "models/model.h"
#include "platform/ascii_case.h"
#include "platform/asset_budget.h"

namespace {

constexpr const char* kTruncated = "MS3D file is truncated.";
constexpr const char* kBadIndex = "MS3D file holds an index out of range.";

// Little-endian reads that never step past the end of the image.
struct Reader {
    const uint8_t* data;
    size_t size;
    size_t pos = 0;

    bool has(size_t n) const { return n <= size - pos; }
    bool skip(size_t n) {
        if (!has(n)) return false;
        pos += n;
        return true;
    }
    bool u8(uint8_t& v) {
        if (!has(1)) return false;
        v = data[pos++];
        return true;
    }
    bool i8(int8_t& v) {
        uint8_t b;
        if (!u8(b)) return false;
        v = static_cast<int8_t>(b);
        return true;
    }
    bool u16(uint16_t& v) {
        if (!has(2)) return false;
        v = static_cast<uint16_t>(data[pos] | (data[pos + 1] << 8));
        pos += 2;
        return true;
    }
    bool u32(uint32_t& v) {
        if (!has(4)) return false;
        v = static_cast<uint32_t>(data[pos]) | (static_cast<uint32_t>(data[pos + 1]) << 8) |
            (static_cast<uint32_t>(data[pos + 2]) << 16) | (static_cast<uint32_t>(data[pos + 3]) << 24);
        pos += 4;
        return true;
    }
    bool i32(int32_t& v) {
        uint32_t u;
        if (!u32(u)) return false;
        v = static_cast<int32_t>(u);
        return true;
    }
    bool f32(float& v) {
        uint32_t u;
        if (!u32(u)) return false;
        std::memcpy(&v, &u, sizeof v);
        return true;
    }
    bool floats(float* v, int n) {
        for (int i = 0; i < n; ++i)
            if (!f32(v[i])) return false;
        return true;
    }
    // A fixed-size name field; the text ends at its NUL or at the end of the field.
    bool name(size_t field, std::string& out) {
        if (!has(field)) return false;
        const char* p = reinterpret_cast<const char*>(data + pos);
        out.assign(p, strnlen(p, field));
        pos += field;
        return true;
    }
};

// Leading '.' and '\' are dropped (".\wood.bmp" -> "wood.bmp"), unless nothing would remain.
std::string stripPathPrefix(const std::string& name) {
    size_t start = 0;
    while (start < name.size() && (name[start] == '.' || name[start] == '\\')) ++start;
    if (start == name.size()) return name;
    return name.substr(start);
}

bool fail(const char** failureText, const char* text) {
    *failureText = text;
    return false;
}

// A count over its limit; the text lives until the next refusal on this thread.
bool failOverLimit(const char** failureText, const char* what, uint64_t count, uint64_t limit) {
    static thread_local char text[160];
    std::snprintf(text, sizeof text, "MS3D file holds %llu %s, more than the %llu a model may have.",
                  static_cast<unsigned long long>(count), what, static_cast<unsigned long long>(limit));
    return fail(failureText, text);
}

// One parse in progress: the model it fills, the reader over the image, where a refusal's
// text goes and, for a parse whose memory the caller charges, the running sum of it.
struct Ms3dParse {
    Model& model;
    Reader in;
    const char** failureText;
    uint64_t* chargeLater;

    bool fail(const char* text) { return ::fail(failureText, text); }
    bool overLimit(const char* what, uint64_t count, uint64_t limit) {
        return failOverLimit(failureText, what, count, limit);
    }
    // Charges memory the model is about to keep to the asset budget, before it is allocated;
    // or, for a parse whose charge is left to the caller, adds it up there.
    bool hold(uint64_t bytes) {
        if (chargeLater) {
            *chargeLater += bytes;
            return true;
        }
        if (!takeAssetMemory(bytes)) return fail("MS3D file does not fit in the memory left for assets.");
        model.assetMemoryHeld += bytes;
        return true;
    }
};

// Each section's records are checked to fit before anything is allocated, so a lying count
// cannot make the parser reserve more than the image could hold.

bool readHeader(Ms3dParse& p) {
    if (!p.in.has(10) || std::memcmp(p.in.data, "MS3D000000", 10) != 0) return p.fail("Not an MS3D file.");
    p.in.skip(10);
    int32_t version = 0;
    if (!p.in.i32(version)) return p.fail(kTruncated);
    if (version < 3) return p.fail("I know nothing about MS3D v1.2");
    return true;
}

bool readVertices(Ms3dParse& p) {
    Model& model = p.model;
    uint16_t vertexCount = 0;
    if (!p.in.u16(vertexCount)) return p.fail(kTruncated);
    if (vertexCount > maxModelVertices) return p.overLimit("vertices", vertexCount, maxModelVertices);
    if (!p.in.has(size_t{vertexCount} * 15)) return p.fail(kTruncated);
    if (!p.hold(uint64_t{vertexCount} * sizeof(ModelVertex))) return false;
    model.vertices.assign(vertexCount, ModelVertex{});
    model.vertexCount = vertexCount;
    for (ModelVertex& v : model.vertices) {
        p.in.skip(1);
        p.in.floats(v.location, 3);
        p.in.i8(v.boneId);
        p.in.skip(1);
    }
    return true;
}

bool readTriangles(Ms3dParse& p) {
    Model& model = p.model;
    uint16_t triangleCount = 0;
    if (!p.in.u16(triangleCount)) return p.fail(kTruncated);
    if (triangleCount > maxModelTriangles) return p.overLimit("triangles", triangleCount, maxModelTriangles);
    if (!p.in.has(size_t{triangleCount} * 70)) return p.fail(kTruncated);
    if (!p.hold(uint64_t{triangleCount} * sizeof(ModelTriangle))) return false;
    model.triangles.assign(triangleCount, ModelTriangle{});
    model.triangleCount = triangleCount;
    for (ModelTriangle& t : model.triangles) {
        p.in.skip(2);
        for (int k = 0; k < 3; ++k) {
            uint16_t index = 0;
            p.in.u16(index);
            t.vertexIndices[k] = index;
        }
        for (int k = 0; k < 3; ++k) p.in.floats(t.normals[k], 3);
        p.in.floats(t.s, 3);
        p.in.floats(t.t, 3);
        for (float& tk : t.t) tk = 1.0f - tk;
        p.in.skip(2);
    }
    return true;
}

bool readGroups(Ms3dParse& p) {
    Model& model = p.model;
    uint16_t groupCount = 0;
    if (!p.in.u16(groupCount)) return p.fail(kTruncated);
    if (!p.in.has(size_t{groupCount} * 36)) return p.fail(kTruncated);
    if (!p.hold(uint64_t{groupCount} * sizeof(ModelGroup))) return false;
    model.groups.clear();
    model.groups.reserve(groupCount);
    // Every triangle index of a group becomes three drawn vertices, so the indices of all
    // groups together are limited, not only each group's.
    uint64_t corners = 0;
    for (uint16_t g = 0; g < groupCount; ++g) {
        ModelGroup group;
        uint16_t count = 0;
        if (!p.in.skip(33) || !p.in.u16(count) || !p.in.has(size_t{count} * 2 + 1)) return p.fail(kTruncated);
        corners += count;
        if (corners > maxModelCorners) return p.overLimit("triangle indices in its groups", corners, maxModelCorners);
        if (!p.hold(uint64_t{count} * sizeof(int32_t))) return false;
        group.triangleCount = count;
        group.triangleIndices.resize(count);
        for (int32_t& index : group.triangleIndices) {
            uint16_t i = 0;
            p.in.u16(i);
            index = i;
        }
        int8_t material = -1;
        p.in.i8(material);
        group.materialIndex = material;
        model.groups.push_back(std::move(group));
        model.groupCount = static_cast<int32_t>(model.groups.size());
    }
    return true;
}

// The materials, and which material slots (slot 0: groups without a material) any group uses.
bool readMaterials(Ms3dParse& p) {
    Model& model = p.model;
    uint16_t materialCount = 0;
    if (!p.in.u16(materialCount)) return p.fail(kTruncated);
    if (materialCount > maxModelMaterials) return p.overLimit("materials", materialCount, maxModelMaterials);
    if (!p.in.has(size_t{materialCount} * 361)) return p.fail(kTruncated);
    // Each material keeps two names of up to 128 bytes; each slot one flag besides itself.
    if (!p.hold(uint64_t{materialCount} * (sizeof(ModelMaterial) + 256) +
                (uint64_t{materialCount} + 1) * (sizeof(MaterialSlot) + 1)))
        return false;
    model.materials.assign(materialCount, ModelMaterial{});
    model.materialCount = materialCount;
    for (ModelMaterial& m : model.materials) {
        std::string name;
        p.in.skip(32);
        p.in.floats(m.ambient, 4);
        p.in.floats(m.diffuse, 4);
        p.in.floats(m.specular, 4);
        p.in.floats(m.emissive, 4);
        p.in.f32(m.shininess);
        p.in.skip(5);
        p.in.name(128, name);
        m.textureName = stripPathPrefix(name);
        p.in.name(128, name);
        m.alphaMapName = stripPathPrefix(name);
    }

    model.slots.assign(size_t{materialCount} + 1, MaterialSlot{});
    model.slotUsed.assign(size_t{materialCount} + 1, 0);
    for (const ModelGroup& group : model.groups) {
        if (group.materialIndex < 0) {
            model.slotUsed[0] = 1;
        } else if (group.materialIndex < materialCount) {
            model.slotUsed[static_cast<size_t>(group.materialIndex) + 1] = 1;
        }
    }
    return true;
}

// Triangle and group indices, checked once every section they point into is known.
bool checkMeshIndices(Ms3dParse& p) {
    const Model& model = p.model;
    for (const ModelTriangle& t : model.triangles)
        for (int32_t v : t.vertexIndices)
            if (v >= model.vertexCount) return p.fail(kBadIndex);
    for (const ModelGroup& group : model.groups)
        for (int32_t index : group.triangleIndices)
            if (index >= model.triangleCount) return p.fail(kBadIndex);
    return true;
}

bool readAnimationHeader(Ms3dParse& p) {
    Model& model = p.model;
    float fps = 0.0f, currentTime = 0.0f;
    int32_t totalFrames = 0;
    if (!p.in.f32(fps) || !p.in.f32(currentTime) || !p.in.i32(totalFrames)) return p.fail(kTruncated);
    model.animationFps = fps;
    model.totalFrames = totalFrames;
    model.totalTimeMs = static_cast<double>(totalFrames) * 1000.0 / static_cast<double>(fps);
    return true;
}

// First pass over the joints, on a copy of the reader: each joint record fits, the keyframes
// of all joints together stay within their limit and are charged, and the first joint of each
// name (A-Z folded) is indexed, so a parent may be found wherever it lies, in one lookup.
bool scanJoints(Ms3dParse& p, uint16_t jointCount, std::unordered_map<std::string, uint16_t>& firstJointByName) {
    Reader scan = p.in;
    uint64_t keyframes = 0;
    for (uint16_t j = 0; j < jointCount; ++j) {
        std::string name;
        uint16_t rotationKeys = 0, translationKeys = 0;
        if (!scan.skip(1) || !scan.name(32, name) || !scan.skip(32 + 24) || !scan.u16(rotationKeys) ||
            !scan.u16(translationKeys) || !scan.skip((size_t{rotationKeys} + translationKeys) * 16)) {
            return p.fail(kTruncated);
        }
        firstJointByName.emplace(foldedAsciiCase(name), j);
        keyframes += uint64_t{rotationKeys} + translationKeys;
    }
    if (keyframes > maxModelKeyframes) return p.overLimit("keyframes", keyframes, maxModelKeyframes);
    return p.hold(keyframes * sizeof(Keyframe));
}

bool readJoints(Ms3dParse& p) {
    Model& model = p.model;
    uint16_t jointCount = 0;
    if (!p.in.u16(jointCount)) return p.fail(kTruncated);
    if (jointCount > maxModelJoints) return p.overLimit("joints", jointCount, maxModelJoints);
    if (!p.in.has(size_t{jointCount} * 93)) return p.fail(kTruncated);
    if (!p.hold(uint64_t{jointCount} * sizeof(Joint))) return false;
    model.joints.assign(jointCount, Joint{});
    model.jointCount = jointCount;
    std::unordered_map<std::string, uint16_t> firstJointByName;
    firstJointByName.reserve(jointCount);
    if (!scanJoints(p, jointCount, firstJointByName)) return false;

    for (uint16_t j = 0; j < jointCount; ++j) {
        Joint& joint = model.joints[j];
        std::string name, parentName;
        uint16_t rotationKeys = 0, translationKeys = 0;
        p.in.skip(1);
        p.in.name(32, name);
        p.in.name(32, parentName);
        joint.parent = -1;
        if (!parentName.empty()) {
            auto parent = firstJointByName.find(foldedAsciiCase(parentName));
            if (parent == firstJointByName.end()) return p.fail("Unable to find parent bone in MS3D file");
            joint.parent = parent->second;
        }
        p.in.floats(joint.localRotation, 3);
        p.in.floats(joint.localTranslation, 3);
        p.in.u16(rotationKeys);
        p.in.u16(translationKeys);
        joint.rotationKeyCount = rotationKeys;
        joint.translationKeyCount = translationKeys;
        joint.rotationKeys.assign(rotationKeys, Keyframe{});
        joint.translationKeys.assign(translationKeys, Keyframe{});
        for (int32_t kind = 0; kind < 2; ++kind) {
            const bool isRotation = kind == 0;
            const uint16_t count = isRotation ? rotationKeys : translationKeys;
            for (uint16_t k = 0; k < count; ++k) {
                float seconds = 0.0f, values[3] = {0.0f, 0.0f, 0.0f};
                p.in.f32(seconds);
                p.in.floats(values, 3);
                model.setKeyframe(j, k, seconds * 1000.0f, values, isRotation);
            }
        }
    }

    for (const ModelVertex& v : model.vertices)
        if (v.boneId != -1 && (v.boneId < 0 || v.boneId >= jointCount)) return p.fail(kBadIndex);
    return true;
}

// The drawn vertices of the used slots, in the model's slot arrays (held only while the lists
// are compiled) and again in its display lists.
bool holdDrawnVertices(Ms3dParse& p) {
    uint64_t drawnCorners = 0;
    for (const ModelGroup& group : p.model.groups)
        if (group.materialIndex < p.model.materialCount) drawnCorners += group.triangleIndices.size();
    return p.hold(drawnCorners * 3 * sizeof(InterleavedVertex) * 2);
}

}  // namespace

bool parseMs3dImage(Model& model, const uint8_t* data, size_t size, const char** failureText, uint64_t* chargeLater) {
    const char* unused = nullptr;
    if (!data) size = 0;
    Ms3dParse parse{model, Reader{data, size}, failureText ? failureText : &unused, chargeLater};
    if (!readHeader(parse) || !readVertices(parse) || !readTriangles(parse) || !readGroups(parse) ||
        !readMaterials(parse) || !checkMeshIndices(parse) || !readAnimationHeader(parse) || !readJoints(parse) ||
        !holdDrawnVertices(parse))
        return false;
    model.setupJoints();
    model.restartAnimation();
    return true;
}
