#pragma once

#include "engine/canvas/controls/Selectable.h"
#include "engine/scene/MethodCall.h"

namespace plumette::canvas {

class ToggleGroup;

/// A control that a click turns on or off. The object `checkMark` is shown while it is on, and the calls
/// under `onChange` get the new value.
class Toggle : public Selectable {
public:
    static void Describe(Fields<Toggle>& fields);

    bool IsOn() const { return m_IsOn; }
    void SetOn(bool isOn);

    Ref<ToggleGroup> Group() const { return m_Group; }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(const PointerEvent&) override { Flip(); }
    void OnSubmit() override { Flip(); }

    Event<bool> Changed;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Flip();

    bool m_IsOn = false;
    Ref<ToggleGroup> m_Group;
    Ref<SceneObject> m_CheckMark;
    std::vector<MethodCall> m_OnChange;
};

/// Lets only one of its toggles be on. A toggle that names it as its `group` belongs to it while running.
class ToggleGroup : public Component {
public:
    static void Describe(Fields<ToggleGroup>& fields);

    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    /// Null when none is on.
    Ref<Toggle> FirstOn() const;
    void SwitchOffAllBut(const Toggle* kept);

    /// Whether the last toggle that is on may be turned off.
    bool AllowsNone = false;

private:
    std::vector<Ref<Toggle>> m_Members;
};

} // namespace plumette::canvas
