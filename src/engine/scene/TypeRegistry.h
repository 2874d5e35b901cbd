#pragma once

#include "engine/scene/Fields.h"

#include <map>

namespace plumette {

/// The table from the type names in data files to component and settings classes.
class TypeRegistry {
public:
    static TypeRegistry& Get();

    /// Lists classes under their own names, with any nested namespace: "Throb", "canvas::Image".
    template <class... Types>
    void Add() {
        (Add(TypeOf<Types>().name, TypeOf<Types>()), ...);
    }

    template <class T>
    void AddAs(std::string_view name) {
        Add(name, TypeOf<T>());
    }

    const TypeInfo* Find(std::string_view name) const;

private:
    void Add(std::string_view name, const TypeInfo& type);

    std::map<std::string, const TypeInfo*, std::less<>> m_Types;
};

} // namespace plumette
