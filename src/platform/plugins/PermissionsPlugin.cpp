/*
 * Keeps one stored grant for each permission and asks the user through a system dialog when there
 * is none. RequestPermission looks at the stored grant first; both the short way and the dialog
 * end in the same answer function, which stores the result and then sends it to the requesting
 * object. SetGranted writes the same entry directly, so a later request is answered from it.
 */
#include "platform/plugins/PermissionsPlugin.h"

#include "base/Enum.h"
#include "base/Text.h"
#include "platform/AppInfo.h"
#include "platform/desktop/SystemDialog.h"
#include "platform/device/DeviceInfo.h"
#include "platform/plugins/PluginMessage.h"
#include "platform/storage/Preferences.h"

namespace plumette::PermissionsPlugin {
namespace {

constexpr int kLastLevelNeedingStorage = 28;

// Built from the enumerator's name, such as "Platform.Permission.CAMERA". Renaming an enumerator
// would therefore lose the grants stored under its old name.
std::string KeyOf(Permission permission) {
    return "Platform.Permission." + EnumName(permission);
}

/// The key of the question and its English words, with {0} for the game's name.
std::pair<std::string_view, std::string_view> Question(Permission permission) {
    // Without a default label, a compiler that checks enum switches can point out a new
    // permission. STORAGE and PHOTO share the question after the switch, but their grants have
    // separate keys.
    switch (permission) {
    case Permission::CAMERA:
        return {"SYSTEM_PERMISSION_CAMERA", "Allow {0} to take pictures with the camera?"};
    case Permission::MIC: return {"SYSTEM_PERMISSION_MIC", "Allow {0} to record sound?"};
    case Permission::CONTACTS: return {"SYSTEM_PERMISSION_CONTACTS", "Allow {0} to read your contacts?"};
    case Permission::LOCATION:
        return {"SYSTEM_PERMISSION_LOCATION", "Allow {0} to know where this computer is?"};
    case Permission::PHONE: return {"SYSTEM_PERMISSION_PHONE", "Allow {0} to make phone calls?"};
    case Permission::SENSORS:
        return {"SYSTEM_PERMISSION_SENSORS", "Allow {0} to read this computer's sensors?"};
    case Permission::SMS: return {"SYSTEM_PERMISSION_SMS", "Allow {0} to send text messages?"};
    case Permission::STORAGE:
    case Permission::PHOTO: break;
    }
    return {"SYSTEM_PERMISSION_PICTURES", "Allow {0} to save pictures on this computer?"};
}

} // namespace

bool CheckPermission(Permission permission) {
    return Preferences::GetInt(KeyOf(permission)) != 0;
}

bool IsRestricted(Permission permission) {
    return permission == Permission::CAMERA && !DeviceInfo::HasCamera();
}

void RequestPermission(Permission permission, std::string objectName, std::string method) {
    // Any button but kAllowButton is a denial. A denial is stored as 0, which CheckPermission
    // reads as no grant, so the next request asks again.
    const auto answer = [permission, objectName = std::move(objectName),
                         method = std::move(method)](int button) {
        SetGranted(permission, button == kAllowButton);
        SendPluginMessage(objectName, method, button == kAllowButton ? "GRANTED" : "DENIED");
    };
    if (CheckPermission(permission)) {
        answer(kAllowButton);
        return;
    }
    const auto [key, english] = Question(permission);
    // The name goes in after translation, so each language can place {0} where its sentence needs
    // it.
    const std::string name = SystemDialogs::Text("APP_TITLE", AppInfo::kProductName);
    // The buttons stand in the order of kDenyButton and kAllowButton, since the answer is judged
    // by its index.
    SystemDialogs::Show({
        .title = SystemDialogs::Text("SYSTEM_PERMISSION_TITLE", "Ask a grown-up"),
        .message = Replace(SystemDialogs::Text(key, english), "{0}", name),
        .buttons = {SystemDialogs::Text("SYSTEM_PERMISSION_DENY", "Don't allow"),
                    SystemDialogs::Text("SYSTEM_PERMISSION_ALLOW", "Allow")},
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
