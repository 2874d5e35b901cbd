#pragma once

#include "base/Event.h"
#include "base/Value.h"

namespace plumette {

/// The service that mirrors saved values to the player's account. The save store tells it of every write.
class ICloudSaving {
public:
    virtual ~ICloudSaving() = default;

    /// `value` is an int, a float or a text.
    virtual void Save(std::string_view key, const Value& value, bool isEncrypted) = 0;
    virtual void ValidateUser(Callback<bool> onComplete) = 0;
};

} // namespace plumette
