/*
 * Makes the questions that are answered by typing and judges the two age kinds. Reset fills the
 * title and, for some kinds, a prompt; the digits, the product and the access code also set
 * m_Answer. The age kinds have no fixed answer: they hold the number against the clock or a range,
 * and can save the birth year.
 */
#include "parents/gate/challenges/TypedChallenges.h"

#include "ads/core/AdvertisementHelper.h"
#include "base/Format.h"
#include "base/Text.h"
#include "data/saving/SaveManager.h"
#include "engine/scene/Random.h"
#include "parents/gate/AgeGateBuilder.h"
#include "parents/gate/AgeGateTelemetry.h"
#include "parents/gate/ui/AgeGateViewUI.h"
#include "platform/device/Clock.h"

#include <array>
#include <fmt/format.h>

namespace plumette {

namespace {

using AgeGateUtilities::GetLocalizedText;

constexpr std::array kFirstFactors{2, 3, 4, 6, 7, 8, 9};
constexpr std::array kSecondFactors{2, 10};
// Ends the search for a new product even if the draws keep repeating; the factors give 14
// different products.
constexpr int kMaxDraws = 200;

void RecordBirthYear(int year) {
    SaveManager::Instance().Save(AgeGate::BIRTHYEAR, year);
    AdvertisementHelper::UpdateUnderageStatus();
}

} // namespace

SequenceChallenge::SequenceChallenge() {
    AgeGateTelemetry::AddProperty("gate_type", "Sequence");
}

void SequenceChallenge::Reset() {
    m_Answer.clear();
    std::vector<std::string> words;
    for (int index = 0; index < Length; ++index) {
        const std::string digit = std::to_string(Random::Range(0, 10));
        m_Answer += digit;
        if (std::string word = GetLocalizedText("AGEGATE_" + digit); !word.empty())
            words.push_back(std::move(word));
    }
    m_Prompt = Join(words, ", ");
    m_Title = GetLocalizedText("AGEGATE_NUMBERS");
}

std::string MultiplicationChallenge::LocalizeNumber(int value) {
    std::string text;
    // Each digit is looked up by itself, so 20 needs the texts for 2 and 0. A digit without a text
    // is shown plain.
    for (const char digit : std::to_string(value)) {
        const std::string plain(1, digit);
        const std::string localized = VUIText::GetLocalizedText("AGEGATE_DIGIT_" + plain);
        text += localized.empty() ? plain : localized;
    }
    return text;
}

void MultiplicationChallenge::Reset() {
    const std::string previous = m_Answer;
    int left = 0;
    int right = 0;
    // The answer still equals the previous one on entry, so at least one draw is made.
    for (int draw = 0; draw < kMaxDraws && m_Answer == previous; ++draw) {
        left = Random::Pick(kFirstFactors);
        right = Random::Pick(kSecondFactors);
        m_Answer = std::to_string(left * right);
    }
    // Swapped after the product is taken: 7 and 10 may read as 10 x 7, and the answer stays 70.
    if (Random::Range(0, 2) == 0)
        std::swap(left, right);
    m_Prompt = fmt::format("{} x {} = ?", LocalizeNumber(left), LocalizeNumber(right));
    m_Title = GetLocalizedText("AGEGATE_MULTIPLICATION");
}

BirthYearChallenge::BirthYearChallenge(AgeGateViewUI* ui) {
    if (ui)
        ui->UseBirthYearLayout();
    AgeGateTelemetry::AddProperty("gate_type", "BirthYear");
}

void BirthYearChallenge::Reset() {
    m_Title = GetLocalizedText("AGEGATE_YOB");
}

// Compares years alone, without the month. With the default ages and a clock at 2030, 2016 gives
// 14 and passes, while 2017 gives 13 and fails. For a mixed audience a pass also saves the year,
// so this is more than a check.
bool BirthYearChallenge::IsValidResponse(const std::string& input) {
    const std::optional<int> year = ParseInt(input, NumberStyle::Any);
    if (!year)
        return false;
    const int age = Clock::Now().Year() - *year;
    if (age < (IsMixedAudience ? MinAge : AdultAge) || age > MaxAge)
        return false;
    if (IsMixedAudience)
        RecordBirthYear(*year);
    return true;
}

void MixedAudienceChallenge::Reset() {
    m_Title = GetLocalizedText("AGEGATE_DISABLE_ADS");
    m_Prompt = GetLocalizedText("AGEGATE_AGE");
}

// Empty or overlong text gives NONE, and FAIL is left for what is out of range or no number. With
// a range of 3 to 99, 12 typed in 2030 saves 2018.
AgeGateChallenge::eResponse MixedAudienceChallenge::Attempt(const std::string& value) {
    if (!IsValidResponse(value))
        return eResponse::NONE;
    const std::optional<int> age = ParseInt(value);
    if (!age || *age < MinAge || *age > MaxAge)
        return eResponse::FAIL;
    RecordBirthYear(Clock::Now().Year() - *age);
    return eResponse::SUCCESS;
}

void AccessCodeChallenge::Reset() {
    // A request's limit is set after the first question, and so allows one retry at most.
    SetMaxRetryCount(0);
    m_AttemptsCount = 1;
    const auto settings = AccessCodeAgeGate::Instance();
    // Read again at each Reset; without the asset the answer is emptied, not left over.
    m_Answer = settings ? settings->AccessCode() : "";
    m_Title = "Please Enter Access Code";
}

void AccessCodeAgeGate::Describe(Fields<AccessCodeAgeGate>& fields) {
    fields.Add("m_AccessCode", &AccessCodeAgeGate::m_AccessCode);
}

void AccessCodeAgeGate::Show(Callback<> callback) {
    AgeGateBuilder gate;
    gate.ChallengeType = AgeGate::eChallengeType::ACCESS_CODE;
    gate.ShowLeavingAgeGate = false;
    gate.Succeeded.Add(std::move(callback));
    gate.ShowAgeGate();
}

} // namespace plumette
