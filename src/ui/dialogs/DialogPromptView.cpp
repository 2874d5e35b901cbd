/*
 * Fills the dialog screen from its request and passes the user's answer back through the callbacks
 * in it. OnCreate blanks the labels, then OnViewLoaded stores the request in m_Request, takes out
 * the callbacks and sets up buttons and content, which read that copy. Confirming and cancelling
 * only run their callbacks; the close button closes the dialog through the flow. When the request
 * asks for it, changes of internet reachability rewrite the message and switch the confirm button
 * until the view closes.
 */
#include "ui/dialogs/DialogPromptView.h"

#include "base/Text.h"
#include "engine/canvas/controls/EventSystem.h"
#include "engine/input/Input.h"
#include "framework/extensions/Lookups.h"
#include "framework/flow/FlowManager.h"
#include "native/device/HardwareManager.h"
#include "native/device/VeltoInternetReachability.h"
#include "ui/dialogs/DialogBuilder.h"
#include "ui/text/VUITextContent.h"

namespace plumette {
namespace {

using Keys = DialogParameterKeys;

// Enlarges the close button's picture while there is no internet; it goes back to 1 when the
// connection returns.
constexpr float kOfflineCloseScale = 1.25f;

void SetShown(SceneObject* object, bool isShown) {
    if (object)
        object->SetActive(isShown);
}

// Null for a missing button as well as for one without a label; SetText and ShowText accept both.
VUIText* LabelOf(const VUIButton* button) {
    return button ? button->Text().Get() : nullptr;
}

} // namespace

void DialogPromptView::Describe(Fields<DialogPromptView>& fields) {
    using Self = DialogPromptView;
    fields.Inherit<VUIView>();
    fields.Add("m_BackgroundButton", &Self::m_BackgroundButton).Add("m_CloseButton", &Self::m_CloseButton);
    fields.Add("m_CancelButton", &Self::m_CancelButton).Add("m_ConfirmButton", &Self::m_ConfirmButton);
    fields.Add("m_ButtonsContainer", &Self::m_ButtonsContainer);
    fields.Add("m_Message", &Self::m_Message).Add("m_MessageContainer", &Self::m_MessageContainer);
    fields.Add("m_ScrollableMessage", &Self::m_ScrollableMessage);
    fields.Add("m_ScrollableMessageContainer", &Self::m_ScrollableMessageContainer);
    fields.Add("m_Title", &Self::m_Title).Add("m_TitleContainer", &Self::m_TitleContainer);
    fields.Add("m_Overlay", &Self::m_Overlay)
        .Add("m_ShouldCloseOnFocusGain", &Self::m_ShouldCloseOnFocusGain);
}

std::string DialogPromptView::GetFlowParameterText(const ValueTable& parameters, std::string_view key) {
    const auto* text = GetOrNull<std::string>(parameters, key);
    return text ? Replace(*text, "\\n", "\n") : "";
}

bool DialogPromptView::IsLocalized(const ValueTable& parameters) {
    return ValueEquals(parameters, Keys::IS_LOCALIZED, true);
}

void DialogPromptView::OnViewLoaded(const ValueTable& parameters) {
    VUIView::OnViewLoaded(parameters);
    // Must come before the setup calls below, since Flag, ShowText and ResolvedText read m_Request
    // and not the argument.
    m_Request = parameters;

    const auto action = [&](std::string_view key) { return GetValueOrDefault<Callback<>>(parameters, key); };
    m_Cancelled.Add(action(Keys::Actions::CANCELLED));
    m_Closed.Add(action(Keys::Actions::CLOSED));
    m_Confirmed = action(Keys::Actions::CONFIRMED);
    m_Opened = action(Keys::Actions::OPENED);

    SetupButtons();
    SetupContent();
    // Comes after the setup because OnInternetStatusChanged overwrites the message that
    // SetupContent has written.
    if (Flag(Keys::IS_INTERNET_ENABLED))
        VeltoInternetReachability::Instance().RegisterCallback(
            {this, &DialogPromptView::OnInternetStatusChanged});
}

void DialogPromptView::SetText(VUIText* text, const std::string& value, bool isLocalizationKey) {
    if (!text)
        return;
    // A plain text unbinds any key, which would replace it at the next change of locale.
    text->SetLocalizationKey(isLocalizationKey ? value : "");
    if (!isLocalizationKey)
        text->SetValue(value);
}

void DialogPromptView::OnCloseButtonReleased(IVUIButton&) {
    DialogBuilder::CloseDialog();
}

void DialogPromptView::OnCreate() {
    VUIView::OnCreate();
    // Clears whatever the scene left in these labels. ShowText does not touch a label when the
    // request has no text for it, so the old text would otherwise stay visible, for example on a
    // confirm button that has a handler but no text.
    for (VUIText* text : {LabelOf(m_CancelButton), LabelOf(m_ConfirmButton), m_Message.Get(), m_Title.Get()})
        SetText(text, "", false);
}

void DialogPromptView::OnViewOpened() {
    VUIView::OnViewOpened();
    m_Opened();
}

// Return answers with the confirming button, as a desktop's dialogs do, unless the arrow keys have selected
// another.
void DialogPromptView::OnFrame() {
    // Only a fully opened dialog answers, so the key does nothing during opening or closing.
    if (State() != eStateId::OPENED || !Input::KeyPressed(Key::Submit) || !m_ConfirmButton ||
        !m_ConfirmButton->IsReachable())
        return;
    // OnSubmit raises Released only while the button is interactable, so a confirm button switched
    // off for lack of internet does not confirm here either.
    if (const auto events = canvas::EventSystem::Current(); !events || !events->SelectedObject())
        m_ConfirmButton->OnSubmit();
}

void DialogPromptView::OnFocusGain() {
    VUIView::OnFocusGain();
    // Focus that comes from the view which led to this dialog leaves it open; focus that comes
    // after some other view closes it.
    if (m_ShouldCloseOnFocusGain && FlowManager::Instance().LastActiveViewKey() != FromViewKey())
        DialogBuilder::CloseDialog();
}

void DialogPromptView::OnViewClosed() {
    VUIView::OnViewClosed();
    // Called here and not in the close button's handler, so that it also runs when the dialog is
    // closed in another way, such as by DialogBuilder::CloseDialog.
    m_Closed();
    // Tested first so that closing does not ask for an instance that is gone. The object and
    // method must be the pair given in OnViewLoaded, or the closed view would still be called.
    if (!VeltoInternetReachability::IsInstanceNull())
        VeltoInternetReachability::Instance().UnRegisterCallback(
            {this, &DialogPromptView::OnInternetStatusChanged});
}

bool DialogPromptView::Flag(std::string_view key) const {
    return GetValueOrDefault<bool>(m_Request, key);
}

std::string DialogPromptView::ResolvedText(std::string_view key) const {
    const std::string text = GetFlowParameterText(m_Request, key);
    // Gives a finished string, for places that join texts or take no key. Unlike a label bound by
    // SetText, the result does not follow a later change of locale.
    return IsLocalized(m_Request) && !text.empty() ? VUIText::GetLocalizedText(text) : text;
}

// The result depends on the request alone: with a text but no label it is still true, and the
// caller shows the container.
bool DialogPromptView::ShowText(VUIText* label, std::string_view key) const {
    const std::string text = GetFlowParameterText(m_Request, key);
    if (text.empty())
        return false;
    SetText(label, text, IsLocalized(m_Request));
    // Tablets keep the size from the scene. On a phone the builder's default of -1 gives 50, and
    // an override of 36 gives 36.
    if (label && !HardwareManager::Instance().IsTablet()) {
        const int size = GetValueOrDefault<int>(m_Request, Keys::Text::TEXT_SIZE_OVERRIDE);
        label->SetBestFitMaxSize(static_cast<float>(size >= 0 ? size : PHONE_TEXT_SIZE));
    }
    return true;
}

void DialogPromptView::SetupButtons() {
    if (m_BackgroundButton)
        m_BackgroundButton->SetEnabled(Flag(Keys::IS_BACKGROUND_BUTTON_ENABLED));

    const bool hasCancel = Flag(Keys::IS_CANCEL_BUTTON_ENABLED),
               hasConfirm = Flag(Keys::IS_CONFIRM_BUTTON_ENABLED);
    const auto extras = GetValueOrDefault<DialogBuilder::Buttons>(m_Request, Keys::DYNAMIC_BUTTONS);
    // The container stays visible for extra buttons alone, even when both standard buttons are
    // hidden.
    SetShown(m_ButtonsContainer, hasCancel || hasConfirm || !extras.empty());
    // The extras are copies of the confirm button, so they are made before SetupButton gives it
    // its text, its handler and its shown or hidden state.
    for (const auto& [text, action] : extras)
        AddDynamicButton(text, action);
    SetupButton(m_CancelButton, hasCancel, Keys::Text::CANCEL_BUTTON,
                {this, &DialogPromptView::OnCancelButtonReleased});
    SetupButton(m_ConfirmButton, hasConfirm, Keys::Text::CONFIRM_BUTTON,
                {this, &DialogPromptView::OnConfirmButtonReleased});
    // The request has no text for this button, hence the empty key. The handler is virtual, so a
    // derived view can do something other than close.
    SetupButton(m_CloseButton, Flag(Keys::IS_CLOSE_BUTTON_ACTIVE), {},
                {this, &DialogPromptView::OnCloseButtonReleased});
}

void DialogPromptView::SetupButton(VUIButton* button, bool isEnabled, std::string_view textKey,
                                   Callback<IVUIButton&> onReleased) {
    if (!button)
        return;
    button->Object().SetActive(isEnabled);
    // The result is ignored on purpose: an enabled button without a text is still shown, with the
    // label it has.
    ShowText(button->Text(), textKey);
    button->Released.AddOnce(std::move(onReleased));
}

void DialogPromptView::AddDynamicButton(const std::string& text, const Callback<>& action) {
    // The table may have been filled without AddButton, so its checks are repeated here. Without a
    // confirm button there is nothing to copy.
    if (text.empty() || !action || !m_ConfirmButton)
        return;
    const Ref<VUIButton> button = Instantiate(*m_ConfirmButton, m_ConfirmButton->Object().Parent());
    button->Object().SetName(text + "Button");
    // Captured by value, because the table it comes from is a local of SetupButtons and is gone
    // before anyone presses the button.
    button->Released.Add([action] { action(); });
    SetText(button->Text(), text, IsLocalized(m_Request));
}

void DialogPromptView::SetupContent() {
    const auto content = GetValueOrDefault<DialogBuilder::Content>(m_Request, Keys::DYNAMIC_CONTENT);
    // ShowText must stay on the left: with the operands swapped, any extra content would skip the
    // call and the message would never be written.
    SetShown(m_MessageContainer, ShowText(m_Message, Keys::Text::MESSAGE) || !content.empty());
    SetShown(m_TitleContainer, ShowText(m_Title, Keys::Text::TITLE));
    SetShown(m_Overlay, Flag(Keys::IS_OVERLAY_ENABLED));

    SetShown(m_ScrollableMessageContainer,
             !GetFlowParameterText(m_Request, Keys::Text::SCROLLABLE_MESSAGE).empty());
    if (m_ScrollableMessage)
        m_ScrollableMessage->SetValue(ResolvedText(Keys::Text::SCROLLABLE_MESSAGE));

    for (const auto& element : content) {
        // An element may have gone since it was added to the request, so empty references are
        // skipped.
        if (!element || !m_MessageContainer)
            continue;
        // The element keeps its local pose, so it is placed relative to the message container and
        // not where it stood before.
        element->Object().SetParent(m_MessageContainer, Keep::LocalPose);
        ApplyStyle(m_Style, element->Object());
    }
}

void DialogPromptView::OnInternetStatusChanged(bool isInternetReachable) {
    // The message is rebuilt from the request at each change, so notices do not pile up. Offline,
    // the notice "No connection" and the message "Try again" are shown with a blank line between
    // them; online, only "Try again" remains.
    const std::string notice =
        isInternetReachable ? "" : VUIText::GetLocalizedText(NO_INTERNET_POPUP_MSG_KEY) + "\n\n";
    // Set as plain text even in a localised dialog, because the joined string is not a key.
    SetText(m_Message, notice + ResolvedText(Keys::Text::MESSAGE), false);

    // Only a confirm button that was given a text depends on the connection; one enabled by its
    // handler alone stays usable.
    if (m_ConfirmButton && !GetFlowParameterText(m_Request, Keys::Text::CONFIRM_BUTTON).empty())
        m_ConfirmButton->SetInteractable(isInternetReachable);
    if (const auto image =
            m_CloseButton && Flag(Keys::IS_CLOSE_BUTTON_ACTIVE) ? m_CloseButton->TargetGraphic() : nullptr)
        image->GetTransform().SetLocalScale({Vec2(isInternetReachable ? 1 : kOfflineCloseScale), 1});
}

void DialogNavigationLayout::Describe(Fields<DialogNavigationLayout>& fields) {
    fields.Add("m_ButtonNavigationGroup", &DialogNavigationLayout::m_ButtonNavigationGroup);
    fields.Add("m_CloseButton", &DialogNavigationLayout::m_CloseButton);
}

void DialogNavigationLayout::UpdateNavigationLinks() {
    if (!m_ButtonNavigationGroup)
        return;
    // The group links its own buttons first, because the up links written below must replace the
    // ones it chose. Without a close button its links stand as they are.
    m_ButtonNavigationGroup->UpdateNavigationLinks();
    if (!m_CloseButton)
        return;
    const SelectableList buttons = m_ButtonNavigationGroup->Selectables();
    // Explicit mode makes navigation follow the links set here instead of searching for a
    // neighbour by position.
    m_CloseButton->Links.mode = canvas::NavigationMode::Explicit;
    m_CloseButton->Links.down = FindNearestSelectable(*m_CloseButton, buttons);
    // Every button of the group leads up to the close button, while the close button leads down
    // only to the nearest of them.
    for (const auto& button : buttons)
        button->Links.up = m_CloseButton;
}

} // namespace plumette
