#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace plumette {

class BlurEffect;
class Camera;
class Material;
class Renderer;
class RenderTexture;

/// Sends a camera's view to a quad that fills another camera's view, and can blur it for a moment.
class SceneBlur : public Component {
public:
    static void Describe(Fields<SceneBlur>& fields);

    /// From now on the camera draws onto this renderer, a unit quad that it must not see itself.
    void Activate(Renderer& renderer);
    /// The blur swells and fades again within `duration` seconds.
    void DoBlur(float duration, Ease ease);
    void Cleanup();

protected:
    void OnCreate() override;
    void OnDestroy() override { Cleanup(); }

private:
    /// `phase` runs from -1 to 1, and the blur is strongest at 0.
    void UpdateBlur(float phase);

    Ref<BlurEffect> m_BlurOptimized;
    Ref<Camera> m_Camera;
    int m_MaxDownsample = 3;
    float m_MinBlurSize = 0;
    float m_MaxBlurSize = 8;
    int m_MaxBlurIterations = 4;

    Ref<Renderer> m_Target;
    std::shared_ptr<Material> m_Original;
    std::shared_ptr<RenderTexture> m_RenderTexture;
    Tween m_BlurSequence;
};

} // namespace plumette
