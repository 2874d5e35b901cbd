#include "content/localisation/locales/ReferenceData.h"

namespace plumette::ReferenceData {
namespace {

template <class T, class... Codes>
T Complete(std::span<const Row> rows, const T& value, Codes T::*... members) {
    for (const Row& row : rows) {
        T entry;
        const int* code = row.codes;
        ((entry.*members = Codes{*code++}), ...);
        if (entry == value) {
            entry.Name = row.name;
            return entry;
        }
    }
    return value;
}

} // namespace

Language GetLanguage(const Language& language) {
    return Complete(Languages(), language, &Language::Alpha2, &Language::Alpha3B, &Language::Alpha3T);
}

Region GetRegion(const Region& region) {
    return Complete(Regions(), region, &Region::Alpha2, &Region::Alpha3, &Region::Numeric);
}

Script GetScript(const Script& script) {
    return Complete(Scripts(), script, &Script::Alpha4);
}

} // namespace plumette::ReferenceData
