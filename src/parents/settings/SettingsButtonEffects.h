#pragma once

// The keys of the settings that lead out of the game.

#include "parents/gate/AgeGate.h"
#include "parents/settings/SettingsConfiguration.h"
#include "ui/buttons/VUIButtonEffect.h"

namespace plumette {

/// Does its work only once its preconditions hold and the parental gate has been passed.
class AgeGateButtonEffect : public VUIButtonEffect, public ISettingsConfigurable {
public:
    static void Describe(Fields<AgeGateButtonEffect>& fields);

    void SetConfiguration(const SettingsConfiguration& configuration) override;

    bool UseAgeGate = true;
    /// As configured. The gate itself always opens by its usual action.
    std::string AgeGateFlowAction = "GO_TO_AGE_GATE";

protected:
    virtual bool ArePreconditionsSatisfied() { return true; }
    virtual void OnAgeGateCancellation() {}
    virtual void OnAgeGateFailure() {}
    virtual void OnAgeGateSuccess() {}

    void OnButtonReleased(IVUIButton& button) override;
    void OnConfigurationUpdated(const VeltoUIConfiguration& configuration) override;

    /// Has the launch's until the view hands one over.
    Ref<const SettingsConfiguration> m_Configuration = &SettingsInitializer::Configuration();

private:
    AgeGate::eChallengeType m_ChallengeType = AgeGate::eChallengeType::DEFAULT;
    bool m_ShowLeavingAgeGate = true;
};

/// Offline, it shows the no-internet prompt in place of the gate.
class OnlineButtonEffect : public AgeGateButtonEffect {
protected:
    bool ArePreconditionsSatisfied() override;
};

/// Opens one of the configuration's links, in the web view or the browser.
class OpenUrlButtonEffect : public OnlineButtonEffect {
public:
    static void Describe(Fields<OpenUrlButtonEffect>& fields);

    void OpenUrl() { OpenUrl(m_Configuration->GetUrl(m_UrlType), m_UseNativeWebView); }
    /// What the web view runs for the effect's script.
    virtual std::string ProcessJavascript(const std::string& source) const { return source; }

protected:
    virtual void OpenUrl(const std::string& url, bool useNativeView);

    void OnAgeGateSuccess() override { OpenUrl(); }

private:
    void OpenNativeWebView(const std::string& url) const;

    SettingsConfiguration::eUrlType m_UrlType = SettingsConfiguration::eUrlType::NONE;
    bool m_UseNativeWebView = false;
    /// The resource path of a text, if any.
    std::string m_JavascriptSource;
};

/// A link whose page also exists as a text, for platforms without a web view.
class UrlAltPopupButtonEffect : public OpenUrlButtonEffect {
public:
    static void Describe(Fields<UrlAltPopupButtonEffect>& fields);

    virtual std::string Title() const = 0;
    virtual std::string Text() const = 0;
    bool IsWebViewAvailable() const { return true; }
    /// Shows the text in a prompt.
    void OpenAlternatePopup() const;

private:
    bool m_IsMessageTextScrollable = true;
};

class PrivacyPolicyButtonEffect : public UrlAltPopupButtonEffect {
public:
    std::string Title() const override { return m_Configuration->PrivacyPolicyTitle(); }
    std::string Text() const override { return m_Configuration->PrivacyPolicy(); }
};

class UserAgreementButtonEffect : public UrlAltPopupButtonEffect {
public:
    std::string Title() const override { return m_Configuration->UserAgreementTitle(); }
    std::string Text() const override { return m_Configuration->UserAgreement(); }
};

/// Its script finds the system and the device's model in the variable veltoFormData.
class HelpAndFaqOpenUrlButtonEffect : public UrlAltPopupButtonEffect {
public:
    /// Escaped for a quoted script string.
    static std::string GetDeviceInfo();

    std::string Title() const override { return m_Configuration->HelpAndFaqTitle(); }
    std::string Text() const override { return m_Configuration->HelpAndFaq(); }
    std::string ProcessJavascript(const std::string& source) const override;
};

/// The rating mark of the settings, which behaves as their document says.
class ESRBButtonEffect : public UrlAltPopupButtonEffect {
public:
    std::string Title() const override { return ""; }
    std::string Text() const override { return ""; }

protected:
    void OnCreate() override;
    void OnButtonReleased(IVUIButton& button) override;
    void OpenUrl(const std::string& url, bool useNativeView) override;
};

/// This game has no built-in list of the studio's apps, so it only warns.
class MoreAppsButtonEffect : public OnlineButtonEffect {
protected:
    void OnAgeGateSuccess() override;
};

class RateThisAppButtonEffect : public OnlineButtonEffect {
protected:
    void OnAgeGateSuccess() override;
};

} // namespace plumette
