#pragma once

#include "engine/scene/TypeRegistry.h"

namespace plumette::TypeExtensions {

/// Every class that the registry knows and that derives from Base, directly or not. The registry holds only
/// classes that scenes can make, so none of them is abstract and `includeAbstract` finds no more.
template <class Base>
std::vector<const TypeInfo*> GetSubclassTypes([[maybe_unused]] bool includeAbstract = false) {
    return TypeRegistry::Get().DerivedFrom<Base>();
}

} // namespace plumette::TypeExtensions
