#include "platform/storage/PreferenceFile.h"

#include "base/Files.h"
#include "base/Log.h"

#include <nlohmann/json.hpp>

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

/// The first of "NAME.damaged", "NAME.damaged2"... that is free, so that no evidence is overwritten.
fs::path DamagedName(const fs::path& path) {
    fs::path name = path.string() + ".damaged";
    for (int number = 2; fs::exists(name); ++number)
        name = fmt::format("{}.damaged{}", path.string(), number);
    return name;
}

std::optional<PreferenceTable> ReadOrSetAside(const fs::path& path) {
    if (!fs::exists(path))
        return std::nullopt;
    const std::string text = Files::ReadOrThrow(path);
    try {
        PreferenceTable table;
        for (const auto& [key, value] : Json::parse(text).get<Json::object_t>())
            table[key] = Decode(value);
        return table;
    } catch (const std::exception&) {
        const fs::path aside = DamagedName(path);
        fs::rename(path, aside);
        Log::Warning("{} is damaged and was set aside as {}", path.string(), aside.filename().string());
        return std::nullopt;
    }
}

} // namespace

PreferenceFile::PreferenceFile(fs::path path)
    : m_Path(std::move(path)), m_SparePath(m_Path.string() + ".spare"),
      m_Writer([this](std::stop_token stop) { WriteUntilStopped(stop); }) {}

PreferenceFile::~PreferenceFile() {
    WaitUntilWritten();
}

PreferenceTable PreferenceFile::Read() {
    if (auto table = ReadOrSetAside(m_Path)) {
        // The spare is looked at too, so that damage to it is heard of and mended while the file is good.
        if (fs::exists(m_SparePath) && !ReadOrSetAside(m_SparePath))
            BeginWrite(*table);
        return std::move(*table);
    }
    if (auto spare = ReadOrSetAside(m_SparePath)) {
        BeginWrite(*spare);
        return std::move(*spare);
    }
    return {};
}

void PreferenceFile::BeginWrite(PreferenceTable table) {
    const std::lock_guard lock(m_Mutex);
    m_Waiting = std::move(table);
    m_Changed.notify_all();
}

std::future<bool> PreferenceFile::WhenWritten() {
    const std::lock_guard lock(m_Mutex);
    auto result = m_Watchers.emplace_back().get_future();
    TellWatchers();
    return result;
}

void PreferenceFile::TellWatchers() {
    if (m_Waiting || m_Writing)
        return;
    for (auto& watcher : std::exchange(m_Watchers, {}))
        watcher.set_value(!m_IsFailing);
}

void PreferenceFile::WaitUntilWritten() {
    std::unique_lock lock(m_Mutex);
    m_Changed.wait(lock, [this] { return !m_Waiting && !m_Writing; });
}

void PreferenceFile::WriteUntilStopped(std::stop_token stop) {
    std::unique_lock lock(m_Mutex);
    while (m_Changed.wait(lock, stop, [this] { return m_Waiting.has_value(); })) {
        const PreferenceTable table = *std::exchange(m_Waiting, std::nullopt);
        m_Writing = true;
        lock.unlock();
        Write(table);
        lock.lock();
        m_Writing = false;
        TellWatchers();
        m_Changed.notify_all();
    }
}

void PreferenceFile::Write(const PreferenceTable& table) {
    try {
        Json document = Json::object();
        for (const auto& [key, value] : table)
            document[key] = Encode(value);
        const std::string text = document.dump(1, ' ', false, Json::error_handler_t::replace);
        Files::Write(m_Path, text);
        Files::Write(m_SparePath, text);
        m_IsFailing = false;
    } catch (const std::exception& error) {
        // The write is tried again and again while the disk is full; one line says enough.
        if (!std::exchange(m_IsFailing, true))
            Log::Error("The preferences could not be saved: {}", error.what());
        m_Failed = true;
    }
}

} // namespace plumette
