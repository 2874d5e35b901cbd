// The driver's fingers and keys.

#include "drive/Driver.h"
#include "drive/Sight.h"
#include "engine/Application.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "framework/flow/FlowManager.h"
#include "game/scene/buttons/HomeButton.h"

namespace plumette {
namespace {

// The monkey numbers its fingers from 0 as well, so its first two are these same contacts. That is
// why Monkey calls Release before its first action.
constexpr Input::Contact kFirstFinger = 0;
constexpr Input::Contact kSecondFinger = 1;

constexpr float kReachSeconds = 15;
/// How long to wait for a target that is sliding in to come to rest. Some never do.
constexpr float kRestSeconds = 2;
constexpr float kRestPixelsPerFrame = 1;
// Counted in screen heights: on a screen 768 pixels high, a stroke of 384 pixels takes half a
// second.
constexpr float kPaintScreensPerSecond = 1;
constexpr float kPinchStartPixels = 80;
constexpr int kPinchFrames = 15;

} // namespace

// A target without a path is a bare pixel, flipped into the bottom-left coordinates that the input
// takes. One with a path is a place in the object's box, the middle unless the target names
// another.
Vec2 Driver::PointOf(const Target& target) {
    if (target.path.empty())
        return Sight::Flip(*target.point);
    return Sight::PointIn(BoxOf(target), target.point.value_or(Vec2(0.5f)));
}

Rect Driver::BoxOf(const Target& target) {
    if (const auto box = Sight::ScreenBox(*Find(target)))
        return *box;
    throw DriveFailure("no camera shows " + target.text);
}

// Polls once a frame until the target can be touched and has moved less than a pixel since the
// check before. A target that never rests is accepted once its checks within reach add up to more
// than kRestSeconds.
Vec2 Driver::WaitForReach(const Target& target) {
    if (target.path.empty())
        return PointOf(target);

    Sight::Reach reach;
    std::optional<Vec2> lastPoint;
    float secondsInReach = 0;
    const auto isReady = [&] {
        const Sight::Match match = Sight::Find(target);
        reach =
            match.object ? Sight::FindReach(*match.object, target.point) : Sight::Reach{{}, match.problem};
        if (!reach.obstacle.empty()) {
            // Forgetting the point means that a target that was covered needs two fresh checks in
            // a row before it can count as resting.
            lastPoint.reset();
            return false;
        }
        const auto before = std::exchange(lastPoint, reach.point);
        secondsInReach += kFrameSeconds;
        return secondsInReach > kRestSeconds ||
               (before && glm::distance(*before, reach.point) < kRestPixelsPerFrame);
    };
    // Running out of time is a failure only while something is in the way. A target that is within
    // reach but still moving is touched where it was last seen.
    if (!StepUntil(isReady, kReachSeconds) && !reach.obstacle.empty())
        throw DriveFailure(
            fmt::format("cannot touch {} after {} s: {}", target.text, kReachSeconds, reach.obstacle));
    return reach.point;
}

void Driver::Press(const Target& target) {
    if (m_Finger)
        throw DriveFailure("the finger is down already");
    m_Finger = WaitForReach(target);
    // Looked up before the touch, so that the check for a thief concerns the object that was aimed
    // at, even if the touch changes the scene. A bare pixel has no object, and so no thief.
    const Ref<SceneObject> object = target.path.empty() ? nullptr : Sight::Find(target).object;
    Input::Press(kFirstFinger, *m_Finger);
    Step();
    // The step above has delivered the touch, so it is now known who took it. Without this check a
    // gesture would go on quietly on the wrong object.
    if (const auto thief = object ? Sight::Thief(*object) : std::nullopt)
        throw DriveFailure(fmt::format("the finger meant for {} was taken by {}", target.text, *thief));
    Step();
}

void Driver::MoveTo(const Target& target, float seconds) {
    Glide(PointOf(target), seconds);
}

void Driver::Glide(Vec2 to, float seconds) {
    if (!m_Finger)
        throw DriveFailure("no finger is down");
    const Vec2 from = *m_Finger;
    m_Finger = to;
    // Half a second gives 15 moves. There is at least one, so even a glide of no length or no time
    // reports its end point, and the division below never meets a zero.
    const int frames = std::max(1, RoundToInt(seconds / kFrameSeconds));
    for (int frame = 1; frame <= frames; ++frame) {
        Input::Move(kFirstFinger, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        Step();
    }
}

void Driver::Paint(Vec2 to) {
    const float pixelsPerSecond = kPaintScreensPerSecond * static_cast<float>(Screen::Height());
    // With no finger down the distance comes out as zero, and Glide then throws the failure.
    Glide(to, glm::distance(m_Finger.value_or(to), to) / pixelsPerSecond);
}

// May be called with no finger down: Monkey and ReturnToMenu do so to start from a known state.
void Driver::Release() {
    m_Finger.reset();
    Input::Release(kFirstFinger);
    Step(2);
}

void Driver::Tap(const Target& target) {
    Press(target);
    Release();
}

void Driver::Drag(const Target& from, const Target& to, float seconds) {
    Press(from);
    MoveTo(to, seconds);
    Release();
}

void Driver::Stroke(const std::vector<Target>& points) {
    Press(points.at(0));
    // Each point is worked out only when the finger sets off for it, so an object that moves
    // during the stroke is met where it is by then.
    for (const Target& point : points | std::views::drop(1))
        Paint(PointOf(point));
    Release();
}

void Driver::Scribble(const Target& target, int rows) {
    Press(target);
    // Measured once, after the press: the rows keep to this box even if the object moves under the
    // finger.
    const Rect box = BoxOf(target);
    for (int row = 0; row < rows; ++row) {
        const float y = (static_cast<float>(row) + 0.5f) / static_cast<float>(rows);
        // Even rows run from x 0 to 1 and odd rows back from 1 to 0, so the finger goes down the
        // side it is on instead of crossing the box between rows. With 12 rows the first lies at
        // 0.5 / 12 of the box, about 0.04.
        Paint(Sight::PointIn(box, Vec2(row % 2, y)));
        Paint(Sight::PointIn(box, Vec2(1 - row % 2, y)));
    }
    Release();
}

void Driver::Pinch(const Target& target, float scale, float degrees) {
    Press(target);
    // The second finger starts 80 pixels to the right of the first, and both its distance and its
    // angle grow evenly with t. With scale 2 and 90 degrees it is 120 pixels away at 45 degrees
    // halfway, and ends 160 pixels straight above.
    const auto secondFinger = [&, first = *m_Finger](float t) {
        const float angle = glm::radians(degrees * t);
        return first + kPinchStartPixels * Lerp(1.0f, scale, t) * Vec2(std::cos(angle), std::sin(angle));
    };
    Input::Press(kSecondFinger, secondFinger(0));
    Step(3);
    for (int frame = 1; frame <= kPinchFrames; ++frame) {
        Input::Move(kSecondFinger, secondFinger(static_cast<float>(frame) / kPinchFrames));
        Step();
    }
    Step();
    Input::Release(kSecondFinger);
    Step();
    Release();
}

void Driver::TurnWheel(const Target& target, int notches) {
    if (m_Finger)
        throw DriveFailure("the wheel turns with no finger down");
    const Vec2 pointer = WaitForReach(target);
    const float notch = notches < 0 ? -1.0f : 1.0f;
    // Zero notches turn nothing, but the call still waits for the target to come within reach.
    for (int turned = 0; turned < std::abs(notches); ++turned) {
        Input::TurnWheel(pointer, {0, notch});
        Step();
    }
    Step();
}

void Driver::SpinWheel(const Target& target, int notches) {
    if (m_Finger)
        throw DriveFailure("the wheel turns with no finger down");
    Input::TurnWheel(WaitForReach(target), {0, static_cast<float>(notches)});
    Step(2);
}

void Driver::Back() {
    PressKey(Key::Back);
}

void Driver::PressKey(Key key) {
    Input::PressKey(key);
    Input::ReleaseKey(key);
    Step(3);
}

void Driver::Type(std::string_view text) {
    Input::Type(text);
    Step(2);
}

void Driver::Monkey(int count) {
    Release();
    for (int done = 0; done < count; ++done) {
        try {
            MonkeyAround();
        } catch (const DriveFailure& failure) {
            throw DriveFailure(fmt::format("in the monkey's action {}, {}", done + 1, failure.what()));
        }
    }
}

// One draw from 0 to 99 picks the action: 0-3 back, 4-9 idling, 10-12 an interruption, 13-14 the
// network, 15-26 several moving fingers, 27-49 a drag with one finger, 50-99 a tap. Each later
// choice takes the next number of the same generator, so adding, removing or reordering a draw
// changes every run that follows from a seed.
void Driver::MonkeyAround() {
    // Plain remainders give the same run with every standard library.
    const auto below = [this](std::size_t limit) { return static_cast<int>(m_Monkey() % limit); };
    const auto touchables = Sight::Touchables();
    std::vector<Rect> boxes;
    for (const SceneObject* object : touchables)
        boxes.push_back(*Sight::ScreenBox(*object));
    const auto somewhere = [&] {
        const Rect screen = Rect::FromMinMax({}, Screen::Size() - 1);
        // One point in four falls anywhere on the screen, and the others in the box of a random
        // touchable object.
        const Rect box = boxes.empty() || below(4) == 0 ? screen : boxes[below(boxes.size())];
        // Braces evaluate from left to right, so x is drawn before y with every compiler; a call's
        // parentheses would not promise that.
        const Vec2 fractions{below(101), below(101)};
        return glm::clamp(Sight::PointIn(box, fractions / 100.0f), screen.Min(), screen.Max());
    };
    // The device takes the game away: briefly behind a system dialog, or into the background, where the
    // clock runs on without frames, now and then past the end of a day.
    const auto interrupt = [&] {
        // The input and the driver's own record of the finger are cleared together; otherwise a
        // later Press would believe that a finger is still down.
        Input::CancelAll();
        m_Finger.reset();
        Application::SetFocused(false);
        Step(below(3));
        if (below(2) == 0) {
            Step(below(60));
        } else {
            Application::SetPaused(true);
            // One time in eight the clock jumps by up to 30 hours, otherwise by less than two
            // minutes.
            AdvanceClock(std::chrono::seconds(below(8) == 0 ? below(30 * 3600) : below(120)));
            Application::SetPaused(false);
            Step(below(3));
        }
        Application::SetFocused(true);
        Step(below(8));
    };

    const int dice = below(100);
    if (dice < 4)
        return Back();
    if (dice < 10)
        return Step(below(60));
    if (dice < 13)
        return interrupt();
    if (dice < 15) {
        SetNetwork(!IsOnline());
        return Step(below(8));
    }

    const int fingers = dice < 27 ? 2 + below(5) : 1;
    // A drag has 2 to 13 moves, and a tap none.
    const int moveFrames = dice < 50 ? 2 + below(12) : 0;
    // Now and then the device cuts a gesture short.
    const int interruptFrame = below(20) == 0 ? below(moveFrames + 1) : -1;
    std::vector<std::pair<Vec2, Vec2>> paths;
    for (int finger = 0; finger < fingers; ++finger) {
        paths.push_back({somewhere(), somewhere()});
        Input::Press(finger, paths.back().first);
        Step(below(2));
    }
    // Starts at frame 0, before any move, so that a tap can be interrupted too: it has no other
    // frame. An interruptFrame of -1 matches none.
    for (int frame = 0; frame <= moveFrames; ++frame) {
        if (frame == interruptFrame)
            return interrupt();
        if (frame == 0)
            continue;
        const float t = static_cast<float>(frame) / static_cast<float>(moveFrames);
        for (int finger = 0; finger < fingers; ++finger)
            Input::Move(finger, Lerp(paths[finger].first, paths[finger].second, t));
        Step();
    }
    // The fingers lift in turn from a random one: of three, starting with 2, the order is 2, 0, 1.
    for (int finger = 0, first = below(fingers); finger < fingers; ++finger) {
        Input::Release((first + finger) % fingers);
        Step(below(2));
    }
    // Reports may still be queued behind the frames; they are used up here so that they do not run
    // into the next action.
    while (Input::HasQueuedReports())
        Step();
    Step(below(8));
}

namespace {

/// The home button of a design whose question is out, if one is.
Ref<HomeButton> AskingHomeButton() {
    for (HomeButton* button : Scenes::FindComponents<HomeButton>()) {
        if (typeid(*button) == typeid(HomeButton) && button->IsAsking() &&
            button->ConfirmButton().IsEnabled())
            return button;
    }
    return nullptr;
}

} // namespace

// Works in rounds of kSecondsForEachBack, 15 of them for the default patience. A round answers a
// design's question or presses back, but only while the flow is at rest; otherwise it just waits.
void Driver::ReturnToMenu(float seconds) {
    constexpr std::string_view kMenu = "MAIN_MENU";
    constexpr float kSecondsForEachBack = 2;
    const auto isAtRest = [] { return !FlowManager::Instance().IsBusy(); };
    Release();
    std::vector<std::string> views;
    for (float waited = 0; waited < seconds; waited += kSecondsForEachBack) {
        if (CurrentView() == kMenu && isAtRest())
            return;
        // A view is noted only when it differs from the last one noted, so the failure message
        // shows the route and not every round.
        if (views.empty() || views.back() != CurrentView())
            views.push_back(CurrentView());
        // A design asks before the back key leaves it, and the tick answers. It is tapped where it is, as a
        // child would, even when something that opened over the design takes that first tap.
        if (const auto home = isAtRest() ? AskingHomeButton() : nullptr)
            Tap(Sight::Flip(Sight::FindReach(home->ConfirmButton().Object(), std::nullopt).point));
        else if (isAtRest())
            Back();
        StepUntil([&] { return CurrentView() == kMenu && isAtRest(); }, kSecondsForEachBack);
    }
    std::string path;
    for (const std::string& view : views)
        path += (path.empty() ? "" : ", ") + view;
    throw DriveFailure(
        fmt::format("the back key did not lead to {} in {} s; the views were {}", kMenu, seconds, path));
}

} // namespace plumette
