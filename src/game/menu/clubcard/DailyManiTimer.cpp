/*
 * Shows the time until the next refresh, as hh:mm:ss text and as a bar whose right end moves
 * between two anchors. UpdateState decides which parts are seen, which anchor holds the timer and
 * which ramps colour it, while Refresh rereads the progression service and updates text and bar.
 * Two steps run later through DelayCall: the bar's pop-in and the onboarding line. They read
 * members when they fire, so the latest UpdateState counts.
 */
#include "game/menu/clubcard/DailyManiTimer.h"

#include "content/localisation/ILocalizationService.h"
#include "content/localisation/components/LocalizedText.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/Services.h"
#include "game/menu/MenuHelpers.h"
#include "game/scene/motion/Bloop.h"
#include "media/audio/AudioManager.h"
#include "toolkit/sprites/VeltoSprite.h"
#include "toolkit/timing/DelayCall.h"

#include <fmt/format.h>

namespace plumette {

namespace {

constexpr std::string_view RAMP_TEXTURE_PROPERTY = "_RampTex", POSITION_RIGHT_PROPERTY = "_PositionRight";
constexpr std::string_view ONBOARDING_TEXT_KEY = "CDPANEL_TIMER_TEXT_01";
constexpr std::string_view TIMER_SFX = "ZQVS_MM_TimerIn";
constexpr float BLOOP_DELAY = 0.75f;

// The ramp is written only where the shared material has the property. The tint is set in either
// case.
void SetRamp(VeltoSprite& sprite, const std::shared_ptr<Texture>& ramp) {
    sprite.SetColor({1, 0.5f, 1, 1});
    if (sprite.SharedMaterial()->HasProperty(RAMP_TEXTURE_PROPERTY))
        sprite.GetMaterial()->SetTexture(RAMP_TEXTURE_PROPERTY, ramp);
}

} // namespace

void DailyManiTimer::Describe(Fields<DailyManiTimer>& fields) {
    using Self = DailyManiTimer;
    fields.Add("m_DailyRefreshText", &Self::m_DailyRefreshText).Add("m_Bloop", &Self::m_Bloop);
    fields.Add("m_OnBoardingText", &Self::m_OnBoardingText).Add("m_ClubText", &Self::m_ClubText);
    fields.Add("m_TimerSprite", &Self::m_TimerSprite).Add("m_BackgroundSprite", &Self::m_BackgroundSprite);
    fields.Add("m_TimerFullRampSprites", &Self::m_TimerFullRampSprites);
    fields.Add("m_OnBoardingAnchor", &Self::m_OnBoardingAnchor).Add("m_ClubAnchor", &Self::m_ClubAnchor);
    fields.Add("m_EmptyAnchor", &Self::m_EmptyAnchor).Add("m_FullAnchor", &Self::m_FullAnchor);
    fields.Add("m_OnBoardingEmptyTexture", &Self::m_OnBoardingEmptyTexture);
    fields.Add("m_OnBoardingFullTexture", &Self::m_OnBoardingFullTexture);
    fields.Add("m_ClubEmptyTexture", &Self::m_ClubEmptyTexture)
        .Add("m_ClubFullTexture", &Self::m_ClubFullTexture);
}

std::string DailyManiTimer::FormatCountdown(TimeSpan remaining) {
    // A time already past counts upwards instead of showing minus signs: five seconds late reads
    // 00:00:05.
    const TimeSpan span = remaining.Abs();
    // The hours come from the total, so days are folded in: 1 day, 2 h, 3 min and 9 s reads
    // 26:03:09.
    return fmt::format("{:02}:{:02}:{:02}", static_cast<int>(span.TotalHours()), span.Minutes(),
                       span.Seconds());
}

float DailyManiTimer::Fill(TimeSpan remaining, int timerMinutes) {
    // Tested before the timer's length, so that time run out is an empty bar even when that length
    // is zero. With time left, a zero length gives a full bar instead of a division by zero. 90
    // minutes of 120 give 0.75, and 150 of 120 are held at 1.
    if (remaining <= TimeSpan())
        return 0;
    return timerMinutes == 0 ? 1 : Clamp01(static_cast<float>(remaining.TotalMinutes() / timerMinutes));
}

void DailyManiTimer::Initialize() {
    Object().SetActive(false);
    Refresh();
}

void DailyManiTimer::Refresh() {
    const ProgressionService& progression = menu::Progression();
    const TimeSpan remaining = progression.TimeUntilRefresh();
    // Fitting a text is too much work for every frame.
    if (std::string countdown = FormatCountdown(remaining); countdown != m_Countdown) {
        m_Countdown = std::move(countdown);
        m_DailyRefreshText->UpdateText(m_Countdown);
    }
    // Done on each call, unlike the text, because the bar moves within a second and the anchors'
    // world positions move with the card. With anchors at x = -2 and x = 2, a fill of 0.75 puts
    // the end at x = 1.
    if (m_TimerSprite->SharedMaterial()->HasProperty(POSITION_RIGHT_PROPERTY)) {
        const float fill = Fill(remaining, progression.CurrentLevelRechargeTimer());
        const Vec3 end = Lerp(m_EmptyAnchor->Position(), m_FullAnchor->Position(), fill);
        m_TimerSprite->GetMaterial()->SetFloat(POSITION_RIGHT_PROPERTY, end.x);
    }
}

void DailyManiTimer::UpdateState(bool activeState, bool canPlaySFX, bool isOnBoarding) {
    const bool hasBar = !menu::Progression().WillRechargeOnNextDay();
    // Kept for PopIn, whose sound is decided only when its callback runs.
    m_CanPlaySFX = canPlaySFX;
    // Must be asked before SetActive below, which would hide the change from inactive to active.
    // Repeated calls while the timer is shown therefore don't pop the bar again.
    if (hasBar && activeState && !Object().IsActive()) {
        // At scale zero the bar stays unseen through the delay, although its object is switched on
        // below.
        m_Bloop->Target().SetLocalScale(Vec3(0));
        DelayCall::BySeconds(BLOOP_DELAY, {this, &DailyManiTimer::PopIn});
    }
    Object().SetActive(activeState);
    m_Bloop->Target().Object().SetActive(hasBar);
    m_OnBoardingText->Object().SetActive(hasBar && isOnBoarding);
    // Unlike the onboarding line, the club text does not need the bar, so it also shows when the
    // recharge waits for the next day.
    m_ClubText->Object().SetActive(!isOnBoarding);
    // A frame later, because the line sets its plain text when it starts.
    if (hasBar && isOnBoarding)
        DelayCall::ByOneFrame({this, &DailyManiTimer::ShowOnBoardingText});

    if (hasBar)
        Refresh();
    // Coloured in the "tomorrow" look too, which hides the bar: a bar shown later under the same anchor
    // would otherwise keep the colours of the look before.
    Transform* anchor = isOnBoarding ? m_OnBoardingAnchor : m_ClubAnchor;
    // Parent and colours change together, and only on a move to another anchor. A missing anchor
    // leaves both as they are.
    if (anchor && GetTransform().Parent() != anchor) {
        GetTransform().SetParent(anchor, Keep::LocalPose);
        ColorBar(isOnBoarding);
    }
}

void DailyManiTimer::PopIn() {
    m_Bloop->Show(-1, -1, {this, [this] {
                               if (m_CanPlaySFX)
                                   AudioManager::Instance().PlaySFX(TIMER_SFX);
                           }});
}

void DailyManiTimer::ShowOnBoardingText() {
    const auto localization = CoreServices::Get<ILocalizationService>();
    // Without a localisation service the line is just the "+1 ".
    m_OnBoardingText->UpdateText("+1 " + (localization ? localization->GetText(ONBOARDING_TEXT_KEY) : ""));
}

void DailyManiTimer::ColorBar(bool isOnBoarding) {
    SetRamp(*m_BackgroundSprite, isOnBoarding ? m_OnBoardingEmptyTexture : m_ClubEmptyTexture);
    for (const auto& sprite : m_TimerFullRampSprites)
        SetRamp(*sprite, isOnBoarding ? m_OnBoardingFullTexture : m_ClubFullTexture);
}

} // namespace plumette
