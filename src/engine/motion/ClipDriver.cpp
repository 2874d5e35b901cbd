#include "engine/motion/ClipDriver.h"

#include "base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace plumette {
namespace {

// Frame times add up with rounding errors, which must not cost a clip a whole frame.
constexpr float kSlackSeconds = 1e-4f;

std::vector<Ref<ClipDriver>> g_Drivers;
/// Of the unscaled clock, since the last frame with a finger down or a key or text, as of the frame
/// `g_QuietFrame`.
float g_QuietSeconds = 0;
int g_QuietFrame = -1;

bool HasInput() {
    if (Input::TouchCount() > 0 || !Input::TypedText().empty())
        return true;
    for (const Key key : {Key::Back, Key::Submit, Key::Up, Key::Down, Key::Left, Key::Right, Key::Erase}) {
        if (Input::KeyHeld(key) || Input::KeyReleased(key))
            return true;
    }
    return false;
}

} // namespace

void ClipDriver::Describe(Fields<ClipDriver>& fields) {
    fields.Add("m_UseUnscaledTime", &ClipDriver::m_UseUnscaledTime).Method("Stop", &ClipDriver::Stop);
}

bool ClipDriver::IsGameQuiet() {
    // Counted once a frame, by whatever asks first: components' frames come before the clips'.
    if (std::exchange(g_QuietFrame, Time::FrameCount()) != Time::FrameCount())
        g_QuietSeconds = HasInput() ? 0 : g_QuietSeconds + Time::UnscaledDelta();
    return g_QuietSeconds >= kQuietSeconds;
}

void ClipDriver::AnimateAll() {
    IsGameQuiet();
    // By index, so that a driver which a clip switches on plays in this same frame.
    for (size_t i = 0; i < g_Drivers.size(); ++i) {
        ClipDriver* driver = g_Drivers[i];
        if (!driver || !driver->IsActiveAndEnabled())
            continue;
        World::Guard(driver->Object().Name(), [driver] {
            driver->Animate(driver->m_UseUnscaledTime ? Time::UnscaledDelta() : Time::Delta());
        });
    }
    std::erase_if(g_Drivers, [](ClipDriver* driver) {
        if (driver)
            driver->m_Listed = driver->IsActiveAndEnabled();
        return !driver || !driver->m_Listed;
    });
}

void ClipDriver::Stop() {
    m_Clip = nullptr;
}

void ClipDriver::CheckClips() const {
    for (const auto& clip : AllClips())
        Rig::Check(*clip, Object());
}

void ClipDriver::OnEnable() {
    if (!std::exchange(m_Listed, true))
        g_Drivers.push_back(this);
}

void ClipDriver::OnDisable() {
    if (IsEnabled())
        Stop();
}

void ClipDriver::Begin(std::shared_ptr<AnimationClip> clip, float fadeSeconds) {
    m_Rig.HoldPose();
    m_Clip = std::move(clip);
    m_Time = m_FadeElapsed = 0;
    m_FadeSeconds = fadeSeconds;
    m_JustBegun = true;
    m_AtEnd = false;
}

void ClipDriver::ShowAt(float time) {
    if (const auto clip = m_Clip)
        m_Rig.Pose(clip, Object(), time, 1);
}

void ClipDriver::Advance(float seconds, float speed) {
    const auto clip = m_Clip;
    if (!clip)
        return;
    const float before = m_Time;
    const bool mustShow = m_JustBegun || m_FadeElapsed < m_FadeSeconds;
    MoveTime(seconds * speed);
    m_FadeElapsed += seconds;
    const bool fading = m_FadeElapsed < m_FadeSeconds;
    const float shown = fading ? m_Time : PoseTime();
    if (fading || (!m_AtEnd && speed != 0 && shown == m_Time)) {
        World::WakeIn(0);
    } else if (!m_AtEnd && speed != 0) {
        // Resting in steps: the next is due when the clip's time reaches the next step's start.
        const float step = clip->restStepSeconds;
        const float ahead = speed > 0 ? shown + step - m_Time : m_Time - shown;
        World::PaceIn((ahead > kSlackSeconds ? ahead : step) / std::abs(speed), !m_UseUnscaledTime);
    }

    // A pose can switch objects on and off, and so run any code, just as an event can.
    const Ref<ClipDriver> self = this;
    if (mustShow || shown != m_ShownTime || (m_Time != before && shown == m_Time)) {
        m_ShownTime = shown;
        m_Rig.Pose(clip, Object(), shown, m_FadeSeconds > 0 ? Clamp01(m_FadeElapsed / m_FadeSeconds) : 1);
    }
    for (size_t i = 0; self && m_Clip == clip && !m_JustBegun && i < m_DueEvents.size(); ++i)
        Send(*m_DueEvents[i]);
}

float ClipDriver::PoseTime() const {
    const float step = m_Clip->restStepSeconds;
    if (step <= 0 || !IsGameQuiet())
        return m_Time;
    // The slack keeps a key that lies on a step's start, such as a blink, from being shown a step late.
    return std::clamp(std::floor(m_Time / step + kSlackSeconds) * step, 0.0f, m_Clip->length);
}

void ClipDriver::MoveTime(float step) {
    const bool forwards = step >= 0;
    const float length = m_Clip->length;
    const float start = forwards ? 0 : length, end = forwards ? length : 0;
    bool includeFrom = std::exchange(m_JustBegun, false);
    if (includeFrom)
        m_Time = start;

    m_DueEvents.clear();
    while (std::abs(step) + kSlackSeconds >= std::abs(end - m_Time)) {
        NoteEvents(m_Time, end, forwards, includeFrom);
        m_AtEnd = !m_Clip->loops || length <= kSlackSeconds;
        if (m_AtEnd) {
            m_Time = end;
            return;
        }
        const float left = std::max(std::abs(step) - std::abs(end - m_Time), 0.0f);
        step = forwards ? left : -left;
        m_Time = start;
        includeFrom = true;
    }
    NoteEvents(m_Time, m_Time + step, forwards, includeFrom);
    m_Time += step;
    m_AtEnd = m_AtEnd && step == 0;
}

void ClipDriver::NoteEvents(float from, float to, bool forwards, bool includeFrom) {
    const size_t first = m_DueEvents.size();
    for (const AnimationEvent& event : m_Clip->events) {
        if (event.time == from ? includeFrom
                               : event.time >= std::min(from, to) && event.time <= std::max(from, to))
            m_DueEvents.push_back(&event);
    }
    if (!forwards)
        std::reverse(m_DueEvents.begin() + first, m_DueEvents.end());
}

void ClipDriver::Send(const AnimationEvent& event) {
    const Ref<SceneObject> receiver =
        event.objectPath.empty() ? Ref(&Object()) : Object().Find(event.objectPath);
    if (receiver && receiver->SendMessage(event.method, event.argument))
        return;
    if (event.method != AnimationClip::kStartEvent && event.method != AnimationClip::kEndEvent)
        Log::Error("{}: nothing receives the clip event '{}'", Object().Path(), event.method);
}

} // namespace plumette
