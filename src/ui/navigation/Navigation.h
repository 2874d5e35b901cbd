#pragma once

// Components that prepare a screen for the arrow keys.

#include "engine/motion/Ease.h"
#include "ui/navigation/SelectableExtensions.h"

namespace plumette {

class CanvasElementEvents;
class IVUIButton;
class VUIScrollRect;

/// Links the controls under its object to their neighbours, on demand.
class NavigationGroup : public Component {
public:
    /// Inactive ones included.
    SelectableList Selectables() const {
        return GetComponentsInChildren<canvas::Selectable>(Search::IncludeInactive);
    }
    void UpdateNavigationLinks();
};

/// Base of a screen's own links, which are set anew after each layout that its events report. Those are
/// the events of its own object, if it has any, until Initialize names others.
class NavigationLayout : public Component {
public:
    virtual void UpdateNavigationLinks() = 0;
    virtual void Initialize(CanvasElementEvents* events);

protected:
    void OnStart() override;

private:
    void SetupCanvasElementEvents();
    void ClearCanvasElementEvents();

    Ref<CanvasElementEvents> m_CanvasElementEvents;
};

/// Scrolls a vertical list when a button near or beyond the edge of the screen is selected.
class VUIAutoScroller : public Component {
public:
    static void Describe(Fields<VUIAutoScroller>& fields);

    void ScrollToPosition(const Transform& target);
    float GetVerticalNormalizedPosition(const Transform& target) const;

protected:
    void OnCreate() override;

private:
    static constexpr float SCROLLER_HEIGHT_SCALER = 0.75f;

    void OnElementSelected(IVUIButton& button);

    Ease m_EaseType = Ease::OutQuad;
    float m_AnimationDuration = 0.5f;
    float m_EdgePadding = 100;
    Ref<VUIScrollRect> m_Scroller;
};

/// Makes the event system of its object start with nothing selected, except on a television.
class InitializeFirstSelected : public Component {
protected:
    void OnCreate() override;
};

} // namespace plumette
