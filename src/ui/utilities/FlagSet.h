#pragma once

#include "engine/scene/Codec.h"

namespace plumette {

/// A set of the bits of an enumeration. In data: a list of their names, or one name.
template <class E>
struct FlagSet {
    FlagSet(E flag = {}) : bits(static_cast<int>(flag)) {}

    /// Whether every bit of `flag` is set.
    bool Has(E flag) const { return (bits & static_cast<int>(flag)) == static_cast<int>(flag); }

    friend void ReadPlain(FlagSet& flags, const DataNode& node) {
        flags.bits = 0;
        for (const DataNode& name : node.IsScalar() ? std::span(&node, 1) : node.Items())
            flags.bits |= static_cast<int>(ReadAs<E>(name));
    }

    int bits;
};

} // namespace plumette
