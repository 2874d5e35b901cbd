#pragma once

#include "crosspromo/network/NetworkUtilities.h"

#include <optional>
#include <string>

namespace plumette {

namespace AgeGateUtilities {
/// The key itself when it has no text.
std::string GetLocalizedText(const std::string& key);
} // namespace AgeGateUtilities

/// A question that the gate asks, and the judge of its answers. There is no question until Reset.
class AgeGateChallenge {
public:
    enum class eResponse { NONE, FAIL, SUCCESS, RETRY };

    static constexpr int kDefaultMaxRetryCount = 2;

    AgeGateChallenge();
    virtual ~AgeGateChallenge() = default;

    /// Draws a new question. The counts run on.
    virtual void Reset() = 0;
    /// NONE for what is not yet a whole answer, which is not counted.
    virtual eResponse Attempt(const std::string& value);
    virtual bool IsValidResponse(const std::string& input) { return input == m_Answer; }

    /// The wrong answers that end the gate.
    virtual int MaxRetryCount() const { return m_MaxRetryCount; }
    void SetMaxRetryCount(int count) { m_MaxRetryCount = count; }
    int AttemptsCount() const { return m_AttemptsCount; }
    int FailedAttemptsCount() const { return m_FailedAttemptsCount; }

    virtual bool EnableResetInputButton() const { return false; }
    virtual bool EnableOkButton() const { return false; }
    /// Whether each key is judged at once, rather than on OK.
    virtual bool ChallengeOnButtonPress() const { return true; }
    virtual std::optional<std::size_t> MaxInputLength() const { return std::nullopt; }

    const std::string& Prompt() const { return m_Prompt; }
    const std::string& Title() const { return m_Title; }
    const std::string& TopTitle() const { return m_TopTitle; }
    const std::string& MiddleTitle() const { return m_MiddleTitle; }
    /// Empty for the questions about age, which have no single answer.
    const std::string& Answer() const { return m_Answer; }
    /// In seconds; nothing for the gate's usual time.
    std::optional<float> MessageDisplayDelayDuration() const { return m_MessageDisplayDelayDuration; }

protected:
    virtual bool IsComplete(const std::string& value) const {
        return !value.empty() && value.size() == m_Answer.size();
    }

    int m_AttemptsCount = 0;
    std::string m_Prompt;
    std::string m_Title;
    std::string m_TopTitle;
    std::string m_MiddleTitle;
    std::string m_Answer;
    std::optional<float> m_MessageDisplayDelayDuration;

private:
    int m_FailedAttemptsCount = 0;
    int m_MaxRetryCount = kDefaultMaxRetryCount;
    /// In whole seconds, from the question's build.
    DurationTracker m_AttemptDurationTracker;
};

} // namespace plumette
