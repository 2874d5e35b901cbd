#include "engine/scene/Fields.h"

#include "base/Value.h"

#include <fmt/format.h>

namespace plumette {
namespace {

template <class Entry>
const Entry* FindByName(const std::vector<std::pair<std::string, Entry>>& list, std::string_view name) {
    const auto found = std::ranges::find_if(list, [name](const auto& entry) { return entry.first == name; });
    return found == list.end() ? nullptr : &found->second;
}

template <class T>
T Require(const std::optional<T>& converted, const Value& from) {
    if (!converted)
        from.ThrowInvalidCast(typeid(T));
    return *converted;
}

} // namespace

BoundField FieldList::Find(void* object, std::string_view name) const {
    if (const auto* field = FindByName(m_Fields, name))
        return {field->get(), object};
    return m_Base ? m_Base->Find(m_ToBase(object), name) : BoundField{};
}

void FieldList::Read(void* object, const DataNode& node, const ReadContext& context,
                     std::initializer_list<std::string_view> otherKeys) const {
    for (const DataNode& entry : node.Entries()) {
        if (const BoundField bound = Find(object, entry.Key())) {
            bound.field->Read(bound.object, entry, context);
        } else if (std::ranges::find(otherKeys, entry.Key()) == otherKeys.end()) {
            std::vector<std::string_view> names;
            ForEach(object, [&names](std::string_view name, BoundField) { names.push_back(name); });
            entry.Fail(fmt::format("no field '{}'; there are: {}", entry.Key(), fmt::join(names, ", ")));
        }
    }
}

void FieldList::Copy(void* to, const void* from, const CopyMap& copies) const {
    if (m_Base)
        m_Base->Copy(m_ToBase(to), m_ToBase(const_cast<void*>(from)), copies);
    for (const auto& [name, field] : m_Fields)
        field->Copy(to, from, copies);
}

void FieldList::ForEach(void* object, const std::function<void(std::string_view, BoundField)>& visit) const {
    if (m_Base)
        m_Base->ForEach(m_ToBase(object), visit);
    for (const auto& [name, field] : m_Fields)
        visit(name, {field.get(), object});
}

bool FieldList::HasMethod(std::string_view name) const {
    return FindByName(m_Methods, name) || (m_Base && m_Base->HasMethod(name));
}

std::vector<std::string> FieldList::MethodNames() const {
    auto names = m_Base ? m_Base->MethodNames() : std::vector<std::string>{};
    for (const auto& [name, invoker] : m_Methods) {
        if (std::ranges::find(names, name) == names.end())
            names.push_back(name);
    }
    return names;
}

bool FieldList::Call(void* object, std::string_view name, const Value& argument) const {
    const Invoker* invoke = FindByName(m_Methods, name);
    if (!invoke)
        return m_Base && m_Base->Call(m_ToBase(object), name, argument);
    (*invoke)(object, argument);
    return true;
}

void FieldList::AddField(std::string_view name, Field* owned) {
    m_Fields.emplace_back(name, std::unique_ptr<Field>(owned));
}

void FieldList::AddMethod(std::string_view name, Invoker invoker) {
    m_Methods.emplace_back(name, std::move(invoker));
}

void Unbox(const Value& from, Value& to) {
    to = from;
}

void Unbox(const Value& from, std::string& to) {
    to = from.ToString();
}

void Unbox(const Value& from, bool& to) {
    to = Require(from.ToBool(), from);
}

void Unbox(const Value& from, int& to) {
    to = Require(from.ToInt(), from);
}

void Unbox(const Value& from, float& to) {
    to = Require(from.ToFloat(), from);
}

} // namespace plumette
