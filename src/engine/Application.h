#pragma once

#include "base/Math.h"

#include <functional>
#include <string>
#include <vector>

namespace plumette {

class Window;

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// How the screen lies and may turn. A desktop's window never turns, so this is only kept for the game.
struct ScreenRotation {
    ScreenOrientation screen = ScreenOrientation::LandscapeLeft;
    /// How the device is held.
    ScreenOrientation device = ScreenOrientation::LandscapeLeft;
    bool isAutomatic = true;
    /// Where automatic rotation may lead.
    std::vector<ScreenOrientation> allowed{ScreenOrientation::LandscapeLeft,
                                           ScreenOrientation::LandscapeRight};
};

/// The running program as a whole: its frame loop and its standing with the desktop.
namespace Application {

/// Runs frames, paced to the target rate, until the window is closed (`Close`) or `Quit` is called. Calls
/// `afterFirstPicture` once the first frame is on the screen: what that frame does not need waits for it.
void Run(Window& window, const std::function<void()>& afterFirstPicture = {});

// These take effect after the current frame.
void Quit();
/// What a window closed by the desktop does: the game loses the focus and is paused, as when it is sent
/// away, and then quits.
void Close();
void Minimize();
/// Brings the window to the front, where the desktop allows, as when the game is started a second time.
/// Safe to call from any thread, and from a signal handler.
void RequestRaise();

/// Names the window in the desktop's task bar and title bar, as in the game's language.
void SetTitle(std::string title);

/// What the game has asked for and the owner of the frame loop has yet to do.
struct Requests {
    bool quit = false;
    bool minimize = false;
    bool raise = false;
};
Requests TakeRequests();

/// Tells the player, in a box of the game's own (see NoticeBox), why the game cannot go on, and returns once
/// it is closed; false where the desktop cannot show one. It needs no window of the game's.
bool ShowError(const std::string& title, const std::string& message);

/// A minimised game is paused and runs no frames.
bool IsPaused();
bool IsFocused();
bool IsFullscreen();
// A change is passed on to the components.
void SetPaused(bool paused);
void SetFocused(bool focused);

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// Holds off the screen saver, as while a video plays.
void SetKeepsScreenAwake(bool awake);

/// 0 on a low-end device, else 1.
int QualityLevel();
void SetQualityLevel(int level);

/// The pixels that no notch or rounded corner hides: the whole screen, unless set.
Rect SafeArea();
void SetSafeArea(const Rect& pixels);

ScreenRotation& Rotation();

} // namespace Application
} // namespace plumette
