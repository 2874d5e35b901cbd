#pragma once

#include "game/menu/clubcard/DailyManiCard.h"
#include "game/menu/clubcard/MainMenuDailyManiPanel.h"

namespace plumette {

class LocalizedText;
class TextMesh;

/// How the club-design card looks in one situation.
class DailyManiState : public Component {
public:
    static void Describe(Fields<DailyManiState>& fields);

    DailyManiCard::eStates ID() const { return m_StateID; }
    void Initialize(DailyManiCard& card) { m_Card = &card; }
    virtual void UpdateState(bool updateExtremityVisuals);

protected:
    virtual void ActivatePanel();

    Ref<DailyManiCard> m_Card;

private:
    DailyManiCard::eStates m_StateID = DailyManiCard::eStates::NONE;
    bool m_ActivatePanel = false, m_PulsePanel = false, m_DeactivatePanel = false;
    /// A band of the card's ramp.
    float m_ColorIndex = 0;
    bool m_ClubRootActive = false, m_NailDesignTextActive = false;
    Ref<Transform> m_GiftAnchor;
    /// Where the gift goes while the first-time steps go on, when it is not m_GiftAnchor: the first-time
    /// gift is larger than the others, and may stand where they would cover nothing.
    Ref<Transform> m_FirstTimeGiftAnchor;
    bool m_GiftManagerActive = false, m_TimerActive = false, m_PlayParticleSystem = false;
    eExtremetyRendererType m_ExtremityRendererType = eExtremetyRendererType::NORMAL;
    std::vector<Ref<SceneObject>> m_ActiveItems, m_InactiveItems;
};

/// Leaves it to the first visit's introduction to bring the card in.
class FTUXDailyManiState : public DailyManiState {
protected:
    void ActivatePanel() override;
};

class MaxLevelDailyManiState : public DailyManiState {
public:
    static constexpr float MAX_LEVEL_TITLE_OFFSET = 14;

    static void Describe(Fields<MaxLevelDailyManiState>& fields);

    void UpdateState(bool updateExtremityVisuals) override;

private:
    Ref<Transform> m_NailDesignText;
    bool m_IsTitleLowered = false;
};

/// The wait for more designs. When they come back by the calendar, a line stands in for the timer.
class NoTimerDailyManiState : public DailyManiState {
public:
    static void Describe(Fields<NoTimerDailyManiState>& fields);

    void UpdateState(bool updateExtremityVisuals) override;

private:
    void ShowTomorrow();

    Ref<SceneObject> m_WhiteBar;
    Ref<Transform> m_NoTimerClubAnchor, m_NoTimerTextAnchor, m_ClubAnchor;
    Ref<LocalizedText> m_RechargeNextDayText, m_ClubLocalizedText;
    Ref<TextMesh> m_ClubTextMesh;
    Color m_TextColor;
    eExtremetyRendererType m_NoTimerExtremityRendererType = eExtremetyRendererType::NO_TIMER;
};

} // namespace plumette
