#pragma once

#include "engine/assets/SettingsAsset.h"

namespace plumette {

class Texture;

/// The two layers of the launcher icon for one screen density.
struct AdaptiveIcon {
    static void Describe(Fields<AdaptiveIcon>& fields);

    std::string Name;
    IVec2 Size{};
    std::shared_ptr<Texture> Foreground;
    std::shared_ptr<Texture> Background;
};

/// The adaptive launcher icons that the Android export makes.
class AdaptiveIconSettings : public SettingsAsset {
public:
    static void Describe(Fields<AdaptiveIconSettings>& fields);
    static std::vector<AdaptiveIcon> CreateDefaults();

    bool IsEnabled() const { return m_IsEnabled; }
    const std::vector<AdaptiveIcon>& Icons() const { return m_Icons; }

private:
    bool m_IsEnabled = false;
    std::vector<AdaptiveIcon> m_Icons = CreateDefaults();
};

} // namespace plumette
