/*
 * Turns touches, the wheel and keys into calls on the handlers of scene objects. The system
 * enabled last is the current one and alone handles input. Each finger has a Pointer from its
 * press to its lift: Press chooses the objects that are pressed and dragged, Drag may take the
 * press away, and Release ends both. Handlers can run any code, so state is changed before they
 * are called, and OnFrame checks again and again that this system is still current.
 */
#include "engine/canvas/controls/EventSystem.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/controls/Selectable.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"

namespace plumette::canvas {
namespace {

constexpr std::pair<Key, Direction> kArrows[] = {{Key::Up, Direction::Up},
                                                 {Key::Down, Direction::Down},
                                                 {Key::Left, Direction::Left},
                                                 {Key::Right, Direction::Right}};

/// Oldest first.
std::vector<Ref<EventSystem>>& Running() {
    static auto& running = *new std::vector<Ref<EventSystem>>;
    return running;
}

template <class Handler>
std::vector<Ref<Handler>> HandlersOn(const SceneObject* object) {
    if (!object)
        return {};
    auto handlers = object->GetComponents<Handler>();
    // A handler type may be an interface beside Component, so the cast goes across the object's
    // bases. It throws for an object that is no Component.
    std::erase_if(handlers,
                  [](Handler* handler) { return !dynamic_cast<Component&>(*handler).IsActiveAndEnabled(); });
    return handlers;
}

template <class Handler>
SceneObject* NearestWith(SceneObject* object) {
    // Starts with the object itself. One whose handlers are disabled is passed over, so the event
    // goes to an ancestor.
    while (object && HandlersOn<Handler>(object).empty())
        object = object->Parent();
    return object;
}

template <class Handler, class... Parameters, class... Args>
void Send(const SceneObject* object, void (Handler::*method)(Parameters...), const Args&... arguments) {
    // The list is made before the first call, and a Ref in it may have become null through an
    // earlier handler.
    for (Handler* handler : HandlersOn<Handler>(object)) {
        if (handler)
            (handler->*method)(arguments...);
    }
}

/// Where the arrow keys start: the first control of the topmost canvas that has one.
Selectable* FirstReachable() {
    for (const auto& canvas : Canvas::TopFirst()) {
        for (Selectable* control : canvas->GetComponentsInChildren<Selectable>()) {
            if (control->IsReachable())
                return control;
        }
    }
    return nullptr;
}

} // namespace

void EventSystem::Describe(Fields<EventSystem>& fields) {
    fields.Add("dragThreshold", &EventSystem::DragThreshold)
        .Add("firstSelected", &EventSystem::FirstSelected);
}

Ref<EventSystem> EventSystem::Current() {
    return Running().empty() ? nullptr : Running().back();
}

void EventSystem::Select(SceneObject* object) {
    if (m_Selected == object)
        return;
    // The new selection is in place before OnDeselect runs. If that handler selects something
    // else, the test below keeps the outdated object from getting OnSelect.
    Send(std::exchange(m_Selected, object), &Selectable::OnDeselect);
    if (m_Selected == object)
        Send(object, &Selectable::OnSelect);
}

void EventSystem::OnEnable() {
    // Read before this system joins the list, or it would find itself. The previous system's
    // touches are cancelled so that its controls do not stay pressed.
    const Ref<EventSystem> previous = Current();
    Running().emplace_back(this);
    m_EnabledInFrame = Time::FrameCount();
    if (previous)
        previous->CancelPointers();
}

void EventSystem::OnStart() {
    if (FirstSelected)
        Select(FirstSelected);
}

void EventSystem::OnFrame() {
    // This frame's input may be what brought this system in; the one before has served it.
    if (m_EnabledInFrame == Time::FrameCount())
        return;
    for (const Touch& touch : Input::Touches()) {
        // Tested for each touch, since the one before may have brought in another system.
        if (Current() == this)
            HandleTouch(touch);
    }
    if (const auto turn = Input::Wheel(); turn && Current() == this)
        HandleWheel(*turn);
    if (Current() == this)
        HandleKeys();
}

void EventSystem::OnDisable() {
    CancelPointers();
    Select(nullptr);
    // The system that was enabled before this one, if any, becomes current again.
    std::erase(Running(), this);
}

void EventSystem::HandleTouch(const Touch& touch) {
    const bool begins = touch.phase == TouchPhase::Began;
    if (begins)
        m_Pointers[touch.fingerId] = std::make_shared<Pointer>(Pointer{{touch.fingerId, {}, touch.position}});
    // Fingers that went down before this system took over, or whose pointers were cancelled, have
    // no entry and are ignored until they press anew.
    const auto found = m_Pointers.find(touch.fingerId);
    if (found == m_Pointers.end())
        return;
    // Shared ownership keeps the pointer alive when a handler disables this system and so empties
    // the map.
    const std::shared_ptr<Pointer> pointer = found->second;
    // Removed before any handler runs, so that CancelPointers cannot release it a second time.
    if (touch.IsOver())
        m_Pointers.erase(found);

    const Ref<Graphic> graphic = Canvas::GraphicAt(touch.position);
    const Ref<SceneObject> hit = graphic ? &graphic->Object() : nullptr;
    // Fixed at the press, so later positions are converted by the same canvas even when the finger
    // has left it.
    if (begins && hit)
        pointer->canvas = Canvas::Holding(*hit);
    const bool hasMoved = std::exchange(pointer->event.position, touch.position) != touch.position;
    if (pointer->canvas)
        pointer->event.worldPosition = pointer->canvas->ScreenToWorld(touch.position);

    // A finger is over no control but the one that it pressed, so that passing lights nothing up.
    SceneObject* under = NearestWith<PointerHandler>(hit);
    // Must come before Press, which takes the hovered object as the pressed one. A finger that
    // presses A and slides to B hovers nothing, and back on A it hovers A again, so that lifting
    // it there clicks.
    pointer->Hover(begins || under == pointer->pressed ? under : nullptr);
    if (begins)
        Press(*pointer, hit);
    else if (hasMoved)
        Drag(*pointer);
    if (touch.IsOver())
        pointer->Release(touch.phase == TouchPhase::Canceled);
}

void EventSystem::HandleWheel(const WheelTurn& turn) {
    const Ref<Graphic> graphic = Canvas::GraphicAt(turn.position);
    SceneObject* const target = NearestWith<ScrollHandler>(graphic ? &graphic->Object() : nullptr);
    if (!target)
        return;
    PointerEvent event{.position = turn.position, .pressPosition = turn.position};
    if (const Ref<Canvas> canvas = Canvas::Holding(*target))
        event.worldPosition = canvas->ScreenToWorld(turn.position);
    Send(target, &ScrollHandler::OnScroll, event, turn.notches);
}

void EventSystem::Press(Pointer& pointer, SceneObject* hit) {
    m_IsUsingKeys = false;
    pointer.pressed = pointer.hovered;
    // Sought from the hit object, not the pressed one, so a button can be pressed while a list
    // around it waits for a drag.
    pointer.dragged = NearestWith<DragHandler>(hit);
    // Pressing elsewhere clears the selection, and pressing the selected object keeps it.
    if (m_Selected != pointer.pressed.Get())
        Select(nullptr);
    Send(pointer.pressed, &PointerHandler::OnPointerDown, pointer.event);
    Send(pointer.dragged, &DragHandler::OnDragPossible, pointer.event);
}

void EventSystem::Drag(Pointer& pointer) {
    PointerEvent& event = pointer.event;
    if (!event.dragging) {
        const auto handlers = HandlersOn<DragHandler>(pointer.dragged);
        // With a threshold of 10, a move by (6, 8) is a distance of exactly 10 and starts the
        // drag.
        const bool isFarEnough =
            glm::distance(event.position, event.pressPosition) >= static_cast<float>(DragThreshold);
        if (handlers.empty() || (handlers.front()->UsesDragThreshold() && !isFarEnough))
            return;
        // Release sends OnEndDrag only when this is set, so it pairs with OnBeginDrag.
        event.dragging = true;
        Send(pointer.dragged, &DragHandler::OnBeginDrag, event);
        // When another object takes the drag, the pressed one is let go without a click, as it is
        // neither hovered nor pressed any more.
        if (pointer.pressed != pointer.dragged.Get()) {
            pointer.Hover(nullptr);
            Send(std::exchange(pointer.pressed, nullptr), &PointerHandler::OnPointerUp, event);
        }
    }
    Send(pointer.dragged, &DragHandler::OnDrag, event);
}

void EventSystem::CancelPointers() {
    // The map is emptied first, so a handler that leads back here finds nothing to release twice.
    for (const auto& [id, pointer] : std::exchange(m_Pointers, {}))
        pointer->Release(true);
}

void EventSystem::Pointer::Hover(SceneObject* object) {
    if (hovered == object)
        return;
    Send(std::exchange(hovered, object), &PointerHandler::OnPointerExit, event);
    Send(hovered, &PointerHandler::OnPointerEnter, event);
}

void EventSystem::Pointer::Release(bool isCancelled) {
    // Clearing the hovered object first makes the click test below fail for a cancelled touch.
    if (isCancelled)
        Hover(nullptr);
    const Ref<SceneObject> target = std::exchange(pressed, nullptr);
    Send(target, &PointerHandler::OnPointerUp, event);
    // A click needs the finger to be lifted over the object it pressed. When both are null, Send
    // finds no handlers and does nothing.
    if (hovered == target.Get())
        Send(target, &PointerHandler::OnPointerClick, event);
    // Cleared even if no drag began, but only a drag that did begin is ended.
    if (const Ref<SceneObject> taken = std::exchange(dragged, nullptr); event.dragging)
        Send(taken, &DragHandler::OnEndDrag, event);
    Hover(nullptr);
}

void EventSystem::HandleKeys() {
    // Looked up anew at each use, because arrow keys in the same frame may have moved the
    // selection, and submit then acts on the new control.
    const auto selected = [this]() -> Selectable* {
        const auto controls = HandlersOn<Selectable>(m_Selected);
        return !controls.empty() && controls.front()->IsReachable() ? controls.front().Get() : nullptr;
    };
    for (const auto& [key, direction] : kArrows) {
        if (!Input::KeyPressed(key))
            continue;
        m_IsUsingKeys = true;
        // With nothing reachable selected, an arrow only picks the starting control and does not
        // move on from it.
        if (Selectable* control = selected())
            SelectByKey(control->OnMove(direction));
        else
            SelectByKey(FirstReachable());
    }
    if (Input::KeyPressed(Key::Submit) && selected())
        selected()->OnSubmit();
}

void EventSystem::SelectByKey(Selectable* control) {
    if (!control)
        return;
    // Scrolls the control into view before it is selected.
    if (const auto scrollView = control->GetComponentInParent<ScrollView>())
        scrollView->Reveal(control->GetRect());
    Select(&control->Object());
}

} // namespace plumette::canvas
