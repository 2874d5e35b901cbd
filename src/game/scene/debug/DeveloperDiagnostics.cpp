#include "game/scene/debug/DeveloperDiagnostics.h"

#include "base/Format.h"
#include "data/saving/SaveManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/text/TextMesh.h"
#include "framework/core/DisplayDebugButtons.h"
#include "framework/flow/FlowManager.h"
#include "framework/pause/PauseManager.h"
#include "native/device/Device.h"
#include "toolkit/touch/TouchManager.h"
#include "ui/dialogs/DialogBuilder.h"
#include "ui/text/VUIText.h"

namespace plumette {

namespace Debugging {

void DebugMenuButton::Describe(Fields<DebugMenuButton>& fields) {
    fields.Add("m_RequiredTapCount", &DebugMenuButton::m_RequiredTapCount);
    fields.Add("m_DefaultButton", &DebugMenuButton::m_DefaultButton);
    fields.Add("m_InvisibleButton", &DebugMenuButton::m_InvisibleButton);
}

void DebugMenuButton::OnCreate() {
    // Players never get the debug menu.
    Destroy(&Object());
}

void DebugMenuButton::RegisterTap() {
    if (m_TapCount == 0)
        m_TimeLeft = TIME_TO_TAP;
    if (++m_TapCount < m_RequiredTapCount)
        return;
    m_TapCount = 0;
    TouchManager::Instance().CancelAllTouches();
    FlowManager::Instance().TriggerAction("GO_TO_DEBUG_MENU");
}

void DebugMenuButton::OnFrame() {
    if (m_TapCount == 0)
        return;
    m_TimeLeft -= Time::Delta();
    if (m_TimeLeft <= 0)
        m_TapCount = 0;
}

void DebugMenuView::Describe(Fields<DebugMenuView>& fields) {
    fields.Inherit<View>();
    fields.Add("m_SubMenus", &DebugMenuView::m_SubMenus);
    fields.Add("m_DebugButtonsText", &DebugMenuView::m_DebugButtonsText);
    fields.Method("ToggleDebugButtons", &DebugMenuView::ToggleDebugButtons)
        .Method("Exit", &DebugMenuView::Exit);
}

std::string DebugMenuView::DebugButtonsText() {
    return FormatText("Debug Buttons are\n{0}", m_ShowDebugButtons ? "Visible" : "Hidden");
}

void DebugMenuView::OnViewLoaded(const ValueTable& parameters) {
    View::OnViewLoaded(parameters);
    PauseManager& pause = PauseManager::Instance();
    m_WasPaused = pause.IsPaused();
    pause.Pause();
    for (const auto& subMenu : m_SubMenus)
        if (subMenu)
            subMenu->Initialize();
    if (m_DebugButtonsText)
        m_DebugButtonsText->SetValue(DebugButtonsText());
}

void DebugMenuView::ToggleDebugButtons() {
    m_ShowDebugButtons = !m_ShowDebugButtons;
    if (m_DebugButtonsText)
        m_DebugButtonsText->SetValue(DebugButtonsText());
}

void DebugMenuView::CloseView(const ValueTable& parameters) {
    if (!m_WasPaused)
        PauseManager::Instance().Resume();
    View::CloseView(parameters);
}

void DebugMenuView::Exit() {
    FlowManager::Instance().TriggerAction("GO_TO_MAIN_MENU");
}

void DebugMenuConfirmationPopup::Describe(Fields<DebugMenuConfirmationPopup>& fields) {
    fields.Add("m_Message", &DebugMenuConfirmationPopup::m_Message);
    fields.Method("Confirm", &DebugMenuConfirmationPopup::Confirm);
    fields.Method("Cancel", &DebugMenuConfirmationPopup::Cancel);
}

void DebugMenuConfirmationPopup::Show(std::string text, std::function<void()> onConfirm) {
    m_Text = std::move(text);
    m_OnConfirm = std::move(onConfirm);
    if (m_Message)
        m_Message->SetValue(m_Text);
    Object().SetActive(true);
}

void DebugMenuConfirmationPopup::Confirm() {
    Object().SetActive(false);
    if (const auto confirm = std::exchange(m_OnConfirm, nullptr))
        confirm();
}

void DebugMenuConfirmationPopup::Cancel() {
    Object().SetActive(false);
    m_OnConfirm = nullptr;
}

namespace OutputMessage {

std::string AddWarningText(std::string_view text) {
    return text.find("Warning") == text.npos ? "[Warning]" + std::string(text) : std::string(text);
}

std::string AddErrorText(std::string_view text) {
    return text.find("Error") == text.npos ? "[Error]" + std::string(text) : std::string(text);
}

} // namespace OutputMessage
} // namespace Debugging

namespace Gallery {

std::string GalleryDebugging::GenerateReableJSONString(std::string_view json) {
    std::string readable;
    for (std::size_t i = 0; i < json.size(); ++i) {
        readable += json[i];
        const char next = i + 1 < json.size() ? json[i + 1] : '\0';
        if (json[i] == ',' || (json[i] == ':' && (next == '[' || next == '{')))
            readable += '\n';
    }
    return readable;
}

void GalleryDebugging::OnCreate() {
    Object().SetActive(Debugging::DebugMenuView::ShowDebugButtons());
    Destroy(&Object());
}

} // namespace Gallery

void InternalDeviceText::Describe(Fields<InternalDeviceText>& fields) {
    fields.Add("m_Text", &InternalDeviceText::m_Text);
}

void InternalDeviceText::OnCreate() {
    if (!Device::IsInternal()) {
        Object().SetActive(false);
        return;
    }
    if (m_Text)
        m_Text->Text = std::string(kText);
}

void VNCloudStorageDebugButtons::Describe(Fields<VNCloudStorageDebugButtons>& fields) {
    fields.Add("m_ShowOnProdBuild", &VNCloudStorageDebugButtons::m_ShowOnProdBuild);
}

bool VNCloudStorageDebugButtons::IsShown() const {
    return m_ShowOnProdBuild && DisplayDebugButtons::DisplayDebugButton();
}

void VNCloudStorageDebugButtons::ResetCloudAccount() {
    SaveManager::Instance().DebugClearCloudStorage();
    DialogBuilder dialog;
    dialog.TitleText = "Cloud Account Reset";
    dialog.MessageText = "Please close the application Immediately";
    dialog.ConfirmButtonText = "OK";
    const auto close = [] { DialogBuilder::TriggerFlowAction("CLOSE"); };
    dialog.Confirmed.Add(close);
    dialog.Cancelled.Add(close);
    dialog.ShowDialog();
}

} // namespace plumette
