#pragma once

namespace plumette::GenericFunctions {

/// The remainder within [0, mod), also of a negative number; 0 unless `mod` is positive.
constexpr int Modulo(int n, int mod) {
    if (mod <= 0)
        return 0;
    return n % mod < 0 ? n % mod + mod : n % mod;
}

} // namespace plumette::GenericFunctions
