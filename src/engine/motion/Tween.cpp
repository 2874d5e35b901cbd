/*
 * Plays animations from one global list. Handles edit a shared state, and each update adds the
 * frame's seconds to the time of every playing top-level tween and passes the total to an Advance.
 * That works from the total rather than from steps: it finds the place in the current loop, shows
 * it, then recurses into the members with their start times subtracted, so a sequence drives its
 * members and the update skips them. Callbacks may kill, pause or restart what is being advanced,
 * so the state is checked again after each one. Ended tweens stay listed until the end of an
 * update.
 */
#include "engine/motion/Tween.h"

#include "base/Log.h"
#include "engine/scene/World.h"

#include <vector>

namespace plumette {

// Shared by the handles, the global list and, once nested, the parent sequence, so a handle can
// still ask about a tween that has left the list.
struct TweenState {
    struct Member {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    // An unset target or id does not count as gone, so a tween without either lives until it is
    // killed.
    bool IsAlive() const { return !killed && !target.IsGone() && !id.IsGone(); }
    // Members are left out, so killing by owner takes effect on whole sequences and cannot pull
    // one part out of a time line.
    bool BelongsTo(const TweenTarget& owner) const {
        return !nested && IsAlive() && (target.Is(owner) || id.Is(owner));
    }
    // A delay of 0.5 with 3 loops of 2 seconds gives 6.5. The negative count of an endless tween
    // is raised to 1.
    float TotalSeconds() const { return delay + duration * std::max(loops, 1); }

    TweenTarget target, id;
    float duration = 0, delay = 0;
    Ease ease = kDefaultEase;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false, autoKill = true;
    Callback<> onStart, onUpdate, onLoop, onComplete;

    std::function<Tweens::Step()> begin;
    // Made by `begin` when first shown and then kept, which is why a restart or a new loop reuses
    // the first start values.
    Tweens::Step step;

    std::vector<Member> members; // In the order of their starts.
    // Where `Join` places a tween: the length that the sequence had before the latest append.
    float lastAppendedAt = 0;
    bool nested = false;

    // Seconds since the start, delay included. Members leave it unused, as their parent works out
    // their time.
    double time = 0;
    int loopsDone = 0;
    bool started = false, complete = false, paused = false, killed = false;
    /// Counts the kills, pauses and restarts, so that an advance notices one made by its own callbacks.
    int interruptions = 0;
};

namespace {

// Frame times add up with rounding errors, which must not cost a tween a whole frame.
constexpr double kSlackSeconds = 1e-5;

// New tweens all enter here, later members too; the update after they are nested drops those, and
// the parent's pointer keeps them alive.
std::vector<std::shared_ptr<TweenState>> g_Tweens;

// If one member moves a value from 0 to 5 and a later one from 5 to 9, the later writes 5 first
// and the earlier then leaves 0. `time` is not reset here, so `Restart` sets it itself.
void Rewind(TweenState& tween) {
    // Last first, so that the earliest member to move a value decides where it starts.
    for (auto member = tween.members.rbegin(); member != tween.members.rend(); ++member)
        Rewind(*member->tween);
    // A tween that has not started has changed nothing, and one whose owner is gone must not write
    // to it.
    if (tween.started && tween.step && tween.IsAlive())
        tween.step(0, tween.ease);
    tween.loopsDone = 0;
    tween.started = tween.complete = false;
}

/// One advance of a tween and its members. It stops short when a callback takes control of the tween.
class Advance {
public:
    Advance(TweenState& root, bool skipping) : m_Root(root), m_Skipping(skipping) {}

    // `time` counts from this tween's own start and includes its delay. A member that is already
    // complete returns at once, so its callbacks do not repeat while the sequence plays on.
    void To(TweenState& tween, double time) {
        if (tween.complete || !tween.IsAlive() || time + kSlackSeconds < tween.delay)
            return;
        if (!tween.started) {
            tween.started = true;
            if (!Call(tween, tween.onStart))
                return;
        }
        // One pass per loop, so a long frame catches up. With a duration of 1, 3 loops and a time
        // of 2.5, the passes show 1, 1 and 0.5, each with its own `onUpdate`.
        for (;;) {
            const double inLoop = time - tween.delay - double(tween.duration) * tween.loopsDone;
            const bool loopEnds = inLoop + kSlackSeconds >= tween.duration;
            // The slack can let a tween begin just before its delay is over, which would make
            // `inLoop` slightly negative.
            Show(tween, loopEnds ? tween.duration : std::max(inLoop, 0.0));
            if (!Call(tween, tween.onUpdate) || !loopEnds || !EndLoop(tween))
                return;
        }
    }

private:
    void Show(TweenState& tween, double inLoop) {
        if (tween.begin && !tween.step)
            tween.step = tween.begin();
        if (tween.step) {
            // A tween without length is at its end at once; dividing by its duration would not
            // give a usable `t`.
            const float t = tween.duration > 0 ? float(inLoop / tween.duration) : 1;
            // Every second loop runs backwards: 0.25 of the way in, it shows 0.75.
            const bool back = tween.loopType == LoopType::Yoyo && tween.loopsDone % 2 == 1;
            tween.step(back ? 1 - t : t, tween.ease);
        }
        // By index and with a check before each member, because a member's callback can insert
        // another one or stop the whole advance.
        for (size_t i = 0; i < tween.members.size() && GoesOn(tween); ++i)
            To(*tween.members[i].tween, inLoop - tween.members[i].start);
    }

    /// Returns whether the next loop can follow in this same advance.
    bool EndLoop(TweenState& tween) {
        // The count rises from 1, so it does not meet the negative `loops` of an endless tween.
        if (++tween.loopsDone == tween.loops) {
            // Set before the callbacks, so that a `Restart` made in `onLoop` can clear it again;
            // `onComplete` is then left out.
            tween.complete = true;
            // When skipping to the end, members keep their other callbacks, but only the root
            // calls `onComplete`.
            if (Call(tween, tween.onLoop) && (!m_Skipping || &tween == &m_Root))
                tween.onComplete();
            return false;
        }
        for (auto member = tween.members.rbegin(); member != tween.members.rend(); ++member)
            Rewind(*member->tween);
        // An endless tween of zero length would keep the caller's loop running forever, so it gets
        // one loop per advance.
        return Call(tween, tween.onLoop) && (tween.duration > 0 || tween.loops > 0);
    }

    bool Call(const TweenState& tween, const Callback<>& callback) {
        if (GoesOn(tween))
            callback();
        return GoesOn(tween);
    }

    // An interruption of the root stops everything, while a member that dies alone stops only
    // itself and its siblings go on.
    bool GoesOn(const TweenState& tween) const {
        return m_Root.interruptions == m_Interruptions && m_Root.IsAlive() && tween.IsAlive();
    }

    TweenState& m_Root;
    const bool m_Skipping;
    // Read when the advance is made, so `Kill` has to raise the counter before that, or it would
    // interrupt its own jump to the end.
    const int m_Interruptions = m_Root.interruptions;
};

std::shared_ptr<TweenState> Start(TweenTarget target, float seconds) {
    auto tween = std::make_shared<TweenState>();
    tween->target = target;
    tween->duration = std::max(seconds, 0.0f);
    g_Tweens.push_back(tween);
    return tween;
}

} // namespace

Tween& Tween::SetEase(Ease ease) {
    if (m_State)
        m_State->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (m_State)
        m_State->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (m_State) {
        // `loopsDone` is 1 at its first comparison, so a count of 0 would not be met and the tween
        // would not complete.
        m_State->loops = count == 0 ? 1 : count;
        m_State->loopType = type;
    }
    return *this;
}

Tween& Tween::SetId(TweenTarget id) {
    if (m_State)
        m_State->id = id;
    return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
    if (m_State)
        m_State->unscaled = unscaled;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (m_State)
        m_State->autoKill = autoKill;
    return *this;
}

Tween& Tween::OnStart(Callback<> callback) {
    if (m_State)
        m_State->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(Callback<> callback) {
    if (m_State)
        m_State->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnLoop(Callback<> callback) {
    if (m_State)
        m_State->onLoop = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(Callback<> callback) {
    if (m_State)
        m_State->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::Play() {
    if (m_State)
        m_State->paused = false;
    return *this;
}

Tween& Tween::Pause() {
    if (IsPlaying()) {
        m_State->paused = true;
        ++m_State->interruptions;
    }
    return *this;
}

Tween& Tween::Restart(bool includeDelay) {
    if (IsActive() && !m_State->nested) {
        ++m_State->interruptions;
        m_State->paused = false;
        // Starting the clock at the delay makes the first loop begin at 0 right away.
        m_State->time = includeDelay ? 0 : m_State->delay;
        Rewind(*m_State);
    }
    return *this;
}

void Tween::Kill(bool complete) {
    if (!IsActive() || m_State->nested)
        return;
    const auto tween = m_State; // A callback may overwrite this handle.
    ++tween->interruptions;
    // The extra second carries the advance past the last loop despite rounding. An endless tween
    // has no end to jump to and is just killed.
    if (complete && tween->loops > 0)
        Advance(*tween, true).To(*tween, tween->TotalSeconds() + 1);
    // Comes last, since an advance does nothing on a killed tween.
    tween->killed = true;
}

bool Tween::IsActive() const {
    return m_State && m_State->IsAlive();
}

bool Tween::IsPlaying() const {
    return IsActive() && !m_State->paused && !m_State->complete;
}

bool Tween::IsComplete() const {
    return m_State && m_State->complete;
}

float Tween::Duration() const {
    return m_State ? m_State->TotalSeconds() : 0;
}

TweenSequence& TweenSequence::Append(const Tween& tween) {
    // In a sequence 0.3 long, the new tween starts at 0.3, and so does whatever joins it next.
    if (m_State)
        m_State->lastAppendedAt = m_State->duration;
    return Join(tween);
}

TweenSequence& TweenSequence::Join(const Tween& tween) {
    return m_State ? Insert(m_State->lastAppendedAt, tween) : *this;
}

TweenSequence& TweenSequence::Insert(float atSeconds, const Tween& tween) {
    if (!IsActive() || !tween.IsActive() || tween.m_State->nested)
        return *this;
    tween.m_State->nested = true;
    auto& members = m_State->members;
    // The upper bound puts equal starts behind those already there, so they run in the order of
    // the calls.
    members.insert(std::ranges::upper_bound(members, atSeconds, {}, &TweenState::Member::start),
                   {atSeconds, tween.m_State});
    // The length is read once, here, so a delay or loop count set on the member later does not
    // stretch the sequence.
    m_State->duration = std::max(m_State->duration, atSeconds + tween.Duration());
    return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    if (m_State) {
        m_State->lastAppendedAt = m_State->duration;
        m_State->duration += std::max(seconds, 0.0f);
    }
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(Callback<> callback) {
    // A call is a tween of zero length with an `onComplete`, which is what lets a skipping kill
    // leave it out.
    return m_State ? Append(Tweens::Delayed({}, 0, std::move(callback))) : *this;
}

TweenSequence& TweenSequence::InsertCallback(float atSeconds, Callback<> callback) {
    return m_State ? Insert(atSeconds, Tweens::Delayed({}, 0, std::move(callback))) : *this;
}

Tween Tweens::Make(TweenTarget target, float seconds, std::function<Step()> begin) {
    auto tween = Start(target, seconds);
    tween->begin = std::move(begin);
    return Tween(tween);
}

TweenSequence Tweens::Sequence(TweenTarget owner) {
    return TweenSequence(Start(owner, 0));
}

Tween Tweens::Delayed(TweenTarget owner, float seconds, Callback<> callback) {
    return Tween(Start(owner, seconds)).OnComplete(std::move(callback));
}

Tween Tweens::Value(TweenTarget target, float from, float to, float seconds, std::function<void(float)> set) {
    return To<float>(
        target, [from] { return from; }, std::move(set), to, seconds);
}

int Tweens::Kill(TweenTarget targetOrId, bool complete) {
    int killed = 0;
    // The count is taken first, so tweens that completion callbacks add are spared. Nothing is
    // erased here, which keeps the indices valid.
    for (size_t i = 0, count = g_Tweens.size(); i < count; ++i) {
        if (g_Tweens[i]->BelongsTo(targetOrId)) {
            Tween(g_Tweens[i]).Kill(complete);
            ++killed;
        }
    }
    return killed;
}

bool Tweens::IsTweening(TweenTarget targetOrId) {
    return std::ranges::any_of(g_Tweens,
                               [&](const auto& t) { return t->BelongsTo(targetOrId) && !t->complete; });
}

void Tweens::PauseAll() {
    for (const auto& tween : g_Tweens)
        Tween(tween).Pause();
}

void Tweens::PlayAll() {
    for (const auto& tween : g_Tweens)
        Tween(tween).Play();
}

void Tweens::Update(float scaledSeconds, float unscaledSeconds) {
    // By index: callbacks add tweens, which wait for the next update.
    for (size_t i = 0, count = g_Tweens.size(); i < count; ++i) {
        // Refers to the state and not to the list's element, so it stays valid when a callback
        // adds a tween and the list reallocates.
        TweenState& tween = *g_Tweens[i];
        if (tween.nested || tween.paused || tween.complete)
            continue;
        World::WakeIn(0);
        tween.time += tween.unscaled ? unscaledSeconds : scaledSeconds;
        try {
            Advance(tween, false).To(tween, tween.time);
        } catch (const std::exception& error) {
            Log::Write(LogLevel::Exception, fmt::format("In a tween: {}", error.what()));
            // Ends just the tween that threw, or the whole sequence if a member did; the others
            // still advance.
            tween.killed = true;
        }
        // Checked after the callbacks: one that restarted the tween has cleared `complete`, and
        // the tween lives on.
        if (tween.complete && tween.autoKill)
            tween.killed = true;
    }
    std::erase_if(g_Tweens, [](const auto& tween) { return tween->nested || !tween->IsAlive(); });
}

} // namespace plumette
