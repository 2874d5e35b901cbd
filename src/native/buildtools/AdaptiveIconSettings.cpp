/*
 * Names the fields under which the icon settings are stored and supplies a default entry, without
 * layers, for each of six densities.
 */
#include "native/buildtools/AdaptiveIconSettings.h"

#include "engine/render/Texture.h"

namespace plumette {

void AdaptiveIcon::Describe(Fields<AdaptiveIcon>& fields) {
    fields.Add("m_Name", &AdaptiveIcon::Name).Add("m_Size", &AdaptiveIcon::Size);
    fields.Add("m_Foreground", &AdaptiveIcon::Foreground).Add("m_Background", &AdaptiveIcon::Background);
}

void AdaptiveIconSettings::Describe(Fields<AdaptiveIconSettings>& fields) {
    fields.Add("m_IsEnabled", &AdaptiveIconSettings::m_IsEnabled)
        .Add("m_Icons", &AdaptiveIconSettings::m_Icons);
}

std::vector<AdaptiveIcon> AdaptiveIconSettings::CreateDefaults() {
    // Each edge is 108 times the density's scale: 432 at 4 for xxxhdpi, 81 at 0.75 for ldpi.
    return {{"xxxhdpi", {432, 432}}, {"xxhdpi", {324, 324}}, {"xhdpi", {216, 216}},
            {"hdpi", {162, 162}},    {"mdpi", {108, 108}},   {"ldpi", {81, 81}}};
}

} // namespace plumette
