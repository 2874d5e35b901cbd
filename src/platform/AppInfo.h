#pragma once

#include <string_view>

/// How the game identifies itself to stores, servers and saved files.
namespace plumette::AppInfo {

inline constexpr std::string_view kIdentifier = "com.veltostudios.plumettenailsalon";
inline constexpr std::string_view kProductName = "Plumette's Nail Salon";
inline constexpr std::string_view kVersion = "1.0.0";
inline constexpr int kVersionCode = 1;

} // namespace plumette::AppInfo
