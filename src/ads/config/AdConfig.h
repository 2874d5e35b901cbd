#pragma once

#include "base/Enum.h"
#include "base/Value.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plumette {

/// The location record of an ad network's document, and the small enumerations around it.
class AdConfig {
public:
    /// The kind of ad an entry serves, named by its `Type` text.
    enum class AdType { None = 0, Interstitial = 1, Video = 2, Banner = 3, Reward = 4, HubButton = 5 };
    BOOST_DESCRIBE_NESTED_ENUM(AdType, None, Interstitial, Video, Banner, Reward, HubButton)

    /// An entry keeps its currency as text; these are the names it may hold.
    enum class eCurrencyType { None = 0, Coins = 1, Time = 2 };
    BOOST_DESCRIBE_NESTED_ENUM(eCurrencyType, None, Coins, Time)

    /// The document key of each entry field. `UseAgeGate` and `ShowExitGate` are never read from an entry.
    struct Keys {
        static constexpr std::string_view LocationPrefix = "LocationPrefix";
        static constexpr std::string_view Location = "Location";
        static constexpr std::string_view Id = "Id";
        static constexpr std::string_view Type = "Type";
        static constexpr std::string_view Orientation = "Orientation";
        static constexpr std::string_view CloseButtonTimer = "CloseButtonTimer";
        static constexpr std::string_view Priority = "Priority";
        static constexpr std::string_view ShowRewardGate = "ShowRewardGate";
        static constexpr std::string_view ShowCloseButton = "ShowCloseButton";
        static constexpr std::string_view CloseAutomatically = "CloseAutomatically";
        static constexpr std::string_view UseBumperPage = "UseBumperPage";
        static constexpr std::string_view ConfigLocation = "ConfigLocation";
        static constexpr std::string_view CanSmallClick = "CanSmallClick";
        static constexpr std::string_view IsWhiteListed = "IsWhiteListed";
        static constexpr std::string_view PaidFrequency = "PaidFrequency";
        static constexpr std::string_view SecondsBetweenInterstitials = "SecondsBetweenInterstitials";
        static constexpr std::string_view Enabled = "Enabled";
        static constexpr std::string_view EntryPoint = "EntryPoint";
        static constexpr std::string_view RequiredKeys = "RequiredKeys";
        static constexpr std::string_view CurrencyValue = "CurrencyValue";
        static constexpr std::string_view CurrencyType = "CurrencyType";
        static constexpr std::string_view MaxAdsPerDay = "MaxAdsPerDay";
    };

    /// One ad location of a network: which placement serves it, of which type, how often. A plain value.
    struct AdEntry {
        /// Location "Default", type "Video", disabled.
        static const AdEntry Empty;

        std::string LocationPrefix;
        std::string Location = "Default";
        /// The network's placement.
        std::string Id;
        /// An `AdType` name, in exact case.
        std::string Type = "Video";
        int Orientation = 0;
        int CloseButtonTimer = 5;
        /// Lower first.
        int Priority = 0;
        bool UseAgeGate = false;
        bool ShowRewardGate = true;
        bool ShowExitGate = true;
        bool ShowCloseButton = true;
        bool CloseAutomatically = true;
        bool UseBumperPage = false;
        int ConfigLocation = 1;
        bool CanSmallClick = true;
        bool IsWhiteListed = false;
        /// Every how many attempts at the location an ad may come; 0 for never.
        int PaidFrequency = 0;
        int SecondsBetweenInterstitials = 0;
        bool Enabled = false;
        std::string EntryPoint = "Default";
        /// Stored key to the value it must hold for the entry to apply.
        ValueTable RequiredKeys;
        int CurrencyValue = 0;
        std::string CurrencyType = "None";
        /// Daily cap of reward entries.
        int MaxAdsPerDay = 0;

        /// Starts from `Empty`. Flags must be booleans and numbers must convert, or it throws InvalidCast;
        /// a text field that holds no text becomes empty. `UseAgeGate`, `ShowExitGate` and `EntryPoint`
        /// are left as `Empty` has them.
        static AdEntry FromHashtable(const ValueTable* table);
        static AdEntry FromHashtable(const ValueTable& table) { return FromHashtable(&table); }

        /// Whether every stored value that `RequiredKeys` names is there and holds what it says.
        bool CheckRequiredKeys() const;

        ValueTable ToHashtable() const;
        std::vector<std::pair<std::string, Value>> ToList() const;

        bool operator==(const AdEntry&) const = default;
    };
};

using AdEntry = AdConfig::AdEntry;
using AdType = AdConfig::AdType;

namespace AdExtensions {

/// The type that the entry's `Type` names exactly. Throws std::invalid_argument for any other text.
AdConfig::AdType AdType(const AdEntry& entry);
/// The same, or nothing for a text that names no type.
std::optional<AdConfig::AdType> TryAdType(const AdEntry& entry);
/// Toward zero: every whole-second timestamp of the ads goes through it.
double TruncateDouble(double value);

} // namespace AdExtensions

/// The order in which the listed services are tried.
enum class PriorityType { NONE = 0, CYCLE = 1, WATERFALL = 2 };
BOOST_DESCRIBE_ENUM(PriorityType, NONE, CYCLE, WATERFALL)

/// The pieces of the framework's own document that are records of their own.
class AdvertisementAdConfig {
public:
    /// What the advertisement warning view does.
    enum class eWarningViewAction {
        NONE = 0,
        AGE_GATE = 1,
        MESSAGE_BOX = 2,
        MESSAGE_BOX_AGE_GATE = 3,
        AGE_GATE_MESSAGE_BOX = 4
    };
    BOOST_DESCRIBE_NESTED_ENUM(eWarningViewAction, NONE, AGE_GATE, MESSAGE_BOX, MESSAGE_BOX_AGE_GATE,
                               AGE_GATE_MESSAGE_BOX)

    /// Skips the display at some locations once an ad has been shown at others, by some services.
    struct ConditionalRule {
        /// Placeholders, which a document's rule takes for every key it lacks.
        static const ConditionalRule Empty;

        std::vector<std::string> LocationsCheckedForCondition;
        std::vector<std::string> SkipDisplayForTheseLocations;
        /// Upper-cased service names.
        std::vector<std::string> ServicesToCheck;

        /// Throws InvalidCast when a present key holds no list.
        static ConditionalRule FromHashtable(const ValueTable& table);

        bool operator==(const ConditionalRule&) const = default;
    };
};

} // namespace plumette
