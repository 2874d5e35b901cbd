/*
 * Applies one situation's look to the card, from settings held in each look. The base UpdateState
 * pushes those settings through the card's methods, switches items on and off, and ends with the
 * panel step, which subclasses can replace. The subclasses hold the panel back during the first
 * steps, lower a title at the maximum level, or show a line about tomorrow in place of the timer.
 * Initialize must have supplied the card before UpdateState runs.
 */
#include "game/menu/clubcard/DailyManiState.h"

#include "content/localisation/components/LocalizedText.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextMesh.h"
#include "game/menu/MenuHelpers.h"

namespace plumette {

void DailyManiState::Describe(Fields<DailyManiState>& fields) {
    using Self = DailyManiState;
    fields.Add("m_StateID", &Self::m_StateID).Add("m_ColorIndex", &Self::m_ColorIndex);
    fields.Add("m_ActivatePanel", &Self::m_ActivatePanel).Add("m_PulsePanel", &Self::m_PulsePanel);
    fields.Add("m_DeactivatePanel", &Self::m_DeactivatePanel)
        .Add("m_ClubRootActive", &Self::m_ClubRootActive);
    fields.Add("m_NailDesignTextActive", &Self::m_NailDesignTextActive)
        .Add("m_GiftAnchor", &Self::m_GiftAnchor);
    fields.Add("m_FirstTimeGiftAnchor", &Self::m_FirstTimeGiftAnchor);
    fields.Add("m_GiftManagerActive", &Self::m_GiftManagerActive).Add("m_TimerActive", &Self::m_TimerActive);
    fields.Add("m_PlayParticleSystem", &Self::m_PlayParticleSystem);
    fields.Add("m_ExtremityRendererType", &Self::m_ExtremityRendererType);
    fields.Add("m_ActiveItems", &Self::m_ActiveItems).Add("m_InactiveItems", &Self::m_InactiveItems);
}

void DailyManiState::UpdateState(bool updateExtremityVisuals) {
    // The caller passes false when nothing on the card has changed, and the extremity visuals are
    // then left alone.
    if (updateExtremityVisuals)
        m_Card->UpdateExtremityVisuals(m_ExtremityRendererType);
    m_Card->UpdateButtonColor(m_ColorIndex);
    m_Card->UpdateClubState(m_ClubRootActive, m_NailDesignTextActive);
    const bool isFirstTimeGift = m_FirstTimeGiftAnchor && !menu::Ftux().IsFtuxCompleted();
    // If the chosen anchor is null, the card leaves the gifts under their present parent.
    m_Card->UpdateGiftAnchor(isFirstTimeGift ? m_FirstTimeGiftAnchor : m_GiftAnchor);
    m_Card->UpdateTimerState(m_TimerActive);
    m_Card->UpdateParticleSystem(m_PlayParticleSystem);
    m_Card->UpdateGiftManagerState(m_GiftManagerActive);
    for (const auto& item : m_ActiveItems)
        item->SetActive(true);
    // Runs after the active items, so an item in both lists ends up hidden.
    for (const auto& item : m_InactiveItems)
        item->SetActive(false);
    ActivatePanel();
}

void DailyManiState::ActivatePanel() {
    // Activation wins if both flags are set; with neither, the panel stays as it is.
    if (m_ActivatePanel)
        m_Card->Activate(m_PulsePanel);
    else if (m_DeactivatePanel)
        m_Card->Deactivate(true);
}

void FTUXDailyManiState::ActivatePanel() {
    // Up to and including the FIRST_DAILY_MANI step, the panel is neither activated nor
    // deactivated, whatever the flags say.
    if (menu::Ftux().CurrentFtuxStep() > eFtuxStepsType::FIRST_DAILY_MANI)
        DailyManiState::ActivatePanel();
}

void MaxLevelDailyManiState::Describe(Fields<MaxLevelDailyManiState>& fields) {
    fields.Inherit<DailyManiState>().Add("m_NailDesignText", &MaxLevelDailyManiState::m_NailDesignText);
}

void MaxLevelDailyManiState::UpdateState(bool updateExtremityVisuals) {
    DailyManiState::UpdateState(updateExtremityVisuals);
    // The offset is relative, and UpdateState runs at every refresh, so the flag lets it apply
    // once only: a title at y = 100 goes to 86 and stays there. Without the flag, the second
    // refresh would take it to 72.
    if (!std::exchange(m_IsTitleLowered, true))
        m_NailDesignText->SetLocalPosition(m_NailDesignText->LocalPosition() -
                                           Vec3(0, MAX_LEVEL_TITLE_OFFSET, 0));
}

void NoTimerDailyManiState::Describe(Fields<NoTimerDailyManiState>& fields) {
    using Self = NoTimerDailyManiState;
    fields.Inherit<DailyManiState>();
    fields.Add("m_WhiteBar", &Self::m_WhiteBar).Add("m_NoTimerClubAnchor", &Self::m_NoTimerClubAnchor);
    fields.Add("m_NoTimerTextAnchor", &Self::m_NoTimerTextAnchor).Add("m_ClubAnchor", &Self::m_ClubAnchor);
    fields.Add("m_RechargeNextDayText", &Self::m_RechargeNextDayText);
    fields.Add("m_ClubLocalizedText", &Self::m_ClubLocalizedText)
        .Add("m_ClubTextMesh", &Self::m_ClubTextMesh);
    fields.Add("m_TextColor", &Self::m_TextColor);
    fields.Add("m_NoTimerExtremityRendererType", &Self::m_NoTimerExtremityRendererType);
}

void NoTimerDailyManiState::UpdateState(bool updateExtremityVisuals) {
    // The base look goes on first, because the steps below replace parts of it, such as the
    // extremity type.
    DailyManiState::UpdateState(updateExtremityVisuals);
    const bool isTomorrow = menu::Progression().WillRechargeOnNextDay();
    if (isTomorrow && updateExtremityVisuals)
        m_Card->UpdateExtremityVisuals(m_NoTimerExtremityRendererType);
    if (isTomorrow)
        ShowTomorrow();
    // Switched both ways, so the line is hidden again when the recharge does not wait for the next
    // day.
    if (m_RechargeNextDayText)
        m_RechargeNextDayText->Object().SetActive(isTomorrow);
}

// Sets fixed values instead of adding to the present ones, so repeated refreshes give the same
// result. The white bar is required, while the club and text anchors are optional.
void NoTimerDailyManiState::ShowTomorrow() {
    const bool isSingle = menu::Progression().DailyChallengesLimit() == 1;
    m_WhiteBar->GetTransform().SetLocalPosition({0, 0, -1.1f});
    m_WhiteBar->SetActive(true);
    if (m_ClubAnchor && m_NoTimerClubAnchor)
        m_ClubAnchor->SetParent(m_NoTimerClubAnchor, Keep::LocalPose);
    if (m_RechargeNextDayText && m_NoTimerTextAnchor) {
        Transform& text = m_RechargeNextDayText->GetTransform();
        text.SetParent(m_NoTimerTextAnchor, Keep::LocalPose);
        // Keeping the local pose carries the old scale and offset along, so both are reset to put
        // the text exactly on its new anchor.
        text.SetLocalScale(Vec3(1));
        text.SetLocalPosition({});
        m_RechargeNextDayText->SetTextColor(m_TextColor, false);
        // A daily limit of 1 takes the first key, and any other limit takes the second; the title
        // below follows the same choice.
        m_RechargeNextDayText->SetKey(isSingle ? "CDPANEL_TIMER_TEXT_TOMORROW_01"
                                               : "CDPANEL_TIMER_TEXT_TOMORROW_02");
    }
    // The text mesh is used without a check of its own, so it must be set whenever
    // m_ClubLocalizedText is.
    if (m_ClubLocalizedText) {
        m_ClubTextMesh->Alignment = TextAlignment::Right;
        m_ClubLocalizedText->SetKey(isSingle ? "CDPANEL_TITLE_CLUBDESIGN" : "CDPANEL_TITLE_CLUBDESIGNS");
    }
}

} // namespace plumette
