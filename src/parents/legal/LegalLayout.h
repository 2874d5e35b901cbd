#pragma once

// Components that fit the legal notice to a language or a screen.

#include "engine/canvas/graphics/Label.h"

namespace plumette {

BOOST_DEFINE_ENUM_CLASS(TextOrientationOptions, Landscape, Portrait)

/// Gives a text other sizes in some locales, once.
class AdjustTextBasedOnLocale : public Component {
public:
    struct TextOverrideData {
        static void Describe(Fields<TextOverrideData>& fields);

        int FontSize = 0;
        int MinTextSize = 0;
        int MaxTextSize = 0;
        TextOrientationOptions Orientation = TextOrientationOptions::Landscape;
        std::string LocaleId;
    };

    static void Describe(Fields<AdjustTextBasedOnLocale>& fields);

protected:
    void OnCreate() override;

private:
    Ref<canvas::Label> m_TextToAdjust;
    std::vector<TextOverrideData> m_OverrideData;
};

/// On a portrait screen, makes its rectangle higher by the screen's proportions, once.
class AspectRatioHeightScaler : public canvas::Element {
protected:
    void OnCreate() override;
};

/// Keeps its height at a share of another rectangle's.
class RelativeHeightScaler : public canvas::Element {
public:
    static void Describe(Fields<RelativeHeightScaler>& fields);

    void OnRectChanged() override;

private:
    Ref<canvas::AnchoredRect> m_ContainerRect;
    float m_PercentOfContainer = 0;
};

/// Keeps its height at its parent's.
class UIScaleToParent : public canvas::Element {
public:
    void OnRectChanged() override;
};

} // namespace plumette
