/*
 * Checks two lookups that need no running hub: from a screen's size to its template folder and
 * ratio name, and from a configured word to a cycle type.
 */
#include "crosspromo/hub/ads/VeltoNetworkHubCycle.h"
#include "crosspromo/hub/popup/VeltoNetworkHardwareSettings.h"

#include <gtest/gtest.h>

namespace plumette {
namespace {

TEST(HubScreen, PicksTheTemplateFolderAndNamesTheRatio) {
    using enum VeltoNetworkHardwareSettings::ePlayerAspect;
    struct Case {
        int width, height;
        VeltoNetworkHardwareSettings::ePlayerAspect aspect;
        const char* ratio;
    };
    // Folder and ratio name are separate answers: 1280x800 uses the _4x3 folder but is named
    // 16:10, and 2400x1080 shares _2x1 with 2160x1080 yet is "Others". Portrait sizes keep the
    // landscape name, so 1080x1920 is 16:9.
    for (const Case& c :
         {Case{1024, 768, _4x3, "4:3"}, Case{1280, 800, _4x3, "16:10"}, Case{1920, 1080, _16x9, "16:9"},
          Case{2400, 1080, _2x1, "Others"}, Case{2340, 1080, _2x1, "Others"}, Case{2160, 1080, _2x1, "2:1"},
          Case{1080, 1920, _9x16, "16:9"}, Case{768, 1024, _3x4, "4:3"}, Case{1080, 2400, _1x2, "Others"}}) {
        EXPECT_EQ(VeltoNetworkHardwareSettings::PlayerAspect(c.width, c.height), c.aspect) << c.width;
        EXPECT_EQ(VeltoNetworkHardwareSettings::GetAspectRatio(c.width, c.height), c.ratio) << c.width;
    }
    EXPECT_EQ(VeltoNetworkHardwareSettings::AspectName(_16x9), "_16x9");
}

TEST(HubCycle, ReadsTheConfiguredNameInAnyCase) {
    using enum VeltoNetworkHubCycle::eType;
    EXPECT_EQ(VeltoNetworkHubCycle::CycleType(""), NoCycle);
    EXPECT_EQ(VeltoNetworkHubCycle::CycleType("resumecycle"), ResumeCycle);
    EXPECT_EQ(VeltoNetworkHubCycle::CycleType("SessionCycle"), SessionCycle);
    // An unknown word throws and does not quietly become NoCycle.
    EXPECT_THROW(VeltoNetworkHubCycle::CycleType("Weekly"), std::invalid_argument);
}

} // namespace
} // namespace plumette
