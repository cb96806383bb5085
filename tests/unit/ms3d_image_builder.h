/*
 * Keeps a model as plain, editable lists and writes them out as one run of bytes in file order:
 * header, vertices, triangles, groups, materials, timing, joints, then any trailer. A caller adds
 * geometry through addRectGroup or addTriangle, changes any field it wants to bend, and calls
 * bytes() last. Indices and counts are not checked on the way, so an index out of range or an
 * unknown version goes into the image as it stands, which lets a test build images that must be
 * refused.
 */
#pragma once
// Builds MS3D images byte by byte for the model tests: only what the loader reads is
// meaningful, every skipped field is filled with a recognisable junk byte.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

struct Ms3dImage {
    struct Vertex {
        float x, y, z;
        int8_t bone = -1;
    };
    struct Triangle {
        uint16_t v[3];
        float normals[3][3] = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
        float s[3] = {0, 1, 1};
        float t[3] = {0, 0, 1};
    };
    struct Group {
        std::vector<uint16_t> triangles;
        int8_t material = -1;
    };
    struct Material {
        float ambient[4] = {0.2f, 0.2f, 0.2f, 1};
        float diffuse[4] = {0.8f, 0.8f, 0.8f, 1};
        float specular[4] = {0, 0, 0, 1};
        float emissive[4] = {0, 0, 0, 1};
        float shininess = 0;
        std::string texture;
        std::string alphaMap;
    };
    struct Key {
        float seconds;
        float v[3];
    };
    struct Joint {
        std::string name, parent;
        float rotation[3] = {0, 0, 0};
        float position[3] = {0, 0, 0};
        std::vector<Key> rotationKeys, translationKeys;
    };

    std::string magic = "MS3D000000";
    int32_t version = 4;
    std::vector<Vertex> vertices;
    std::vector<Triangle> triangles;
    std::vector<Group> groups;
    std::vector<Material> materials;
    float fps = 24.0f;
    int32_t totalFrames = 30;
    std::vector<Joint> joints;
    std::vector<uint8_t> trailer;  // bytes after the joint section

    // A flat triangle facing +z, corners in counter-clockwise order.
    uint16_t addTriangle(float x0, float y0, float x1, float y1, float x2, float y2, float z = 0.0f, int8_t bone = -1) {
        // The first new corner's index is the vertex count before the pushes, so it is taken here:
        // with 6 vertices stored, the triangle gets corners 6, 7 and 8.
        const uint16_t base = static_cast<uint16_t>(vertices.size());
        vertices.push_back({x0, y0, z, bone});
        vertices.push_back({x1, y1, z, bone});
        vertices.push_back({x2, y2, z, bone});
        Triangle t;
        t.v[0] = base;
        t.v[1] = static_cast<uint16_t>(base + 1);
        t.v[2] = static_cast<uint16_t>(base + 2);
        triangles.push_back(t);
        return static_cast<uint16_t>(triangles.size() - 1);
    }
    // Two triangles covering the rectangle, in one new group with the given material.
    void addRectGroup(float x0, float y0, float x1, float y1, int8_t material, float z = 0.0f, int8_t bone = -1) {
        // The rectangle is split along the diagonal from (x0, y0) to (x1, y1). Corners are not
        // shared, so each call adds six vertices, two triangles and one group; in an image built
        // by these calls alone, group k holds triangles 2k and 2k + 1.
        Group g;
        g.material = material;
        g.triangles.push_back(addTriangle(x0, y0, x1, y0, x1, y1, z, bone));
        g.triangles.push_back(addTriangle(x0, y0, x1, y1, x0, y1, z, bone));
        groups.push_back(g);
    }

    std::vector<uint8_t> bytes() const {
        std::vector<uint8_t> out;
        // Copies the bytes as they lie in memory, so numbers come out in the byte order of the
        // machine that runs the test.
        auto raw = [&](const void* p, size_t n) {
            const uint8_t* b = static_cast<const uint8_t*>(p);
            out.insert(out.end(), b, b + n);
        };
        auto junk = [&](size_t n) { out.insert(out.end(), n, 0xA5); };
        auto u16 = [&](uint16_t v) { raw(&v, 2); };
        auto f32 = [&](float v) { raw(&v, 4); };
        // Fills a fixed field: a shorter string is padded with NULs, a longer one is cut, and one
        // of exactly the field's length leaves no NUL at all.
        auto text = [&](const std::string& s, size_t field) {
            std::vector<char> f(field, 0);
            std::memcpy(f.data(), s.data(), s.size() < field ? s.size() : field);
            raw(f.data(), field);
        };
        // Ten bytes are taken whatever the string holds, so a changed magic must keep ten
        // characters.
        raw(magic.data(), 10);
        raw(&version, 4);
        // Counts are written in 16 bits, so a list may hold at most 65535 entries; 65536 would be
        // stored as 0. With 10 bytes of magic and 4 of version before it, this count lies at
        // offset 14.
        u16(static_cast<uint16_t>(vertices.size()));
        for (const Vertex& v : vertices) {
            junk(1);
            f32(v.x), f32(v.y), f32(v.z);
            raw(&v.bone, 1);
            junk(1);
        }
        u16(static_cast<uint16_t>(triangles.size()));
        for (const Triangle& t : triangles) {
            junk(2);
            for (uint16_t i : t.v) u16(i);
            raw(t.normals, 36);
            raw(t.s, 12);
            raw(t.t, 12);
            junk(2);
        }
        u16(static_cast<uint16_t>(groups.size()));
        for (const Group& g : groups) {
            junk(1);
            text("group", 32);
            u16(static_cast<uint16_t>(g.triangles.size()));
            for (uint16_t i : g.triangles) u16(i);
            raw(&g.material, 1);
        }
        u16(static_cast<uint16_t>(materials.size()));
        for (const Material& m : materials) {
            text("material", 32);
            raw(m.ambient, 16);
            raw(m.diffuse, 16);
            raw(m.specular, 16);
            raw(m.emissive, 16);
            f32(m.shininess);
            junk(5);
            text(m.texture, 128);
            text(m.alphaMap, 128);
        }
        f32(fps);
        junk(4);
        raw(&totalFrames, 4);
        u16(static_cast<uint16_t>(joints.size()));
        for (const Joint& j : joints) {
            junk(1);
            text(j.name, 32);
            text(j.parent, 32);
            raw(j.rotation, 12);
            raw(j.position, 12);
            // Both counts come before either list of keys, and the rotation keys come first.
            u16(static_cast<uint16_t>(j.rotationKeys.size()));
            u16(static_cast<uint16_t>(j.translationKeys.size()));
            for (const Key& k : j.rotationKeys) f32(k.seconds), raw(k.v, 12);
            for (const Key& k : j.translationKeys) f32(k.seconds), raw(k.v, 12);
        }
        out.insert(out.end(), trailer.begin(), trailer.end());
        return out;
    }
};
