/*
 * Builds a tray's list and draws the eye to some of its entries. Initialize stores the step and
 * collects what the club design needs; Initialization then creates the entries, and UpdateState
 * drops those the child may not use. Outside a club design, a kept entry that is new borrows an
 * outline from the list's pool, and gives it back when it is highlighted. An entry may also load a
 * ripple, play it in a timed sequence and unload it again. When the picture is copied, the entry's
 * references move over to the copies.
 */
#include "game/nails/steps/trays/VazaZevodScrollData.h"

#include "engine/motion/Tweens.h"
#include "game/nails/steps/StepContext.h"
#include "game/scene/effects/Outline.h"
#include "game/scene/effects/Pulses.h"
#include "toolkit/animation/VeltoAnimator.h"

namespace plumette {
namespace {

using namespace StepContext;

// PlayRainbow adds the offset to the ripple's own local position, whereas the scale replaces the
// one it had.
const Vec3 RAINBOW_RIPPLE_OFFSET{-20, -7.5f, -0.1f};
const Vec3 RAINBOW_RIPPLE_SCALE{0.75f, 0.75f, 1};

} // namespace

void VazaZevodScrollDataItem::Describe(Fields<VazaZevodScrollDataItem>& fields) {
    fields.Inherit<DraggableScrollDataItem>().Add("m_NewEffectAnchor",
                                                  &VazaZevodScrollDataItem::m_NewEffectAnchor);
}

void VazaZevodScrollDataItem::OnCopied(const Component& source, const CopyMap& /*copies*/) {
    // The flag is not among the fields in Describe, so it is carried over by hand.
    m_IsEarned = static_cast<const VazaZevodScrollDataItem&>(source).m_IsEarned;
}

void VazaZevodScrollDataItem::OnDestroy() {
    if (m_RainbowAnimatorHandle)
        AssetLoaderExtension::Unload(this, m_RainbowAnimatorHandle);
}

void VazaZevodScrollDataItem::SetEarned(bool state) {
    m_IsEarned = state;
    // Dragging is switched off for either value of `state`.
    m_IsDraggable = false;
}

void VazaZevodScrollDataItem::HighlightItem(bool enable) {
    DraggableScrollDataItem::HighlightItem(enable);
    if (!enable) {
        // A pulse that is already running is left alone, so switching the highlight off twice does
        // not restart it.
        if (m_Pulse && !m_Pulse->IsPulsing())
            m_Pulse->StartPulse();
        return;
    }
    // Once it is off the new rewards, AssignNewEffect refuses the item a glow the next time a tray
    // asks.
    if (!IsClubDesign())
        Progression().NewRewards().erase(ItemId());
    if (m_Pulse)
        m_Pulse->StopPulse();
    // The tween has to end before the outline goes back: UpdatePulse uses m_Outline unchecked, and
    // ReleaseNewEffect sets it to null.
    m_OutlinePulse.Kill();
    if (m_Outline)
        m_GlowLender->ReleaseNewEffect(m_Outline);
}

void VazaZevodScrollDataItem::AddPulseObject() {
    if (m_Pulse)
        return;
    // After her first design, the child gets time to find the item by herself.
    const bool isFirstDesign = Ftux().CurrentMainFtuxStep() == eFtuxStepsType::FIRST_DAILY_MANI_INTRO;
    m_Pulse = m_ToBeDisplayed->AddComponent<PulseObject>();
    // An entry that is already highlighted passes false here, in line with HighlightItem, which
    // stops the pulse for as long as the highlight lasts.
    m_Pulse->Initialize(1.2f, 5, 4, 10, true, !ItemIsHighlighted(), isFirstDesign ? 0 : 12);
}

void VazaZevodScrollDataItem::TryActivateNewEffect(VazaZevodScrollData& list) {
    if (m_Outline)
        return;
    m_GlowLender = &list;
    // An entry without an anchor of its own carries the glow directly under its object.
    m_Outline = list.AssignNewEffect(*this, m_NewEffectAnchor ? *m_NewEffectAnchor : Object());
    if (!m_Outline)
        return;
    // The glow is a photograph of the picture.
    const bool wasShown = m_ToBeDisplayed->IsActive();
    // The picture has to be active while OnNewEffectAdded runs, or there would be nothing to
    // photograph; its earlier state is put back right after.
    m_ToBeDisplayed->SetActive(true);
    OnNewEffectAdded(*m_Outline);
    m_ToBeDisplayed->SetActive(wasShown);
    // Reached only with a glow in hand, so an item that is not new never plays the ripple.
    if (DoFtuxSequence())
        FreestyleFTUXSequence();
}

void VazaZevodScrollDataItem::OnNewEffectAdded(Outline& outline) {
    m_OutlinePulseColor = outline.OutlineColor();
    m_OutlinePulse = Tweens::Value(this, -1, 1, 2, [this](float value) { UpdatePulse(value); });
    m_OutlinePulse.SetEase(Ease::InOutSine).SetLoops(Tween::kForever);
}

void VazaZevodScrollDataItem::UpdatePulse(float value) {
    // The absolute value makes one pass dim and brighten again: -1 gives an alpha of 0.5, 0 gives
    // 0.2, and 1 gives 0.5. Both ends match, so no jump shows between loops.
    m_OutlinePulseColor.a = Lerp(0.2f, 0.5f, std::abs(value));
    m_Outline->SetOutlineColor(m_OutlinePulseColor);
}

void VazaZevodScrollDataItem::FreestyleFTUXSequence() {
    // The glow stays hidden during the introduction; UnloadRainbowAnimator brings it back.
    if (m_Outline)
        m_Outline->Object().SetActive(false);
    // An entry waits for one load at a time: asked again, it goes on at once if the load has arrived.
    if (m_RainbowAnimatorHandle) {
        if (m_RainbowAnimatorHandle->IsLoaded())
            OnRainbowLoaded();
        return;
    }
    // The catalogue counts its users, so all entries share one load, which ends with the last ripple.
    m_RainbowAnimatorHandle =
        AssetLoaderExtension::Load(this, "RainbowRipples", {this, &VazaZevodScrollDataItem::OnRainbowLoaded});
}

// Runs as the callback of the load, or directly from FreestyleFTUXSequence when the load is
// already there. The finished instance goes on to PlayRainbow.
void VazaZevodScrollDataItem::OnRainbowLoaded() {
    AssetLoaderExtension::InstantiateAsync<VeltoAnimator>(
        this, m_RainbowAnimatorHandle, {this, &VazaZevodScrollDataItem::PlayRainbow}, m_ToBeDisplayed, false);
}

void VazaZevodScrollDataItem::PlayRainbow(Ref<VeltoAnimator> animator) {
    constexpr float kSwellSeconds = 0.35f, kRippleSeconds = 0.88f;
    m_RainbowAnimator = animator;
    SceneObject& ripple = animator->Object();
    ripple.SetLayerRecursively(Layers::FromName("GUI"));
    ripple.GetTransform().SetLocalPosition(ripple.GetTransform().LocalPosition() + RAINBOW_RIPPLE_OFFSET);
    ripple.GetTransform().SetLocalScale(RAINBOW_RIPPLE_SCALE);
    // Hidden until the sequence reaches `play`, after the delay and the swelling.
    ripple.SetActive(false);

    const auto play = [animator] {
        animator->Object().SetActive(true);
        // Activating the object does not prove that the animator can run, so this is asked after
        // it and before playing.
        if (animator->IsActiveAndEnabled())
            animator->Play("RainbowRipplesIdle", {.wrapMode = WrapMode::Once});
    };
    Transform& picture = m_ToBeDisplayed->GetTransform();
    // With the default delay of 1.25 seconds, the picture swells from 1.25 to 1.60, the ripple
    // plays until 2.48, and the picture is back at normal size at 2.83.
    m_Sequence = Tweens::Sequence(this)
                     .AppendInterval(m_RainbowVFXDelay)
                     .Append(Tweens::Scale(picture, 1.25f, kSwellSeconds).SetEase(Ease::InOutQuad))
                     .AppendCallback({animator, play})
                     .AppendInterval(kRippleSeconds)
                     .AppendCallback({this, &VazaZevodScrollDataItem::UnloadRainbowAnimator})
                     .Append(Tweens::Scale(picture, 1.0f, kSwellSeconds).SetEase(Ease::InOutQuad));
}

void VazaZevodScrollDataItem::UnloadRainbowAnimator() {
    if (m_Outline)
        m_Outline->Object().SetActive(true);
    if (m_RainbowAnimator)
        m_RainbowAnimator->Object().SetActive(false);
    // The instance goes before the asset it was made from is unloaded.
    AssetLoaderExtension::DestroyAsset(this, m_RainbowAnimatorHandle, m_RainbowAnimator);
    if (m_RainbowAnimatorHandle)
        AssetLoaderExtension::Unload(this, m_RainbowAnimatorHandle);
}

void VazaZevodScrollDataItem::ClonedAction() {
    // The sequence is stopped first, so that its callbacks cannot start or unload a ripple that is
    // already gone.
    m_Sequence.Kill();
    UnloadRainbowAnimator();
}

void VazaZevodScrollDataItem::OnDisplayCopied(const CopyMap& copies) {
    // The marks stay in the tray.
    if (m_HighlightItem)
        m_HighlightItem->SetActive(false);
    DraggableScrollDataItem::OnDisplayCopied(copies);
    // From here on the entry works with the copies, so later highlights and glow changes reach
    // them and not the originals.
    m_NewEffectAnchor = CopyOf(m_NewEffectAnchor, copies);
    m_Outline = CopyOf(m_Outline, copies);
    // The field takes the copy while `dragged` keeps the old pulse, which then clones itself onto
    // the new one.
    if (const auto dragged = std::exchange(m_Pulse, CopyOf(m_Pulse, copies)))
        dragged->Clone(*m_Pulse);
}

void VazaZevodScrollData::Describe(Fields<VazaZevodScrollData>& fields) {
    fields.Inherit<ScrollData>();
    fields.Add("m_TemplateNewItemEffect", &VazaZevodScrollData::m_TemplateNewItemEffect);
    fields.Add("m_NewEffectPoolingAnchor", &VazaZevodScrollData::m_NewEffectPoolingAnchor);
}

void VazaZevodScrollData::Initialize(eNailViewActivity activity) {
    m_CurrentActivity = activity;
    // GetForcedRewards reads the activity, so that is stored first. The result is a snapshot,
    // renewed only by another call of Initialize.
    m_ForcedRewards = GetForcedRewards();
}

std::set<std::string> VazaZevodScrollData::GetForcedRewards() const {
    std::set<std::string> ids;
    const auto& challenge = ChallengeManager::Instance().CurrentChallenge();
    if (!challenge)
        return ids;
    // The needs of all fingers are joined in one set: if one finger needs A and another A and B,
    // the result is A and B.
    for (const auto& [finger, targets] : challenge->AllChallengeNailData()) {
        switch (m_CurrentActivity) {
        case eNailViewActivity::POLISH: ids.merge(GetActivityItems(targets.PolishIDs, false)); break;
        case eNailViewActivity::PATTERNS: ids.merge(GetActivityItems(targets.PatternIDs, true)); break;
        case eNailViewActivity::CHARACTER: ids.merge(GetActivityItems(targets.CharacterIDs, false)); break;
        case eNailViewActivity::STICKERS: ids.merge(GetActivityItems(targets.StickerIDs, false)); break;
        default: break;
        }
    }
    return ids;
}

std::set<std::string>
VazaZevodScrollData::GetActivityItems(std::span<const Challenge::ActivityID> activityIDs, bool addColorIds) {
    std::set<std::string> ids;
    for (const Challenge::ActivityID& target : activityIDs) {
        ids.insert(target.ItemID);
        if (addColorIds)
            ids.insert(target.ColorID);
    }
    return ids;
}

void VazaZevodScrollData::Initialization(bool forceInitialized) {
    if (!m_IsInitialized)
        CreateEntries();
    ScrollData::Initialization(forceInitialized);
    // Comes last, because it walks the finished list of entries.
    UpdateState();
}

bool VazaZevodScrollData::IsEarned(const std::string& itemId) const {
    return m_ForcedRewards.contains(itemId) || Progression().IsEarned(itemId);
}

void VazaZevodScrollData::UpdateState() {
    // Walks backwards, so that erasing an entry does not shift those still to be visited.
    for (int index = Count() - 1; index >= 0; --index) {
        const auto entry = m_ComponentList[index].As<VazaZevodScrollDataItem>();
        // The last remaining entry stays even if it is not earned. Of three unearned entries,
        // index 2 and 1 go, and index 0 is kept because the count is then 1.
        const bool stays = Count() < 2 || IsEarned(entry->ItemId());
        entry->Object().SetActive(stays);
        if (!stays) {
            m_ComponentList.erase(m_ComponentList.begin() + index);
            continue;
        }
        entry->SetEarned(true);
        if (!IsClubDesign())
            entry->TryActivateNewEffect(*this);
    }
}

void VazaZevodScrollData::InitializeForChallenge(
    const std::function<bool(const std::string&)>& isChallengeItem) {
    // Only entries still in the list are asked, so this belongs after Initialization.
    for (const auto& entry : m_ComponentList) {
        if (isChallengeItem(entry->ItemId()))
            entry.As<VazaZevodScrollDataItem>()->AddPulseObject();
    }
}

Ref<Outline> VazaZevodScrollData::AssignNewEffect(const ScrollDataItem& item, SceneObject& anchor) {
    if (!m_TemplateNewItemEffect || !Progression().NewRewards().contains(item.ItemId()))
        return nullptr;
    // The pool is made when the first new item needs a glow, so a tray without new items never
    // builds one.
    if (!m_NewEffectPool)
        m_NewEffectPool = MakePool(m_TemplateNewItemEffect, m_NewEffectPoolingAnchor);
    const Ref<Outline> glow = m_NewEffectPool->Get();
    glow->Object().SetParent(&anchor, Keep::LocalPose);
    glow->Object().SetActive(true);
    return glow;
}

void VazaZevodScrollData::ReleaseNewEffect(Ref<Outline>& newEffect) {
    // The caller's reference is emptied as the glow goes back, so it cannot be returned twice. The
    // pool exists by then, since AssignNewEffect made it to lend the glow.
    m_NewEffectPool->Release(std::exchange(newEffect, nullptr));
}

} // namespace plumette
