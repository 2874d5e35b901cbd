#pragma once

#include "ui/buttons/VUIButton.h"
#include "ui/dialogs/DialogParameterKeys.h"
#include "ui/navigation/Navigation.h"
#include "ui/views/VUIView.h"

namespace plumette {

class VUITextContent;

/// The screen of every modal prompt, filled from the parameters that a DialogBuilder makes.
/// Any of its parts may be left out of the scene.
class DialogPromptView : public VUIView {
public:
    using FlowParameterKeys = DialogParameterKeys;

    /// The largest size of its texts on a phone, unless the request names another.
    static constexpr int PHONE_TEXT_SIZE = 50;
    static constexpr const char* NO_INTERNET_POPUP_MSG_KEY = "NO_INTERNET_POPUP_MSG";

    static void Describe(Fields<DialogPromptView>& fields);
    /// Empty unless the value is a text. A backslash and an n in it become a line break.
    static std::string GetFlowParameterText(const ValueTable& parameters, std::string_view key);
    static bool IsLocalized(const ValueTable& parameters);

    void OnViewLoaded(const ValueTable& parameters) override;

protected:
    static void SetText(VUIText* text, const std::string& value, bool isLocalizationKey);

    virtual void OnCloseButtonReleased(IVUIButton& button);

    void OnCreate() override;
    void OnViewOpened() override;
    void OnFrame() override;
    void OnFocusGain() override;
    void OnViewClosed() override;

    Ref<VUIButton> m_BackgroundButton;
    Ref<VUIButton> m_CancelButton;
    Ref<VUIButton> m_CloseButton;
    Ref<VUIButton> m_ConfirmButton;
    Ref<VUIText> m_Message;
    Ref<VUITextContent> m_ScrollableMessage;
    Ref<VUIText> m_Title;
    Ref<SceneObject> m_ButtonsContainer;
    Ref<SceneObject> m_MessageContainer;
    Ref<SceneObject> m_ScrollableMessageContainer;
    Ref<SceneObject> m_TitleContainer;
    Ref<SceneObject> m_Overlay;
    bool m_ShouldCloseOnFocusGain = true;

private:
    bool Flag(std::string_view key) const;
    /// The text under the key, translated when the dialog is localised.
    std::string ResolvedText(std::string_view key) const;
    /// False when the request has no such text.
    bool ShowText(VUIText* label, std::string_view key) const;

    void SetupButtons();
    void SetupButton(VUIButton* button, bool isEnabled, std::string_view textKey,
                     Callback<IVUIButton&> onReleased);
    void AddDynamicButton(const std::string& text, const Callback<>& action);
    void SetupContent();

    void OnCancelButtonReleased() { m_Cancelled(); }
    void OnConfirmButtonReleased() { m_Confirmed(); }
    void OnInternetStatusChanged(bool isInternetReachable);

    /// The parameters that it was loaded with: later changes of the flow replace the view's own.
    ValueTable m_Request;
    Event<> m_Cancelled;
    Event<> m_Closed;
    Callback<> m_Confirmed;
    Callback<> m_Opened;
};

/// Links a dialog's buttons to one another, and to the close button above them.
class DialogNavigationLayout : public NavigationLayout {
public:
    static void Describe(Fields<DialogNavigationLayout>& fields);

    void UpdateNavigationLinks() override;

private:
    Ref<NavigationGroup> m_ButtonNavigationGroup;
    Ref<canvas::Selectable> m_CloseButton;
};

/// For the legal popup: a copy of the template under `elementAnchor` for each item, given to its `Setup`.
/// Without any items, `elementParent` is hidden.
template <class Element, class Item>
void SetupElements(const std::vector<Item>& items, SceneObject* elementParent, SceneObject* elementAnchor,
                   const Element& elementTemplate) {
    if (items.empty() && elementParent)
        elementParent->SetActive(false);
    for (const Item& item : items)
        Instantiate(elementTemplate, elementAnchor)->Setup(item);
}

} // namespace plumette
