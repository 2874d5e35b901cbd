#include "base/Log.h"

#include <gtest/gtest.h>

namespace plumette {
namespace {

TEST(Log, TheQuietSinkPrintsEachDistinctWarningAndErrorOnceAndEveryException) {
    Log::SetSink(Log::QuietSink());
    testing::internal::CaptureStderr();
    Log::Message("Updated configuration");
    Log::Warning("Could not find the time server");
    Log::Error("Could not save");
    Log::Warning("Could not find the time server");
    Log::Warning("Another warning");
    Log::Error("Could not save");
    Log::Error("Could not load");
    Log::Write(LogLevel::Exception, "Empty reference at /Hub");
    Log::Write(LogLevel::Exception, "Empty reference at /Hub");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "warning: Could not find the time server\n"
                                                      "error: Could not save\n"
                                                      "warning: Another warning\n"
                                                      "error: Could not load\n"
                                                      "exception: Empty reference at /Hub\n"
                                                      "exception: Empty reference at /Hub\n");
}

} // namespace
} // namespace plumette
