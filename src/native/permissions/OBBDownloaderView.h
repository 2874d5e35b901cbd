#pragma once

#include "engine/scene/Component.h"
#include "native/permissions/Permissions.h"
#include "native/popup/NativePopupProxy.h"

namespace plumette {

/// The permission gate ahead of the launcher scene: it explains, asks, insists once, and quits after a
/// second refusal.
class OBBDownloaderView : public Component, public INativePopupListener {
public:
    static void Describe(Fields<OBBDownloaderView>& fields);

    void OnNativePopupCancel(std::string_view message) override;
    void OnNativePopupOtherButton(std::string_view /*message*/) override {}
    void OnRequestPermissionsResult(std::string_view /*result*/) { m_Processing = false; }

    std::vector<Permissions::eMediaType> ListOfRequiredPermissions{Permissions::eMediaType::STORAGE};

protected:
    void OnCreate() override;
    void OnLateFrame() override;

    virtual void CheckPermissions();
    virtual void ContinueToTargetedView();

private:
    void ChooseTexts();
    Routine RequestPermissions();
    void ShowPopup(const std::string& message, bool cancellable = false);

    std::string m_TargetedView = "AppLauncher";
    /// Skips the first explanation.
    bool m_UseAPKExpansionFiles = false;

    std::string m_PermissionsTitle;
    std::string m_PermissionsOk;
    std::string m_GoToSettingsMessage;
    std::string m_JustificationMessage;
    bool m_Processing = false;
    bool m_ConfirmationPopup = false;
    bool m_AskedPermissionsTwice = false;
    bool m_AllPermissionPromptsAsked = false;
};

} // namespace plumette
