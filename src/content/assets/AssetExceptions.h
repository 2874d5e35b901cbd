#pragma once

#include "base/Log.h"

#include <stdexcept>

namespace plumette {

/// A call on a handle that has been disposed.
class ObjectDisposedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// The one way out for the errors of handles and their sources.
namespace AssetExceptions {

inline constexpr std::string_view kIsThrowEnabledKey = "Velto.Assets.AssetExceptions.Is_THROW_ENABLED";

bool IsThrowEnabled();
void SetIsThrowEnabled(bool enabled);

/// Throws the error; when the stored switch is off, logs it and returns.
template <class Error>
void Handle(const Error& error) {
    if (IsThrowEnabled())
        throw error;
    Log::Write(LogLevel::Exception, error.what());
}

} // namespace AssetExceptions
} // namespace plumette
