#include "platform/plugins/PermissionsPlugin.h"

#include "base/Enum.h"
#include "platform/AppInfo.h"
#include "platform/desktop/SystemDialog.h"
#include "platform/device/DeviceInfo.h"
#include "platform/plugins/PluginMessage.h"
#include "platform/storage/Preferences.h"

#include <fmt/format.h>

namespace plumette::PermissionsPlugin {
namespace {

constexpr int kLastLevelNeedingStorage = 28;

std::string KeyOf(Permission permission) {
    return "Platform.Permission." + EnumName(permission);
}

const char* Purpose(Permission permission) {
    switch (permission) {
    case Permission::CAMERA: return "take pictures with the camera";
    case Permission::MIC: return "record sound";
    case Permission::CONTACTS: return "read your contacts";
    case Permission::LOCATION: return "know where this computer is";
    case Permission::PHONE: return "make phone calls";
    case Permission::SENSORS: return "read this computer's sensors";
    case Permission::SMS: return "send text messages";
    case Permission::STORAGE:
    case Permission::PHOTO: break;
    }
    return "save pictures on this computer";
}

} // namespace

bool CheckPermission(Permission permission) {
    return Preferences::GetInt(KeyOf(permission)) != 0;
}

void RequestPermission(Permission permission, std::string objectName, std::string method) {
    const auto answer = [permission, objectName = std::move(objectName),
                         method = std::move(method)](int button) {
        SetGranted(permission, button == kAllowButton);
        SendPluginMessage(objectName, method, button == kAllowButton ? "GRANTED" : "DENIED");
    };
    if (CheckPermission(permission)) {
        answer(kAllowButton);
        return;
    }
    SystemDialogs::Show({
        .title = "Ask a grown-up",
        .message = fmt::format("Allow {} to {}?", AppInfo::kProductName, Purpose(permission)),
        .buttons = {"Don't allow", "Allow"},
        .cancellable = true,
        .onAnswer = answer,
        .icon = permission == Permission::CAMERA ? "Ui/IconCamera" : "Ui/IconLock",
    });
}

bool AreRequiredPermissionsGranted() {
    return DeviceInfo::Facts().apiLevel > kLastLevelNeedingStorage || CheckPermission(Permission::STORAGE);
}

void SetGranted(Permission permission, bool granted) {
    Preferences::SetInt(KeyOf(permission), granted);
}

} // namespace plumette::PermissionsPlugin
