#pragma once

#include "engine/render/Camera.h"
#include "framework/flow/LoadingScreen.h"

namespace plumette {

/// Freezes the last picture on the screen while the scenes change underneath. One serves the whole run.
class ScreenBufferLoadingScreen : public LoadingScreen {
public:
    /// By stopping the cameras, or by drawing a copy of the last frame over them.
    enum class eMode { CAMERA, RENDER_TEXTURE };
    BOOST_DESCRIBE_NESTED_ENUM(eMode, CAMERA, RENDER_TEXTURE)

    static void Describe(Fields<ScreenBufferLoadingScreen>& fields);

    eMode Mode() const { return m_Mode; }
    IVec2 TextureSize() const { return m_TextureSize; }

    void Show(Callback<> onShown, const ValueTable& flowParameters) override;
    void Hide(Callback<> onHidden) override;

protected:
    void OnCreate() override;
    void OnShown() override;
    void OnHidden() override;

private:
    void OnRendered(RenderTexture& screen);

    eMode m_Mode = eMode::CAMERA;
    IVec2 m_TextureSize{1024};

    bool m_IsRenderingToTexture = false;
    Ref<Camera> m_Camera;
    std::shared_ptr<RenderTexture> m_RenderTexture;
    struct StoppedCamera {
        Ref<Camera> camera;
        ClearMode clear;
    };
    std::vector<StoppedCamera> m_StoppedCameras;
};

} // namespace plumette
