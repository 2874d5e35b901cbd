/*
 * Fits the legal notice to its language and screen. Text sizes and the portrait stretch are worked
 * out once, at creation, so a later change of locale or rotation does not redo them. The two
 * height followers instead act at each change of their rectangle, through the same helper.
 */
#include "parents/legal/LegalLayout.h"

#include "content/localisation/ILocalizationService.h"
#include "engine/render/Screen.h"

namespace plumette {

namespace {

// A square screen counts as landscape.
bool IsPortrait() {
    return Screen::Size().x < Screen::Size().y;
}

// With a model height of 400 and a share of 0.25 the height becomes 100, and the width is kept. A
// height that already matches is not written again, so repeated calls from OnRectChanged settle.
void FollowHeight(canvas::AnchoredRect& rect, const canvas::AnchoredRect* model, float share) {
    if (model && rect.SizeDelta().y != model->SizeDelta().y * share)
        rect.SetSizeDelta({rect.SizeDelta().x, model->SizeDelta().y * share});
}

} // namespace

void AdjustTextBasedOnLocale::TextOverrideData::Describe(Fields<TextOverrideData>& fields) {
    using Self = TextOverrideData;
    fields.Add("FontSize", &Self::FontSize)
        .Add("MinTextSize", &Self::MinTextSize)
        .Add("MaxTextSize", &Self::MaxTextSize);
    fields.Add("Orientation", &Self::Orientation).Add("LocaleId", &Self::LocaleId);
}

void AdjustTextBasedOnLocale::Describe(Fields<AdjustTextBasedOnLocale>& fields) {
    fields.Add("_textToAdjust", &AdjustTextBasedOnLocale::m_TextToAdjust);
    fields.Add("_overrideData", &AdjustTextBasedOnLocale::m_OverrideData);
}

void AdjustTextBasedOnLocale::OnCreate() {
    const auto locale = CurrentLocale();
    if (!locale || !m_TextToAdjust)
        return;
    // The first entry that fits both locale and orientation wins; with none, the authored sizes
    // stay.
    const auto match = std::ranges::find_if(m_OverrideData, [&](const TextOverrideData& data) {
        return data.LocaleId == locale->ID() &&
               (data.Orientation == TextOrientationOptions::Portrait) == IsPortrait();
    });
    if (match == m_OverrideData.end())
        return;
    canvas::FontData font = m_TextToAdjust->GetFontData();
    // A minimum above zero marks a text that fits itself to its space. Such a text gets the
    // entry's range, with the maximum as its font size; others get the fixed size and keep a
    // minimum of 0.
    const bool isBestFit = font.minSize > 0;
    font.fontSize = static_cast<float>(isBestFit ? match->MaxTextSize : match->FontSize);
    font.minSize = static_cast<float>(isBestFit ? match->MinTextSize : 0);
    m_TextToAdjust->SetFontData(font);
}

void AspectRatioHeightScaler::OnCreate() {
    Element::OnCreate();
    // On a 1080 by 1920 screen a height of 90 becomes 90 * 1920 / 1080 = 160. The width delta is
    // set to 0.
    if (const Vec2 screen = Screen::Size(); IsPortrait())
        GetRect().SetSizeDelta({0, GetRect().SizeDelta().y * screen.y / screen.x});
}

void RelativeHeightScaler::Describe(Fields<RelativeHeightScaler>& fields) {
    fields.Add("m_ContainerRect", &RelativeHeightScaler::m_ContainerRect);
    fields.Add("m_PercentOfContainer", &RelativeHeightScaler::m_PercentOfContainer);
}

void RelativeHeightScaler::OnRectChanged() {
    FollowHeight(GetRect(), m_ContainerRect, m_PercentOfContainer);
}

void UIScaleToParent::OnRectChanged() {
    FollowHeight(GetRect(), GetRect().ParentRect(), 1);
}

} // namespace plumette
