/*
 * Draws small models built in memory into a 64 x 64 window, then checks the pixels read back, the
 * OpenGL state left behind and the vertices sent down the pipeline. A test fills an Ms3dImage, has
 * load parse it, which also compiles the display lists, sets textures by hand or through
 * loadTextures, and draws. ModelDraw prepares the context and a known state for each test;
 * ModelDrawPaths runs its tests twice, with the lists kept and with them dropped. The failure box,
 * list sharing, reduced drawing and the timer clock are process-wide settings, so a test that
 * changes one puts it back before it ends.
 */
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "assets/bmp_texture.h"
#include "gl/model_test_bmp.h"
#include "models/model.h"
#include "pack_writer.h"
#include "support/gl_context.h"
#include "unit/ms3d_image_builder.h"
#include "unit/timer_fake_clock.h"
#include "support/temp_path.h"

namespace {

// The clear colour has three different channels, none of them 0 or 255, so a swapped channel, a
// black draw and a white draw can each be told from untouched background.
constexpr uint32_t kBackground = 0xC86428;  // (200, 100, 40)

// Index 0 is red, 1 green and 2 blue: for 0xC86428 and i = 2 the shift is 0, which leaves 0x28 =
// 40.
int channel(uint32_t c, int i) { return static_cast<int>((c >> (16 - 8 * i)) & 0xFF); }

::testing::AssertionResult near(uint32_t actual, uint32_t expected, int tolerance = 3) {
    // Channels are compared one at a time, so errors in different channels do not add up; a
    // difference of exactly the tolerance still passes, which leaves room for rounding in blending
    // and lighting.
    for (int i = 0; i < 3; ++i) {
        if (std::abs(channel(actual, i) - channel(expected, i)) > tolerance) {
            char text[64];
            std::snprintf(text, sizeof text, "pixel %06X, expected %06X", actual, expected);
            return ::testing::AssertionFailure() << text;
        }
    }
    return ::testing::AssertionSuccess();
}

// Takes the place of modelFailureBox while a test runs and discards both strings, so a model that
// is refused on purpose does not reach the box that was installed before.
void ignoreBox(const char*, const char*) {}

// The context is a member, so every test gets a fresh one and no texture, list or state carries
// over from the test before. The failure box is global and outlives the context, which is why it
// is saved and restored.
class ModelDraw : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.ok()) << "no OpenGL context (is DISPLAY set?)";
        savedBox = modelFailureBox;
        modelFailureBox = ignoreBox;
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // One unit is one pixel of the 64 x 64 window, so the corners given to addRectGroup are
        // window coordinates. Depths from -10 to 10 stay visible, with larger z nearer to the
        // viewer.
        glOrtho(0, 64, 0, 64, -10, 10);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_LIGHTING);
        glDisable(GL_CULL_FACE);
        // With the default depth function a second draw at the same depth is rejected, so tests
        // that draw twice clear the depth buffer as well as the colour in between.
        glEnable(GL_DEPTH_TEST);
        // With lighting off, this white is what an untextured surface shows, hence the 0xFFFFFF
        // expected in several tests.
        glColor3f(1, 1, 1);
        glClearColor(channel(kBackground, 0) / 255.0f, channel(kBackground, 1) / 255.0f,
                     channel(kBackground, 2) / 255.0f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    void TearDown() override {
        modelFailureBox = savedBox;
        // OpenGL keeps an error until it is read, so this one check covers the calls made during
        // the whole test.
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }

    // A 2 x 2 picture of one colour, uploaded by the game's own loader.
    static uint32_t solidTexture(uint32_t rgb) {
        const std::vector<uint8_t> bmp = TestPicture(2, 2, rgb).bmp();
        const uint32_t id = decodeBmpTexture(bmp.data(), bmp.size());
        // Unbinding makes the draw under test bind the texture itself; one left bound here could
        // hide a missing bind.
        glBindTexture(GL_TEXTURE_2D, 0);
        return id;
    }
    // The material's texture as Model::loadTextures sets it: with whether it is all black.
    static void setTexture(ModelMaterial& material, uint32_t rgb) {
        material.texture = solidTexture(rgb);
        // The flag is computed from the uploaded texture and has to follow each change of it,
        // because the draw treats slots with an all-black texture in a way of their own.
        material.textureAllBlack = textureAllBlack(material.texture);
    }
    // A failed assertion in here leaves this helper and not the calling test, which then goes on
    // with an unparsed model and is reported as failed.
    static void load(Ms3dModel& model, const Ms3dImage& img) {
        std::vector<uint8_t> data = img.bytes();
        ASSERT_TRUE(model.parseModelData(data.data(), data.size(), "test.ms3d"));
    }
    // Deletes the full lists only; reducedListId is not touched. Call it on models loaded outside
    // list sharing, since a shared list would vanish for the other models that use it too.
    static void dropLists(Model& model) {
        for (MaterialSlot& slot : model.slots) {
            if (slot.listId) glDeleteLists(slot.listId, 1);
            // A zero id is what sends the slot to immediate mode. With the old id kept, the draw
            // would call a deleted list, which OpenGL silently ignores, and the slot would be
            // blank.
            slot.listId = 0;
        }
    }

    TestGlContext gl{64, 64};
    void (*savedBox)(const char*, const char*) = nullptr;
};

// Both draw paths: compiled lists, and immediate mode once the lists are gone.
class ModelDrawPaths : public ModelDraw, public ::testing::WithParamInterface<bool> {
protected:
    // The parameter is true for display lists, which load has already compiled, so only the
    // immediate case has work to do. It must therefore run after load.
    void prepare(Ms3dModel& model) {
        if (!GetParam()) dropLists(model);
    }
    // One material over a group covering the whole window, on the path under test.
    void loadWindowRect(Ms3dModel& model) {
        Ms3dImage img;
        img.materials.resize(1);
        img.addRectGroup(0, 0, 64, 64, 0);
        load(model, img);
        prepare(model);
    }
};

TEST_P(ModelDrawPaths, MaskedMaterialMultipliesThenAddsAndLeavesFixedState) {
    Ms3dModel model;
    loadWindowRect(model);
    // Textures can be assigned after the lists are compiled, because the lists hold geometry and
    // the draw binds the material's textures itself.
    model.materials[0].alphaMap = solidTexture(0x808080);
    setTexture(model.materials[0], 0x003C00);

    // The state is set to differ from what is expected afterwards: blending on with other factors
    // and the depth test off. The checks below can then pass only if the draw sets these itself.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_TEXTURE_2D);
    model.draw();

    // Background times one half, plus the texture's green.
    EXPECT_TRUE(near(gl.pixel(32, 32), 0x646E14));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    GLint src = 0, dst = 0;
    glGetIntegerv(GL_BLEND_SRC, &src);
    glGetIntegerv(GL_BLEND_DST, &dst);
    // GL_ONE, GL_ONE are the factors of the second, adding pass; they stay set although blending
    // itself is switched off.
    EXPECT_EQ(src, GL_ONE);
    EXPECT_EQ(dst, GL_ONE);
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(static_cast<uint32_t>(bound), model.materials[0].texture);
}

TEST_P(ModelDrawPaths, MaskedPartsIgnoreTheDepthBuffer) {
    Ms3dImage img;
    img.materials.resize(1);
    img.addRectGroup(0, 0, 64, 64, 0, -5.0f);  // far behind what the depth buffer holds
    Ms3dModel model;
    load(model, img);
    prepare(model);
    // A black mask multiplies the background to zero and a black texture adds nothing, so a masked
    // part that gets through leaves pure black.
    model.materials[0].alphaMap = solidTexture(0x000000);
    setTexture(model.materials[0], 0x000000);
    // Depth is cleared to 0, the nearest value, while the rectangle at z = -5 lies at 0.75, so a
    // depth-tested draw would lose every fragment. The clear value then goes back to 1 for later
    // clears.
    glClearDepth(0.0);
    glClear(GL_DEPTH_BUFFER_BIT);
    glClearDepth(1.0);
    model.draw();
    EXPECT_TRUE(near(gl.pixel(10, 10), 0x000000));
}

TEST_P(ModelDrawPaths, TexturedMaterialIsTexturedWhateverTheTexturingStateBefore) {
    Ms3dModel model;
    loadWindowRect(model);
    // Blue differs from both the white current colour and the background, so an untextured draw
    // and a missing draw both fail the check.
    setTexture(model.materials[0], 0x0000FF);
    for (bool texturingBefore : {false, true}) {
        SCOPED_TRACE(texturingBefore);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        if (texturingBefore) {
            glEnable(GL_TEXTURE_2D);
        } else {
            glDisable(GL_TEXTURE_2D);
        }
        model.draw();
        EXPECT_TRUE(near(gl.pixel(32, 32), 0x0000FF));
        // The draw has to turn texturing on for its own use and then restore the caller's setting,
        // whichever it was.
        EXPECT_EQ(glIsEnabled(GL_TEXTURE_2D) == GL_TRUE, texturingBefore);
    }
}

// A slot modulated by an all-black texture draws what the textured draw would: black, with
// the alpha of the lit fragment or of the current colour, blended as set. A texture that
// blends the colour towards the environment's shows the colour where it is black. The colour
// and lighting are left as found.
TEST_P(ModelDrawPaths, BlackTexturedSlotBlendsAsTheTexturedDrawWouldAndLeavesColourAndLighting) {
    struct Case {
        const char* name;
        bool lit;
        GLint envMode;
        uint32_t expected;  // over (200, 100, 40)
    };
    // Over (200, 100, 40), black at alpha one half gives (100, 50, 20), and at one quarter (150,
    // 75, 30). With GL_BLEND a black texture leaves the white colour, so one quarter of 255 is
    // added to the latter: (214, 139, 94), or 0xD68B5E.
    const Case cases[] = {
        {"lit, diffuse alpha one half", true, GL_MODULATE, 0x643214},
        {"unlit, colour alpha one quarter", false, GL_MODULATE, 0x964B1E},
        {"unlit, the texture blending", false, GL_BLEND, 0xD68B5E},
    };
    Ms3dModel model;
    loadWindowRect(model);
    setTexture(model.materials[0], 0x000000);
    // The alpha of one half counts only in the lit case, where OpenGL takes a fragment's alpha
    // from the diffuse material. Unlit cases take the 0.25 of the current colour instead, so the
    // two sources cannot be confused.
    const float diffuse[4] = {0.8f, 0.8f, 0.8f, 0.5f};
    for (int i = 0; i < 4; ++i) model.materials[0].diffuse[i] = diffuse[i];
    glEnable(GL_LIGHT0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, c.envMode);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        if (c.lit) glEnable(GL_LIGHTING);
        glColor4f(1.0f, 1.0f, 1.0f, 0.25f);
        model.draw();
        EXPECT_TRUE(near(gl.pixel(32, 32), c.expected));
        EXPECT_EQ(glIsEnabled(GL_LIGHTING) == GL_TRUE, c.lit);
        // A slot drawn black without its texture could leave black, or another alpha, as the
        // current colour; red and alpha are read back to show that the caller's colour survives.
        GLfloat colour[4];
        glGetFloatv(GL_CURRENT_COLOR, colour);
        EXPECT_FLOAT_EQ(colour[3], 0.25f);
        EXPECT_FLOAT_EQ(colour[0], 1.0f);
        // Each case starts from the same state: lighting is only ever switched on above, so
        // without this the unlit cases would inherit it from the lit one.
        glDisable(GL_LIGHTING);
        glDisable(GL_BLEND);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    }
    glDisable(GL_LIGHT0);
}

TEST_P(ModelDrawPaths, GroupsWithoutMaterialAndPlainMaterialsDrawUntextured) {
    Ms3dImage img;
    img.materials.resize(1);
    img.addRectGroup(0, 0, 32, 64, -1);
    img.addRectGroup(32, 0, 64, 64, 0);
    Ms3dModel model;
    load(model, img);
    prepare(model);
    // A red texture is bound and texturing is on, so a group that fails to switch texturing off
    // comes out red instead of white.
    glBindTexture(GL_TEXTURE_2D, solidTexture(0xFF0000));
    glEnable(GL_TEXTURE_2D);
    model.draw();
    EXPECT_TRUE(near(gl.pixel(16, 32), 0xFFFFFF));
    EXPECT_TRUE(near(gl.pixel(48, 32), 0xFFFFFF));
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
}

TEST_P(ModelDrawPaths, CurrentMaterialDrawSkipsMaskedSlotsAndSetsNoMaterial) {
    Ms3dImage img;
    img.materials.resize(2);
    img.materials[0].diffuse[0] = 0.5f;
    img.materials[1].diffuse[1] = 0.25f;
    img.addRectGroup(0, 0, 32, 64, 0);   // plain
    img.addRectGroup(32, 0, 64, 64, 1);  // masked
    Ms3dModel model;
    load(model, img);
    prepare(model);
    model.materials[1].alphaMap = solidTexture(0x000000);
    setTexture(model.materials[1], 0x000000);
    // Differs from both materials' diffuse values, so if either material were applied, one of the
    // two comparisons after the draw would fail.
    const GLfloat sentinel[4] = {0.1f, 0.2f, 0.3f, 1.0f};
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, sentinel);

    model.drawWithCurrentMaterial();
    EXPECT_TRUE(near(gl.pixel(16, 32), 0xFFFFFF));   // plain slot drawn
    EXPECT_TRUE(near(gl.pixel(48, 32), kBackground));  // masked slot skipped
    GLfloat diffuse[4] = {};
    glGetMaterialfv(GL_FRONT, GL_DIFFUSE, diffuse);
    EXPECT_FLOAT_EQ(diffuse[0], 0.1f);
    EXPECT_FLOAT_EQ(diffuse[1], 0.2f);

    // draw, by contrast, leaves the last slot's material set and draws the masked part.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    model.draw();
    // Slots are drawn in order, so the second material is the last one set, and its green of 0.25
    // is what remains.
    glGetMaterialfv(GL_FRONT, GL_DIFFUSE, diffuse);
    EXPECT_FLOAT_EQ(diffuse[1], 0.25f);
    EXPECT_TRUE(near(gl.pixel(48, 32), 0x000000));
}

INSTANTIATE_TEST_SUITE_P(ListsAndImmediate, ModelDrawPaths, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& p) {
                             // The names become part of the test names, so a failure tells which
                             // path broke.
                             return std::string(p.param ? "DisplayLists" : "Immediate");
                         });

// With its single slot masked, the model has nothing left to draw. The mask alone makes a slot
// masked here; the material has no texture.
TEST_F(ModelDraw, AllMaskedModelDrawsNothingWithCurrentMaterial) {
    Ms3dImage img;
    img.materials.resize(1);
    img.addRectGroup(0, 0, 64, 64, 0);
    Ms3dModel model;
    load(model, img);
    model.materials[0].alphaMap = solidTexture(0x000000);
    model.drawWithCurrentMaterial();
    EXPECT_TRUE(near(gl.pixel(32, 32), kBackground));
}

// Counts the vertices a display list sends down the pipeline, through feedback mode.
int feedbackVertexCount(GLuint list) {
    std::vector<GLfloat> buffer(4096);
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D, buffer.data());
    glRenderMode(GL_FEEDBACK);
    glCallList(list);
    // Leaving feedback mode returns how many floats were written; the buffer's contents may be
    // read only after this.
    const GLint used = glRenderMode(GL_RENDER);
    int vertices = 0;
    for (GLint i = 0; i < used;) {
        const int token = static_cast<int>(buffer[static_cast<size_t>(i)]);
        // A token of another kind has another length, so the walk cannot go on and -1 reports it.
        if (token != GL_POLYGON_TOKEN) return -1;
        const int n = static_cast<int>(buffer[static_cast<size_t>(i) + 1]);
        vertices += n;
        i += 2 + 3 * n;
    }
    return vertices;
}

// Triangles a draw sends down the pipeline, through feedback mode.
int feedbackTriangles(void (*draw)(Model&), Model& model) {
    // The full grid needs 2048 x 11 = 22528 floats, well within the 1048576 available.
    std::vector<GLfloat> buffer(1 << 20);
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D, buffer.data());
    glRenderMode(GL_FEEDBACK);
    draw(model);
    const GLint used = glRenderMode(GL_RENDER);
    if (used < 0) return -1;  // the buffer overflowed
    int triangles = 0;
    for (GLint i = 0; i < used;) {
        if (static_cast<int>(buffer[static_cast<size_t>(i)]) != GL_POLYGON_TOKEN) return -1;
        const int n = static_cast<int>(buffer[static_cast<size_t>(i) + 1]);
        // A triangle clipped to more than three corners is not counted, so the models measured
        // have to stay inside the window.
        if (n == 3) ++triangles;
        i += 2 + 3 * n;
    }
    return triangles;
}

// A fine grid of 64 x 64 units, two triangles a cell of 2 units: 2048 triangles in one slot.
Ms3dImage fineGrid() {
    Ms3dImage img;
    img.materials.resize(1);
    Ms3dImage::Group g;
    g.material = 0;
    for (int row = 0; row < 32; ++row)
        for (int column = 0; column < 32; ++column) {
            // The last cell starts at 62 and ends at 64, so the grid fills the window exactly and
            // no triangle is clipped.
            const float x = column * 2.0f, y = row * 2.0f;
            g.triangles.push_back(img.addTriangle(x, y, x + 2, y, x, y + 2));
            g.triangles.push_back(img.addTriangle(x + 2, y, x + 2, y + 2, x, y + 2));
        }
    img.groups.push_back(g);
    return img;
}

// The lighter lists draw only while asked for, and far fewer triangles; models loaded together
// from one file share them as they share their full lists; a model they would not make much
// lighter keeps only its full list.
TEST_F(ModelDraw, ReducedListsDrawOnlyWhenAskedAndAreShared) {
    const auto draw = [](Model& m) { m.draw(); };
    Ms3dModel first, second;
    // Both the full and the reduced lists have to be made between these two calls to be shared, so
    // the building is inside the bracket too.
    startSharingLists();
    load(first, fineGrid());
    first.buildReducedLists(8.0f);
    load(second, fineGrid());
    second.buildReducedLists(8.0f);
    stopSharingLists();
    // Slot 0 belongs to groups without a material and slot m + 1 to material m, so the grid's
    // material 0 is in slot 1.
    ASSERT_NE(first.slots[1].reducedListId, 0u);
    EXPECT_EQ(second.slots[1].reducedListId, first.slots[1].reducedListId);
    EXPECT_EQ(second.slots[1].listId, first.slots[1].listId);

    EXPECT_EQ(feedbackTriangles(draw, first), 2048);
    // The switch takes no model and so applies to whatever is drawn next; it is turned off
    // straight after the measurement to keep it from later draws.
    drawReducedGeometry(true);
    const int reduced = feedbackTriangles(draw, first);
    drawReducedGeometry(false);
    EXPECT_GT(reduced, 0);
    // Fewer than 512 triangles may remain. The cubes of 8 units span four cells of the grid each
    // way, so many corners fall together.
    EXPECT_LT(reduced * 4, 2048);
    EXPECT_EQ(feedbackTriangles(draw, first), 2048) << "the full lists draw again";

    // Cubes smaller than a triangle make nothing lighter.
    Ms3dModel coarse;
    load(coarse, fineGrid());
    coarse.buildReducedLists(0.01f);
    EXPECT_EQ(coarse.slots[1].reducedListId, 0u);
    drawReducedGeometry(true);
    EXPECT_EQ(feedbackTriangles(draw, coarse), 2048);
    drawReducedGeometry(false);
}

TEST_F(ModelDraw, FiveTriangleSlotCompilesFifteenVertices) {
    Ms3dImage img;
    img.materials.resize(1);
    Ms3dImage::Group g;
    g.material = 0;
    // The triangles start at x = 0, 10, 20, 30 and 40 and are 8 wide, so the last ends at 48. None
    // is clipped, and the feedback count is 5 x 3 = 15.
    for (int i = 0; i < 5; ++i) g.triangles.push_back(img.addTriangle(i * 10.0f, 0, i * 10.0f + 8, 0, i * 10.0f, 8));
    img.groups.push_back(g);
    Ms3dModel model;
    load(model, img);
    EXPECT_EQ(model.slots[1].triangleCount, 5);
    ASSERT_NE(model.slots[1].listId, 0u);
    EXPECT_EQ(model.slots[0].listId, 0u);  // unused slot: no list
    EXPECT_EQ(feedbackVertexCount(model.slots[1].listId), 15);
    // The list holds its own copy: the slot's array is gone, its memory given back.
    EXPECT_TRUE(model.slots[1].vertices.empty());
    EXPECT_EQ(model.slots[1].vertices.capacity(), 0u);
    // The vertices can be made again from the parsed triangles, which compiling the list did not
    // discard.
    MaterialSlot again;
    EXPECT_EQ(model.fillSlotVertices(again, 1), 5);
    EXPECT_EQ(again.vertices.size(), 15u);
}

// A lit model with bones, every material kind and a group without material.
Ms3dImage richModel() {
    Ms3dImage img;
    img.materials.resize(3);
    img.materials[0].diffuse[0] = 1.0f;
    img.materials[0].diffuse[1] = 0.3f;
    img.materials[1].emissive[2] = 0.4f;
    img.addRectGroup(2, 2, 30, 30, 0, 0.0f, 0);
    img.addRectGroup(34, 2, 62, 30, 1, 0.0f, 1);
    img.addRectGroup(2, 34, 30, 62, 2);
    img.addRectGroup(34, 34, 62, 62, -1, 0.0f, 1);
    // One corner of each triangle gets its own normal, so lighting varies across the surface and a
    // wrong or misplaced normal shows in the picture.
    for (Ms3dImage::Triangle& t : img.triangles) {
        t.normals[1][0] = 0.6f;
        t.normals[1][2] = 0.8f;
    }
    Ms3dImage::Joint root;
    root.name = "Root";
    root.position[0] = 8.0f;
    root.rotation[1] = 0.4f;
    Ms3dImage::Joint arm;
    arm.name = "Arm";
    arm.parent = "Root";
    arm.position[1] = 3.0f;
    arm.rotation[0] = 0.3f;
    // The order matters: the groups above refer to joints by index, 0 for the root and 1 for the
    // arm, while the arm finds its parent by name.
    img.joints = {root, arm};
    return img;
}

TEST_F(ModelDraw, ImmediateModeDrawsTheSamePictureAsTheLists) {
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    const GLfloat lightPos[4] = {0.3f, 0.5f, 1.0f, 0.0f};
    glLightfv(GL_LIGHT0, GL_POSITION, lightPos);
    Ms3dModel model;
    load(model, richModel());
    setTexture(model.materials[1], 0x40C080);
    model.materials[2].alphaMap = solidTexture(0x808080);
    model.materials[2].texture = solidTexture(0x202060);

    model.draw();
    const std::vector<uint8_t> fromLists = gl.readPixels();
    std::set<uint32_t> colours;
    // Pixels come back as three bytes each, packed here into one number so that the set counts
    // distinct colours. Without this check two equally empty pictures would pass the comparison
    // below.
    for (size_t i = 0; i < fromLists.size(); i += 3)
        colours.insert(static_cast<uint32_t>(fromLists[i] << 16 | fromLists[i + 1] << 8 | fromLists[i + 2]));
    EXPECT_GE(colours.size(), 4u);  // not a blank picture

    dropLists(model);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    model.draw();
    const std::vector<uint8_t> immediate = gl.readPixels();
    ASSERT_EQ(fromLists.size(), immediate.size());
    int differing = 0;
    // Compared byte by byte with a tolerance of 2, since the two paths may round slightly
    // differently; not one byte may differ by more.
    for (size_t i = 0; i < fromLists.size(); ++i)
        if (std::abs(fromLists[i] - immediate[i]) > 2) ++differing;
    EXPECT_EQ(differing, 0);
}

// While lists are shared, a slot with the very vertices of one compiled before draws from that
// list (with its own material and texture) and the same picture as a list of its own; a slot
// differing in one corner's position, texture coordinate or normal, or in the number of
// triangles, gets its own; outside the sharing every model compiles its own lists.
TEST_F(ModelDraw, LoadedTogetherEqualGeometryDrawsFromOneList) {
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    const GLfloat lightPos[4] = {0.3f, 0.5f, 1.0f, 0.0f};
    glLightfv(GL_LIGHT0, GL_POSITION, lightPos);
    struct Variant {
        const char* what;
        void (*change)(Ms3dImage&);
        bool shared;
    };
    // Every change touches the first group alone, which has material 0 and so slot 1. Each alters
    // a single property, so a comparison that overlooked that property would share the list and
    // fail its case.
    const Variant variants[] = {
        {"the same file", [](Ms3dImage&) {}, true},
        {"a corner moved", [](Ms3dImage& i) { i.vertices[1].x += 0.5f; }, false},
        {"a texture coordinate changed", [](Ms3dImage& i) { i.triangles[0].s[2] += 0.25f; }, false},
        {"a normal changed", [](Ms3dImage& i) { i.triangles[0].normals[0][2] = -1.0f; }, false},
        {"a triangle more", [](Ms3dImage& i) { i.groups[0].triangles.push_back(i.addTriangle(40, 40, 50, 40, 40, 50)); }, false},
    };
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.what);
        Ms3dImage changed = richModel();
        v.change(changed);
        Ms3dModel first, second, alone;
        startSharingLists();
        load(first, richModel());
        load(second, changed);
        stopSharingLists();
        // Loaded after sharing has stopped, this copy of the changed model compiles its own lists
        // and gives the reference picture.
        load(alone, changed);
        for (size_t s = 0; s < first.slots.size(); ++s) {
            if (!first.slotUsed[s]) continue;
            ASSERT_NE(second.slots[s].listId, 0u);
            // Only the first group's slot is changed; the others are the same in every variant.
            const bool expectShared = v.shared || s != 1;
            EXPECT_EQ(second.slots[s].listId == first.slots[s].listId, expectShared) << "slot " << s;
            EXPECT_NE(alone.slots[s].listId, second.slots[s].listId) << "slot " << s;
        }
        // Parsing loads no textures, so both models get the same one by hand; otherwise the
        // pictures could differ for a reason other than the lists.
        second.materials[1].texture = alone.materials[1].texture = solidTexture(0x40C080);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        second.draw();
        const std::vector<uint8_t> fromShared = gl.readPixels();
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        alone.draw();
        // The pictures have to match exactly here, as both come from lists that hold the same
        // vertices.
        EXPECT_TRUE(fromShared == gl.readPixels());
    }
}

// A still model with all its lists gives back what they were made from and draws the same;
// one that would draw in immediate mode (lists gone, or animated) keeps it all.
TEST_F(ModelDraw, ReleasingParsedGeometryKeepsTheListPictureAndOnlyWhenListsDraw) {
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    Ms3dModel model;
    load(model, richModel());
    setTexture(model.materials[1], 0x40C080);
    model.draw();
    const std::vector<uint8_t> before = gl.readPixels();

    ASSERT_TRUE(model.releaseParsedGeometry());
    // Capacity is checked and not size, because a cleared vector can be empty and still hold its
    // memory.
    EXPECT_EQ(model.triangles.capacity(), 0u);
    EXPECT_EQ(model.vertices.capacity(), 0u);
    for (const ModelGroup& group : model.groups) EXPECT_EQ(group.triangleIndices.capacity(), 0u);
    EXPECT_GT(model.triangleCount, 0);  // the counts stay as parsed
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    model.draw();
    EXPECT_TRUE(gl.readPixels() == before);
    // Asked to animate afterwards, the immediate path finds nothing to draw and reads nothing.
    model.animated = true;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    model.draw();
    const std::vector<uint8_t> animated = gl.readPixels();
    // Counts the pixels that are no longer background. An animated model does not use its lists,
    // and with the parsed triangles released there is nothing else to draw, so the count has to be
    // zero.
    int drawn = 0;
    for (size_t i = 0; i + 2 < animated.size(); i += 3)
        if (!near(static_cast<uint32_t>(animated[i] << 16 | animated[i + 1] << 8 | animated[i + 2]), kBackground)) ++drawn;
    EXPECT_EQ(drawn, 0);

    struct Case {
        const char* what;
        void (*prepare)(Ms3dModel&);
    };
    const Case keeps[] = {{"lists gone", [](Ms3dModel& m) { dropLists(m); }},
                          {"animated", [](Ms3dModel& m) { m.animated = true; }}};
    for (const Case& c : keeps) {
        Ms3dModel other;
        load(other, richModel());
        c.prepare(other);
        const size_t triangles = other.triangles.size(), vertices = other.vertices.size();
        EXPECT_FALSE(other.releaseParsedGeometry()) << c.what;
        EXPECT_EQ(other.triangles.size(), triangles) << c.what;
        EXPECT_EQ(other.vertices.size(), vertices) << c.what;
        // Keeps the equal sizes above from passing merely because the model was empty to begin
        // with.
        EXPECT_GT(triangles, 0u) << c.what;
    }
}

TEST_F(ModelDraw, FileLoadParsesAndCompiles) {
    Ms3dImage img;
    img.addRectGroup(0, 0, 64, 64, -1);
    const std::vector<uint8_t> data = img.bytes();
    std::string path;
    const int fd = makeTempFile("orvane_model_draw_", path);
    ASSERT_GE(fd, 0);
    // The stream takes over the descriptor, so fclose closes both. It also flushes the data, which
    // has to happen before the model opens the file by its path.
    std::FILE* f = fdopen(fd, "wb");
    std::fwrite(data.data(), 1, data.size(), f);
    std::fclose(f);
    Ms3dModel model;
    EXPECT_TRUE(model.loadFromFile(path.c_str()));
    std::remove(path.c_str());
    // One rectangle is two triangles, and without a material they land in slot 0.
    EXPECT_EQ(model.triangleCount, 2);
    EXPECT_NE(model.slots[0].listId, 0u);
    model.draw();
    EXPECT_TRUE(near(gl.pixel(32, 32), 0xFFFFFF));
}

TEST_F(ModelDraw, ModelWithoutDataDrawsNothing) {
    Ms3dModel empty;
    empty.draw();
    empty.drawWithCurrentMaterial();

    Ms3dImage img;
    // The parser refuses this version, which leaves the model with no vertices; drawing it must
    // then be harmless and leave the background.
    img.version = 2;
    img.addRectGroup(0, 0, 64, 64, -1);
    std::vector<uint8_t> data = img.bytes();
    Ms3dModel refused;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(refused.parseModelData(data.data(), data.size(), "old.ms3d"));
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(refused.vertexCount, 0);
    refused.draw();
    EXPECT_TRUE(near(gl.pixel(32, 32), kBackground));
}

TEST_F(ModelDraw, AnimatedModelAdvancesOnEveryDraw) {
    // The clock is replaced before the first draw, so the animation advances by exactly the time
    // the test gives it.
    FakeTimerClock::install(1000);
    Ms3dImage img;
    img.addRectGroup(0, 0, 16, 16, -1, 0.0f, 0);
    Ms3dImage::Joint root;
    root.name = "Root";
    // Between the keys at 0 and 1 second the joint moves 32 units in x, carrying the rectangle
    // from 0..16 to 32..48. The probes at x = 8 and x = 40 each lie inside one of the two
    // positions.
    root.translationKeys = {{0.0f, {0, 0, 0}}, {1.0f, {32, 0, 0}}};
    img.joints = {root};
    img.totalFrames = 24;
    Ms3dModel model;
    load(model, img);
    model.animated = true;

    model.draw();
    EXPECT_TRUE(near(gl.pixel(8, 8), 0xFFFFFF));
    EXPECT_TRUE(near(gl.pixel(40, 8), kBackground));

    FakeTimerClock::advanceMs(1000);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    model.draw();
    EXPECT_TRUE(near(gl.pixel(8, 8), kBackground));
    EXPECT_TRUE(near(gl.pixel(40, 8), 0xFFFFFF));
    useSystemTimerClock();
}

TEST_F(ModelDraw, TexturesComeFromThePackAndRenamesWaitForTheNextLoad) {
    std::vector<uint8_t> pack;
    std::string error;
    ASSERT_TRUE(buildPack({{"wood.bmp", TestPicture(4, 4, 0xFF8000).bmp()},
                           {"WoodBoard.bmp", TestPicture(4, 4, 0x0080FF).bmp()},
                           {"Black.bmp", TestPicture(4, 4, 0x000000).bmp()}},
                          pack, error))
        << error;
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    std::fwrite(pack.data(), 1, pack.size(), file);
    // The pack is read back through the same stream, and C requires a flush or a seek between
    // writing and reading.
    std::fflush(file);
    PackEntry* directory = nullptr;
    uint32_t count = 0;
    ASSERT_TRUE(readPackDirectory(directory, file, count));

    Ms3dImage img;
    img.materials.resize(1);
    // The pack holds this picture as wood.bmp, so the lookup has to drop the leading path and
    // ignore case.
    img.materials[0].texture = ".\\WOOD.bmp";
    img.materials[0].alphaMap = "missing.bmp";
    img.addRectGroup(0, 0, 64, 64, 0);
    Ms3dModel model;
    load(model, img);
    model.loadTextures(file, directory, count);
    EXPECT_NE(model.materials[0].texture, 0u);
    EXPECT_EQ(model.materials[0].alphaMap, 0u);  // missing: drawn as a textured material
    model.draw();
    EXPECT_TRUE(near(gl.pixel(32, 32), 0xFF8000));

    model.replaceTextureName("wood.bmp", "WoodBoard.bmp");
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    model.draw();
    // The rename changes the stored name alone; the texture already loaded stays in use until
    // loadTextures runs again.
    EXPECT_TRUE(near(gl.pixel(32, 32), 0xFF8000));
    const uint32_t before = model.materials[0].texture;
    model.loadTextures(file, directory, count);
    EXPECT_NE(model.materials[0].texture, before);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    model.draw();
    EXPECT_TRUE(near(gl.pixel(32, 32), 0x0080FF));
    EXPECT_FALSE(model.materials[0].textureAllBlack);

    // Whether a texture is all black comes with it from the load.
    model.replaceTextureName("WoodBoard.bmp", "Black.bmp");
    // The directory and the file are read again for each load, so both have to stay open until
    // this last one.
    model.loadTextures(file, directory, count);
    EXPECT_TRUE(model.materials[0].textureAllBlack);
    std::free(directory);  // the pack reader allocates with realloc
    std::fclose(file);
}

}  // namespace
