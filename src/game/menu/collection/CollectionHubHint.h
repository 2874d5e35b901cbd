#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "framework/core/DistinctEvent.h"

namespace plumette {

class TouchHandler;
class UIButton;
class UIPanel;

/// Plumette's picture, which slides in to offer the way back while the hub is out of sight.
class MainMenuCollectionHubHint : public Component {
public:
    static void Describe(Fields<MainMenuCollectionHubHint>& fields);

    void Initialize(Callback<> buttonFired);
    /// Shows or hides it by where the hub is, unless `CanShow` is off.
    void TryShow();

    bool IsHidden() const;
    Vec3 HintPosition() const;
    Ref<TouchHandler> ButtonTouchHandler() const;

    bool CanShow = false;
    bool IsInPayoff = false;
    /// When it has slid in.
    DistinctEvent<> OnHintShown;
    /// As it starts to slide out: true when its button was pressed.
    DistinctEvent<bool> OnHintHidden;

private:
    void Hide(bool pressed);
    void OnButtonFired();
    void OnPanelAnimationComplete(bool isHidden);

    Ref<UIPanel> m_Panel;
    Ref<UIButton> m_Button;
    // On the two sides of the hub.
    Ref<Transform> m_LeftShowAnchor, m_RightShowAnchor;

    Callback<> m_OnButtonFired;
};

} // namespace plumette
