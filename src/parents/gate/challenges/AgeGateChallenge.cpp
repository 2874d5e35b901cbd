/*
 * Judges an answer, counts it, and hands the outcome to AgeGateTelemetry before returning it to
 * the gate.
 */
#include "parents/gate/challenges/AgeGateChallenge.h"

#include "parents/gate/AgeGateTelemetry.h"
#include "ui/text/VUIText.h"

namespace plumette {

std::string AgeGateUtilities::GetLocalizedText(const std::string& key) {
    return VUIText::GetLocalizedText(key, key);
}

AgeGateChallenge::AgeGateChallenge() {
    m_AttemptDurationTracker.Begin();
}

AgeGateChallenge::eResponse AgeGateChallenge::Attempt(const std::string& value) {
    if (!IsComplete(value))
        return eResponse::NONE;

    ++m_AttemptsCount;
    eResponse response = eResponse::SUCCESS;
    // With a limit of 2, the first wrong answer makes the count 1 and gives RETRY; the second
    // makes it 2 and gives FAIL.
    if (!IsValidResponse(value))
        response = ++m_FailedAttemptsCount < MaxRetryCount() ? eResponse::RETRY : eResponse::FAIL;

    const auto seconds = static_cast<std::int64_t>(m_AttemptDurationTracker.CurrentTimeElapsed());
    AgeGateTelemetry::AddProperty("duration", std::to_string(seconds));
    AgeGateTelemetry::AddProperty("attempts", std::to_string(m_AttemptsCount));
    // The question is settled unless another try is allowed.
    if (response != eResponse::RETRY)
        m_AttemptDurationTracker.End();
    // RETRY is reported as "Failed" too. The properties must be stored before AttemptAgeGate,
    // which logs them.
    AgeGateTelemetry::AddProperty("attempt_result", response == eResponse::SUCCESS ? "Succeed" : "Failed");
    AgeGateTelemetry::AttemptAgeGate();
    return response;
}

} // namespace plumette
