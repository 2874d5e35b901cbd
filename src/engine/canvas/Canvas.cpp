/*
 * Draws and hit-tests a tree of rectangles under each outermost canvas. DrawTree goes parent first
 * and children in order, while HitTree goes through the same tree backwards, so that what was
 * drawn last is hit first. Enabled canvases are kept in a shared list, which TopFirst filters and
 * sorts for touches. Fit keeps a `Camera` canvas on its camera's view, again in each late frame,
 * as the view can change at any time.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/graphics/Masks.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace plumette::canvas {
namespace {

/// Newest first.
std::vector<Ref<Canvas>>& Running() {
    // Never freed, so it can still be used while other statics are destroyed at exit.
    static auto& running = *new std::vector<Ref<Canvas>>;
    return running;
}

void DrawTree(const AnchoredRect& rect, DrawContext context) {
    // The context is passed by value, so this reaches only the subtree. Groups multiply: 0.5
    // inside 0.5 draws at 0.25.
    if (const auto* group = FindElement<CanvasGroup>(rect))
        context.alpha *= group->Alpha();
    if (context.alpha <= 0)
        return;

    Graphic* graphic = FindElement<Graphic>(rect);
    // A stencil takes its shape from the graphic, so without one it has no effect.
    const StencilMask* stencil = graphic ? FindElement<StencilMask>(rect) : nullptr;
    if (graphic && (!stencil || stencil->ShowsGraphic))
        graphic->Draw(context);

    // Comes after the object's own graphic, which is therefore not clipped by its own mask.
    if (FindElement<ClipMask>(rect))
        context.ClipTo(rect.WorldArea());
    // Only the children get the deeper mask level. Push and Pop are both drawn with the outer
    // context, so Pop undoes exactly this mask before the siblings are drawn.
    DrawContext inside = context;
    if (stencil) {
        graphic->DrawAsMask(context, MaskUse::Push);
        ++inside.state.maskDepth;
    }
    for (const AnchoredRect* child : rect.ChildRects())
        DrawTree(*child, inside);
    if (stencil)
        graphic->DrawAsMask(context, MaskUse::Pop);
}

Graphic* HitTree(const AnchoredRect& rect, Vec2 point) {
    if (const auto* group = FindElement<CanvasGroup>(rect); group && !group->TakesHits)
        return nullptr;
    const bool isInside = rect.Contains(point);
    // Outside a mask the children are hidden too. Without one, they may stick out of this
    // rectangle and still be hit.
    if (!isInside && FindElement<Mask>(rect))
        return nullptr;

    const auto children = rect.ChildRects();
    // Later children are drawn on top, and the object's own graphic lies beneath them, so it is
    // tried last.
    for (const AnchoredRect* child : children | std::views::reverse) {
        if (Graphic* hit = HitTree(*child, point))
            return hit;
    }
    Graphic* graphic = FindElement<Graphic>(rect);
    return graphic && graphic->TakesHits && isInside ? graphic : nullptr;
}

Vec2 ScreenCenter() {
    return Vec2(Screen::Size()) / 2.0f;
}

} // namespace

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Inherit<Renderer>();
    fields.Add("mode", &Canvas::m_Mode).Add("camera", &Canvas::m_Camera);
}

std::vector<Ref<Canvas>> Canvas::TopFirst() {
    std::vector<Ref<Canvas>> canvases = Running();
    // Nested canvases are dropped, since the outermost one already draws and hit-tests them.
    std::erase_if(canvases, [](Canvas* canvas) { return Holding(canvas->Object()) != canvas; });
    // Higher camera depth comes first, then higher sorting order, then smaller z. The sort is
    // stable, so among equals the most recently enabled stays first.
    std::ranges::stable_sort(canvases, std::greater(), [](const Canvas* canvas) {
        const Ref<Camera> camera = canvas->WorldCamera();
        return std::tuple(camera ? camera->Depth : 0, canvas->SortingOrder(),
                          -canvas->GetTransform().Position().z);
    });
    return canvases;
}

Ref<Canvas> Canvas::Holding(const SceneObject& object) {
    Ref<Canvas> outermost;
    // Goes on to the root instead of stopping at the first canvas, so the last one found is the
    // outermost.
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        if (const auto canvas = above->GetComponent<Canvas>())
            outermost = canvas;
    }
    return outermost;
}

Ref<Graphic> Canvas::GraphicAt(Vec2 screenPoint) {
    for (const auto& canvas : TopFirst()) {
        if (Graphic* hit = HitTree(AnchoredRect::Of(canvas->Object()), canvas->ScreenToWorld(screenPoint)))
            return hit;
    }
    return nullptr;
}

void Canvas::SetMode(CanvasMode mode) {
    m_Mode = mode;
    Fit();
}

Ref<Camera> Canvas::WorldCamera() const {
    if (m_Camera)
        return m_Camera;
    Ref<Camera> last;
    for (const auto& camera : Camera::All()) {
        if (!camera->TargetTexture && camera->CullingMask.Contains(Object().Layer()))
            last = camera;
    }
    return last;
}

void Canvas::SetWorldCamera(Camera* camera) {
    m_Camera = camera;
    Fit();
}

Vec2 Canvas::ScreenToWorld(Vec2 screenPoint) const {
    const Ref<Camera> camera = WorldCamera();
    // Without a camera on an 800 by 600 screen, the point (400, 300) becomes (0, 0).
    return camera ? Vec2(camera->ScreenToWorldPoint(screenPoint)) : screenPoint - ScreenCenter();
}

Vec2 Canvas::WorldToScreen(Vec2 worldPoint) const {
    const Ref<Camera> camera = WorldCamera();
    return camera ? Vec2(camera->WorldToScreenPoint({worldPoint, 0})) : worldPoint + ScreenCenter();
}

Bounds Canvas::LocalBounds() const {
    const Rect area = AnchoredRect::Of(Object()).Area();
    return {{area.Center(), 0}, {area.Size(), 0}};
}

bool Canvas::IsSeenBy(const Camera& camera) const {
    // Graphics may lie outside the canvas's own rectangle, so it is never culled by that.
    return Holding(Object()) == this && (m_Mode == CanvasMode::World || WorldCamera() == &camera);
}

void Canvas::Draw(DrawList& list, const Camera& camera) {
    DrawTree(AnchoredRect::Of(Object()), {list, camera.PixelsPerUnit()});
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    Running().insert(Running().begin(), this);
    Fit();
}

void Canvas::OnDisable() {
    Renderer::OnDisable();
    std::erase(Running(), this);
}

void Canvas::Fit() {
    // Fetched before the early return, so that `World` and nested canvases are given a rectangle
    // as well.
    AnchoredRect& rect = AnchoredRect::Of(Object());
    if (m_Mode != CanvasMode::Camera || Holding(Object()) != this)
        return;
    const Ref<Camera> camera = WorldCamera();
    rect.SetSize(camera ? camera->ViewSize() : Vec2(Screen::Size()));

    Transform& transform = GetTransform();
    const Vec3 place(camera ? Vec2(camera->GetTransform().Position()) : Vec2(), transform.Position().z);
    // Fit runs each frame, so the transform is only written when the place differs.
    if (transform.Position() != place)
        transform.SetPosition(place);
}

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
    fields.Add("alpha", &CanvasGroup::m_Alpha);
    fields.Add("interactable", &CanvasGroup::Interactable).Add("hits", &CanvasGroup::TakesHits);
}

bool CanvasGroup::AllAbove(const SceneObject& object, bool CanvasGroup::*flag) {
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        // Disabled groups do not count, whatever their flags say.
        if (const auto group = above->GetComponent<CanvasGroup>();
            group && group->IsEnabled() && !(*group.*flag))
            return false;
    }
    return true;
}

} // namespace plumette::canvas
