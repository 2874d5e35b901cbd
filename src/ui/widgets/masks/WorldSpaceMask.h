#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace plumette {

class Material;
class Shader;
class Texture;

/// Cuts its object's renderer to a picture that lies in the world, centred on an anchor and turned, scaled
/// and mirrored with it.
class WorldSpaceMask : public Component {
public:
    static constexpr std::string_view kDefaultShader = "Velto Studios/World Space Mask";

    static void Describe(Fields<WorldSpaceMask>& fields);

    /// Cuts from now on, even while not active.
    void SetMask(Transform* anchor, std::shared_ptr<Texture> texture);
    /// How much shows outside the mask. With `m_UseBinaryAlpha`, any alpha above 0 is 1, at once.
    void SetAlpha(float alpha, float fadeDuration = 0);

    bool IsActive() const { return m_IsActive; }
    void SetIsActive(bool isActive);

    static bool IsEnabledOnDevice() { return true; }
    void EnableForLowEndDevice() { ApplyShader(); }

protected:
    void OnCreate() override { ApplyShader(); }
    void OnLateFrame() override;

private:
    const std::shared_ptr<Material>& GetMaterial() const;
    void ApplyShader();

    std::shared_ptr<Shader> m_Shader;
    bool m_UseBinaryAlpha = false;
    Ref<Transform> m_MaskAnchor;
    std::shared_ptr<Texture> m_MaskTexture;
    bool m_IsActive = true;
    Tween m_Fade;
};

} // namespace plumette
