#pragma once

#include "engine/scene/Component.h"
#include "platform/plugins/MoviePlayerPlugin.h"

#include <bitset>

namespace plumette {

class Camera;
class SystemDialogButton;
class VideoPlayer;

/// What the game has told the movie player.
struct MovieSettings {
    bool Has(MoviePlayerVariables variable) const { return variables[static_cast<size_t>(variable)]; }

    std::bitset<static_cast<size_t>(MoviePlayerVariables::UseSkipButton) + 1> variables;
    double skipDelaySeconds = 0;
    float volume = 1;
    MovieScale scale = MovieScale::NONE;
    std::string receiverName;
};

/// One showing of a movie, over the game and under the system's dialogs. It takes all input meanwhile, and
/// holds its last picture until the object that it reports to has gone.
class MovieScreen : public Component {
public:
    static void Describe(Fields<MovieScreen>& fields);

    void Play(const std::filesystem::path& video, const std::filesystem::path& sound, MovieSettings settings);

protected:
    void OnFrame() override;
    void OnDisable() override;
    void OnAppPause(bool paused) override;

private:
    bool CanSkip() const;
    void ShowButtons();
    void FollowFinger();
    Ref<SystemDialogButton> ButtonAt(Vec2 screenPoint) const;
    void OnTap(SystemDialogButton* button);
    void Finish(const char* message);

    Ref<VideoPlayer> m_Player;
    Ref<Camera> m_Camera;
    Ref<SystemDialogButton> m_SkipButton;
    Ref<SystemDialogButton> m_ActionButton;
    Ref<SystemDialogButton> m_PauseButton;
    /// From the buttons' middles to the screen's sides.
    float m_Margin = 0;

    MovieSettings m_Settings;
    Ref<SceneObject> m_Receiver;
    Ref<SystemDialogButton> m_HeldButton;
    /// A tap beside the buttons shows the hidden ones, and hides those that need not stay.
    bool m_AreButtonsToggled = false;
    bool m_IsFinished = false;
};

} // namespace plumette
