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

/// One copy of the device id. Its second line is a checksum of the first, which a copy written by an older
/// release lacks. Such a copy is read as it always was, and written again with the line at once.
struct IdCopy {
    enum class State { Damaged, Unchecked, Checked };

    std::string id;
    State state = State::Damaged;
};

std::string IdFileText(const std::string& id) {
    return fmt::format("{}\n{}\n", id, Checksum(id));
}

IdCopy ReadIdCopy(const fs::path& file) {
    const std::string text = Files::Read(file).value_or("");
    const auto [id, rest] = SplitOnce(text, "\n");
    IdCopy copy{std::string(id)};
    if (id.size() != kUniqueIdLength || id.find_first_not_of("0123456789abcdef") != std::string::npos)
        copy.state = IdCopy::State::Damaged;
    else if (rest.empty())
        copy.state = IdCopy::State::Unchecked;
    else
        copy.state = text == IdFileText(copy.id) ? IdCopy::State::Checked : IdCopy::State::Damaged;
    return copy;
}

/// Saves are signed with the id, so losing it loses them: it is kept twice, and a lost or damaged copy is
/// written again from the other. A copy whose checksum fails is never written over one whose checksum holds,
/// even when its id still looks like one.
std::string LoadUniqueId() {
    const std::array files{Folders::Data() / "device-id", Folders::Data() / "device-id.spare"};
    const std::array copies{ReadIdCopy(files[0]), ReadIdCopy(files[1])};

    std::string id, source;
    for (const auto state : {IdCopy::State::Checked, IdCopy::State::Unchecked}) {
        for (std::size_t i = 0; i < copies.size() && id.empty(); ++i) {
            if (copies[i].state == state) {
                id = copies[i].id;
                source = files[i].filename();
            }
        }
    }
    if (id.empty()) {
        std::random_device entropy;
        id = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
        source = "a new id";
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (copies[i].state == IdCopy::State::Checked && copies[i].id == id)
            continue;
        // Missing is a first launch or a lost copy, and a copy of the same id without a checksum was written
        // by an older release; anything else is damage.
        const bool isOlder = copies[i].state == IdCopy::State::Unchecked && copies[i].id == id;
        if (Files::Exists(files[i]) && !isOlder)
            Log::Warning("{} is damaged and was written again from {}", files[i].string(), source);
        Files::Write(files[i], IdFileText(id));
    }
    return id;
}

std::string ProcessorName() {
    std::ifstream lines("/proc/cpuinfo");
    for (std::string line; std::getline(lines, line);) {
        if (const auto colon = line.find(": "); line.starts_with("model name") && colon != std::string::npos)
            return line.substr(colon + 2);
    }
    return Kernel().machine;
}

std::string MachineLocale() {
    const icu::Locale& locale = icu::Locale::getDefault();
    if (std::string_view(locale.getVariant()) == "POSIX" || std::string_view(locale.getLanguage()).size() < 2)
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

DeviceFacts& Facts() {
    return PerRun<MeasuredFacts>();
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
