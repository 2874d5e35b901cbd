/*
 * Exercises a loader that turns keys into asset paths and copies, and an auto-loader that fills
 * its own object with such copies. The fixture registers one template; each scene test builds a
 * "Shelf" from text with its own component settings, mostly steps frames, and then reads the
 * shelf's children. Handlers are added before the first step, because copies and announcements
 * arrive while frames run. The later tests turn to the key table: its XML form, the folder it is
 * written in, and repeated keys.
 */
#include "content/assets/loader/ResourceAssetLoader.h"
#include "base/Files.h"
#include "base/Xml.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "support/TempFolder.h"
#include "support/TestPlatform.h"
#include "support/TestScene.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {

using namespace ResourceAssetLoader;

class ResourceLoader : public testing::Test {
protected:
    ResourceLoader() {
        AddTestAsset("templates/Shelf/Star.yaml", R"(
name: Star
position: [5, 6, 0]
scale: 2
components: {MeshRenderer: {}}
children: [{name: Point}]
)");
    }

    /// A shelf whose loader knows "Star" by a path with two dots, and an auto-loader with these settings.
    static void LoadShelf(std::string_view autoLoader, std::string_view loader = "") {
        // fmt::format turns doubled braces into single ones and fills the two {} with loader and
        // then autoLoader. The loader text lands right after a finished entry of the map, so a
        // non-empty one must begin with a comma, as in ", m_SaveToXML: true".
        LoadTestScene(fmt::format(R"(
- name: Shelf
  layer: GUI
  position: [100, 0, 0]
  components:
    ResourceAssetLoader::Loader: {{m_AssetPathList: [{{key: Star, AssetPath: Shelf/Star.old.yaml}}] {}}}
    ResourceAssetLoader::AutoLoader: {}
)",
                                  loader, autoLoader));
    }

    static std::vector<std::string> ChildNames(const SceneObject& object) {
        std::vector<std::string> names;
        for (const auto& child : object.Children())
            names.push_back(child->Name());
        return names;
    }

    TestPlatform m_Platform;
    LogCapture m_Log;
};

TEST_F(ResourceLoader, AnAutoLoaderFillsItsObjectAndAnnouncesTheCopiesAtTheEndOfTheFrame) {
    LoadShelf("{ResourceToLoad: Star, NbToLoad: 2}");
    auto& autoLoader = ComponentAt<AutoLoader>("Shelf");
    std::vector<Ref<SceneObject>> announced;
    autoLoader.ItemLoaded.Add([&announced](Ref<SceneObject> copy) { announced.push_back(copy); });
    StepFrames(1);

    SceneObject& shelf = ObjectAt("Shelf");
    EXPECT_THAT(ChildNames(shelf), testing::ElementsAre("Star", "Star"));
    // The second copy is the one that both announcements and GeneratedObject() must name.
    const SceneObject& copy = shelf.Child(1);
    EXPECT_EQ(copy.Layer(), Layers::FromName("GUI"));
    EXPECT_EQ(copy.Child(0).Layer(), Layers::FromName("GUI"));
    // The shelf stands at x = 100, so a copy placed relative to it would be at (105, 6, 0).
    EXPECT_EQ(copy.GetTransform().Position(), Vec3(5, 6, 0)) << "kept where the template puts it";
    ASSERT_EQ(announced.size(), 2u);
    EXPECT_EQ(announced[0].Get(), &copy) << "each announcement carries the last copy";
    EXPECT_EQ(autoLoader.GeneratedObject().Get(), &copy);
}

TEST_F(ResourceLoader, TheRulesOfPlaceRotationScaleAndActivity) {
    struct Case {
        std::string settings;
        Vec3 localPosition, localScale;
        bool active;
    };
    // The first two cases put the copy on its parent, and ForceScale: false keeps the template's
    // scale, which reads as (2, 2, 1). The third keeps the world position, so the local x is 5 -
    // 100 = -95.
    const Case cases[] = {
        {"ForceTemplateToParentScaleAndPosition: true", {}, Vec3(1), true},
        {"ForceTemplateToParentScaleAndPosition: true, ForceScale: false", {}, Vec3(2, 2, 1), true},
        {"DeactivateGeneratedObjectOnLoad: true", {-95, 6, 0}, Vec3(2, 2, 1), false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.settings);
        LoadShelf("{ResourceToLoad: Star, " + test.settings + "}");
        StepFrames(1);
        const SceneObject& copy = ObjectAt("Shelf").Child(0);
        EXPECT_EQ(copy.GetTransform().LocalPosition(), test.localPosition);
        EXPECT_EQ(copy.GetTransform().LocalScale(), test.localScale);
        EXPECT_EQ(copy.IsActive(), test.active);
        // Every round looks up "Shelf" by name, so the last one must be gone before the next is
        // loaded.
        DestroyNow(&ObjectAt("Shelf"));
    }
}

TEST_F(ResourceLoader, ASpreadLoadArrivesInALaterFrameAndNoneLoadsNothing) {
    LoadShelf("{ResourceToLoad: Star, LoadAsync: true}");
    int announcements = 0;
    ComponentAt<AutoLoader>("Shelf").ItemLoaded.Add([&announcements] { ++announcements; });
    StepFrames(1);
    EXPECT_EQ(ObjectAt("Shelf").ChildCount(), 0);
    ASSERT_TRUE(StepUntil([] { return ObjectAt("Shelf").ChildCount() == 1; }));
    // One more frame lets an announcement that follows the child's arrival be counted, and a
    // second one show up.
    StepFrames(1);
    EXPECT_EQ(ObjectAt("Shelf").Child(0).Name(), "Star");
    EXPECT_EQ(announcements, 1);
    DestroyNow(&ObjectAt("Shelf"));

    LoadShelf("{ResourceToLoad: Star, NbToLoad: 0}");
    // The counter carries on from 1, so it must still be 1 after three frames with nothing to
    // load.
    ComponentAt<AutoLoader>("Shelf").ItemLoaded.Add([&announcements] { ++announcements; });
    StepFrames(3);
    EXPECT_EQ(ObjectAt("Shelf").ChildCount(), 0);
    EXPECT_EQ(announcements, 1);
}

TEST_F(ResourceLoader, LoadsWithoutAParentOrAKnownTemplate) {
    LoadShelf("{NbToLoad: 0}");
    auto& loader = ComponentAt<Loader>("Shelf");
    // The path in the scene is Shelf/Star.old.yaml; everything from the first dot on is cut, not
    // just the last extension.
    EXPECT_EQ(loader.GetAssetPath("Star"), "Shelf/Star");
    EXPECT_EQ(loader.GetAssetPath("Moon"), "");
    EXPECT_NE(loader.GetAsset<SceneObject>("Star"), nullptr);

    // Neither call has a parent. The first copy is gone after one frame and its Ref tests false,
    // while the second, with true as its third argument, stays as a root object.
    const Ref<SceneObject> destroyed =
        loader.LoadAndAssignAssetAsChildren("Star", nullptr, false, false, false);
    const Ref<SceneObject> kept =
        loader.LoadAndAssignAssetAsChildren2("Star", nullptr, true, false, false, false, false);
    StepFrames(1);
    EXPECT_FALSE(destroyed);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->Parent(), nullptr);
    EXPECT_EQ(kept->GetTransform().LocalPosition(), Vec3());

    EXPECT_EQ(loader.LoadAsset<MeshRenderer>("Shelf/Star")->Object().Name(), "Star(Clone)");
    EXPECT_EQ(loader.LoadAsset("Shelf/Nothing"), nullptr);
    EXPECT_TRUE(m_Log.Contains("Resource doesn't exist in this path Shelf/Nothing"));
    bool called = false;
    // An unknown key still runs the callback, with an empty Ref. No frame is stepped before the
    // check, so this must happen inside StartRoutine.
    loader.StartRoutine(loader.LoadAndAssignAssetAsChildrenAsync(
        "Moon", &ObjectAt("Shelf"),
        [&called](std::string key, Ref<SceneObject> copy) { called = key == "Moon" && !copy; }, false, false,
        false));
    EXPECT_TRUE(called);
}

TEST_F(ResourceLoader, AKeyTableIsReadFromItsXmlAndWrittenOnlyInsideItsFolder) {
    // The ampersand needs escaping in XML, and the empty last field must survive the round trip
    // too.
    const std::vector<sAssetKeyValuePair> list{{"Star", "Shelf/Star", "A & B"}, {"Moon", "Shelf/Moon", ""}};
    AddTestAsset("configs/XML/ResourceAssetLoader/Shelf_Left.xml", PathHandler::ToXml(list, "Left"));
    // Object name and UniqueID make up the file name Shelf_Left. The scene's own list holds only
    // Star, so finding Moon proves that the XML replaced it.
    LoadShelf("{NbToLoad: 0}", ", m_SaveToXML: true, m_PathHandler: {UniqueID: Left}");
    auto& loader = ComponentAt<Loader>("Shelf");
    EXPECT_EQ(loader.AssetPathList(), list);
    EXPECT_EQ(loader.GetAssetPath("Moon"), "Shelf/Moon");

    const TempFolder project;
    const auto before = std::filesystem::current_path();
    // SavePaths writes relative to the working directory, so the test moves into a temporary
    // folder. An empty return value means success; otherwise it holds the error text.
    std::filesystem::current_path(project.Path());
    EXPECT_EQ(loader.SavePaths(), "");
    const auto written = Files::Read(project / PathHandler::XML_PATH_BASE / "Shelf_Left.xml");
    ASSERT_TRUE(written);
    EXPECT_THAT(*written, testing::HasSubstr("\r\n\t \t \t <key>Star</key>\r\n"));
    EXPECT_EQ(PathHandler::FromXml(*written), list);
    EXPECT_EQ(loader.CleanOldXML(), "");
    EXPECT_FALSE(Files::Exists(project / PathHandler::XML_PATH_BASE / "Shelf_Left.xml"));

    // The object's name becomes part of the file name, so a name that climbs out of the folder
    // must be refused.
    ObjectAt("Shelf").SetName("../../../../Out");
    EXPECT_THAT(loader.SavePaths(), testing::HasSubstr("leads out of"));
    std::filesystem::current_path(before);
    EXPECT_THROW(PathHandler::FromXml("<Other/>"), XmlError);
}

TEST(ResourceLoaderKeys, ALaterRecordOfAKeyReplacesTheEarlierPathAndPrefix) {
    const std::vector<sAssetKeyValuePair> list{
        {"Star", "Shelf/Star", "Old/"}, {"Moon", "Shelf/Moon", "Sky/"}, {"Star", "Shelf/Star2", "New/"}};
    // Star occurs first and last in the list; the last record wins in both tables, giving
    // Shelf/Star2 and New/.
    EXPECT_EQ(ConvertLoaderAssetKeyValuePairToDictionary(list),
              (AssetPathDictionary{{"Moon", "Shelf/Moon"}, {"Star", "Shelf/Star2"}}));
    EXPECT_EQ(ConvertLoaderAssetKeyValuePairToPrefixDictionary(list),
              (AssetPathDictionary{{"Moon", "Sky/"}, {"Star", "New/"}}));
}

} // namespace
} // namespace plumette
