/*
 * Runs one showing of a movie with its skip, action and pause buttons. Play sets up the player,
 * and OnFrame then refreshes the buttons and turns the first finger's touches into taps for OnTap.
 * The movie's end, a failure and a skip all go through Finish, which reports once to the receiver
 * by name. The screen stays up after that, until OnFrame finds the receiver gone or inactive and
 * stops the plugin.
 */
#include "platform/desktop/MovieScreen.h"

#include "base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/video/VideoPlayer.h"
#include "platform/desktop/SystemDialog.h"
#include "platform/desktop/SystemDialogView.h"
#include "platform/plugins/PluginMessage.h"

namespace plumette {
namespace {

using enum MoviePlayerVariables;
constexpr const char* kSkipped = "OnMovieSkipped";

VideoAspectRatio FitOf(MovieScale scale) {
    switch (scale) {
    case MovieScale::FIT_BEST: return VideoAspectRatio::FitInside;
    case MovieScale::FIT_HEIGHT: return VideoAspectRatio::FitVertically;
    case MovieScale::FIT_WIDTH: return VideoAspectRatio::FitHorizontally;
    case MovieScale::FULLSCREEN: return VideoAspectRatio::Stretch;
    default: return VideoAspectRatio::NoScaling;
    }
}

} // namespace

void MovieScreen::Describe(Fields<MovieScreen>& fields) {
    using Self = MovieScreen;
    // Play and the frame code use these references without a null check, so they must be filled
    // before Play is called.
    fields.Add("m_Player", &Self::m_Player).Add("m_Camera", &Self::m_Camera);
    fields.Add("m_SkipButton", &Self::m_SkipButton).Add("m_ActionButton", &Self::m_ActionButton);
    fields.Add("m_PauseButton", &Self::m_PauseButton).Add("m_Margin", &Self::m_Margin);
}

void MovieScreen::Play(const std::filesystem::path& video, const std::filesystem::path& sound,
                       MovieSettings settings) {
    m_Settings = std::move(settings);
    m_Receiver = Scenes::FindObject(m_Settings.receiverName);
    for (SystemDialogButton* button : {m_SkipButton, m_ActionButton, m_PauseButton}) {
        Vec3 position = button->GetTransform().LocalPosition();
        // Only the sign of the button's x is kept, as the side it belongs to. With a view 20 wide
        // and a margin of 1.5, a button at -3 moves to -8.5 and one at 3 to 8.5.
        position.x = std::copysign(m_Camera->ViewSize().x / 2 - m_Margin, position.x);
        button->GetTransform().SetLocalPosition(position);
    }
    ShowButtons();

    VideoPlayer& player = *m_Player;
    player.Source = VideoSource::Url;
    player.Url = video;
    player.SoundFile = sound;
    player.DirectVolume = m_Settings.volume;
    // The launch must go on even if the sound device stalls.
    player.TimeSource = VideoTimeSource::GameClock;
    player.RenderMode = VideoRenderMode::CameraFarPlane;
    player.TargetCamera = m_Camera;
    player.AspectRatio = FitOf(m_Settings.scale);
    player.EndReached.Add(this, [this] { Finish("OnMovieCompleted"); });
    // A movie that fails is reported as skipped, so the receiver still gets its one message. Both
    // handlers are added before the player starts, so an early failure is heard as well.
    player.Failed.Add(this, [this](const std::string& problem) {
        Log::Warning("A movie cannot be played: {}", problem);
        Finish(kSkipped);
    });
    player.Play();
}

void MovieScreen::OnFrame() {
    // A receiver that was not found by name in Play also ends the showing here, on the first
    // frame.
    if (!m_Receiver || !m_Receiver->IsActiveInHierarchy()) {
        MoviePlayerPlugin::Stop();
        return;
    }
    // Repeated each frame because the skip button depends on how far the movie has come.
    ShowButtons();
    // An open system dialog lies above the movie and keeps the input; the movie claims it again in
    // the first frame after the dialog closes.
    if (SystemDialogs::Current())
        return;
    Input::SetModal(true);
    if (Input::ModalKeyReleased(Key::Back) && CanSkip())
        Finish(kSkipped);
    else if (!m_IsFinished)
        FollowFinger();
}

void MovieScreen::OnDisable() {
    // Input goes back to the game unless a system dialog is still open and needs it.
    Input::SetModal(SystemDialogs::Current() != nullptr);
}

// As on the phone, it does not go on by itself: the game starts it again.
void MovieScreen::OnAppPause(bool paused) {
    if (paused)
        m_Player->Pause();
}

bool MovieScreen::CanSkip() const {
    return !m_IsFinished && m_Settings.Has(SkipEnabled) && m_Player->Seconds() >= m_Settings.skipDelaySeconds;
}

void MovieScreen::ShowButtons() {
    const auto show = [this](SystemDialogButton& button, bool isOffered, MoviePlayerVariables always,
                             MoviePlayerVariables atStart) {
        // A button that is offered shows if it has the first flag. Otherwise a tap flips it: with
        // the second flag it starts visible and the tap hides it, without it the button starts
        // hidden and the tap shows it.
        button.Object().SetActive(isOffered &&
                                  (m_Settings.Has(always) || m_Settings.Has(atStart) != m_AreButtonsToggled));
    };
    show(*m_SkipButton, CanSkip() && m_Settings.Has(UseSkipButton), SkipToggleEnabled, SkipVisible);
    show(*m_ActionButton, m_Settings.Has(ActionEnabled), ActionVisible, ActionToggleEnabled);
    show(*m_PauseButton, m_Settings.Has(NativeControlsEnabled), NativeControlsVisible,
         NativeControlsToggleEnabled);
}

void MovieScreen::FollowFinger() {
    if (Input::ModalTouches().empty())
        return;
    const Touch touch = Input::ModalTouches().front();
    const Ref<SystemDialogButton> under = ButtonAt(touch.position);
    // The button under the finger at the start is held for the whole touch. It looks pressed only
    // while the finger is over it, so sliding off and lifting does nothing.
    if (touch.phase == TouchPhase::Began)
        m_HeldButton = under;
    if (m_HeldButton)
        m_HeldButton->SetPressed(under == m_HeldButton && !touch.IsOver());
    // Both may be null: a touch that starts and ends beside the buttons is a tap too, and OnTap
    // gets null.
    if (touch.phase == TouchPhase::Ended && under == m_HeldButton)
        OnTap(under);
}

Ref<SystemDialogButton> MovieScreen::ButtonAt(Vec2 screenPoint) const {
    for (const auto& button : {m_SkipButton, m_ActionButton, m_PauseButton}) {
        // Hidden buttons are passed over, so a tap where one would be counts as beside the
        // buttons.
        if (button->IsActiveAndEnabled() && button->Contains(m_Camera->ScreenToWorldPoint(screenPoint)))
            return button;
    }
    return nullptr;
}

void MovieScreen::OnTap(SystemDialogButton* button) {
    if (button == m_ActionButton.Get())
        SendPluginMessage(m_Settings.receiverName, "OnActionFired", "");
    else if (button == m_PauseButton.Get())
        m_Player->IsPaused() ? m_Player->Play() : m_Player->Pause();
    else if (button || (CanSkip() && m_Settings.Has(UseFullscreenTransparentSkipButton)))
        Finish(kSkipped);
    else
        m_AreButtonsToggled = !m_AreButtonsToggled;
}

void MovieScreen::Finish(const char* message) {
    m_Player->Pause();
    // The flag is set before the message goes out, so a second ending, even one caused by the
    // receiver's own reaction, sends nothing more.
    if (!std::exchange(m_IsFinished, true))
        SendPluginMessage(m_Settings.receiverName, message, "");
}

} // namespace plumette
