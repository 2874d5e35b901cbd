/*
 * Fills the telemetry settings from a JSON document and passes the list of services on to
 * TelemetryServiceManager. A key that is absent falls back to a default, except that the module
 * list then stays as it was.
 */
#include "telemetry/core/VeltoTelemetryWrapperConfiguration.h"

#include "telemetry/core/TelemetryServiceManager.h"

namespace plumette {

std::vector<std::string> GetTextList(const JSONFile& document, std::string_view key) {
    std::vector<std::string> texts;
    for (const Value& item : document.GetObjectValue(key).GetOr(ValueList()))
        texts.push_back(item.ToString());
    return texts;
}

std::vector<std::string> VeltoTelemetryWrapperConfiguration::DefaultModules() {
    return {"AgeGate",          "Amplitude",
            "VeltoSettings",    "VeltoTelemetryWrapper",
            "com.velto.abtest", "com.velto.veltonetwork",
            "DataServerClient", "RateThisApp"};
}

void VeltoTelemetryWrapperConfiguration::LoadFromJsonFile(const JSONFile& document) {
    // 5,184,000 seconds, the cutoff when the document names none.
    constexpr int kSixtyDays = 60 * 24 * 60 * 60;
    IsConsoleEnabled = document.GetBoolValue("ShowConsoleWindow");
    IsEventNameCollectionEnabled = false;
    IsServiceDebuggingEnabled = document.GetBoolValue("EnableServiceDebug");
    IsServiceLoggingEnabled = document.GetBoolValue("EnableServiceLogging");
    IsSearchAdAttributesEnabled = document.GetBoolValue("EnableSearchAdsAttributes");
    AppNameLocalizationKey = document.GetStringValue("AppTitleLocalizationKey", "APP_TITLE");
    EmailRecipient = document.GetStringValue("EmailRecipient", "telemetry@velto.example");
    TimerCutoff = document.GetIntValue("TimerCutoff", kSixtyDays);

    ListOfServices = GetTextList(document, "ListOfServices");
    // The second argument tells a document without the key from one with an empty list, since
    // GetTextList gives an empty vector for both.
    TelemetryServiceManager::UpdateActiveServices(*ListOfServices, !document.ContainsKey("ListOfServices"));

    if (document.ContainsKey("ModulesUserProperties")) {
        // Starting again from the defaults keeps a second load from piling its names onto those of
        // the first. The document can add modules but not take a default one away.
        ModulesUserProperties = DefaultModules();
        std::ranges::move(GetTextList(document, "ModulesUserProperties"),
                          std::back_inserter(ModulesUserProperties));
    }
}

} // namespace plumette
