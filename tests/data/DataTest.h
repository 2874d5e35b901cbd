#pragma once

#include "data/saving/SaveManager.h"
#include "support/TestPlatform.h"
#include "telemetry/core/VeltoTelemetry.h"

#include <gmock/gmock.h>

namespace plumette {

/// A device on which the game can be launched again and again.
class DataTest : public testing::Test {
protected:
    DataTest() {
        VeltoTelemetry::EventLogged().Add(&m_Listener, [this](const sQueuedEvent& event) {
            if (const TelemetryValue* kind = event.Parameters.Find("eventType");
                kind && event.EventName == "DEBUG")
                debugEvents.push_back(kind->value());
        });
    }
    ~DataTest() override { DestroyObjects(); }

    static SaveManager& Store() { return SaveManager::Instance(); }

    void Quit() {
        World::NotifyQuit();
        Kill();
    }

    /// Ends the run without the flush of a quit. The next use of a singleton starts the next run.
    void Kill() {
        DestroyObjects();
        m_Platform.Restart();
    }

    /// How many of the debug events that the save files have sent contain `kind`.
    int Reported(std::string_view kind) const {
        return static_cast<int>(std::ranges::count_if(
            debugEvents, [kind](const std::string& event) { return event.find(kind) != std::string::npos; }));
    }

    TestPlatform m_Platform;
    LogCapture m_Log;
    /// The kinds ("eventType") of the analytics events "DEBUG".
    std::vector<std::string> debugEvents;

private:
    static void DestroyObjects() {
        for (const auto& root : Scenes::AllRoots())
            DestroyNow(root);
    }
    /// Owns the handlers that the fixture adds to static events, which end with the test.
    Tracked m_Listener;
};

} // namespace plumette
