/*
 * Fills the cloud saving settings from a document, with a default for each value it lacks. The
 * constructor passes an empty document, so a new object starts out disabled.
 */
#include "data/cloud/CloudConfiguration.h"

#include "framework/extensions/Lookups.h"
#include "platform/PlatformSettings.h"

namespace plumette {

void CloudConfiguration::LoadFromJsonFile(const JSONFile& document) {
    const ValueTable& values = document.Values();
    const std::string origin = PlatformSettings::Origin("cloudSaving.host");
    m_Enabled = GetValue(values, "Enabled", false);
    m_DistributeNewIDs = GetValue(values, "DistributeNewIDs", false);
    m_BatchTime = GetValue(values, "BatchTime", 30.0f);
    m_BatchLimit = GetValue(values, "BatchLimit", 5);
    // Without an origin the default stays empty, rather than becoming a path with no host.
    m_TargetUrl = GetValue(values, "Url", origin.empty() ? origin : origin + "/live/login");
    m_TargetStagingUrl = GetValue(values, "StagingUrl", origin.empty() ? origin : origin + "/staging/login");
    m_AccountTable = GetValue(values, "AccountTable", "VeltoAccountIDs");
}

} // namespace plumette
