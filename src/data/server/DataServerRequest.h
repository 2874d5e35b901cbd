#pragma once

#include <string>

namespace plumette {

/// The outcome of asking the data server for one configuration document.
struct DataServerRequest {
    // TODO(cloud): the rest of the request; configurations read only these three.
    /// The document's JSON, followed by a NUL and its signature.
    std::string Data;
    bool DidError = false;
    bool IsGdprComplianceRequired = true;
};

} // namespace plumette
