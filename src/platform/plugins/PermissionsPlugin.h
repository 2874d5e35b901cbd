#pragma once

#include <boost/describe/enum.hpp>

#include <string>

namespace plumette {

BOOST_DEFINE_ENUM_CLASS(Permission, CAMERA, MIC, CONTACTS, LOCATION, PHONE, SENSORS, SMS, STORAGE, PHOTO)

/// Asks before the game uses the camera or the user's pictures. A grant is kept in the data folder.
namespace PermissionsPlugin {

/// The buttons of the dialog.
constexpr int kDenyButton = 0;
constexpr int kAllowButton = 1;

bool CheckPermission(Permission permission);
/// The device lacks what the permission is for, so no answer can allow it: a camera where none is found.
bool IsRestricted(Permission permission);
/// Sends "GRANTED" or "DENIED". A permission that is granted already is answered without a dialog.
void RequestPermission(Permission permission, std::string objectName, std::string method);
/// Storage is required up to API level 28; from 29 on nothing is.
bool AreRequiredPermissionsGranted();

/// What the system settings of a phone would do.
void SetGranted(Permission permission, bool granted);

} // namespace PermissionsPlugin
} // namespace plumette
