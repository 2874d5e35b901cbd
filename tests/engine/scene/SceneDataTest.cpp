/*
 * Checks how YAML becomes live objects and how long loaded assets last. The types here describe
 * their fields and methods by name, and the loader fills them from scenes, templates and settings,
 * so a value in the text can be followed to a C++ member. The fixture registers the types and adds
 * a small settings asset and a template, which the tests place, override and copy; other assets
 * are wrong on purpose to check the messages. The last tests watch through references that do not
 * own when the resource cache lets an asset go.
 */
#include "engine/assets/SettingsAsset.h"
#include "engine/scene/MethodCall.h"
#include "engine/scene/TemplateRef.h"
#include "engine/scene/Templates.h"
#include "support/TestScene.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

BOOST_DEFINE_ENUM_CLASS(Season, Spring, Autumn)

struct Soil : SettingsAsset {
    static void Describe(Fields<Soil>& fields) { fields.Add("m_Depth", &Soil::m_Depth); }
    int m_Depth = 1;
};

struct Plant : Component {
    static void Describe(Fields<Plant>& fields) {
        fields.Add("m_Height", &Plant::m_Height)
            .Add("m_Season", &Plant::m_Season)
            .Add("m_Tint", &Plant::m_Tint);
        fields.Add("m_Leaves", &Plant::m_Leaves)
            .Add("m_Soil", &Plant::m_Soil)
            .Add("m_Calls", &Plant::m_Calls);
        // Lets a MethodCall in the data find Grow by its name and pass it an argument.
        fields.Method("Grow", &Plant::Grow);
    }
    void Grow(float by) { m_Height += by; }

    float m_Height = 1;
    Season m_Season = Season::Spring;
    Color m_Tint;
    std::vector<Ref<Transform>> m_Leaves;
    std::shared_ptr<Soil> m_Soil;
    std::vector<MethodCall> m_Calls;
    // Left out of Describe, so a copy does not take its value.
    int m_Unlisted = 0;
};

// Has no Describe of its own; the data sets the fields it has from Plant under the name Fern.
struct Fern : Plant {};

/// Counts how often a template that holds it has been built.
struct Seedling : Component {
    Seedling() { ++s_Made; }
    // Static, so it counts over the whole run. The test that expects 0 depends on no Seedling
    // having been made before it.
    static inline int s_Made = 0;
};

struct Shed : SettingsAsset {
    static void Describe(Fields<Shed>& fields) { fields.Add("m_Pot", &Shed::m_Pot); }
    TemplateRef<Fern> m_Pot;
};

struct SceneData : testing::Test {
    SceneData() {
        TypeRegistry::Get().Add<Soil, Plant, Fern>();
        AddTestAsset("settings/Loam.yaml", "{type: Soil, m_Depth: 7}");
        AddTestAsset("templates/Garden/Pot.yaml", R"(
            position: [0, 0, -2]
            components:
              Fern: {m_Height: 2, m_Season: Autumn, m_Leaves: [/Leaf], m_Soil: Loam}
            children:
              - {name: Leaf, position: [1, 2]})");
    }
};

TEST_F(SceneData, AnInstanceOverridesOnlyWhatItNames) {
    LoadTestScene(R"(
        - name: Shelf
          layer: GUI
          children:
            - template: Garden/Pot
              position: [5, 6]
              components:
                Fern: {m_Height: 3, m_Tint: "#FF000080", m_Calls: [{target: ., method: Grow, argument: 4}]}
              overrides:
                Leaf: {active: false})");
    const Fern& fern = ComponentAt<Fern>("Shelf/Pot");
    // The instance gives only x and y, so z stays at the template's -2.
    EXPECT_EQ(fern.GetTransform().Position(), Vec3(5, 6, -2));
    EXPECT_EQ(fern.m_Season, Season::Autumn);
    EXPECT_EQ(fern.m_Tint, Color::FromBytes(255, 0, 0, 128));
    EXPECT_EQ(fern.m_Soil, Resources::Load<Soil>("Loam"));
    EXPECT_EQ(fern.m_Soil->m_Depth, 7);

    const SceneObject& leaf = fern.m_Leaves.at(0)->Object();
    // The template's `/Leaf` is resolved from the root of the instance, so it leads to the leaf
    // under this Shelf.
    EXPECT_EQ(leaf.Path(), "Shelf/Pot/Leaf");
    EXPECT_FALSE(leaf.IsActive());
    // Neither the template nor the override names a layer; the leaf has it from Shelf, two levels
    // up.
    EXPECT_EQ(leaf.Layer(), Layers::FromName("GUI"));

    // The target `.` is the object that holds the call, so the overridden height of 3 grows by 4.
    fern.m_Calls.at(0).Invoke();
    EXPECT_EQ(fern.m_Height, 7);
}

TEST_F(SceneData, ACopyTakesLiveListedFieldsAndRemapsInnerReferences) {
    const auto sun = SceneObject::Create("Sun");
    const auto original = Templates::Instantiate("Garden/Pot")->GetComponent<Fern>();
    original->m_Height = 9;
    original->m_Unlisted = 9;
    // Adds a reference that leads out of the tree to be copied, beside the inner one from the
    // template.
    original->m_Leaves.emplace_back(&sun->GetTransform());

    // The copy goes below a part of the original itself, so what is copied must not include the
    // copy being made.
    const Ref<Fern> copy = Instantiate(*original, original->Object().Find("Leaf"));
    EXPECT_EQ(copy->Object().Path(), "Pot(Clone)/Leaf/Pot(Clone)(Clone)");
    EXPECT_TRUE(copy->IsActiveAndEnabled());
    EXPECT_EQ(copy->m_Height, 9);
    EXPECT_EQ(copy->m_Unlisted, 0);
    // A reference within the copied tree is turned to the copy's own leaf, while the one to the
    // sun still leads to the same object.
    EXPECT_EQ(&copy->m_Leaves.at(0)->Object(), copy->Object().Find("Leaf"));
    EXPECT_EQ(&copy->m_Leaves.at(1)->Object(), sun);
    // The template's own objects stay inactive, although instances made from them are active.
    EXPECT_FALSE(Templates::Find("Garden/Pot")->IsActiveInHierarchy());
}

TEST_F(SceneData, MistakesNameTheirFileAndLine) {
    AddTestAsset("templates/Loop.yaml", "children:\n  - name: X\n    template: Loop");
    // Six lines that stand for 8^6 nodes.
    std::string laughs = "a0: &a0 [x, x, x, x, x, x, x, x]";
    // Each line lists the one before it eight times, so the last stands for 262144 nodes, past the
    // limit of 200000. The two spaces of indent match the entry in Bad.yaml that the text is put
    // into.
    for (int i = 1; i < 6; ++i)
        laughs += fmt::format("\n  a{0}: &a{0} [{1}]", i,
                              fmt::join(std::vector(8, fmt::format("*a{}", i - 1)), ", "));
    const std::pair<std::string, std::string> cases[] = {
        {"components: {Weed: }", "Bad.yaml:2: no component type 'Weed'"},
        {"components: {Soil: }", "Bad.yaml:2: Soil is not a component"},
        {"components: {Plant: {m_Hight: 1}}", "Bad.yaml:2: no field 'm_Hight'"},
        {"components: {Plant: {m_Height: tall}}", "Bad.yaml:2: expected a number"},
        {"components: {Plant: {m_Season: Winter}}", "Bad.yaml:2: 'Winter' is not one of"},
        {"components: {Plant: {m_Leaves: [./Leaf]}}", "Bad.yaml:2: there is no object './Leaf'"},
        {"components: {Plant: {m_Soil: Sand}}", "Bad.yaml:2: no asset 'Sand'"},
        {"postion: [1, 2]", "Bad.yaml:2: 'postion' is not one of"},
        {"name: Again", "Bad.yaml:2: 'name' is given twice"},
        {"scale: [1, 2}", "Bad.yaml:2: "},
        {"template: Loop", "Loop.yaml:3: the template 'Loop' contains itself"},
        {"children: &c [{name: Y, children: *c}]", "Bad.yaml:2: an alias names a node that holds it"},
        {laughs, "the aliases make more than 200000 nodes"},
    };
    for (const auto& [line, message] : cases) {
        // The name takes the first line, so each mistake stands on the second, as the messages
        // expect. It is also what makes `name: Again` a duplicate.
        AddTestAsset("scenes/Bad.yaml", "- name: Thing\n  " + line);
        EXPECT_THAT([] { Scenes::Inspect("Bad"); }, ThrowsMessage<DataError>(HasSubstr(message))) << line;
    }
}

TEST_F(SceneData, SettingsBuildTheTemplateTheyNameOnlyWhenItIsFirstAskedFor) {
    TypeRegistry::Get().Add<Seedling, Shed>();
    AddTestAsset("templates/Garden/Tray.yaml", "components: {Fern: {m_Height: 3}, Seedling: }");
    AddTestAsset("templates/Garden/Bare.yaml", "components: {Seedling: }");
    AddTestAsset("settings/Tools.yaml", "type: Shed\nm_Pot: \"@Garden/Tray\"");
    AddTestAsset("settings/Empty.yaml", "type: Shed\nm_Pot: \"@Garden/Bare\"");

    const auto tools = Resources::Load<Shed>("Tools");
    ASSERT_TRUE(tools);
    // Loading the settings only notes which template is meant; building it would have made a
    // Seedling.
    EXPECT_EQ(Seedling::s_Made, 0);
    const Ref<Fern> pot = tools->m_Pot.Get();
    ASSERT_TRUE(pot);
    EXPECT_EQ(pot->m_Height, 3);
    // The second call gives the same object, and the count of one shows that nothing was built
    // again.
    EXPECT_EQ(tools->m_Pot.Get(), pot);
    EXPECT_EQ(Seedling::s_Made, 1);
    EXPECT_FALSE(Shed().m_Pot.Get());

    // Bare exists but has no Fern. That comes out only when the template is built, so Get has to
    // throw, still naming the line in the settings.
    const auto empty = Resources::Load<Shed>("Empty");
    EXPECT_THAT([&] { empty->m_Pot.Get(); },
                ThrowsMessage<DataError>(HasSubstr("Empty.yaml:2: '@Garden/Bare' has no")));
    // These two are found while the settings load: a template that doesn't exist, and a name
    // without its leading `@`.
    const std::pair<std::string, std::string> mistakes[] = {
        {"\"@Garden/Pail\"", "Wrong.yaml:2: there is no template 'Garden/Pail'"},
        {"Garden/Tray", "Wrong.yaml:2: expected a template"},
    };
    for (const auto& [pot, message] : mistakes) {
        AddTestAsset("settings/Wrong.yaml", "type: Shed\nm_Pot: " + pot);
        EXPECT_THAT([] { Resources::Load<Shed>("Wrong"); }, ThrowsMessage<DataError>(HasSubstr(message)))
            << pot;
    }
}

TEST_F(SceneData, ResourcesStayInsideTheirFolderAndAreFreedOnlyWhenUnused) {
    EXPECT_FALSE(Resources::FindFile("templates", "../settings/Loam", {".yaml"}));

    auto held = Resources::Load<Soil>("Loam");
    // A Ref does not keep the asset alive, so it can show when the cache frees it.
    const Ref<Soil> watched = held.get();
    Resources::UnloadUnused();
    EXPECT_EQ(Resources::Load<Soil>("Loam"), held);
    held.reset();
    Resources::UnloadUnused();
    EXPECT_FALSE(watched);
}

struct Seed;

/// Hands out its seeds as pointers that share the bed, as an atlas does its sprites.
struct Bed {
    static std::shared_ptr<Bed> LoadResource(std::string_view) { return std::make_shared<Bed>(); }
    std::vector<Seed> seeds = std::vector<Seed>(2);
};

struct Seed {
    static std::shared_ptr<Seed> LoadResource(std::string_view path) {
        const auto bed = Resources::Load<Bed>("Bed");
        // The pointer leads to one seed but shares ownership of the whole bed, so holding a seed
        // keeps the bed alive. The comparison serves as the index: 1 for `Bed/1`, otherwise 0.
        return std::shared_ptr<Seed>(bed, &bed->seeds.at(path == "Bed/1"));
    }
};

TEST_F(SceneData, AssetsThatShareAnOwnerAreFreedWhenOnlyTheCacheHoldsThem) {
    auto held = Resources::Load<Seed>("Bed/0");
    Resources::Load<Seed>("Bed/1");
    const std::weak_ptr<Bed> bed = Resources::Load<Bed>("Bed");
    // The cache's own pointers to the bed and to both seeds count on one owner. Whether it is in
    // use therefore depends on a holder outside the cache, here `held`, and not on a count above
    // one.
    Resources::UnloadUnused();
    EXPECT_FALSE(bed.expired());
    EXPECT_EQ(Resources::Load<Seed>("Bed/0"), held);

    held.reset();
    Resources::UnloadUnused();
    EXPECT_TRUE(bed.expired());

    const std::weak_ptr<Bed> again = Resources::Load<Bed>("Bed");
    Resources::Load<Seed>("Bed/1");
    // Bed/0 was freed with the first bed and has not been loaded since, so this must leave the new
    // bed alone.
    Resources::Unload("Bed/0");
    EXPECT_FALSE(again.expired());
    // Has to let go of the cached Bed/1 too, whose pointer would otherwise keep the bed alive.
    Resources::Unload("Bed");
    EXPECT_TRUE(again.expired());
}

} // namespace
} // namespace plumette
