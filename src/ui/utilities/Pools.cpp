/*
 * Gives each newly pooled object a name and a single image or text. The base subscribes to the
 * creation event and starts the fill; for each new instance it then calls the subclass's
 * AddGraphic and sets whether the returned graphic takes hits.
 */
#include "ui/utilities/Pools.h"

#include "ui/elements/VUIImage.h"
#include "ui/text/VUIText.h"

namespace plumette {

void VUIGraphicPool::Describe(Fields<VUIGraphicPool>& fields) {
    using Self = VUIGraphicPool;
    fields.Inherit<SceneObjectPool>();
    fields.Add("m_InstanceName", &Self::m_InstanceName).Add("m_RaycastTarget", &Self::m_RaycastTarget);
    fields.Add("m_FillInterval", &Self::m_FillInterval).Add("m_FillCount", &Self::m_FillCount);
}

void VUIGraphicPool::OnCreate() {
    SceneObjectPool::OnCreate();
    SetContainerName(GetTypeInfo().name);
    // This must precede TemporalFill, or instances made by the fill could miss their name and
    // graphic.
    ActionOnCreate.Add(this, &VUIGraphicPool::OnInstanceCreated);
    TemporalFill(m_FillCount, m_FillInterval);
}

void VUIGraphicPool::OnInstanceCreated(SceneObject& instance) {
    instance.SetName(m_InstanceName);
    // Hits are set after AddGraphic returns, so the pool's setting overrides whatever the subclass
    // chose.
    AddGraphic(instance).TakesHits = m_RaycastTarget;
}

void VUIImagePool::Describe(Fields<VUIImagePool>& fields) {
    fields.Inherit<VUIGraphicPool>().Add("m_PreserveAspect", &VUIImagePool::m_PreserveAspect);
}

canvas::Graphic& VUIImagePool::AddGraphic(SceneObject& instance) const {
    VUIImage& image = *instance.AddComponent<VUIImage>();
    // Set once, when the instance is made.
    image.PreserveAspect = m_PreserveAspect;
    return image;
}

void VUITextPool::Describe(Fields<VUITextPool>& fields) {
    fields.Inherit<VUIGraphicPool>();
    fields.Add("m_FontData", &VUITextPool::FontData).Add("m_Color", &VUITextPool::m_Color);
}

canvas::Graphic& VUITextPool::AddGraphic(SceneObject& instance) const {
    VUIText& text = *instance.AddComponent<VUIText>();
    // First, while it shows the plain style, so that the style becomes the text's own.
    text.SetStyle(FontData.fontStyle);
    text.SetFontData(FontData);
    // The colour is not part of FontData, so it has to be applied separately.
    text.SetColor(m_Color);
    return text;
}

} // namespace plumette
