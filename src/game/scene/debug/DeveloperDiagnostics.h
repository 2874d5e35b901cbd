#pragma once

// The studio's developer tools. For players each is switched off where it stands: the hot spot of the
// debug menu and the design e-mailers remove their objects as they are made, the message log writes nothing,
// the consoles are empty, and the cloud reset needs a switch that no shipped scene sets. Only the label of
// a staff device is live.

#include "base/Value.h"
#include "engine/scene/Component.h"
#include "framework/flow/View.h"
#include "game/GameEnums.h"

namespace plumette {

class GalleryFullView;
class TextMesh;
class VUIText;

namespace Debugging {

/// Three taps within two seconds on the hot spot would open the debug menu; the hot spot removes its
/// object as it is made, so the menu never opens.
class DebugMenuButton : public Component {
public:
    static constexpr float TIME_TO_TAP = 2;

    static void Describe(Fields<DebugMenuButton>& fields);

    /// A tap on the hot spot.
    void RegisterTap();
    /// Shortens the window of the taps; the count starts again when it has run out.
    void CountDown(float seconds);
    int TapCount() const { return m_TapCount; }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    int m_RequiredTapCount = 3;
    Ref<SceneObject> m_DefaultButton;
    Ref<SceneObject> m_InvisibleButton;
    int m_TapCount = 0;
    float m_TimeLeft = 0;
};

/// A page of the debug menu.
class DebugSubMenu : public Component {
public:
    virtual void Initialize() {}
};

/// The debug menu. Nothing in the game leads to it.
class DebugMenuView : public View {
public:
    static void Describe(Fields<DebugMenuView>& fields);

    static bool ShowDebugButtons() { return m_ShowDebugButtons; }
    void ToggleDebugButtons();
    /// "Debug Buttons are\nVisible" or "...Hidden".
    static std::string DebugButtonsText();

    void Exit();

protected:
    void OnViewLoaded(const ValueTable& parameters) override;
    void CloseView(const ValueTable& parameters) override;

private:
    static inline bool m_ShowDebugButtons = false;

    std::vector<Ref<DebugSubMenu>> m_SubMenus;
    Ref<VUIText> m_DebugButtonsText;
    bool m_WasPaused = false;
};

/// A question whose confirmation runs once. Its object shows while it asks.
class DebugMenuConfirmationPopup : public Component {
public:
    static void Describe(Fields<DebugMenuConfirmationPopup>& fields);

    void Show(std::string text, std::function<void()> onConfirm);
    void Confirm();
    void Cancel();
    const std::string& Text() const { return m_Text; }

private:
    std::string m_Text;
    std::function<void()> m_OnConfirm;
    Ref<VUIText> m_Message;
};

/// The game's own message log, silenced for players: every call does nothing.
namespace OutputMessage {

inline constexpr std::string_view DEFAULT_TAG = "DEFAULT-ZQV";
inline constexpr std::string_view EXCEPTION_TAG = "EXCEPTION";

inline void Log(std::string_view /*message*/) {}
inline void Log(std::string_view /*tag*/, std::string_view /*message*/) {}
inline void LogWarning(std::string_view /*message*/) {}
inline void LogWarning(std::string_view /*tag*/, std::string_view /*message*/) {}
inline void LogError(std::string_view /*message*/) {}
inline void LogError(std::string_view /*tag*/, std::string_view /*message*/) {}
inline void LogException(std::string_view /*message*/) {}
inline void LogException(std::string_view /*tag*/, std::string_view /*message*/) {}
inline void LogException(const std::exception& /*exception*/) {}
inline void LogException(std::string_view /*tag*/, const std::exception& /*exception*/) {}
template <class... Args>
void LogFormat(std::string_view /*format*/, const Args&... /*arguments*/) {}
template <class... Args>
void LogWarningFormat(std::string_view /*format*/, const Args&... /*arguments*/) {}
template <class... Args>
void LogErrorFormat(std::string_view /*format*/, const Args&... /*arguments*/) {}
template <class... Args>
void LogExceptionFormat(std::string_view /*format*/, const Args&... /*arguments*/) {}

/// The text with "[Warning]" or "[Error]" before it, unless it holds that word already.
std::string AddWarningText(std::string_view text);
std::string AddErrorText(std::string_view text);

} // namespace OutputMessage

/// The e-mail of a design to the team: its subject and its body.
struct DesignEmail {
    std::string address;
    std::string subject;
    std::string body;

    /// Hands it to the mail program, and remembers the address for the next one.
    void Send() const;
};

/// The address that the last design went to, or the team's own before any has gone.
std::string LastEmailAddress();

} // namespace Debugging

namespace DebugMenu {

/// Loads, copies and e-mails designs on the hand view; it removes its object as it is made, so only a
/// developer who calls its operations reaches them. A design becomes a club design through the content
/// tools, which write the club's records.
class SaveNailsDebugMenu : public Component {
public:
    static constexpr std::string_view EMAIL_SUBJECT = "ZQV - Updated Club Design {0}";
    static constexpr std::string_view EMAIL_BODY = "Hi Team!\nHere's my update to a design!\n\n{0}\n\n";

    static void Describe(Fields<SaveNailsDebugMenu>& fields);

    /// The hand on show as a club-design record, in JSON.
    static std::string CurrentDesignJson(std::string name);
    /// Puts the club design on every nail, with the first-time steps of a club's day done first. False for a
    /// name that no club design has.
    static bool LoadChallenge(std::string_view name);
    /// Gives the four other nails the design of the current one, and goes on to the payoff.
    static void CopyToAllNails();
    /// The hand on show, readable, to `address`.
    static Debugging::DesignEmail EmailCurrentHand(std::string_view name, std::string address);

    // The buttons, on the typed name and address.
    void Load() { LoadChallenge(m_ChallengeName); }
    void Copy() { CopyToAllNails(); }
    void Email();

protected:
    void OnCreate() override { Destroy(&Object()); }

private:
    std::string m_ChallengeName;
    /// Empty for the last one used.
    std::string m_EmailAddress;
};

} // namespace DebugMenu

namespace Gallery {

/// E-mails the design that the album shows. It follows the debug buttons' switch, which is off, and then
/// removes its object.
class GalleryDebugging : public Component {
public:
    static constexpr std::string_view EMAIL_SUBJECT = "ZQV - Club Design {0}";
    static constexpr std::string_view EMAIL_BODY = "Hi Team!\nHere's my newest design!\n\n{0}\n\n";
    static constexpr std::string_view NO_NAME = "UNNAMED";

    static void Describe(Fields<GalleryDebugging>& fields);

    /// A line break after every ",", and between ":" and a "[" or "{" that follows it.
    static std::string GenerateReableJSONString(std::string_view json);
    /// The album's design `itemIndex`, readable, to `address`.
    static Debugging::DesignEmail EmailDesign(int itemIndex, std::string address);
    void SendEmail();
    void GenerateChallenge() {}

protected:
    void OnCreate() override;

private:
    Ref<GalleryFullView> m_FullView;
    /// Empty for the last one used.
    std::string m_EmailAddress;
};

} // namespace Gallery

/// Says "This is an internal device" on a staff device, and hides its object on any other.
class InternalDeviceText : public Component {
public:
    static constexpr std::string_view kText = "This is an internal device";

    static void Describe(Fields<InternalDeviceText>& fields);

protected:
    void OnCreate() override;

private:
    Ref<TextMesh> m_Text;
};

/// Would draw "Reset Cloud Account" at the bottom-left corner; only with `m_ShowOnProdBuild`, which no
/// shipped scene sets, and the stored "ShowDebug".
class VNCloudStorageDebugButtons : public Component {
public:
    static void Describe(Fields<VNCloudStorageDebugButtons>& fields);

    bool IsShown() const;
    /// Clears the cloud account and asks the user to close the app.
    void ResetCloudAccount();

protected:
    /// Shows the button, 200 by 50 at the bottom-left corner, while `IsShown`.
    void OnLateFrame() override;

private:
    bool m_ShowOnProdBuild = false;
    Ref<SceneObject> m_Button;
};

/// Empty: the telemetry console is switched off.
class TelemetryConsole : public Component {};

class ToggleTelemetryConsoleButton : public Component {
public:
    static constexpr float SCREEN_W = 1024;
    static constexpr float SCREEN_H = 768;
    static constexpr float BUTTON_W = 100;
    static constexpr float BUTTON_H = 50;
};

} // namespace plumette
