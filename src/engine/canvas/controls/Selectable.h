#pragma once

#include "engine/canvas/controls/PointerEvents.h"
#include "engine/canvas/graphics/Picture.h"

namespace plumette::canvas {

class Selectable;

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };
enum class Direction { Up, Down, Left, Right };
BOOST_DEFINE_ENUM_CLASS(NavigationMode, None, Automatic, Explicit)

/// A tint for each state of a control.
struct ColorBlock {
    static void Describe(Fields<ColorBlock>& fields);

    Color For(SelectionState state) const;

    Color normal;
    Color highlighted = Color::FromBytes(245, 245, 245);
    Color pressed = Color::FromBytes(200, 200, 200);
    Color disabled = Color::FromBytes(200, 200, 200, 128);
    float multiplier = 1;
    float fadeSeconds = 0.1f;
};

/// Where the arrow keys lead from a control. The neighbours count only when the mode is Explicit.
struct Navigation {
    static void Describe(Fields<Navigation>& fields);

    NavigationMode mode = NavigationMode::Automatic;
    Ref<Selectable> up, down, left, right;
};

/// Base of the controls: it can be pressed, selected and disabled, and shows that on its `target` graphic
/// (its own, unless given) by `colors`, `pressedSprite` and `disabledSprite`. The object `focusMark` is
/// shown while the arrow keys have selected it. Overrides of the handlers call their base first.
class Selectable : public Element, public PointerHandler {
public:
    static void Describe(Fields<Selectable>& fields);

    /// Its own flag.
    bool Interactable() const { return m_Interactable; }
    virtual void SetInteractable(bool interactable);
    /// Its own flag and those of the groups around it.
    bool IsInteractable() const;
    /// Whether the arrow keys may select it.
    bool IsReachable() const;

    Ref<Graphic> TargetGraphic() const { return m_Target ? m_Target : GetComponent<Graphic>(); }
    const ColorBlock& Colors() const { return m_Colors; }
    void SetColors(const ColorBlock& colors);
    const std::shared_ptr<Sprite>& PressedSprite() const { return m_PressedSprite; }
    void SetPressedSprite(std::shared_ptr<Sprite> sprite) { m_PressedSprite = std::move(sprite); }
    SelectionState State() const;

    /// Makes it the selection of the current event system.
    void Select();

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    virtual void OnSelect();
    virtual void OnDeselect();
    virtual void OnSubmit() {}
    /// Returns the control that the arrow key leads to, if any.
    virtual Selectable* OnMove(Direction direction);

    Navigation Links;

protected:
    virtual void ShowState(SelectionState state, bool instant);
    /// Looks pressed for a moment.
    void Flash();

    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void Refresh();
    Selectable* FindNeighbour(Direction direction) const;

    bool m_Interactable = true;
    Ref<Graphic> m_Target;
    ColorBlock m_Colors;
    std::shared_ptr<Sprite> m_PressedSprite;
    std::shared_ptr<Sprite> m_DisabledSprite;
    Ref<SceneObject> m_FocusMark;

    bool m_IsHovered = false;
    bool m_IsHeld = false;
    bool m_IsSelected = false;
    double m_FlashEndsAt = 0;
    SelectionState m_ShownState = SelectionState::Normal;
};

} // namespace plumette::canvas
