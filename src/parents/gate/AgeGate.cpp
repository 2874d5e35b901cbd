/*
 * Runs a gate as rounds of question and answer. Pressed keys gather in two parallel strings, one
 * of values and one of labels; submitting hands the values to the current challenge, whose
 * response picks a message and what follows it. InitializeChallenge opens a round by resetting the
 * challenge, filling the labels and unlocking the keypad. DisplayMessage closes it by setting
 * m_IsAnswered and starting the wait timer that OnFrame advances. When the timer is done, either
 * the next round opens or ResultReceived is raised, and after a final result m_IsAnswered stays
 * true until a challenge is initialised again.
 */
#include "parents/gate/AgeGate.h"

#include "ads/core/AdvertisementHelper.h"
#include "base/Text.h"
#include "engine/canvas/controls/EventSystem.h"
#include "engine/input/Input.h"
#include "parents/gate/AgeGateConfiguration.h"
#include "parents/gate/challenges/PictureChallenges.h"
#include "parents/gate/challenges/TypedChallenges.h"
#include "parents/gate/ui/AgeGateNavigation.h"

namespace plumette {

namespace {

using Line = IAgeGateLabels::Line;

// Cuts a whole code point, not a byte: an Arabic digit takes two bytes in UTF-8, and removing one
// of them would leave invalid text.
void DropLastCharacter(std::string& text) {
    const std::u32string characters = ToCodePoints(text);
    if (!characters.empty())
        text = ToUtf8(characters.substr(0, characters.size() - 1));
}

} // namespace

void AgeGate::Describe(Fields<AgeGate>& fields) {
    fields.Add("m_ChallengeType", &AgeGate::m_ChallengeType);
    fields.Add("m_MessageDisplayDelayDuration", &AgeGate::m_MessageDisplayDelayDuration);
    fields.Add("m_AgeGateViewUI", &AgeGate::m_AgeGateViewUI);
    fields.Add("m_EventSystemInitializer", &AgeGate::m_EventSystemInitializer);
}

AgeGate::AgeGate() = default;
AgeGate::~AgeGate() = default;

// The layout is restored before the challenge is built, because CreateChallenge may itself change
// the view, as EXIT_SHAPE_IMAGE does with its logo.
void AgeGate::SetChallengeType(eChallengeType type) {
    m_ChallengeType = type;
    if (m_AgeGateViewUI)
        m_AgeGateViewUI->RestoreDefaultLayout();
    m_Challenge = CreateChallenge(type);
    InitializeChallenge();
}

// A location without an override yields the configured default, so this can also switch back from
// an overridden kind. An equal kind is left alone, which keeps the running challenge and its
// state.
void AgeGate::CheckOverrideLocation(const std::string& location) {
    if (const auto type = AgeGateInitializer::Configuration().GetLocationOverride(location);
        type != m_ChallengeType)
        SetChallengeType(type);
}

// Only the input is cleared: the labels, the keypad lock, m_IsAnswered and m_ChallengeType stay as
// the previous challenge left them.
void AgeGate::SetChallenge(std::unique_ptr<AgeGateChallenge> challenge) {
    m_Challenge = std::move(challenge);
    ClearUserInput();
}

int AgeGate::MaxRetryCount() const {
    return m_Challenge ? m_Challenge->MaxRetryCount() : 0;
}

// Has no effect before there is a challenge. The limit lives in the challenge, so set it after
// SetChallengeType, which replaces that object.
void AgeGate::SetMaxRetryCount(int count) {
    if (m_Challenge)
        m_Challenge->SetMaxRetryCount(count);
}

void AgeGate::ClearUserInput() {
    m_UserInput.clear();
    m_LocalizedUserInput.clear();
    ShowUserInput();
}

// Both strings lose one character, which keeps them in step when a key adds one to each. An empty
// label string stays empty.
void AgeGate::Backspace() {
    if (m_UserInput.empty())
        return;
    DropLastCharacter(m_UserInput);
    DropLastCharacter(m_LocalizedUserInput);
    ShowUserInput();
}

// The m_IsAnswered check stops a second answer from being judged while the message for the first
// is still waiting.
void AgeGate::AttemptChallenge(const std::string& value) {
    if (!m_Challenge || value.empty() || m_IsAnswered)
        return;
    using enum AgeGateChallenge::eResponse;
    // NONE leaves the input and the keypad as they are, so the user can go on typing.
    switch (m_Challenge->Attempt(value)) {
    case FAIL: OnChallengeFailed(); break;
    case SUCCESS: OnChallengeSucceeded(); break;
    case RETRY: OnChallengeRetry(); break;
    case NONE: break;
    }
}

void AgeGate::SetKeypadInteractable(bool isInteractable) {
    if (Keypad)
        Keypad->SetInteractable(isInteractable);
}

// Must run before RegisterDelegates, which skips a null Keypad and would leave the keys unheard.
void AgeGate::OnCreate() {
    Keypad = GetComponentInChildren<IAgeGateKeypad>(Search::IncludeInactive);
    Labels = GetComponentInChildren<IAgeGateLabels>(Search::IncludeInactive);
}

void AgeGate::OnStart() {
    SetChallengeType(AgeGateInitializer::Configuration().AgeGateChallengeType);
}

void AgeGate::OnFrame() {
    ReadKeyboard();
    UpdateTimers();
}

void AgeGate::RegisterDelegates() {
    if (!Keypad)
        return;
    Keypad->ButtonReleased.Add(this, &AgeGate::OnButtonReleased);
    Keypad->OKButtonReleased.Add(this, &AgeGate::SubmitUserInput);
    Keypad->ResetInputButtonReleased.Add(this, &AgeGate::ClearUserInput);
}

// Undoes RegisterDelegates, so that disabling and enabling again does not subscribe twice and
// enter each digit double.
void AgeGate::UnregisterDelegates() {
    if (!Keypad)
        return;
    Keypad->ButtonReleased.RemoveAll(this);
    Keypad->OKButtonReleased.RemoveAll(this);
    Keypad->ResetInputButtonReleased.RemoveAll(this);
}

// The result is stored now but read by SignalResult only after the delay.
void AgeGate::OnChallengeFailed() {
    m_Result = eResult::FAILED;
    DisplayMessage("AGEGATE_FAIL", {this, &AgeGate::SignalResult});
}

// The same challenge object goes on to the next round, and m_Result is untouched because the gate
// has not ended.
void AgeGate::OnChallengeRetry() {
    DisplayMessage("AGEGATE_TRY", {this, &AgeGate::InitializeChallenge});
}

void AgeGate::OnChallengeSucceeded() {
    m_Result = eResult::SUCCESS;
    DisplayMessage("AGEGATE_VALID", {this, &AgeGate::SignalResult});
}

void AgeGate::OnButtonReleased(const std::string& value, const std::string& localizedValue) {
    if (!m_Challenge || value.empty())
        return;
    // The limit counts bytes of the values, not of the labels: with a limit of 4, "2015" is full
    // and a fifth key is ignored. Without a limit the input may grow freely.
    if (const auto limit = m_Challenge->MaxInputLength(); limit && m_UserInput.size() >= *limit)
        return;
    m_UserInput += value;
    m_LocalizedUserInput += localizedValue;
    ShowUserInput();
    // Submits the whole input so far, not just this key. It follows ShowUserInput because a result
    // message uses the same label line and would be overwritten.
    if (m_Challenge->ChallengeOnButtonPress())
        SubmitUserInput();
}

std::unique_ptr<AgeGateChallenge> AgeGate::CreateChallenge(eChallengeType type) const {
    using enum eChallengeType;
    const AgeGateConfiguration& configuration = AgeGateInitializer::Configuration();
    AgeGateViewUI* ui = m_AgeGateViewUI;
    switch (type) {
    case AGE:
    case CUSTOM_MIXED_AUDIENCE_GATE:
        return std::make_unique<MixedAudienceChallenge>(configuration.MinimumAge, configuration.MaximumAge);
    case BIRTH_YEAR: {
        auto challenge = std::make_unique<BirthYearChallenge>(ui);
        challenge->IsMixedAudience = SaveBirthYear;
        challenge->AdultAge = AdvertisementHelper::AdulthoodAge();
        // The limits are copied, so a later configuration update does not reach a birth-year
        // challenge that already exists.
        challenge->MinAge = configuration.MinimumAge;
        challenge->MaxAge = configuration.MaximumAge;
        return challenge;
    }
    case MULTIPLICATION: return std::make_unique<MultiplicationChallenge>();
    case SHAPE: return std::make_unique<ShapeChallenge>(ui);
    case SHAPE_IMAGE: return std::make_unique<ShapeImageChallenge>(ui, ChallengeParameters);
    case ACCESS_CODE: return std::make_unique<AccessCodeChallenge>();
    case EXIT_GATE: return std::make_unique<ExitGateChallenge>(ui, configuration.ExitGateImages);
    case EXIT_SHAPE_IMAGE:
        if (ui)
            ui->ShowExitGateESRBLogo(configuration.ShowESRBLogoInExitGate);
        return std::make_unique<ExitGateImageChallenge>(ui, configuration.ExitGateImages,
                                                        ChallengeParameters);
    // Both SEQUENCE and DEFAULT end here, so a configuration that names no usable kind still gives
    // a working question.
    default: return std::make_unique<SequenceChallenge>();
    }
}

// Needs a challenge. Reset comes first, since the buttons and texts below are read from the
// challenge's new state.
void AgeGate::InitializeChallenge() {
    m_Challenge->Reset();
    if (Keypad) {
        Keypad->EnableOkButton(m_Challenge->EnableOkButton());
        Keypad->EnableResetInputButton(m_Challenge->EnableResetInputButton());
    }
    SetKeypadLocalization();
    if (Labels) {
        Labels->SetValue(Line::ChallengePrompt, m_Challenge->Prompt());
        Labels->SetValue(Line::Title, m_Challenge->Title());
        Labels->SetValue(Line::TopTitle, m_Challenge->TopTitle());
        Labels->SetValue(Line::MiddleTitle, m_Challenge->MiddleTitle());
    }
    m_IsAnswered = false;
    // Also wipes a retry message, which was written to the user input line.
    ClearUserInput();
    UnlockKeypad();
}

void AgeGate::SetKeypadLocalization() {
    if (!m_AgeGateViewUI || !m_AgeGateViewUI->Keypad())
        return;
    // Labels are numbered by position, so the view must list them from zero: the first gets
    // AGEGATE_DIGIT_0.
    for (int digit = 0; const auto& label : m_AgeGateViewUI->Keypad()->ButtonDigitTexts())
        label->SetLocalizationKey("AGEGATE_DIGIT_" + std::to_string(digit++));
}

void AgeGate::ShowUserInput() {
    if (Labels)
        Labels->SetValue(Line::UserInput, m_LocalizedUserInput.empty() ? m_UserInput : m_LocalizedUserInput);
}

void AgeGate::ReadKeyboard() {
    if (!Keypad || m_IsAnswered)
        return;
    // Typed digits go through the keypad rather than straight into the input; '7' - '0' gives 7.
    for (const char typed : Input::TypedText()) {
        if (IsDigit(typed))
            Keypad->PressDigit(typed - '0');
    }
    // Checked again because a digit from the loop above may have been submitted at once, and
    // Backspace has no such check of its own.
    if (Input::KeyPressed(Key::Erase) && !m_IsAnswered)
        Backspace();
    // While the arrow keys have selected a key, submitting presses that one.
    const auto events = canvas::EventSystem::Current();
    if (Input::KeyPressed(Key::Submit) && !(events && events->SelectedObject()))
        SubmitUserInput();
}

void AgeGate::DisplayMessage(const std::string& messageKey, Callback<> afterwards) {
    m_IsAnswered = true;
    LockKeypad();
    if (ShowResultMessage) {
        // Clearing comes before the message, as it writes to the same line.
        ClearUserInput();
        if (Labels)
            Labels->SetValue(Line::UserInput, AgeGateUtilities::GetLocalizedText(messageKey));
    }
    // Drops the previous round's handler; otherwise a success after a retry would also start a new
    // question.
    m_WaitTimer.m_OnDone.Clear();
    m_WaitTimer.m_OnDone.Add(std::move(afterwards));
    // The challenge's own delay wins; without one, the component's applies, 1 unless a document
    // sets it.
    m_WaitTimer.Start(m_Challenge->MessageDisplayDelayDuration().value_or(m_MessageDisplayDelayDuration));
}

} // namespace plumette
