#pragma once

#include "base/Value.h"

#include <boost/describe/class.hpp>

namespace plumette {

/// How the rating mark behaves.
struct ExternalLogo {
    /// From the JSON text under a document's "ESRB"; without that, a mark that opens the rating board's
    /// page. Throws when the value is anything else.
    static ExternalLogo FromDocument(const ValueTable& values, bool defaultUseAgeGate);

    bool Show = false;
    bool CanTap = false;
    std::string Url;
    bool UseAgeGate = false;
};
BOOST_DESCRIBE_STRUCT(ExternalLogo, (), (Show, CanTap, Url, UseAgeGate))

} // namespace plumette
