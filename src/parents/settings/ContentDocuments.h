#pragma once

// The documents that hold the longer texts of the settings screen.

#include "data/config/ConfigurationRecords.h"
#include "data/config/FilterableConfiguration.h"

#include <boost/describe/class.hpp>

namespace plumette {

/// A group of the credits.
struct CreditsNode {
    std::string Name;
    std::vector<std::shared_ptr<CreditsNode>> Children;
    std::vector<std::string> Entries;
};
BOOST_DESCRIBE_STRUCT(CreditsNode, (), (Name, Children, Entries))

/// The document "Credits", flattened into one text, the same in every language. A malformed one leaves the
/// text as it was.
class CreditsConfiguration : public SwrveDynamicConfiguration {
public:
    static std::string Parse(const std::vector<std::shared_ptr<CreditsNode>>& nodes);

    std::string Key() const override { return "Credits"; }
    const std::string& Content() const { return m_Content; }

protected:
    void LoadFromJsonFile(const JSONFile& document) override;

private:
    std::string m_Content;
};

/// From a question's localisation key to its answer's.
using HowToPlayEntries = OrderedMap<std::string, std::string>;

/// One entry of the help.
struct QuestionAnswerPair {
    explicit QuestionAnswerPair(const Value& entry);

    std::string Question;
    std::string Answer;
    std::vector<std::string> Platforms;
};

/// The document "Help".
class HelpConfiguration : public SwrveDynamicConfiguration {
public:
    static bool ShouldShowQuestionAnswerPair(const QuestionAnswerPair& faq);

    std::string Key() const override { return "Help"; }
    const HowToPlayEntries& HowToPlay() const { return m_HowToPlay; }
    std::string HelpAndFaqUrl() const { return m_HelpAndFaqUrl.Url(); }

protected:
    void LoadFromJsonFile(const JSONFile& document) override;

private:
    /// Nothing when an entry is no object or lists no platforms.
    static std::optional<HowToPlayEntries> LoadHowToPlay(const ValueList& entries);

    HowToPlayEntries m_HowToPlay;
    LocalizedUrl m_HelpAndFaqUrl;
};

/// One text for each locale: `{"en": {"Content": ["line", ...]}, ...}`.
class LocalizedTextFileConfiguration : public SwrveDynamicConfiguration {
public:
    static constexpr const char* DEFAULT_LANGUAGE_CODE = "en";

    virtual std::string TitleLocalizationKey() const = 0;
    std::string Title() const;
    /// For exactly the current locale's tag, or else in English.
    std::string Text() const;

protected:
    void LoadFromJsonFile(const JSONFile& document) override;

private:
    OrderedMap<std::string, std::string> m_Content;
};

class PrivacyPolicyConfiguration : public LocalizedTextFileConfiguration {
public:
    std::string Key() const override { return "PrivacyPolicy"; }
    std::string TitleLocalizationKey() const override { return "SETTINGS_PRIVACY_POLICY_BUTTON"; }
};

class UserAgreementConfiguration : public LocalizedTextFileConfiguration {
public:
    std::string Key() const override { return "UserAgreement"; }
    std::string TitleLocalizationKey() const override { return "SETTINGS_USER_AGREEMENT_BUTTON"; }
};

class HelpAndFaqConfiguration : public LocalizedTextFileConfiguration {
public:
    std::string Key() const override { return "HelpAndFaq"; }
    std::string TitleLocalizationKey() const override { return "SETTINGS_HELP_BUTTON"; }
};

} // namespace plumette
