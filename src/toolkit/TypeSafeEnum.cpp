/*
 * Holds one parser for each registered enumeration and tries a name against them all. An
 * enumeration joins when its TypeSafeEnum is first used, so until then its names are not found.
 */
#include "toolkit/TypeSafeEnum.h"

namespace plumette {
namespace {

struct Registered {
    std::type_index type;
    std::function<std::optional<long long>(std::string_view)> parse;
};

// Being local to the function, the list is built on first use, even if that happens during static
// initialisation.
std::vector<Registered>& Registry() {
    static std::vector<Registered> registry;
    return registry;
}

} // namespace

void AnyTypeSafeEnum::Register(std::type_index type,
                               std::function<std::optional<long long>(std::string_view)> parse) {
    Registry().push_back({type, std::move(parse)});
}

std::optional<AnyTypeSafeEnum> AnyTypeSafeEnum::TryGetValue(std::string_view value) {
    // There is no early exit: if two enumerations have NAIL, the one registered later overwrites
    // the first match.
    std::optional<AnyTypeSafeEnum> found;
    for (const Registered& entry : Registry()) {
        if (const std::optional<long long> number = entry.parse(value))
            found = AnyTypeSafeEnum(entry.type, *number, value);
    }
    return found;
}

AnyTypeSafeEnum AnyTypeSafeEnum::ImplicitOperator(std::string_view value) {
    if (std::optional<AnyTypeSafeEnum> found = TryGetValue(value))
        return *std::move(found);
    throw InvalidCast("'" + std::string(value) + "' names no value of any enumeration");
}

} // namespace plumette
