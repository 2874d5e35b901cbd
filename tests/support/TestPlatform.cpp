#include "support/TestPlatform.h"

#include "app/RegisterAllTypes.h"

#include <fstream>

namespace plumette {

TestPlatform::TestPlatform(std::string_view settings)
    : m_Options{.assetDir = "assets", .dataDir = DataDir(), .headless = true} {
    // The services above the platform load settings assets as they come up.
    RegisterAllTypes();
    if (!settings.empty()) {
        m_Options.settingsFile = m_Folder / "settings.yaml";
        std::ofstream(m_Options.settingsFile) << settings;
    }
    Restart();
}

void TestPlatform::Restart() {
    Stop();
    m_Platform.emplace(m_Options);
}

} // namespace plumette
