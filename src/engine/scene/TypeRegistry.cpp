#include "engine/scene/TypeRegistry.h"

namespace plumette {

TypeRegistry& TypeRegistry::Get() {
    static TypeRegistry registry;
    return registry;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    const auto found = m_Types.find(name);
    return found == m_Types.end() ? nullptr : found->second;
}

void TypeRegistry::Add(std::string_view name, const TypeInfo& type) {
    if (m_Types.emplace(name, &type).first->second != &type)
        throw std::logic_error("Two classes are registered as " + std::string(name));
}

} // namespace plumette
