#pragma once

// The screens of the full-screen movies.

#include "engine/Application.h"
#include "framework/flow/View.h"
#include "media/video/movies/MovieResources.h"
#include "media/video/movies/NativeMoviePlayer.h"

namespace plumette {

/// The screen of "PLAY_MOVIE". It starts the device's player, and leads on when that calls back.
class NativeMoviePlayerView : public View {
public:
    static constexpr const char* VIDEO_RESOURCE_PARAMETER_KEY = "VIDEO_RESOURCE";
    static constexpr const char* CALLBACK_KEY = "OBSERVER_KEY";
    static constexpr const char* FLOW_SKIPPED_PARAMETER_KEY = "SKIPPED";
    static constexpr const char* ON_MOVIE_PLAYER_CLOSED = "ON_MOVIE_PLAYER_CLOSED";

    /// While set, the action button calls this instead of leading on. It is cleared when the screen closes.
    static inline Callback<> OnActionButtonFire;

    enum class eFadeType { NONE, IN, OUT };

    static void Describe(Fields<NativeMoviePlayerView>& fields);
    static float GetDisplayAspectRatio();

    void OnViewLoaded(const ValueTable& parameters) override;
    /// Sends every setting of the movie to the player and starts it; with `fadeIn`, also its fade-in.
    void PlayVideoResource(std::shared_ptr<VideoResource> resource, bool fadeIn);
    /// Unless that kind of fade runs already. The device's player takes no notice of the alpha.
    void FadeIn(float duration);
    void FadeOut(float duration);

    // The player calls these by name.
    void OnMovieCompleted();
    void OnMovieSkipped();
    void OnActionFired();

protected:
    void OnViewClosed() override;
    void OnFrame() override;
    void OnAppPause(bool paused) override;
    void OnAppFocus(bool focused) override;

private:
    bool Finish(const char* callbackName, bool skipped);
    void LeadOn(bool skipped);
    void StartFade(eFadeType type, float duration);
    void StepFade();

    Ref<Transform> m_EditorControls;

    std::shared_ptr<VideoResource> m_VideoResource;
    /// None until the first frame, which therefore counts as a turn.
    std::optional<ScreenOrientation> m_PreviousDeviceOrientation;
    eFadeType m_FadeType = eFadeType::NONE;
    float m_CurrentFadeRatio = 0;
    float m_FadeDuration = 0;
    NativeMoviePlayer::MovieEventCallback m_MovieActionCallback;
    /// Seconds until the movie starts over.
    std::optional<float> m_RestartTimer;
    bool m_SkippedOrCompleted = false;
};

/// Starts its movie as soon as it has opened.
class VideoView : public View {
public:
    static constexpr const char* VIDEO_RESOURCE_KEY = "VIDEO_RESOURCE";

    static void Describe(Fields<VideoView>& fields);

    void OnViewLoaded(const ValueTable& parameters) override;
    virtual void Play(std::shared_ptr<VideoResource> resource);

protected:
    void OnViewOpened() override;
    void OnViewClosed() override;

    std::shared_ptr<VideoResource> m_VideoResource;
};

/// The same, with another movie for wide screens.
class CustomVideoView : public VideoView {
public:
    static constexpr float WIDESCREEN_ASPECT_LOWER_LIMIT = 1.5f;

    static void Describe(Fields<CustomVideoView>& fields);

protected:
    void OnViewOpened() override;

private:
    std::shared_ptr<VideoResource> m_WideScreenVideoResource;
};

} // namespace plumette
