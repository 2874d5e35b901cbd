#include "engine/input/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Templates.h"
#include "framework/transitions/CircleTransitionManager.h"
#include "framework/transitions/Overlay.h"
#include "framework/transitions/SceneTransitionManager.h"
#include "support/TestPlatform.h"
#include "support/TestScene.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {

struct Transitions : testing::Test {
    Transitions() { LoadTestScene(""); }
    TestPlatform platform;
};

TEST_F(Transitions, TheIrisBlocksTouchesOnlyWhileItRunsAndNeverFreezesHalfWay) {
    auto& iris = SceneTransitionManager::Instance();
    const Collider& blocker = *iris.GetComponentInChildren<Collider>();
    const Renderer& white = ComponentAt<Renderer>("White");
    int done = 0;

    iris.HideScreenCutout(
        {}, [&] { ++done; }, 1, SceneTransitionManager::eColor::White);
    StepSeconds(0.5f);
    EXPECT_TRUE(blocker.IsEnabled());
    EXPECT_NEAR(white.SharedMaterial()->GetFloat("_Ratio"), 0.875f, 0.01f);
    StepSeconds(0.6f);
    EXPECT_TRUE(iris.IsScreenHidden());
    EXPECT_FALSE(blocker.IsEnabled());
    EXPECT_EQ(done, 1);

    iris.ShowScreenCutout({});
    StepSeconds(0.5f);
    iris.HideScreenCutout({}, [&] { ++done; });
    EXPECT_EQ(done, 2);
    EXPECT_EQ(white.SharedMaterial()->GetFloat("_Ratio"), 0);

    iris.ShowScreenCutout({});
    iris.ShowScreenImmediate();
    EXPECT_FALSE(blocker.IsEnabled() || white.IsEnabled());
}

TEST_F(Transitions, TheSpotlightClosesOnItsPointAndGoesAway) {
    auto& spotlight = CircleTransitionManager::Instance();
    const Renderer& mask = *spotlight.GetComponentInChildren<Renderer>(Search::IncludeInactive);
    const CircleTransitionManager::Parameters request{.Origin = {100, 50}, .Radius = 75, .Alpha = 0.5f};

    spotlight.HideScreen(request);
    EXPECT_NEAR(mask.SharedMaterial()->GetFloat("_Radius"), std::hypot(612, 434), 1);
    StepSeconds(1);
    EXPECT_EQ(mask.SharedMaterial()->GetFloat("_Radius"), 75);
    EXPECT_EQ(mask.SharedMaterial()->GetVector("_Origin"), Vec4(100, 50, 0, 0));
    EXPECT_EQ(mask.SharedMaterial()->GetColor().a, 0.5f);

    spotlight.ShowScreen(request);
    StepSeconds(1);
    EXPECT_FALSE(mask.IsActiveAndEnabled());
}

TEST_F(Transitions, AnOverlayTurnsRoundInTheMiddleOfAFade) {
    const auto overlay = Templates::Instantiate("Transitions/Overlay")->GetComponent<Overlay>();
    const Renderer& sheet = *overlay->GetComponentInChildren<Renderer>();
    bool done = false;
    overlay->FadeTo(1, 1);
    StepSeconds(0.5f);
    overlay->FadeTo(0.1f, 1, 0, [&] { done = true; });
    EXPECT_FALSE(done);
    StepSeconds(1.2f);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(sheet.SharedMaterial()->GetColor().a, 0.1f);
}

} // namespace
} // namespace plumette
