#pragma once

// Components that place objects by the bounds of renderers and by each other.

#include "engine/scene/Component.h"

namespace plumette {

class Renderer;

/// The directions that a layout component acts in.
BOOST_DEFINE_ENUM_CLASS(eAxis, X_AND_Y, X_ONLY, Y_ONLY)

/// Takes the axes that are acted on from `changed`, and the others from `kept`.
Vec3 OnAxes(eAxis axes, Vec2 changed, Vec3 kept);

/// Base of the two components that line an object up with something else, plus an offset.
class Aligner : public Component {
public:
    enum class ePosition {
        CENTRE,
        TOP,
        BOTTOM,
        LEFT,
        RIGHT,
        UPPER_LEFT,
        UPPER_RIGHT,
        LOWER_LEFT,
        LOWER_RIGHT
    };
    BOOST_DESCRIBE_NESTED_ENUM(ePosition, CENTRE, TOP, BOTTOM, LEFT, RIGHT, UPPER_LEFT, UPPER_RIGHT,
                               LOWER_LEFT, LOWER_RIGHT)

    static void Describe(Fields<Aligner>& fields);

    virtual void Realign() = 0;
    void SetHardOffset(Vec3 newHardOffset);

protected:
    void OnCreate() override;
    void OnStart() override;

    /// A point of the renderer's bounds as they would be if `turned` were not turned.
    static Vec3 UnrotatedPoint(const Renderer& renderer, Transform& turned, ePosition position);
    /// Adds the offset, which grows and shrinks with the object.
    void MoveTo(Vec3 position);

private:
    bool m_AlignOnStart = false;
    Vec3 m_HardOffset{};
    Vec3 m_InitialScale{};
};

/// Puts its object on a point of another renderer's bounds.
class AlignToRenderer : public Aligner {
public:
    static void Describe(Fields<AlignToRenderer>& fields);

    void Realign() override;
    ePosition Anchor() const { return m_Anchor; }
    /// What a NineSliceScaler stretches.
    Transform& Scalable() const;

private:
    Ref<Renderer> m_Reference;
    ePosition m_Anchor = ePosition::CENTRE;
    Ref<Transform> m_ScalableAnchor;
};

/// Moves its object so that a point of its own renderer's bounds lies on a target.
class AlignRendererToTransform : public Aligner {
public:
    static void Describe(Fields<AlignRendererToTransform>& fields);

    void Realign() override;

private:
    Ref<Transform> m_Target;
    ePosition m_Alignment = ePosition::CENTRE;
    Ref<Renderer> m_Renderer;
};

/// Stretches a renderer between two anchors.
class CenterAndScale : public Component {
public:
    static void Describe(Fields<CenterAndScale>& fields);

    void Realign();

private:
    eAxis m_RepositionScaleAxis = eAxis::X_AND_Y;
    Ref<Renderer> m_Renderer;
    Ref<Transform> m_LeftAnchor;
    Ref<Transform> m_RightAnchor;
};

/// Spreads its children evenly, centred on itself.
class UniformSpacing : public Component {
public:
    static void Describe(Fields<UniformSpacing>& fields);

    void UpdateSpacing();

private:
    Vec3 m_Spacing{};
};

} // namespace plumette
