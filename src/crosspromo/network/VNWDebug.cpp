/*
 * Hides a debug menu when created and lets a button make the advertisement console's toggle
 * visible.
 */
#include "crosspromo/network/VNWDebug.h"

#include "ads/console/AdvertisementConsole.h"
#include "engine/canvas/controls/Button.h"
#include "engine/scene/SceneObject.h"

namespace plumette {

void VNWDebug::Describe(Fields<VNWDebug>& fields) {
    fields.Add("m_DebugMenu", &VNWDebug::m_DebugMenu);
    fields.Add("m_AdvertisementConsoleButton", &VNWDebug::m_AdvertisementConsoleButton);
}

void VNWDebug::OnCreate() {
    // Either reference may be unset in the scene data; only the step that needs it is then left
    // out.
    if (m_DebugMenu)
        m_DebugMenu->SetActive(false);
    if (m_AdvertisementConsoleButton)
        m_AdvertisementConsoleButton->Clicked.Add(this, &VNWDebug::OnAdvertisementConsolePressed);
}

void VNWDebug::OnAdvertisementConsolePressed() {
    AdvertisementConsole::SetToggleButtonVisibility(true);
}

} // namespace plumette
