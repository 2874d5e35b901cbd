#pragma once

#include "engine/scene/Component.h"

namespace plumette {

/// Switches the VeltoSprite beside it to the picture whose name ends in the locale: "TitlePT_BR".
class LocalizedSprite : public Component {
public:
    static void Describe(Fields<LocalizedSprite>& fields);

    const std::string& SpriteBaseName() const { return m_SpriteBaseName; }
    /// A name that is given replaces the base name.
    void Localize(std::optional<std::string> spriteName = std::nullopt);

protected:
    void OnCreate() override { Localize(); }

private:
    std::string m_SpriteBaseName;
    std::string m_FallbackLanguage;
};

/// Shows, of several objects, the first whose name holds the locale: "Title_PT_BR".
class LocalizedLayout : public Component {
public:
    static void Describe(Fields<LocalizedLayout>& fields);

    void Localize();

protected:
    void OnCreate() override { Localize(); }

private:
    std::vector<Ref<SceneObject>> m_Anchors;
    Ref<SceneObject> m_DefaultAnchor;
};

} // namespace plumette
