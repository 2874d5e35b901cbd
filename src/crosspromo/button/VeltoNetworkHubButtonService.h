/*
 * Keeps the latest status in one field and passes it on, synchronously, to a single listener; a
 * status set twice in a row is reported twice.
 */
#pragma once

#include "base/Enum.h"
#include "base/Event.h"

namespace plumette {

/// The status of one hub button, reported to a listener at every change.
class VeltoNetworkHubButtonService {
public:
    enum class eVeltoNetworkHubButtonStatus {
        UNKOWN = 0,
        DISPLAYED = 1,
        HIDDEN = 2,
        WILL_DISPLAY = 3,
        SLIDING_OUT = 4,
        SLIDING_IN = 5,
        ACTIVE = 6,
        IN_ACTIVE = 7,
        INTERNAL_ERROR = 8,
        NO_APP_ICONS_FOUND = 9,
        SWITCH_ICON = 10
    };
    // Boost.Describe knows only the enumerators listed here, so a new status has to be added in
    // both places.
    BOOST_DESCRIBE_NESTED_ENUM(eVeltoNetworkHubButtonStatus, UNKOWN, DISPLAYED, HIDDEN, WILL_DISPLAY,
                               SLIDING_OUT, SLIDING_IN, ACTIVE, IN_ACTIVE, INTERNAL_ERROR, NO_APP_ICONS_FOUND,
                               SWITCH_ICON)

    using StatusListener = std::function<void(eVeltoNetworkHubButtonStatus)>;

    eVeltoNetworkHubButtonStatus CurrentStatus() const { return m_CurrentStatus; }
    void SetCurrentStatus(eVeltoNetworkHubButtonStatus status) {
        // Stored before the call, so a listener that reads CurrentStatus sees the new status.
        m_CurrentStatus = status;
        if (m_StatusChanged)
            m_StatusChanged(status);
    }
    // Replaces the earlier listener; an empty one turns reporting off.
    void SetStatusListener(StatusListener listener) { m_StatusChanged = std::move(listener); }

private:
    eVeltoNetworkHubButtonStatus m_CurrentStatus = eVeltoNetworkHubButtonStatus::UNKOWN;
    StatusListener m_StatusChanged;
};

} // namespace plumette
