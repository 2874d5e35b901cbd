#pragma once

// Values that move over time by themselves. Tweens.h has the shortcuts for transforms and materials.
//
//     m_Pop = Tweens::Sequence(this)
//                 .Append(Tweens::Scale(icon, 1.2f, 0.3f).SetEase(Ease::OutBack))
//                 .Join(Tweens::Value(this, 0.0f, 1.0f, 0.3f, [this](float glow) { SetGlow(glow); }))
//                 .AppendInterval(1)
//                 .AppendCallback([this] { Close(); });

#include "base/Event.h"
#include "base/Math.h"
#include "base/Ref.h"
#include "engine/motion/Ease.h"

#include <functional>
#include <memory>
#include <type_traits>

namespace plumette {

struct TweenState;

/// What a tween belongs to: a component, a scene object or a shared resource such as a material.
/// The tween ends quietly once that is gone, and `Tweens::Kill` finds it by that.
class TweenTarget {
public:
    TweenTarget() = default;
    TweenTarget(std::nullptr_t) {}
    TweenTarget(const Tracked* object) : m_Object(object), m_Address(object) {}
    TweenTarget(const Tracked& object) : TweenTarget(&object) {}
    template <class T>
    TweenTarget(const Ref<T>& object) : TweenTarget(object.Get()) {}
    template <class T>
    TweenTarget(const std::shared_ptr<T>& resource) : m_Resource(resource), m_Address(resource.get()) {}

    bool IsGone() const { return m_Address && !m_Object && m_Resource.expired(); }
    bool Is(const TweenTarget& other) const { return m_Address && m_Address == other.m_Address; }

private:
    Ref<const Tracked> m_Object;
    std::weak_ptr<const void> m_Resource;
    const void* m_Address = nullptr;
};

enum class LoopType { Restart, Yoyo };

/// A handle to a tween or a sequence. It plays from the next update on, whether or not the handle is
/// kept. Every call on an empty handle, or on one whose tween has ended, does nothing.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : m_State(std::move(state)) {}

    /// Sequences ignore it: each of their members has its own.
    Tween& SetEase(Ease ease);
    /// Waited once, before the first loop.
    Tween& SetDelay(float seconds);
    /// Sequences always loop by restarting.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    /// A second owner beside the target. Name `this` when the callbacks capture it.
    Tween& SetId(TweenTarget id);
    Tween& SetUnscaledTime(bool unscaled = true);
    /// False keeps a completed tween for `Restart`.
    Tween& SetAutoKill(bool autoKill);

    Tween& OnStart(Callback<> callback);
    Tween& OnUpdate(Callback<> callback);
    Tween& OnLoop(Callback<> callback);
    Tween& OnComplete(Callback<> callback);

    Tween& Play();
    Tween& Pause();
    /// Plays again from the start values of the first run.
    Tween& Restart(bool includeDelay = true);
    /// With `complete`, first jumps to the end and calls `OnComplete`; the calls that a sequence has not
    /// reached are left out.
    void Kill(bool complete = false);

    /// Neither killed nor ended.
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    /// In seconds, with the delay and all loops; an endless tween counts one loop.
    float Duration() const;

protected:
    friend class TweenSequence;
    std::shared_ptr<TweenState> m_State;
};

/// Tweens, waits and calls on one time line. A tween that joins it no longer runs, or can be killed, by
/// itself, so set it up first. Keep the finished sequence in a `Tween`.
class TweenSequence : public Tween {
public:
    using Tween::Tween;

    TweenSequence& Append(const Tween& tween);
    /// Starts together with whatever was appended last.
    TweenSequence& Join(const Tween& tween);
    TweenSequence& Insert(float atSeconds, const Tween& tween);
    TweenSequence& AppendInterval(float seconds);
    TweenSequence& AppendCallback(Callback<> callback);
    TweenSequence& InsertCallback(float atSeconds, Callback<> callback);
};

namespace Tweens {

/// Shows a tween at `t`, which runs evenly from 0 to 1.
using Step = std::function<void(float t, Ease ease)>;

/// The general form. `begin` is called once, when the tween starts to move, and so sees the start values.
Tween Make(TweenTarget target, float seconds, std::function<Step()> begin);

TweenSequence Sequence(TweenTarget owner);

/// Calls after a wait that, like every tween, stands still while the game is paused.
Tween Delayed(TweenTarget owner, float seconds, Callback<> callback);

/// Moves a float, vector or colour from whatever `get` gives when the tween starts.
template <class T>
Tween To(TweenTarget target, std::type_identity_t<std::function<T()>> get,
         std::type_identity_t<std::function<void(T)>> set, T to, float seconds) {
    return Make(target, seconds, [get, set, to]() -> Step {
        return [set, from = get(), to](float t, Ease ease) {
            set(t >= 1 ? to : LerpUnclamped(from, to, Eased(ease, t)));
        };
    });
}

Tween Value(TweenTarget target, float from, float to, float seconds, std::function<void(float)> set);

/// Kills every tween that has this target or id, and returns how many there were.
int Kill(TweenTarget targetOrId, bool complete = false);
bool IsTweening(TweenTarget targetOrId);

void PauseAll();
/// Also plays the tweens that were paused one by one.
void PlayAll();

/// Advances every tween. The frame loop calls it.
void Update(float scaledSeconds, float unscaledSeconds);

} // namespace Tweens
} // namespace plumette
