#include "data/json/JsonConvert.h"

#include "base/Encoding.h"
#include "base/Format.h"
#include "base/Text.h"
#include "data/json/VeltoJson.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace plumette::JsonConvert {
namespace {

using Json = nlohmann::ordered_json;

Value FromJson(const Json& json) {
    if (json.is_object()) {
        ValueTable table;
        for (const auto& [name, member] : json.items())
            table[name] = FromJson(member);
        return table;
    }
    if (json.is_array()) {
        ValueList list;
        for (const Json& element : json)
            list.push_back(FromJson(element));
        return list;
    }
    if (json.is_number_float() || (json.is_number_unsigned() && json.get<std::uint64_t>() > INT64_MAX))
        return json.get<double>();
    if (json.is_number()) {
        const auto whole = json.get<std::int64_t>();
        return std::in_range<int>(whole) ? Value(static_cast<int>(whole)) : Value(whole);
    }
    if (json.is_boolean())
        return json.get<bool>();
    return json.is_string() ? Value(json.get<std::string>()) : Value();
}

Json ToJson(const Value& value) {
    Json json;
    switch (value.GetKind()) {
    case Value::Kind::Null: break;
    case Value::Kind::Bool: return value.As<bool>();
    case Value::Kind::Int:
    case Value::Kind::Int64: return *value.ToInt64();
    // Through its shortest text, so that 0.1f is written as 0.1.
    case Value::Kind::Float: return ParseDouble(fmt::format("{}", value.As<float>())).value_or(NAN);
    case Value::Kind::Double: return value.As<double>();
    case Value::Kind::Text: return value.As<std::string>();
    case Value::Kind::List:
        json = Json::array();
        for (const Value& element : value.As<ValueList>())
            json.push_back(ToJson(element));
        break;
    case Value::Kind::Table:
        json = Json::object();
        for (const auto& [name, member] : value.As<ValueTable>())
            json[name] = ToJson(member);
        break;
    case Value::Kind::Payload: throw JsonError("JSON has no form for " + value.ToString());
    }
    return json;
}

void Flatten(const Value& value, const std::string& path, ValueTable& leaves) {
    if (const auto* table = value.TryGet<ValueTable>(); table && !table->empty()) {
        for (const auto& [name, member] : *table)
            Flatten(member, path + '.' + name, leaves);
    } else if (const auto* list = value.TryGet<ValueList>(); list && !list->empty()) {
        for (std::size_t i = 0; i < list->size(); ++i)
            Flatten((*list)[i], fmt::format("{}[{}]", path, i), leaves);
    } else {
        leaves[path] = value;
    }
}

/// Each letter of `names` is the member that holds one component.
void ReadComponents(const Value& json, std::string_view names, std::initializer_list<float*> components) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (const Value* member = detail::FindMember(json, names.substr(i, 1)))
            FromValue(*member, *components.begin()[i]);
    }
}

} // namespace

Value Parse(std::string_view json) {
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > VeltoJson::kMaxDepth)
            throw JsonError("The JSON is nested too deeply");
        return true;
    };
    try {
        return FromJson(Json::parse(json, limitDepth));
    } catch (const Json::exception& error) {
        throw JsonError(error.what());
    }
}

std::string Write(const Value& value, Layout layout) {
    return ToJson(value).dump(layout == Layout::Indented ? 4 : -1, ' ', false,
                              Json::error_handler_t::replace);
}

ValueTable FlattenJson(std::string_view json) {
    const Value root = Parse(json);
    detail::Expect(root.Is<ValueTable>(), root, "an object");
    ValueTable leaves;
    for (const auto& [name, member] : root.As<ValueTable>())
        Flatten(member, name, leaves);
    return leaves;
}

namespace detail {

Value WriteLeaf(const std::vector<std::uint8_t>& bytes) {
    return ToBase64(std::string(bytes.begin(), bytes.end()));
}

Value WriteLeaf(DateTime time) {
    return time.ToIso8601();
}

Value WriteLeaf(Vec2 vector) {
    return ValueTable{{"x", vector.x}, {"y", vector.y}};
}

Value WriteLeaf(Vec3 vector) {
    return ValueTable{{"x", vector.x}, {"y", vector.y}, {"z", vector.z}};
}

Value WriteLeaf(Color color) {
    return ValueTable{{"r", color.r}, {"g", color.g}, {"b", color.b}, {"a", color.a}};
}

void ReadLeaf(const Value& json, std::vector<std::uint8_t>& bytes) {
    const std::string decoded = Converted(FromBase64(json.ToString()), json, "Base64");
    bytes.assign(decoded.begin(), decoded.end());
}

void ReadLeaf(const Value& json, DateTime& time) {
    time = Converted(DateTime::Parse(json.ToString()), json, "a date");
}

void ReadLeaf(const Value& json, Vec2& vector) {
    ReadComponents(json, "xy", {&vector.x, &vector.y});
}

void ReadLeaf(const Value& json, Vec3& vector) {
    ReadComponents(json, "xyz", {&vector.x, &vector.y, &vector.z});
}

void ReadLeaf(const Value& json, Color& color) {
    ReadComponents(json, "rgba", {&color.r, &color.g, &color.b, &color.a});
}

void Expect(bool fits, const Value& json, std::string_view wanted) {
    if (!fits)
        throw JsonError(
            fmt::format("Expected {}, but found the {} {:.40}", wanted, json.KindName(), json.ToString()));
}

const Value* FindMember(const Value& object, std::string_view name) {
    Expect(object.Is<ValueTable>(), object, "an object");
    const auto& members = object.As<ValueTable>();
    if (const Value* exact = members.Find(name))
        return exact;
    const auto found = std::ranges::find_if(
        members, [name](const auto& member) { return EqualsIgnoreCase(member.first, name); });
    return found == members.end() ? nullptr : &found->second;
}

} // namespace detail
} // namespace plumette::JsonConvert
