#pragma once

#include "engine/scene/Component.h"
#include "toolkit/timing/Timer.h"

namespace plumette {

class GraphicFader;
class VUIButton;
class VUISlider;
struct Sprite;

/// One control of the video screen, which fades in and out.
class VideoPlayerControl : public Component {
public:
    static void Describe(Fields<VideoPlayerControl>& fields);

    void SetShown(bool shown);

private:
    Ref<GraphicFader> m_GraphicFader;
};

/// The skip button, the pause button, or the unseen one that covers the video.
class VideoPlayerButton : public VideoPlayerControl {
public:
    static void Describe(Fields<VideoPlayerButton>& fields);

    /// A null sprite leaves that picture as it is.
    void SetSprites(const std::shared_ptr<Sprite>& idle, const std::shared_ptr<Sprite>& pressed);

    Event<> Released;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<VUIButton> m_Button;
};

/// The position in the video, 0..1.
class VideoPlayerSlider : public VideoPlayerControl {
public:
    static void Describe(Fields<VideoPlayerSlider>& fields);

    float GetValue() const;
    void SetValue(float value);
    /// A null sprite leaves that picture as it is.
    void SetSprites(const std::shared_ptr<Sprite>& handle, const std::shared_ptr<Sprite>& background,
                    const std::shared_ptr<Sprite>& fill);

    Event<> DragStarted;
    Event<> DragEnded;
    Event<float> ValueUpdated;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<VUISlider> m_Slider;
};

/// The controls over a video. They appear at a tap, hide by themselves, and only report what is asked for.
class VideoPlayerControls : public Component {
public:
    using SpritePtr = std::shared_ptr<Sprite>;

    static void Describe(Fields<VideoPlayerControls>& fields);

    void Show();
    void Show(float delay);
    void Hide();
    bool AreControlsVisible() const { return m_AreControlsVisible; }
    bool ShouldShowControls() const {
        return IsSkipButtonEnabled || IsPauseButtonEnabled || IsVideoSliderEnabled;
    }
    void PauseHideDelayTimer() { m_HideDelayTimer.Pause(); }
    void ResumeHideDelayTimer();
    void SetFullscreenButtonActive(bool active);

    Ref<VideoPlayerSlider> VideoSlider() const { return m_VideoSlider; }
    void SetSliderRatio(float ratio);
    // A null sprite leaves that picture as it is.
    void SetSkipButtonSprites(const SpritePtr& idle, const SpritePtr& pressed);
    void SetPauseButtonSprites(const SpritePtr& idle, const SpritePtr& pressed);
    void SetPlayButtonSprites(const SpritePtr& idle, const SpritePtr& pressed);

    /// Whether a tap on the video may skip it.
    bool IsFullscreenButtonEnabled = false;
    bool IsSkipButtonEnabled = false;
    bool IsPauseButtonEnabled = false;
    bool IsVideoSliderEnabled = false;
    /// In seconds; with 0 they stay.
    float AutoHideDelay = 3;

    Event<> SkipAction;
    Event<> PauseAction;
    Event<> ResumeAction;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    void SetControlsVisible(bool visible);
    void ShowPauseFace();
    void OnFullscreenButtonReleased();
    void OnPauseButtonReleased();

    Ref<VideoPlayerButton> m_FullscreenButton;
    Ref<VideoPlayerButton> m_SkipButton;
    Ref<VideoPlayerButton> m_PauseButton;
    Ref<VideoPlayerSlider> m_VideoSlider;
    SpritePtr m_PauseButtonIdleSprite, m_PauseButtonPressedSprite;
    SpritePtr m_PlayButtonIdleSprite, m_PlayButtonPressedSprite;

    Timer m_HideDelayTimer;
    Timer m_ShowDelayTimer;
    bool m_AreControlsVisible = false;
    bool m_IsPaused = false;
};

} // namespace plumette
