#pragma once

// The sections of a list that fold open and shut.

#include "engine/motion/Tween.h"
#include "ui/elements/VUIElements.h"
#include "ui/elements/VUIImage.h"

namespace plumette {

class CanvasElementEvents;
class SpriteSwapper;
class VUIToggleButton;

/// A layout element that grows from a closed to an opened size and back.
class VUIExpandableLayoutElement : public VUILayoutElement {
public:
    /// In megabytes. With less, it opens and closes at once.
    static constexpr int RAM_THRESHOLD_FOR_ANIMATIONS = 1024;

    static void Describe(Fields<VUIExpandableLayoutElement>& fields);
    /// Over the active rectangles at and under `root`.
    static Vec2 GetMaxPreferredSize(const SceneObject& root);

    bool IsOpen() const { return PreferredSize().y > 0 && PreferredSize().y == m_OpenedHeight; }
    bool IsClosed() const { return PreferredSize().y == -1 || PreferredSize().y == m_ClosedHeight; }
    void Open();
    void Close();
    /// Measures the content again. An open element takes its new size at once.
    void UpdateConstraints();

    Event<> OpenStarted;
    Event<> Opened;
    /// Also after each reported layout of a closed element.
    Event<> Closed;

protected:
    void OnCreate() override;
    void OnLateFrame() override;

private:
    Tween Animate(float from, float to, float seconds, Ease ease);
    void SetOpenness(float openness);
    void ShowToggleObjects(bool isShown);
    void OnCloseCompleted();

    bool m_MatchContentWidth = false;
    bool m_MatchContentHeight = false;
    Ease m_CloseEaseType = Ease::InQuad;
    float m_CloseDuration = 0.25f;
    float m_ClosedWidth = 300;
    float m_ClosedHeight = 0;
    Ease m_OpenEaseType = Ease::OutQuad;
    float m_OpenDuration = 0.25f;
    float m_OpenedWidth = 300;
    float m_OpenedHeight = 300;
    std::vector<Ref<SceneObject>> m_ToggleObjects;
    bool m_WasLayoutRebuilt = false;
};

/// Gives a section's images the style's background colour.
class VUIExpandableSectionOverlay : public Component, public IVUIStylable {
public:
    static void Describe(Fields<VUIExpandableSectionOverlay>& fields);

    void SetStyle(const StylePtr& style) override;
    Color GetColor() const { return m_Color; }
    void SetColor(Color color);

private:
    std::vector<Ref<VUIImage>> m_Images;
    Color m_Color;
};

/// Opens and closes an expandable element from a toggle.
class VUIExpandableSection : public Component, public IVUIElement {
public:
    static void Describe(Fields<VUIExpandableSection>& fields);

protected:
    void OnEnable() override;
    void OnDisable() override;

    Ref<VUIExpandableLayoutElement> m_Expandable;
    Ref<VUIExpandableSectionOverlay> m_ContentOverlay;
    Ref<VUIToggleButton> m_Toggle;
    Ref<SpriteSwapper> m_StateIndicator;

private:
    void OnToggleValueChanged(bool isOn);
};

} // namespace plumette
