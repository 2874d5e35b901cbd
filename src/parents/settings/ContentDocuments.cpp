/*
 * Turns the JSON documents behind the settings screen into texts that are ready to read: the
 * credits become one string, the help an ordered map from question to answer, and the localized
 * documents one string for each language tag. The work happens in the LoadFromJsonFile methods,
 * and the getters use what these stored. They treat bad input differently: malformed credits or
 * how-to-play entries leave the earlier content in place, while a localized document clears its
 * texts before it reads new ones.
 */
#include "parents/settings/ContentDocuments.h"

#include "base/Log.h"
#include "content/localisation/ILocalizationService.h"
#include "data/json/JsonConvert.h"
#include "framework/core/Veltolog.h"
#include "framework/extensions/Lookups.h"
#include "parents/settings/UserPreferences.h"
#include "ui/text/VUIText.h"

namespace plumette {

namespace {

constexpr std::string_view kTextFileTag = "LocalizedTextFileConfiguration";

} // namespace

// Walks the tree depth first. A childless group "Art" with the entries "x" and "y" gives
// "Art\nx\ny\n\n": the name, a line for each entry, and a closing line break after the empty text
// of its children. A named group with children gets a blank line under its name instead.
std::string CreditsConfiguration::Parse(const std::vector<std::shared_ptr<CreditsNode>>& nodes) {
    std::string text;
    for (const auto& node : nodes) {
        if (!node)
            continue;
        if (!node->Name.empty())
            text += node->Name + (node->Children.empty() ? "\n" : "\n\n");
        for (const std::string& entry : node->Entries)
            text += entry + "\n";
        text += Parse(node->Children) + "\n";
    }
    return text;
}

void CreditsConfiguration::LoadFromJsonFile(const JSONFile& document) {
    const Value* credits = document.Values().Find("Credits");
    if (!credits || !credits->Is<ValueList>())
        return;
    try {
        std::vector<std::shared_ptr<CreditsNode>> nodes;
        JsonConvert::FromValue(*credits, nodes);
        // Reached only if the conversion did not throw, so m_Content is never left half replaced.
        m_Content = Parse(nodes);
    } catch (const JsonError&) {
        // Records that do not read leave the text as it was.
    }
}

QuestionAnswerPair::QuestionAnswerPair(const Value& entry)
    : Question(entry.Member("Question").GetOr<std::string>("")),
      Answer(entry.Member("Answer").GetOr<std::string>("")) {
    for (const Value& platform : entry.Member("Platforms").GetOr(ValueList())) {
        if (std::string name = platform.GetOr<std::string>(""); !name.empty())
            Platforms.push_back(std::move(name));
    }
}

// The platform names must match exactly, capitals included, and an entry that lists no platform is
// not shown.
bool HelpConfiguration::ShouldShowQuestionAnswerPair(const QuestionAnswerPair& faq) {
    const auto isOurs = [](const std::string& platform) {
        return platform == "GOOGLEPLAY" || platform == "ANDROID";
    };
    return !faq.Question.empty() && !faq.Answer.empty() && std::ranges::any_of(faq.Platforms, isOurs);
}

void HelpConfiguration::LoadFromJsonFile(const JSONFile& document) {
    const ValueTable& values = document.Values();
    if (values.empty())
        return;
    if (const auto* urls = GetOrNull<ValueTable>(values, "HelpAndFaqUrl"))
        m_HelpAndFaqUrl.Load(*urls);
    // A missing list reads as an empty one and so clears the entries, while a malformed list
    // yields nothing and keeps them. The address above is updated in either case.
    if (auto howToPlay = LoadHowToPlay(GetValueOrDefault<ValueList>(values, "HowToPlay")))
        m_HowToPlay = std::move(*howToPlay);
}

std::optional<HowToPlayEntries> HelpConfiguration::LoadHowToPlay(const ValueList& entries) {
    HowToPlayEntries howToPlay;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const Value& entry = entries[index];
        if (entry.IsNull())
            continue;
        // A document that breaks the shape of one entry is refused whole: the list shown before stays.
        if (!entry.Is<ValueTable>() || !entry.Member("Platforms").Is<ValueList>()) {
            Veltolog::LogErrorFormat(
                UserPreferences::DEBUG_TAG,
                "How-to-play entry {0} of Help.json is no object with a list of platforms.", index);
            return std::nullopt;
        }
        const QuestionAnswerPair pair(entry);
        // The order of the two tests matters: an entry that is not shown never claims its
        // question, so it cannot cause the warning. Of two shown entries with the same question,
        // the first keeps its answer.
        if (ShouldShowQuestionAnswerPair(pair) && !howToPlay.try_emplace(pair.Question, pair.Answer).second)
            Veltolog::LogWarningFormat(
                UserPreferences::DEBUG_TAG,
                "Attempted to add the same {0} twice. Check your Help.json file for conflicts.",
                pair.Question);
    }
    return howToPlay;
}

std::string LocalizedTextFileConfiguration::Title() const {
    return VUIText::GetLocalizedText(TitleLocalizationKey());
}

std::string LocalizedTextFileConfiguration::Text() const {
    const auto locale = CurrentLocale();
    const std::string tag = locale ? locale->ID() : "";
    // The tag is not shortened: "pt-BR" does not find "pt" and goes on to the default language.
    if (const std::string* text = m_Content.Find(tag))
        return *text;
    Veltolog::LogWarningFormat(kTextFileTag, "No localized content found for \"{0}\"; defaulting to \"{1}\".",
                               tag, DEFAULT_LANGUAGE_CODE);
    if (const std::string* text = m_Content.Find(DEFAULT_LANGUAGE_CODE))
        return *text;
    Log::Error("No content found for {}", DEFAULT_LANGUAGE_CODE);
    return "";
}

void LocalizedTextFileConfiguration::LoadFromJsonFile(const JSONFile& document) {
    m_Content.clear();
    if (document.Values().empty())
        Veltolog::LogErrorFormat(kTextFileTag, "Could not load {0} from config file.", Key());
    for (const auto& [tag, entry] : document.Values()) {
        if (!entry.Is<ValueTable>())
            continue;
        // Creates the text even if the entry has no "Content" list. Text() then finds an empty
        // string for that language and does not fall back to English.
        std::string& text = m_Content[tag];
        // The last line gets its line break too, so ["a", "b"] becomes "a\nb\n".
        for (const Value& line : entry.Member("Content").GetOr(ValueList()))
            text += line.GetOr<std::string>("") + "\n";
    }
}

} // namespace plumette
