/*
 * Steps moving and flashing objects through simulated frames and compares their transforms, alphas
 * and callbacks with worked-out values. The fixture loads one object at (100, 50) and keeps its
 * transform; it also serves as the observer for components that report to one, passing the notice
 * on to a callback that the test sets before registering. Throbs are judged by the peaks of a
 * sampled value, and finding those steps the frames itself, so a sampling call also uses up time.
 * Thirty frames make a second, which is what the frame counts in the tests rest on.
 */
#include "engine/input/Input.h"
#include "engine/motion/ClipDriver.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "framework/pause/PauseManager.h"
#include "game/scene/effects/ColorPalette.h"
#include "game/scene/effects/Confetti.h"
#include "game/scene/effects/PayoffFlash.h"
#include "game/scene/effects/Pulses.h"
#include "game/scene/motion/Bloop.h"
#include "game/scene/motion/Hover.h"
#include "game/scene/motion/PathCurve.h"
#include "game/scene/motion/TransitionController.h"
#include "game/scene/motion/Turning.h"
#include "support/TestScene.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {

using testing::ElementsAre;

struct MotionTest : testing::Test, Tracked, IObserver {
    /// One object at (100, 50) with these components.
    void Load(std::string_view components, std::string_view children = "") {
        LoadTestScene(fmt::format("[{{name: It, position: [100, 50], components: {{{}}}, children: [{}]}}]",
                                  components, children));
        it = &ObjectAt("It").GetTransform();
    }
    // Drops the subject and the value, so a test can tell how often and when it was notified but
    // not by whom.
    void OnNotify(ISubject&, const Value&) override { onNotify(); }

    float Alpha() const { return it->GetComponent<Renderer>()->SharedMaterial()->GetColor().a; }
    /// The heights of the peaks of a value over some time.
    static std::vector<float> Peaks(float seconds, const std::function<float()>& value) {
        std::vector<float> peaks;
        bool rising = false;
        for (float time = 0; time < seconds; time += kTestFrameSeconds) {
            const float before = value();
            StepFrames();
            // The exchange hands back whether the value rose in the last frame and stores whether
            // it rises now, so the two halves compare neighbouring frames. The order matters, as
            // the right side reads the new state. For 1, 1.1, 1.2, 1.1 the value before the fall,
            // 1.2, is noted. A plateau ends a rise and counts once; a rise still going on at the
            // end is not counted.
            if (std::exchange(rising, value() > before) && !rising)
                peaks.push_back(before);
        }
        return peaks;
    }
    std::vector<float> ScalePeaks(float seconds) {
        return Peaks(seconds, [&] { return it->LocalScale().x; });
    }

    Ref<Transform> it;
    Callback<> onNotify;
};

TEST_F(MotionTest, APulseThrobsThreeTimesRestsAndRepeats) {
    Load("PulseObject: {m_PulseOnAwake: true}");
    const auto top = testing::FloatNear(1.2f, 0.005f);
    // These waits run on from one another: three throbs within 1.9 seconds, a rest that covers the
    // next 5, and the first throb of the next round within another half second.
    EXPECT_THAT(ScalePeaks(1.9f), ElementsAre(top, top, top));
    EXPECT_THAT(ScalePeaks(5), ElementsAre());
    EXPECT_EQ(it->LocalScale(), Vec3(1));
    EXPECT_THAT(ScalePeaks(0.5f), ElementsAre(top));
}

TEST_F(MotionTest, APulseRestartedAtItsPeakDoesNotGrowAndAStopLetsItFinish) {
    Load("PulseObject: {m_PulseOnAwake: true}");
    PulseObject& pulse = *it->GetComponent<PulseObject>();
    StepFrames(10);
    // The object is enlarged at this moment. A restart that took its present scale as the base
    // would throb well above 1.2.
    pulse.StartPulse();
    StepFrames(3);
    pulse.StopPulse();
    // The throb under way still reaches its peak and no other follows, though 9 seconds are long
    // enough for the next round to begin.
    EXPECT_THAT(ScalePeaks(9), ElementsAre(testing::FloatNear(1.2f, 0.005f)));
    EXPECT_EQ(it->LocalScale(), Vec3(1));
}

TEST_F(MotionTest, AThrobWithARestStepMovesInStepsOnlyWhileTheGameIsQuiet) {
    // Two like throbs that started together: one poses in every frame, the other rests in steps of three.
    const std::string_view throb = "m_PulseOnAwake: true, m_PulsesNumber: 5, m_PulseSpeed: 2";
    LoadTestScene(fmt::format("[{{name: Smooth, components: {{PulseObject: {{{0}}}}}}}, "
                              "{{name: Stepped, components: {{PulseObject: {{{0}, m_RestStep: 0.1}}}}}}]",
                              throb));
    const Transform &smooth = ObjectAt("Smooth").GetTransform(),
                    &stepped = ObjectAt("Stepped").GetTransform();
    // How often the stepped throb moves in a second's frames. Each move catches up with the smooth one, and
    // between moves the frame loop is asked to wake for the next.
    const auto movesInASecond = [&] {
        int moves = 0;
        for (int frame = 0; frame < 30; ++frame) {
            const float before = stepped.LocalScale().x;
            StepFrames();
            // A frame without a move has to leave a wake-up request, later than now but no further
            // off than the rest step. Otherwise a loop that sleeps while nothing changes would
            // miss the next pose.
            if (stepped.LocalScale().x == before) {
                EXPECT_GT(World::SecondsUntilDue(), 0);
                EXPECT_LE(World::SecondsUntilDue(), 0.1 + 1e-4);
                continue;
            }
            ++moves;
            EXPECT_NEAR(stepped.LocalScale().x, smooth.LocalScale().x, 1e-4);
        }
        return moves;
    };
    Input::Press(1, {0, 0});
    StepFrames();
    EXPECT_EQ(movesInASecond(), 30) << "too soon after a touch";
    Input::Release(1);
    // The quiet time counts from the last touch, and the extra 0.1 takes the clock clearly past
    // it.
    StepSeconds(ClipDriver::kQuietSeconds + 0.1f);
    // A step of 0.1 seconds spans three frames, so 30 frames hold 10 moves.
    EXPECT_EQ(movesInASecond(), 10);

    Input::Press(2, {0, 0});
    StepFrames();
    EXPECT_EQ(stepped.LocalScale(), smooth.LocalScale()) << "a touch brings the whole rate back at once";
    EXPECT_EQ(movesInASecond(), 30);
    // Lifts the finger and lets a frame take it in, so that the touch does not outlast the test.
    Input::Release(2);
    StepFrames();
}

TEST_F(MotionTest, AThrobInStepsOutOfSightLetsTheLoopRestLongerThanItsSteps) {
    LoadTestScene("[{name: Stepped, components: {PulseObject: "
                  "{m_PulseOnAwake: true, m_PulsesNumber: 100, m_PulseSpeed: 2, m_RestStep: 0.1}}}]");
    StepSeconds(ClipDriver::kQuietSeconds + 0.1f);
    // Frames as a window's loop runs them, none of which changes the screen, beside a motion out of sight
    // that asks for every frame.
    World::SecondsToRest(true);
    double rest = kTestFrameSeconds;
    for (int frame = 0; frame < 40; ++frame) {
        // The rest that was granted is fed back as the length of the next step, so the simulated
        // clock runs as it would for a loop that slept that long. One frame is the least it can
        // advance.
        World::Step(static_cast<float>(std::max<double>(rest, kTestFrameSeconds)));
        // Stands in for the other motion out of sight, which asks for the very next frame.
        World::WakeIn(0);
        rest = World::SecondsToRest(false);
    }
    EXPECT_NEAR(rest, 0.3, 1e-9) << "unseen, its steps are woken for as seldom as what asks for every frame";
}

TEST_F(MotionTest, AnAlphaPulseGivesOneMoreThanItsNumber) {
    Load("MeshRenderer: {}, PulseAlpha: {m_Renderer: ., m_PulseNumber: 2, m_PulsePeriod: 1, m_MaxAlpha: 1}");
    it->GetComponent<PulseAlpha>()->StartPulse();
    // The time sampled is much longer than three periods of 1 second, so a fourth pulse would be
    // seen. The extra one above m_PulseNumber is expected.
    EXPECT_EQ(Peaks(9, [&] { return Alpha(); }).size(), 3u);
    // The end of a pulse writes nothing: the alpha stays as the last step of the fade left it.
    EXPECT_THAT(Alpha(), testing::AllOf(testing::Gt(0), testing::Lt(0.02f)));
}

TEST_F(MotionTest, TheFlashNotifiesAtFullOpacityThenFadesAndHides) {
    // At thirty frames a second 0.11 seconds is no whole number of frames, so the fade must be
    // brought to exactly 1 before it notifies.
    Load("MeshRenderer: {}, PayoffFlash: {m_PreFadeTime: 0.11, m_PostFadeTime: 0.3}");
    std::vector<float> seen;
    // Reads the alpha inside the notification, before the fade back can change it.
    onNotify = [&] { seen.push_back(Alpha()); };
    it->GetComponent<PayoffFlash>()->RegisterObserver(this);
    it->GetComponent<PayoffFlash>()->Restart();
    StepSeconds(1);
    EXPECT_THAT(seen, ElementsAre(1));
    EXPECT_FALSE(it->Object().IsActive());
}

TEST(ColorPalettes, GivenInBytesEqualTheSameFractions) {
    for (const float byte : {3.0f, 51.0f, 128.0f, 255.0f}) {
        const Color fraction{byte / 255, 0, 1, byte / 255};
        // The two palettes must compare equal although byte / 255 is mostly not exact in a float,
        // hence several values and not just 0 and 255.
        EXPECT_EQ(ColorPalette({byte, 0, 255, byte}, {0, 0, 0, byte}, true),
                  ColorPalette(fraction, {0, 0, 0, byte / 255}, false))
            << byte;
    }
    // The flag decides the meaning: the same numbers are different colours when read as fractions
    // and as bytes.
    EXPECT_NE(ColorPalette({3, 0, 0, 1}, {}, false), ColorPalette({3, 0, 0, 1}, {}, true));
}

TEST_F(MotionTest, ConfettiIsReusedAtItsOwnSizeAndTheEndOfTheRainIsReported) {
    Load(
        "BoxCollider: {size: [400, 300]}, "
        "ConfettiMaker: {m_ConfettiTemplates: [./Piece], m_MinRandomSizeScalar: 2, m_MaxRandomSizeScalar: 2}",
        "{name: Piece, active: false, scale: 10, components: {MeshRenderer: {}, Confetti: {}}}");
    ConfettiMaker& maker = *it->GetComponent<ConfettiMaker>();
    int reports = 0;
    onNotify = [&] { ++reports; };
    maker.RegisterObserver(this);
    maker.Begin();
    World::Step(0.25f);
    EXPECT_EQ(maker.ConfettisAlive().size(), 2u);

    StepSeconds(5);
    // The inactive template is a child too, which leaves ten pieces for the whole five seconds.
    EXPECT_EQ(it->Object().ChildCount(), 11);
    for (const auto& piece : maker.ConfettisAlive())
        EXPECT_EQ(piece->GetTransform().LocalScale().x, 20);
    // Ending stops new pieces, and the report comes once, within the two seconds given to those
    // still falling.
    maker.End();
    StepSeconds(2);
    EXPECT_EQ(reports, 1);
}

TEST_F(MotionTest, ABloopSwapsWhileUnseenAndCallsBackOnce) {
    Load("Bloop: {m_Punch: 0.2, m_PunchTime: 0.3}");
    std::vector<float> scales;
    const auto note = [&] { scales.push_back(it->LocalScale().x); };
    // Both callbacks note the scale, so the list shows their order as well: the swap at 0, where
    // nothing can be seen, and the end at 1.
    it->GetComponent<Bloop>()->StartTransition(note, note);
    StepSeconds(2);
    it->GetComponent<Bloop>()->Show();
    // The peak is the full size plus the punch, 1 + 0.2. Further peaks are allowed. The callbacks
    // of the earlier transition must not run again for Show, which the list proves below.
    EXPECT_THAT(ScalePeaks(1), testing::Contains(testing::FloatNear(1.2f, 0.03f)));
    EXPECT_THAT(scales, ElementsAre(0, 1));
}

TEST_F(MotionTest, ARandomHoverStaysNearItsPlaceAndGoesBackThere) {
    Load("Hover: {m_PlayOnAwake: true, m_UseRandom: true, m_RevertToInitialPositionOnStop: true, "
         "m_VerticalFloatDistance: 9}");
    StepSeconds(1.5f);
    const Vec3 afloat = it->Position();
    // The distance stays within the 9 units of float, with a little slack, but must not be 0, or
    // the hover would not have started.
    EXPECT_THAT(glm::distance(afloat, Vec3(100, 50, 0)), testing::AllOf(testing::Gt(0), testing::Lt(9.1f)));
    PauseManager::Instance().Pause();
    StepSeconds(1);
    EXPECT_EQ(it->Position(), afloat);
    // The return takes place within the call: the game is still paused and no frame is stepped.
    it->GetComponent<Hover>()->StopHovering();
    EXPECT_EQ(it->Position(), Vec3(100, 50, 0));
}

TEST_F(MotionTest, AFlightArcsFacesItsWayAndLandsExactly) {
    Load("AlignToMovement: {}");
    bool landed = false;
    // The PathCurve is a temporary that is gone after this statement, while the flight runs on for
    // a second. The flight starts at the point given and not where the object stood.
    PathCurve().StartPath(*it, {0, 0, 0}, {-200, 0, -3}, 80, 10, Curve({{0, 0}, {0.5f, 1}, {1, 0}}), 1,
                          [&] { landed = true; });
    StepFrames(15);
    // Half the time puts the curve at its top, so the object is the full 80 units up. It flies
    // left there, which is an angle of 180, give or take what remains of the climb.
    EXPECT_NEAR(it->Position().y, 80, 0.1);
    EXPECT_NEAR(it->Angle(), 180, 20);
    StepFrames(15);
    EXPECT_TRUE(landed);
    EXPECT_EQ(it->Position(), Vec3(-200, 0, -3));
}

TEST_F(MotionTest, ARotatorTurnsWaitsAndTurnsAgain) {
    Load("ObjectRotator: {m_Targets: [.], m_RotateLength: 1, m_Delay: 0.99, m_PlayOnAwake: true, m_EaseType: "
         "Linear}");
    // Samples lie half a second apart: halfway round, back at the start, two within the pause of
    // 0.99, and halfway through the next turn. A turn a second is 12 degrees a frame, so 13 allows
    // for being one frame off.
    for (const float expected : {180, 0, 0, 0, 180}) {
        StepFrames(15);
        EXPECT_NEAR(DeltaAngle(it->LocalAngle(), expected), 0, 13);
    }
}

TEST_F(MotionTest, AnOrbitRunsClockwiseAtTheDepthItWasMadeAt) {
    LoadTestScene(R"(
- {name: Sun, position: [10, 20]}
- name: Moon
  position: [0, 0, -4]
  components: {OrbitAround: {m_Orbiter: ., m_Center: /Sun, m_Speed: 1.5707964, m_RadiusX: 30, m_RadiusY: 10}}
)");
    Transform& moon = ObjectAt("Moon").GetTransform();
    StepFrames();
    // Moves the object away in all three axes. The orbit works its place out anew from centre and
    // angle, so nothing of this may remain.
    moon.SetPosition({0, 0, 7});
    StepSeconds(1 - kTestFrameSeconds);
    // A quarter turn clockwise from the right goes down.
    EXPECT_NEAR(moon.Position().x, 10, 0.01);
    // The orbit starts at (40, 20), and a quarter turn leads to the lowest point, 20 - 10 = 10.
    EXPECT_NEAR(moon.Position().y, 10, 0.01);
    EXPECT_EQ(moon.Position().z, -4);
}

TEST_F(MotionTest, AnObjectOutsideItsPolygonIsPutOnTheNearestEdge) {
    Load("PolygonCollider2D: {points: [[0, 0], [40, 0], [0, 40]]}, ContainInPolygon: {m_Target: ./Pet, "
         "m_Collider: .}",
         "{name: Pet, components: {Subject: {}}}");
    StepFrames();
    Subject& pet = ComponentAt<Subject>("It/Pet");
    const std::pair<Vec2, Vec2> cases[] = {
        {{5, 5}, {5, 5}}, {{30, 30}, {20, 20}}, {{-9, 7}, {0, 7}}, {{90, -9}, {40, 0}}};
    for (const auto& [dropped, expected] : cases) {
        pet.GetTransform().SetLocalPosition({dropped, -2});
        // The correction happens within the notification, in the polygon's local space, and keeps
        // the depth of -2.
        pet.NotifyObservers();
        EXPECT_LT(glm::distance(pet.GetTransform().LocalPosition(), Vec3(expected, -2)), 1e-3);
    }
}

using Pose = TransitionController::Pose;

TEST_F(MotionTest, ASecondTransitionEndsTheFirstAndGoesOnWithoutAJump) {
    Load("TransitionController: {}");
    auto& controller = *it->GetComponent<TransitionController>();
    int ends = 0;
    controller.Reposition(*it, Pose{{0, 0, 0}, Pose::Turn(350)}, Pose{{100, 0, 0}, Pose::Turn(30)}, 1, {},
                          [&] { ++ends; });
    StepFrames(11);
    // The first frame shows the start pose, so ten of the thirty frames count, and a third of the
    // time eases to a quarter of the way. The turn takes the short way from 350 through 0 to 30,
    // and a quarter of those 40 degrees ends at 0.
    EXPECT_NEAR(it->Position().x, 25, 0.01);
    EXPECT_NEAR(DeltaAngle(it->Angle(), 0), 0, 0.1);

    // The start pose given here is passed over because a transition is running: the object goes on
    // from where it is, at 25. The end callback of the first one runs within this call, and just
    // that once.
    controller.Reposition(*it, Pose{{-500, 0, 0}}, Pose{{0, 80, 0}}, 1);
    EXPECT_EQ(ends, 1);
    StepFrames(2);
    EXPECT_NEAR(it->Position().x, 25, 0.1);
    StepSeconds(1.1f);
    EXPECT_EQ(it->Position(), Vec3(0, 80, 0));
    EXPECT_EQ(ends, 1);
}

TEST_F(MotionTest, ATransitionTurnsAboutAnyAxisAndComparesAnglesWithoutWrapping) {
    Load("TransitionController: {}");
    auto& controller = *it->GetComponent<TransitionController>();
    using Data = TransitionController::RepositionRoutineData;
    const auto differ = [&](Pose from, Pose to) {
        return TransitionController::AreRepositionDataDeltasSignificant(
            std::make_shared<Data>(Data{it, from, to}));
    };
    // The plain difference is 358 degrees, although the two poses are 2 degrees apart on the
    // circle.
    EXPECT_TRUE(differ({{}, Pose::Turn(359)}, {{}, Pose::Turn(1)}));
    // Small differences in place, angle and scale together still do not count as significant.
    EXPECT_FALSE(differ({{0.1f, 0, 0}, Pose::Turn(0.05f), Vec3(1.05f)}, {}));
    EXPECT_FALSE(TransitionController::AreRepositionDataDeltasSignificant(nullptr));

    controller.Reposition(*it, Pose{}, Pose{{}, Pose::Turn(Vec3(60, 0, 0))}, 1);
    StepSeconds(0.5f);
    EXPECT_GT(it->EulerAngles().x, 5);
    EXPECT_LT(it->EulerAngles().x, 55);
    StepSeconds(0.6f);
    EXPECT_NEAR(it->EulerAngles().x, 60, 1e-3);
    // After 60 degrees about x the up direction is (0, cos 60, sin 60), and sin 60 is the root of
    // 0.75.
    EXPECT_NEAR(glm::distance(it->Up(), Vec3(0, 0.5f, std::sqrt(0.75f))), 0, 1e-4);
}

TEST_F(MotionTest, ATransitionOfNoTimeEndsInTheCallAndLeavesNothingBehind) {
    Load("TransitionController: {}");
    auto& controller = *it->GetComponent<TransitionController>();
    std::vector<float> ratios;
    controller.Reposition(*it, Pose{}, Pose{{7, 0, 0}}, 0, [&](float ratio) { ratios.push_back(ratio); });
    // The callback gets the final ratio once, before Reposition returns, with no frame stepped.
    EXPECT_THAT(ratios, ElementsAre(1));

    controller.Reposition(*it, Pose{{-500, 0, 0}}, Pose{}, 1);
    StepFrames();
    // With nothing left running, the given start is used again, unlike when one transition takes
    // over from another.
    EXPECT_EQ(it->Position().x, -500);
}

} // namespace
} // namespace plumette
