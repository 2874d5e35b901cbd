/*
 * Opens the game's dialogs through a driver that taps, presses keys and changes the network, then
 * checks what is drawn, which view follows and which callbacks ran. The fixture waits for the main
 * menu when it is built, so the tests start from there. Callbacks append words to one shared
 * string, so a single comparison covers their order, their number and those that must not run.
 * Once a dialog is asked for, a test waits until its panel is drawn before it reads or taps parts
 * of it.
 */
#include "content/localisation/ILocalizationService.h"
#include "drive/Driver.h"
#include "engine/canvas/AnchoredRect.h"
#include "engine/scene/Scenes.h"
#include "framework/core/Services.h"
#include "game/FlowUtilities.h"
#include "support/TempFolder.h"
#include "ui/buttons/VUIButton.h"
#include "ui/dialogs/DialogBuilder.h"
#include "ui/dialogs/NetworkReachabilityDialog.h"

#include <gtest/gtest.h>

namespace plumette {
namespace {

class Dialog : public testing::Test {
protected:
    Dialog() { m_Driver.WaitView("MAIN_MENU"); }

    // The view's name is awaited first, then 0.4 seconds pass before the panel has to be drawn, so
    // that what follows meets a dialog that is up.
    void WaitOpen() {
        m_Driver.WaitView("DIALOG_PROMPT");
        m_Driver.Wait(0.4f);
        m_Driver.ExpectDrawn("DialogPrompt/Dialog/Panel");
    }
    // The callback keeps the pointer, not a copy of the text, so pass string literals. A callback
    // that ran twice would leave its word twice.
    Callback<> Note(const char* what) {
        return [this, what] { m_Calls += what; };
    }
    // Finds inactive parts too, which the checks for hidden ones rely on. A path that doesn't
    // exist is not caught here, as the result is dereferenced at once.
    static SceneObject& Part(const std::string& path) {
        return *Scenes::Find("DialogPrompt")->Find("DialogPrompt/Dialog/Panel/" + path);
    }
    static std::string Message() { return Part("Message/Text").GetComponent<VUIText>()->Text(); }

    // Must stay above the driver, whose initializer reads its path; the driver is also destroyed
    // first.
    TempFolder m_Folder;
    Driver m_Driver{{.outDir = m_Folder.Path()}};
    std::string m_Calls;
};

TEST_F(Dialog, ShowsOnlyWhatWasAskedForAndStaysUntilItIsClosed) {
    {
        DialogBuilder dialog;
        // The text holds a backslash and an n as two characters, which the dialog has to show as a
        // line break.
        dialog.MessageText = "One\\nTwo";
        dialog.Confirmed.Add(Note("confirmed "));
        dialog.AddButton("Later", Note("later "));
        // A second button of the same name adds nothing: the expected calls contain "later" but
        // not "twice".
        dialog.AddButton("Later", Note("twice "));
        dialog.ShowDialog();
        // Listeners added after the dialog was asked for must still be called, even though the
        // builder is gone by the time it is seen.
        dialog.Opened.Add(Note("opened "));
        dialog.Closed.Add(Note("closed"));
    }
    WaitOpen();
    EXPECT_EQ(Message(), "One\nTwo");
    EXPECT_EQ(Part("Buttons/LaterButton/Label").GetComponent<VUIText>()->Tint().a, 1) << "the style hides it";
    for (const char* hidden : {"Title", "ScrollMessage", "Buttons/CancelButton"})
        EXPECT_FALSE(Part(hidden).IsActive()) << hidden;

    m_Driver.Tap("Buttons/ConfirmButton");
    m_Driver.Tap("Buttons/LaterButton");
    m_Driver.ExpectView("DIALOG_PROMPT");
    m_Driver.Tap("Panel/CloseButton");
    m_Driver.WaitView("MAIN_MENU");
    EXPECT_EQ(m_Calls, "opened confirmed later closed");
}

TEST_F(Dialog, FollowsTheConnection) {
    m_Driver.SetNetwork(true);
    m_Driver.WaitUntil(NetworkReachabilityDialog::IsNetworkReachable, "the network");
    DialogBuilder dialog;
    dialog.MessageText = "Rate us?";
    dialog.ConfirmButtonText = "Yes";
    dialog.IsInternetEnabled = true;
    dialog.ShowDialog();
    WaitOpen();

    // The network starts on, so going offline first makes each pass a real change. Offline, the
    // localized notice and two line breaks come before "Rate us?"; online, the question stands
    // alone.
    for (const bool isOnline : {false, true}) {
        m_Driver.SetNetwork(isOnline);
        m_Driver.WaitUntil([&] { return NetworkReachabilityDialog::IsNetworkReachable() == isOnline; },
                           "the change");
        EXPECT_EQ(Message(),
                  (isOnline ? "" : VUIText::GetLocalizedText("NO_INTERNET_POPUP_MSG") + "\n\n") + "Rate us?");
        EXPECT_EQ(Part("Buttons/ConfirmButton").GetComponent<VUIButton>()->Interactable(), isOnline);
        EXPECT_EQ(Part("CloseButton").GetTransform().LocalScale().x, isOnline ? 1 : 1.25f);
    }

    // A close button that the request hides keeps its size.
    DialogBuilder::CloseDialog();
    m_Driver.WaitView("MAIN_MENU");
    // The same builder is shown again with its other fields as set above, and the loop has left
    // the network on.
    dialog.IsCloseButtonActive = false;
    dialog.ShowDialog();
    WaitOpen();
    m_Driver.SetNetwork(false);
    m_Driver.WaitUntil([] { return !NetworkReachabilityDialog::IsNetworkReachable(); }, "the change");
    EXPECT_EQ(Part("CloseButton").GetTransform().LocalScale().x, 1);
}

TEST_F(Dialog, ContentAskedForShowsWithoutAMessage) {
    const Ref<SceneObject> content = SceneObject::Create("Picture");
    content->AddComponent<canvas::AnchoredRect>();
    DialogBuilder dialog;
    dialog.Confirmed.Add(Note("confirmed"));
    dialog.AddContent(content->GetComponent<canvas::AnchoredRect>().Get());
    dialog.ShowDialog();
    WaitOpen();
    // The message part is active without any text, because the content hangs under it.
    EXPECT_TRUE(Part("Message").IsActiveInHierarchy());
    EXPECT_TRUE(content->IsActiveInHierarchy());
    EXPECT_TRUE(content->IsUnder(Part("Message")));
}

TEST_F(Dialog, TheOfflineNoticeReportsWhenItCloses) {
    EXPECT_FALSE(NetworkReachabilityDialog::EvaluateConnectivity(Note("online"), Note("offline")));
    WaitOpen();
    // The call has already returned false, but the callback waits until the notice is closed.
    EXPECT_EQ(m_Calls, "");
    m_Driver.Tap("Buttons/ConfirmButton");
    m_Driver.WaitView("MAIN_MENU");
    EXPECT_EQ(m_Calls, "offline");
}

TEST_F(Dialog, AMessageBoxClosesByItsButtonTheBackKeyOrATapBesideIt) {
    const auto localization = CoreServices::Get<ILocalizationService>();
    // Without the service no message box opens and the menu stays. It is put back before the
    // rounds below, which need the box.
    CoreServices::Set<ILocalizationService>(nullptr);
    FlowUtilities::ShowMessageBox("Saved", false);
    m_Driver.Wait(1);
    m_Driver.ExpectView("MAIN_MENU");
    CoreServices::Set<ILocalizationService>(localization);

    const std::function<void()> ways[] = {[&] { m_Driver.Tap("Buttons/ConfirmButton"); },
                                          [&] { m_Driver.Back(); }, [&] { m_Driver.Tap("20,20"); }};
    for (const auto& close : ways) {
        FlowUtilities::ShowMessageBox("Saved", false);
        WaitOpen();
        close();
        m_Driver.WaitView("MAIN_MENU", 2);
    }
}

TEST_F(Dialog, TheQuitPromptAsksItsQuestionAndShieldsTheMenu) {
    m_Driver.Wait(12);
    m_Driver.Back();
    WaitOpen();
    EXPECT_EQ(Message(), "Do you want to leave the salon?");
    // On the menu's settings button. Outside the dialog, a tap only closes it.
    m_Driver.Tap("968,54");
    m_Driver.Wait(2);
    m_Driver.ExpectView("MAIN_MENU");
}

TEST_F(Dialog, TheQuitPromptAnswersTheKeys) {
    m_Driver.Back();
    WaitOpen();
    // After these moves Submit lands on an answer that closes the prompt without quitting.
    for (const Key key : {Key::Down, Key::Right, Key::Left, Key::Submit})
        m_Driver.PressKey(key);
    m_Driver.WaitView("MAIN_MENU", 2);
    EXPECT_FALSE(m_Driver.HasAskedToQuit());
    EXPECT_EQ(m_Driver.TimesLeft(), 0);
}

TEST_F(Dialog, ReturnAloneConfirmsTheQuitPrompt) {
    m_Driver.Back();
    WaitOpen();
    // With no move before it, Submit quits, and exactly once.
    m_Driver.PressKey(Key::Submit);
    m_Driver.Wait(2);
    EXPECT_EQ(m_Driver.TimesLeft(), 1);
}

} // namespace
} // namespace plumette
