#pragma once

#include "framework/startup/ModuleInitializer.h"

namespace plumette {

class DrawingService;
class AssetValidator;

/// Brings up the game's own services. The order matters: later ones look earlier ones up.
class VazaZevodInitializer : public GameInitializer {
public:
    static void Describe(Fields<VazaZevodInitializer>& fields);

protected:
    void InitializeGame() override;

private:
    void InitializeServices();
    static void InitializeAdUserProperties();

    std::shared_ptr<DrawingService> m_Drawing;
    std::shared_ptr<AssetValidator> m_Validator;
};

} // namespace plumette
