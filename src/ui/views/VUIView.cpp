/*
 * Finds the style for a screen, applies it, and switches the screen's input on and off. Input
 * starts off in OnCreate and follows the opened and focus callbacks, with SetTakesInput moving the
 * canvas and the event system together.
 */
#include "ui/views/VUIView.h"

#include "framework/core/Veltolog.h"

namespace plumette {

void VUIView::Describe(Fields<VUIView>& fields) {
    fields.Inherit<View>();
    fields.Add("m_Canvas", &VUIView::m_Canvas).Add("m_EventSystem", &VUIView::m_EventSystem);
}

StylePtr VUIView::ParseStyleResource(const Value& value) {
    StylePtr style = value.GetOr<StylePtr>(nullptr);
    // A non-empty string is taken as a resource path. If nothing loads from it, the warning is
    // logged and the search goes on with the fallbacks below.
    if (const std::string path = value.GetOr<std::string>(""); !path.empty()) {
        style = Resources::Load<VUIStyleResource>(path);
        if (!style)
            Veltolog::LogWarningFormat(DEBUG_TAG, "Failed to load VUIResource: \"{0}\".", path);
    }
    if (!style)
        style = VUIStyle::Style();
    // The result can still be null if the default resource does not load.
    return style ? style : Resources::Load<VUIStyleResource>(DEFAULT_STYLE_RESOURCE_PATH);
}

void VUIView::OnViewLoaded(const ValueTable& parameters) {
    View::OnViewLoaded(parameters);
    m_Style = ParseStyleResource(GetParameter(FlowParameterKeys::STYLE));
    SetStyle(m_Style);
}

void VUIView::SetCanvasTouchable(VUICanvas* canvas, bool isTouchable) {
    if (canvas)
        canvas->SetTouchable(isTouchable);
}

void VUIView::SetEventSystemActive(VUIEventSystem* eventSystem, bool isActive) {
    if (eventSystem)
        eventSystem->Object().SetActive(isActive);
}

void VUIView::OnCreate() {
    if (!m_Canvas)
        m_Canvas = GetComponentInChildren<VUICanvas>(Search::IncludeInactive);
    // SetTakesInput deactivates this very object, so a search that skipped inactive ones could
    // miss it.
    if (!m_EventSystem)
        m_EventSystem = GetComponentInChildren<VUIEventSystem>(Search::IncludeInactive);
    SetTakesInput(false);
    View::OnCreate();
}

void VUIView::OnViewOpened() {
    View::OnViewOpened();
    // Reporting to the flow may already have brought a popup over this view.
    SetTakesInput(State() == eStateId::OPENED);
}

void VUIView::OnFocusGain() {
    // Input changes before the base call, here and in OnFocusLost, so if the base call leads to
    // another focus change, that later one is not overwritten.
    SetTakesInput(true);
    View::OnFocusGain();
}

void VUIView::OnFocusLost() {
    SetTakesInput(false);
    View::OnFocusLost();
}

void VUIView::SetTakesInput(bool takesInput) {
    SetCanvasTouchable(m_Canvas, takesInput);
    SetEventSystemActive(m_EventSystem, takesInput);
}

} // namespace plumette
