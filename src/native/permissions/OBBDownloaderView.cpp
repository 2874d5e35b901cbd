/*
 * Holds the player at a permission check until the required permissions are granted, then loads
 * the target scene. OnCreate either shows an explanation or asks at once; dismissing a popup
 * starts RequestPermissions, whose end runs CheckPermissions. From then on OnLateFrame tests again
 * in each late frame, so a permission granted later, such as in the system settings, also lets the
 * player through.
 */
#include "native/permissions/OBBDownloaderView.h"

#include "data/saving/SaveManager.h"
#include "engine/Application.h"
#include "engine/scene/Scenes.h"
#include "native/Utils.h"
#include "platform/device/DeviceInfo.h"
#include "platform/storage/Folders.h"

namespace plumette {
namespace {

constexpr std::string_view kExplanationKey = "INITIAL_EXPLANATION_KEY";

bool IsExplanationDue() {
    return SaveManager::Instance().Load(kExplanationKey, true);
}

} // namespace

void OBBDownloaderView::Describe(Fields<OBBDownloaderView>& fields) {
    using Self = OBBDownloaderView;
    fields.Add("ListOfRequiredPermissions", &Self::ListOfRequiredPermissions);
    fields.Add("m_TargetedView", &Self::m_TargetedView)
        .Add("m_UseAPKExpansionFiles", &Self::m_UseAPKExpansionFiles);
    fields.Method("OnNativePopupCancel", &Self::OnNativePopupCancel);
    fields.Method("OnNativePopupOtherButton", &Self::OnNativePopupOtherButton);
    fields.Method("OnRequestPermissionsResult", &Self::OnRequestPermissionsResult);
}

void OBBDownloaderView::OnCreate() {
    // The object has to outlive scene loads, because it is this class that destroys it, in
    // ContinueToTargetedView.
    Object().KeepAcrossLoads();
    ChooseTexts();
    if (m_UseAPKExpansionFiles) {
        CheckPermissions();
    } else if (Permissions::AreRequiredPermissionsGranted() || !IsExplanationDue()) {
        // No explanation comes first here, so this request already counts as the second: if it is
        // refused, the settings message follows, and dismissing that quits.
        m_AskedPermissionsTwice = true;
        StartRoutine(RequestPermissions());
    } else {
        ShowPopup(m_JustificationMessage);
    }
}

void OBBDownloaderView::OnLateFrame() {
    if (m_AllPermissionPromptsAsked)
        ContinueToTargetedView();
}

void OBBDownloaderView::OnNativePopupCancel(std::string_view /*message*/) {
    // On a first run, dismissing the explanation clears the saved flag and asks. After a refusal
    // the second popup sets m_AskedPermissionsTwice and asks again. After another refusal the
    // third popup finds it set and quits.
    if (IsExplanationDue()) {
        SaveManager::Instance().Save(kExplanationKey, false);
    } else if (std::exchange(m_AskedPermissionsTwice, true)) {
        Application::Quit();
        return;
    }
    StartRoutine(RequestPermissions());
}

void OBBDownloaderView::CheckPermissions() {
    // Set before the test, as this is what lets OnLateFrame go on checking while a popup is open.
    m_AllPermissionPromptsAsked = true;
    if (Permissions::AreRequiredPermissionsGranted()) {
        ContinueToTargetedView();
        return;
    }
    if (m_AskedPermissionsTwice)
        ShowPopup(m_GoToSettingsMessage);
    else if (!m_ConfirmationPopup)
        ShowPopup(m_JustificationMessage);
    m_ConfirmationPopup = true;
}

void OBBDownloaderView::ContinueToTargetedView() {
    if (Permissions::AreRequiredPermissionsGranted()) {
        // The object lives to the end of the frame, and must not load the scene a second time.
        m_AllPermissionPromptsAsked = false;
        Scenes::Load(m_TargetedView);
        Destroy(&Object());
    } else if (!std::exchange(m_ConfirmationPopup, true)) {
        ShowPopup(m_GoToSettingsMessage, true);
    }
}

void OBBDownloaderView::ChooseTexts() {
    const DataNode sets = DataNode::ParseFile(Folders::StreamingAssets() / "platform/permission-texts.yaml");
    const SystemLanguage language = DeviceInfo::Language();
    // The sets are looked up by the enum's names, so plain Chinese is mapped to the simplified
    // set. A language without a set of its own gets the English one.
    const DataNode* own = sets.Find(
        EnumName(language == SystemLanguage::Chinese ? SystemLanguage::ChineseSimplified : language));
    const DataNode& texts = own ? *own : sets["English"];

    m_PermissionsTitle = texts["PERMISSION_DENIED_POPUP_TITLE"].Text();
    m_PermissionsOk = texts["PERMISSIONS_CONFIRM_BUTTON_KEY"].Text();
    m_GoToSettingsMessage = texts["PERMISSION_DENIED_POPUP_FULL_MESSAGE"].Text();
    m_JustificationMessage = texts["PERMISSION_DENIED_POPUP_FULL_STORAGE_MESSAGE"].Text();
}

Routine OBBDownloaderView::RequestPermissions() {
    if (!Permissions::AreRequiredPermissionsGranted()) {
        for (const Permissions::eMediaType mediaType : ListOfRequiredPermissions) {
            // Must be set before the request: an answer that arrived during the call would
            // otherwise be overwritten, and the loop below would wait forever.
            m_Processing = true;
            // The method is found by this text, so it must match the name listed in Describe.
            // Whatever the result says, it only ends the wait; CheckPermissions asks for the real
            // state.
            Permissions::RequestPermission(mediaType, Object().Name(), "OnRequestPermissionsResult");
            while (m_Processing)
                co_await NextFrame{};
        }
    }
    CheckPermissions();
}

void OBBDownloaderView::ShowPopup(const std::string& message, bool cancellable) {
    // With no other titles, the confirm text sits on the cancel button, so its press arrives in
    // OnNativePopupCancel.
    Utils::ShowNativePopup(m_PermissionsTitle, message, m_PermissionsOk, {}, &Object(), cancellable);
}

} // namespace plumette
