/*
 * Shows a panel with a button while the hub is off screen, and hides it once the hub is back or
 * the button is pressed. TryShow compares the hub's two anchors with the screen's edges, and Hide
 * is the one way out for both cases.
 */
#include "game/menu/collection/CollectionHubHint.h"

#include "engine/scene/Transform.h"
#include "game/menu/MenuHelpers.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UIPanel.h"

namespace plumette {

void MainMenuCollectionHubHint::Describe(Fields<MainMenuCollectionHubHint>& fields) {
    using Self = MainMenuCollectionHubHint;
    fields.Add("m_Panel", &Self::m_Panel).Add("m_Button", &Self::m_Button);
    fields.Add("m_LeftShowAnchor", &Self::m_LeftShowAnchor)
        .Add("m_RightShowAnchor", &Self::m_RightShowAnchor);
}

void MainMenuCollectionHubHint::Initialize(Callback<> buttonFired) {
    m_OnButtonFired = std::move(buttonFired);
    m_Panel->Initialize();
    m_Button->ButtonFiredResponse.AddOnce(this, &MainMenuCollectionHubHint::OnButtonFired);
    m_Panel->PanelAnimationComplete.AddOnce(this, &MainMenuCollectionHubHint::OnPanelAnimationComplete);
}

void MainMenuCollectionHubHint::TryShow() {
    // Switched off, this leaves a hint that is already showing where it is.
    if (!CanShow)
        return;
    const float edge = menu::HalfScreenWidth();
    // True while any part between the anchors is on screen. With an edge at 5, anchors at 3 and 8
    // hide the hint, and anchors at 6 and 9 show it.
    if (m_LeftShowAnchor->Position().x <= edge && m_RightShowAnchor->Position().x >= -edge) {
        Hide(false);
    } else if (IsHidden()) {
        m_Panel->Show();
        m_Button->SetEnabled(true);
    }
}

void MainMenuCollectionHubHint::Hide(bool pressed) {
    // Keeps OnHintHidden to one call for each showing.
    if (IsHidden())
        return;
    m_Panel->Hide();
    m_Button->SetEnabled(false);
    OnHintHidden(pressed);
}

void MainMenuCollectionHubHint::OnButtonFired() {
    // Cleared first, so that TryShow can't bring the hint back while the hub is still out of
    // sight.
    CanShow = false;
    Hide(true);
    m_OnButtonFired();
}

void MainMenuCollectionHubHint::OnPanelAnimationComplete(bool isHidden) {
    // The end of a slide out is passed over, because Hide has already reported it at its start.
    if (!isHidden)
        OnHintShown();
}

bool MainMenuCollectionHubHint::IsHidden() const {
    return m_Panel->IsHidden();
}

Vec3 MainMenuCollectionHubHint::HintPosition() const {
    return m_Panel->GetTransform().Position();
}

Ref<TouchHandler> MainMenuCollectionHubHint::ButtonTouchHandler() const {
    return m_Button->GetTouchHandler();
}

} // namespace plumette
