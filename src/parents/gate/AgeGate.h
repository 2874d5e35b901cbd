#pragma once

#include "base/Enum.h"
#include "base/Event.h"
#include "base/Value.h"
#include "engine/scene/Component.h"
#include "toolkit/timing/Timer.h"

namespace plumette {

class AgeGateChallenge;
class AgeGateEventSystemInitializer;
class AgeGateViewUI;
class IAgeGateKeypad;
class IAgeGateLabels;

/// Runs the parental gate's challenge: feeds it the keys, shows its texts, and reports how it ended.
/// To put a gate in front of something, use an AgeGateBuilder.
class AgeGate : public Component {
public:
    enum class eChallengeType {
        DEFAULT,
        AGE,
        BIRTH_YEAR,
        MULTIPLICATION,
        SEQUENCE,
        SHAPE,
        CUSTOM_MIXED_AUDIENCE_GATE,
        SHAPE_IMAGE,
        ACCESS_CODE,
        EXIT_GATE,
        EXIT_SHAPE_IMAGE
    };
    BOOST_DESCRIBE_NESTED_ENUM(eChallengeType, DEFAULT, AGE, BIRTH_YEAR, MULTIPLICATION, SEQUENCE, SHAPE,
                               CUSTOM_MIXED_AUDIENCE_GATE, SHAPE_IMAGE, ACCESS_CODE, EXIT_GATE,
                               EXIT_SHAPE_IMAGE)

    enum class eResult { SUCCESS, FAILED, CANCELLED };
    BOOST_DESCRIBE_NESTED_ENUM(eResult, SUCCESS, FAILED, CANCELLED)

    // Stored keys.
    static constexpr const char* BIRTHYEAR = "BIRTHYEAR";
    static constexpr const char* UNDERAGE = "UNDERAGE";

    static void Describe(Fields<AgeGate>& fields);

    /// The kind that a document may name. The two that ask for an age are left to requests, and so give
    /// DEFAULT, like any unknown name.
    static eChallengeType GetChallengeType(std::string_view name) {
        using enum eChallengeType;
        const eChallengeType type = ParseEnum<eChallengeType>(name).value_or(DEFAULT);
        return type == AGE || type == CUSTOM_MIXED_AUDIENCE_GATE ? DEFAULT : type;
    }

    AgeGate();
    ~AgeGate() override;

    eChallengeType ChallengeType() const { return m_ChallengeType; }
    /// Builds a new challenge, which takes SaveBirthYear and ChallengeParameters as they are now.
    void SetChallengeType(eChallengeType type);
    /// Switches to the kind that is configured for this upper-case location, unless it is running.
    void CheckOverrideLocation(const std::string& location);

    AgeGateChallenge* Challenge() const { return m_Challenge.get(); }
    /// Does not initialise it.
    void SetChallenge(std::unique_ptr<AgeGateChallenge> challenge);
    int MaxRetryCount() const;
    void SetMaxRetryCount(int count);
    eResult Result() const { return m_Result; }

    const std::string& GetUserInput() const { return m_UserInput; }
    const std::string& GetLocalizedUserInput() const { return m_LocalizedUserInput; }
    void ClearUserInput();
    virtual void Backspace();
    void AttemptChallenge(const std::string& value);

    void LockKeypad() { SetKeypadInteractable(false); }
    void UnlockKeypad() { SetKeypadInteractable(true); }
    void SetKeypadInteractable(bool isInteractable);

    Ref<IAgeGateKeypad> Keypad;
    Ref<IAgeGateLabels> Labels;
    bool SaveBirthYear = false;
    bool ShowResultMessage = true;
    ValueTable ChallengeParameters;

    Event<eResult> ResultReceived;

protected:
    void OnCreate() override;
    void OnEnable() override { RegisterDelegates(); }
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override { UnregisterDelegates(); }

    virtual void RegisterDelegates();
    virtual void UnregisterDelegates();
    virtual void UpdateTimers() { m_WaitTimer.Update(); }
    virtual void OnChallengeFailed();
    virtual void OnChallengeRetry();
    virtual void OnChallengeSucceeded();
    virtual void OnButtonReleased(const std::string& value, const std::string& localizedValue);

    /// From the judging of an answer until the next question.
    bool IsAnswered() const { return m_IsAnswered; }
    void SubmitUserInput() { AttemptChallenge(GetUserInput()); }

private:
    std::unique_ptr<AgeGateChallenge> CreateChallenge(eChallengeType type) const;
    void InitializeChallenge();
    void SetKeypadLocalization();
    void ShowUserInput();
    void ReadKeyboard();
    void DisplayMessage(const std::string& messageKey, Callback<> afterwards);
    void SignalResult() { ResultReceived(m_Result); }

    eChallengeType m_ChallengeType = eChallengeType::SEQUENCE;
    float m_MessageDisplayDelayDuration = 1;
    Ref<AgeGateViewUI> m_AgeGateViewUI;
    Ref<AgeGateEventSystemInitializer> m_EventSystemInitializer;

    std::unique_ptr<AgeGateChallenge> m_Challenge;
    eResult m_Result = eResult::CANCELLED;
    bool m_IsAnswered = false;
    Timer m_WaitTimer{0, true};
    /// The values of the keys pressed, and their labels.
    std::string m_UserInput;
    std::string m_LocalizedUserInput;
};

} // namespace plumette
