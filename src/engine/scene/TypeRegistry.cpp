/*
 * Keeps a single table of classes by name, created on first use.
 */
#include "engine/scene/TypeRegistry.h"

namespace plumette {

TypeRegistry& TypeRegistry::Get() {
    static TypeRegistry registry;
    return registry;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    const auto found = m_Types.find(name);
    return found == m_Types.end() ? nullptr : found->second.type;
}

void TypeRegistry::Add(std::string_view name, Entry entry) {
    // An existing entry is left as it is, so registering the same class twice under a name is
    // harmless.
    if (m_Types.emplace(name, entry).first->second.type != entry.type)
        throw std::logic_error("Two classes are registered as " + std::string(name));
}

} // namespace plumette
