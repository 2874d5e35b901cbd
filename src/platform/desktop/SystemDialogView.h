#pragma once

#include "engine/scene/Component.h"

namespace plumette {

class BoxCollider2D;
class Camera;
class SpriteRenderer;
class TextMesh;
struct Sprite;
struct SystemDialog;

/// One button of a system dialog. It grows to fit its label.
class SystemDialogButton : public Component {
public:
    static void Describe(Fields<SystemDialogButton>& fields);

    /// A quiet button is one that declines.
    void Present(const std::string& label, bool quiet);
    float Width() const;
    bool Contains(Vec2 worldPoint) const;
    void SetPressed(bool pressed);

private:
    Ref<SpriteRenderer> m_Face;
    Ref<TextMesh> m_Label;
    Ref<BoxCollider2D> m_Collider;
    std::shared_ptr<Sprite> m_QuietFace;
    float m_Padding = 0;
    float m_PressedScale = 1;
};

/// Draws the current system dialog over everything and takes all input from the game meanwhile. It relies
/// on nothing but the engine, because it may have to explain why the game cannot start.
class SystemDialogView : public Component {
public:
    static void Describe(Fields<SystemDialogView>& fields);

    void Present(const SystemDialog& dialog);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    void AddButtons(const std::vector<std::string>& labels);
    void LayOut();
    void AnimateEntrance();
    void FollowFinger();
    std::optional<int> ButtonAt(Vec2 worldPoint) const;

    Ref<Camera> m_Camera;
    Ref<SpriteRenderer> m_Shade;
    Ref<Transform> m_Card;
    Ref<SpriteRenderer> m_Panel;
    /// What sits on the panel's top edge.
    Ref<Transform> m_Crest;
    Ref<SpriteRenderer> m_Icon;
    Ref<TextMesh> m_Title;
    Ref<TextMesh> m_Message;
    Ref<Transform> m_ButtonRow;
    Ref<SystemDialogButton> m_ButtonTemplate;
    float m_TopMargin = 0;
    float m_BottomMargin = 0;
    float m_Gap = 0;
    float m_ButtonHeight = 0;
    /// A panel that would be higher is scaled down.
    float m_MaxHeight = 0;
    float m_EntranceSeconds = 1;

    std::vector<Ref<SystemDialogButton>> m_Buttons;
    std::optional<int> m_HeldButton;
    float m_ShadeAlpha = 0;
    float m_CardScale = 1;
    float m_SecondsShown = 0;
};

} // namespace plumette
