#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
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

/// Where the system's own words come from, as the device's language would give them: the game sets this once
/// it has its texts.
using TextSource = std::function<std::optional<std::string>(std::string_view key)>;
void SetTextSource(TextSource source);
/// The text under `key` from the source, else `english`.
std::string Text(std::string_view key, std::string_view english);

} // namespace SystemDialogs
} // namespace plumette
