#pragma once

#include "base/Enum.h"
#include "base/OrderedMap.h"

#include <exception>

namespace plumette {

class InvalidSignatureException;

/// The analytics events of the save store: trouble with its files, and the first launch.
namespace SaveManagerTelemetry {

BOOST_DEFINE_ENUM_CLASS(eEventType, MISMATCHED_HASH, MISMATCHED_LEGACY_HASH, HASH_WRITE_EXCEPTION,
                        SAVE_FILE_WRITE_EXCEPTION, HASH_READ_EXCEPTION, SAVE_FILE_READ_EXCEPTION,
                        MODULE_UPDATE_SUCCESS, MODULE_UPDATE_FAILURE, LEGACY_LOADING_FAILURE)

inline constexpr std::string_view kSignedSaveFileLogType = "SignedSaveFile";
/// The event's name, and the key that records that it has been sent.
inline constexpr std::string_view kFirstLaunchEvent = "FirstLaunch";

using Parameters = OrderedMap<std::string, std::string>;

void SendEvent(std::string_view logType, eEventType eventType, Parameters parameters = {});
void SendException(std::string_view logType, eEventType eventType, const std::exception& failure);
void SendException(std::string_view logType, const InvalidSignatureException& mismatch);

// Each is sent once for an install, however often it is called.
void SendFirstLaunchEvent();
void LogNewInstall();

} // namespace SaveManagerTelemetry
} // namespace plumette
