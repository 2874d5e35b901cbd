/*
 * Finds objects of the running game and tells where they are on the screen, whether a finger can
 * reach them and how much of them shows. Find turns a Target into an object, ScreenBox gives its
 * place, and FindReach picks a point there and asks ObstacleAt what is in the way. Canvas elements
 * and objects with colliders take separate paths, through the event system and the TouchManager.
 * ShareDrawn and ShareCoveredBy compare the screen with and without an object.
 */
#include "drive/Sight.h"

#include "base/Text.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/EventSystem.h"
#include "engine/canvas/controls/Selectable.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Rendering.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "platform/desktop/SystemDialogView.h"
#include "toolkit/touch/TouchComponents.h"
#include "toolkit/touch/TouchManager.h"

#include <fnmatch.h>

namespace plumette::Sight {
namespace {

using Objects = std::vector<Ref<SceneObject>>;

/// In hierarchy order.
Objects AllObjects(Search search = Search::ActiveOnly) {
    Objects objects;
    for (const auto& transform : Scenes::FindComponents<Transform>(search))
        objects.emplace_back(&transform->Object());
    return objects;
}

std::string PlainPath(const SceneObject& object) {
    return Replace(object.Path(), "(Clone)", "");
}

Objects WithPathEnding(const std::string& ending, Search search) {
    const std::string pattern = (ending.starts_with('/') ? "" : "*/") + Replace(ending, "(Clone)", "");
    Objects objects = AllObjects(search);
    std::erase_if(objects, [&](const SceneObject* object) {
        return fnmatch(pattern.c_str(), ("/" + PlainPath(*object)).c_str(), 0) != 0;
    });
    return objects;
}

// Null also when there is no touch manager, so a handler in hand proves that the manager exists;
// Thief relies on that.
Ref<TouchHandler> HandlerOf(const SceneObject& object) {
    return TouchManager::IsInstanceNull() ? nullptr : TouchManager::Instance().HandlerOf(object);
}

bool AreRelated(const SceneObject& a, const SceneObject& b) {
    return a.IsUnder(b) || b.IsUnder(a);
}

std::vector<sTouchHit> HitsAt(Vec2 point) {
    std::vector<sTouchHit> hits;
    if (!TouchManager::IsInstanceNull())
        TouchManager::Instance().HitTest({.position = point}, hits);
    return hits;
}

template <class Part>
std::optional<Bounds> Enclose(const std::vector<Ref<Part>>& parts) {
    std::optional<Bounds> all;
    for (const Part* part : parts) {
        if (part->IsEnabled())
            (all ? *all : all.emplace(part->WorldBounds())).Encapsulate(part->WorldBounds());
    }
    return all;
}

// The first source with an enabled part wins. With none, the box is the object's position alone,
// so even an empty object has a place on the screen.
Bounds BoundsOf(const SceneObject& object) {
    for (const auto& bounds :
         {Enclose(object.GetComponents<Collider>()), Enclose(object.GetComponentsInChildren<Collider>()),
          Enclose(object.GetComponentsInChildren<Renderer>())}) {
        if (bounds)
            return *bounds;
    }
    return {object.GetTransform().Position()};
}

Ref<Camera> CameraFor(const SceneObject& object) {
    std::vector<Ref<Camera>> cameras = Camera::All();
    // The cameras that touches go through come first, even while they draw nothing.
    if (!TouchManager::IsInstanceNull()) {
        const auto touched = TouchManager::Instance().Cameras();
        cameras.insert(cameras.begin(), touched.begin(), touched.end());
    }
    for (Camera* camera : cameras) {
        // A camera that draws into a texture gives no position on the screen, so it is passed
        // over.
        if (camera && camera->Object().IsActiveInHierarchy() && !camera->TargetTexture &&
            camera->CullingMask.Contains(object.Layer()))
            return camera;
    }
    return nullptr;
}

/// The part of the object's box that lies on the screen.
std::optional<Rect> VisibleBox(const SceneObject& object) {
    const auto box = ScreenBox(object);
    if (!box)
        return std::nullopt;
    // On a screen 1000 wide, -50 to 30 is cut to 0 to 30, while 1010 to 1100 becomes 1010 to 1000
    // and counts as off the screen. Equal edges pass, so a box without size can still be visible.
    const Vec2 min = glm::max(box->Min(), Vec2(0)), max = glm::min(box->Max(), Vec2(Screen::Size()));
    return min.x <= max.x && min.y <= max.y ? std::optional(Rect::FromMinMax(min, max)) : std::nullopt;
}

bool IsInSystemDialog(const SceneObject& object) {
    return object.GetComponentInParent<SystemDialogView>() || object.GetComponent<SystemDialogButton>();
}

/// The canvas through which the object is touched; none for one with a collider of its own.
Ref<canvas::Canvas> CanvasOf(const SceneObject& object) {
    const bool isElement = object.GetComponent<canvas::AnchoredRect>() && !object.GetComponent<Collider>();
    return isElement ? canvas::Canvas::Holding(object) : nullptr;
}

bool IsControl(const SceneObject& object) {
    return object.GetComponent<canvas::PointerHandler>() || object.GetComponent<canvas::DragHandler>();
}

bool HasHandler(const SceneObject& object) {
    return CanvasOf(object) ? IsControl(object) : HandlerOf(object) != nullptr;
}

// Does not say that the object is free: something may still cover it, which FindReach finds out.
// Buttons of a system dialog pass without a look at their box.
bool IsTouchable(const SceneObject* object) {
    if (object->GetComponent<SystemDialogButton>())
        return true;
    if (CanvasOf(*object))
        return IsControl(*object) && VisibleBox(*object);
    const auto collider = object->GetComponent<Collider>();
    return collider && collider->IsEnabled() && HandlerOf(*object) && VisibleBox(*object);
}

struct Obstacle {
    /// Empty when there is none.
    std::string what;
    /// Nothing that may swallow the finger is offered it before the object.
    bool isFirst = true;
};

Obstacle ObstacleOnCanvas(const SceneObject& object, Vec2 point) {
    if (!canvas::EventSystem::Current())
        return {"no event system is running"};
    // A control must own the graphic that is hit: a press on a button's label reaches the button,
    // but one on the panel that holds it does not, though the two are related. An object that is
    // no control, such as the label, also passes when a parent's graphic is hit.
    const auto graphic = canvas::Canvas::GraphicAt(point);
    if (!graphic || !AreRelated(graphic->Object(), object) ||
        (IsControl(object) && !graphic->Object().IsUnder(object)))
        return {"a finger there hits " + (graphic ? PlainPath(graphic->Object()) : "nothing")};
    const auto control = object.GetComponentInParent<canvas::Selectable>();
    return {control && !control->IsInteractable() ? "it is not interactable" : ""};
}

/// Only a blocker is sure to take a finger: whether another handler in front does shows after the press.
Obstacle ObstacleAt(const SceneObject& object, Vec2 point) {
    // Tested before all else: while input is modal, only the parts of a system dialog count as
    // free, wherever other objects lie.
    if (Input::IsModal())
        return {IsInSystemDialog(object) ? "" : "a system dialog or a movie is in the way"};
    if (CanvasOf(object))
        return ObstacleOnCanvas(object, point);
    if (TouchManager::IsInstanceNull())
        return {};
    const TouchManager& manager = TouchManager::Instance();
    if (!manager.IsHandlingTouches())
        return {"touches are switched off"};

    const bool hasHandler = HandlerOf(object);
    Obstacle obstacle;
    std::string others;
    for (const sTouchHit& hit : HitsAt(point)) {
        const SceneObject& other = hit.ColliderTransform->Object();
        const TouchHandler& handler = *HandlerOf(other);
        const bool isBlocker = dynamic_cast<const BlockingComponent*>(&handler.Delegate());
        // With no handler of its own, an object counts as reached through a parent or child that
        // has one, so a hit on `Tray` will do for `Tray/Item`. A related blocker does not count,
        // as it takes the finger for itself.
        if (&other == &object || (!hasHandler && !isBlocker && AreRelated(other, object))) {
            if (!manager.IsAllowed(handler))
                return {"it is not on the allow-list"};
            return handler.m_IsEnabled ? obstacle : Obstacle{"its touch handler is disabled"};
        }
        others += " " + PlainPath(other);
        if (handler.m_swallowsTouches && handler.m_IsEnabled && manager.IsAllowed(handler)) {
            if (isBlocker)
                return {fmt::format("the blocker {} is in the way", PlainPath(other))};
            // Not an obstacle yet: FindReach may find a spot where the object comes first, and
            // after a press Thief can tell whether this handler took the finger.
            obstacle.isFirst = false;
        }
    }
    if (hasHandler)
        return {"a finger there misses its collider and hits" + (others.empty() ? " nothing" : others)};
    // It has no handler of its own, like an item of a tray that reads the finger itself.
    return {};
}

// Gives the centre, counted from the top left, and the uncut size. With a screen 768 high, a
// 200x100 box with its lower left corner at 100,668 has its centre at 200,718 and reads `200,50
// 200x100`.
std::string BoxText(const SceneObject& object) {
    const auto box = ScreenBox(object);
    if (!box)
        return "no camera";
    const Vec2 center = Flip(box->Center());
    return fmt::format("{:.0f},{:.0f} {:.0f}x{:.0f}", center.x, center.y, box->width, box->height);
}

} // namespace

Vec2 Flip(Vec2 pixel) {
    return {pixel.x, static_cast<float>(Screen::Height()) - pixel.y};
}

Match Find(const Target& target) {
    Objects matches = WithPathEnding(target.path, Search::ActiveOnly);
    if (matches.empty()) {
        // Inactive objects are looked up only for a better message; they are neither returned nor
        // counted by an index.
        const Objects inactive = WithPathEnding(target.path, Search::IncludeInactive);
        return {nullptr,
                inactive.empty() ? "there is no such object" : PlainPath(*inactive.front()) + " is inactive"};
    }
    // Counts from 0 over the active matches, touchable or not, with the same numbers that the list
    // of candidates below prints.
    if (target.index) {
        if (*target.index < std::ssize(matches))
            return {matches[*target.index]};
        return {nullptr, fmt::format("only {} objects match", matches.size())};
    }
    if (matches.size() == 1)
        return {matches.front()};
    // If just one of several matches is touchable, it is taken to be the one meant, so the script
    // needs no index.
    if (std::ranges::count_if(matches, IsTouchable) == 1)
        return {*std::ranges::find_if(matches, IsTouchable)};

    std::string problem = "several objects match:";
    for (std::size_t i = 0; i < matches.size(); ++i)
        problem += fmt::format("\n  [{}] {}  {}", i, PlainPath(*matches[i]), BoxText(*matches[i]));
    return {nullptr, problem};
}

std::optional<Rect> ScreenBox(const SceneObject& object) {
    if (const auto canvas = CanvasOf(object)) {
        const Rect area = object.GetComponent<canvas::AnchoredRect>()->WorldArea();
        return Rect::FromMinMax(canvas->WorldToScreen(area.Min()), canvas->WorldToScreen(area.Max()));
    }
    const Ref<Camera> camera = CameraFor(object);
    if (!camera)
        return std::nullopt;
    const Bounds bounds = BoundsOf(object);
    const Vec2 a = camera->WorldToScreenPoint(bounds.Min()), b = camera->WorldToScreenPoint(bounds.Max());
    return Rect::FromMinMax(glm::min(a, b), glm::max(a, b));
}

// Fractions count from the top left, hence the `1 -`: in a box from 100,200 to 150,220 the
// fractions 0,0 give 100,220 and 1,1 give 150,200. Nothing is clamped.
Vec2 PointIn(const Rect& box, Vec2 fractions) {
    return box.Min() + box.Size() * Vec2(fractions.x, 1 - fractions.y);
}

Reach FindReach(const SceneObject& object, std::optional<Vec2> fractions) {
    if (object.GetScene().WaitsForPictures())
        return {{}, "its screen is not shown until its pictures are ready"};
    const auto visible = VisibleBox(object);
    if (!visible)
        return {{}, fmt::format("it is off the screen ({})", BoxText(object))};
    // Given fractions measure the whole box, even where part of it is off the screen, so they keep
    // to the same spot of the object. ScreenBox can't be empty here, as VisibleBox was not.
    const Vec2 middle = fractions ? PointIn(*ScreenBox(object), *fractions) : visible->Center();
    const Obstacle atMiddle = ObstacleAt(object, middle);
    if (!fractions && (!atMiddle.what.empty() || !atMiddle.isFirst) && HasHandler(object)) {
        // The middle row and the middle of each row come first. In a box from 0,0 to 100,100 the
        // order starts 50,50, then 30,50, 70,50, 10,50 and 90,50, then 50,70.
        static constexpr std::array kSpots{0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
        for (const float y : kSpots) {
            for (const float x : kSpots) {
                const Vec2 point = PointIn(*visible, {x, y});
                if (const Obstacle there = ObstacleAt(object, point); there.what.empty() && there.isFirst)
                    return {point};
            }
        }
    }
    // With no free spot the middle stands. Its obstacle is empty when nothing worse than another
    // swallowing handler comes first there, so the caller may still try.
    return {middle, atMiddle.what};
}

namespace {

/// The share of `box` whose pixels change when `hidden` is not drawn.
float ShareChangedWithout(SceneObject& hidden, const Rect& box) {
    // A screen that each frame draws shows the last frame, so it is drawn again as the object stands.
    const auto capture = [] {
        if (Rendering::DrawsScreen())
            Rendering::RenderScreen();
        return Screen::Capture();
    };
    const Image shown = capture();
    // Shrunk to a point rather than made inactive, so that none of its own behaviour runs.
    Transform& transform = hidden.GetTransform();
    const Vec3 scale = transform.LocalScale();
    // At a ten-thousandth of its size, an object 1000 pixels wide covers a tenth of a pixel. Its
    // children shrink with it, so what they draw counts as its own.
    transform.SetLocalScale(scale * 1e-4f);
    const Image without = capture();
    transform.SetLocalScale(scale);

    // Rounded outwards, so that pixels the box only touches count: 10.2 to 12.5 gives 10, 11 and
    // 12. The loops then keep to the pixels that the image has.
    const IVec2 min = glm::floor(box.Min()), max = glm::ceil(box.Max());
    const IVec2 end = glm::min(max, shown.Size());
    int changed = 0, all = 0;
    for (int y = std::max(min.y, 0); y < end.y; ++y) {
        for (int x = std::max(min.x, 0); x < end.x; ++x) {
            const Color32 a = shown.At(x, y), b = without.At(x, y);
            // A step of a few levels is the rounding of a blend, not a drawing.
            constexpr int kLevels = 3;
            // A difference of 3 still counts as equal, 4 does not, and one colour channel is
            // enough. Alpha is left out.
            const bool differs = std::abs(a.r - b.r) > kLevels || std::abs(a.g - b.g) > kLevels ||
                                 std::abs(a.b - b.b) > kLevels;
            changed += differs;
            ++all;
        }
    }
    return all == 0 ? 0.0f : static_cast<float>(changed) / static_cast<float>(all);
}

} // namespace

std::optional<float> ShareDrawn(SceneObject& object) {
    const auto visible = VisibleBox(object);
    return visible ? std::optional(ShareChangedWithout(object, *visible)) : std::nullopt;
}

// Looks a quarter of the size to each side of the centre: a visible box of 80x40 around 100,100 is
// compared from 80,90 to 120,110. If the cover is a parent of the object, the object shrinks with
// it and its pixels count as changed too.
std::optional<float> ShareCoveredBy(SceneObject& object, SceneObject& cover) {
    const auto visible = VisibleBox(object);
    if (!visible)
        return std::nullopt;
    // The middle, inside the round of a round button.
    return ShareChangedWithout(cover, Rect::FromMinMax(visible->Center() - visible->Size() / 4.0f,
                                                       visible->Center() + visible->Size() / 4.0f));
}

std::optional<std::string> Thief(const SceneObject& object) {
    if (!HandlerOf(object) || Input::Touches().empty())
        return std::nullopt;
    const int fingerId = Input::Touches().back().fingerId;
    for (const sTouchHit& hit : TouchManager::Instance().GetRaycastHitsList(fingerId)) {
        if (hit.IsOn(&object))
            break;
        const auto handler = hit.ColliderTransform ? HandlerOf(hit.ColliderTransform->Object()) : nullptr;
        // Swallowing is not enough: the handler must also have claimed this finger. A relative is
        // no thief, since a touch on it still belongs to the same group of objects.
        if (handler && handler->m_swallowsTouches && handler->Claims(fingerId) &&
            !AreRelated(*handler->Owner(), object))
            return PlainPath(*handler->Owner());
    }
    return std::nullopt;
}

Objects Touchables() {
    Objects objects = AllObjects();
    std::erase_if(objects, std::not_fn(IsTouchable));
    return objects;
}

std::string DescribeTouchables() {
    std::string text;
    for (const SceneObject* object : Touchables()) {
        const auto handler = HandlerOf(*object);
        const std::string obstacle = FindReach(*object, std::nullopt).obstacle;
        // An object without a touch handler leaves the priority column blank. Covered objects are
        // listed too, with their obstacle in brackets.
        text += fmt::format("{:<20} {:<10} {}{}\n", BoxText(*object),
                            handler ? EnumName(handler->m_Priority) : "", PlainPath(*object),
                            obstacle.empty() ? "" : "  (" + obstacle + ")");
    }
    return text;
}

std::string DescribeEverything() {
    std::string text;
    for (const SceneObject* object : AllObjects()) {
        std::string components;
        for (const Component* component : object->GetComponents<Component>()) {
            if (component != &object->GetTransform())
                components +=
                    fmt::format(" {}{}", component->IsEnabled() ? "" : "-", component->GetTypeInfo().name);
        }
        // Two spaces for each slash in the path: `Menu/Panel/Play` has two and is set in by four.
        const auto depth = std::ranges::count(object->Path(), '/');
        text += fmt::format("{:{}}{}  {} z={:.4g} {}\n", "", 2 * depth, object->Name(), BoxText(*object),
                            object->GetTransform().Position().z, components);
    }
    return text;
}

} // namespace plumette::Sight
