#pragma once

#include "engine/canvas/controls/Selectable.h"
#include "framework/core/Singleton.h"
#include "toolkit/SerializableContainers.h"
#include "ui/utilities/FlagSet.h"
#include "ui/utilities/UiUtilities.h"

namespace plumette {

/// The parts of a control that a style drives.
enum class eStyleMask { Background = 1, SoundEffects = 2, Text = 4, Default = 0x7FFFFFFF };
BOOST_DESCRIBE_ENUM(eStyleMask, Background, SoundEffects, Text, Default)

using StyleMask = FlagSet<eStyleMask>;

class PlatformStyleMaskDictionary : public EditableSerializableDictionary<eRuntimePlatform, StyleMask> {
public:
    StyleMask ForTargetPlatform(StyleMask otherwise) const {
        const StyleMask* mask = Find(PlatformUtility::GetTargetPlatform());
        return mask ? *mask : otherwise;
    }
};

/// What the blacks, middle greys and whites of a grayscale picture become.
struct GrayscaleColorBlock {
    static void Describe(Fields<GrayscaleColorBlock>& fields);

    Color BaseColor;
    Color HighlightColor;
    Color OutlineColor;
};

/// A colour scheme, which a view hands to the stylable components under it.
class VUIStyleResource : public SettingsAsset {
public:
    static void Describe(Fields<VUIStyleResource>& fields);

    static bool ShouldStyleBackground(StyleMask mask) { return mask.Has(eStyleMask::Background); }
    static bool ShouldStyleText(StyleMask mask) { return mask.Has(eStyleMask::Text); }

    /// Null without a grayscale shader.
    const std::shared_ptr<Material>& GrayscaleMaterial() const { return m_GrayscaleMaterial; }

    // Aids to authoring: each derives the other colours from the primary, neutral and disabled ones.
    void GenerateColorSchemeFromPrimaryColor();
    void InitializeAppleTVColors();

    Color PrimaryColor = Color::Black();
    Color NeutralColor = Color::White();
    Color TextColor = Color::Black();
    Color BackgroundColor = Color::Black();
    canvas::ColorBlock ButtonColors;
    canvas::ColorBlock ButtonTextColors = kBlankColors;
    canvas::ColorBlock ToggleButtonColors;
    canvas::ColorBlock ToggleButtonTextColors = kBlankColors;
    canvas::ColorBlock ToggleSwitchColors;
    GrayscaleColorBlock GrayscaleColors;

protected:
    void OnEnable() override;

private:
    static constexpr canvas::ColorBlock kBlankColors{
        Color::Clear(), Color::Clear(), Color::Clear(), Color::Clear(), 0, 0};

    Color m_DisabledColor = Color::FromBytes(127, 127, 127);
    float m_DarkeningFactor = 0.5f;
    Color m_ToggleSwitchActiveColor = Color::FromBytes(57, 185, 126);
    Color m_ToggleSwitchInactiveColor = Color::FromBytes(213, 217, 218);
    std::shared_ptr<Shader> m_GrayscaleShader;
    std::shared_ptr<Material> m_GrayscaleMaterial;
};

using StylePtr = std::shared_ptr<VUIStyleResource>;

/// Names the style of the whole application.
class VUIStyle : public ScriptableSingleton<VUIStyle> {
public:
    static constexpr std::string_view kResourcePath = "UI/VUIStyle";

    static void Describe(Fields<VUIStyle>& fields) {
        fields.Add("m_StyleResource", &VUIStyle::m_StyleResource);
    }
    /// Null when there is none.
    static StylePtr Style();

private:
    StylePtr m_StyleResource;
};

/// A component that takes colours from a style.
class IVUIStylable {
public:
    virtual ~IVUIStylable() = default;

    /// Null changes no colour.
    virtual void SetStyle(const StylePtr& style) = 0;
};

/// Hands the style to every stylable at and under the object, inactive ones included.
void ApplyStyle(const StylePtr& style, const SceneObject& root);

} // namespace plumette
