#pragma once

// Small components that change the graphics of a screen.

#include "engine/canvas/graphics/Picture.h"
#include "engine/motion/Ease.h"

namespace plumette {

/// Fades a set of graphics in and out together.
class GraphicFader : public Component {
public:
    static void Describe(Fields<GraphicFader>& fields);

    /// That of the first graphic; 0 without any.
    float GetAlpha() const;
    void SetAlpha(float alpha);
    void FadeIn();
    void FadeOut();
    void CrossFadeAlpha(float target, float duration, Ease ease, Callback<> completion = {});

protected:
    void OnStart() override;

private:
    void SetTakesHits(bool takesHits);

    std::vector<Ref<canvas::Graphic>> m_TargetGraphics;
    Ease m_EaseInType = Ease::InQuad;
    Ease m_EaseOutType = Ease::OutQuad;
    bool m_IsVisibleOnAwake = true;
    bool m_ToggleRaycastTarget = true;
    float m_EaseInDuration = 0.25f;
    float m_EaseOutDuration = 0.25f;
    float m_MaxAlpha = 1;
    float m_MinAlpha = 0;
};

/// Steps a picture through a list of sprites, round and round.
class SpriteSwapper : public Component {
public:
    static void Describe(Fields<SpriteSwapper>& fields);

    void Next() { Step(1); }
    void Previous() { Step(-1); }

private:
    void Step(int by);

    Ref<canvas::Picture> m_Image;
    std::vector<std::shared_ptr<Sprite>> m_Sprites;
    int m_Index = 0;
};

} // namespace plumette
