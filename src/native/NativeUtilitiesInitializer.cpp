#include "native/NativeUtilitiesInitializer.h"

#include "base/Log.h"
#include "content/localisation/text/LocalizedTextUtility.h"
#include "crosspromo/cache/VeltoNetworkContentProvider.h"
#include "engine/Application.h"
#include "engine/scene/SceneObject.h"
#include "native/Utils.h"
#include "native/images/NativeImageManager.h"
#include "native/popup/NativePopupProxy.h"
#include "platform/plugins/UtilitiesPlugin.h"
#include "platform/storage/Folders.h"
#include "telemetry/searchads/SearchAdAttributionDetailsListener.h"

namespace plumette {

void NativeUtilitiesSettings::Describe(Fields<NativeUtilitiesSettings>& fields) {
    using Self = NativeUtilitiesSettings;
    fields.Inherit<ModuleSettings>().Add("m_RequiredFreeSpace", &Self::RequiredFreeSpace);
    fields.Add("m_StorageErrorMessageKey", &Self::StorageErrorMessageKey);
    fields.Add("m_StorageErrorTitleKey", &Self::StorageErrorTitleKey);
    fields.Add("m_StorageErrorButtonKey", &Self::StorageErrorButtonKey);
    fields.Add("m_IsSearchAdAttributionEnabled", &Self::IsSearchAdAttributionEnabled);
    fields.Add("m_IsNativeAudioEnabled", &Self::IsNativeAudioEnabled);
}

void NativeUtilitiesInitializer::ShowInsufficientFreeSpaceDialog(const NativeUtilitiesSettings& settings,
                                                                 Callback<> onConfirm) {
    const auto textOf = [](const std::string& key) { return GetLocalizedText(key, key); };
    const auto popup = SceneObject::Create("NativePopupProxy")->AddComponent<NativePopupProxy>();
    popup->Message = textOf(settings.StorageErrorMessageKey);
    popup->Title = textOf(settings.StorageErrorTitleKey);
    popup->SetButton(0, textOf(settings.StorageErrorButtonKey), std::move(onConfirm));
    popup->Show();
}

std::string NativeUtilitiesInitializer::GetLocalizedText(std::string_view key,
                                                         std::string_view defaultValue) {
    return LocalizedTextUtility::GetLocalizedText(key, defaultValue);
}

void NativeUtilitiesInitializer::InitializeModule() {
    // What saves killed midway in an earlier run left of the shared pictures and e-mails goes before any
    // is saved again.
    NativeImageManager::RemoveDrafts();
    SharingPlugin::RemoveDrafts();
    // The content cache may have filled the disk in an earlier run: it gives way before the game does, once
    // its own drafts are gone.
    VeltoNetworkContentProvider::Open();
    if (HasRoomToStart())
        Start();
    else
        ShowInsufficientFreeSpaceDialog(*m_Settings, {this, &NativeUtilitiesInitializer::OnStorageConfirmed});
}

bool NativeUtilitiesInitializer::HasRoomToStart() const {
    const std::int64_t required = m_Settings->RequiredFreeSpace;
    if (Utils::GetAvailableFreeSpace() < required)
        VeltoNetworkContentProvider::GiveWay(required);
    return Utils::GetAvailableFreeSpace() >= required;
}

void NativeUtilitiesInitializer::Start() {
    if (m_Settings->IsSearchAdAttributionEnabled)
        SearchAdAttributionDetailsListener::PrewarmInstance();
    OnSuccess();
}

// The notice asks for room, and whoever made some while it was up goes on into the game. Without room the
// start-up can never finish, so the game ends rather than leave a screen that answers nothing.
void NativeUtilitiesInitializer::OnStorageConfirmed() {
    if (HasRoomToStart()) {
        Start();
        return;
    }
    Log::Error("There is not enough free space to start: {:.1f} MB are free where the game keeps its data "
               "({}), and it needs {:.1f} MB.",
               Utils::ConvertBytesToMegabytes(Utils::GetAvailableFreeSpace()), Folders::Data().string(),
               Utils::ConvertBytesToMegabytes(m_Settings->RequiredFreeSpace));
    OnFailure();
    Application::Quit();
}

bool NativeUtilitiesInitializer::IsModuleInitialized() const {
    return !SearchAdAttributionDetailsListener::IsInstanceNull();
}

} // namespace plumette
