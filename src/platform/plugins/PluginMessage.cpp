/*
 * Delivers a plugin's answer to a scene object by name, one frame after it was sent.
 */
#include "platform/plugins/PluginMessage.h"

#include "base/Log.h"
#include "base/Value.h"
#include "engine/scene/Scenes.h"
#include "platform/Platform.h"

namespace plumette {

void SendPluginMessage(std::string objectName, std::string method, std::string text) {
    if (objectName.empty())
        return;
    Platform::NextFrame(
        [objectName = std::move(objectName), method = std::move(method), text = std::move(text)] {
            // Looked up at delivery, so an object created after the call can still receive it, and
            // one that is gone leads to the warning.
            const Ref<SceneObject> receiver = Scenes::FindObject(objectName);
            if (!receiver || !receiver->SendMessage(method, text))
                Log::Warning("The plugin message {} found no receiver on \"{}\"", method, objectName);
        });
}

} // namespace plumette
