#pragma once

#include "engine/scene/Fields.h"

#include <algorithm>
#include <map>

namespace plumette {

/// The table from the type names in data files to component and settings classes.
class TypeRegistry {
public:
    static TypeRegistry& Get();

    /// Lists classes under their own names, with any nested namespace: "Throb", "canvas::Image".
    template <class... Types>
    void Add() {
        (Add(TypeOf<Types>().name, {&TypeOf<Types>(), &ThrowNull<Types>}), ...);
    }

    template <class T>
    void AddAs(std::string_view name) {
        Add(name, {&TypeOf<T>(), &ThrowNull<T>});
    }

    const TypeInfo* Find(std::string_view name) const;

    /// The registered classes that derive from Base, which is not among them, in the order of their names.
    template <class Base>
    std::vector<const TypeInfo*> DerivedFrom() const {
        std::vector<const TypeInfo*> found;
        for (const auto& [name, entry] : m_Types) {
            try {
                entry.throwNull();
            } catch (const Base*) {
                if (entry.type->name != TypeName<Base>() &&
                    std::ranges::find(found, entry.type) == found.end())
                    found.push_back(entry.type);
            } catch (...) {
            }
        }
        return found;
    }

private:
    struct Entry {
        const TypeInfo* type;
        /// A handler for a pointer to a base catches a pointer to the class, so this tells what the class
        /// derives from without making one.
        void (*throwNull)();
    };

    template <class T>
    [[noreturn]] static void ThrowNull() {
        throw static_cast<const T*>(nullptr);
    }

    void Add(std::string_view name, Entry entry);

    std::map<std::string, Entry, std::less<>> m_Types;
};

} // namespace plumette
