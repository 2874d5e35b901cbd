#pragma once

#include <functional>
#include <string>
#include <vector>

namespace plumette {

/// A question that a phone's operating system would ask over the game.
struct SystemDialog {
    std::string title;
    std::string message;
    /// The first is the one that dismisses.
    std::vector<std::string> buttons;
    /// Whether the back key presses the first button.
    bool cancellable = false;
    std::function<void(int button)> onAnswer;
    /// The picture above the text; empty for the usual one.
    std::string icon;
};

/// Shows system dialogs one at a time, in the order they were asked for.
namespace SystemDialogs {

/// Answers an id for Withdraw.
int Show(SystemDialog dialog);
/// Takes a dialog away unanswered, whether it is showing or still waiting.
void Withdraw(int id);

/// The dialog that is showing, or null.
const SystemDialog* Current();
/// Answers the current dialog. Throws when it has no such button.
void Press(int button);
/// Does nothing unless the current dialog is cancellable.
void Cancel();

} // namespace SystemDialogs
} // namespace plumette
