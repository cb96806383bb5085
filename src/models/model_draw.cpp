#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "models/model.h"
#include "models/reduced_geometry.h"

namespace {
// The list keeps its own copy of the vertices it was compiled from, and the immediate path
// draws from the triangles, so a slot's array is only needed while its list is compiled.
void releaseSlotVertices(MaterialSlot& slot) { std::vector<InterleavedVertex>().swap(slot.vertices); }

// While models are loaded together, a slot whose vertices equal, byte for byte, those of a
// list already compiled draws from that list: the catalogue loads each piece file once for
// every set and colour, and the driver would otherwise hold a copy of its geometry for each.
// The vertices of every list compiled stay here, for the comparison, until the load ends.
struct CompiledList {
    std::vector<InterleavedVertex> vertices;
    uint32_t listId = 0;
};
bool sharingLists = false;
std::vector<CompiledList> compiledLists;

uint32_t sameListAs(const std::vector<InterleavedVertex>& vertices) {
    if (!sharingLists) return 0;
    for (const CompiledList& c : compiledLists)
        if (c.vertices.size() == vertices.size() &&
            std::memcmp(c.vertices.data(), vertices.data(), vertices.size() * sizeof(InterleavedVertex)) == 0)
            return c.listId;
    return 0;
}

void growBounds(Model& model, const std::vector<InterleavedVertex>& vertices) {
    for (const InterleavedVertex& v : vertices) {
        for (int axis = 0; axis < 3; ++axis) {
            // A coordinate that is not a number stretches the box over all space on its axis.
            const bool finite = std::isfinite(v.position[axis]);
            const float x = finite ? v.position[axis] : -INFINITY;
            const float high = finite ? x : INFINITY;
            if (!model.boundsKnown || x < model.boundsMin[axis]) model.boundsMin[axis] = x;
            if (!model.boundsKnown || high > model.boundsMax[axis]) model.boundsMax[axis] = high;
        }
        model.boundsKnown = true;
    }
}

// A display list drawing the triangles (three vertices a triangle); 0 when none can be made.
GLuint compiledList(const std::vector<InterleavedVertex>& vertices) {
    const GLuint list = glGenLists(1);
    if (list == 0) return 0;
    glNewList(list, GL_COMPILE);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    const char* base = reinterpret_cast<const char*>(vertices.data());
    glVertexPointer(3, GL_FLOAT, sizeof(InterleavedVertex), base);
    glTexCoordPointer(2, GL_FLOAT, sizeof(InterleavedVertex), base + 12);
    glNormalPointer(GL_FLOAT, sizeof(InterleavedVertex), base + 20);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glEndList();
    return list;
}

// The lighter list made for each shared list while lists are shared, so the models loaded from one
// file also hold one copy of its lighter geometry.
struct ReducedList {
    uint32_t fullListId = 0;
    uint32_t reducedListId = 0;
    int32_t reducedTriangleCount = 0;
};
std::vector<ReducedList> reducedLists;

bool reducedGeometryOn = false;
}  // namespace

void Model::buildDisplayLists() {
    boundsKnown = false;
    for (size_t s = 0; s < slots.size() && s < slotUsed.size(); ++s) {
        if (!slotUsed[s]) continue;
        MaterialSlot& slot = slots[s];
        const int32_t count = fillSlotVertices(slot, static_cast<int32_t>(s));
        // The record keeps a 16-bit count; the list always draws the whole array.
        slot.triangleCount = static_cast<int16_t>(count > 32767 ? 32767 : count);
        if (const uint32_t shared = sameListAs(slot.vertices)) {
            growBounds(*this, slot.vertices);
            slot.listId = shared;
            releaseSlotVertices(slot);
            continue;
        }
        const GLuint list = compiledList(slot.vertices);
        if (list == 0) {  // this slot and the later ones draw in immediate mode
            releaseSlotVertices(slot);
            boundsKnown = false;
            return;
        }
        growBounds(*this, slot.vertices);
        slot.listId = list;
        if (sharingLists)
            compiledLists.push_back({std::move(slot.vertices), list});
        releaseSlotVertices(slot);
    }
}

void startSharingLists() {
    sharingLists = true;
    compiledLists.clear();
    reducedLists.clear();
}

void stopSharingLists() {
    sharingLists = false;
    std::vector<CompiledList>().swap(compiledLists);
    std::vector<ReducedList>().swap(reducedLists);
}

void Model::buildReducedLists(float cellSize) {
    if (!useDisplayLists() || triangles.empty()) return;
    for (size_t s = 0; s < slots.size() && s < slotUsed.size(); ++s) {
        MaterialSlot& slot = slots[s];
        if (!slotUsed[s] || slot.listId == 0 || slot.reducedListId != 0) continue;
        if (sharingLists) {
            const auto shared = std::find_if(reducedLists.begin(), reducedLists.end(),
                                             [&slot](const ReducedList& r) { return r.fullListId == slot.listId; });
            if (shared != reducedLists.end()) {
                slot.reducedListId = shared->reducedListId;
                slot.reducedTriangleCount = shared->reducedTriangleCount;
                continue;
            }
        }
        const size_t corners = static_cast<size_t>(fillSlotVertices(slot, static_cast<int32_t>(s))) * 3;
        const std::vector<InterleavedVertex> reduced = clusteredTriangles(slot.vertices, cellSize);
        releaseSlotVertices(slot);
        // A list that would keep most of its triangles is not worth its memory: the full one draws.
        if (!reduced.empty() && reduced.size() * 4 <= corners * 3) slot.reducedListId = compiledList(reduced);
        if (slot.reducedListId != 0) slot.reducedTriangleCount = static_cast<int32_t>(reduced.size() / 3);
        if (sharingLists) reducedLists.push_back({slot.listId, slot.reducedListId, slot.reducedTriangleCount});
    }
}

void drawReducedGeometry(bool on) { reducedGeometryOn = on; }

bool Model::releaseParsedGeometry() {
    if (!useDisplayLists()) return false;
    std::vector<ModelTriangle>().swap(triangles);
    std::vector<ModelVertex>().swap(vertices);
    for (ModelGroup& group : groups) std::vector<int32_t>().swap(group.triangleIndices);
    return true;
}

void Model::drawGroup(int32_t groupIndex) {
    if (groupIndex < 0 || groupIndex >= groupCount) return;
    const ModelGroup& group = groups[static_cast<size_t>(groupIndex)];
    glBegin(GL_TRIANGLES);
    for (int32_t t : group.triangleIndices) {
        if (t < 0 || static_cast<size_t>(t) >= triangles.size()) continue;
        const ModelTriangle& tri = triangles[static_cast<size_t>(t)];
        for (int k = 0; k < 3; ++k) {
            const int32_t vi = tri.vertexIndices[k];
            if (vi < 0 || static_cast<size_t>(vi) >= vertices.size()) continue;
            glTexCoord2f(tri.s[k], tri.t[k]);
            float position[3], normal[3];
            skinnedCorner(tri, k, vertices[static_cast<size_t>(vi)], position, normal);
            glNormal3fv(normal);
            glVertex3fv(position);
        }
    }
    glEnd();
}

bool Model::useDisplayLists() const {
    if (animated) return false;
    for (size_t s = 0; s < slots.size() && s < slotUsed.size(); ++s)
        if (slotUsed[s] && slots[s].listId == 0) return false;
    return true;
}

void Model::drawSlotGeometry(int32_t slotIndex, bool fromList) {
    if (fromList) {
        const MaterialSlot& slot = slots[static_cast<size_t>(slotIndex)];
        glCallList(reducedGeometryOn && slot.reducedListId != 0 ? slot.reducedListId : slot.listId);
        return;
    }
    for (int32_t g = 0; g < groupCount; ++g) {
        const int32_t material = groups[static_cast<size_t>(g)].materialIndex;
        if (slotIndex == 0 ? material < 0 : material == slotIndex - 1) drawGroup(g);
    }
}

namespace {

// Only a texture that modulates the fragment's colour makes every black texel a black pixel.
bool modulating() {
    GLint mode = 0;
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &mode);
    return mode == GL_MODULATE;
}

// First pass multiplies the frame by the alpha map, second adds the texture; no depth test.
// A black texture adds nothing, so its pass is left out (a shadow's mask over a black
// texture is one full pass over its area instead of two).
void drawMaskedPasses(uint32_t alphaMap, uint32_t texture, bool addsNothing, Model& model,
                      void (*geometry)(Model&, int32_t, int32_t), int32_t slotIndex, int32_t groupIndex) {
    glDisable(GL_DEPTH_TEST);
    glBlendFunc(GL_DST_COLOR, GL_ZERO);
    glEnable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, alphaMap);
    glEnable(GL_TEXTURE_2D);
    geometry(model, slotIndex, groupIndex);
    if (!addsNothing) {
        glBlendFunc(GL_ONE, GL_ONE);
        glBindTexture(GL_TEXTURE_2D, texture);
        geometry(model, slotIndex, groupIndex);
    }
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

// Modulated by a texture that is black everywhere, every fragment comes out black whatever
// the lights or the colour: such a slot is drawn black with neither lighting nor texture, so
// the software renderer lights no vertex and fetches no texel (a piece's shadow is all of
// them). Its alpha stays what the fragment would carry (the texture's alpha is one): the lit
// diffuse alpha, or the current colour's.
void drawInBlack(Model& model, void (*geometry)(Model&, int32_t), int32_t slotIndex) {
    const GLboolean lit = glIsEnabled(GL_LIGHTING);
    GLfloat current[4];
    glGetFloatv(GL_CURRENT_COLOR, current);
    GLfloat alpha = current[3];
    if (lit) {
        GLfloat diffuse[4];
        glGetMaterialfv(GL_FRONT, GL_DIFFUSE, diffuse);
        alpha = std::fmin(std::fmax(diffuse[3], 0.0f), 1.0f);
        glDisable(GL_LIGHTING);
    }
    glDisable(GL_TEXTURE_2D);
    glColor4f(0.0f, 0.0f, 0.0f, alpha);
    geometry(model, slotIndex);
    glColor4fv(current);
    if (lit) glEnable(GL_LIGHTING);
}

}  // namespace

void Model::drawSlots(bool withMaterial) {
    if (slots.empty()) return;
    const bool fromList = useDisplayLists();
    if (!fromList && animated) advanceAnimation();
    const GLboolean texturing = glIsEnabled(GL_TEXTURE_2D);

    for (size_t s = 0; s < slots.size() && s < slotUsed.size(); ++s) {
        if (!slotUsed[s]) continue;
        const int32_t slotIndex = static_cast<int32_t>(s);
        if (s == 0) {
            glDisable(GL_TEXTURE_2D);
            drawSlotGeometry(0, fromList);
            continue;
        }
        if (s - 1 >= materials.size()) continue;
        ModelMaterial& m = materials[s - 1];
        if (!withMaterial && m.alphaMap != 0) continue;
        if (withMaterial) {
            glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, m.ambient);
            glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, m.diffuse);
            glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, m.specular);
            glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, m.emissive);
            glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, m.shininess);
        }
        if (m.alphaMap != 0) {
            const bool addsNothing = m.textureAllBlack;
            if (fromList) {
                drawMaskedPasses(
                    m.alphaMap, m.texture, addsNothing, *this,
                    [](Model& model, int32_t slot, int32_t) { model.drawSlotGeometry(slot, true); }, slotIndex, -1);
            } else {
                // The immediate path repeats the whole masked sequence for each group.
                for (int32_t g = 0; g < groupCount; ++g) {
                    if (groups[static_cast<size_t>(g)].materialIndex != slotIndex - 1) continue;
                    drawMaskedPasses(
                        m.alphaMap, m.texture, addsNothing, *this, [](Model& model, int32_t, int32_t group) { model.drawGroup(group); },
                        slotIndex, g);
                }
            }
        } else if (m.texture != 0 && m.textureAllBlack && modulating()) {
            if (fromList)
                drawInBlack(*this, [](Model& model, int32_t slot) { model.drawSlotGeometry(slot, true); }, slotIndex);
            else
                drawInBlack(*this, [](Model& model, int32_t slot) { model.drawSlotGeometry(slot, false); }, slotIndex);
        } else if (m.texture != 0) {
            glBindTexture(GL_TEXTURE_2D, m.texture);
            glEnable(GL_TEXTURE_2D);
            drawSlotGeometry(slotIndex, fromList);
        } else {
            glDisable(GL_TEXTURE_2D);
            drawSlotGeometry(slotIndex, fromList);
        }
    }

    if (texturing) {
        glEnable(GL_TEXTURE_2D);
    } else {
        glDisable(GL_TEXTURE_2D);
    }
}

void Model::draw() { drawSlots(true); }

bool Model::hasMaskedMaterial() const {
    for (size_t s = 1; s < slots.size() && s < slotUsed.size(); ++s)
        if (slotUsed[s] && s - 1 < materials.size() && materials[s - 1].alphaMap != 0) return true;
    return false;
}

void Model::drawWithCurrentMaterial() { drawSlots(false); }
