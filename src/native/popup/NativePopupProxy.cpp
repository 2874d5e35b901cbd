/*
 * Collects numbered buttons, shows them as one native popup, and maps the answered number back to
 * its action. Set the buttons before Show; both listener methods end in Answer.
 */
#include "native/popup/NativePopupProxy.h"

#include "base/Format.h"
#include "engine/scene/SceneObject.h"
#include "native/Utils.h"

namespace plumette {
namespace {

void RequireIndex(int index) {
    if (index < 0)
        throw std::out_of_range("\"index\" must not be negative");
}

} // namespace

void NativePopupProxy::Describe(Fields<NativePopupProxy>& fields) {
    fields.Method("OnNativePopupCancel", &NativePopupProxy::OnNativePopupCancel);
    fields.Method("OnNativePopupOtherButton", &NativePopupProxy::OnNativePopupOtherButton);
}

void NativePopupProxy::SetButton(int index, std::string text, Callback<> action) {
    RequireIndex(index);
    m_Buttons[index] = {std::move(text), std::move(action)};
}

void NativePopupProxy::Show() {
    // Also keeps the lookup of button 0 below from inserting an empty one.
    if (!m_Buttons.contains(0))
        return;
    std::vector<std::string> otherTitles;
    // The map runs in ascending order and only the titles are passed on. With 0, 1 and 3 set,
    // button 3 becomes the second title and its number is lost.
    for (const auto& [index, button] : m_Buttons) {
        if (index > 0)
            otherTitles.push_back(button.text);
    }
    Utils::ShowNativePopup(Title, Message, m_Buttons[0].text, otherTitles, &Object(), IsCancellable);
}

void NativePopupProxy::Answer(std::string_view index) {
    // Text that is not a number is ignored, while a negative number throws.
    const std::optional<int> number = ParseInt(index);
    if (!number)
        return;
    RequireIndex(*number);
    if (const auto pressed = m_Buttons.find(*number); pressed != m_Buttons.end()) {
        // The action runs before the proxy is destroyed. An unknown number does neither, and
        // leaves the proxy in place.
        pressed->second.action();
        Destroy(&Object());
    }
}

} // namespace plumette
