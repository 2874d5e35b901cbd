/*
 * Collects and logs the telemetry of a design. GameStarted starts the clocks of the home button
 * and completion events, which are members reused from one design to the next, while NailStarted
 * keeps one event per finger in m_NailTelemetry. Completing the design, going home from outside a
 * nail step and Close stop the design clocks; Close also drops the finger events. Whether it is a
 * club design and a manicure is asked of PersistantObjectManager at the time of logging, so that
 * must still describe the same design.
 */
#include "game/hands/model/DesignTelemetry.h"

#include "framework/core/Services.h"
#include "game/hands/PersistantObjectManager.h"
#include "game/menu/progression/FtuxService.h"
#include "game/menu/progression/ProgressionService.h"
#include "game/telemetry/CustomUserProperties.h"

#include <fmt/format.h>

namespace plumette {
namespace {

// Indexed by the number of fingers started so far, so it needs an entry for each finger that can
// be started.
constexpr const char* kOrdinals[] = {"First", "Second", "Third", "Fourth", "Fifth"};

constexpr std::pair<const char*, eNailViewActivity> kAvailableCounts[] = {
    {"nb_available_polishes", eNailViewActivity::POLISH},
    {"nb_available_patterns", eNailViewActivity::PATTERNS},
    {"nb_available_characters", eNailViewActivity::CHARACTER},
    {"nb_available_stickers", eNailViewActivity::STICKERS}};

bool IsClubDesign() {
    return PersistantObjectManager::Instance().IsClubDesign();
}

bool IsMani() {
    return PersistantObjectManager::Instance().IsManicure();
}

std::string Text(bool truth) {
    return Value(truth).ToString();
}

void AddDesign(TelemetryEvent& event) {
    event.AddParameter(InGameTelemetryEvent::IS_MANI, Text(IsMani()));
    event.AddParameter(InGameTelemetryEvent::GAME_MODE, DesignTelemetry::GameModeName());
}

void AddGameComplete(TelemetryEvent& event) {
    event.AddParameter("is_game_complete",
                       Text(PlumetteServices::Require<ProgressionService>().IsMaxLevel()));
}

} // namespace

std::string DesignTelemetry::GameModeName() {
    return IsClubDesign() ? "club_design" : "freestyle";
}

void DesignTelemetry::GameStarted(int levelNumber) {
    InGameTelemetryEvent start(IsClubDesign() ? "StartClubDesign" : "StartFreestyle");
    start.AddParameter(IsClubDesign() ? "nb_club_design" : "nb_freestyle_start", std::to_string(levelNumber));
    start.AddParameter(InGameTelemetryEvent::IS_MANI, Text(IsMani()));
    start.LogEvent({}, false, true);
    m_HomeButtonEvent.SetStartTime(true);
    m_LevelCompletedEvent.SetStartTime(true);
    // The event object outlives a design, so the count of the previous one has to be cleared.
    m_LevelCompletedEvent.NbBackButtonPressed = 0;
}

void DesignTelemetry::NailStarted(eFingerType finger) {
    // Only the first start of a finger creates an event. Later starts reuse it, so the finger
    // keeps its number and its attempts add up.
    const auto [entry, isNew] = m_NailTelemetry.try_emplace(finger, "NailTelemetry");
    NailTelemetryEvent& event = entry->second;
    if (isNew) {
        AddDesign(event);
        // The new entry is already in the map, so counting starts at 1. The third finger to be
        // started gets "3", and kOrdinals[3 - 1] below makes "FTUXStartFreestyleThirdFinger".
        event.AddParameter(NailTelemetryEvent::NAIL_NUMBER, std::to_string(m_NailTelemetry.size()));
        event.AddParameter(NailTelemetryEvent::NAIL_SELECTED, EnumName(finger));
        if (!IsClubDesign() && !PlumetteServices::Require<FtuxService>().IsFreestyleFtuxCompleted()) {
            FtuxTelemetryEvent first(
                fmt::format("FTUXStartFreestyle{}Finger", kOrdinals[m_NailTelemetry.size() - 1]));
            first.AddParameter("finger_selected", EnumName(finger));
            first.LogEvent();
        }
    }
    // Raised before logging, so the count already includes this start.
    ++event.NailAttempts;
    event.LogEvent(false, "StartNail", false, false);
    event.SetStartTime(false);
}

// The pointer stays valid while other fingers are added, as std::map does not move its entries,
// but Close invalidates it.
NailTelemetryEvent* DesignTelemetry::NailEvent(eFingerType finger) {
    const auto found = m_NailTelemetry.find(finger);
    return found == m_NailTelemetry.end() ? nullptr : &found->second;
}

void DesignTelemetry::LogNailComplete(eFingerType finger) {
    // A finger that was never started logs nothing.
    if (NailTelemetryEvent* event = NailEvent(finger)) {
        event->LogEvent(true, "CompleteNail", true, false);
        event->SetStopTime();
    }
}

void DesignTelemetry::LogHomeButton(const std::string& location, bool isNailStep, eFingerType finger) {
    NailTelemetryEvent* nail = NailEvent(finger);
    AddDesign(m_HomeButtonEvent);
    AddGameComplete(m_HomeButtonEvent);
    m_HomeButtonEvent.AddParameter(InGameButtonTelemetryEvent::LOCATION, location);
    m_HomeButtonEvent.AddParameter(NailTelemetryEvent::NAIL_SELECTED, isNailStep ? EnumName(finger) : "none");
    // The lookup with at() cannot miss, because NailStarted gives every new entry its number. For
    // a finger that was not started the number is not set here.
    if (nail)
        m_HomeButtonEvent.AddParameter(
            NailTelemetryEvent::NAIL_NUMBER,
            nail->GetParameters().at(std::string(NailTelemetryEvent::NAIL_NUMBER)));
    m_HomeButtonEvent.LogEvent({}, true, true);

    // Home outside a nail step ends the design, so its clocks stop. From a nail step the design
    // goes on: the finger's clock stops and the press is counted for the completion event.
    if (!isNailStep)
        return StopDesignClocks();
    if (nail)
        nail->SetStopTime();
    ++m_LevelCompletedEvent.NbBackButtonPressed;
}

void DesignTelemetry::LogLevelComplete() {
    if (IsClubDesign()) {
        // Raises the stored count first and sends the result, with manicures and pedicures told
        // apart by the argument.
        const int total = CustomUserProperties::IncreaseClubDesignCompletedCount(IsMani());
        m_LevelCompletedEvent.AddParameter("nb_club_design", std::to_string(total));
        if (!PlumetteServices::Require<FtuxService>().IsFtuxCompleted())
            FtuxTelemetryEvent("FTUXCompleteClubDesign").LogEvent();
    } else {
        const auto& progression = PlumetteServices::Require<ProgressionService>();
        for (const auto& [name, activity] : kAvailableCounts)
            m_LevelCompletedEvent.AddParameter(
                name, std::to_string(progression.GetUnlockedRewardsOfType(activity).size()));
        CustomUserProperties::IncreaseFreestyleCompletedCount(IsMani());
    }
    // The event was built with the freestyle name, so the name that fits the mode is passed with
    // each log.
    m_LevelCompletedEvent.LogEvent(IsClubDesign() ? "CompleteClubDesign" : "CompleteFreestyle");
    StopDesignClocks();
}

void DesignTelemetry::LogPhotoTaken() const {
    // The counter for hands or feet is raised before the event is filled, and its result is sent
    // as the total.
    const int total = IsMani() ? CustomUserProperties::IncreaseManicurePhotosTaken()
                               : CustomUserProperties::IncreasePedicurePhotosTaken();
    InGameTelemetryEvent event("UseCamera");
    AddDesign(event);
    AddGameComplete(event);
    event.AddParameter("total_nb_downloads", std::to_string(total));
    event.LogEvent({}, true, true);
}

void DesignTelemetry::Close() {
    m_NailTelemetry.clear();
    StopDesignClocks();
}

void DesignTelemetry::StopDesignClocks() {
    m_HomeButtonEvent.SetStopTime();
    m_LevelCompletedEvent.SetStopTime();
}

} // namespace plumette
