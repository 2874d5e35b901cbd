#include "ads/startup/GUIWindow.h"
#include "engine/scene/TypeRegistry.h"

namespace plumette {

void RegisterAdsTypes(TypeRegistry& types) {
    types.Add<GUIWindow>();
}

} // namespace plumette
