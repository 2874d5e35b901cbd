/*
 * Registers by name the scroll rate, the repeat delay and the event system references, leaving out
 * the remembered input values and the last selection.
 */
#include "ui/navigation/TelevisionNavigation.h"

#include "engine/canvas/controls/EventSystem.h"

namespace plumette {

void ScrollInputModifier::Describe(Fields<ScrollInputModifier>& fields) {
    using Self = ScrollInputModifier;
    fields.Add("m_ScrollActionsPerSecond", &Self::m_ScrollActionsPerSecond)
        .Add("m_ScrollRepeatDelay", &Self::m_ScrollRepeatDelay)
        .Add("m_EventSystem", &Self::m_EventSystem)
        .Add("m_InputModule", &Self::m_InputModule);
}

} // namespace plumette
