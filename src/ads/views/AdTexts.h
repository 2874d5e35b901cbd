#pragma once

// Small components that follow the advertising settings.

#include "engine/scene/Component.h"

namespace plumette {

class LocalizedText;

/// Says how ads can be removed, as the advertising configuration allows.
class AdStoreText : public Component {
public:
    static constexpr std::string_view TOGGLE_REMOVES_ADS_KEY = "ADVERTISEMENT_TOGGLE_REMOVES_ADS";
    static constexpr std::string_view REMOVES_ADS_KEY = "ADVERTISEMENT_REMOVES_ADS";

    static void Describe(Fields<AdStoreText>& fields);

protected:
    void OnCreate() override;

private:
    Ref<LocalizedText> m_Text;
};

/// Keeps its object hidden: this game sells no removal of ads.
class AdRemoval : public Component {
protected:
    void OnCreate() override;
    void OnFrame() override;
};

} // namespace plumette
