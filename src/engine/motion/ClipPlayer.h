#pragma once

// The two simple ways to play clips; Animator.h has the state machine.

#include "engine/motion/ClipDriver.h"

namespace plumette {

/// Plays clips by name, one at a time.
class ClipPlayer : public ClipDriver {
public:
    static void Describe(Fields<ClipPlayer>& fields);

    /// Shows the clip's first pose at once. One that is playing already goes on. False for an unknown name.
    bool Play(std::string_view name) { return CrossFade(name, 0); }
    bool CrossFade(std::string_view name, float seconds);

    /// Stays true while the player is frozen by being disabled.
    bool IsPlaying() const { return IsUnderWay(); }
    bool IsPlaying(std::string_view name) const { return IsUnderWay() && CurrentClip()->name == name; }

    /// Null for an unknown name.
    std::shared_ptr<AnimationClip> GetClip(std::string_view name) const;
    /// In seconds at speed 1; 0 for an unknown name.
    float ClipLength(std::string_view name) const;
    float ClipSpeed(std::string_view name) const;
    void SetClipSpeed(std::string_view name, float speed) { m_Speeds[std::string(name)] = speed; }

protected:
    void OnEnable() override;
    std::vector<std::shared_ptr<AnimationClip>> AllClips() const override;
    void Animate(float seconds) override;

private:
    std::shared_ptr<ClipSet> m_Clips;
    std::map<std::string, float, std::less<>> m_Speeds;
};

/// Plays one clip as a scripted scene: it moves the objects below, switches them and calls their methods.
class TimelinePlayer : public ClipDriver {
public:
    static void Describe(Fields<TimelinePlayer>& fields);

    /// From the start.
    void Play();
    bool IsPlaying() const { return IsUnderWay(); }
    float Duration() const { return m_Timeline ? m_Timeline->length : 0; }

protected:
    void OnEnable() override;
    std::vector<std::shared_ptr<AnimationClip>> AllClips() const override;
    void Animate(float seconds) override { Advance(seconds, 1); }

private:
    std::shared_ptr<AnimationClip> m_Timeline;
    bool m_PlayOnAwake = false;
};

} // namespace plumette
