#include "platform/storage/PreferenceFile.h"

#include "base/Checksum.h"
#include "base/Files.h"
#include "base/Log.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>

namespace plumette {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// A float is stored as {"float": "0.1"}: a JSON number could not hold infinity or tell 1.0 from 1.
constexpr const char* kFloatMember = "float";

Json Encode(const PreferenceValue& value) {
    if (const float* number = std::get_if<float>(&value))
        return Json::object({{kFloatMember, fmt::to_string(*number)}});
    return std::visit([](const auto& plain) { return Json(plain); }, value);
}

PreferenceValue Decode(const Json& value) {
    if (value.is_number_integer())
        return value.get<int>();
    if (value.is_string())
        return value.get<std::string>();

    const auto text = value.at(kFloatMember).get<std::string>();
    float number = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc())
        throw std::runtime_error("not a number: " + text);
    return number;
}

/// Of the preferences alone, whatever blanks the file has.
std::string ChecksumOf(const Json& preferences) {
    return Checksum(preferences.dump(-1, ' ', false, Json::error_handler_t::replace));
}

/// One copy as found on the disk. Only the checksum tells a changed value that still reads from the right
/// one.
struct Copy {
    enum class State { Missing, Unreadable, FailsChecksum, Unchecked, Checked };

    State state = State::Missing;
    PreferenceTable table;
};

Copy ReadCopy(const fs::path& path) {
    using enum Copy::State;
    std::error_code absent;
    const fs::file_status status = fs::symlink_status(path, absent);
    if (!fs::exists(status))
        return {};
    // A folder, say, in the file's place holds no preferences, and only stands in the way of writing them.
    if (!fs::is_regular_file(fs::status(path, absent)))
        return {Unreadable};
    const std::string text = Files::ReadOrThrow(path);
    try {
        Json document = Json::parse(text);
        auto& members = document.get_ref<Json::object_t&>();
        std::optional<Json> checksum;
        if (const auto found = members.find(PreferenceFile::kChecksumMember); found != members.end()) {
            checksum = std::move(found->second);
            members.erase(found);
        }
        Copy copy;
        for (const auto& [key, value] : members)
            copy.table[key] = Decode(value);
        copy.state = !checksum ? Unchecked : *checksum == ChecksumOf(document) ? Checked : FailsChecksum;
        return copy;
    } catch (const std::exception&) {
        return {Unreadable};
    }
}

void SetAside(const fs::path& path) {
    const fs::path aside = Files::SetAside(path);
    Log::Warning("{} is damaged and was set aside as {}", path.string(), aside.filename().string());
}

} // namespace

PreferenceFile::PreferenceFile(fs::path path)
    : m_Path(std::move(path)), m_SparePath(m_Path.string() + ".spare"),
      m_Writer([this](std::stop_token stop) { WriteUntilStopped(stop); }) {}

PreferenceFile::~PreferenceFile() {
    WaitUntilWritten();
}

PreferenceTable PreferenceFile::Read() {
    using enum Copy::State;
    const std::array paths{m_Path, m_SparePath};
    // What a write killed midway left is no copy.
    for (const fs::path& path : paths)
        Files::RemoveDraft(path);
    std::array copies{ReadCopy(m_Path), ReadCopy(m_SparePath)};

    // A copy whose checksum holds, else one from before there were checksums, else, since it still reads and
    // nothing better is left, one whose checksum fails. The file comes before the spare.
    const Copy* source = nullptr;
    for (const auto state : {Checked, Unchecked, FailsChecksum}) {
        for (const Copy& copy : copies) {
            if (!source && copy.state == state)
                source = &copy;
        }
    }
    // The spare is looked at too, so that damage to it is heard of and mended while the file is good. Each
    // write gives both copies a checksum, so a copy without one beside one with it is damaged, or at best
    // older: either way it is set aside.
    std::array<bool, 2> rewrite{};
    for (std::size_t i = 0; i < copies.size(); ++i) {
        const Copy::State state = copies[i].state;
        const bool isDamaged =
            state == Unreadable || state == FailsChecksum || (state == Unchecked && source->state == Checked);
        if (isDamaged)
            SetAside(paths[i]);
        rewrite[i] = source && (isDamaged || state == Missing);
    }
    if (!source)
        return {};
    if (source->state == FailsChecksum)
        Log::Warning("No copy of {} is whole, so the game goes on with what the damaged one held",
                     m_Path.filename().string());
    PreferenceTable table = source->table;
    if (rewrite[0] || rewrite[1]) {
        const std::lock_guard lock(m_Mutex);
        m_Waiting = Pending{table, rewrite[0], rewrite[1]};
        m_Changed.notify_all();
    }
    return table;
}

void PreferenceFile::BeginWrite(PreferenceTable table) {
    const std::lock_guard lock(m_Mutex);
    m_Waiting = Pending{std::move(table), true, true};
    m_Changed.notify_all();
}

std::future<PreferencesWrite> PreferenceFile::WhenWritten() {
    const std::lock_guard lock(m_Mutex);
    auto result = m_Watchers.emplace_back().get_future();
    TellWatchers();
    return result;
}

void PreferenceFile::TellWatchers() {
    if (m_Waiting || m_Writing)
        return;
    for (auto& watcher : std::exchange(m_Watchers, {}))
        watcher.set_value({m_Failure});
}

void PreferenceFile::WaitUntilWritten() {
    std::unique_lock lock(m_Mutex);
    m_Changed.wait(lock, [this] { return !m_Waiting && !m_Writing; });
}

void PreferenceFile::WriteUntilStopped(std::stop_token stop) {
    std::unique_lock lock(m_Mutex);
    while (m_Changed.wait(lock, stop, [this] { return m_Waiting.has_value(); })) {
        const Pending pending = *std::exchange(m_Waiting, std::nullopt);
        m_Writing = true;
        lock.unlock();
        Write(pending);
        lock.lock();
        m_Writing = false;
        TellWatchers();
        m_Changed.notify_all();
    }
}

void PreferenceFile::Write(const Pending& pending) {
    try {
        Json document = Json::object();
        for (const auto& [key, value] : pending.table)
            document[key] = Encode(value);
        document[kChecksumMember] = ChecksumOf(document);
        const std::string text = document.dump(1, ' ', false, Json::error_handler_t::replace);
        // The file first: a copy with a checksum beside one without is then always the newer.
        if (pending.file)
            Files::Write(m_Path, text);
        if (pending.spare)
            Files::Write(m_SparePath, text);
        m_Failure.clear();
    } catch (const std::exception& error) {
        // The write is tried again and again while the disk is full; one line says enough.
        if (std::exchange(m_Failure, error.what()).empty())
            Log::Error("The preferences could not be saved: {}", error.what());
        m_Failed = true;
    }
}

} // namespace plumette
