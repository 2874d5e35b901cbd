#pragma once

// The challenges that are answered on the number keypad.

#include "framework/core/Singleton.h"
#include "parents/gate/challenges/AgeGateChallenge.h"

namespace plumette {

class AgeGateViewUI;

/// Spells out some digits.
class SequenceChallenge : public AgeGateChallenge {
public:
    SequenceChallenge();

    void Reset() override;

    int Length = 4;
};

/// A product with 2 or 10, never the same twice running.
class MultiplicationChallenge : public AgeGateChallenge {
public:
    static std::string LocalizeNumber(int value);

    void Reset() override;
};

/// Asks for the year of birth, which must be an adult's.
class BirthYearChallenge : public AgeGateChallenge {
public:
    /// `ui` may be null.
    explicit BirthYearChallenge(AgeGateViewUI* ui);

    void Reset() override;
    bool IsValidResponse(const std::string& input) override;
    std::optional<std::size_t> MaxInputLength() const override { return 4; }

    int AdultAge = 14;
    int MinAge = 0;
    int MaxAge = 114;
    /// Any age from MinAge on passes, and the year is stored.
    bool IsMixedAudience = false;

protected:
    bool IsComplete(const std::string& value) const override { return value.size() == MaxInputLength(); }
};

/// Asks for an age in order to record it: any in the range passes, and any other fails at once.
class MixedAudienceChallenge : public AgeGateChallenge {
public:
    static constexpr std::size_t kMaxDigits = 3;

    MixedAudienceChallenge(int minAge, int maxAge) : MinAge(minAge), MaxAge(maxAge) {}

    void Reset() override;
    eResponse Attempt(const std::string& value) override;
    /// Whether it is well formed, rather than in the range.
    bool IsValidResponse(const std::string& input) override {
        return !input.empty() && input.size() <= kMaxDigits;
    }
    bool EnableResetInputButton() const override { return true; }
    bool EnableOkButton() const override { return true; }
    bool ChallengeOnButtonPress() const override { return false; }
    std::optional<std::size_t> MaxInputLength() const override { return kMaxDigits; }

    int MinAge;
    int MaxAge;
};

/// Asks for the code of AccessCodeAgeGate. Without that asset nothing passes.
class AccessCodeChallenge : public AgeGateChallenge {
public:
    void Reset() override;
};

/// Holds the access code.
class AccessCodeAgeGate : public ScriptableSingleton<AccessCodeAgeGate> {
public:
    static constexpr std::string_view kResourcePath = "Security/AccessCodeAgeGate";

    static void Describe(Fields<AccessCodeAgeGate>& fields);
    /// Calls back if the code is then given.
    static void Show(Callback<> callback);

    const std::string& AccessCode() const { return m_AccessCode; }

private:
    std::string m_AccessCode;
};

} // namespace plumette
