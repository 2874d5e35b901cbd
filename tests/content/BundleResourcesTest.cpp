/*
 * Loads assets from a bundle written to a temporary folder, and checks when that bundle is opened,
 * shared and closed. Loading a handle opens the bundle of its source first and then looks for the
 * asset in it. Open bundles are listed for the whole process, so the fixture unloads its own at
 * the end of each test. The last two tests need no handles: they check the variables in bundle
 * paths and the replacement of shaders in an object tree.
 */
#include "content/assets/sources/BundleResources.h"
#include "base/Files.h"
#include "content/assets/AssetExceptions.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "platform/storage/Folders.h"
#include "support/TempFolder.h"
#include "support/TestPlatform.h"
#include "support/TestScene.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {

class Bundles : public testing::Test {
protected:
    Bundles() {
        Files::Write(m_Folder / "Extras.bundle", "[{folder: Own}]");
        Files::Write(m_Folder / "Extras.files/templates/Own/Vase.yaml", "name: Vase");
        m_Source = std::make_shared<BundleResources>(Path());
    }
    // An opened bundle stays open, under its name, until it is unloaded.
    ~Bundles() override { AssetBundleUtility::UnloadByPath(Path(), true); }

    std::string Path() const { return (m_Folder / "Extras.bundle").string(); }

    TestPlatform m_Platform;
    LogCapture m_Log;
    TempFolder m_Folder;
    std::shared_ptr<BundleResources> m_Source;
};

TEST_F(Bundles, HandlesThatLoadWhileTheBundleOpensShareOneOpenAndFindTheirAssetByFileName) {
    // Neither the folder nor the extension has to match: the file name Vase alone leads to
    // Own/Vase.yaml.
    const auto first = m_Source->GetHandle<SceneObject>("Some/Folder/Vase.yaml");
    const auto second = m_Source->GetHandle<SceneObject>("Vase");
    first->Load();
    second->Load();
    EXPECT_TRUE(m_Source->IsLoading());
    // Taken while the bundle is opening and compared again after both loads. The same operation
    // both times, with one bundle in the list, shows that the second handle did not start another
    // open.
    const auto opening = m_Source->CreateOperation();
    ASSERT_TRUE(StepUntil([&] { return first->IsLoaded() && second->IsLoaded(); }));
    EXPECT_EQ(m_Source->CreateOperation(), opening);
    EXPECT_EQ(AssetBundle::AllLoaded().size(), 1u);
    EXPECT_EQ(first->Asset<SceneObject>()->Name(), "Vase");
    EXPECT_EQ(m_Source->LoadOperations().size(), 2u);
}

TEST_F(Bundles, ABundleThatIsOpenAlreadyIsTakenAtOnce) {
    // Opened outside the source, which must take up this very bundle within Load. No operation is
    // needed for that, so CreateOperation gives null.
    const auto open = AssetBundle::LoadFromFile(Path());
    m_Source->Load();
    EXPECT_EQ(m_Source->GetAssetBundle(), open);
    EXPECT_EQ(m_Source->CreateOperation(), nullptr);
    const auto handle = m_Source->GetHandle<SceneObject>("Vase");
    handle->Load();
    EXPECT_NE(m_Source->LoadOperations().size(), 0u);
    // Its load ends within the test, and not in the next one's frames on a bundle that is gone.
    EXPECT_TRUE(StepUntil([&] { return handle->IsLoaded(); }));
}

TEST_F(Bundles, DisposingTheLastHandleClosesTheBundle) {
    m_Source->SetDestroyAssetsOnUnload(true);
    const auto first = m_Source->GetHandle<SceneObject>("Vase");
    const auto second = m_Source->GetHandle<SceneObject>("Vase");
    first->Load();
    second->Load();
    ASSERT_TRUE(StepUntil([&] { return second->IsLoaded(); }));
    // The second handle still needs the bundle, so it stays open here. The next disposal closes it
    // at once, with no frame in between, and also clears the operations and the source's pointer.
    first->Dispose();
    EXPECT_EQ(AssetBundle::AllLoaded().size(), 1u);
    second->Dispose();
    EXPECT_TRUE(AssetBundle::AllLoaded().empty());
    EXPECT_TRUE(m_Source->LoadOperations().empty());
    EXPECT_EQ(m_Source->GetAssetBundle(), nullptr);
}

// A key that the bundle lacks disposes its handle. An asset of another class is not checked for: the handle
// loads with nothing, which loading reports.
TEST_F(Bundles, AMissingAssetDisposesItsHandleAndAMistypedOneLoadsAsNothingWithAnError) {
    // With throwing off, errors go to the log, where each case can count them and go on to look at
    // its handle.
    AssetExceptions::SetIsThrowEnabled(false);
    struct Case {
        std::string key;
        const AssetType& type;
        bool disposed;
        std::string error;
    };
    const Case cases[] = {
        {"Nothing", AssetTypeOf<SceneObject>(), true,
         R"(AssetBundle ("Extras") does not contain key "Nothing".)"},
        {"Own/Vase", AssetTypeOf<Texture>(), false, "asset is null."},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.key);
        // Exactly one error is expected in each case, so those of the case before must not be
        // counted again.
        m_Log.errors.clear();
        const auto handle = m_Source->GetTypedHandle(test.key, test.type);
        bool failed = false, loaded = false;
        handle->Failed.Add([&failed] { failed = true; });
        handle->Loaded.Add([&loaded] { loaded = true; });
        handle->Load();
        // One case ends disposed and the other loaded, so either state ends the wait. Waiting for
        // the expected one alone would turn a wrong outcome into a mere timeout.
        ASSERT_TRUE(StepUntil([&] { return handle->IsDisposed() || handle->IsLoaded(); }));
        EXPECT_EQ(handle->IsDisposed(), test.disposed);
        EXPECT_EQ(failed, test.disposed);
        EXPECT_EQ(loaded, !test.disposed);
        EXPECT_FALSE(handle->UntypedAsset());
        ASSERT_EQ(m_Log.errors.size(), 1u);
        EXPECT_THAT(m_Log.errors[0], testing::HasSubstr(test.error));
    }
}

TEST_F(Bundles, AFileThatDoesNotOpenLeavesTheHandlesIdle) {
    Files::Write(m_Folder / "Broken.bundle", "[{nonsense: 1}]");
    // The first file exists but its content does not open, and the second does not exist. In both
    // cases the handle must end up neither loaded nor disposed, and the source without a bundle.
    for (const std::string name : {"Broken.bundle", "Missing.bundle"}) {
        const auto source = std::make_shared<BundleResources>((m_Folder / name).string());
        const auto handle = source->GetHandle<SceneObject>("Vase");
        handle->Load();
        StepFrames(3);
        EXPECT_FALSE(handle->IsLoaded());
        EXPECT_FALSE(handle->IsDisposed());
        EXPECT_EQ(source->GetAssetBundle(), nullptr);
    }
    EXPECT_TRUE(m_Log.Contains("Missing.bundle\" could not be opened"));
    EXPECT_THROW(BundleResources(""), std::invalid_argument);
}

TEST_F(Bundles, PathVariablesAreReplacedWhereverTheyStand) {
    const auto variables = BundleResourcesAsset::PathVariables();
    EXPECT_EQ(BundleResourcesAsset::EvaluatePath("[StreamingAssets]/Bundles/A.bundle", variables),
              Folders::StreamingAssets().string() + "/Bundles/A.bundle");
    // The variable stands here twice, so replacing just the first occurrence would not do. A
    // bracketed name that is not among the variables stays as written.
    EXPECT_EQ(BundleResourcesAsset::EvaluatePath("x/[PersistentData]/[PersistentData]", variables),
              "x/" + Folders::PersistentData().string() + "/" + Folders::PersistentData().string());
    EXPECT_EQ(BundleResourcesAsset::EvaluatePath("[Other]/A", variables), "[Other]/A");
}

TEST_F(Bundles, ARendererWhoseShaderTheGameLacksGetsTheSpriteShader) {
    const auto root = SceneObject::Create("Root");
    const auto lost = SceneObject::Create("Lost");
    lost->SetParent(root.Get());
    // Inactive, so that a search which passes over inactive objects would miss this renderer.
    lost->SetActive(false);
    const auto known = SceneObject::Create("Known");
    known->SetParent(root.Get());
    // The shader is built in memory under a name of its own, unlike Flat below, and that name is
    // how the processor can tell that the game lacks it.
    lost->AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>(
        std::make_shared<Shader>("Nowhere/Shader", "vec4 Shade() { return v_Tint; }")));
    known->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::Create("Flat"));

    // The object is managed through the scene's own references, so this shared pointer gets a
    // deleter that does nothing. With the usual one the object would be deleted a second time.
    BundleAssetProcessor().Process(AnyAsset(std::shared_ptr<SceneObject>(root.Get(), [](SceneObject*) {})),
                                   *m_Source);
    EXPECT_EQ(lost->GetComponent<MeshRenderer>()->SharedMaterial()->GetShader()->Name(),
              BundleAssetProcessor::SPRITE_SHADER_NAME);
    EXPECT_EQ(known->GetComponent<MeshRenderer>()->SharedMaterial()->GetShader()->Name(), "Flat");
}

} // namespace
} // namespace plumette
