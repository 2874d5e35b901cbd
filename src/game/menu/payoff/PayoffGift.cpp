/*
 * Runs the gift that a child taps open: it slides in, reacts to two taps and bursts at the third.
 * The tap count is the only state that decides what comes next, and a timer set to the length of
 * each clip passes control back when the clip is over. Show picks the look and plays the entrance,
 * while Initialize hooks up the button and must run before taps count.
 */
#include "game/menu/payoff/PayoffGift.h"

#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "game/scene/hints/ZQVHint.h"
#include "media/audio/AudioManager.h"
#include "toolkit/animation/VeltoAnimator.h"
#include "ui/widgets/UIButton.h"

#include <fmt/format.h>

namespace plumette {

namespace {

// The clip names depend on this number: the taps below it play Tap_01 and Tap_02, and the opening
// clip has 03 in its name.
constexpr int kTapsToOpen = 3;
constexpr float kHintDelay = 4;

} // namespace

void PayoffGift::Describe(Fields<PayoffGift>& fields) {
    using Self = PayoffGift;
    fields.Add("m_TapHint", &Self::m_TapHint).Add("m_PlayOnAwake", &Self::m_PlayOnAwake);
    fields.Add("m_GiftUIButton", &Self::m_GiftUIButton).Add("m_GiftAnimator", &Self::m_GiftAnimator);
    fields.Add("m_BasicGiftVisuals", &Self::m_BasicGiftVisuals)
        .Add("m_RedGiftVisuals", &Self::m_RedGiftVisuals);
    fields.Add("m_BlueGiftVisuals", &Self::m_BlueGiftVisuals)
        .Add("m_PurpleGiftVisuals", &Self::m_PurpleGiftVisuals);
}

PayoffGift::PayoffGift() {
    m_Reaction.m_OnDone.Add(this, &PayoffGift::OnReactionEnded);
}

void PayoffGift::OnStart() {
    if (m_PlayOnAwake)
        Show();
}

void PayoffGift::Show(Callback<> onShown) {
    const auto showIf = [this](std::string_view color, const std::vector<Ref<Renderer>>& visuals) {
        for (const auto& visual : visuals)
            visual->SetEnabled(GiftColor == color);
    };
    showIf("FTUX", m_BasicGiftVisuals);
    showIf("Red", m_RedGiftVisuals);
    showIf("Blue", m_BlueGiftVisuals);
    showIf("Purple", m_PurpleGiftVisuals);
    m_OnShown = std::move(onShown);
    m_GiftAnimator->Object().SetActive(true);
    React("GiftIn", "ZQVS_PO_GiftIN");
}

void PayoffGift::Initialize(Callback<> onGiftOpened) {
    m_OnCompleteGiftReveal = std::move(onGiftOpened);
    m_GiftUIButton->ButtonFiredResponse.AddOnce(this, &PayoffGift::TapGift);
    m_TapHint->StartAnimation(kHintDelay);
}

void PayoffGift::TapGift() {
    // Counts past the opening too, so a fourth tap would match neither branch and do nothing.
    const int tap = ++m_NumberOfTapGift;
    m_TapHint->StopAnimation();
    if (tap < kTapsToOpen) {
        React(fmt::format("Tap_0{}", tap), fmt::format("ZQVS_PO_GiftTap_{}", tap));
    } else if (tap == kTapsToOpen) {
        m_TapHint->EndHint();
        m_TapHint->Object().SetActive(false);
        React("Tap_03Opening", "ZQVS_PO_GiftBurst");
        AudioManager::Instance().PlayBoxOpenPayoffMusic();
        UnlockReward();
    }
}

void PayoffGift::UnlockReward() {
    m_GiftUIButton->SetEnabled(false);
    // The callback is emptied before it runs, so it cannot run twice. It runs at the third tap
    // itself, while the burst clip has only just begun.
    std::exchange(m_OnCompleteGiftReveal, nullptr)();
}

void PayoffGift::React(const std::string& clip, std::string_view sound) {
    // ClampForever holds the last pose until OnReactionEnded chooses a loop.
    m_GiftAnimator->Play(clip, {.wrapMode = WrapMode::ClampForever});
    m_Reaction.Start(m_GiftAnimator->GetAnimationClipLength(clip));
    AudioManager::Instance().PlaySFX(sound);
}

// With no tap yet the gift idles, and after tap 1 it loops Tap_01Loop. After the third tap no
// branch applies, and the burst keeps its last pose.
void PayoffGift::OnReactionEnded() {
    if (m_NumberOfTapGift == 0) {
        m_GiftAnimator->Play("Idle", {.wrapMode = WrapMode::Loop});
        std::exchange(m_OnShown, nullptr)();
    } else if (m_NumberOfTapGift < kTapsToOpen) {
        m_GiftAnimator->Play(fmt::format("Tap_0{}Loop", m_NumberOfTapGift), {.wrapMode = WrapMode::Loop});
    }
}

} // namespace plumette
