/*
 * Chains a flow action onto the base button's fire handling; an empty key triggers none.
 */
#include "ui/widgets/ActionUIButton.h"

#include "framework/flow/FlowManager.h"

namespace plumette {

void ActionUIButton::OnButtonFire() {
    UIButton::OnButtonFire();
    if (!m_ActionKey.empty())
        FlowManager::Instance().TriggerAction(m_ActionKey);
}

} // namespace plumette
