#pragma once

#include "base/Enum.h"
#include "engine/render/RenderTexture.h"
#include "framework/core/Observer.h"

namespace plumette {

class CanvasCamera;
class Material;
class Renderer;

BOOST_DEFINE_ENUM_CLASS(eBrushMode, BLEND, ERASE)

namespace drawing {

/// Where a stroke was heading, which its next piece bends away from.
struct StrokeHeading {
    /// The tangent at which the last curve ended.
    Vec2 bezierLastDirection{};
    Vec2 lastDirection{};
};

/// A surface that brush stamps are drawn into, shown on a renderer that is a unit quad. Positions are pixels
/// of its texture, from the bottom left. Until it has been created it ignores drawing and clearing.
class Canvas : public SubjectObserver {
public:
    static void Describe(Fields<Canvas>& fields);

    Canvas();
    ~Canvas() override;

    const Ref<Renderer>& GetRenderer() const { return m_Renderer; }
    /// The size that its settings ask for.
    IVec2 CanvasSize() const { return {m_CanvasSize, m_Height == 0 ? m_CanvasSize : m_Height}; }
    Color CanvasColor() const { return m_CanvasColor; }

    /// The texture that it was given; null for one that it made itself, as a plain canvas does.
    const std::shared_ptr<RenderTexture>& CanvasTexture() const { return m_RenderTexture; }
    /// Draws into `texture` from now on, and clears it.
    void SetCanvasTexture(std::shared_ptr<RenderTexture> texture);
    /// The texture that it draws into, given or its own; null before creation.
    std::shared_ptr<RenderTexture> DrawnTexture() const;
    /// Reads the picture back from the GPU; null before creation.
    std::shared_ptr<Texture> GetTexture2D() const;
    /// Makes this an empty twin of `original`.
    virtual void ApplyCanvasProperties(Canvas& original);

    const std::shared_ptr<Texture>& BrushTexture() const { return m_BrushTexture; }
    void SetBrushTexture(std::shared_ptr<Texture> texture);
    float BrushScale() const { return m_BrushScale; }
    virtual void SetBrushScale(float scale) { m_BrushScale = scale; }
    Color BrushColor() const { return m_BrushColor; }
    /// Also stops the stamps from turning.
    void SetBrushColor(Color color);
    /// A brush of three colours, whose stamps turn.
    void SetBrushColor(Color highlightColor, Color baseColor, Color outlineColor);
    eBrushMode BrushMode() const { return m_BrushMode; }
    void SwitchBrushMode(eBrushMode mode);
    void EnableBrushRotation(bool enabled);

    void Clear() { Clear(m_CanvasColor); }
    void Clear(Color color);
    /// Stamps the start but not the end, which is where the stroke's next piece starts.
    virtual void RenderLine(Vec2 start, Vec2 end);
    void RenderSmoothLine(Vec2 start, Vec2 end) { RenderSmoothLine(start, end, m_Heading); }
    void RenderSmoothLine(Vec2 start, Vec2 end, StrokeHeading& heading);
    void ResetRenderSmoothLine() { m_Heading = {}; }

    /// Clamped onto the texture.
    Vec2 WorldPositionToTexturePosition(Vec3 worldPosition, bool& isInsideTexture) const;
    Vec3 TexturePositionToWorldPosition(Vec2 position) const;

protected:
    void OnCreate() override;
    bool CreatesCanvasTexture() const { return m_CreateCanvasTexture; }

    Ref<Renderer> m_Renderer;
    /// Null until it has been created.
    std::unique_ptr<CanvasCamera> m_CanvasCamera;
    std::shared_ptr<Material> m_CustomBrush;
    int m_BrushPixelStep = 3;
    bool m_UseSmoothLine = true;
    /// Squeezes each stamp so that it looks round on a renderer that stretches the texture.
    bool m_RoundStamps = false;

private:
    Vec2 TexturePixelsAcross() const;

    bool m_CreateCanvasTexture = true;
    std::shared_ptr<RenderTexture> m_RenderTexture;
    Color m_CanvasColor = Color::White();
    int m_CanvasSize = 512;
    /// 0 for a square.
    int m_Height = 0;
    std::string m_TexturePropertyName = "_MainTex";
    eBrushMode m_BrushMode = eBrushMode::BLEND;
    std::shared_ptr<Texture> m_BrushTexture;
    Color m_BrushColor{1, 0, 0, 1};
    float m_BrushScale = 1;
    bool m_RotateBrush = false;
    StrokeHeading m_Heading;
};

} // namespace drawing
} // namespace plumette
