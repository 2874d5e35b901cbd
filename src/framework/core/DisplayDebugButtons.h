#pragma once

#include "engine/scene/Component.h"

namespace plumette {

/// Holds the stored switch that decides whether on-screen debug buttons are drawn.
class DisplayDebugButtons : public Component {
public:
    static constexpr std::string_view SAVE_KEY = "ShowDebug";

    static bool DisplayDebugButton();
    static void SetDisplayDebugButton(bool display);
};

} // namespace plumette
