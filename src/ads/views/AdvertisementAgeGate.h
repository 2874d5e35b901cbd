#pragma once

#include "parents/gate/legacy/LegacyAgeGateViews.h"

namespace plumette {

/// An older gate screen that lets everyone through: it hides its message and its gate, records the pass
/// and moves on, once.
class AdvertisementAgeGate : public BirthYearAgeGateView {
public:
    static void Describe(Fields<AdvertisementAgeGate>& fields);

    virtual std::string NextViewKey() const { return "GO_TO_MAIN_MENU"; }
    bool HasPassed() const { return m_HasPassed; }

protected:
    void OnCreate() override;
    void OnLateFrame() override;

private:
    Ref<SceneObject> m_MessageBox;
    Ref<SceneObject> m_Gate;
    bool m_HasPassed = false;
};

} // namespace plumette
