#pragma once

#include "base/Math.h"
#include "parents/gate/AgeGate.h"

namespace plumette {

class Sprite;
class VUIButton;
class VUIImage;

/// The gate of the screen that asks for an age, with a clear key and a validate key of its own.
class MixedAudienceAgeGate : public AgeGate {
public:
    /// A stored key.
    static constexpr const char* PASSED_MIXED_AUDIENCE_AGE_GATE = "PASSED_MIXED_AUDIENCE_AGE_GATE";

    static void Describe(Fields<MixedAudienceAgeGate>& fields);

    void Backspace() override;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void UpdateTimers() override;
    void OnChallengeSucceeded() override;
    void OnButtonReleased(const std::string& value, const std::string& localizedValue) override;

private:
    struct Look {
        std::shared_ptr<Sprite> unpressed;
        std::shared_ptr<Sprite> pressed;
        Color color;
    };

    void OnKeyboardRelease();
    void OnClearButtonReleased();
    void SetValidateButtonActive();
    void ResetValidateButton();
    void ShowLook(const Look& look);

    Ref<VUIButton> m_ClearButton;
    Ref<VUIButton> m_ValidateButton;
    Ref<VUIImage> m_ValidateButtonImage;
    std::shared_ptr<Sprite> m_ValidatedCheckmarkSpriteUnpressed;
    std::shared_ptr<Sprite> m_ValidatedCheckmarkSpritePressed;
    Color m_ValidatedCheckmarkSpritePressedColor;

    Look m_NormalLook;
    Timer m_ValidAgeTimer;
    /// Whether the age given was above that of adulthood.
    bool m_HasSucceededGate = false;
};

} // namespace plumette
