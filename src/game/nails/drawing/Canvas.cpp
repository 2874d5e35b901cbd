/*
 * Turns strokes into brush stamps on a texture, and converts between world positions and that
 * texture's pixels. The canvas keeps most brush settings itself and passes them to its
 * CanvasCamera, which exists only from OnCreate on; settings made earlier are handed over there. A
 * smooth line is cut into short straight ones, and RenderLine gathers the stamps of each and has
 * the camera draw them. The heading left by one piece of a stroke shapes the next, so it has to be
 * reset between strokes.
 */
#include "game/nails/drawing/Canvas.h"

#include "engine/render/Renderer.h"
#include "game/nails/drawing/CanvasCamera.h"
#include "game/nails/drawing/DrawingHelper.h"

namespace plumette::drawing {
namespace {

constexpr float kBezierExtrapolationRatio = 0.5f;
constexpr float kControlPointLerpRatio = 0.5f;
// In pixels. A direction taken over a shorter distance is too jumpy to steer the next curve by.
constexpr float kMinDirectionDistance = 2;
// In pixels, and also the shortest length that is curved at all.
constexpr float kAverageBezierSegmentLength = 10;
// The cosines of the sharpest and the slightest turn that is rounded off.
constexpr float kSharpestCurve = -0.3f, kSlightestCurve = 0.985f;

// Gives (0, 0) for a vector of almost no length, such as a tap that does not move, where dividing
// would give NaN.
Vec2 Normalized(Vec2 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec2(0);
}

float DegreesOf(Vec2 direction) {
    return glm::degrees(std::atan2(direction.y, direction.x));
}

} // namespace

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Inherit<SubjectObserver>();
    fields.Add("m_Renderer", &Canvas::m_Renderer)
        .Add("m_CreateCanvasTexture", &Canvas::m_CreateCanvasTexture)
        .Add("m_CanvasColor", &Canvas::m_CanvasColor)
        .Add("m_CanvasSize", &Canvas::m_CanvasSize)
        .Add("m_Height", &Canvas::m_Height)
        .Add("m_UseSmoothLine", &Canvas::m_UseSmoothLine)
        .Add("m_TexturePropertyName", &Canvas::m_TexturePropertyName)
        .Add("m_BrushMode", &Canvas::m_BrushMode)
        .Add("m_BrushTexture", &Canvas::m_BrushTexture)
        .Add("m_BrushColor", &Canvas::m_BrushColor)
        .Add("m_BrushScale", &Canvas::m_BrushScale)
        .Add("m_BrushPixelStep", &Canvas::m_BrushPixelStep)
        .Add("m_CustomBrush", &Canvas::m_CustomBrush)
        .Add("m_RotateBrush", &Canvas::m_RotateBrush)
        .Add("m_RoundStamps", &Canvas::m_RoundStamps);
}

Canvas::Canvas() = default;
Canvas::~Canvas() = default;

void Canvas::OnCreate() {
    // The camera comes first, because the setters below reach the brush only through it. A custom
    // brush keeps the colour of its own material.
    m_CanvasCamera = std::make_unique<CanvasCamera>(m_CustomBrush);
    if (!m_CustomBrush)
        m_CanvasCamera->UpdateBrushColor(m_BrushColor);
    if (m_BrushTexture)
        SetBrushTexture(m_BrushTexture);
    SwitchBrushMode(m_BrushMode);
    EnableBrushRotation(m_RotateBrush);

    // A texture that it was given while inactive may hold a picture already.
    if (m_RenderTexture) {
        m_CanvasCamera->Target = m_RenderTexture;
        return;
    }
    // The texture that it makes stays its camera's: CanvasTexture tells only of one that it was given.
    if (m_CreateCanvasTexture)
        m_CanvasCamera->Target = RenderTexture::Create(CanvasSize().x, CanvasSize().y);
    m_Renderer->GetMaterial()->SetTexture(m_TexturePropertyName, m_CanvasCamera->Target);
    Clear();
}

void Canvas::SetCanvasTexture(std::shared_ptr<RenderTexture> texture) {
    m_RenderTexture = std::move(texture);
    m_Renderer->GetMaterial()->SetTexture(m_TexturePropertyName, m_RenderTexture);
    if (m_CanvasCamera)
        m_CanvasCamera->Target = m_RenderTexture;
    // Before creation this does nothing, so a picture that is already in the texture survives, and
    // OnCreate takes the texture over without clearing it.
    Clear();
}

std::shared_ptr<RenderTexture> Canvas::DrawnTexture() const {
    return m_CanvasCamera ? m_CanvasCamera->Target : nullptr;
}

std::shared_ptr<Texture> Canvas::GetTexture2D() const {
    const auto drawn = DrawnTexture();
    return drawn ? DrawingHelper::RenderTextureToTexture2D(*drawn) : nullptr;
}

void Canvas::ApplyCanvasProperties(Canvas& original) {
    m_CanvasSize = original.m_CanvasSize;
    // The material is cloned so that the twin can show a texture of its own while the original
    // keeps showing its picture.
    m_Renderer->SetMaterial(original.m_Renderer->SharedMaterial()->Clone());
    m_Renderer->GetTransform().SetLocalScale(original.m_Renderer->GetTransform().LocalScale());
    const auto drawn = original.DrawnTexture();
    // The size of the texture in use goes before the settings, since a texture that was given may
    // differ from them. With equal sizes, a pixel position means the same place on both canvases.
    const IVec2 size = drawn ? drawn->Size() : original.CanvasSize();
    SetCanvasTexture(RenderTexture::Create(size.x, size.y));
}

void Canvas::SetBrushTexture(std::shared_ptr<Texture> texture) {
    m_BrushTexture = std::move(texture);
    if (m_CanvasCamera)
        m_CanvasCamera->BrushMaterial->SetMainTexture(m_BrushTexture);
}

void Canvas::SetBrushColor(Color color) {
    m_BrushColor = color;
    if (!m_CanvasCamera)
        return;
    m_CanvasCamera->UpdateBrushColor(color);
    m_CanvasCamera->RotateBrush = false;
}

// These colours go straight into the brush material and are not kept: a call before creation has
// no effect, and BrushColor still returns the last single colour.
void Canvas::SetBrushColor(Color highlightColor, Color baseColor, Color outlineColor) {
    if (!m_CanvasCamera)
        return;
    m_CanvasCamera->UpdateGlitterColor(highlightColor, baseColor, outlineColor);
    m_CanvasCamera->RotateBrush = true;
}

void Canvas::SwitchBrushMode(eBrushMode mode) {
    m_BrushMode = mode;
    if (m_CanvasCamera)
        m_CanvasCamera->SetErasing(mode == eBrushMode::ERASE);
}

void Canvas::EnableBrushRotation(bool enabled) {
    m_RotateBrush = enabled;
    if (m_CanvasCamera)
        m_CanvasCamera->RotateBrush = enabled;
}

void Canvas::Clear(Color color) {
    if (m_CanvasCamera)
        m_CanvasCamera->Clear(color);
}

void Canvas::RenderLine(Vec2 start, Vec2 end) {
    if (!m_CanvasCamera)
        return;
    Vec2 squeeze(1);
    if (m_RoundStamps) {
        // The size of one texture pixel as the renderer shows it. For a 512 by 512 texture on a
        // quad scaled to 1 by 2, a pixel is twice as tall as it is wide, so squeeze.y is 0.5 and
        // the stamp covers half as many pixels upwards.
        const Vec2 pixel = Vec2(m_Renderer->GetTransform().LocalScale()) / TexturePixelsAcross();
        squeeze.y = pixel.x / pixel.y;
    }
    const Vec2 size = m_CanvasCamera->Size(m_BrushScale);
    DrawingHelper::ForEachStep(start, end, static_cast<float>(m_BrushPixelStep),
                               [&](Vec2 center) { m_CanvasCamera->AddStamp(center, size, squeeze); });
    m_CanvasCamera->DrawStamps();
}

void Canvas::RenderSmoothLine(Vec2 start, Vec2 end, StrokeHeading& heading) {
    const float length = glm::distance(start, end);
    const Vec2 direction = Normalized(end - start);
    // The first piece of a stroke has nothing to bend away from. Taking its own direction as the
    // heading makes the turn 0 degrees, so it is drawn straight.
    if (heading.bezierLastDirection == Vec2(0))
        heading = {direction, direction};

    // Only turns between about 10 and 107 degrees are rounded off: slighter ones look straight
    // anyway, and sharper ones are kept as corners.
    const float turn = glm::dot(heading.lastDirection, direction);
    if (length < kAverageBezierSegmentLength || turn <= kSharpestCurve || turn >= kSlightestCurve) {
        RenderLine(start, end);
        if (length >= kMinDirectionDistance)
            heading = {direction, direction};
        return;
    }

    // The curve sets out halfway between the straight way and the tangent of the last curve. If
    // the piece heads at 0 degrees, is 30 pixels long, and the last tangent was at 40 degrees, the
    // control point lies 15 pixels from the start at 20 degrees.
    const float straight = DegreesOf(direction);
    const float angle = glm::radians(
        straight + kControlPointLerpRatio * DeltaAngle(straight, DegreesOf(heading.bezierLastDirection)));
    const Vec2 control =
        start + Vec2(std::cos(angle), std::sin(angle)) * (length * kBezierExtrapolationRatio);
    // At least 1, because shorter lengths have returned above, so the division below is sound. A
    // length of 30 gives 3 pieces, with t at 1/3, 2/3 and 1.
    const float pieces = std::floor(length / kAverageBezierSegmentLength);
    Vec2 from = start;
    for (float piece = 1; piece <= pieces; ++piece) {
        const float t = piece / pieces;
        // A point on the quadratic Bezier curve through start and end. The last t is exactly 1, so
        // the curve arrives at the end, where the next piece begins.
        const Vec2 to = Lerp(Lerp(start, control, t), Lerp(control, end, t), t);
        RenderLine(std::exchange(from, to), to);
    }
    // A quadratic curve ends in the direction from its control point to its end. The turn of the
    // next piece is still measured against the straight direction.
    heading = {Normalized(end - control), direction};
}

// How many texture pixels the whole quad spans. The material's texture scale counts too: at a
// scale of 0.5, a quad shows only 256 of 512 pixels across.
Vec2 Canvas::TexturePixelsAcross() const {
    const auto drawn = DrawnTexture();
    const Vec2 size = drawn ? drawn->Size() : m_RenderTexture ? m_RenderTexture->Size() : CanvasSize();
    return size * m_Renderer->SharedMaterial()->GetTextureScale(m_TexturePropertyName);
}

Vec2 Canvas::WorldPositionToTexturePosition(Vec3 worldPosition, bool& isInsideTexture) const {
    return DrawingHelper::WorldPositionToTexturePosition(worldPosition, isInsideTexture,
                                                         TexturePixelsAcross(), *m_Renderer);
}

Vec3 Canvas::TexturePositionToWorldPosition(Vec2 position) const {
    // The quad's local corners lie at -0.5 and 0.5, so pixel 128 of 512 becomes 0.25 - 0.5 =
    // -0.25.
    return m_Renderer->GetTransform().TransformPoint({position / TexturePixelsAcross() - 0.5f, 0});
}

} // namespace plumette::drawing
