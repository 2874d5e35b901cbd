#include "crosspromo/hub/widgets/HubWidgets.h"
#include "engine/scene/TypeRegistry.h"

namespace plumette {

void RegisterHubTypes(TypeRegistry& types) {
    types.Add<UIIcon, UILogo, UIBanner, UIContentContainer, UILocalizedAdText>();
}

} // namespace plumette
