/*
 * Adds to AgeGate a step between typing an age and submitting it. A valid entry changes the look
 * of the validate button, at once when it has the full number of digits and otherwise after a
 * timer, and pressing that button submits the input. The keypad locks at the longest input and
 * unlocks when digits are removed. On destruction the gate logs whether an age above adulthood was
 * given.
 */
#include "parents/gate/MixedAudienceAgeGate.h"

#include "ads/core/AdvertisementHelper.h"
#include "base/Format.h"
#include "data/saving/SaveManager.h"
#include "engine/scene/World.h"
#include "parents/gate/AgeGateConfiguration.h"
#include "parents/gate/challenges/TypedChallenges.h"
#include "parents/gate/ui/AgeGateInterfaces.h"
#include "telemetry/core/VeltoTelemetry.h"
#include "ui/buttons/VUIButton.h"
#include "ui/elements/VUIImage.h"

namespace plumette {

namespace {

constexpr std::size_t kMaxDigits = MixedAudienceChallenge::kMaxDigits;

} // namespace

void MixedAudienceAgeGate::Describe(Fields<MixedAudienceAgeGate>& fields) {
    using Self = MixedAudienceAgeGate;
    fields.Inherit<AgeGate>();
    fields.Add("m_ClearButton", &Self::m_ClearButton).Add("m_ValidateButton", &Self::m_ValidateButton);
    fields.Add("m_ValidateButtonImage", &Self::m_ValidateButtonImage);
    fields.Add("m_ValidatedCheckmarkSpriteUnpressed", &Self::m_ValidatedCheckmarkSpriteUnpressed);
    fields.Add("m_ValidatedCheckmarkSpritePressed", &Self::m_ValidatedCheckmarkSpritePressed);
    fields.Add("m_ValidatedCheckmarkSpritePressedColor", &Self::m_ValidatedCheckmarkSpritePressedColor);
}

// An answered gate keeps its input. Otherwise the entry is now below its longest, so the keypad
// opens again; the button's look goes back only when no digit is left.
void MixedAudienceAgeGate::Backspace() {
    if (IsAnswered())
        return;
    AgeGate::Backspace();
    UnlockKeypad();
    if (GetUserInput().empty())
        ResetValidateButton();
}

void MixedAudienceAgeGate::OnCreate() {
    AgeGate::OnCreate();
    // The normal look has to be read before SetValidateButtonActive can replace it. ShowLook needs
    // the same two parts, so without them the empty m_NormalLook is not applied.
    if (m_ValidateButton && m_ValidateButtonImage)
        m_NormalLook = {m_ValidateButtonImage->GetSprite(), m_ValidateButton->PressedSprite(),
                        m_ValidateButtonImage->GetColor()};
    m_ValidAgeTimer.SetStartTime(AgeGateInitializer::Configuration().AgeEnteredDelay);
    m_ValidAgeTimer.m_OnDone.Add(this, &MixedAudienceAgeGate::SetValidateButtonActive);
}

void MixedAudienceAgeGate::OnDestroy() {
    // Not sent while the world shuts down. A gate that ends without a success reports false.
    if (!World::IsShuttingDown())
        VeltoTelemetry::LogEvent("AgeGate.UserType", {{"result", FormatBool(m_HasSucceededGate)}});
}

void MixedAudienceAgeGate::RegisterDelegates() {
    AgeGate::RegisterDelegates();
    if (Keypad)
        Keypad->ButtonReleased.Add(this, &MixedAudienceAgeGate::OnKeyboardRelease);
    if (m_ClearButton)
        m_ClearButton->Released.Add(this, &MixedAudienceAgeGate::OnClearButtonReleased);
    if (m_ValidateButton)
        m_ValidateButton->Released.Add(this, &MixedAudienceAgeGate::SubmitUserInput);
}

void MixedAudienceAgeGate::UnregisterDelegates() {
    AgeGate::UnregisterDelegates();
    for (VUIButton* key : {m_ClearButton, m_ValidateButton}) {
        if (key)
            key->Released.RemoveAll(this);
    }
}

void MixedAudienceAgeGate::UpdateTimers() {
    AgeGate::UpdateTimers();
    // The timer moves on only through this call.
    m_ValidAgeTimer.Update();
}

void MixedAudienceAgeGate::OnChallengeSucceeded() {
    // Read first: the result message takes the place of the input.
    const std::optional<int> age = ParseInt(GetUserInput());
    AgeGate::OnChallengeSucceeded();
    // Records that the question was passed, whatever the age; the next line judges the age.
    SaveManager::Instance().Save(PASSED_MIXED_AUDIENCE_AGE_GATE, true);
    // The age must be strictly greater: with an AdulthoodAge of 18, 18 gives false and 19 true.
    // Input that isn't a number gives an empty optional, which compares below any number, so it
    // gives false.
    m_HasSucceededGate = age > AdvertisementHelper::AdulthoodAge();
}

void MixedAudienceAgeGate::OnButtonReleased(const std::string& value, const std::string& /*localizedValue*/) {
    AgeGate::OnButtonReleased(value, "");
    // Without a maximum the optional is empty and equals no size, so the keypad stays open.
    if (GetUserInput().size() == Challenge()->MaxInputLength())
        LockKeypad();
}

// A shorter valid entry may be the start of a longer one, so its button waits for the timer, which
// begins anew with each valid release. At kMaxDigits nothing can follow and there is no wait.
void MixedAudienceAgeGate::OnKeyboardRelease() {
    if (!Challenge() || !Challenge()->IsValidResponse(GetUserInput()))
        return;
    m_ValidAgeTimer.Reset();
    if (GetUserInput().size() == kMaxDigits)
        SetValidateButtonActive();
    else
        m_ValidAgeTimer.Start();
}

void MixedAudienceAgeGate::OnClearButtonReleased() {
    if (IsAnswered())
        return;
    ClearUserInput();
    ResetValidateButton();
    UnlockKeypad();
}

// The values follow the order of Look's fields: unpressed, pressed, color.
void MixedAudienceAgeGate::SetValidateButtonActive() {
    ShowLook({m_ValidatedCheckmarkSpriteUnpressed, m_ValidatedCheckmarkSpritePressed,
              m_ValidatedCheckmarkSpritePressedColor});
}

void MixedAudienceAgeGate::ResetValidateButton() {
    // Without this, a timer still running would turn the button active again after the input was
    // cleared.
    m_ValidAgeTimer.Reset();
    ShowLook(m_NormalLook);
}

void MixedAudienceAgeGate::ShowLook(const Look& look) {
    if (!m_ValidateButton || !m_ValidateButtonImage)
        return;
    m_ValidateButton->SetPressedSprite(look.pressed);
    m_ValidateButtonImage->SetSprite(look.unpressed);
    m_ValidateButtonImage->SetColor(look.color);
}

} // namespace plumette
