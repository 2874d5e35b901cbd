#pragma once

#include "ui/dialogs/DialogPromptView.h"

namespace plumette {

class OpenLinkButtonEffect;
class VUIImage;
struct PopupItem;

/// A stop in the launch sequence: shows the legal notice if it is due, and then fires its NEXT_ACTION.
class LegalView : public View {
public:
    static constexpr const char* NEXT_ACTION_KEY = "NEXT_ACTION";
    static constexpr const char* ACTION_KEY = "GO_TO_LEGAL_PROMPT";

protected:
    void OnViewOpened() override;

private:
    void ShowPrompt();
    void OnConfirmed();
    void OnClose();

    /// Empty once it has been fired.
    std::string m_ActionKey;
};

/// One link of the notice.
class LegalLink : public Component {
public:
    static void Describe(Fields<LegalLink>& fields);

    void Setup(const PopupItem& item);

private:
    Ref<VUIText> m_Text;
    Ref<OpenLinkButtonEffect> m_ButtonEffect;
};

/// The notice itself: a dialog with links and the rating mark.
class LegalPromptView : public DialogPromptView {
public:
    /// The flow parameter that holds a `Ref<LegalPopupConfiguration>`.
    static constexpr const char* CONFIG_KEY = "LEGAL_CONFIG";

    static void Describe(Fields<LegalPromptView>& fields);

    void OnViewLoaded(const ValueTable& parameters) override;

protected:
    void OnCloseButtonReleased(IVUIButton& button) override;
    void OnViewClosed() override;

private:
    Ref<SceneObject> m_LinkParent;
    Ref<SceneObject> m_LinkAnchor;
    Ref<LegalLink> m_LinkTemplate;
    Ref<VUIImage> m_ESRBLogo;
    bool m_HandleMultiTouchCachedValue = true;
};

} // namespace plumette
