/*
 * Advances a clip's time and maps it to the frame to show, with one behaviour class for each way
 * of running through a clip. Play takes the clip from the sprite and shows the starting frame;
 * each Update adds time, asks GetNextFrame for an index, and lets SetFrame change the picture and
 * fire events. MakeBehaviour picks the class for a wrap mode. Events can stop or restart the
 * behaviour in the middle of a step, so m_Runs is compared before the step goes on.
 */
#include "toolkit/sprites/VeltoSpriteAnimation.h"

#include "engine/scene/Time.h"
#include "toolkit/sprites/VeltoAnimatedSprite.h"

namespace plumette {
namespace {

using Behaviour = VeltoSpriteAnimationBehaviour;

class VeltoSpriteAnimationBehaviourPlayLoop : public Behaviour {
    using Behaviour::Behaviour;

    NextFrame GetNextFrame() override {
        // With 4 frames, clip time 5.5 gives frame 1 going forward and 4 - 1 - 1 = 2 in reverse.
        const int frame = int(m_ClipTime) % FrameCount();
        return {IsInReverse() ? FrameCount() - 1 - frame : frame};
    }
};

class VeltoSpriteAnimationBehaviourPlayOnce : public Behaviour {
    using Behaviour::Behaviour;

    NextFrame GetNextFrame() override {
        // Going forward over 4 frames, time 3.9 still shows frame 3 and time 4 completes, so the
        // last frame gets its full time. In reverse, frame 0 comes up at time 3 and completes
        // there.
        const int frame = int(m_ClipTime), last = FrameCount() - 1;
        if (IsInReverse())
            return {std::max(last - frame, 0), frame >= last};
        return {std::min(frame, last), frame > last};
    }
};

class VeltoSpriteAnimationBehaviourPingPong : public Behaviour {
public:
    VeltoSpriteAnimationBehaviourPingPong(VeltoAnimatedSprite& sprite, std::string name, bool looping)
        : Behaviour(sprite, std::move(name)), m_Looping(looping) {}

    void Play(int frame, bool playInReverse) override {
        // Reset before the base call, because that already runs GetNextFrame, which reads the
        // flag.
        m_HasChangedDirection = false;
        Behaviour::Play(frame, playInReverse);
    }

private:
    NextFrame GetNextFrame() override {
        const int count = FrameCount();
        if (m_ClipTime >= count) {
            // The first time the end is reached the flag is still false, so the clip turns round.
            // The second time, a clip that does not loop completes on the end frame it has
            // reached.
            if (std::exchange(m_HasChangedDirection, true) && !m_Looping)
                return {m_IsGoingForward ? count - 1 : 0, true};
            // With 4 frames going forward, time 4 turns backward and becomes 4 - 3 = 1, which
            // shows frame 3 - 1 = 2. The run is thus 0 1 2 3 2 1 0.
            m_IsGoingForward = !m_IsGoingForward;
            m_ClipTime -= count - 1; // The turning frame is not shown twice.
        }
        // One step makes at most one turn, so after a long delay the time may still lie past the
        // end and is capped to the end frame.
        const int frame = std::min(int(m_ClipTime), count - 1);
        return {m_IsGoingForward ? frame : count - 1 - frame};
    }

    bool m_Looping;
    bool m_HasChangedDirection = false;
};

class VeltoSpriteAnimationBehaviourSingleFrame : public Behaviour {
    using Behaviour::Behaviour;

    // Play ignores the completed flag, so the completion is reported by the first Update and not
    // from inside Play.
    NextFrame GetNextFrame() override { return {0, true}; }
};

} // namespace

void VeltoSpriteAnimationFrame::Describe(Fields<VeltoSpriteAnimationFrame>& fields) {
    using Self = VeltoSpriteAnimationFrame;
    fields.Add("sprite", &Self::m_Sprite).Add("m_TriggerEvent", &Self::m_TriggerEvent);
    fields.Add("m_EventInfo", &Self::m_EventInfo).Add("m_EventInt", &Self::m_EventInt);
    fields.Add("m_EventFloat", &Self::m_EventFloat);
}

void VeltoSpriteAnimationClip::Describe(Fields<VeltoSpriteAnimationClip>& fields) {
    using Self = VeltoSpriteAnimationClip;
    fields.Add("m_ClipFrames", &Self::m_ClipFrames).Add("m_ClipName", &Self::m_ClipName);
    fields.Add("m_FPS", &Self::m_FPS).Add("m_WrapMode", &Self::m_WrapMode);
}

void VeltoSpriteAnimationData::Describe(Fields<VeltoSpriteAnimationData>& fields) {
    fields.Add("m_AnimationClips", &VeltoSpriteAnimationData::m_AnimationClips);
}

int VeltoSpriteAnimationData::GetClipIdByName(std::string_view name) const {
    // Where clips share a name, the first one in the list wins.
    const auto found = std::ranges::find(m_AnimationClips, name, &VeltoSpriteAnimationClip::m_ClipName);
    return found == m_AnimationClips.end() ? -1 : static_cast<int>(found - m_AnimationClips.begin());
}

const VeltoSpriteAnimationClip* VeltoSpriteAnimationData::FindClip(int id) const {
    const bool exists = id >= 0 && id < std::ssize(m_AnimationClips) && m_AnimationClips[id].FrameCount() > 0;
    // The pointer leads into m_AnimationClips, so it must not be kept across a change to that
    // list.
    return exists ? &m_AnimationClips[id] : nullptr;
}

void VeltoSpriteAnimationBehaviour::Play(int frame, bool playInReverse) {
    // Stop forgets the previous frame, so the starting frame is shown and fires its event even if
    // it was already up. It also clears the clip, which is why the clip is fetched afterwards.
    Stop();
    m_CurrentClip = m_AnimatedSprite.CurrentClip();
    // The time counts along the direction of play: in a 4-frame clip, starting at 1 in reverse
    // shows frame 2.
    m_ClipTime = float(std::max(frame, 0));
    m_IsPaused = false;
    m_IsReversed = playInReverse;
    m_IsGoingForward = !playInReverse;
    if (frame >= 0)
        SetFrame(GetNextFrame().index, playInReverse);
}

void VeltoSpriteAnimationBehaviour::Update() {
    if (m_IsPaused || !m_CurrentClip)
        return;
    // At 24 frames per second, a step of 1/60 second adds 0.4 of a frame.
    m_ClipTime += Time::Delta() * m_CurrentClip->m_FPS;
    const NextFrame next = GetNextFrame();
    // Taken before SetFrame, whose events may stop or replay this behaviour. The completion then
    // belongs to a run that is over and is not reported.
    const int run = m_Runs;
    SetFrame(next.index, !m_IsGoingForward);
    if (next.completed && run == m_Runs) {
        // Stops before telling the sprite, because a listener may play again at once and a later
        // Stop would end that new run.
        Stop();
        m_AnimatedSprite.OnAnimationCompleted();
    }
}

void VeltoSpriteAnimationBehaviour::Stop() {
    ++m_Runs;
    m_IsPaused = true;
    m_CurrentClip = nullptr;
    m_PreviousFrame = -1;
}

void VeltoSpriteAnimationBehaviour::SetClipTime(float time) {
    if (m_CurrentClip) {
        const int frame = std::clamp(int(time), 0, FrameCount() - 1);
        SetFrame(frame, frame < m_PreviousFrame);
    }
    // Stored without the clamp, so a time at or past the end lets the next Update complete or wrap
    // the clip.
    m_ClipTime = time;
}

void VeltoSpriteAnimationBehaviour::SetFrame(int nextFrame, bool backwards) {
    int index = std::exchange(m_PreviousFrame, nextFrame);
    if (index == nextFrame)
        return;
    const auto& frames = m_CurrentClip->m_ClipFrames;
    m_AnimatedSprite.SwitchCollectionAndSprite(frames.at(nextFrame).m_Sprite.atlas,
                                               frames[nextFrame].m_Sprite.name);

    // Read before the loop, since an event that stops the behaviour clears m_CurrentClip and
    // FrameCount could no longer be called.
    const int count = FrameCount();
    for (const int run = m_Runs; index != nextFrame && run == m_Runs;) {
        // Walks one frame at a time so that skipped frames fire too: with 4 frames, going forward
        // from 2 to 0 visits 3 and 0. Adding count - 1 steps back, so 0 leads to 3. After a fresh
        // start just the new frame is visited.
        index = index < 0 ? nextFrame : (index + (backwards ? count - 1 : 1)) % count;
        if (frames[index].m_TriggerEvent)
            m_AnimatedSprite.TriggerFrameEvent(index);
    }
}

std::shared_ptr<Behaviour> MakeBehaviour(VeltoAnimatedSprite& sprite,
                                         VeltoSpriteAnimationClip::eWrapMode wrapMode) {
    using enum VeltoSpriteAnimationClip::eWrapMode;
    // PlayFromFrame compares this name with the wrap mode's to decide on reuse, so the two
    // ping-pong modes do not share an instance even though they share a class.
    const std::string name = EnumName(wrapMode);
    switch (wrapMode) {
    case ONCE: return std::make_shared<VeltoSpriteAnimationBehaviourPlayOnce>(sprite, name);
    case PING_PONG:
    case PING_PONG_ONCE:
        return std::make_shared<VeltoSpriteAnimationBehaviourPingPong>(sprite, name, wrapMode == PING_PONG);
    case SINGLE: return std::make_shared<VeltoSpriteAnimationBehaviourSingleFrame>(sprite, name);
    default: return std::make_shared<VeltoSpriteAnimationBehaviourPlayLoop>(sprite, name);
    }
}

} // namespace plumette
