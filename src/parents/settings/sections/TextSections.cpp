/*
 * Fills the folding text rows of the settings. Initialize leaves a text waiting in m_Content, and
 * the start of the first opening moves it into the display. The credits also scroll by themselves
 * in a loop, while the how-to-play text is built from localised pairs and rebuilt when the locale
 * changes.
 */
#include "parents/settings/sections/TextSections.h"

#include "base/Text.h"
#include "content/localisation/ILocalizationService.h"
#include "engine/scene/Time.h"
#include "ui/text/VUIText.h"
#include "ui/text/VUITextContent.h"

namespace plumette {

void TextSection::Describe(Fields<TextSection>& fields) {
    fields.Inherit<SettingsSection>().Add("m_ContentDisplay", &TextSection::m_ContentDisplay);
}

void TextSection::OnCreate() {
    if (m_Expandable)
        m_Expandable->OpenStarted.Add(this, &TextSection::ShowWaitingContent);
}

void TextSection::ShowWaitingContent() {
    // The exchange empties m_Content, so later openings set nothing until Initialize supplies a
    // new text. An empty string still counts as a text and is set.
    if (const auto content = std::exchange(m_Content, std::nullopt); content && m_ContentDisplay)
        m_ContentDisplay->SetValue(*content);
}

void CreditsSection::Describe(Fields<CreditsSection>& fields) {
    using Self = CreditsSection;
    fields.Inherit<TextSection>().Add("m_Scroller", &Self::m_Scroller);
    fields.Add("m_AutoScrollTime", &Self::m_AutoScrollTime).Add("m_ScrollEndDelay", &Self::m_ScrollEndDelay);
}

void CreditsSection::AutoScroll() {
    // The remainder makes the loop: with 180 and 5 seconds, 90 gives position 0.5, 180 to 185 is
    // clamped to 0 as the hold at the end, and 185 wraps to 0 seconds, position 1.
    // m_AutoScrollTime must be above zero, as it divides.
    m_CurrentScrollTime = std::fmod(m_CurrentScrollTime + Time::Delta(), m_AutoScrollTime + m_ScrollEndDelay);
    if (m_Scroller)
        m_Scroller->SetVerticalNormalizedPosition(Clamp01(1 - m_CurrentScrollTime / m_AutoScrollTime));
}

void CreditsSection::Initialize(const SettingsConfiguration& configuration) {
    m_Content = TrimEnd(configuration.Credits(), "\n");
}

std::string HowToPlaySection::ToString(const HowToPlayEntries& faq) {
    std::string text;
    for (const auto& [questionKey, answerKey] : faq) {
        const std::string question = VUIText::GetLocalizedText(questionKey);
        const std::string answer = VUIText::GetLocalizedText(answerKey);
        // Bold is closed and opened again around each line break in the question, so no bold span
        // crosses a line.
        if (!question.empty() && !answer.empty())
            text += "<b>" + Replace(question, "\n", "</b>\n<b>") + "</b>\n" + answer + "\n";
        text += "\n";
    }
    return std::string(Trim(text, "\n"));
}

void HowToPlaySection::Initialize(const SettingsConfiguration& configuration) {
    m_Content = ToString(configuration.HowToPlay());
}

void HowToPlaySection::RegisterDelegates() {
    if (const auto localization = CoreServices::Get<ILocalizationService>())
        localization->LocaleUpdated.Add(this, &HowToPlaySection::OnLocaleUpdated);
    if (m_ContentDisplay)
        m_ContentDisplay->LayoutCompleted.Add(this, &HowToPlaySection::RequestConstraintsUpdate);
}

void HowToPlaySection::UnregisterDelegates() {
    if (const auto localization = CoreServices::Get<ILocalizationService>())
        localization->LocaleUpdated.RemoveAll(this);
    if (m_ContentDisplay)
        m_ContentDisplay->LayoutCompleted.RemoveAll(this);
}

void HowToPlaySection::OnLocaleUpdated() {
    if (m_Configuration)
        Initialize(*m_Configuration);
    // Does not wait for an opening, so a section that is already open changes language too.
    ShowWaitingContent();
}

void HowToPlaySection::OnFrame() {
    // Layout completions only raise the flag, so several of them between two frames cost one
    // update.
    if (std::exchange(m_IsConstraintsUpdateRequested, false) && m_Expandable)
        m_Expandable->UpdateConstraints();
}

} // namespace plumette
