/*
 * Answers the game's calls to native features on this platform, mostly by handing them to a plugin
 * or to the device facts. The microphone functions reach no device: they return fixed values that
 * callers must be ready for, and those that would need one log an error.
 */
#include "native/Bridges.h"

#include "engine/scene/SceneObject.h"
#include "framework/core/Veltolog.h"
#include "native/Utils.h"
#include "platform/device/DeviceInfo.h"
#include "platform/plugins/UtilitiesPlugin.h"

namespace plumette {
namespace {

void ReportNoMicrophone() {
    Veltolog::LogError("Missing REQUIRES_MICROPHONE define for VeltoMicrophone");
}

} // namespace

std::string NativeLocale::GetCountryCode() {
    const std::string country = Utils::GetUserCountry();
    return country.empty() ? DeviceInfo::LanguageCode() : country;
}

void EmailManager::SendEmail(std::string receivers, std::string subject, std::string body, bool hasAttachment,
                             std::string attachmentPath, std::string attachmentName,
                             std::string attachmentMimeType, bool isHtml) {
    // Without an attachment the path goes out empty, whatever the caller passed; the name and the
    // MIME type are handed over either way.
    SharingPlugin::SendEmail({
        .receivers = std::move(receivers),
        .subject = std::move(subject),
        .body = std::move(body),
        .isHtml = isHtml,
        .attachment = hasAttachment ? std::move(attachmentPath) : "",
        .attachmentName = std::move(attachmentName),
        .attachmentMimeType = std::move(attachmentMimeType),
    });
}

std::string KeyPairInterop::LoadVeltoTelemetrySharedPreferencesKey(std::string_view key) {
    return SharedPreferencesPlugin::Load(key);
}

void KeyPairInterop::RemoveVeltoTelemetrySharedPreferencesKey(std::string_view key) {
    SharedPreferencesPlugin::Remove(key);
}

// The object is registered by its name rather than by pointer, so it is the name at the time of
// this call that counts.
void NativeApp::SetListener(const Component& component) {
    UtilitiesPlugin::RegisterCallback(component.Object().Name());
}

// The list holds one entry with an empty name, so a check for an empty list does not reveal that
// there is no microphone.
std::vector<std::string> VeltoMicrophone::Devices() {
    return {""};
}

std::shared_ptr<AudioClip> VeltoMicrophone::Start(std::string_view, bool, int, int) {
    ReportNoMicrophone();
    return nullptr;
}

void VeltoMicrophone::End(std::string_view) {
    ReportNoMicrophone();
}

// Logs on each call, so polling it repeats the error.
bool VeltoMicrophone::IsRecording(std::string_view) {
    ReportNoMicrophone();
    return false;
}

int VeltoMicrophone::GetPosition(std::string_view) {
    ReportNoMicrophone();
    return -1;
}

std::pair<int, int> VeltoMicrophone::GetDeviceCaps(std::string_view) {
    ReportNoMicrophone();
    return {0, 1};
}

} // namespace plumette
