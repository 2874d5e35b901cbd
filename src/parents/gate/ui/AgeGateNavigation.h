#pragma once

// What prepares the gate for the arrow keys.

#include "parents/gate/AgeGate.h"
#include "ui/navigation/Navigation.h"

namespace plumette {

namespace canvas {
class EventSystem;
}

/// Links the keys of each active group to one another, and to the close key above them.
class AgeGateNavigationLayout : public NavigationLayout {
public:
    static void Describe(Fields<AgeGateNavigationLayout>& fields);

    void UpdateNavigationLinks() override;

private:
    std::vector<Ref<NavigationGroup>> m_NavigationGroups;
    Ref<canvas::Selectable> m_CloseButton;
};

/// Marks the gate's close key.
class AutoSelectCloseButton : public Component {};

/// Selects the first key of a challenge, on demand.
class AgeGateEventSystemInitializer : public Component {
public:
    static void Describe(Fields<AgeGateEventSystemInitializer>& fields);

    void Initialize(AgeGate::eChallengeType type);

private:
    Ref<canvas::EventSystem> m_EventSystem;
    Ref<SceneObject> m_DefaultFirstSelected;
    Ref<SceneObject> m_ShapeGateFirstSelected;
};

} // namespace plumette
