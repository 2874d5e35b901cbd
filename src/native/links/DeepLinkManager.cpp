/*
 * Listens for links from the native side once Initialize has set it as listener, and hands each
 * one to DeepLinkHandler.
 */
#include "native/links/DeepLinkManager.h"

#include "data/json/VeltoJson.h"
#include "native/Bridges.h"
#include "native/links/DeepLinkHandler.h"

namespace plumette {

void DeepLinkManager::Describe(Fields<DeepLinkManager>& fields) {
    fields.Inherit<SingletonComponent>().Method("OnOpenUrl", &DeepLinkManager::OnOpenUrl);
}

void DeepLinkManager::Initialize() {
    SingletonComponent::Initialize();
    NativeApp::SetListener(*this);
}

void DeepLinkManager::OpenUri(std::string_view uri) {
    const ValueTable message = VeltoJson::hashtableFromJson(uri);
    // Without a "url" entry, the text as received is taken to be the URI.
    const Value* wrapped = message.Find("url");
    DeepLinkHandler::HandleUri(wrapped ? wrapped->ToString() : std::string(uri));
}

} // namespace plumette
