#pragma once

#include "base/Math.h"
#include "platform/plugins/PermissionsPlugin.h"

/// The operating system's permissions, by media type.
namespace plumette::Permissions {

using eMediaType = Permission;

enum class eStatusType { UNRESTRICTED = -1, UNKNOWN, GRANTED, DENIED, RESTRICTED };
BOOST_DESCRIBE_ENUM(eStatusType, UNRESTRICTED, UNKNOWN, GRANTED, DENIED, RESTRICTED)

/// Where a phone shows its permission dialog and that dialog's confirm button, in GUI world units.
inline const Bounds NativePopupBounds{{0.55f, 0.2f, 0}, {269.99f, 126.3f, 1}};
inline const Bounds NativeOkButtonBounds{{68.2f, -40.4f, 0}, {135.4f, 44.6f, 1}};

/// GRANTED or UNKNOWN: the system does not say whether it has asked before. RESTRICTED where the device
/// lacks what it is for, such as a desktop without a camera.
eStatusType GetDeviceStatus(eMediaType mediaType);
/// Later calls the listed method of the named object with the name of a status.
void RequestPermission(eMediaType mediaType, std::string objectName, std::string methodName);
bool AreRequiredPermissionsGranted();
/// Belongs to another platform.
inline void GoToPrivacySettings() {}

/// The game's own stored note of a status.
eStatusType GetVeltoStatus(eMediaType mediaType);
void SetVeltoStatus(eMediaType mediaType, eStatusType statusType);

} // namespace plumette::Permissions
