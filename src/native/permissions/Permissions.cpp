/*
 * Answers permission questions from PermissionsPlugin, and separately keeps the game's own status
 * note for each media type in the save data.
 */
#include "native/permissions/Permissions.h"

#include "base/Enum.h"
#include "data/saving/SaveManager.h"

namespace plumette::Permissions {
namespace {

std::string StatusKey(eMediaType mediaType) {
    // STORAGE gives "STORAGE_VELTO_PERMISSION_STATUS".
    return EnumName(mediaType) + "_VELTO_PERMISSION_STATUS";
}

} // namespace

eStatusType GetDeviceStatus(eMediaType mediaType) {
    // Tested first, so a restricted type is reported as such even if the plugin would call it
    // granted.
    if (PermissionsPlugin::IsRestricted(mediaType))
        return eStatusType::RESTRICTED;
    return PermissionsPlugin::CheckPermission(mediaType) ? eStatusType::GRANTED : eStatusType::UNKNOWN;
}

void RequestPermission(eMediaType mediaType, std::string objectName, std::string methodName) {
    PermissionsPlugin::RequestPermission(mediaType, std::move(objectName), std::move(methodName));
}

bool AreRequiredPermissionsGranted() {
    return PermissionsPlugin::AreRequiredPermissionsGranted();
}

eStatusType GetVeltoStatus(eMediaType mediaType) {
    // A type without a note loads 0, which is UNKNOWN because the enum starts at -1. Notes are
    // stored as numbers, so reordering the enumerators would change what existing saves mean.
    return static_cast<eStatusType>(SaveManager::Instance().Load(StatusKey(mediaType), 0));
}

void SetVeltoStatus(eMediaType mediaType, eStatusType statusType) {
    SaveManager::Instance().Save(StatusKey(mediaType), static_cast<int>(statusType));
}

} // namespace plumette::Permissions
