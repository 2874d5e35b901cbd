#include "engine/Application.h"
#include "engine/scene/Time.h"
#include "framework/metadata/ModuleVersion.h"
#include "framework/metadata/ProjectMetadata.h"
#include "framework/startup/AppInitializer.h"
#include "framework/startup/ModuleInitializer.h"
#include "support/TempFolder.h"
#include "support/TestScene.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {

using testing::ElementsAre;

std::vector<std::string> g_Started;
/// The frame count before the start-up's first frame.
int g_Before = 0;

void Note(const std::string& name) {
    g_Started.push_back(name + " " + std::to_string(Time::FrameCount() - g_Before));
}

class Step : public ModuleInitializer<> {
public:
    static void Describe(Fields<Step>& fields) {
        fields.Inherit<ModuleInitializer>().Add("does", &Step::m_Does);
    }
    using ModuleInitializer::OnSuccess;

protected:
    void InitializeModule() override {
        Note(AssetName());
        if (m_Does == "fail")
            Fail("No luck.");
        if (m_Does != "wait")
            OnSuccess();
    }
    bool IsModuleInitialized() const override { return true; }

private:
    std::string m_Does;
};

class Game : public GameInitializer {
    void InitializeGame() override { Note("Game"); }
};

void StartUp(const std::string& steps) {
    TypeRegistry::Get().Add<Step, Game>();
    AddTestAsset("settings/Initialization/GameInitializer.yaml", "type: Game");
    AddTestAsset("settings/Quick.yaml", "type: Step");
    AddTestAsset("settings/Slow.yaml", "{type: Step, does: wait}");
    AddTestAsset("settings/Slower.yaml", "{type: Step, does: wait}");
    AddTestAsset("settings/Broken.yaml", "{type: Step, does: fail}");
    AddTestAsset("settings/Needy.yaml", "{type: Step, m_Dependencies: [Broken]}");
    AddTestAsset("settings/Vital.yaml", "{type: Step, does: fail, m_HaltOnFailure: true}");
    g_Started.clear();
    g_Before = Time::FrameCount();
    LoadTestScene("[{name: App, components: {AppInitializer: {m_ModuleInitializers: " + steps + "}}}]");
    StepFrames(10);
}

TEST(Startup, StartsOneStepAFrameAndGoesPastSilenceAndFailure) {
    const LogCapture log;
    StartUp("[Slow, ~, Broken, Needy, Quick]");
    EXPECT_THAT(g_Started, ElementsAre("Slow 1", "Broken 3", "Quick 5", "Game 6"));
    EXPECT_THAT(log.lines, ElementsAre("Step: No luck.", "Step: Uninitialized dependencies (Step)."));
}

TEST(Startup, ALateReportFromAnotherStepEndsTheWaitForTheLastButLiftsNoHalt) {
    StartUp("[Slow, Slower]");
    Resources::Load<Step>("Slow")->OnSuccess();
    StepFrames(1);
    EXPECT_THAT(g_Started, ElementsAre("Slow 1", "Slower 2", "Game 11"));
}

TEST(Startup, AHaltOnTheLastStepIsNotLiftedByALateReportFromAnother) {
    const LogCapture log;
    StartUp("[Slow, Vital]");
    Resources::Load<Step>("Slow")->OnSuccess();
    StepFrames(3);
    EXPECT_THAT(g_Started, ElementsAre("Slow 1", "Vital 2"));
    EXPECT_THAT(log.errors, ElementsAre("Step: No luck."));
}

TEST(Startup, AResourceInstanceIsANewCopyOfTheResourceAndNoneWithoutOneOfThatType) {
    StartUp("[]");
    AddTestAsset("templates/Banner.yaml", "children: [{name: Ribbon}]");
    const auto copy = InitializerUtility::CreateResourceInstance<Step>("Quick");
    ASSERT_TRUE(copy);
    copy->Initialize();
    EXPECT_TRUE(copy->IsInitialized());
    EXPECT_FALSE(Resources::Load<Step>("Quick")->IsInitialized());

    const LogCapture log;
    InitializerUtility::CreateResourceInstance<Step>("Broken")->Initialize();
    EXPECT_THAT(log.lines, ElementsAre("Step: No luck."));

    const Ref<SceneObject> banner = InitializerUtility::CreateResourceInstance<SceneObject>("Banner");
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->Path(), "Banner(Clone)");
    EXPECT_EQ(banner->Children().size(), 1u);
    EXPECT_EQ(InitializerUtility::CreateResourceInstance<SceneObject>("Banner")->Path(), "Banner(Clone)");

    for (const std::string_view path : {"", "Absent", "Initialization/GameInitializer"})
        EXPECT_FALSE(InitializerUtility::CreateResourceInstance<Step>(path)) << path;
    EXPECT_FALSE(InitializerUtility::CreateResourceInstance<SceneObject>(""));
    EXPECT_FALSE(InitializerUtility::CreateResourceInstance<SceneObject>("Absent"));
}

TEST(Startup, QuitAsksTheFrameLoopToEnd) {
    EXPECT_FALSE(Application::TakeRequests().quit);
    AppInitializer::Quit();
    EXPECT_TRUE(Application::TakeRequests().quit);
}

TEST(Versions, AModulesFolderThatIsMissingGivesNoListAndOneThatIsEmptyGivesAnEmptyOne) {
    const TempFolder folder;
    const LogCapture log;
    EXPECT_EQ(ProjectMetadata::GetModulesMetadata(folder / "Absent"), std::nullopt);
    EXPECT_THAT(log.errors, ElementsAre(testing::HasSubstr("Absent")));
    const auto none = ProjectMetadata::GetModulesMetadata(folder.Path());
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
}

TEST(Versions, AreParsedAndComparedByTheirNumbers) {
    EXPECT_EQ(ReadAs<SerializableVersion>(DataNode::Parse("7.1_1.4.0")).Value, "1.4.0");
    EXPECT_EQ(SerializableVersion::ReleaseVersion(), "") << "loading a record does not parse";
    EXPECT_EQ(SerializableVersion::Parse("7.1.2_1.4.0-dev").ToString(), "1.4.0-dev");
    EXPECT_EQ(SerializableVersion::ReleaseVersion(), "7.1.2");
    SerializableVersion::Parse("7.1.2_1.4.0-dev", true);
    EXPECT_EQ(SerializableVersion::ReleaseVersion(), "1.4.0") << "one release text for every record";
    EXPECT_EQ(SerializableVersion::Parse("5").ToString(), "0.0");
    EXPECT_TRUE(ModuleVersion("1.10") > "1.9");
    EXPECT_TRUE(ModuleVersion("1_2") == "1.2.0");
}

} // namespace
} // namespace plumette
