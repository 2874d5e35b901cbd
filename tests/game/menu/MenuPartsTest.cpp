/*
 * Tests separate pieces of the menu: the countdown of the daily timer, the layout of polish
 * colours, the camera preview on the club card, and the pools of particle effects. The first two
 * call static functions with plain values. The others build a small scene, initialize the
 * component found in it and examine the objects it has set up.
 */
#include "engine/motion/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Transform.h"
#include "framework/core/Services.h"
#include "game/menu/clubcard/DailyManiTimer.h"
#include "game/menu/clubcard/MainMenuDailyManiPanel.h"
#include "game/menu/collection/CollectionSections.h"
#include "game/menu/hub/VFXService.h"
#include "support/TestPlatform.h"
#include "support/TestScene.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {

using testing::ElementsAre;

TEST(ClubTimer, CountsEveryHourAndFillsItsBarWithoutALength) {
    // One day and one hour show as 25 hours, as days are folded into the hours. A negative span
    // loses its sign: -65 s reads as 00:01:05.
    EXPECT_EQ(DailyManiTimer::FormatCountdown({1, 1, 0, 0}), "25:00:00");
    EXPECT_EQ(DailyManiTimer::FormatCountdown(TimeSpan::FromSeconds(-65)), "00:01:05");
    // The length is in minutes: 180 of 720 is a quarter. With a length of 0 nothing is divided;
    // any time left fills the bar and none leaves it empty.
    EXPECT_EQ(DailyManiTimer::Fill(TimeSpan::FromMinutes(180), 720), 0.25f);
    EXPECT_EQ(DailyManiTimer::Fill(TimeSpan::FromSeconds(1), 0), 1);
    EXPECT_EQ(DailyManiTimer::Fill({}, 0), 0);
}

TEST(Bottles, TakeTheOrderedColoursThenTheRestThenWhiteAndNoneTwice) {
    const auto layOut = &MainMenuCollectionBasePolishSection::LayOutColors;
    EXPECT_THAT(layOut(5, {"d", "c", "b"}, {"a", "b", "c", "d"}),
                ElementsAre("d", "c", "b", "a", "Grey_FFFFFF"));
    // An unknown colour gives up its place to the first known one that is not ordered, here b; a
    // is passed over because it is ordered for the third place. With no list of known colours, as
    // below, the ordered names are taken as they are.
    EXPECT_THAT(layOut(3, {"c", "unknown", "a"}, {"a", "b", "c"}), ElementsAre("c", "b", "a"));
    EXPECT_THAT(layOut(3, {"b", "a"}, {}), ElementsAre("b", "a", "Grey_FFFFFF"));
}

TEST(ClubPreview, FilmsInTheShapeOfItsCameraOntoAQuadOfThatSizeInTheWorld) {
    TestPlatform platform;
    LoadTestScene(R"(
- name: Panel
  components: {MainMenuDailyManiPanel: {m_RenderTextureCamera: ./Camera, m_Renderer: ./Card/Picture}}
  children:
    - {name: Camera, components: {Camera: {enabled: false, size: 100}}}
    - {name: Card, scale: 2, children: [{name: Picture, scale: 7, components: {MeshRenderer: {}}}]}
)");
    const Camera& camera = ComponentAt<Camera>("Panel/Camera");
    const float aspect = camera.Aspect();
    // With an aspect of 1 the square texture would not change the camera's shape, and the test
    // would prove nothing.
    ASSERT_NE(aspect, 1);
    ComponentAt<MainMenuDailyManiPanel>("Panel").Initialize();
    // The texture is square, but the picture keeps the camera's shape.
    ASSERT_TRUE(camera.TargetTexture);
    EXPECT_EQ(camera.TargetTexture->Size(), IVec2(256, 256));
    EXPECT_FLOAT_EQ(camera.Aspect(), aspect);
    const Vec3 scale = ObjectAt("Panel/Card/Picture").GetTransform().WorldScale();
    // A camera size of 100 is half the height seen, so the quad is 200 high in the world. The
    // parent's scale of 2 and the picture's own 7 must not show in the result.
    EXPECT_FLOAT_EQ(scale.x, 200 * aspect);
    EXPECT_FLOAT_EQ(scale.y, 200);
}

TEST(Effects, ComeFromPoolsThatMayBeRobbedOrAreCopied) {
    TestPlatform platform;
    LoadTestScene(R"(
- name: Effects
  components:
    VFXService:
      m_Particles:
        - {ParticleName: Robbed, ParticleTemplate: ./Model, PoolConditions: {UsePooling: true, PoolSize: 2, CanSteal: true}}
        - {ParticleName: Single, ParticleTemplate: ./Model, PoolConditions: {UsePooling: true, PoolSize: 1}}
        - {ParticleName: Copied, ParticleTemplate: ./Model}
        - {ParticleName: Empty, PoolConditions: {UsePooling: true, PoolSize: 2, CanSteal: true}}
  children: [{name: Model, components: {ParticleSystem: {loop: true, duration: 10}}}]
)");
    VFXService& effects = ComponentAt<VFXService>("Effects");
    effects.Initialize();
    // Plays the effect and steps two frames, so that one effect is older than the next. The model
    // loops, so none of them ends by itself and frees its place in the pool.
    const auto play = [&](std::string_view name) {
        const Ref<ParticleSystem> system = effects.GetParticleSystem(name);
        system->Play();
        StepFrames(2);
        return system.Get();
    };

    ParticleSystem* oldest = play("Robbed");
    EXPECT_NE(play("Robbed"), oldest);
    // Both places of the pool are in use, so the third request takes back the one that has played
    // longest.
    EXPECT_EQ(play("Robbed"), oldest);

    ParticleSystem* only = play("Single");
    // A pool of one that may not be robbed has nothing to give until its effect is returned.
    EXPECT_FALSE(effects.GetParticleSystem("Single"));
    effects.ReturnParticleSystem("Single", *only, true);
    EXPECT_EQ(play("Single"), only);

    EXPECT_NE(effects.GetParticleSystem("Copied").Get(), effects.GetParticleSystem("Copied").Get());
    EXPECT_FALSE(effects.GetParticleSystem("Unknown"));
    // Nothing to steal from an entry without a template.
    EXPECT_FALSE(effects.GetParticleSystem("Empty"));
    effects.Cleanup();
    EXPECT_FALSE(PlumetteServices::Get<VFXService>());
}

} // namespace
} // namespace plumette
