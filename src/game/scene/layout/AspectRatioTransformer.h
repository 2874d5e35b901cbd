#pragma once

// Components that change a layout once, by rules in data, to suit the shape of the screen.

#include "engine/motion/MinMax.h"
#include "engine/scene/Component.h"

namespace plumette {

class BoxCollider;

/// Shapes are compared as whole numbers: 4:3 is 1333 and 16:9 is 1777.
int AspectKey(float aspect);
inline int AspectKey(Vec2 shape) {
    return AspectKey(shape.x / shape.y);
}
/// That of the GUI camera.
int CurrentAspectKey();

/// Which shapes a rule applies to. The last two both mean the narrower shape and everything wider.
BOOST_DEFINE_ENUM_CLASS(eClampMode, ALL_ASPECTS, CLAMP_TO_RANGE, CLAMP_TO_MIN_ONLY, CLAMP_TO_MAX_ONLY)

/// The shapes between which a rule blends.
struct AspectRange {
    static void Describe(Fields<AspectRange>& fields);

    /// How far from the first shape to the second the key lies, 0..1; nothing when the rule does not apply.
    std::optional<float> RatioAt(int key) const;

    Vec2 m_AspectMin{4, 3};
    Vec2 m_AspectMax{16, 9};
    eClampMode m_ClampMode = eClampMode::CLAMP_TO_RANGE;
};

/// Switches objects on or off.
struct sActivator {
    static void Describe(Fields<sActivator>& fields);
    void Apply() const;

    std::vector<Ref<SceneObject>> m_Roots;
    bool m_IsActive = true;
};

/// Blends places, turns, scales and touch boxes between two screen shapes.
class AspectRatioTransformer : public Component {
public:
    static void Describe(Fields<AspectRatioTransformer>& fields);

    void Rescale();

    /// The key of the screen that the last Rescale with rules saw.
    int m_PreviousAspectRatio = 0;

protected:
    void OnCreate() override;

private:
    struct sScaler {
        static void Describe(Fields<sScaler>& fields);

        bool m_SplitAxes = false;
        /// From 0 to 0 leaves the scale alone.
        MinMaxFloat m_ScaleRange;
        Vec3 m_ScaleMin{}, m_ScaleMax{};
    };

    struct sTransformable {
        static void Describe(Fields<sTransformable>& fields);
        void Apply(float ratio) const;

        std::vector<Ref<Transform>> m_Roots;
        bool m_Scale = false, m_Reposition = false, m_Rotate = false;
        sScaler m_Scaler;
        Vec3 m_LocalPositionMin{}, m_LocalPositionMax{};
        Vec3 m_LocalRotationMin{}, m_LocalRotationMax{};
    };

    struct sColliderTransformable {
        static void Describe(Fields<sColliderTransformable>& fields);
        void Apply(float ratio) const;

        std::vector<Ref<BoxCollider>> m_Roots;
        bool m_Center = false, m_Size = false;
        Vec3 m_CenterMin{}, m_CenterMax{};
        Vec3 m_SizeMin{1}, m_SizeMax{1};
    };

    struct sTransformer : AspectRange {
        static void Describe(Fields<sTransformer>& fields);
        void Apply(int currentAspect) const;

        std::vector<sActivator> m_Activators;
        std::vector<sTransformable> m_Transformables;
        std::vector<sColliderTransformable> m_ColliderTransformables;
    };

    bool m_RescaleOnAwake = true;
    std::vector<sTransformer> m_Transformers;
};

/// Sets fixed values on screens that are at least, or at most, as wide as one shape.
class BinaryAspectRatioTransformer : public Component {
public:
    enum class eMode { ABOVE, BELOW };
    BOOST_DESCRIBE_NESTED_ENUM(eMode, ABOVE, BELOW)

    static void Describe(Fields<BinaryAspectRatioTransformer>& fields);

    void Rescale();

    /// The key of the screen that the last Rescale with rules saw.
    int m_PreviousAspectRatio = 0;

protected:
    void OnCreate() override;

private:
    struct sScaler {
        static void Describe(Fields<sScaler>& fields);

        bool m_SplitAxes = false;
        float m_ScaleValue = 0;
        Vec3 m_Scale{};
    };

    struct sTransformable {
        static void Describe(Fields<sTransformable>& fields);
        void Apply() const;

        std::vector<Ref<Transform>> m_Roots;
        bool m_Scale = false, m_Reposition = false, m_Rotate = false;
        sScaler m_Scaler;
        Vec3 m_LocalPosition{};
        Vec3 m_LocalRotation{};
    };

    struct sColliderTransformable {
        static void Describe(Fields<sColliderTransformable>& fields);
        void Apply() const;

        std::vector<Ref<BoxCollider>> m_Roots;
        bool m_Center = false, m_Size = false;
        Vec3 m_CenterPosition{};
        Vec3 m_SizeValue{1};
    };

    struct sTransformer {
        static void Describe(Fields<sTransformer>& fields);
        void Apply(int currentAspect) const;

        Vec2 m_Aspect{4, 3};
        eMode m_Mode = eMode::ABOVE;
        std::vector<sActivator> m_Activators;
        std::vector<sTransformable> m_Transformables;
        std::vector<sColliderTransformable> m_ColliderTransformables;
    };

    bool m_RescaleOnAwake = true;
    std::vector<sTransformer> m_Transformers;
};

} // namespace plumette
