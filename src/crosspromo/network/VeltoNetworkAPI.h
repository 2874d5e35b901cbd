#pragma once

#include "base/Event.h"
#include "base/Value.h"

namespace plumette {

/// The client of the network's user-property service.
class VeltoNetworkAPI : public Tracked {
public:
    /// Null asks with no properties at all, which is refused. The caller's table gains "is_dev". Every
    /// outcome reaches Completed: the decoded answer, the error text, or "{}" for a refusal.
    void RequestUserProperty(ValueTable* userProperty, const std::string& id, const std::string& appName);

    Event<const Value&> Completed;
};

} // namespace plumette
