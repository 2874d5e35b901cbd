/*
 * Raises the error for following an empty Ref.
 */
#include "base/Ref.h"

#include "base/EmptyRefError.h"
#include "base/TypeName.h"

#include <stdexcept>

namespace plumette {

void ThrowEmptyRef(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    // Drops the `*` that ends a pointer type's name.
    name.pop_back();
    throw EmptyRefError("Followed an empty reference to " + name);
}

} // namespace plumette
