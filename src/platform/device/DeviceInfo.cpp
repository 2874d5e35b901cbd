#include "platform/device/DeviceInfo.h"

#include "base/Checksum.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Text.h"
#include "platform/PerRun.h"
#include "platform/Platform.h"
#include "platform/PlatformSettings.h"
#include "platform/storage/Folders.h"

#include <fmt/format.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <sys/sysinfo.h>
#include <sys/utsname.h>
#include <thread>

namespace plumette::DeviceInfo {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kUniqueIdLength = 32;
constexpr const char* kFallbackLocale = "en-US";

std::string FirstLine(const fs::path& file) {
    std::ifstream stream(file);
    std::string line;
    std::getline(stream, line);
    return line;
}

utsname Kernel() {
    utsname kernel{};
    uname(&kernel);
    return kernel;
}

struct sysinfo SystemFigures() {
    struct sysinfo figures {};
    sysinfo(&figures);
    return figures;
}

/// One copy of the device id: the id on its first line and a checksum of it on the second, which a copy
/// written by an older release lacks. The lines are read trimmed of blanks and line ends, and past a
/// byte-order mark and the blank lines and spaces before the id, so that an editor that changed those
/// loses nothing.
struct IdCopy {
    enum class State { Missing, NoId, FailsChecksum, Older, Checked };

    fs::path file;
    State state = State::Missing;
    /// In the form that the game writes, lower case; empty without one.
    std::string id;
    /// The id as it stands in the file.
    std::string written;
    /// The file is just what the game writes for `written`.
    bool isExact = false;

    /// An older release's copy, or one that the game wrote, of the id in the form that it writes.
    bool IsWhole() const { return written == id && (isExact || state == State::Older); }
};

std::string IdFileText(const std::string& id) {
    return fmt::format("{}\n{}\n", id, Checksum(id));
}

bool IsIdForm(std::string_view text) {
    return text.size() == kUniqueIdLength &&
           text.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
}

IdCopy ReadIdCopy(const fs::path& file) {
    using enum IdCopy::State;
    IdCopy copy{file};
    std::error_code absent;
    if (!fs::exists(fs::symlink_status(file, absent)))
        return copy;
    const std::string text = Files::Read(file).value_or("");
    const auto [first, rest] = SplitOnce(TrimStart(WithoutByteOrderMark(text)), "\n");
    const std::string_view written = Trim(first), checksum = Trim(SplitOnce(rest, "\n").first);
    if (!IsIdForm(written)) {
        copy.state = NoId;
        return copy;
    }
    copy.id = ToLower(written);
    copy.written = written;
    if (Trim(rest).empty())
        copy.state = Older;
    else
        copy.state = checksum == Checksum(written) || checksum == Checksum(copy.id) ? Checked : FailsChecksum;
    copy.isExact = text == IdFileText(copy.written);
    return copy;
}

/// What the copies said at the start, while they leave the id in doubt.
struct IdChoice {
    std::array<IdCopy, 2> copies;
    std::vector<std::string> candidates;
};

/// Makes both copies hold `id`, which `holder` held, or which is new without one. A copy that holds anything
/// else, but nothing or an older release's form of the same id, is damaged: it is set aside before it is
/// written over. The copies that need no setting aside are written first, so that some copy holds the id
/// at every step.
void WriteIdCopies(const std::array<IdCopy, 2>& copies, const std::string& id, const fs::path& holder = {}) {
    const auto isDamaged = [&](const IdCopy& copy) {
        const bool isOlder = copy.state == IdCopy::State::Older && copy.written == id;
        return copy.state != IdCopy::State::Missing && !isOlder;
    };
    for (const bool damaged : {false, true}) {
        for (const IdCopy& copy : copies) {
            if ((copy.isExact && copy.written == id) || isDamaged(copy) != damaged)
                continue;
            if (damaged) {
                const fs::path aside = Files::SetAside(copy.file);
                const std::string source = holder.empty()        ? "a new id"
                                           : holder == copy.file ? "the id in it"
                                                                 : holder.filename().string();
                Log::Warning("{} is damaged: it was set aside as {} and written again from {}",
                             copy.file.string(), aside.filename().string(), source);
            }
            Files::Write(copy.file, IdFileText(id));
        }
    }
}

/// Saves are signed with the id, so losing it loses them: it is kept twice, and a lost or damaged copy is
/// written again from the other. The id is never given up while a copy holds one: where no copy is whole, or
/// the two do not hold the same id, one of them holding none, nothing is written until a signed save has
/// said which id is the device's (`KeepUniqueId`).
std::string LoadUniqueId() {
    using enum IdCopy::State;
    const fs::path files[] = {Folders::Data() / "device-id", Folders::Data() / "device-id.spare"};
    // What a write killed midway left is no copy.
    for (const fs::path& file : files)
        Files::RemoveDraft(file);
    const std::array copies{ReadIdCopy(files[0]), ReadIdCopy(files[1])};

    // A copy whose checksum holds, else one from before there were checksums, else one whose checksum
    // fails; the file before the spare.
    std::vector<std::string> candidates;
    for (const auto state : {Checked, Older, FailsChecksum}) {
        for (const IdCopy& copy : copies) {
            if (copy.state != state)
                continue;
            for (const std::string& id : {copy.id, copy.written}) {
                if (std::ranges::find(candidates, id) == candidates.end())
                    candidates.push_back(id);
            }
        }
    }
    if (candidates.empty()) {
        std::random_device entropy;
        const std::string id =
            fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
        WriteIdCopies(copies, id);
        return id;
    }
    // Where the copies do not hold the same id, even in another form of it, checksums cannot tell which is
    // the device's: a whole id in one copy may be another device's, and a damaged checksum beside it, or a
    // copy in which no id reads, may have held the id that signs the saves. Else a copy whose checksum holds
    // is trusted, and without one, a copy written before there were checksums.
    const bool differ = copies[0].written != copies[1].written;
    std::vector<const IdCopy*> whole, older;
    for (const IdCopy& copy : copies) {
        if (copy.IsWhole())
            (copy.state == Older ? older : whole).push_back(&copy);
    }
    if (whole.empty())
        whole = older;
    if (!differ && !whole.empty()) {
        WriteIdCopies(copies, whole.front()->id, whole.front()->file);
        return whole.front()->id;
    }
    PerRun<IdChoice>() = {copies, candidates};
    return candidates.front();
}

std::string ProcessorName() {
    std::ifstream lines("/proc/cpuinfo");
    for (std::string line; std::getline(lines, line);) {
        if (const auto colon = line.find(": "); line.starts_with("model name") && colon != std::string::npos)
            return line.substr(colon + 2);
    }
    return Kernel().machine;
}

/// ICU's own default locale takes a variable that is set but empty for the locale, and so English, where the
/// C library and every other program go on to the next variable.
std::string MachineLocale() {
    const std::string name = MessagesLocaleName();
    const std::string_view language = std::string_view(name).substr(0, name.find_first_of(".@"));
    if (language.empty() || language == "C" || language == "POSIX")
        return kFallbackLocale;
    const icu::Locale locale = icu::Locale::createCanonical(name.c_str());
    if (std::string_view(locale.getLanguage()).size() < 2)
        return kFallbackLocale;

    icu::Locale likely = locale;
    UErrorCode error = U_ZERO_ERROR;
    likely.addLikelySubtags(error);
    std::string tag = locale.getLanguage();
    // Phones name the script for Chinese only, where it decides which texts are shown.
    if (tag == "zh")
        tag += fmt::format("-{}", likely.getScript());
    if (*locale.getCountry())
        tag += fmt::format("-{}", locale.getCountry());
    return tag;
}

std::string MachineTimeZone() {
    const std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::detectHostTimeZone());
    icu::UnicodeString id;
    std::string name;
    return zone->getID(id).toUTF8String(name);
}

void ApplySettings(DeviceFacts& facts) {
    if (std::string name = PlatformSettings::Text("device.name"); !name.empty())
        facts.name = std::move(name);
    if (std::string locale = PlatformSettings::Text("device.locale"); !locale.empty())
        facts.locale = std::move(locale);
    if (const auto level = PlatformSettings::Number("device.apiLevel"))
        facts.apiLevel = static_cast<int>(*level);
    if (const auto memory = PlatformSettings::Number("device.memoryMegabytes"))
        facts.memoryMegabytes = static_cast<int>(*memory);
    facts.freeBytes = PlatformSettings::Number("device.freeBytes");
    facts.diskBytes = PlatformSettings::Number("device.diskBytes");
    facts.installedApps = PlatformSettings::List("device.installedApps");
}

struct MeasuredFacts : DeviceFacts {
    MeasuredFacts() {
        model = FirstLine("/sys/class/dmi/id/product_name");
        if (model.empty())
            model = "Linux PC";
        architecture = Kernel().machine;
        processorType = ProcessorName();
        processorCount = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
        const auto figures = SystemFigures();
        memoryMegabytes = static_cast<int>(std::uint64_t{figures.totalram} * figures.mem_unit >> 20);
        timeZone = MachineTimeZone();

        // A headless run must not turn out differently for the name or the language of the machine.
        const bool headless = !Platform::IsRunning() || Platform::Options().headless;
        name = headless ? "Headless" : Kernel().nodename;
        locale = headless ? kFallbackLocale : MachineLocale();

        if (Platform::IsRunning()) {
            uniqueId = LoadUniqueId();
            ApplySettings(*this);
        }
    }
};

icu::Locale ParsedLocale() {
    UErrorCode error = U_ZERO_ERROR;
    return icu::Locale::forLanguageTag(Facts().locale, error);
}

BatteryStatus ParseBatteryStatus(std::string_view text) {
    if (text == "Charging")
        return BatteryStatus::Charging;
    if (text == "Discharging")
        return BatteryStatus::Discharging;
    if (text == "Not charging")
        return BatteryStatus::NotCharging;
    return text == "Full" ? BatteryStatus::Full : BatteryStatus::Unknown;
}

} // namespace

std::string MessagesLocaleName() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(name); value && *value)
            return value;
    }
    return "";
}

DeviceFacts& Facts() {
    return PerRun<MeasuredFacts>();
}

std::vector<std::string> UndecidedIds() {
    Facts();
    return PerRun<IdChoice>().candidates;
}

void KeepUniqueId(const std::string& id) {
    IdChoice& choice = PerRun<IdChoice>();
    if (std::ranges::find(choice.candidates, id) == choice.candidates.end())
        throw std::invalid_argument(fmt::format("{} is not one of the ids that the copies hold", id));
    Facts().uniqueId = id;
    const IdChoice decided = std::exchange(choice, {});
    const auto holder = std::ranges::find_if(
        decided.copies, [&](const IdCopy& copy) { return copy.id == id || copy.written == id; });
    WriteIdCopies(decided.copies, id, holder->file);
}

std::string AndroidVersion() {
    constexpr int kFirstLevel = 21;
    constexpr std::array kVersions{"5.0", "5.1", "6.0", "7.0", "7.1", "8.0", "8.1",
                                   "9",   "10",  "11",  "12",  "12",  "13",  "14"};
    return kVersions[std::clamp<int>(Facts().apiLevel - kFirstLevel, 0, kVersions.size() - 1)];
}

std::string OperatingSystem() {
    const int level = Facts().apiLevel;
    return fmt::format("Android OS {} / API-{} (Linux {})", AndroidVersion(), level, Kernel().release);
}

SystemLanguage Language() {
    using enum SystemLanguage;
    static const std::map<std::string, SystemLanguage> kByCode{
        {"de", German},  {"en", English},  {"es", Spanish}, {"fr", French},
        {"it", Italian}, {"ja", Japanese}, {"nl", Dutch},   {"pt", Portuguese},
        {"ru", Russian}, {"sv", Swedish},  {"tr", Turkish}, {"zh", Chinese}};

    const auto found = kByCode.find(LanguageCode());
    if (found == kByCode.end())
        return Unknown;
    if (found->second == Chinese && !ScriptCode().empty())
        return ScriptCode() == "Hant" ? ChineseTraditional : ChineseSimplified;
    return found->second;
}

std::string LanguageCode() {
    return ParsedLocale().getLanguage();
}

std::string ScriptCode() {
    return ParsedLocale().getScript();
}

std::string CountryCode() {
    return ParsedLocale().getCountry();
}

std::int64_t FreeBytes() {
    if (const auto bytes = Facts().freeBytes)
        return *bytes;
    if (const auto disk = Facts().diskBytes) {
        std::int64_t used = 0;
        std::error_code error;
        for (const auto& entry : fs::recursive_directory_iterator(Folders::Data(), error)) {
            if (const auto size = entry.is_regular_file(error) ? entry.file_size(error) : 0; !error)
                used += static_cast<std::int64_t>(size);
        }
        return std::max<std::int64_t>(*disk - used, 0);
    }
    return static_cast<std::int64_t>(fs::space(Folders::Data()).available);
}

std::int64_t TotalBytes() {
    return static_cast<std::int64_t>(fs::space(Folders::Data()).capacity);
}

Battery ReadBattery() {
    if (const auto battery = Facts().battery)
        return *battery;
    std::error_code absent;
    for (const auto& entry : fs::directory_iterator("/sys/class/power_supply", absent)) {
        const fs::path& supply = entry.path();
        // The scope "Device" marks the battery of a mouse or a headset.
        if (FirstLine(supply / "type") != "Battery" || FirstLine(supply / "scope") == "Device")
            continue;
        if (float percent = 0; std::ifstream(supply / "capacity") >> percent)
            return {ParseBatteryStatus(FirstLine(supply / "status")), percent / 100};
    }
    return {};
}

std::int64_t UptimeMilliseconds() {
    return std::int64_t{SystemFigures().uptime} * 1000;
}

float Dpi(int screenHeight) {
    constexpr float kBaseDpi = 132;
    constexpr float kBaseHeight = 768;
    // Pictures of scale 1 look soft when they are stretched further than this.
    constexpr float kLargestStretch = 1.25f;

    const float scale = static_cast<float>(screenHeight) / kBaseHeight;
    return Facts().dpi.value_or(kBaseDpi * (scale > kLargestStretch ? std::max(scale, 2.0f) : scale));
}

std::string CameraSource() {
    constexpr const char* kFirstCamera = "/dev/video0";
    const PlatformOptions& options = Platform::Options();
    if (!options.cameraSource.empty())
        return options.cameraSource;
    std::error_code error;
    return !options.headless && fs::exists(kFirstCamera, error) ? kFirstCamera : "";
}

bool HasCamera() {
    return Facts().hasCamera.value_or(!CameraSource().empty());
}

bool HasMicrophone() {
    return Contains(Files::Read("/proc/asound/pcm").value_or(""), "capture");
}

} // namespace plumette::DeviceInfo
