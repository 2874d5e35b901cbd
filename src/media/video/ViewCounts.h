#pragma once

#include "platform/storage/Preferences.h"

/// How often each video has been watched to its end. A movie and an in-scene video of one name share a count.
namespace plumette::ViewCounts {

constexpr const char* VIEW_COUNT_SUFFIX = "_ViewCount";

/// `defaultValue` when the video was never counted.
inline int Get(const std::string& videoName, int defaultValue = 0) {
    return Preferences::GetInt(videoName + VIEW_COUNT_SUFFIX, defaultValue);
}

inline void Set(const std::string& videoName, int count) {
    Preferences::SetInt(videoName + VIEW_COUNT_SUFFIX, count);
    Preferences::Save();
}

} // namespace plumette::ViewCounts
