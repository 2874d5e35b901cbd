/*
 * Lets the player through without judging an answer: creation hides the message and the gate, and
 * the first late frame saves the pass and triggers the next flow action. The pass goes under the
 * same key that AdvertisementWarningView writes.
 */
#include "ads/views/AdvertisementAgeGate.h"

#include "ads/core/AdvertisementHelper.h"
#include "ads/views/AdvertisementWarningView.h"
#include "data/saving/SaveManager.h"
#include "engine/scene/SceneObject.h"
#include "framework/flow/FlowManager.h"

namespace plumette {

void AdvertisementAgeGate::Describe(Fields<AdvertisementAgeGate>& fields) {
    fields.Inherit<BirthYearAgeGateView>();
    fields.Add("m_MessageBox", &AdvertisementAgeGate::m_MessageBox)
        .Add("m_Gate", &AdvertisementAgeGate::m_Gate);
}

void AdvertisementAgeGate::OnCreate() {
    BirthYearAgeGateView::OnCreate();
    AdvertisementHelper::ShouldShowAdvertisementWarning();
    if (m_MessageBox)
        m_MessageBox->SetActive(false);
    if (m_Gate)
        m_Gate->SetActive(false);
}

// Once: the flow would queue the action again at every frame.
void AdvertisementAgeGate::OnLateFrame() {
    BirthYearAgeGateView::OnLateFrame();
    // The flag is set before the save and the action, so even a call made from within them stops
    // here.
    if (std::exchange(m_HasPassed, true))
        return;
    SaveManager::Instance().Save(AdvertisementWarningView::PASSED_AGE_GATE_KEY, true);
    FlowManager::Instance().TriggerAction(NextViewKey());
}

} // namespace plumette
