#pragma once

#include "engine/canvas/Element.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"

namespace plumette::canvas {

/// What a graphic inherits from the objects above it while its canvas is drawn.
struct DrawContext {
    DrawList& list;
    float pixelsPerUnit = 1;
    DrawState state{};
    float alpha = 1;

    void ClipTo(const Rect& worldArea);
};

/// Base of what a canvas draws and what touches land on; one to an object.
class Graphic : public Element {
public:
    static void Describe(Fields<Graphic>& fields);

    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    float Alpha() const { return m_Color.a; }
    void SetAlpha(float alpha) { m_Color.a = alpha; }

    /// Moves the tint, a second colour that is multiplied in, on unscaled time.
    void CrossFade(Color tint, float seconds);
    Color Tint() const { return m_Tint; }

    /// Null for the default.
    const std::shared_ptr<Material>& GetMaterial() const { return m_Material; }
    void SetMaterial(std::shared_ptr<Material> material) { m_Material = std::move(material); }

    void Draw(const DrawContext& context);
    void DrawAsMask(const DrawContext& context, MaskUse use);

    bool TakesHits = true;

protected:
    virtual void AddGeometry(const DrawContext& context, Color color) = 0;

    void OnFrame() override;
    void OnDisable() override;

private:
    Color m_Color;
    std::shared_ptr<Material> m_Material;
    Color m_Tint;
    Color m_WantedTint;
    float m_FadeSecondsLeft = 0;
};

} // namespace plumette::canvas
