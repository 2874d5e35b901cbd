/*
 * Collects the texts, flags, extra buttons and handlers of a dialog and hands them to the flow
 * manager as one table of parameters. ShowDialog builds the table and triggers FlowAction with it;
 * the dialog's view reads it back by the same keys.
 */
#include "ui/dialogs/DialogBuilder.h"

#include "engine/canvas/AnchoredRect.h"
#include "framework/flow/FlowManager.h"
#include "ui/dialogs/DialogParameterKeys.h"

namespace plumette {

void DialogBuilder::AddButton(const std::string& text, Callback<> action) {
    if (action && !text.empty() && !m_DynamicButtons.Find(text))
        m_DynamicButtons[text] = std::move(action);
}

void DialogBuilder::AddContent(canvas::AnchoredRect* element) {
    if (element)
        m_DynamicContent.emplace_back(element);
}

void DialogBuilder::ShowDialog() const {
    TriggerFlowAction(FlowAction, CreateFlowParameters());
}

ValueTable DialogBuilder::CreateFlowParameters() const {
    using Keys = DialogParameterKeys;
    const auto relay = [this](Event<> Events::*event) {
        // The callback holds its own pointer to the shared events, not to the builder, so it still
        // works after the builder is gone. The member pointer picks which of the four events it
        // raises.
        return Value::Of(Callback<>([events = m_Events, event] { (*events.*event).Raise(); }));
    };
    ValueTable parameters{
        {Keys::STYLE, Style ? Value::Of(Style) : Value()},
        {Keys::DYNAMIC_BUTTONS, Value::Of(m_DynamicButtons)},
        {Keys::DYNAMIC_CONTENT, Value::Of(m_DynamicContent)},
        {Keys::IS_BACKGROUND_BUTTON_ENABLED, IsBackgroundButtonEnabled},
        {Keys::IS_OVERLAY_ENABLED, IsOverlayEnabled},
        {Keys::IS_LOCALIZED, IsLocalized},
        {Keys::IS_CLOSE_BUTTON_ACTIVE, IsCloseButtonActive},
        {Keys::IS_INTERNET_ENABLED, IsInternetEnabled},
        {Keys::IS_CONFIRM_BUTTON_ENABLED, !Confirmed.IsEmpty() || !ConfirmButtonText.empty()},
        {Keys::IS_CANCEL_BUTTON_ENABLED, !Cancelled.IsEmpty() || !CancelButtonText.empty()},
        {Keys::Actions::CANCELLED, relay(&Events::cancelled)},
        {Keys::Actions::CLOSED, relay(&Events::closed)},
        {Keys::Actions::CONFIRMED, relay(&Events::confirmed)},
        {Keys::Actions::OPENED, relay(&Events::opened)},
        {Keys::Text::CANCEL_BUTTON, CancelButtonText},
        {Keys::Text::CONFIRM_BUTTON, ConfirmButtonText},
        {Keys::Text::MESSAGE, MessageText},
        {Keys::Text::SCROLLABLE_MESSAGE, ScrollMessageText},
        {Keys::Text::TITLE, TitleText},
        {Keys::Text::TEXT_SIZE_OVERRIDE, TextSizeOverride},
    };
    // Runs last so that the caller's entries win: a "TITLE" in FlowParameters replaces TitleText.
    for (const auto& [key, value] : FlowParameters)
        parameters[key] = value;
    return parameters;
}

void DialogBuilder::TriggerFlowAction(const std::string& action, ValueTable parameters) {
    if (!action.empty() && !FlowManager::IsInstanceNull())
        FlowManager::Instance().TriggerAction(action, std::move(parameters));
}

} // namespace plumette
