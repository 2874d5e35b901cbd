#pragma once

// Components that scale an object to suit the screen or its own picture.

#include "engine/scene/Component.h"

namespace plumette {

class Camera;

/// The factor for screens whose diagonal is below a number of inches.
struct ScaleByDeviceScreenSizeData {
    static void Describe(Fields<ScaleByDeviceScreenSizeData>& fields);

    std::string m_Name;
    float m_ScreenSizeLowerThan = 0;
    float m_ScaleRatio = 0;
};

/// Scales by the first bracket that the screen's physical size falls into.
class ScaleByDeviceScreenSize : public Component {
public:
    static void Describe(Fields<ScaleByDeviceScreenSize>& fields);
    /// The diagonal, in inches.
    static float GetPhysicalScreenSize();

    virtual void UpdateScale();

protected:
    void OnCreate() override;
    void OnStart() override;

    bool m_ApplyOnAwake = true;
    std::vector<ScaleByDeviceScreenSizeData> m_ScreenSizeData;
};

/// Grows by as much as the screen's shape departs from a reference, as a backdrop must to cover it.
class ScaleToResolution : public Component {
public:
    enum class AnchorPos { NONE, LEFT, RIGHT, BOTTOM, TOP };
    BOOST_DESCRIBE_NESTED_ENUM(AnchorPos, NONE, LEFT, RIGHT, BOTTOM, TOP)
    enum class ScaleType { ALL, WIDTH_ONLY, HEIGHT_ONLY };
    BOOST_DESCRIBE_NESTED_ENUM(ScaleType, ALL, WIDTH_ONLY, HEIGHT_ONLY)

    static void Describe(Fields<ScaleToResolution>& fields);

protected:
    void OnCreate() override;

private:
    /// Again each time the screen changes size.
    void Fit();

    Vec2 m_DefaultSize{1024, 768};
    AnchorPos m_Anchor = AnchorPos::NONE;
    ScaleType m_ScaleType = ScaleType::ALL;
    Ref<Camera> m_CameraToUse;
    // What the last fit applied.
    float m_Shift = 0;
    Vec3 m_Factor{1, 1, 1};
};

/// Gives an object that lies in its x-z plane the proportions of its texture.
class ScaleToRatio : public Component {
protected:
    void OnStart() override;
};

/// Scales, moves and turns an object differently on wide screens and on squarer ones.
class TransformToScreenRatio : public Component {
public:
    enum class eScreenRatio { iPhone_16_9, iPad_4_3 };
    BOOST_DESCRIBE_NESTED_ENUM(eScreenRatio, iPhone_16_9, iPad_4_3)

    static void Describe(Fields<TransformToScreenRatio>& fields);
    static eScreenRatio ScreenRatio();

    /// Scale and position start from the defaults; the rotation adds to the present one.
    void ApplyTransform(bool applyScale, bool applyPositionOffset, bool applyRotationOffset);
    void ApplyScale() { ApplyTransform(true, false, false); }
    void ApplyPositionOffset() { ApplyTransform(false, true, false); }
    void ApplyRotationOffset() { ApplyTransform(false, false, true); }

    void SaveCurrentTransformAsDefault();
    void ResetToDefaults();
    /// Takes over the other's settings and defaults.
    void Clone(const TransformToScreenRatio& transformToScreenRatio);

protected:
    void OnStart() override;

private:
    struct ScreenRatioTransform {
        static void Describe(Fields<ScreenRatioTransform>& fields);

        eScreenRatio m_ScreenRatio = eScreenRatio::iPhone_16_9;
        float m_Scale = 1;
        float m_ScaleXFactor = 1;
        float m_ScaleYFactor = 1;
        Vec3 m_PositionOffset{};
        Vec3 m_RotationOffset{};
    };

    std::vector<ScreenRatioTransform> m_ScreenRatioTransforms;
    bool m_ApplyOnAwake = true;
    bool m_ForceSaveDefaultTransform = false;
    Vec3 m_DefaultScale{};
    Vec3 m_DefaultPosition{};
    bool m_DefaultValuesHaveBeenSet = false;
};

/// Obsolete: it only reports that it is in use.
class ScaleToDevice : public Component {
protected:
    void OnCreate() override;
};

} // namespace plumette
