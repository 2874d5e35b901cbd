/*
 * Answers a gate's question through the driver's ordinary taps. AnswerGate waits for a gate whose
 * keypad takes input, lets the question settle, and then either picks one key by its caption or
 * types the digits that DigitsFor chooses, with a closing tap on OK where the challenge enables
 * that button. Right and wrong answers take the same path.
 */
#include "drive/Gate.h"

#include "drive/Driver.h"
#include "engine/scene/Scenes.h"
#include "parents/gate/AgeGate.h"
#include "parents/gate/challenges/PictureChallenges.h"
#include "parents/gate/challenges/TypedChallenges.h"

namespace plumette {

namespace {

AgeGate* WaitingGate() {
    for (AgeGate* gate : Scenes::FindComponents<AgeGate>()) {
        if (gate->Challenge() && gate->Keypad->IsInteractable())
            return gate;
    }
    return nullptr;
}

std::string DigitsFor(const AgeGateChallenge& challenge, bool rightly) {
    if (challenge.EnableOkButton())
        return rightly ? "35" : "999";
    if (challenge.Answer().empty())
        return rightly ? "1985" : "1000";
    std::string digits = challenge.Answer();
    // Only the last digit changes, so the wrong answer is as long as the right one: 42 becomes 40,
    // and 40 becomes 41.
    if (!rightly)
        digits.back() = digits.back() == '0' ? '1' : '0';
    return digits;
}

} // namespace

void AnswerGate(Driver& driver, bool rightly) {
    driver.WaitUntil([] { return WaitingGate() != nullptr; }, "a gate's question");
    // The request replaces the configured question as the screen opens.
    driver.Step(3);
    const AgeGate& gate = *WaitingGate();
    const AgeGateChallenge& challenge = *gate.Challenge();
    // A parent cannot answer a question that is hidden behind the screen it came from.
    if (const auto keypad = gate.Keypad.As<AgeGateKeypad>())
        driver.ExpectDrawn(keypad->Object().Path());

    if (dynamic_cast<const PictureChallenge*>(&challenge)) {
        for (const VUIButton* key : gate.Keypad.As<AgeGateKeypad>()->ActiveButtons()) {
            // A wrong answer takes the first active key whose caption differs from the answer.
            if ((key->Text()->Text() == challenge.Answer()) == rightly)
                return driver.Tap(key->Object().Path());
        }
        throw DriveFailure("the gate has no such key");
    }
    for (const char digit : DigitsFor(challenge, rightly))
        driver.Tap(std::string("Key") + digit);
    if (challenge.EnableOkButton())
        driver.Tap(std::string("Side/OkButton"));
}

} // namespace plumette
