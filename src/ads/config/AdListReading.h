#pragma once

#include "base/Value.h"

#include <string>
#include <vector>

namespace plumette::AdListReading {

/// The text form of each element of the list under `key`; the default when the key is absent, null or
/// holds no list.
inline std::vector<std::string> TextList(const ValueTable& values, std::string_view key,
                                         std::vector<std::string> defaultValue) {
    const Value* value = values.Find(key);
    const auto* list = value ? value->TryGet<ValueList>() : nullptr;
    if (!list)
        return defaultValue;
    std::vector<std::string> texts;
    texts.reserve(list->size());
    for (const Value& element : *list)
        texts.push_back(element.ToString());
    return texts;
}

} // namespace plumette::AdListReading
