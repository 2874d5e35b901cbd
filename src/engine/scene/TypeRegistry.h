#pragma once

namespace plumette {

/// The table from the type names in data files to classes.
class TypeRegistry {
public:
    static TypeRegistry& Get() {
        static TypeRegistry registry;
        return registry;
    }
};

} // namespace plumette
