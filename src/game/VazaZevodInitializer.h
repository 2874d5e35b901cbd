#pragma once

#include "framework/startup/ModuleInitializer.h"

namespace plumette {

/// Brings up the game's own services. The order matters: later ones look earlier ones up.
class VazaZevodInitializer : public GameInitializer {
protected:
    void InitializeGame() override;

private:
    void InitializeServices();
    static void InitializeAdUserProperties();
};

} // namespace plumette
