/*
 * Checks that a video target fits its mesh to the proportions of a frame and stores the last size
 * and mode it was given.
 */
#include "media/video/VideoTargets.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "support/TestScene.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {

class QuadTarget : public testing::Test {
protected:
    QuadTarget() {
        // The depth of 7 differs from the other two axes, so a change that reaches it shows.
        LoadTestScene("- {name: Screen, scale: [1000, 1000, 7], components: {MeshRenderer: {}, "
                      "MeshRendererVideoTarget: {m_Renderer: .}}}");
    }

    MeshRendererVideoTarget& Target() { return ComponentAt<MeshRendererVideoTarget>("Screen"); }
    void ExpectScale(Vec3 expected) {
        const Vec3 scale = ObjectAt("Screen").GetTransform().LocalScale();
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(scale[axis], expected[axis], 0.01f) << axis;
    }
};

TEST_F(QuadTarget, TakesTheShapeOfTheFirstFrameAndRemembersWhatItWasGiven) {
    Target().Resize({1920, 1080}, VideoAspectRatio::FitInside);
    // The width stays and the height follows the frame: 1000 * 1080 / 1920 = 562.5.
    ExpectScale({1000, 562.5f, 7});
    EXPECT_EQ(Target().AspectRatio(), VideoAspectRatio::FitInside);
    EXPECT_EQ(Target().Size(), Vec2(1920, 1080));

    // A mode that is none of the rules changes nothing but what is remembered.
    Target().Resize({640, 480}, static_cast<VideoAspectRatio>(9));
    // A 4:3 frame fitted into the same width would have given a height of 750.
    ExpectScale({1000, 562.5f, 7});
    EXPECT_EQ(Target().AspectRatio(), static_cast<VideoAspectRatio>(9));
    EXPECT_EQ(Target().Size(), Vec2(640, 480));
}

} // namespace
} // namespace plumette
