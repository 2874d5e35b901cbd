#include "support/TestScene.h"

#include "app/RegisterAllTypes.h"
#include "base/Files.h"
#include "base/Text.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace plumette {

void StepFrames(int count) {
    for (int frame = 0; frame < count; ++frame)
        World::Step(kTestFrameSeconds);
}

void StepSeconds(float seconds) {
    StepFrames(RoundToInt(seconds / kTestFrameSeconds));
}

bool StepUntil(const std::function<bool()>& condition, float seconds) {
    for (int frames = RoundToInt(seconds / kTestFrameSeconds); frames > 0 && !condition(); --frames)
        StepFrames();
    return condition();
}

Ref<Scene> LoadTestScene(std::string_view yaml) {
    RegisterAllTypes();
    return Scenes::Add("Test", DataNode::Parse(yaml));
}

namespace {

/// Empties the folder of test assets as each test ends, so that the next test of the program, run in the
/// same process, sees the packed assets.
class TestAssetsRemover : public testing::EmptyTestEventListener {
public:
    explicit TestAssetsRemover(std::filesystem::path folder) : m_Folder(std::move(folder)) {}

    void OnTestEnd(const testing::TestInfo&) override {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(m_Folder, ignored))
            std::filesystem::remove_all(entry.path(), ignored);
    }

private:
    std::filesystem::path m_Folder;
};

const std::filesystem::path& TestAssets() {
    static const TempFolder folder;
    [[maybe_unused]] static const bool added = [] {
        Resources::AddFolder(folder.Path());
        // The listeners own it.
        testing::UnitTest::GetInstance()->listeners().Append(new TestAssetsRemover(folder.Path()));
        return true;
    }();
    return folder.Path();
}

} // namespace

void AddTestAsset(const std::filesystem::path& file, std::string_view content) {
    std::filesystem::create_directories((TestAssets() / file).parent_path());
    Files::Write(TestAssets() / file, content);
}

SceneObject& ObjectAt(std::string_view path) {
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
    Log::SetSink(std::move(m_Previous));
}

bool LogCapture::Contains(std::string_view text) const {
    return std::ranges::any_of(lines,
                               [text](const std::string& line) { return plumette::Contains(line, text); });
}

} // namespace plumette
