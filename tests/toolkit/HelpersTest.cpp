/*
 * Checks small helpers: enumerations converted to and from text, methods called by part of their
 * name, camera pictures and components that set up their objects. The enumeration tests depend on
 * which types have been used so far in the process. The picture tests open an offscreen window
 * first, as drawing needs one, and then compare pixels, files and texture memory. Their scenes
 * fill the upper half of the view, so a flipped picture would show in the pixel checks.
 */
#include "engine/Application.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "support/TempFolder.h"
#include "support/TestScene.h"
#include "toolkit/TypeSafeEnum.h"
#include "toolkit/helpers/DisplayHelpers.h"
#include "toolkit/helpers/ImageManager.h"
#include "toolkit/helpers/MethodInvoker.h"

namespace plumette {
namespace {

// NAIL belongs to both enumerations and NEXT_BUTTON to one, so the tests can tell a lookup that
// depends on use from one with a single answer.
BOOST_DEFINE_ENUM_CLASS(TimerName, NAIL, NEXT_BUTTON)
BOOST_DEFINE_ENUM_CLASS(SectionName, ALBUM, NAIL)

TEST(TypeSafeEnum, ConvertsToItsNameAndBackAndRefusesOtherTexts) {
    const std::string name = TypeSafeEnum(ClearMode::Nothing);
    EXPECT_EQ(name, "Nothing");
    EXPECT_EQ(ClearMode(TypeSafeEnum<ClearMode>(name)), ClearMode::Nothing);
    // Names are compared with their case.
    EXPECT_THROW(TypeSafeEnum<ClearMode>("nothing"), InvalidCast);
}

// The order of the steps matters. A bare name is searched among the enumerations used so far, so
// NAIL is unknown until the conversion of NEXT_BUTTON brings in TimerName. Values() then brings in
// SectionName, which takes NAIL over. An earlier use of either enumeration in the same process
// would make the first two checks fail.
TEST(TypeSafeEnum, ANameAloneFindsTheEnumerationUsedLastThatHasIt) {
    EXPECT_FALSE(AnyTypeSafeEnum::TryGetValue("NAIL"));
    EXPECT_THROW(AnyTypeSafeEnum::ImplicitOperator("NAIL"), InvalidCast);

    EXPECT_EQ(std::string(TypeSafeEnum(TimerName::NEXT_BUTTON)), "NEXT_BUTTON");
    EXPECT_EQ(AnyTypeSafeEnum::ImplicitOperator("NAIL").As<TimerName>(), TimerName::NAIL);
    EXPECT_EQ(TypeSafeEnum<SectionName>::Values().size(), 2u);
    const AnyTypeSafeEnum nail = AnyTypeSafeEnum::ImplicitOperator("NAIL");
    EXPECT_EQ(nail.As<SectionName>(), SectionName::NAIL);
    // The value belongs to one enumeration, so asking for another that has the same name gives
    // nothing.
    EXPECT_FALSE(nail.As<TimerName>());
    EXPECT_EQ(nail.Value(), "NAIL");
    // Each enumeration still finds its own.
    EXPECT_EQ(TimerName(TypeSafeEnum<TimerName>("NAIL")), TimerName::NAIL);
    EXPECT_EQ(AnyTypeSafeEnum::ImplicitOperator("NEXT_BUTTON").As<TimerName>(), TimerName::NEXT_BUTTON);
    EXPECT_FALSE(AnyTypeSafeEnum::TryGetValue("nail"));
}

struct Sums {
    static void Describe(Fields<Sums>& fields) {
        // Three names lead to the same function. The invoker goes by these names: AddOnce and
        // ThenAdd contain the text and add 5 each, Other does not, so the total is 10.
        fields.Method("AddOnce", &Sums::Add).Method("Other", &Sums::Add).Method("ThenAdd", &Sums::Add);
    }
    void Add(int amount) { total += amount; }
    int total = 0;
};

TEST(MethodInvoker, CallsEveryMethodWhoseNameContainsTheText) {
    Sums sums;
    MethodInvoker::CallMethodWithNameContaining(sums, "Add", 5);
    EXPECT_EQ(sums.total, 10);
}

// The red quad covers y from 0 to 10 and the view reaches from -10 to 10, so the upper rows are
// red and the lower ones empty. Rows count from the bottom: row 3 is red, row 0 has alpha 0. In
// the default format the empty part is opaque black instead.
TEST(ImageManager, ACamerasPictureSurvivesTheDiskUprightWithItsAlpha) {
    Window window({.offscreen = true});
    LoadTestScene(R"(
- {name: Camera, position: [0, 0, -10], components: {Camera: {size: 10, enabled: false}}}
- {name: Top, position: [0, 5], scale: [100, 10], components: {MeshRenderer: {material: {_Color: "#FF0000"}}}}
)");
    Camera* camera = &ComponentAt<Camera>("Camera");
    // A picture frees what nothing holds any more.
    const std::weak_ptr<Texture> unheld = Resources::Load<Texture>("Backdrops/LilacCover");
    // Something other than the test still holds the texture here; without this check the later one
    // could pass for the wrong reason.
    ASSERT_FALSE(unheld.expired());
    EXPECT_EQ(ImageManager::RenderToTexture(camera, 8, 4)->GetPixel(0, 0), Color::Black());
    EXPECT_TRUE(unheld.expired());
    const auto picture =
        ImageManager::RenderToTexture(camera, 8, 4, {.format = ImageManager::TextureFormat::RGBA32});
    // The camera must not keep the target of the picture, or it would go on drawing into it.
    EXPECT_FALSE(camera->TargetTexture);

    const TempFolder folder;
    // The folder does not exist yet, so saving has to create it.
    ImageManager::SaveTextureToDisk(folder / "new", "a.png", *picture);
    ImageManager::SaveTextureToDisk(folder / "new", "b.png", *picture);
    // A rename onto an existing file fails and leaves a.png in place, which the next rename relies
    // on.
    EXPECT_ANY_THROW(ImageManager::RenameFileFromDisk(folder / "new", "a.png", folder / "new", "b.png"));
    ImageManager::RenameFileFromDisk(folder / "new", "a.png", folder.Path(), "c.png");
    EXPECT_FALSE(ImageManager::LoadTextureFromDisk(folder / "new", "a.png"));
    const auto loaded = ImageManager::LoadTextureFromDisk(folder.Path(), "c.png");
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(loaded->AllowsMipmaps);
    EXPECT_EQ(loaded->GetPixel(7, 3), (Color{1, 0, 0, 1}));
    EXPECT_EQ(loaded->GetPixel(7, 0).a, 0);
}

// Two pictures of the same scene are compared, one read back to main memory and one left on the
// GPU. The quad's colour is half transparent, and the stored red is still 1, so colour is not
// scaled by alpha.
TEST(ImageManager, APictureThatIsOnlyShownStaysOnTheGpuAloneAndKeepsWhatTheCameraDrew) {
    Window window({.offscreen = true});
    LoadTestScene(R"(
- {name: Camera, position: [0, 0, -10], components: {Camera: {size: 10, enabled: false}}}
- {name: Top, position: [0, 5], scale: [100, 10], components: {MeshRenderer: {material: {_Color: "#FF000080"}}}}
)");
    Camera* camera = &ComponentAt<Camera>("Camera");
    const ImageManager::RenderOptions rgba{.format = ImageManager::TextureFormat::RGBA32};
    const auto readBack = ImageManager::RenderToTexture(camera, 8, 4, rgba);
    auto shown = rgba;
    shown.readBack = false;
    const auto kept = ImageManager::RenderToTexture(camera, 8, 4, shown);
    // Binding brings both textures to the GPU before they are measured. At 4 bytes a pixel, 8 by 4
    // takes 128 bytes there, and the one that was read back counts 256.
    kept->Bind();
    readBack->Bind();
    // A copy in main memory beside the GPU's would double it.
    EXPECT_EQ(kept->MemorySize(), 8 * 4 * sizeof(Color32));
    EXPECT_EQ(readBack->MemorySize(), 2 * 8 * 4 * sizeof(Color32));

    // Other pictures taken later are drawn elsewhere.
    ComponentAt<Transform>("Top").SetPosition({0, -5, 0});
    // The quad has moved to the lower half, so a new picture must differ. The next one, of the
    // same size and kind as the kept picture, would overwrite it if they shared a target.
    EXPECT_NE(ImageManager::RenderToTexture(camera, 8, 4, rgba)->Pixels(), readBack->Pixels());
    ImageManager::RenderToTexture(camera, 8, 4, shown);
    EXPECT_EQ(kept->Pixels(), readBack->Pixels());
    EXPECT_EQ(kept->GetPixel(7, 3), (Color{1, 0, 0, 128 / 255.0f}));
}

// Compares the memory of all loaded textures before and after a picture. The growth must equal the
// size of the picture itself; a render target that stayed behind would add to it.
TEST(ImageManager, APictureReadBackLeavesNoTargetBehindOnTheGpu) {
    Window window({.offscreen = true});
    LoadTestScene(R"(
- {name: Camera, position: [0, 0, -10], components: {Camera: {size: 10, enabled: false}}}
- {name: Top, position: [0, 5], scale: [100, 10], components: {MeshRenderer: {material: {_Color: "#FF0000"}}}}
)");
    const auto held = [] {
        std::size_t bytes = 0;
        for (const Texture* texture : Texture::Loaded())
            bytes += texture->MemorySize();
        return bytes;
    };
    Camera* camera = &ComponentAt<Camera>("Camera");
    // What any first drawing makes, of another size.
    ImageManager::RenderToTexture(camera, 8, 4);
    const std::size_t before = held();
    const auto picture = ImageManager::RenderToTexture(camera, 30, 20);
    EXPECT_EQ(picture->GetPixel(0, 19), (Color{1, 0, 0, 1}));
    EXPECT_EQ(held() - before, picture->MemorySize());
}

// Some effects are there right after loading: the editor-only object is gone, the scale of 4 by 2
// has become a texture scale of 1 by 0.5, and the screen is fixed to landscape although it began
// in portrait. Others, such as automatic rotation, are checked after two seconds and a few frames.
TEST(DisplayHelpers, SetUpTheirObjects) {
    Application::Rotation().screen = Application::Rotation().device = ScreenOrientation::Portrait;
    LoadTestScene(R"(
- {name: Guide, components: {EditorOnly: {}}}
- {name: Setup, components: {OrientationSetup: {}, ShowFPS: {}}}
- name: Wide
  scale: [4, 2]
  components:
    MeshRenderer: {}
    RendererRatioToUV: {}
    ShaderSwitcher: {m_OriginalShaderName: Sprite, m_NewShaderName: Additive, m_MainColor: "#00FF00"}
)");
    Material& material = *ComponentAt<Renderer>("Wide").GetMaterial();
    EXPECT_FALSE(Scenes::FindObject("Guide"));
    EXPECT_EQ(material.GetTextureScale("_MainTex"), Vec2(1, 0.5f));
    EXPECT_EQ(Application::Rotation().screen, ScreenOrientation::LandscapeLeft);
    EXPECT_FALSE(Application::Rotation().isAutomatic);

    StepSeconds(2);
    // Overwriting the colour this late shows that the switcher sets its green within the next
    // three frames and not just at loading.
    material.SetColor(Color::Black());
    StepFrames(3);
    EXPECT_EQ(material.GetShader()->Name(), "Additive");
    EXPECT_EQ(material.GetColor(), (Color{0, 1, 0, 1}));
    EXPECT_TRUE(Application::Rotation().isAutomatic);
    EXPECT_EQ(ComponentAt<ShowFPS>("Setup").OutputText(), "30.00 fps 30.00 avg fps");
}

} // namespace
} // namespace plumette
