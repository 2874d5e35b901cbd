#pragma once

#include "engine/scene/Component.h"

namespace plumette {

class Renderer;

/// Sweeps a band of light across a renderer every few seconds. Give that the shader "Effects/Shine".
class UIShineEffect : public Component {
public:
    static void Describe(Fields<UIShineEffect>& fields);

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Routine Shine();
    void PlaceShine(float location);

    Ref<Renderer> m_Renderer;
    float m_ShiningTime = 0.5f;
    float m_ShineLocation = 0.2f;
    float m_ShineWidth = 0.2f;
    RoutineHandle m_Shining;
};

} // namespace plumette
