#pragma once

#include "base/Event.h"
#include "base/Value.h"

namespace plumette {

class VUIStyleResource;
namespace canvas {
class AnchoredRect;
}

/// Asks for the one dialog screen. The builder may be dropped once the dialog has been requested.
///
///     DialogBuilder dialog;
///     dialog.IsLocalized = true;
///     dialog.MessageText = "DELETE_PHOTO_CONFIRMATION";
///     dialog.ConfirmButtonText = "CONFIRM_BUTTON_MSG";
///     dialog.Confirmed.Add(this, &Album::Delete);
///     dialog.Confirmed.Add(&DialogBuilder::CloseDialog); // neither button closes it by itself
///     dialog.ShowDialog();
class DialogBuilder {
    struct Events {
        Event<> cancelled, closed, confirmed, opened;
    };
    // Shared with the open dialog, so that it also calls handlers that are added after ShowDialog.
    std::shared_ptr<Events> m_Events = std::make_shared<Events>();

public:
    using Buttons = OrderedMap<std::string, Callback<>>;
    using Content = std::vector<Ref<canvas::AnchoredRect>>;

    struct FlowActionKeys {
        static constexpr const char* CLOSE = "CLOSE";
    };

    /// An extra button. Ignored without a text or an action, and when the text is already in use.
    void AddButton(const std::string& text, Callback<> action);
    /// An element that the dialog moves into its message area.
    void AddContent(canvas::AnchoredRect* element);

    void ShowDialog() const;
    ValueTable CreateFlowParameters() const;

    /// Does nothing without a flow manager or with an empty action.
    static void TriggerFlowAction(const std::string& action, ValueTable parameters = {});
    static void CloseDialog() { TriggerFlowAction(FlowActionKeys::CLOSE); }

    std::shared_ptr<VUIStyleResource> Style;
    bool IsBackgroundButtonEnabled = true;
    bool IsOverlayEnabled = true;
    /// The texts are localisation keys.
    bool IsLocalized = false;
    bool IsCloseButtonActive = true;
    /// The dialog follows internet reachability.
    bool IsInternetEnabled = false;

    std::string CancelButtonText;
    std::string ConfirmButtonText;
    std::string MessageText;
    std::string ScrollMessageText;
    std::string TitleText;
    /// The largest text size on phones; negative for the usual one.
    int TextSizeOverride = -1;

    std::string FlowAction = "GO_TO_DIALOG_PROMPT";
    /// Written over the builder's own parameters.
    ValueTable FlowParameters;

    Event<>& Cancelled = m_Events->cancelled;
    Event<>& Closed = m_Events->closed;
    Event<>& Confirmed = m_Events->confirmed;
    Event<>& Opened = m_Events->opened;

private:
    Buttons m_DynamicButtons;
    Content m_DynamicContent;
};

} // namespace plumette
