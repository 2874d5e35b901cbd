#pragma once

#include "engine/video/VideoPlayer.h"

namespace plumette {

/// Where a video's pictures go. It takes the video's shape at the first frame.
class VideoTarget : public Component {
public:
    virtual VideoRenderMode RenderMode() const = 0;
    /// Tells the engine's player where to draw.
    virtual void Connect(VideoPlayer& player) const = 0;
    /// A mode that is none of the rules only records the source.
    void Resize(Vec2 sourceSize, VideoAspectRatio aspectRatio);
    /// What the last Resize was given.
    VideoAspectRatio AspectRatio() const { return m_AspectRatio; }
    Vec2 Size() const { return m_Size; }

    Event<> Modified;

protected:
    virtual Vec2 GetTargetSize() const = 0;
    virtual void SetScaledSize(Vec2 size) = 0;

private:
    VideoAspectRatio m_AspectRatio = VideoAspectRatio::NoScaling;
    Vec2 m_Size{0};
};

/// The far or near plane of a camera.
class CameraVideoTarget : public VideoTarget {
public:
    enum class eCameraPlane { FarClip, NearClip };
    BOOST_DESCRIBE_NESTED_ENUM(eCameraPlane, FarClip, NearClip)

    static void Describe(Fields<CameraVideoTarget>& fields);

    /// The GUI camera, whenever there is one.
    Ref<Camera> TargetCamera() const;
    VideoRenderMode RenderMode() const override;
    void Connect(VideoPlayer& player) const override;

protected:
    Vec2 GetTargetSize() const override;
    void SetScaledSize(Vec2 size) override;

private:
    Ref<Camera> m_Camera;
    float m_CameraAlpha = 1;
    eCameraPlane m_CameraPlane = eCameraPlane::FarClip;
};

/// A render texture, which is replaced by one of the video's shape.
class RenderTextureVideoTarget : public VideoTarget {
public:
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return m_Texture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture);
    VideoRenderMode RenderMode() const override { return VideoRenderMode::RenderTexture; }
    void Connect(VideoPlayer& player) const override { player.TargetTexture = m_Texture; }

protected:
    Vec2 GetTargetSize() const override;
    void SetScaledSize(Vec2 size) override;

private:
    std::shared_ptr<RenderTexture> m_Texture;
};

/// A texture of a renderer's material.
class RendererVideoTarget : public VideoTarget {
public:
    static void Describe(Fields<RendererVideoTarget>& fields);

    VideoRenderMode RenderMode() const override { return VideoRenderMode::MaterialOverride; }
    void Connect(VideoPlayer& player) const override;

protected:
    Ref<Renderer> m_Renderer;
    std::string m_PropertyName = "_MainTex";
};

/// A quad whose scale is the room that the video has.
class MeshRendererVideoTarget : public RendererVideoTarget {
protected:
    Vec2 GetTargetSize() const override;
    void SetScaledSize(Vec2 size) override;
};

/// A sprite renderer whose rectangle is the room that the video has. It is unseen until the first frame.
class SpriteRendererVideoTarget : public RendererVideoTarget {
protected:
    void OnCreate() override;
    Vec2 GetTargetSize() const override;
    void SetScaledSize(Vec2 size) override;
};

} // namespace plumette
