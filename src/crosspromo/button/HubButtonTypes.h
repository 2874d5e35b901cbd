/*
 * Declares the call that registers the hub button's types, needing only a forward-declared
 * registry.
 */
#pragma once

namespace plumette {

class TypeRegistry;

void RegisterHubButtonTypes(TypeRegistry& types);

} // namespace plumette
