#pragma once

// Frame clips for a VeltoAnimatedSprite, and the ways to run through them.

#include "engine/scene/Component.h"
#include "toolkit/sprites/VeltoSpriteAtlasData.h"

namespace plumette {

class VeltoAnimatedSprite;

/// In data: `{sprite: Atlas/Name}`, and the event's fields where it has one.
struct VeltoSpriteAnimationFrame {
    static void Describe(Fields<VeltoSpriteAnimationFrame>& fields);

    AtlasSprite m_Sprite;
    bool m_TriggerEvent = false;
    std::string m_EventInfo;
    int m_EventInt = 0;
    float m_EventFloat = 0;
};

struct VeltoSpriteAnimationClip {
    enum class eWrapMode { LOOP, ONCE, PING_PONG, PING_PONG_ONCE, SINGLE };
    BOOST_DESCRIBE_NESTED_ENUM(eWrapMode, LOOP, ONCE, PING_PONG, PING_PONG_ONCE, SINGLE)

    static constexpr float kDefaultFps = 24;

    static void Describe(Fields<VeltoSpriteAnimationClip>& fields);

    int FrameCount() const { return static_cast<int>(m_ClipFrames.size()); }
    /// In seconds.
    float ClipLength() const { return FrameCount() / m_FPS; }

    std::vector<VeltoSpriteAnimationFrame> m_ClipFrames;
    std::string m_ClipName;
    float m_FPS = kDefaultFps;
    eWrapMode m_WrapMode = eWrapMode::LOOP;
};

/// The clips of an animated sprite. A clip's id is its place in the list.
class VeltoSpriteAnimationData : public Component {
public:
    static void Describe(Fields<VeltoSpriteAnimationData>& fields);

    /// -1 when there is none.
    int GetClipIdByName(std::string_view name) const;
    /// Null for an id outside the list, and for a clip without frames.
    const VeltoSpriteAnimationClip* FindClip(int id) const;

    std::vector<VeltoSpriteAnimationClip> m_AnimationClips;
};

/// Turns a clip's time, counted in frames, into the frame that the sprite shows.
class VeltoSpriteAnimationBehaviour {
public:
    VeltoSpriteAnimationBehaviour(VeltoAnimatedSprite& sprite, std::string name)
        : m_AnimatedSprite(sprite), m_BehaviourName(std::move(name)) {}
    virtual ~VeltoSpriteAnimationBehaviour() = default;

    /// Plays the sprite's current clip from the clip time `frame`; a negative one shows nothing yet.
    virtual void Play(int frame, bool playInReverse);
    void Update();
    void Pause() { m_IsPaused = true; }
    void Resume() { m_IsPaused = false; }
    void Stop();

    bool IsPlaying() const { return !m_IsPaused; }
    bool IsInReverse() const { return m_IsReversed; }
    const std::string& BehaviourName() const { return m_BehaviourName; }
    float ClipTime() const { return m_ClipTime; }
    void SetClipTime(float time);

protected:
    struct NextFrame {
        int index;
        bool completed = false;
    };

    virtual NextFrame GetNextFrame() = 0;
    /// Shows a frame, and fires the events of those passed on the way there.
    void SetFrame(int nextFrame, bool backwards);
    int FrameCount() const { return m_CurrentClip->FrameCount(); }

    float m_ClipTime = 0;
    bool m_IsGoingForward = true;

private:
    VeltoAnimatedSprite& m_AnimatedSprite;
    std::string m_BehaviourName;
    const VeltoSpriteAnimationClip* m_CurrentClip = nullptr;
    int m_PreviousFrame = -1;
    /// Counts plays and stops, so that a step notices one made from a frame event.
    int m_Runs = 0;
    bool m_IsPaused = true, m_IsReversed = false;
};

std::shared_ptr<VeltoSpriteAnimationBehaviour> MakeBehaviour(VeltoAnimatedSprite& sprite,
                                                             VeltoSpriteAnimationClip::eWrapMode wrapMode);

} // namespace plumette
