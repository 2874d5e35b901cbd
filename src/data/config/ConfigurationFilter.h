#pragma once

#include "base/Ref.h"
#include "base/Value.h"

namespace plumette {

class FilterableConfiguration;

/// One kind of condition under which a configuration document overrides its own values.
class ConfigurationFilter : public Tracked {
public:
    /// The kind of that class name; null when there is none.
    static std::unique_ptr<ConfigurationFilter> CreateInstance(std::string_view name);

    /// Hands the configuration the "Overrides" of each entry of `content` whose condition holds, in order.
    virtual void Process(FilterableConfiguration& configuration, const Value& content);

protected:
    /// May throw InvalidCast for a value of the wrong kind; the entry then does not apply.
    virtual bool AreRequirementsMet(const ValueTable& entry) = 0;

private:
    bool Applies(const Value& entry);
};

} // namespace plumette
