/*
 * Orders two version texts by their numbers from left to right, the first differing pair deciding,
 * so that "1.10" ranks above "1.9".
 */
#include "framework/metadata/ModuleVersion.h"

#include "base/Text.h"
#include "framework/core/Veltolog.h"

namespace plumette {

int ModuleUtility::CompareVersion(std::string_view versionA, std::string_view versionB) {
    auto partsA = Split(Replace(versionA, "_", "."), ".");
    auto partsB = Split(Replace(versionB, "_", "."), ".");
    const std::size_t count = std::max(partsA.size(), partsB.size());
    // Padding lets the loop index both lists alike: "1.4" against "1.4.0" compares 0 with 0 at the
    // end and gives 0.
    partsA.resize(count, "0");
    partsB.resize(count, "0");
    for (std::size_t i = 0; i < count; ++i) {
        const auto a = ParseInt(partsA[i], NumberStyle::Any);
        const auto b = ParseInt(partsB[i], NumberStyle::Any);
        // Such a pair decides nothing: "1.x.2" against "1.5.3" goes on to 2 and 3 and gives -1.
        if (!a || !b) {
            Veltolog::LogWarning(
                FormatText("Failure to parse subset of versionA: {0} with subset of versionB: {1}", partsA[i],
                           partsB[i]));
        } else if (*a != *b) {
            return *a > *b ? 1 : -1;
        }
    }
    return 0;
}

} // namespace plumette
