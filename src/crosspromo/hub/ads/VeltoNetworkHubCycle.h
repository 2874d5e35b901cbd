#pragma once
// How a campaign, the tray or the hub button moves from one promoted app to the next between showings.
#include "base/Enum.h"

#include <string_view>

namespace plumette {

struct VeltoNetworkHubCycle {
    /// NoCycle always shows the first app; SessionCycle advances for the run; ResumeCycle advances and is
    /// saved.
    enum class eType { NoCycle, SessionCycle, ResumeCycle };
    BOOST_DESCRIBE_NESTED_ENUM(eType, NoCycle, SessionCycle, ResumeCycle)

    /// Empty text is NoCycle; other texts name a member, in any case. Throws std::invalid_argument for
    /// a text that names none.
    static eType CycleType(std::string_view name);
};

} // namespace plumette
