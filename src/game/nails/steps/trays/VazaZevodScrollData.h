#pragma once

// The list and the entry that all the trays of the design steps build on.

#include "content/assets/AssetLoader.h"
#include "engine/motion/Tween.h"
#include "game/GameEnums.h"
#include "game/hands/challenges/Challenge.h"
#include "game/trays/ScrollData.h"
#include "toolkit/pooling/Pool.h"

#include <set>

namespace plumette {

class Outline;
class PulseObject;
class VazaZevodScrollData;
class VeltoAnimator;

/// An entry that draws the eye: it glows while it is new, pulses while a club design asks for it, and the
/// first free-style design introduces it with a rainbow ripple.
class VazaZevodScrollDataItem : public DraggableScrollDataItem {
public:
    static void Describe(Fields<VazaZevodScrollDataItem>& fields);

    bool IsEarned() const { return m_IsEarned; }
    virtual void SetEarned(bool state);
    /// A highlighted entry has been seen, so it stops being new.
    void HighlightItem(bool enable) override;

    /// If the entry is new, borrows a glow from the list until it is first highlighted.
    void TryActivateNewEffect(VazaZevodScrollData& list);
    void AddPulseObject();

    /// Its picture is about to be copied for a drag, which must not carry the ripple along.
    void ClonedAction();
    void OnDisplayCopied(const CopyMap& copies) override;

protected:
    void OnCopied(const Component& source, const CopyMap& copies) override;
    void OnDestroy() override;

    /// Overrides first point the glow at their picture.
    virtual void OnNewEffectAdded(Outline& outline);
    /// Whether a new entry is introduced by the ripple.
    virtual bool DoFtuxSequence() const { return false; }

    float m_RainbowVFXDelay = 1.25f;
    /// Where the glow is tinted by the colour ramp, green is the coordinate.
    Color m_OutlinePulseColor;

private:
    void UpdatePulse(float value);
    void FreestyleFTUXSequence();
    void OnRainbowLoaded();
    void PlayRainbow(Ref<VeltoAnimator> animator);
    void UnloadRainbowAnimator();

    Ref<SceneObject> m_NewEffectAnchor;

    bool m_IsEarned = false;
    Ref<VazaZevodScrollData> m_GlowLender;
    Ref<Outline> m_Outline;
    Tween m_OutlinePulse;
    Ref<PulseObject> m_Pulse;
    AssetHandlePtr m_RainbowAnimatorHandle;
    Ref<VeltoAnimator> m_RainbowAnimator;
    Tween m_Sequence;
};

/// A list that keeps only what the child may use: what she has earned, and what the club design needs.
/// It is built when a tray takes it, and never ends up empty.
class VazaZevodScrollData : public ScrollData {
public:
    static void Describe(Fields<VazaZevodScrollData>& fields);

    /// Tells it which step it serves, ahead of the building.
    void Initialize(eNailViewActivity activity);
    /// What the current club design needs in the step, earned or not; for patterns, their colours too.
    std::set<std::string> GetForcedRewards() const;
    static std::set<std::string> GetActivityItems(std::span<const Challenge::ActivityID> activityIDs,
                                                  bool addColorIds);
    void Initialization(bool forceInitialized) override;
    void InitializeForChallenge(const std::function<bool(const std::string&)>& isChallengeItem);

    virtual bool IsEarned(const std::string& itemId) const;

    /// A glow under `anchor`; null when the item is not new, or the list has no glows.
    Ref<Outline> AssignNewEffect(const ScrollDataItem& item, SceneObject& anchor);
    void ReleaseNewEffect(Ref<Outline>& newEffect);

protected:
    void OnCreate() override {}
    /// For a list that makes its own entries, as its children. Called once.
    virtual void CreateEntries() {}

    /// Copies of a template, which wait under `anchor` between uses.
    template <class T>
    static Pool<T> MakePool(Ref<T> source, Ref<SceneObject> anchor) {
        return Pool<T>([source, anchor] { return Instantiate(*source, anchor); }, {}, {},
                       [anchor](T& released) { released.Object().SetParent(anchor, Keep::LocalPose); });
    }

private:
    void UpdateState();

    Ref<Outline> m_TemplateNewItemEffect;
    Ref<SceneObject> m_NewEffectPoolingAnchor;

    std::optional<Pool<Outline>> m_NewEffectPool;
    eNailViewActivity m_CurrentActivity{};
    std::set<std::string> m_ForcedRewards;
};

} // namespace plumette
