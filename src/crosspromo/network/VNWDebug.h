#pragma once

#include "engine/scene/Component.h"

namespace plumette {

namespace canvas {
class Button;
}

/// The network's debug panel of the scene data. It starts hidden; its console button shows the toggle of the
/// ads' console. Its other controls do nothing.
class VNWDebug : public Component {
public:
    static void Describe(Fields<VNWDebug>& fields);

protected:
    void OnCreate() override;

private:
    void OnAdvertisementConsolePressed();

    Ref<SceneObject> m_DebugMenu;
    Ref<canvas::Button> m_AdvertisementConsoleButton;
};

} // namespace plumette
