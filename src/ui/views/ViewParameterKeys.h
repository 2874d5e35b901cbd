#pragma once

namespace plumette {

/// The flow parameters that every view of the UI framework reads.
struct ViewParameterKeys {
    /// A `std::shared_ptr<VUIStyleResource>`, or the resource path of one.
    static constexpr const char* STYLE = "STYLE";
};

} // namespace plumette
