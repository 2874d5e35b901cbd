#pragma once

#include "engine/canvas/controls/PointerEvents.h"
#include "engine/scene/SceneObject.h"

#include <map>

namespace plumette {
struct Touch;
struct WheelTurn;
} // namespace plumette

namespace plumette::canvas {

class Canvas;
class Selectable;

/// Hands touches and keys to the controls of all canvases, and holds the selection. Of those that are
/// running, only the one enabled last does so.
class EventSystem : public Component {
public:
    static void Describe(Fields<EventSystem>& fields);

    /// Null when none is running.
    static Ref<EventSystem> Current();

    Ref<SceneObject> SelectedObject() const { return m_Selected; }
    /// Null clears the selection.
    void Select(SceneObject* object);
    /// Whether the keys were used more lately than a finger.
    bool IsUsingKeys() const { return m_IsUsingKeys; }

    /// In pixels.
    int DragThreshold = 10;
    Ref<SceneObject> FirstSelected;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    struct Pointer {
        PointerEvent event;
        Ref<Canvas> canvas;
        Ref<SceneObject> hovered;
        Ref<SceneObject> pressed;
        Ref<SceneObject> dragged;

        void Hover(SceneObject* object);
        void Release(bool isCancelled);
    };

    void HandleTouch(const Touch& touch);
    void HandleWheel(const WheelTurn& turn);
    void Press(Pointer& pointer, SceneObject* hit);
    void Drag(Pointer& pointer);
    void CancelPointers();
    void HandleKeys();
    void SelectByKey(Selectable* control);

    /// Shared, because a handler may end all pointers while one of them is being served.
    std::map<int, std::shared_ptr<Pointer>> m_Pointers;
    Ref<SceneObject> m_Selected;
    bool m_IsUsingKeys = false;
    int m_EnabledInFrame = 0;
};

} // namespace plumette::canvas
