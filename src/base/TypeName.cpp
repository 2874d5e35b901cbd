/*
 * Demangles a type's name and strips the project and anonymous namespaces wherever they occur,
 * template arguments included.
 */
#include "base/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string_view>

namespace plumette {

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence std::free; when it fails, the mangled name is
    // used.
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    std::string name = readable ? readable.get() : type.name();
    for (const std::string_view noise : {"plumette::", "(anonymous namespace)::"}) {
        for (auto at = name.find(noise); at != std::string::npos; at = name.find(noise))
            name.erase(at, noise.size());
    }
    return name;
}

} // namespace plumette
