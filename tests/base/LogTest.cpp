#include "base/Log.h"

#include <gtest/gtest.h>

namespace plumette {
namespace {

TEST(Log, TheQuietSinkPrintsWarningsAndErrorsAndEachDistinctWarningOnce) {
    Log::SetSink(Log::QuietSink());
    testing::internal::CaptureStderr();
    Log::Message("Updated configuration");
    Log::Warning("Could not find the time server");
    Log::Error("Could not save");
    Log::Warning("Could not find the time server");
    Log::Warning("Another warning");
    Log::Error("Could not save");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "warning: Could not find the time server\n"
                                                      "error: Could not save\n"
                                                      "warning: Another warning\n"
                                                      "error: Could not save\n");
}

} // namespace
} // namespace plumette
