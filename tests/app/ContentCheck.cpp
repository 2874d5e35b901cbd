/*
 * Implements the walks over the shipped assets that the content tests share, and runs the basic
 * loading checks with them. `ForEachRoot` builds on `ForEachFile`, which turns a false result or
 * an exception into a failure and goes on with the next file.
 */
#include "app/ContentCheck.h"

#include "engine/assets/SettingsAsset.h"
#include "engine/motion/AnimationClip.h"
#include "engine/render/Material.h"
#include "engine/scene/Templates.h"

namespace plumette {

void ContentCheck::TearDown() {
    EXPECT_THAT(m_Log.errors, testing::IsEmpty());
}

std::vector<Locale> ContentCheck::SupportedLocales(const ILocalizationService& service) {
    std::vector<Locale> locales;
    const auto& slots = service.SupportedLocales();
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        // The slot number is the only way to name a tag that did not parse; the remaining locales
        // are still returned.
        if (slots[slot])
            locales.push_back(*slots[slot]);
        else
            ADD_FAILURE() << "supported locale " << slot << " does not parse";
    }
    return locales;
}

void ContentCheck::ForEachFile(std::string_view kind, std::string_view extension,
                               const std::function<bool(const std::string&)>& load) {
    for (const std::string& path : Resources::List(kind, "", extension)) {
        SCOPED_TRACE(fmt::format("assets/{}/{}{}", kind, path, extension));
        try {
            EXPECT_TRUE(load(path));
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

void ContentCheck::ForEachRoot(const std::function<void(SceneObject&)>& visit) {
    ForEachFile("scenes", ".yaml", [&](const std::filesystem::path& path) {
        // Scenes are looked up by file name without their folder, which is why names must be
        // unique across folders. `scene` owns the roots, so a visitor must not keep them.
        const auto scene = Scenes::Inspect(path.filename().string());
        for (SceneObject* root : scene->Roots())
            visit(*root);
        return true;
    });
    ForEachFile("templates", ".yaml", [&](const std::string& path) {
        visit(*Templates::Find(path));
        return true;
    });
}

namespace {

template <class T>
bool Loads(const std::string& path) {
    return Resources::Load<T>(path) != nullptr;
}

TEST_F(ContentCheck, ScenesAndTemplatesResolveEveryTypeFieldAndReference) {
    // The visitor does nothing because building the objects is the check.
    ForEachRoot([](SceneObject&) {});

    const auto names = Scenes::Available();
    for (const std::string& name : names)
        EXPECT_EQ(std::ranges::count(names, name), 1) << "several scenes are named " << name;
    EXPECT_TRUE(Scenes::Exists(kFirstScene));
}

TEST_F(ContentCheck, SettingsMaterialsAndClipsLoad) {
    ForEachFile("settings", ".yaml", Loads<SettingsAsset>);
    ForEachFile("materials", ".yaml", Loads<Material>);
    ForEachFile("animations", ".yaml", Loads<ClipSet>);
}

TEST_F(ContentCheck, ShadersCompileWithAndWithoutTheirKeywords) {
    ForEachFile("shaders", ".glsl", [](const std::string& name) {
        const auto shader = Shader::Find(name);
        if (!shader)
            return false;
        // Tries no keywords, all together and each alone: three keywords give five programs, not
        // all eight combinations.
        shader->Program({});
        shader->Program(shader->Keywords());
        for (const std::string& keyword : shader->Keywords())
            shader->Program({keyword});
        return true;
    });
}

} // namespace
} // namespace plumette
