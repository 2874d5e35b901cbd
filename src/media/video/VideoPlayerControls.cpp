/*
 * Turns button and slider input into requests about a video, and fades the skip button, pause
 * button and slider in and out. The small wrappers pass on the events of their UI element while
 * they are enabled, and do nothing where that element is missing. VideoPlayerControls listens to
 * the buttons, keeps the visible and paused flags, and runs one timer that shows the controls and
 * one that hides them. It holds no player: SkipAction, PauseAction and ResumeAction carry the
 * requests out, and a listener has to act on them.
 */
#include "media/video/VideoPlayerControls.h"

#include "engine/scene/SceneObject.h"
#include "ui/buttons/VUIButton.h"
#include "ui/elements/VUISlider.h"
#include "ui/utilities/GraphicHelpers.h"

namespace plumette {
namespace {

// Keeps the stored sprite when the new one is null, so a pair can be replaced by halves.
void Replace(std::shared_ptr<Sprite>& sprite, const std::shared_ptr<Sprite>& unlessNull) {
    if (unlessNull)
        sprite = unlessNull;
}

} // namespace

void VideoPlayerControl::Describe(Fields<VideoPlayerControl>& fields) {
    fields.Add("m_GraphicFader", &VideoPlayerControl::m_GraphicFader);
}

void VideoPlayerControl::SetShown(bool shown) {
    if (m_GraphicFader)
        shown ? m_GraphicFader->FadeIn() : m_GraphicFader->FadeOut();
}

void VideoPlayerButton::Describe(Fields<VideoPlayerButton>& fields) {
    fields.Inherit<VideoPlayerControl>().Add("m_Button", &VideoPlayerButton::m_Button);
}

void VideoPlayerButton::SetSprites(const std::shared_ptr<Sprite>& idle,
                                   const std::shared_ptr<Sprite>& pressed) {
    if (!m_Button)
        return;
    // The idle picture belongs to the button's target graphic and the pressed one to the button
    // itself, so they are set in two places. If the graphic is not a Picture, the idle sprite is
    // dropped but the pressed one is still set.
    if (auto* picture = dynamic_cast<canvas::Picture*>(m_Button->TargetGraphic().Get()); picture && idle)
        picture->SetSprite(idle);
    if (pressed)
        m_Button->SetPressedSprite(pressed);
}

// Subscribes with this object as the key, by which OnDisable removes the handler again.
void VideoPlayerButton::OnEnable() {
    if (m_Button)
        m_Button->Released.Add(this, [this] { Released(); });
}

void VideoPlayerButton::OnDisable() {
    if (m_Button)
        m_Button->Released.RemoveAll(this);
}

void VideoPlayerSlider::Describe(Fields<VideoPlayerSlider>& fields) {
    fields.Inherit<VideoPlayerControl>().Add("m_Slider", &VideoPlayerSlider::m_Slider);
}

float VideoPlayerSlider::GetValue() const {
    return m_Slider ? m_Slider->GetValue() : 0;
}

void VideoPlayerSlider::SetValue(float value) {
    if (m_Slider)
        m_Slider->SetValue(value);
}

void VideoPlayerSlider::SetSprites(const std::shared_ptr<Sprite>& handle,
                                   const std::shared_ptr<Sprite>& background,
                                   const std::shared_ptr<Sprite>& fill) {
    if (!m_Slider)
        return;
    m_Slider->SetHandleImage(handle);
    m_Slider->SetBackgroundImage(background);
    m_Slider->SetFillImage(fill);
}

// Passes the slider's three events on unchanged. An event added here also needs its RemoveAll in
// OnDisable.
void VideoPlayerSlider::OnEnable() {
    if (!m_Slider)
        return;
    m_Slider->ValueUpdated.Add(this, [this](float value) { ValueUpdated(value); });
    m_Slider->DragStarted.Add(this, [this] { DragStarted(); });
    m_Slider->DragEnded.Add(this, [this] { DragEnded(); });
}

void VideoPlayerSlider::OnDisable() {
    if (!m_Slider)
        return;
    m_Slider->ValueUpdated.RemoveAll(this);
    m_Slider->DragStarted.RemoveAll(this);
    m_Slider->DragEnded.RemoveAll(this);
}

void VideoPlayerControls::Describe(Fields<VideoPlayerControls>& fields) {
    using Self = VideoPlayerControls;
    fields.Add("m_FullscreenButton", &Self::m_FullscreenButton).Add("m_SkipButton", &Self::m_SkipButton);
    fields.Add("m_PauseButton", &Self::m_PauseButton).Add("m_VideoSlider", &Self::m_VideoSlider);
    fields.Add("m_PauseButtonIdleSprite", &Self::m_PauseButtonIdleSprite);
    fields.Add("m_PauseButtonPressedSprite", &Self::m_PauseButtonPressedSprite);
    fields.Add("m_PlayButtonIdleSprite", &Self::m_PlayButtonIdleSprite);
    fields.Add("m_PlayButtonPressedSprite", &Self::m_PlayButtonPressedSprite);
    // The key strings are independent of the member names: the public members from here on are
    // registered with a prefix that they do not have themselves.
    fields.Add("m_IsFullscreenButtonEnabled", &Self::IsFullscreenButtonEnabled);
    fields.Add("m_IsSkipButtonEnabled", &Self::IsSkipButtonEnabled);
    fields.Add("m_IsPauseButtonEnabled", &Self::IsPauseButtonEnabled);
    fields.Add("m_IsVideoSliderEnabled", &Self::IsVideoSliderEnabled);
    fields.Add("m_AutoHideDelay", &Self::AutoHideDelay);
}

void VideoPlayerControls::Show() {
    SetControlsVisible(true);
    // With a delay of 3 the controls hide three seconds after this call; with 0 no countdown
    // starts and they stay until Hide is called.
    if (AutoHideDelay > 0)
        m_HideDelayTimer.Start(AutoHideDelay);
}

// A delay of 0 or less shows the controls at once instead of going through the timer.
void VideoPlayerControls::Show(float delay) {
    if (delay > 0)
        m_ShowDelayTimer.Start(delay);
    else
        Show();
}

void VideoPlayerControls::Hide() {
    SetControlsVisible(false);
}

void VideoPlayerControls::ResumeHideDelayTimer() {
    // The same test as in Show, which starts no countdown without a delay, so there would be
    // nothing to resume.
    if (AutoHideDelay > 0)
        m_HideDelayTimer.Resume();
}

void VideoPlayerControls::SetFullscreenButtonActive(bool active) {
    if (m_FullscreenButton)
        m_FullscreenButton->Object().SetActive(active);
}

void VideoPlayerControls::SetSliderRatio(float ratio) {
    if (m_VideoSlider)
        m_VideoSlider->SetValue(ratio);
}

void VideoPlayerControls::SetSkipButtonSprites(const SpritePtr& idle, const SpritePtr& pressed) {
    if (m_SkipButton)
        m_SkipButton->SetSprites(idle, pressed);
}

void VideoPlayerControls::SetPauseButtonSprites(const SpritePtr& idle, const SpritePtr& pressed) {
    Replace(m_PauseButtonIdleSprite, idle);
    Replace(m_PauseButtonPressedSprite, pressed);
    if (m_PauseButton)
        m_PauseButton->SetSprites(m_PauseButtonIdleSprite, m_PauseButtonPressedSprite);
}

// Only stores the pair. The button takes it up in ShowPauseFace, when a tap pauses the video.
void VideoPlayerControls::SetPlayButtonSprites(const SpritePtr& idle, const SpritePtr& pressed) {
    Replace(m_PlayButtonIdleSprite, idle);
    Replace(m_PlayButtonPressedSprite, pressed);
}

void VideoPlayerControls::OnCreate() {
    m_HideDelayTimer.m_OnDone.Add(this, &VideoPlayerControls::Hide);
    // Show is overloaded, so a lambda picks the version without a delay.
    m_ShowDelayTimer.m_OnDone.Add(this, [this] { Show(); });
}

void VideoPlayerControls::OnEnable() {
    if (m_FullscreenButton)
        m_FullscreenButton->Released.Add(this, &VideoPlayerControls::OnFullscreenButtonReleased);
    if (m_SkipButton)
        m_SkipButton->Released.Add(this, [this] { SkipAction(); });
    if (m_PauseButton)
        m_PauseButton->Released.Add(this, &VideoPlayerControls::OnPauseButtonReleased);
}

void VideoPlayerControls::OnDisable() {
    // The slider is absent because this class subscribes to nothing on it.
    for (const auto& button : {m_FullscreenButton, m_SkipButton, m_PauseButton}) {
        if (button)
            button->Released.RemoveAll(this);
    }
}

// Both delays are advanced only from here, so they depend on this component getting its frames.
void VideoPlayerControls::OnFrame() {
    m_HideDelayTimer.Update();
    m_ShowDelayTimer.Update();
}

// Records the state and fades each control by its own switch as well: with only the pause button
// enabled, showing fades that one in and sends the other two out. The fullscreen button is left
// out on purpose, since its tap has to arrive while the rest is hidden.
void VideoPlayerControls::SetControlsVisible(bool visible) {
    m_AreControlsVisible = visible;
    if (m_SkipButton)
        m_SkipButton->SetShown(visible && IsSkipButtonEnabled);
    if (m_PauseButton)
        m_PauseButton->SetShown(visible && IsPauseButtonEnabled);
    if (m_VideoSlider)
        m_VideoSlider->SetShown(visible && IsVideoSliderEnabled);
}

// The button shows what the next tap will do: the play pictures while paused, the pause pictures
// otherwise.
void VideoPlayerControls::ShowPauseFace() {
    if (m_PauseButton) {
        m_PauseButton->SetSprites(m_IsPaused ? m_PlayButtonIdleSprite : m_PauseButtonIdleSprite,
                                  m_IsPaused ? m_PlayButtonPressedSprite : m_PauseButtonPressedSprite);
    }
}

// The first tap on a hidden set of controls only reveals them, and a tap while they are visible
// asks for a skip if that is enabled. If no control is enabled there is nothing to reveal, so the
// first tap already counts as a skip.
void VideoPlayerControls::OnFullscreenButtonReleased() {
    if (!m_AreControlsVisible && ShouldShowControls()) {
        // Stops a delayed Show that is still pending, since the controls appear now.
        m_ShowDelayTimer.Stop();
        Show();
    } else if (IsFullscreenButtonEnabled) {
        SkipAction();
    }
}

void VideoPlayerControls::OnPauseButtonReleased() {
    // This flag follows taps on the button only. A pause made directly on the player, as during a
    // slider drag, does not pass through here and leaves the picture unchanged.
    m_IsPaused = !m_IsPaused;
    ShowPauseFace();
    m_IsPaused ? PauseAction() : ResumeAction();
}

} // namespace plumette
