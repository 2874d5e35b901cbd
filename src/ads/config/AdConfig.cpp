/*
 * Turns the loosely typed tables of an ad document into entries and conditional rules, and entries
 * back into tables. A read starts from a record of defaults and overwrites only the fields whose
 * keys are present, so a short document still gives a full record. Small helpers set how strict a
 * field is: flags and numbers throw on a value that they cannot take, while texts become empty. An
 * entry can then be checked against the values in SaveManager, which this code only reads.
 */
#include "ads/config/AdConfig.h"

#include "base/Format.h"
#include "base/Text.h"
#include "data/saving/SaveManager.h"
#include "framework/extensions/Lookups.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace plumette {

const AdConfig::AdEntry AdConfig::AdEntry::Empty{};

namespace {

void ReadFlag(const ValueTable& table, std::string_view key, bool& field) {
    if (const Value* value = table.Find(key))
        field = value->As<bool>();
}

// A null counts as 0, not as an absent key: a CloseButtonTimer of null becomes 0, while leaving
// the key out keeps 5. A value that does not convert throws.
void ReadInt(const ValueTable& table, std::string_view key, int& field) {
    if (const Value* value = table.Find(key)) {
        const auto converted = value->IsNull() ? std::optional(0) : value->ToInt();
        if (!converted)
            value->ThrowInvalidCast(typeid(int));
        field = *converted;
    }
}

// A value that holds no text clears the field instead of keeping its default: a Location given as
// the number 7 becomes empty, neither "7" nor "Default".
void ReadText(const ValueTable& table, std::string_view key, std::string& field) {
    if (const Value* value = table.Find(key)) {
        const auto* text = value->TryGet<std::string>();
        field = text ? *text : std::string();
    }
}

std::vector<std::string> Texts(const Value& list, bool upperCase) {
    std::vector<std::string> texts;
    for (const Value& element : list.As<ValueList>())
        texts.push_back(upperCase ? ToUpper(element.ToString()) : element.ToString());
    return texts;
}

// The kind of the expected value picks the comparison: text, flag, whole number, then float. A
// text that does not match goes on to the number tests, so an expected "5" can still match a
// stored number 5. A flag or a whole number decides at once, and the float test is exact, with no
// tolerance.
bool PairHolds(const SaveManager& store, const std::string& key, const Value& expected) {
    if (!store.ContainsKey(key))
        return false;
    if (const auto* text = expected.TryGet<std::string>();
        text && !text->empty() && store.Load(key, "") == *text)
        return true;
    // The fallback given to Load is the opposite of the expected flag, so getting the fallback
    // back can never count as a match.
    if (const auto* flag = expected.TryGet<bool>())
        return store.Load(key, !*flag) == *flag;
    const std::string text = expected.ToString();
    if (const auto whole = ParseInt(text, NumberStyle::Any))
        return store.Load(key, std::numeric_limits<int>::min()) == *whole;
    if (const auto number = ParseFloat(text, NumberStyle::Any))
        return store.Load(key, std::numeric_limits<float>::lowest()) == *number;
    return false;
}

} // namespace

AdConfig::AdEntry AdConfig::AdEntry::FromHashtable(const ValueTable* table) {
    AdEntry entry = Empty;
    if (!table)
        return entry;
    ReadFlag(*table, Keys::Enabled, entry.Enabled);
    ReadFlag(*table, Keys::IsWhiteListed, entry.IsWhiteListed);
    ReadFlag(*table, Keys::ShowCloseButton, entry.ShowCloseButton);
    ReadFlag(*table, Keys::CloseAutomatically, entry.CloseAutomatically);
    ReadFlag(*table, Keys::UseBumperPage, entry.UseBumperPage);
    ReadFlag(*table, Keys::CanSmallClick, entry.CanSmallClick);
    ReadFlag(*table, Keys::ShowRewardGate, entry.ShowRewardGate);
    ReadInt(*table, Keys::Orientation, entry.Orientation);
    ReadInt(*table, Keys::CloseButtonTimer, entry.CloseButtonTimer);
    ReadInt(*table, Keys::SecondsBetweenInterstitials, entry.SecondsBetweenInterstitials);
    ReadInt(*table, Keys::PaidFrequency, entry.PaidFrequency);
    ReadInt(*table, Keys::ConfigLocation, entry.ConfigLocation);
    ReadInt(*table, Keys::CurrencyValue, entry.CurrencyValue);
    ReadInt(*table, Keys::MaxAdsPerDay, entry.MaxAdsPerDay);
    // An empty text is passed over, which keeps the default of 0 and spares it the conversion in
    // ReadInt.
    if (const Value* priority = table->Find(Keys::Priority); priority && !priority->ToString().empty())
        ReadInt(*table, Keys::Priority, entry.Priority);
    ReadText(*table, Keys::Id, entry.Id);
    ReadText(*table, Keys::Type, entry.Type);
    ReadText(*table, Keys::LocationPrefix, entry.LocationPrefix);
    ReadText(*table, Keys::Location, entry.Location);
    ReadText(*table, Keys::CurrencyType, entry.CurrencyType);
    // Anything but a table leaves the entry without conditions, and CheckRequiredKeys passes such
    // an entry.
    if (const Value* required = table->Find(Keys::RequiredKeys))
        entry.RequiredKeys = required->GetOr(ValueTable());
    return entry;
}

// The pairs are joined by "and": the first that fails ends the check. With no pairs the entry
// applies, and the store is not asked for.
bool AdConfig::AdEntry::CheckRequiredKeys() const {
    if (RequiredKeys.empty())
        return true;
    const SaveManager& store = SaveManager::Instance();
    for (const auto& [key, expected] : RequiredKeys) {
        if (!PairHolds(store, key, expected))
            return false;
    }
    return true;
}

// UseAgeGate and ShowExitGate are left out, and EntryPoint is written although FromHashtable does
// not read it. An entry that goes through a table and back therefore has the defaults in these
// three fields.
std::vector<std::pair<std::string, Value>> AdConfig::AdEntry::ToList() const {
    return {
        {std::string(Keys::LocationPrefix), LocationPrefix},
        {std::string(Keys::Location), Location},
        {std::string(Keys::Id), Id},
        {std::string(Keys::Type), Type},
        {std::string(Keys::Orientation), Orientation},
        {std::string(Keys::CloseButtonTimer), CloseButtonTimer},
        {std::string(Keys::Priority), Priority},
        {std::string(Keys::ShowRewardGate), ShowRewardGate},
        {std::string(Keys::ShowCloseButton), ShowCloseButton},
        {std::string(Keys::CloseAutomatically), CloseAutomatically},
        {std::string(Keys::UseBumperPage), UseBumperPage},
        {std::string(Keys::ConfigLocation), ConfigLocation},
        {std::string(Keys::CanSmallClick), CanSmallClick},
        {std::string(Keys::IsWhiteListed), IsWhiteListed},
        {std::string(Keys::PaidFrequency), PaidFrequency},
        {std::string(Keys::SecondsBetweenInterstitials), SecondsBetweenInterstitials},
        {std::string(Keys::Enabled), Enabled},
        {std::string(Keys::EntryPoint), EntryPoint},
        {std::string(Keys::RequiredKeys), RequiredKeys},
        {std::string(Keys::CurrencyValue), CurrencyValue},
        {std::string(Keys::CurrencyType), CurrencyType},
        {std::string(Keys::MaxAdsPerDay), MaxAdsPerDay},
    };
}

ValueTable AdConfig::AdEntry::ToHashtable() const {
    ValueTable table;
    for (auto& [key, value] : ToList())
        table.insert_or_assign(key, std::move(value));
    return table;
}

AdConfig::AdType AdExtensions::AdType(const AdEntry& entry) {
    if (const auto type = TryAdType(entry))
        return *type;
    throw std::invalid_argument("Requested value '" + entry.Type + "' was not found.");
}

std::optional<AdConfig::AdType> AdExtensions::TryAdType(const AdEntry& entry) {
    return ParseEnum<AdConfig::AdType>(entry.Type);
}

// 1.9 gives 1 and -1.9 gives -1, where rounding down would give -2.
double AdExtensions::TruncateDouble(double value) {
    return std::trunc(value);
}

const AdvertisementAdConfig::ConditionalRule AdvertisementAdConfig::ConditionalRule::Empty{
    {"LocationName1"}, {"LocationName2"}, {"DefaultService1", "DefaultService2"}};

// A missing key keeps its placeholder, while an empty list under a key really empties the field.
// Service names are upper-cased, as AdvertisementHelperConfiguration does with the names in its
// own list, but locations keep their case.
AdvertisementAdConfig::ConditionalRule
AdvertisementAdConfig::ConditionalRule::FromHashtable(const ValueTable& table) {
    ConditionalRule rule = Empty;
    if (const Value* locations = table.Find("LocationsCheckedForCondition"))
        rule.LocationsCheckedForCondition = Texts(*locations, false);
    if (const Value* skipped = table.Find("SkipDisplayForTheseLocations"))
        rule.SkipDisplayForTheseLocations = Texts(*skipped, false);
    if (const Value* services = table.Find("ServicesToCheck"))
        rule.ServicesToCheck = Texts(*services, true);
    return rule;
}

} // namespace plumette
