#pragma once

#include "base/Enum.h"

#include <filesystem>

namespace plumette {

BOOST_DEFINE_ENUM_CLASS(eRuntimePlatform, Android, IPhonePlayer, OSXEditor, OSXPlayer, tvOS, WindowsEditor,
                        WindowsPlayer, LinuxPlayer)

namespace PlatformDirectoryResolver {

/// The folder that holds a platform's asset bundles.
inline std::string GetPlatformName(eRuntimePlatform platform = eRuntimePlatform::Android) {
    using enum eRuntimePlatform;
    switch (platform) {
    case IPhonePlayer: return "iOS";
    case OSXEditor:
    case OSXPlayer: return "OSX";
    case WindowsEditor:
    case WindowsPlayer: return "Windows";
    default: return EnumName(platform);
    }
}

} // namespace PlatformDirectoryResolver

namespace PathHelper {

/// Empty pieces are skipped, and one that starts at the root replaces all before it.
inline std::filesystem::path Combine(std::initializer_list<std::filesystem::path> pieces) {
    std::filesystem::path whole;
    for (const auto& piece : pieces) {
        if (!piece.empty())
            whole /= piece;
    }
    return whole;
}

} // namespace PathHelper
} // namespace plumette
