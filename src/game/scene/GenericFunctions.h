#pragma once

namespace plumette::GenericFunctions {

/// The remainder within [0, mod), also of a negative number. A modulus of 0 leaves `n` as it is, and a
/// negative one gives 0.
constexpr int Modulo(int n, int mod) {
    if (mod == 0)
        return n;
    if (mod < 0)
        return 0;
    return n % mod < 0 ? n % mod + mod : n % mod;
}

} // namespace plumette::GenericFunctions
