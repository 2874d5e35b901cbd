/*
 * Runs the legal notice as one stop in a flow of views. LegalView reloads the configuration, opens
 * the dialog if the notice is due, and otherwise goes straight on to the next action. The dialog
 * receives the configuration as a flow parameter, from which LegalPromptView builds its links and
 * logo. Confirming and closing both end in LegalView::OnClose, but only confirming is saved, so a
 * notice that was merely closed stays due.
 */
#include "parents/legal/LegalViews.h"

#include "engine/input/Input.h"
#include "parents/OptionalParts.h"
#include "parents/legal/LegalButtonEffects.h"
#include "parents/legal/LegalRequirements.h"
#include "telemetry/core/VeltoTelemetry.h"
#include "ui/dialogs/DialogBuilder.h"
#include "ui/elements/VUIImage.h"

namespace plumette {

void LegalView::OnViewOpened() {
    View::OnViewOpened();
    // Null if the start-up step has not run; ShouldShowPopup then says no and the flow moves on.
    if (auto* configuration = LegalRequirementsInitializer::Configuration())
        configuration->Load();
    // Has to be read before the branch below, because OnClose fires it at once when nothing is
    // due.
    m_ActionKey = GetParameter(NEXT_ACTION_KEY).ToString();
    if (LegalRequirementsManager::ShouldShowPopup())
        ShowPrompt();
    else
        OnClose();
}

void LegalView::ShowPrompt() {
    // Needs no null check: ShouldShowPopup has just returned true, which it does only with a
    // configuration.
    const Ref<LegalPopupConfiguration> configuration = LegalRequirementsInitializer::Configuration();
    DialogBuilder dialog;
    dialog.FlowAction = ACTION_KEY;
    dialog.IsLocalized = true;
    dialog.TitleText = configuration->TitleKey;
    dialog.MessageText = configuration->MessageKey;
    dialog.ConfirmButtonText = "CONFIRM_BUTTON_MSG";
    dialog.IsCloseButtonActive = configuration->ShowCloseButton;
    dialog.FlowParameters[LegalPromptView::CONFIG_KEY] = Value::Of(configuration);
    dialog.Closed.Add(this, &LegalView::OnClose);
    dialog.Confirmed.Add(this, &LegalView::OnConfirmed);
    VeltoTelemetry::LogEvent("LegalPopup.PopupShown");
    dialog.ShowDialog();
}

void LegalView::OnConfirmed() {
    LegalRequirementsManager::SaveLastShown(*LegalRequirementsInitializer::Configuration());
    OnClose();
}

void LegalView::OnClose() {
    // The exchange empties the key before the action is fired, so a second call cannot fire the
    // same action again.
    DialogBuilder::TriggerFlowAction(std::exchange(m_ActionKey, ""));
}

void LegalLink::Describe(Fields<LegalLink>& fields) {
    fields.Add("m_Text", &LegalLink::m_Text).Add("m_ButtonEffect", &LegalLink::m_ButtonEffect);
}

void LegalLink::Setup(const PopupItem& item) {
    m_Text->SetLocalizationKey(item.TextKey);
    m_ButtonEffect->URL = item.UrlMap.Url();
    m_ButtonEffect->UseAgeGate = item.UseAgeGate;
}

void LegalPromptView::Describe(Fields<LegalPromptView>& fields) {
    using Self = LegalPromptView;
    fields.Inherit<DialogPromptView>();
    fields.Add("m_LinkParent", &Self::m_LinkParent).Add("m_LinkAnchor", &Self::m_LinkAnchor);
    fields.Add("m_LinkTemplate", &Self::m_LinkTemplate).Add("m_ESRBLogo", &Self::m_ESRBLogo);
}

void LegalPromptView::OnViewLoaded(const ValueTable& parameters) {
    DialogPromptView::OnViewLoaded(parameters);
    // Without the parameter this is an empty reference, and the links and the logo are left as the
    // scene has them.
    if (const auto configuration = GetParameter(CONFIG_KEY).GetOr(Ref<LegalPopupConfiguration>())) {
        SetupElements(configuration->Links, m_LinkParent, m_LinkAnchor, *m_LinkTemplate);
        SetShown(m_ESRBLogo, configuration->ESRBLogo.Show);
        SetStyle(m_Style);
    }
    // Kept for OnViewClosed, which puts this state back whatever changed it while the notice was
    // open.
    m_HandleMultiTouchCachedValue = Input::IsMultiTouchEnabled();
}

void LegalPromptView::OnCloseButtonReleased(IVUIButton&) {
    DialogBuilder::TriggerFlowAction("CLOSE_LEGAL_PROMPT");
}

void LegalPromptView::OnViewClosed() {
    DialogPromptView::OnViewClosed();
    Input::SetMultiTouchEnabled(m_HandleMultiTouchCachedValue);
}

} // namespace plumette
