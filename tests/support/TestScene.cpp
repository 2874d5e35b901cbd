/*
 * Drives the engine for tests in fixed steps of a thirtieth of a second, loads scenes from text,
 * and finds their objects by path. Test assets share one temporary folder for the whole process,
 * made at the first asset and dropped when they are removed.
 */
#include "support/TestScene.h"

#include "app/RegisterAllTypes.h"
#include "base/Files.h"
#include "base/Text.h"
#include "support/TempFolder.h"

#include <optional>

namespace plumette {

void StepFrames(int count) {
    for (int frame = 0; frame < count; ++frame)
        World::Step(kTestFrameSeconds);
}

void StepSeconds(float seconds) {
    // Rounds to the nearest frame: 0.5 seconds is 15 steps, and 0.01 seconds is none.
    StepFrames(RoundToInt(seconds / kTestFrameSeconds));
}

bool StepUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is asked before each step, so one that already holds costs no frame. It is
    // asked once more at the end, which also counts the last frame; 10 seconds allow 300.
    for (int frames = RoundToInt(seconds / kTestFrameSeconds); frames > 0 && !condition(); --frames)
        StepFrames();
    return condition();
}

Ref<Scene> LoadTestScene(std::string_view yaml) {
    RegisterAllTypes();
    return Scenes::Add("Test", DataNode::Parse(yaml));
}

namespace {

/// The folder of the test assets, searched before the packed ones while it holds any.
std::optional<TempFolder>& TestAssets() {
    static std::optional<TempFolder> folder;
    return folder;
}

} // namespace

void AddTestAsset(const std::filesystem::path& file, std::string_view content) {
    if (!TestAssets()) {
        TestAssets().emplace();
        Resources::AddFolder(TestAssets()->Path());
    }
    std::filesystem::create_directories((TestAssets()->Path() / file).parent_path());
    Files::Write(TestAssets()->Path() / file, content);
}

void RemoveTestAssets() {
    if (TestAssets()) {
        // The folder is unregistered while its path is still known; the reset then deletes it and
        // lets the next asset start a new one.
        Resources::RemoveFolder(TestAssets()->Path());
        TestAssets().reset();
    }
}

SceneObject& ObjectAt(std::string_view path) {
    // "Pot/Lid/Knob" looks for an object named "Pot", at any depth, and then for "Lid/Knob" below
    // it. Where several share the first name, the search goes on until one has the rest.
    const auto [name, rest] = SplitOnce(path, "/");
    for (const auto& transform : Scenes::FindComponents<Transform>(Search::IncludeInactive)) {
        if (const auto found = transform->Object().Name() == name ? transform->Object().Find(rest) : nullptr)
            return *found;
    }
    throw std::invalid_argument("There is no object at " + std::string(path));
}

LogCapture::LogCapture()
    : m_Previous(Log::SetSink([this](LogLevel level, std::string_view text) {
          lines.emplace_back(text);
          if (level >= LogLevel::Error)
              errors.emplace_back(text);
      })) {}

LogCapture::~LogCapture() {
    // Putting the former sink back lets captures nest, provided that they end in the reverse
    // order.
    Log::SetSink(std::move(m_Previous));
}

bool LogCapture::Contains(std::string_view text) const {
    return std::ranges::any_of(lines,
                               [text](const std::string& line) { return plumette::Contains(line, text); });
}

} // namespace plumette
