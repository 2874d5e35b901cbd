#pragma once

// Small components that scenes carry to set up how things are shown.

#include "engine/scene/Component.h"

namespace plumette {

enum class ScreenOrientation;

/// Limits the ways the screen may turn, and settles it on one of them.
class OrientationSetup : public Component {
public:
    enum class Orientation {
        LandscapeBoth,
        PortraitBoth,
        All,
        LandscapeLeft,
        LandscapeRight,
        Portrait,
        PortraitUpsideDown
    };
    BOOST_DESCRIBE_NESTED_ENUM(Orientation, LandscapeBoth, PortraitBoth, All, LandscapeLeft, LandscapeRight,
                               Portrait, PortraitUpsideDown)

    static void Describe(Fields<OrientationSetup>& fields);
    static ScreenOrientation GetScreenOrientation();

    void SetAllowedOrientation(Orientation allowedOrientation);
    void UpdateOrientation();

protected:
    void OnCreate() override { UpdateOrientation(); }

private:
    Routine RestoreAutoRotation();

    Orientation m_AllowedOrientation = Orientation::LandscapeBoth;
    RoutineHandle m_Restore;
};

/// Tiles a texture so that it keeps its proportions on a stretched surface.
class RendererRatioToUV : public Component {
public:
    static void Describe(Fields<RendererRatioToUV>& fields);

    void ApplyTiling();

protected:
    void OnCreate() override { ApplyTiling(); }

private:
    std::string m_TexturePropertyName = "_MainTex";
    bool m_UseScaleInsteadOfBounds = false;
};

/// Forces a shader and a main colour on its object and those below it, again whenever they change.
class ShaderSwitcher : public Component {
public:
    static void Describe(Fields<ShaderSwitcher>& fields);

    void SwitchShader();

protected:
    void OnStart() override { SwitchShader(); }
    void OnLateFrame() override;

private:
    std::string m_OriginalShaderName;
    std::string m_NewShaderName;
    Color m_MainColor = Color::White();
};

/// Measures the frame rate, and shows it in its object's text mesh while `m_ShowFPS` is set.
class ShowFPS : public Component {
public:
    static constexpr float kUpdateInterval = 0.5f;

    static void Describe(Fields<ShowFPS>& fields);

    const std::string& OutputText() const { return m_OutputText; }

protected:
    void OnFrame() override;

private:
    bool m_ShowFPS = false;
    float m_TimeLeft = kUpdateInterval;
    double m_AccumulatedTime = 0;
    double m_TotalAccumulated = 0;
    int m_Frames = 0;
    int m_TotalFrames = 0;
    std::string m_OutputText;
};

/// Marks an object that is only there for authoring: it is destroyed as soon as it runs.
class EditorOnly : public Component {
protected:
    void OnCreate() override;
};

/// A marker without behaviour.
class FPSDisplay : public Component {};
/// A marker without behaviour.
class iPhoneX : public Component {};

} // namespace plumette
