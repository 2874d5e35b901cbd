#pragma once

#include "game/GameEnums.h"
#include "game/telemetry/GameTelemetryEvents.h"

#include <map>
#include <string>

namespace plumette {

/// The analytics of one design, from its start to its completion or the way home.
class DesignTelemetry {
public:
    /// "freestyle" or "club_design".
    static std::string GameModeName();

    void GameStarted(int levelNumber);
    void NailStarted(eFingerType finger);
    void LogNailComplete(eFingerType finger);
    void LogHomeButton(const std::string& location, bool isNailStep, eFingerType finger);
    /// Counts the design as completed, and logs that.
    void LogLevelComplete();
    void LogPhotoTaken() const;
    /// Stops every clock and forgets the fingers.
    void Close();

    /// Null for a finger that has not been started.
    NailTelemetryEvent* NailEvent(eFingerType finger);

private:
    void StopDesignClocks();

    std::map<eFingerType, NailTelemetryEvent> m_NailTelemetry;
    InGameButtonTelemetryEvent m_HomeButtonEvent{"UseHomeButton"};
    ActivityCompleteEvent m_LevelCompletedEvent{"CompleteFreestyle"};
};

} // namespace plumette
