/*
 * Serialises a model in two passes: the first checks counts, indices and text lengths, the second
 * appends the sections in file order through a small byte writer. Checking everything first lets
 * the second pass narrow its values without testing them again. On failure the output is empty and
 * the error text holds the reason for the first problem found.
 */
#include "formats/ms3d_writer.h"

#include <cstring>

#include "formats/little_endian.h"

namespace {

// Appends to a vector it holds by reference, so the bytes land directly in the caller's buffer,
// which must outlive the writer.
struct ByteWriter {
    std::vector<uint8_t>& out;
    void u8(uint8_t v) { out.push_back(v); }
    void u16(uint16_t v) { put16(out, v); }
    void u32(uint32_t v) { put32(out, v); }
    // Copies the bit pattern instead of converting the value, so 1.0f is stored as 0x3F800000.
    void f32(float v) { uint32_t bits; std::memcpy(&bits, &v, 4); u32(bits); }
    void floats(const float* v, int n) { for (int i = 0; i < n; ++i) f32(v[i]); }
    // A NUL-padded fixed-size text field; the caller has checked that the text fits.
    void text(const std::string& s, size_t field) {
        out.insert(out.end(), s.begin(), s.end());
        // The subtraction is unsigned and would wrap to a huge count if the text were longer than
        // the field.
        out.insert(out.end(), field - s.size(), 0);
    }
};

// The strict comparison keeps room for a closing NUL, so a 32-byte field takes 31 characters. A
// NUL inside the text is refused because a reader would take it as the end of the name.
bool fits(const std::string& s, size_t field, const char* what, std::string& error) {
    if (s.size() < field && s.find('\0') == std::string::npos) return true;
    error = std::string(what) + " \"" + s + "\" does not fit its field";
    return false;
}

}  // namespace

bool writeMs3d(const Ms3dModelData& m, std::vector<uint8_t>& out, std::string& error) {
    out.clear();
    // Materials and joints stop at 127 because they are referred to by int8_t indices, whose
    // highest value is 126 for a table of that size; the other tables are bounded by their 16-bit
    // counts.
    if (m.vertices.size() > 0xFFFF || m.triangles.size() > 0xFFFF || m.groups.size() > 0xFFFF ||
        m.materials.size() > 0x7F || m.joints.size() > 0x7F) {
        error = "too many vertices, triangles, groups, materials or joints";
        return false;
    }
    for (const Ms3dVertex& v : m.vertices) {
        // The cast keeps the comparison signed, so -1, a vertex without a bone, passes; compared
        // with the unsigned size it would become huge and be refused.
        if (v.boneId >= int(m.joints.size())) { error = "vertex bone index out of range"; return false; }
    }
    for (const Ms3dTriangle& t : m.triangles) {
        for (uint16_t i : t.vertexIndices) {
            if (i >= m.vertices.size()) { error = "triangle vertex index out of range"; return false; }
        }
    }
    for (const Ms3dGroup& g : m.groups) {
        if (!fits(g.name, 32, "group name", error)) return false;
        if (g.triangleIndices.size() > 0xFFFF) { error = "group too large"; return false; }
        for (uint16_t i : g.triangleIndices) {
            if (i >= m.triangles.size()) { error = "group triangle index out of range"; return false; }
        }
        if (g.materialIndex >= int(m.materials.size())) { error = "group material index out of range"; return false; }
    }
    for (const Ms3dMaterial& mat : m.materials) {
        if (!fits(mat.name, 32, "material name", error) || !fits(mat.texture, 128, "texture name", error) ||
            !fits(mat.alphaMap, 128, "alpha map name", error))
            return false;
    }
    for (const Ms3dJoint& j : m.joints) {
        if (!fits(j.name, 32, "joint name", error) || !fits(j.parentName, 32, "joint parent name", error)) return false;
        if (j.rotationKeys.size() > 0xFFFF || j.translationKeys.size() > 0xFFFF) {
            error = "too many keyframes";
            return false;
        }
    }

    ByteWriter w{out};
    // The tag fills its ten bytes exactly, so no NUL follows it.
    w.text("MS3D000000", 10);
    w.u32(4);

    w.u16(uint16_t(m.vertices.size()));
    for (const Ms3dVertex& v : m.vertices) {
        w.u8(0);
        w.floats(v.position, 3);
        // An index of -1 is stored as the byte 255.
        w.u8(uint8_t(v.boneId));
        w.u8(0);
    }

    w.u16(uint16_t(m.triangles.size()));
    for (const Ms3dTriangle& t : m.triangles) {
        w.u16(0);
        for (uint16_t i : t.vertexIndices) w.u16(i);
        // Normals go out corner by corner, but texture coordinates as all three s and then all
        // three t.
        for (const float* n : t.normals) w.floats(n, 3);
        w.floats(t.s, 3);
        w.floats(t.t, 3);
        w.u8(t.smoothingGroup);
        w.u8(t.groupIndex);
    }

    w.u16(uint16_t(m.groups.size()));
    for (const Ms3dGroup& g : m.groups) {
        w.u8(0);
        w.text(g.name, 32);
        w.u16(uint16_t(g.triangleIndices.size()));
        for (uint16_t i : g.triangleIndices) w.u16(i);
        w.u8(uint8_t(g.materialIndex));
    }

    w.u16(uint16_t(m.materials.size()));
    for (const Ms3dMaterial& mat : m.materials) {
        w.text(mat.name, 32);
        w.floats(mat.ambient, 4);
        w.floats(mat.diffuse, 4);
        w.floats(mat.specular, 4);
        w.floats(mat.emissive, 4);
        w.f32(mat.shininess);
        w.f32(mat.transparency);
        w.u8(0);
        w.text(mat.texture, 128);
        w.text(mat.alphaMap, 128);
    }

    w.f32(m.animationFps);
    w.f32(m.currentTime);
    w.u32(uint32_t(m.totalFrames));

    w.u16(uint16_t(m.joints.size()));
    for (const Ms3dJoint& j : m.joints) {
        w.u8(0);
        w.text(j.name, 32);
        w.text(j.parentName, 32);
        w.floats(j.rotation, 3);
        w.floats(j.position, 3);
        // Both key counts come before either key list, so a reader knows the two lengths before
        // the first keyframe.
        w.u16(uint16_t(j.rotationKeys.size()));
        w.u16(uint16_t(j.translationKeys.size()));
        for (const Ms3dKeyframe& k : j.rotationKeys) { w.f32(k.time); w.floats(k.values, 3); }
        for (const Ms3dKeyframe& k : j.translationKeys) { w.f32(k.time); w.floats(k.values, 3); }
    }
    return true;
}
