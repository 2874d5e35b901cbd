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

    // Default stands for the colour used last.
    auto color = SceneTransitionManager::eColor::Default;
    iris.SetColor(color);
    EXPECT_EQ(color, SceneTransitionManager::eColor::White);
    color = SceneTransitionManager::eColor::Black;
    iris.SetColor(color);
    iris.HideScreenImmediate();
    EXPECT_FALSE(white.IsEnabled());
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

TEST_F(Transitions, AnOverlayGoesOffAfterAFadeOutOnlyWhenItHadACallback) {
    const auto overlay = Templates::Instantiate("Transitions/Overlay")->GetComponent<Overlay>();
    const Renderer& sheet = *overlay->GetComponentInChildren<Renderer>();
    const std::tuple<float, bool, bool> cases[] = {{0, false, true}, {0, true, false}, {0.5f, true, true}};
    for (const auto& [target, withCallback, staysOn] : cases) {
        int calls = 0;
        overlay->FadeTo(target, 0.25f, -60, withCallback ? Callback<>([&] { ++calls; }) : Callback<>());
        StepSeconds(0.5f);
        EXPECT_EQ(overlay->State(), Overlay::eTransitionState::STABLE);
        EXPECT_EQ(calls, withCallback ? 1 : 0);
        EXPECT_EQ(sheet.IsEnabled(), staysOn) << target << " " << withCallback;
        EXPECT_FLOAT_EQ(sheet.SharedMaterial()->GetColor().a, target);
    }

    overlay->FadeTo(0, 0.25f, 0, [&] { overlay->FadeTo(0.5f, 0.25f); });
    StepSeconds(0.5f);
    StepSeconds(0.5f);
    EXPECT_TRUE(sheet.IsEnabled());
    EXPECT_FLOAT_EQ(sheet.SharedMaterial()->GetColor().a, 0.5f);
}

} // namespace
} // namespace plumette
