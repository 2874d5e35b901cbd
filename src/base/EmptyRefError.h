#pragma once

#include <stdexcept>

namespace plumette {

/// What following an empty Ref throws: the object behind it was destroyed.
class EmptyRefError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

} // namespace plumette
