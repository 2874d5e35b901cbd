/*
 * Prepares the gate for arrow keys in two independent steps. The layout component has each active
 * group link its own keys, then ties those keys to the close key. The initializer picks the key
 * that is selected first, by the type of challenge.
 */
#include "parents/gate/ui/AgeGateNavigation.h"

#include "engine/canvas/controls/EventSystem.h"

namespace plumette {

void AgeGateNavigationLayout::Describe(Fields<AgeGateNavigationLayout>& fields) {
    fields.Add("m_NavigationGroups", &AgeGateNavigationLayout::m_NavigationGroups);
    fields.Add("m_CloseButton", &AgeGateNavigationLayout::m_CloseButton);
}

void AgeGateNavigationLayout::UpdateNavigationLinks() {
    for (NavigationGroup* group : m_NavigationGroups) {
        // Keys of a hidden keypad stay out, so the close key cannot lead down to them.
        if (!group || !group->Object().IsActiveInHierarchy())
            continue;
        // This must come first: the loop below fills only the up links that the group has left
        // empty.
        group->UpdateNavigationLinks();
        if (!m_CloseButton)
            continue;
        const SelectableList keys = group->Selectables();
        m_CloseButton->Links.mode = canvas::NavigationMode::Explicit;
        m_CloseButton->Links.down = FindNearestSelectable(*m_CloseButton, keys);
        for (canvas::Selectable* key : keys) {
            // A key with a neighbour above keeps it, so in practice the top keys are the ones that
            // lead to the close key.
            if (!key->Links.up)
                key->Links.up = m_CloseButton;
        }
    }
}

void AgeGateEventSystemInitializer::Describe(Fields<AgeGateEventSystemInitializer>& fields) {
    using Self = AgeGateEventSystemInitializer;
    fields.Add("m_EventSystem", &Self::m_EventSystem);
    fields.Add("m_DefaultFirstSelected", &Self::m_DefaultFirstSelected);
    fields.Add("m_ShapeGateFirstSelected", &Self::m_ShapeGateFirstSelected);
}

void AgeGateEventSystemInitializer::Initialize(AgeGate::eChallengeType type) {
    SceneObject* first =
        type == AgeGate::eChallengeType::SHAPE ? m_ShapeGateFirstSelected : m_DefaultFirstSelected;
    // Stored even when null, which clears an earlier choice; only the selection itself needs an
    // object.
    m_EventSystem->FirstSelected = first;
    if (first)
        m_EventSystem->Select(first);
}

} // namespace plumette
