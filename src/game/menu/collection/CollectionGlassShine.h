#pragma once

#include "engine/scene/Component.h"

namespace plumette {

class Renderer;

/// Slides a gleam over a cabinet's glass as the cabinet crosses the screen.
class MainMenuCollectionGlassShine : public Component {
public:
    static void Describe(Fields<MainMenuCollectionGlassShine>& fields);

    void Initialize();
    void UpdateShine();

protected:
    void OnStart() override { Initialize(); }
    void OnLateFrame() override { UpdateShine(); }

private:
    Ref<Renderer> m_Shine;
    // Where the emblem is etched into the glass.
    Vec2 m_PlumetteTiling{1};
    Vec2 m_PlumetteOffset{0};

    float m_ScreenWidth = 1;
};

} // namespace plumette
