#pragma once

#include "engine/scene/Component.h"

namespace plumette {

class BoxCollider2D;
class Camera;
class Renderer;
class RenderTexture;
class Texture;

/// Puts a grab pass's picture into a renderer's material.
class GrabPassRenderer : public Component {
public:
    static void Describe(Fields<GrabPassRenderer>& fields);

    void AssignTexture(std::shared_ptr<Texture> grabpass);

private:
    Ref<Renderer> m_Renderer;
    std::string m_ShaderProperty = "_MainTex";
};

/// Photographs some objects of a nail, alone, into a texture that other renderers read.
/// Start from the template "Prefabs/Effects/GrabPass".
class GrabPass : public Component {
public:
    /// The targets lie on this layer while they are photographed.
    static constexpr std::string_view kTargetLayerName = "GrabPass";

    static void Describe(Fields<GrabPass>& fields);

    /// One picture now, unless it is taking one every frame anyway.
    void RenderOnShot();
    void ContinuousRendering(bool isEnabled);

    void AddTarget(SceneObject& target);
    /// The object stays on whichever layer it is on.
    void RemoveTarget(SceneObject& target);

    /// Made on first use; null while the capture box is empty.
    const std::shared_ptr<RenderTexture>& GetRenderTexture();
    void Clean();

protected:
    void OnCopied(const Component& source, const CopyMap& copies) override;
    void OnCreate() override;
    void OnLateFrame() override;
    void OnDestroy() override { Clean(); }

private:
    void CreateRenderTexture();
    /// False when there is no texture to draw into.
    bool BeginCapture();
    void EndCapture();
    void SetRenderLayer();
    void ResetTargetLayers();
    void UpdateCameraSize();

    Ref<Camera> m_Camera;
    Ref<BoxCollider2D> m_Bounds;
    std::vector<Ref<GrabPassRenderer>> m_Renderers;
    std::vector<Ref<SceneObject>> m_Targets;
    /// Parallel to the targets during a capture, otherwise empty.
    std::vector<int> m_PreviousLayers;
    std::shared_ptr<RenderTexture> m_RenderTexture;
};

} // namespace plumette
