/*
 * Keeps the reported country and region in memory and in the save store, and tells which countries
 * fall under the data-protection rules. Get and Set both pass codes through UsableCode, so neither
 * leaves one behind that would break a folder path.
 */
#include "data/server/DataServerClientLocale.h"

#include "data/saving/SaveManager.h"

namespace plumette {
namespace {

// The explicit length 3 keeps the NUL in the forbidden set. "DE" comes back unchanged, while "",
// ".." and "a/b" become "XX".
std::string UsableCode(std::string_view code) {
    constexpr std::string_view kForbidden("/\\\0", 3);
    const bool isFolderName =
        !code.empty() && code != "." && code != ".." && code.find_first_of(kForbidden) == code.npos;
    return std::string(isFolderName ? code : CountryCodes::UNKNOWN);
}

} // namespace

std::string DataServerClientLocale::StoredCode::Get() {
    // An unknown code is looked up again on the next call, so a store that comes up later can
    // still supply the saved one.
    if (code.empty() || code == CountryCodes::UNKNOWN)
        code = UsableCode(SaveManager::IsInstanceNull() ? "" : SaveManager::Instance().Load(saveKey, ""));
    return code;
}

void DataServerClientLocale::StoredCode::Set(std::string_view newCode) {
    const std::string previous = std::exchange(code, UsableCode(newCode));
    if (code != previous && !SaveManager::IsInstanceNull())
        SaveManager::Instance().Save(saveKey, code);
}

bool DataServerClientLocale::IsGdprComplianceRequired(std::string_view code) {
    return std::ranges::count(CountryCodes::GDPR, code) > 0;
}

bool DataServerClientLocale::IsGdprComplianceRequired(const std::vector<std::string>& codes) {
    return std::ranges::any_of(codes, [](std::string_view code) { return IsGdprComplianceRequired(code); });
}

} // namespace plumette
