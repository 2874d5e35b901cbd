#pragma once

#include "data/abtest/ABTestConfiguration.h"
#include "framework/startup/ModuleInitializer.h"

namespace plumette {

/// Describes the player to the data server, which may put them in a test group and serve that group other
/// documents. No query is sent before Initialize, so that the first already carries the description.
namespace ABTest {

inline constexpr std::string_view PARAMETER_URI = "ab";

void Initialize();
bool IsInitialized();
/// Null before Initialize.
ABTestConfiguration* Configuration();

/// The description, which is reported to telemetry each time it is made.
std::string ParameterJsonContent(bool humanReadable, bool keysAlphabetical);
std::string ParameterURIContent(bool humanReadable, bool keysAlphabetical);

void SetIsUserEligible(bool isEligible);
bool IsAbInformationAvailable();

} // namespace ABTest

/// Holds only the switch that every module has.
class ABTestSettings : public ModuleSettings {};

/// The start-up step of the A/B tests.
class ABTestInitializer : public ModuleInitializer<ABTestSettings> {
protected:
    bool IsModuleInitialized() const override { return ABTest::IsInitialized(); }
    void InitializeModule() override {
        ABTest::Initialize();
        OnSuccess();
    }
};

} // namespace plumette
