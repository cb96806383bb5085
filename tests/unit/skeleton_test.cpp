/*
 * Tests joint animation from the matrix and vector arithmetic up to a loaded model. The matrix
 * tests fix the conventions the rest depends on: the translation sits in elements 12 to 14, and
 * the right-hand factor applies first. The fixture then parses a two-joint model built in memory:
 * loading puts bone vertices into joint space, advanceAnimation() poses the joints for the timer's
 * time, and fillSlotVertices() brings vertices back into model space. Time comes from a fake
 * clock, so a test picks its moment by advancing the clock before it calls advanceAnimation().
 */
#include <gtest/gtest.h>

#include <cmath>

#include "models/matrix.h"
#include "models/model.h"
#include "unit/ms3d_image_builder.h"
#include "unit/timer_fake_clock.h"

namespace {

constexpr float kHalfPi = 1.57079632679f;

void expectVec(const Vector4& v, float x, float y, float z) {
    EXPECT_NEAR(v.x, x, 1e-5f);
    EXPECT_NEAR(v.y, y, 1e-5f);
    EXPECT_NEAR(v.z, z, 1e-5f);
}

void expectVec(const float* v, float x, float y, float z) {
    EXPECT_NEAR(v[0], x, 1e-5f);
    EXPECT_NEAR(v[1], y, 1e-5f);
    EXPECT_NEAR(v[2], z, 1e-5f);
}

TEST(Matrix4, RotationsTurnAxesRightHanded) {
    struct Case {
        float angles[3];
        float in[3];
        float out[3];
    };
    // The last two cases turn about two axes, since one axis cannot show the order: with z first,
    // (0, 1, 0) would end at (-1, 0, 0).
    const Case cases[] = {
        {{kHalfPi, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {{0, 0, kHalfPi}, {1, 0, 0}, {0, 1, 0}},
        {{0, kHalfPi, 0}, {0, 0, 1}, {1, 0, 0}},
        // x first, then z: (0, 1, 0) -> (0, 0, 1) -> stays on z.
        {{kHalfPi, 0, kHalfPi}, {0, 1, 0}, {0, 0, 1}},
        // x first, then z: (0, 0, 1) -> (0, -1, 0) -> (1, 0, 0).
        {{kHalfPi, 0, kHalfPi}, {0, 0, 1}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        Matrix4 m;
        m.setRotationRadians(c.angles);
        Vector4 v(c.in[0], c.in[1], c.in[2]);
        v.rotate(m);
        expectVec(v, c.out[0], c.out[1], c.out[2]);
    }
}

TEST(Matrix4, RotationLeavesTranslationAndBottomRowAlone) {
    Matrix4 m;
    const float t[3] = {4, 5, 6};
    m.setTranslation(t);
    m.m[3] = 9.0f;
    const float a[3] = {0.3f, 0.2f, 0.1f};
    m.setRotationRadians(a);
    EXPECT_EQ(m.m[12], 4.0f);
    EXPECT_EQ(m.m[14], 6.0f);
    EXPECT_EQ(m.m[3], 9.0f);
    EXPECT_EQ(m.m[15], 1.0f);
}

TEST(Matrix4, PostMultiplyAppliesTheRightMatrixFirst) {
    // A: rotate z by 90 degrees, then move by (10, 0, 0). B: move by (1, 0, 0).
    Matrix4 a, b;
    const float az[3] = {0, 0, kHalfPi}, at[3] = {10, 0, 0}, bt[3] = {1, 0, 0};
    a.setRotationRadians(az);
    a.setTranslation(at);
    b.setTranslation(bt);
    b.m[3] = 5.0f;  // not read
    // Taken the other way round, the origin would go to (10, 0, 0) first and end at (11, 0, 0).
    a.postMultiply(b);
    Vector4 origin(0, 0, 0);
    origin.transform(a);
    expectVec(origin, 10, 1, 0);  // (1,0,0) turned to (0,1,0), then moved
    EXPECT_EQ(a.m[3], 0.0f);
    EXPECT_EQ(a.m[15], 1.0f);
}

TEST(Vector4, TransformUsesTheFullMatrixRotateOnlyItsUpperPart) {
    Matrix4 m;
    const float t[3] = {1, 2, 3};
    m.setTranslation(t);
    m.m[3] = 0.5f;
    Vector4 p(1, 1, 1);
    p.transform(m);
    expectVec(p, 2, 3, 4);
    // w comes from the bottom row: 0.5 * 1 from m[3] plus 1 * 1 from m[15].
    EXPECT_FLOAT_EQ(p.w, 1.5f);
    Vector4 n(1, 1, 1);
    // rotate() sets w to 1 whatever it held, so the 7 must not survive.
    n.w = 7.0f;
    n.rotate(m);
    expectVec(n, 1, 1, 1);
    EXPECT_EQ(n.w, 1.0f);
}

class Skeleton : public ::testing::Test {
protected:
    void SetUp() override { FakeTimerClock::install(1000); }
    // The system clock has to come back, or later tests in the same program would run on a clock
    // that stands still.
    void TearDown() override { useSystemTimerClock(); }

    // One triangle attached to joint `bone`, with a vertex at (3, 0, 0).
    static Ms3dImage riggedImage(int8_t bone) {
        Ms3dImage img;
        img.addTriangle(3, 0, 4, 0, 3, 1, 0.0f, bone);
        img.groups.push_back({{0}, -1});
        // Only the first corner's normal points along x. The child's turn about z changes it,
        // while a normal along z would stay the same and show nothing.
        img.triangles[0].normals[0][0] = 1.0f;
        img.triangles[0].normals[0][2] = 0.0f;
        Ms3dImage::Joint root;
        root.name = "Root";
        root.position[0] = 1.0f;
        Ms3dImage::Joint child;
        child.name = "Child";
        // Written in another case than the joint's name "Root". The child's absolute translation
        // of (1, 2, 0), expected below, comes out only if the two match.
        child.parent = "root";
        child.position[1] = 2.0f;
        child.rotation[2] = kHalfPi;
        img.joints = {root, child};
        img.totalFrames = 24;  // one second at 24 fps
        return img;
    }
    static void load(Model& model, const Ms3dImage& img) {
        std::vector<uint8_t> data = img.bytes();
        const char* failure = nullptr;
        ASSERT_TRUE(parseMs3dImage(model, data.data(), data.size(), &failure)) << failure;
    }
};

TEST_F(Skeleton, BoneVerticesAreStoredInJointSpaceAndDrawnWhereTheFilePutThem) {
    Ms3dModel model;
    load(model, riggedImage(0));
    expectVec(model.vertices[0].location, 2, 0, 0);
    expectVec(model.joints[1].absolute.m + 12, 1, 2, 0);  // child's absolute translation
    MaterialSlot slot;
    ASSERT_EQ(model.fillSlotVertices(slot, 0), 1);
    expectVec(slot.vertices[0].position, 3, 0, 0);
    expectVec(slot.vertices[1].position, 4, 0, 0);
}

TEST_F(Skeleton, RotatedJointMovesPositionsAndNormalsThereAndBack) {
    Ms3dModel model;
    load(model, riggedImage(1));  // the child turns 90 degrees about z
    // (3,0,0) minus (1,2,0) is (2,-2,0); the inverse turn gives (-2,-2,0).
    expectVec(model.vertices[0].location, -2, -2, 0);
    // A normal is turned but not moved: the inverse quarter turn takes (1, 0, 0) to (0, -1, 0),
    // and the joint's position plays no part.
    expectVec(model.triangles[0].normals[0], 0, -1, 0);
    MaterialSlot slot;
    model.fillSlotVertices(slot, 0);
    expectVec(slot.vertices[0].position, 3, 0, 0);
    expectVec(slot.vertices[0].normal, 1, 0, 0);
    expectVec(slot.vertices[2].position, 3, 1, 0);
    expectVec(slot.vertices[2].normal, 0, 0, 1);
}

TEST_F(Skeleton, TranslationKeysInterpolateAndHoldAtTheEnds) {
    Ms3dImage img = riggedImage(0);
    img.joints[0].translationKeys = {{0.1f, {0, 0, 0}}, {0.5f, {2, 0, 0}}};
    Ms3dModel model;
    load(model, img);
    struct Step {
        double atMs;
        float x;
    };
    // Before the first key the first key holds; past the last the last holds.
    const Step steps[] = {{50, 0}, {100, 0}, {300, 1}, {500, 2}, {600, 2}, {1000, 2}, {5000, 2}};
    // The steps give times since loading, while the clock takes differences. At 300 ms the pose is
    // halfway between the keys at 100 and 500 ms, so x is 1. The step at 5000 ms lies past the
    // clip's end at 1000 ms and still expects the last key, not a new round.
    double now = 0;
    for (const Step& s : steps) {
        FakeTimerClock::advanceMs(s.atMs - now);
        now = s.atMs;
        model.advanceAnimation();
        SCOPED_TRACE(s.atMs);
        expectVec(model.joints[0].final.m + 12, 1 + s.x, 0, 0);  // rest position plus key
    }
}

TEST_F(Skeleton, EndOfAnimationHoldsOrLoops) {
    Ms3dImage img = riggedImage(0);
    img.joints[0].translationKeys = {{0.0f, {0, 0, 0}}, {1.0f, {4, 0, 0}}};
    for (bool looping : {false, true}) {
        SCOPED_TRACE(looping);
        FakeTimerClock::install(1000);
        Ms3dModel model;
        load(model, img);
        model.looping = looping;
        FakeTimerClock::advanceMs(750);
        model.advanceAnimation();
        // At 750 ms the key value is three quarters of 4, so 3, plus the rest position 1.
        expectVec(model.joints[0].final.m + 12, 4, 0, 0);
        FakeTimerClock::advanceMs(500);  // 1250 ms, past the 1000 ms end
        model.advanceAnimation();
        if (looping) {
            // The loop starts again at 0 and drops the 250 ms of overshoot; if they were carried
            // over, x would already be 2 here.
            expectVec(model.joints[0].final.m + 12, 1, 0, 0);  // pose of time 0
            EXPECT_NEAR(model.timer->elapsedMs(), 0.0, 1e-6);
            EXPECT_EQ(model.joints[0].currentTranslationKey, 0);
            FakeTimerClock::advanceMs(250);
            model.advanceAnimation();
            expectVec(model.joints[0].final.m + 12, 2, 0, 0);
        } else {
            expectVec(model.joints[0].final.m + 12, 5, 0, 0);  // pose of totalTimeMs
        }
    }
}

TEST_F(Skeleton, AKindWithoutKeysContributesNothing) {
    Ms3dImage img = riggedImage(0);
    img.joints[0].rotationKeys = {{0.0f, {0, 0, kHalfPi}}};  // rotation only
    img.joints[1].translationKeys = {{0.0f, {0, 0, 5}}};     // translation only
    Ms3dModel model;
    load(model, img);
    FakeTimerClock::advanceMs(100);
    model.advanceAnimation();
    // Root: turned, not moved. Its x axis now points along +y.
    expectVec(model.joints[0].final.m + 12, 1, 0, 0);
    expectVec(model.joints[0].final.m + 0, 0, 1, 0);
    // Child: moved by (0,0,5) in its own frame, rotation only its rest rotation.
    Vector4 origin(0, 0, 0);
    origin.transform(model.joints[1].final);
    // Child rest (0,2,0) in the turned root frame is (-2,0,0); plus the root's (1,0,0).
    expectVec(origin, -1, 0, 5);
}

TEST_F(Skeleton, JointWithoutKeysKeepsItsBindPose) {
    Ms3dImage img = riggedImage(1);
    img.joints[0].translationKeys = {{0.0f, {0, 0, 0}}, {1.0f, {3, 0, 0}}};
    Ms3dModel model;
    load(model, img);
    FakeTimerClock::advanceMs(500);
    model.advanceAnimation();
    // The root has moved by 1.5, but a joint without keys does not follow its parent's animation;
    // if it did, its translation would be (2.5, 2, 0).
    for (int i = 0; i < 16; ++i) EXPECT_EQ(model.joints[1].final.m[i], model.joints[1].absolute.m[i]) << i;
}

TEST_F(Skeleton, RestartRewindsCursorsAndPose) {
    Ms3dImage img = riggedImage(0);
    img.joints[0].translationKeys = {{0.0f, {0, 0, 0}}, {0.2f, {1, 0, 0}}, {0.4f, {2, 0, 0}}};
    Ms3dModel model;
    load(model, img);
    FakeTimerClock::advanceMs(300);
    model.advanceAnimation();
    // The cursor names the key being approached: 300 ms lies between the keys at 200 and 400 ms,
    // so it is 2.
    EXPECT_EQ(model.joints[0].currentTranslationKey, 2);
    model.restartAnimation();
    EXPECT_EQ(model.joints[0].currentTranslationKey, 0);
    // The restart itself puts back the bind pose, with no advanceAnimation() call in between.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(model.joints[0].final.m[i], model.joints[0].absolute.m[i]);
    FakeTimerClock::advanceMs(100);
    model.advanceAnimation();
    // Halfway to the key at 200 ms gives 0.5 plus the rest position 1. Had the timer run on to 400
    // ms, x would be 3.
    expectVec(model.joints[0].final.m + 12, 1.5f, 0, 0);
}

}  // namespace
