#pragma once

// Components that the screens carry for the television's remote. On this platform they do nothing; they
// are kept so that the same screens serve both.

#include "engine/scene/Component.h"

namespace plumette {

namespace canvas {
class EventSystem;
}

/// Marks a control whose highlight the remote gives its own colour.
class AppleTVHighlightedColor : public Component {};

/// Marks a list's scroll bar, which the remote can move.
class AppleTVScrollBar : public Component {};

/// Marks a scroll bar that the remote selects by itself.
class AutoSelectScrollBar : public Component {};

/// How fast a held direction of the remote moves the selection through a list.
class ScrollInputModifier : public Component {
public:
    static void Describe(Fields<ScrollInputModifier>& fields);

    float m_ScrollActionsPerSecond = 100;
    /// Seconds before a held direction repeats.
    float m_ScrollRepeatDelay = 0.5f;
    /// What the input took before the list changed it.
    float m_InitialActionsPerSecond = 0;
    float m_InitialRepeatDelay = 0;
    Ref<canvas::EventSystem> m_EventSystem;
    /// Our event system reads the keys itself, so it is the input module too.
    Ref<canvas::EventSystem> m_InputModule;
    Ref<SceneObject> m_LastSelected;
};

} // namespace plumette
