/*
 * Adds the text component, TextMesh, to the registry it is given.
 */
#include "engine/scene/TypeRegistry.h"
#include "engine/text/TextMesh.h"

namespace plumette {

void RegisterTextTypes(TypeRegistry& types) {
    types.Add<TextMesh>();
}

} // namespace plumette
