#include "data/config/Metadata.h"

#include "framework/core/Veltolog.h"
#include "framework/extensions/Lookups.h"
#include "framework/metadata/ProjectMetadata.h"

namespace plumette {
namespace {

struct ClassModule {
    std::string_view className, moduleName;
};

constexpr ClassModule kClassModules[] = {
    {"ABTestConfiguration", "com.velto.abtest"},
    {"AmplitudeConfiguration", "Amplitude"},
    {"AdvertisementHelperConfiguration", "com.velto.veltonetwork"},
    {"AgeGateConfiguration", "AgeGate"},
    {"VeltoNetworkConfiguration", "com.velto.veltonetwork"},
    {"VeltoNetworkCreativesConfiguration", "com.velto.veltonetwork"},
    {"VeltoNetworkDistributionConfiguration", "com.velto.veltonetwork"},
    {"VeltoNetworkHubButtonConfiguration", "com.velto.veltonetwork"},
    {"VeltoNetworkHubCampaignConfiguration", "com.velto.veltonetwork"},
    {"VeltoNetworkHubConfiguration", "com.velto.veltonetwork"},
    {"VeltoNetworkHubLayoutConfiguration", "com.velto.veltonetwork"},
    {"VeltoTelemetryWrapperConfiguration", "VeltoTelemetryWrapper"},
    {"VeltoUIConfiguration", "VeltoUI"},
    {"ConfigurationManagerConfiguration", "Configuration"},
    {"CreditsConfiguration", "VeltoSettings"},
    {"CrossPromoConfiguration", "com.velto.veltonetwork"},
    {"DataServerClientConfiguration", "DataServerClient"},
    {"HelpAndFaqConfiguration", "VeltoSettings"},
    {"HelpConfiguration", "VeltoSettings"},
    {"LegalPopupConfiguration", "LegalRequirements"},
    {"LocalizationConfiguration", "com.velto.localization"},
    {"LocalizationManagerConfiguration", "Localization"},
    {"NetworkConfiguration", "HardwareManager"},
    {"NativeWebViewConfiguration", "NativeUtilities"},
    {"OverridesConfiguration", "com.velto.localization"},
    {"PathsConfiguration", "AssetDownloader"},
    {"PrivacyPolicyConfiguration", "VeltoSettings"},
    {"RateThisAppConfiguration", "RateThisApp"},
    {"SaveManagerConfiguration", "SaveManager"},
    {"SettingsConfiguration", "VeltoSettings"},
    {"StructureConfiguration", "AssetDownloader"},
    {"UpdatesConfiguration", "Updates"},
    {"UserAgreementConfiguration", "VeltoSettings"},
    {"ValidatedTimeConfiguration", "Utilities"},
    {"AppsFlyerConfiguration", "AppsFlyer"},
    {"SuperAwesomeConfiguration", "SuperAwesome"},
};

const ModuleMetadata* FindModule(std::string_view className) {
    const auto* entry = std::ranges::find(kClassModules, className, &ClassModule::className);
    if (entry != std::end(kClassModules)) {
        const auto project = ProjectMetadata::Instance();
        return project ? project->GetModuleMetadata(entry->moduleName) : nullptr;
    }
    Veltolog::LogErrorFormat(
        "Metadata", "Unable to locate module name \"{0}\" in the type-to-module-name-map.", className);
    return nullptr;
}

} // namespace

ValueTable Metadata::CreateHashtable(std::string_view className) {
    const ModuleMetadata* module = FindModule(className);
    ValueTable block;
    if (const auto sdkVersion = module && module->SdkVersion ? module->SdkVersion->ToVersion() : std::nullopt)
        block["SdkVersion"] = sdkVersion->ToString();
    const auto version = module ? module->Version.ToVersion() : std::nullopt;
    block["Version"] = version ? version->ToString() : "0";
    return block;
}

void Metadata::Load(const ValueTable& root) {
    const auto text = GetValue<Value>(root, "Metadata").Member("Version").GetOr<std::string>("");
    if (!text.empty())
        SetVersion(Version::Parse(text).value_or(Version{0, 0, 0}));
}

void Metadata::SetVersion(Version version) {
    const Version previous = std::exchange(m_Version, version);
    if (previous != version && previous != Version())
        VersionChanged(previous, version);
}

} // namespace plumette
