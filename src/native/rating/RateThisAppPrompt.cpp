/*
 * Asks the player for a rating in a localized dialog and passes a confirmed press to the rating
 * manager, either at once or after an age gate has been solved. The dialog, the gate and the
 * rating step are joined only by callbacks. The two components beside them prepare a rating screen
 * when it is created: the stars are hidden, and the message is moved to its new place.
 */
#include "native/rating/RateThisAppPrompt.h"

#include "native/rating/RateThisAppManager.h"
#include "parents/gate/AgeGateBuilder.h"
#include "ui/dialogs/DialogBuilder.h"
#include "ui/elements/VUIImage.h"

namespace plumette {
namespace {

void Rate() {
    if (RateThisAppManager::IsInstanceNull())
        return;
    RateThisAppManager::Instance().HandleRateItPressed();
    DialogBuilder::CloseDialog();
}

void RateBehindGate(int maxAttempts) {
    AgeGateBuilder gate;
    gate.MaxAttempts = maxAttempts;
    gate.Succeeded.Add(&Rate);
    gate.Failed.Add(&DialogBuilder::CloseDialog);
    gate.ShowAgeGate();
}

} // namespace

void RateThisAppDialogBuilder::Show() const {
    DialogBuilder dialog;
    dialog.IsLocalized = true;
    dialog.IsInternetEnabled = true;
    dialog.TitleText = "RATE_APP_BTN";
    dialog.MessageText = "RATE_THIS_APP_MSG";
    dialog.ConfirmButtonText = "RATE_THIS_APP_YES";
    // The attempt count is copied into the callback, which therefore does not need this builder to
    // outlive Show.
    if (UseAgeGate)
        dialog.Confirmed.Add([attempts = MaxAgeGateAttempts] { RateBehindGate(attempts); });
    else
        dialog.Confirmed.Add(&Rate);
    dialog.Closed = Closed;
    dialog.ShowDialog();
}

void RateThisAppPromptStars::Describe(Fields<RateThisAppPromptStars>& fields) {
    fields.Add("m_Images", &RateThisAppPromptStars::m_Images);
}

void RateThisAppPromptStars::OnCreate() {
    Object().SetActive(false);
}

void RateThisAppPromptStars::SetStyle(const StylePtr& style) {
    m_Style = style;
    for (const Ref<VUIImage>& image : m_Images) {
        // Empty slots are skipped, and a null style is stored but leaves the colours as they are.
        if (image && style)
            image->CrossFade(style->PrimaryColor, 0);
    }
}

void RateThisAppView::Describe(Fields<RateThisAppView>& fields) {
    fields.Add("m_StarsContainer", &RateThisAppView::m_StarsContainer)
        .Add("m_Message", &RateThisAppView::m_Message)
        .Add("NewPosition", &RateThisAppView::NewPosition);
}

void RateThisAppView::OnCreate() {
    View::OnCreate();
    if (!m_StarsContainer)
        return;
    m_StarsContainer->SetActive(false);
    m_Message->GetTransform().SetPosition(NewPosition);
}

} // namespace plumette
