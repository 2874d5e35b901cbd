#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/motion/Tween.h"
#include "game/menu/states/MainMenuContext.h"
#include "media/voice/VoiceOverData.h"

namespace plumette {

class DailyManiGiftsManager;
class UIButton;
class ZQDeskAnimation;
class ZQVHint;

/// Base of the phases that present a card for the first time, with light rays and a dimmed salon.
/// They go on without an effect that has not arrived.
class MainMenuIntroState : public MainMenuState {
public:
    static void Describe(Fields<MainMenuIntroState>& fields);

    void OnBegin() final;

protected:
    /// Begins the introduction, on a visit to which it applies.
    virtual void Introduce() = 0;

    void SetUpOverlay();
    void FadeOverlay(float alpha);
    /// Shows the rays on `anchor`, now or when they arrive, and then runs `withRays`.
    void ShowRays(Transform& anchor, Vec3 offset = {}, float scale = 1, Callback<> withRays = {});
    /// Adds the rays' change of size to a sequence, which takes as long without them.
    void AppendRaysScale(TweenSequence& sequence, float scale);
    void PlayShine();

    bool m_Applies = false;

private:
    AudioClipPtr m_ShineSFX;
};

/// The very first visit: Plumette rises, waves and presents the club design. It ends when the child leaves.
class MainMenuFtuxIntroState : public MainMenuIntroState {
public:
    static void Describe(Fields<MainMenuFtuxIntroState>& fields);

    void Initialize(const ValueTable&) override;
    void OnOpeningScreenShown() override;
    void OnOpeningScrollComplete() override;
    void LoseFocus(const ValueTable&) override;
    void GainFocus(const ValueTable&) override { RestrictTouches(true); }
    void OnEnd() override;

protected:
    void Introduce() override;
    void OnDestroy() override;

private:
    void RestrictTouches(bool restricted);
    void DisplayPanel();
    void OnWaveCompleted();
    void InviteToTap();
    void PlayInactivityVO();

    Ref<ZQDeskAnimation> m_ZQAnimation;
    Ref<DailyManiGiftsManager> m_GiftsManager;
    Ref<ZQVHint> m_Hint;
    Ref<Transform> m_ButtonsParent;
    Ref<UIButton> m_SettingsButton;

    Ref<UIButton> m_CardButton;
    std::string m_CurrentInactivityVO{VoiceOverData::FTUX_INTRO_03};
};

/// After the first gift: explains the timer, then presents free style. It ends when the child leaves.
class MainMenuFreeStyleIntroState : public MainMenuIntroState {
public:
    static void Describe(Fields<MainMenuFreeStyleIntroState>& fields);

    void Initialize(const ValueTable&) override;
    void LoseFocus(const ValueTable&) override;
    void GainFocus(const ValueTable&) override;

protected:
    void Introduce() override;
    void OnDestroy() override;

private:
    void AnnounceTimer();
    void HighlightTimer();
    void RevealFreeStyle();
    void CompleteIntro();

    Ref<ZQVHint> m_FreestyleHint;
    Ref<Transform> m_BadgeAnchor;

    bool m_IsCardPresented = false;
};

/// Presents the album, once, on the return from the second free style.
class MainMenuAlbumIntroState : public MainMenuIntroState {
public:
    void Initialize(const ValueTable&) override;

protected:
    void Introduce() override;

private:
    void CompleteIntro();
};

} // namespace plumette
