#pragma once

#include <string>
#include <typeinfo>

namespace plumette {

/// A type's name as the code spells it, without the project's namespace: "Throb", "canvas::Image".
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

} // namespace plumette
