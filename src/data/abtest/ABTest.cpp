/*
 * Keeps one A/B test configuration per run and describes it as JSON or as URI-escaped JSON.
 * Initialize has to come first: until then the description is empty, the information counts as
 * unavailable, and setting eligibility does nothing.
 */
#include "data/abtest/ABTest.h"

#include "base/Format.h"
#include "base/Uri.h"
#include "data/json/VeltoJson.h"
#include "platform/PerRun.h"
#include "telemetry/core/VeltoTelemetry.h"

namespace plumette::ABTest {
namespace {

struct State {
    std::shared_ptr<ABTestConfiguration> configuration;
    bool isInitialized = false;
};

} // namespace

void Initialize() {
    State& state = PerRun<State>();
    // A repeated call changes nothing, so the values are not loaded twice in a run.
    if (state.configuration)
        return;
    state.configuration = DynamicConfiguration::Create<ABTestConfiguration>();
    // Local values go in before Load. The flag is set after Load returns, so while it runs
    // Configuration() already gives the object but IsInitialized() is still false.
    state.configuration->SetLocalValues();
    state.configuration->Load();
    state.isInitialized = true;
}

bool IsInitialized() {
    return PerRun<State>().isInitialized;
}

ABTestConfiguration* Configuration() {
    return PerRun<State>().configuration.get();
}

std::string ParameterJsonContent(bool humanReadable, bool keysAlphabetical) {
    const ABTestConfiguration* user = Configuration();
    if (!user)
        return "";
    // Only the first group is described; with no groups, a default one stands in.
    const ABTestUserGroup group = user->UserGroups().empty() ? ABTestUserGroup() : user->UserGroups().front();
    ValueTable description{{"Language", user->Language()},
                           {"IsUserNew", user->IsUserNew()},
                           {"IsUserEligible", user->IsUserEligible()},
                           {"IsInternal", user->IsInternal()},
                           {"IsUserReinstall", user->IsUserReinstall()}};

    TelemetryParameters details;
    // Copied before "UserGroups" joins the table, so the event gets the group as three plain texts
    // instead. Each call logs this event, including calls through ParameterURIContent.
    for (const auto& [name, value] : description)
        details[name] = value.ToString();
    details["UserGroupName"] = group.Name;
    details["UserGroupVariant"] = group.Variant;
    details["ConfigsAffected"] = group.JoinedConfigs();
    VeltoTelemetry::LogEvent("ABTest_DetailsSent", details);

    // An incomplete group gives an empty list in the JSON, though its fields were still logged
    // above.
    description["UserGroups"] = group.IsComplete() ? ValueList{group.ToTable()} : ValueList();
    return *VeltoJson::jsonEncode(description, humanReadable, keysAlphabetical);
}

std::string ParameterURIContent(bool humanReadable, bool keysAlphabetical) {
    return Uri::Escape(ParameterJsonContent(humanReadable, keysAlphabetical));
}

void SetIsUserEligible(bool isEligible) {
    if (Configuration())
        Configuration()->SetIsUserEligible(isEligible);
}

bool IsAbInformationAvailable() {
    return Configuration() && Configuration()->IsAbInformationAvailable();
}

} // namespace plumette::ABTest
