#pragma once

// The sections that fold open on a text.

#include "parents/settings/sections/SettingsSection.h"

namespace plumette {

class VUITextContent;

/// Keeps its text back until it is first opened, since setting it is slow.
class TextSection : public SettingsSection {
public:
    static void Describe(Fields<TextSection>& fields);

protected:
    void OnCreate() override;
    void ShowWaitingContent();

    Ref<VUITextContent> m_ContentDisplay;
    /// Nothing once it has been shown.
    std::optional<std::string> m_Content;
};

class CreditsSection : public TextSection {
public:
    static void Describe(Fields<CreditsSection>& fields);

    /// Called in every frame, this rolls the credits down, holds them and starts over.
    void AutoScroll();

protected:
    void Initialize(const SettingsConfiguration& configuration) override;

private:
    Ref<canvas::ScrollView> m_Scroller;
    // In seconds.
    float m_AutoScrollTime = 180;
    float m_ScrollEndDelay = 5;
    float m_CurrentScrollTime = 0;
};

/// Takes its text anew in each language, and shows it at once.
class HowToPlaySection : public TextSection {
public:
    /// In the current language, with the questions in bold. An entry that lacks a text is left out.
    static std::string ToString(const HowToPlayEntries& faq);

    HowToPlaySection() { m_Content = ""; }

protected:
    void Initialize(const SettingsConfiguration& configuration) override;
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void OnFrame() override;

private:
    void RequestConstraintsUpdate() { m_IsConstraintsUpdateRequested = true; }
    void OnLocaleUpdated();

    bool m_IsConstraintsUpdateRequested = false;
};

} // namespace plumette
