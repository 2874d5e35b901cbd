/*
 * Holds the debug menu and the helpers around it: the tap counter that opens it, the view that
 * pauses the game while it is open, the confirmation popup, and tools that load, copy or mail nail
 * designs. The mailing tools share one path: a design becomes JSON, the JSON gets line breaks, and
 * the result is a DesignEmail that goes out only when Send is called. Two small components at the
 * end show a device label and a cloud reset button.
 */
#include "game/scene/debug/DeveloperDiagnostics.h"

#include "base/Format.h"
#include "data/json/JsonConvert.h"
#include "data/saving/SaveManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/text/TextMesh.h"
#include "framework/core/DisplayDebugButtons.h"
#include "framework/core/Services.h"
#include "framework/flow/FlowManager.h"
#include "framework/pause/PauseManager.h"
#include "game/hands/PersistantObjectManager.h"
#include "game/hands/challenges/Challenge.h"
#include "game/hands/challenges/ChallengeManager.h"
#include "game/hands/challenges/ChallengeObject.h"
#include "game/hands/challenges/PreviewWindow.h"
#include "game/hands/model/HandController.h"
#include "game/hands/model/NailCopying.h"
#include "game/hands/views/HandView.h"
#include "game/menu/album/GalleryFullView.h"
#include "game/menu/album/GalleryService.h"
#include "game/menu/progression/FtuxService.h"
#include "game/nails/Nail.h"
#include "native/Bridges.h"
#include "native/device/Device.h"
#include "platform/storage/Preferences.h"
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

// Counts taps within one time window that opens with the first tap; later taps do not extend it.
// With a required count of 3, the first two taps return early, and the third resets the count and
// opens the menu.
void DebugMenuButton::RegisterTap() {
    if (m_TapCount == 0)
        m_TimeLeft = TIME_TO_TAP;
    if (++m_TapCount < m_RequiredTapCount)
        return;
    // Reset before leaving, so the next tap starts a new series with a full window.
    m_TapCount = 0;
    TouchManager::Instance().CancelAllTouches();
    FlowManager::Instance().TriggerAction("GO_TO_DEBUG_MENU");
}

void DebugMenuButton::OnFrame() {
    CountDown(Time::Delta());
}

// Time runs only while a series is open. Once the window is used up, including when exactly 0 is
// left, the count drops to 0 and the next tap starts over.
void DebugMenuButton::CountDown(float seconds) {
    if (m_TapCount == 0)
        return;
    m_TimeLeft -= seconds;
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
    // Must be read before Pause. Read afterwards it would report the menu's own pause, and
    // CloseView would never resume the game.
    m_WasPaused = pause.IsPaused();
    pause.Pause();
    // Runs on each opening, so the pages must bear repeated Initialize calls. Empty entries in the
    // list are skipped.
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
    // Resumes only a game that was running when the menu opened; a pause set by something else
    // stays in force.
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

// Holds one question at a time: a second call replaces both the text and the callback of the
// first, which then never runs.
void DebugMenuConfirmationPopup::Show(std::string text, std::function<void()> onConfirm) {
    m_Text = std::move(text);
    m_OnConfirm = std::move(onConfirm);
    if (m_Message)
        m_Message->SetValue(m_Text);
    Object().SetActive(true);
}

void DebugMenuConfirmationPopup::Confirm() {
    Object().SetActive(false);
    // The popup is hidden and the callback taken out before it runs. The callback can therefore
    // call Show again without its new question being hidden or cleared, and a second Confirm finds
    // nothing to run.
    if (const auto confirm = std::exchange(m_OnConfirm, nullptr))
        confirm();
}

void DebugMenuConfirmationPopup::Cancel() {
    Object().SetActive(false);
    // Dropping the callback also frees what it captured, and keeps a later Confirm from carrying
    // out the refused action.
    m_OnConfirm = nullptr;
}

namespace OutputMessage {

// The search is case-sensitive and covers the whole text: "Low memory" becomes "[Warning]Low
// memory", while "Warning: low memory" stays as it is.
std::string AddWarningText(std::string_view text) {
    return text.find("Warning") == text.npos ? "[Warning]" + std::string(text) : std::string(text);
}

// Follows the same rule with "Error", so applying it twice does not add a second tag.
std::string AddErrorText(std::string_view text) {
    return text.find("Error") == text.npos ? "[Error]" + std::string(text) : std::string(text);
}

} // namespace OutputMessage
} // namespace Debugging

namespace Debugging {
namespace {

constexpr std::string_view kEmailAddressKey = "Debug.LastEmailAddress";
constexpr std::string_view kTeamEmailAddress = "designs@plumette.example";

} // namespace

// The address is stored before the mail is handed over, so LastEmailAddress offers it next time
// whether or not the mail is sent.
void DesignEmail::Send() const {
    Preferences::SetString(kEmailAddressKey, address);
    EmailManager::SendEmail(address, subject, body, false, {}, {}, {}, false);
}

// Falls back to the team address until an address has been stored.
std::string LastEmailAddress() {
    return Preferences::GetString(kEmailAddressKey, kTeamEmailAddress);
}

} // namespace Debugging

namespace DebugMenu {

void SaveNailsDebugMenu::Describe(Fields<SaveNailsDebugMenu>& fields) {
    using Self = SaveNailsDebugMenu;
    fields.Add("m_ChallengeName", &Self::m_ChallengeName).Add("m_EmailAddress", &Self::m_EmailAddress);
    fields.Method("Load", &Self::Load).Method("Copy", &Self::Copy).Method("Email", &Self::Email);
}

// Collects the design from two places: the nails and the shape index come from the current hand,
// the extremity type and the background from PersistantObjectManager. A HandController must
// therefore be current.
std::string SaveNailsDebugMenu::CurrentDesignJson(std::string name) {
    HandController& hand = HandController::Current();
    std::vector<ChallengeNail> nails;
    for (const auto& [finger, nail] : hand.NailInstance())
        nails.push_back(ChallengeManager::BuildNailObject(finger, *nail));
    const PersistantObjectManager& design = PersistantObjectManager::Instance();
    ChallengeObject record;
    record.Initialize(std::move(name), design.ExtrimityType(), hand.GetHandData()->ShapeIndex,
                      design.BackgroundIndex(), nails);
    return record.ToJson();
}

// Applies a challenge to the hand already on screen, unlike the free-style page, which opens the
// hand anew. An unknown name returns false before anything has changed.
bool SaveNailsDebugMenu::LoadChallenge(std::string_view name) {
    ChallengeManager& challenges = ChallengeManager::Instance();
    const std::shared_ptr<Challenge> challenge = challenges.GetChallenge(name);
    if (!challenge)
        return false;
    FtuxService& ftux = PlumetteServices::Require<FtuxService>();
    // Completes the daily manicure step of every nail view activity, not just those that this
    // challenge uses.
    for (const auto& activity : Enumerators<eNailViewActivity>())
        ftux.CompleteDailyManiStep(activity.value);
    challenges.SetCurrentChallenge(name);
    const HandController& hand = HandController::Current();
    for (const auto& [finger, nail] : hand.NailInstance())
        challenge->ApplyChallengeOnNail(*nail, &hand.GetNailData(finger), finger, true, true);
    // Comes after the nails are done, so that the preview is updated from the finished hand; there
    // may be no preview window at all.
    if (const Ref<PreviewWindow> preview = PersistantObjectManager::Instance().GetPreviewWindow())
        preview->UpdatePreviewWindow();
    return true;
}

// Copies the current nail onto the others, giving each copy the nail data of its own finger.
// Without a current nail nothing happens, and the payoff is not started either.
void SaveNailsDebugMenu::CopyToAllNails() {
    const HandController& hand = HandController::Current();
    const Ref<Nail> source = hand.CurrentNailInstance();
    if (!source)
        return;
    for (const auto& [finger, nail] : hand.NailInstance())
        if (nail && nail != source)
            CopyNail(*nail, *source, &hand.GetNailData(finger));
    if (const Ref<HandView> view = Scenes::FindComponent<HandView>())
        view->DebugStartPayoff();
}

void SaveNailsDebugMenu::Email() {
    // An address typed on the page wins; an empty field means the last one used.
    EmailCurrentHand(m_ChallengeName, m_EmailAddress.empty() ? Debugging::LastEmailAddress() : m_EmailAddress)
        .Send();
}

// Only builds the mail, so that its contents can be looked at without sending anything. The name
// goes into both the subject and the JSON.
Debugging::DesignEmail SaveNailsDebugMenu::EmailCurrentHand(std::string_view name, std::string address) {
    const std::string json =
        Gallery::GalleryDebugging::GenerateReableJSONString(CurrentDesignJson(std::string(name)));
    return {std::move(address), FormatText(EMAIL_SUBJECT, name), FormatText(EMAIL_BODY, json)};
}

} // namespace DebugMenu

namespace Gallery {

void GalleryDebugging::Describe(Fields<GalleryDebugging>& fields) {
    fields.Add("m_FullView", &GalleryDebugging::m_FullView)
        .Add("m_EmailAddress", &GalleryDebugging::m_EmailAddress);
    fields.Method("SendEmail", &GalleryDebugging::SendEmail);
}

// Adds a line break after each comma, and after a colon that opens an array or object. The text
// {"a":[1,2]} is split after the colon and after the comma, giving three lines. It works on
// characters without parsing, so text that is not valid JSON passes through as well.
std::string GalleryDebugging::GenerateReableJSONString(std::string_view json) {
    std::string readable;
    for (std::size_t i = 0; i < json.size(); ++i) {
        readable += json[i];
        // The last character has no successor; the null character stands in for it and matches
        // neither bracket.
        const char next = i + 1 < json.size() ? json[i + 1] : '\0';
        if (json[i] == ',' || (json[i] == ':' && (next == '[' || next == '{')))
            readable += '\n';
    }
    return readable;
}

// The record is parsed only to find the name; the body carries the stored JSON itself, with line
// breaks added.
Debugging::DesignEmail GalleryDebugging::EmailDesign(int itemIndex, std::string address) {
    const std::string json = PlumetteServices::Require<GalleryService>().GetHandJson(itemIndex);
    ChallengeObject record;
    try {
        record.FromJson(json);
    } catch (const JsonError&) {
        // The text goes as it is, under no name.
    }
    // Covers both text that could not be parsed and a design saved without a name. The view may
    // point into `record`, which lives until the mail is built.
    const std::string_view name = record.m_ChallengeName.empty() ? NO_NAME : record.m_ChallengeName;
    return {std::move(address), FormatText(EMAIL_SUBJECT, name),
            FormatText(EMAIL_BODY, GenerateReableJSONString(json))};
}

void GalleryDebugging::SendEmail() {
    if (m_FullView)
        EmailDesign(m_FullView->ItemIndex(),
                    m_EmailAddress.empty() ? Debugging::LastEmailAddress() : m_EmailAddress)
            .Send();
}

void GalleryDebugging::OnCreate() {
    Object().SetActive(Debugging::DebugMenuView::ShowDebugButtons());
    Destroy(&Object());
}

} // namespace Gallery

void InternalDeviceText::Describe(Fields<InternalDeviceText>& fields) {
    fields.Add("m_Text", &InternalDeviceText::m_Text);
}

// The label is filled in on internal devices alone; elsewhere the whole object is switched off
// before any text is set.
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
    fields.Add("m_Button", &VNCloudStorageDebugButtons::m_Button);
    fields.Method("ResetCloudAccount", &VNCloudStorageDebugButtons::ResetCloudAccount);
}

// Checked every late frame, so the button follows a change of the debug setting while the game
// runs. SetActive is called only when the state differs.
void VNCloudStorageDebugButtons::OnLateFrame() {
    if (m_Button && m_Button->IsActive() != IsShown())
        m_Button->SetActive(IsShown());
}

bool VNCloudStorageDebugButtons::IsShown() const {
    return m_ShowOnProdBuild && DisplayDebugButtons::DisplayDebugButton();
}

// The cloud data is cleared before the dialog appears, so the dialog only informs: confirming and
// cancelling both just close it, and neither undoes the reset.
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
