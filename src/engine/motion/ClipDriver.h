#pragma once

#include "engine/motion/Rig.h"
#include "engine/scene/Component.h"

namespace plumette {

/// Base of the components that play clips on their object and those below it. Disabling one freezes it;
/// deactivating its object stops it.
class ClipDriver : public Component {
public:
    /// How long the game must go without a finger or key before a clip with a rest step takes it.
    static constexpr float kQuietSeconds = 5;

    static void Describe(Fields<ClipDriver>& fields);

    /// Advances every enabled driver. The frame loop calls it.
    static void AnimateAll();
    /// Whether this frame comes after `kQuietSeconds` without a finger, key or typed text: then a slow
    /// idle motion may move in steps that nobody sees.
    static bool IsGameQuiet();

    /// Keeps the pose that shows.
    virtual void Stop();
    /// Seconds into the current clip.
    float ClipTime() const { return m_Time; }

    /// Throws a DataError when one of its clips names an object or property that is not there.
    void CheckClips() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual std::vector<std::shared_ptr<AnimationClip>> AllClips() const = 0;
    /// Called once a frame, to call `Advance`.
    virtual void Animate(float seconds) = 0;

    /// Makes `clip` the current one. It shows, and raises its first events, at the next `Advance`.
    void Begin(std::shared_ptr<AnimationClip> clip, float fadeSeconds = 0);
    /// Shows the current clip's pose without moving its time.
    void ShowAt(float time);
    /// A clip that is first advanced with a negative speed starts from its end.
    void Advance(float seconds, float speed);

    const std::shared_ptr<AnimationClip>& CurrentClip() const { return m_Clip; }
    /// False too once a clip that does not loop has run to an end.
    bool IsUnderWay() const { return m_Clip && !m_AtEnd; }

private:
    /// Moves the time on, and notes the events that it passes.
    void MoveTime(float step);
    void NoteEvents(float from, float to, bool forwards, bool includeFrom);
    void Send(const AnimationEvent& event);
    /// The time at which to pose the clip: its own, or the start of its rest step while the game is quiet.
    float PoseTime() const;

    bool m_UseUnscaledTime = false;

    Rig m_Rig;
    std::shared_ptr<AnimationClip> m_Clip;
    std::vector<const AnimationEvent*> m_DueEvents;
    float m_Time = 0;
    /// The time of the pose that shows; NaN when none does.
    float m_ShownTime = std::numeric_limits<float>::quiet_NaN();
    float m_FadeSeconds = 0, m_FadeElapsed = 0;
    bool m_JustBegun = false, m_AtEnd = false, m_Listed = false;
};

} // namespace plumette
