/*
 * Takes asset handles through loading, instantiation, unloading and the clean-up after an owner
 * that is gone. The fixture provides one template among the resources and one in a bundle that a
 * catalogue lists, so keys are resolved along both routes. Loads made for an owner end in later
 * frames, so the tests step the platform before they look at the outcome. Use counts, handle
 * counts and captured errors then show whether anything was left behind.
 */
#include "content/assets/AssetLoader.h"
#include "content/assets/SyncAddressableLoader.h"
#include "content/assets/sources/BuiltinResources.h"
#include "engine/assets/AssetBundle.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "support/TestPlatform.h"
#include "support/TestScene.h"

#include <gtest/gtest.h>

namespace plumette {
namespace {

using namespace AssetLoaderExtension;

class Assets : public testing::Test {
protected:
    // The key Pot leads to Keyed/Pot. Extras/Vase is put together from the catalogue's prefix and
    // the bundle's key Vase, whose own path is Own/Vase.
    Assets() {
        AddTestAsset("templates/Keyed/Pot.yaml", "name: Pot");
        AddTestAsset("catalogue/Test.yaml", "[{bundle: Extras, prefix: Extras/, synchronous: true}]");
        AddTestAsset("bundles/Extras.bundle", "[{key: Vase, path: Own/Vase}]");
        AddTestAsset("bundles/Extras.files/templates/Own/Vase.yaml", "name: Vase");
    }

    TestPlatform m_Platform;
    LogCapture m_Log;
    Tracked m_Owner, m_Other;
};

TEST_F(Assets, APictureArrivesLaterAndIsFreedWithItsLastOwner) {
    int loads = 0;
    auto first = Load<Texture>(&m_Owner, "Background1", [&loads] { ++loads; });
    auto second = Load<Texture>(&m_Other, "Background1", [&loads] { ++loads; });
    EXPECT_EQ(loads, 0);
    ASSERT_TRUE(StepUntil([&] { return loads == 2; }));
    // Held weakly, so that the test itself does not keep the picture alive.
    const std::weak_ptr picture = first->Asset<Texture>();

    EXPECT_FALSE(Unload(&m_Other, first)) << "not its handle";
    EXPECT_TRUE(Unload(&m_Owner, first));
    StepFrames(2);
    EXPECT_FALSE(picture.expired());
    EXPECT_TRUE(Unload(&m_Other, second));
    StepFrames(2);
    EXPECT_TRUE(picture.expired());
    EXPECT_EQ(AssetLoader::Instance().HandleCount() + AssetCatalogue::UseCount(), 0);
}

TEST_F(Assets, AMissingKeyFailsOnceAndStillUnloads) {
    std::string heard;
    auto handle = Load(&m_Owner, "Nothing", [&heard] { heard += "loaded"; });
    // Added after Load has returned and still heard. Five frames leave room for a second report,
    // which must not come.
    handle->Failed.Add([&heard] { heard += "failed"; });
    StepFrames(5);
    EXPECT_EQ(heard, "failed");
    EXPECT_EQ(m_Log.errors.size(), 1u);
    EXPECT_TRUE(Unload(&m_Owner, handle));
}

TEST_F(Assets, WorkThatEndsAfterItsHandleIsReleased) {
    auto handle = Load(&m_Owner, "Pot", [] { ADD_FAILURE(); });
    InstantiateAsync(&m_Owner, handle, [] { ADD_FAILURE(); });
    // Unloaded before a frame has passed, with the load and the instantiation both unfinished.
    // Neither callback may run, and no use or scene object may remain.
    Unload(&m_Owner, handle);
    StepFrames(3);
    EXPECT_EQ(AssetCatalogue::UseCount(), 0);
    EXPECT_TRUE(Scenes::AllRoots().empty());
}

TEST_F(Assets, AHandleLoadsAgainAfterADeferredUnload) {
    const auto handle = Load(&m_Owner, "Pot");
    handle->Unload();
    StepFrames(2);
    EXPECT_FALSE(handle->IsLoaded());
    handle->Load();
    StepFrames(2);
    EXPECT_TRUE(handle->IsLoaded());
    EXPECT_EQ(AssetCatalogue::UseCount("Pot"), 1);
}

TEST_F(Assets, InstancesAndHandlesGoWithAnOwnerThatForgotThem) {
    const auto shelf = SceneObject::Create("Shelf");
    Ref<SceneObject> pot;
    {
        const Tracked owner;
        InstantiateAsync(
            &owner, Load(&owner, "Pot"), [&pot](Ref<SceneObject> made) { pot = made; }, shelf);
        // The same four seconds pass here with the owner alive and leave the pot in place, so it
        // is the end of the owner that removes it below.
        StepSeconds(4);
        ASSERT_TRUE(pot && pot->Parent() == shelf);
    }
    StepSeconds(4);
    EXPECT_FALSE(pot);
    EXPECT_EQ(AssetCatalogue::UseCount(), 0);
}

TEST_F(Assets, TheSanityCheckReportsAnEmptyOwnerAndCleansUpAfterAGoneOne) {
    AssetLoader& loader = AssetLoader::Instance();
    // There is no handle to move, so this returns false, yet m_Owner is then known to the loader
    // without handles. That is the empty caller in the first error below.
    EXPECT_FALSE(loader.ModifyHandleCaller(nullptr, &m_Owner));
    AssetHandlePtr kept = Load(&m_Other, "Pot");
    AssetHandlePtr disposed;
    AssetHandlePtr forgotten;
    {
        const Tracked gone;
        forgotten = Load(&gone, "Pot");
        disposed = Load(&gone, "Pot");
        StepFrames(2);
        // Disposed by hand while its owner still lists it. The check therefore counts it among the
        // 2 handles of the gone owner and also logs that it was disposed already.
        disposed->Dispose();
    }
    StepSeconds(4);
    EXPECT_EQ(m_Log.errors,
              (std::vector<std::string>{
                  "Sanity Check: Empty caller handle  not cleaned up properly.",
                  "Sanity Check: An object had 2 IAssetHandles that were not properly disposed!"}));
    EXPECT_TRUE(m_Log.Contains(
        "Sanity Check: Handle has already been disposed:\nHandle has already been disposed (Key=\"Pot\")."));
    EXPECT_TRUE(forgotten->IsDisposed());
    EXPECT_FALSE(kept->IsDisposed());
    EXPECT_EQ(loader.HandleCount(), 1);
    EXPECT_TRUE(Unload(&m_Other, kept));
}

TEST_F(Assets, OnlyLoadedHandlesCountAndDependenciesFollowTheirTemplate) {
    AddTestAsset("templates/Tray.yaml",
                 "components: {AssetDependencies: {m_Dependencies: "
                 "[{m_IsHandled: true, m_Path: Keyed/Pot, m_TypeName: SceneObject}]}}");
    const auto source = std::make_shared<BuiltinResources>();
    const auto tray = source->GetHandle<SceneObject>("Tray");
    // The second round shows that the unload gave the dependency back: its count is 1 again and
    // not 2. The two handles are the tray's own and the one for the pot.
    for (int round = 0; round < 2; ++round) {
        tray->Load();
        StepFrames(3);
        EXPECT_EQ(source->ReferenceCount("Keyed/Pot"), 1);
        EXPECT_EQ(source->HandleCount(), 2);
        if (round == 0)
            tray->Unload();
    }

    const auto idle = source->GetHandle<SceneObject>("Tray");
    // This handle has not been loaded, so unloading it must not take away the count that belongs
    // to tray.
    idle->Unload();
    EXPECT_EQ(source->ReferenceCount("Tray"), 1);
    AssetHandleCollection both({tray, idle});
    bool allLoaded = false;
    both.AllLoaded.Add([&allLoaded] { allLoaded = true; });
    // The tray is still loaded from the second round, so the collection waits for this handle
    // alone, and its load ends inside the call.
    idle->Load();
    EXPECT_TRUE(allLoaded);
    both.Dispose();
    EXPECT_EQ(source->HandleCount(), 0);
}

TEST_F(Assets, ASynchronousKeyComesInsideTheCallAndItsBundleClosesWithIt) {
    EXPECT_THROW(SyncAddressableLoader::LoadAsset<SceneObject>("Extras/Vase"), std::runtime_error);
    SyncAddressableLoader::Init();
    StepFrames();
    EXPECT_EQ(SyncAddressableLoader::LoadAsset<SceneObject>("Extras/Vase")->Name(), "Vase");
    EXPECT_EQ(AssetBundle::AllLoaded().size(), 1u);

    // A key that is held already, and one that is not synchronous: neither may leave anything behind.
    EXPECT_THROW(SyncAddressableLoader::Instantiate("Extras/Vase"), std::runtime_error);
    EXPECT_THROW(SyncAddressableLoader::LoadAsset<SceneObject>("Pot"), std::runtime_error);
    // One release answers the one load that succeeded. The use count falls to 0, the bundle
    // closes, and its template is no longer found among the resources.
    SyncAddressableLoader::Release("Extras/Vase");
    StepFrames(3);
    EXPECT_EQ(AssetCatalogue::UseCount(), 0);
    EXPECT_TRUE(AssetBundle::AllLoaded().empty());
    EXPECT_FALSE(Resources::FindFile("templates", "Own/Vase", {".yaml"}));
}

} // namespace
} // namespace plumette
