#include "support/TestPlatform.h"

#include "engine/scene/World.h"

#include <fstream>

namespace plumette {

TestPlatform::TestPlatform(std::string_view settings)
    : m_Options{.assetDir = "assets", .dataDir = DataDir(), .headless = true} {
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

bool StepUntil(const std::function<bool()>& done, float seconds) {
    constexpr float kFrame = 1.0f / 30;
    for (; seconds > 0 && !done(); seconds -= kFrame)
        World::Step(kFrame);
    return done();
}

} // namespace plumette
