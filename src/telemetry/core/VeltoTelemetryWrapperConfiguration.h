#pragma once

#include "data/config/FilterableConfiguration.h"

#include <optional>

namespace plumette {

/// The document "Telemetry". Loading it also decides which services are active.
class VeltoTelemetryWrapperConfiguration : public SwrveDynamicConfiguration {
public:
    std::string Key() const override { return "Telemetry"; }

    bool IsConsoleEnabled = false;
    /// No document can turn this on: it has every event rewrite a file.
    bool IsEventNameCollectionEnabled = false;
    bool IsServiceDebuggingEnabled = false;
    bool IsServiceLoggingEnabled = false;
    bool IsSearchAdAttributesEnabled = false;
    /// None before the first document, and where it holds null.
    std::optional<std::string> AppNameLocalizationKey;
    std::optional<std::string> EmailRecipient;
    /// In seconds.
    int TimerCutoff = 0;
    /// None before the first document.
    std::optional<std::vector<std::string>> ListOfServices;
    /// The modules whose versions are reported.
    std::vector<std::string> ModulesUserProperties = DefaultModules();

protected:
    void LoadFromJsonFile(const JSONFile& document) override;

private:
    static std::vector<std::string> DefaultModules();
};

/// The members of a document's list, as texts; none when it has no such list.
std::vector<std::string> GetTextList(const JSONFile& document, std::string_view key);

} // namespace plumette
