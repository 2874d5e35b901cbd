#pragma once

// The small bridges beside Utils.

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace plumette {

class AudioClip;
class Component;

namespace NativeLocale {

/// The user's country or, when the device names none, the two letters of its language.
std::string GetCountryCode();

} // namespace NativeLocale

namespace EmailManager {

void SendEmail(std::string receivers, std::string subject, std::string body, bool hasAttachment,
               std::string attachmentPath, std::string attachmentName, std::string attachmentMimeType,
               bool isHtml);

} // namespace EmailManager

/// The backup and shared-preferences plugin.
namespace KeyPairInterop {

/// "{}" when there is no value.
std::string LoadVeltoTelemetrySharedPreferencesKey(std::string_view key);
void RemoveVeltoTelemetrySharedPreferencesKey(std::string_view key);
/// A desktop has no backup service to tell.
inline void BackupDataChanged() {}

} // namespace KeyPairInterop

namespace NativeApp {

/// Lets the utilities plugin send messages to the component's object.
void SetListener(const Component& component);

// Camera access goes through Permissions on this platform.
inline int GetCameraAuthorizationStatus() {
    return 0;
}
inline void AskForCameraAuthorization() {}

} // namespace NativeApp

/// Audio routing, which this platform leaves to the system.
namespace NativeAudio {

inline void Init() {}
inline void Close() {}
inline void ForceSpeaker() {}
inline void SetRingSilentSwitch(bool /*enable*/) {}
inline bool AreHeadphonesPluggedIn() {
    return false;
}

} // namespace NativeAudio

/// The microphone of a build that has none: all but Devices log an error.
namespace VeltoMicrophone {

std::vector<std::string> Devices();
std::shared_ptr<AudioClip> Start(std::string_view deviceName, bool loop, int lengthSeconds, int frequency);
void End(std::string_view deviceName);
bool IsRecording(std::string_view deviceName);
int GetPosition(std::string_view deviceName);
/// The lowest and the highest frequency.
std::pair<int, int> GetDeviceCaps(std::string_view deviceName);

} // namespace VeltoMicrophone
} // namespace plumette
