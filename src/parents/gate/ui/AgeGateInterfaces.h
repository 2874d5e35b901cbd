#pragma once

// What the gate's controller and view need of a screen, whichever toolkit it is made with.

#include "base/Event.h"

#include <string>

namespace plumette {

class IAgeGateKeypad {
public:
    virtual ~IAgeGateKeypad() = default;

    virtual bool IsInteractable() const = 0;
    virtual void SetInteractable(bool isInteractable) = 0;
    /// Whether the key was last asked to show. Before that, false.
    virtual bool EnableResetInputButton() const = 0;
    virtual void EnableResetInputButton(bool isEnabled) = 0;
    virtual bool EnableOkButton() const = 0;
    virtual void EnableOkButton(bool isEnabled) = 0;
    /// Presses the key of this digit, if it is on show and unlocked.
    virtual void PressDigit(int digit) = 0;

    /// With the key's value, and its label when that is another text.
    Event<const std::string&, const std::string&> ButtonReleased;
    Event<> OKButtonReleased;
    Event<> ResetInputButtonReleased;
};

/// An empty text hides its line. A line that the screen lacks reads as empty.
class IAgeGateLabels {
public:
    enum class Line { ChallengePrompt, Title, TopTitle, MiddleTitle, BottomTitle, UserInput };

    virtual ~IAgeGateLabels() = default;

    virtual std::string GetValue(Line line) const = 0;
    virtual void SetValue(Line line, const std::string& value) = 0;
};

class IAgeGateViewUI {
public:
    virtual ~IAgeGateViewUI() = default;

    // Each switch reads as it was last set, whatever a layout shows; all are on until then.
    virtual bool ShowChallengeMessage() const = 0;
    virtual void ShowChallengeMessage(bool isShown) = 0;
    virtual bool ShowCloseButton() const = 0;
    virtual void ShowCloseButton(bool isShown) = 0;
    virtual bool ShowLeavingAppDisclaimer() const = 0;
    virtual void ShowLeavingAppDisclaimer(bool isShown) = 0;
    virtual bool ShowTitle() const = 0;
    virtual void ShowTitle(bool isShown) = 0;
    virtual bool FullScreenCloseButtonEnabled() const = 0;
    virtual void SetFullScreenCloseButtonEnabled(bool isEnabled) = 0;

    /// Any of the keys that close the gate.
    Event<> CloseButtonAction;
};

} // namespace plumette
