/*
 * Measures how long a timed event lasts by adding up unscaled frame times while it is started. Its
 * name, parameters, id and time can be written to a table and read back, which lets a timer be
 * rebuilt from stored data. The parameters are held as JSON text and parsed anew for each request,
 * as a dictionary or as a readable line.
 */
#include "telemetry/timed/TelemetryTimer.h"

#include "base/Format.h"
#include "data/json/VeltoJson.h"
#include "engine/scene/Time.h"
#include "framework/pause/PauseManager.h"
#include "telemetry/core/VeltoTelemetry.h"

namespace plumette {

TelemetryTimer::TelemetryTimer(std::string eventName, std::string parametersJson)
    : m_EventName(std::move(eventName)), m_ParametersJson(std::move(parametersJson)) {}

// Start(false) carries on from the time gathered so far, which is what a timer filled by
// FromHashtable needs; Start(true) would drop that time.
void TelemetryTimer::Start(bool reset) {
    if (reset)
        m_AccumulatedTime = 0;
    m_IsStarted = true;
}

void TelemetryTimer::Reset() {
    m_AccumulatedTime = 0;
    m_IsStarted = false;
}

void TelemetryTimer::Update() {
    if (!m_IsStarted)
        return;
    // The instance is tested first, so without a pause manager the timer simply runs.
    if (m_IsHandlingPauseManager && !PauseManager::IsInstanceNull() && PauseManager::Instance().IsPaused())
        return;
    const float delta = Time::UnscaledDelta();
    // A frame longer than a second is reported and left out of the sum: at 10 seconds, a frame of
    // 1.5 leaves 10, while one of exactly 1 makes 11.
    if (delta > 1) {
        VeltoTelemetry::LogEvent("DEBUG.Timer.DeltaTime",
                                 {{"AccumulatedTime", FormatFloat(m_AccumulatedTime)},
                                  {"UnscaledDeltaTime", FormatFloat(delta)},
                                  {"EventName", EventName()}});
        return;
    }
    m_AccumulatedTime += delta;
}

// Whether the timer is running is not stored, so a restored one has to be started again.
ValueTable TelemetryTimer::ToHashtable() const {
    return {{std::string(EVENT_NAME), m_EventName},
            {std::string(ACCUMULATED_TIME), m_AccumulatedTime},
            {std::string(PARAMETERS_JSON), m_ParametersJson},
            {std::string(EVENT_ID), m_EventId}};
}

void TelemetryTimer::FromHashtable(const ValueTable& table) {
    // An absent key leaves the field as it is, while a key whose value is not text, null included,
    // clears it.
    const auto readText = [&table](std::string_view key, std::optional<std::string>& field) {
        if (const Value* value = table.Find(key)) {
            const auto* text = value->TryGet<std::string>();
            field = text ? std::optional(*text) : std::nullopt;
        }
    };
    readText(EVENT_NAME, m_EventName);
    readText(PARAMETERS_JSON, m_ParametersJson);
    readText(EVENT_ID, m_EventId);
    if (const Value* time = table.Find(ACCUMULATED_TIME))
        m_AccumulatedTime = static_cast<float>(time->ToDouble().value_or(0));
}

TelemetryParameters TelemetryTimer::HashtableToDictionary(const ValueTable& table) {
    TelemetryParameters parameters;
    for (const auto& [key, value] : table)
        if (!value.IsNull())
            parameters[key] = value.ToString();
    return parameters;
}

TelemetryParameters TelemetryTimer::ParametersDictionary() const {
    return HashtableToDictionary(VeltoJson::hashtableFromJson(ParametersJson()));
}

std::string TelemetryTimer::ParametersString() const {
    const Value document = VeltoJson::jsonDecode(ParametersJson());
    const auto* table = document.TryGet<ValueTable>();
    if (!table)
        return "";
    std::vector<std::pair<std::string, std::string>> entries;
    // The event id is left out here, though ParametersDictionary keeps it.
    for (const auto& [key, value] : HashtableToDictionary(*table))
        if (key != EVENT_ID)
            entries.emplace_back(key, value.value_or(""));
    // Sorting by key makes the text independent of the table's order: entries b=y and a=x give "a:
    // x", the separator, then "b: y".
    std::ranges::sort(entries);
    std::string text;
    for (const auto& [key, value] : entries)
        text += FormatText("{0}: {1}{2}", key, value, PARAMETER_SEPARATOR);
    // Each entry ends with a separator, so the last one is cut off. Without the test, an empty
    // text would make the subtraction wrap around.
    if (!text.empty())
        text.resize(text.size() - PARAMETER_SEPARATOR.size());
    return text;
}

} // namespace plumette
