/*
 * Runs particle systems frame by frame and checks how many particles live, where they start and
 * when the system falls silent. Load builds a scene with one object, Fx, from a few fields; the
 * tests then step time or call the system directly.
 */
#include "engine/motion/ParticleSystem.h"

#include "support/TestScene.h"

#include <gtest/gtest.h>

namespace plumette {
namespace {

ParticleSystem& Load(std::string_view fields) {
    const auto scene =
        LoadTestScene(fmt::format("[{{name: Fx, components: {{ParticleSystem: {{{}}}}}}}]", fields));
    return *scene->Find("Fx")->GetComponent<ParticleSystem>();
}

TEST(Particles, EmitByRateAndBurstThenDieOut) {
    ParticleSystem& system =
        Load("playOnAwake: true, duration: 1, rate: 10.5, bursts: {0: 5, 0.5: 7}, lifetime: 2");
    // The burst at time 0 is out in the very first frame, before the rate has added a whole
    // particle.
    StepFrames();
    EXPECT_EQ(system.Particles().size(), 5u);
    StepSeconds(1.5f);
    // One second at 10.5 gives 10 whole particles, and the bursts give 5 and 7: 22 in all. None
    // has died yet, as each lives 2 s; the last are gone by 3 s.
    EXPECT_EQ(system.Particles().size(), 22u);
    EXPECT_TRUE(system.IsPlaying() && !system.IsEmitting());
    StepSeconds(2);
    EXPECT_FALSE(system.IsPlaying());
}

TEST(Particles, StopReachesChildrenAndClearsOnlyWhenAsked) {
    ParticleSystem& parent = Load("");
    ParticleSystem& child = Load("loop: true, prewarm: true, rate: 20");
    child.Object().SetParent(&parent.Object());

    parent.Play();
    // No frame has run since Play, so these particles come from prewarming.
    EXPECT_GT(child.Particles().size(), 15u);
    parent.Stop();
    EXPECT_TRUE(child.IsPlaying() && !child.IsEmitting());
    parent.Stop(true, ParticleStop::StopEmittingAndClear);
    EXPECT_FALSE(child.IsPlaying());
}

TEST(Particles, StartOnlyWhereTheMaskIsOpaque) {
    ParticleSystem& system = Load("shape: Box, area: [100, 100]");
    Image mask(10, 10);
    // Only the quarter with low x and high y is opaque. It matches x < 0 and y > 0 around the
    // system's middle, so the mask's rows count upwards.
    for (int x = 0; x < 5; ++x) {
        for (int y = 5; y < 10; ++y)
            mask.At(x, y) = Color::White();
    }
    system.SetShapeMask(Texture::Create(mask));
    system.Emit(100);
    EXPECT_GT(system.Particles().size(), 95u);
    for (const auto& particle : system.Particles())
        EXPECT_TRUE(particle.position.x < 0 && particle.position.y > 0);
}

TEST(Particles, ASeedRepeatsTheShow) {
    const auto lastPlace = [](std::string_view seed) {
        ParticleSystem& system =
            Load(fmt::format("playOnAwake: true, rate: 30, speed: [10, 90], seed: {}", seed));
        StepSeconds(0.5f);
        return system.Particles().front().position;
    };
    EXPECT_EQ(lastPlace("7"), lastPlace("7"));
    // Seed 0 stands for a new seed each time, so two shows differ.
    EXPECT_NE(lastPlace("0"), lastPlace("0"));
}

} // namespace
} // namespace plumette
