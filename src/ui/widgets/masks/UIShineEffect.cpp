/*
 * Moves a band of light over a renderer by writing its location into the material. Creation sets
 * the width and a first location; enabling starts an endless routine that rests and then sweeps
 * the band once, frame by frame.
 */
#include "ui/widgets/masks/UIShineEffect.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"

namespace plumette {
namespace {

constexpr float kRestSeconds = 3;
/// Far enough for the band to leave the picture.
constexpr float kLastLocation = 1.5f;

} // namespace

void UIShineEffect::Describe(Fields<UIShineEffect>& fields) {
    fields.Add("m_Renderer", &UIShineEffect::m_Renderer).Add("m_ShiningTime", &UIShineEffect::m_ShiningTime);
    fields.Add("m_ShineLocation", &UIShineEffect::m_ShineLocation)
        .Add("m_ShineWidth", &UIShineEffect::m_ShineWidth);
}

void UIShineEffect::OnCreate() {
    m_Renderer->GetMaterial()->SetFloat("_ShineWidth", m_ShineWidth);
    PlaceShine(m_ShineLocation);
}

void UIShineEffect::OnEnable() {
    // A routine that is still running is kept, as a second one would write the same location in
    // turn with it.
    if (!m_Shining.IsRunning())
        m_Shining = StartRoutine(Shine());
}

Routine UIShineEffect::Shine() {
    while (true) {
        co_await Seconds{kRestSeconds};
        for (float time = 0; time <= m_ShiningTime;) {
            time += Time::Delta();
            // With a shining time of 0.5, the band is at 0.75 after 0.25 seconds. Holding the last
            // step at 1 ends it exactly at kLastLocation, and avoids a division when the shining
            // time is 0.
            PlaceShine(kLastLocation * (time < m_ShiningTime ? time / m_ShiningTime : 1));
            co_await NextFrame{};
        }
    }
}

void UIShineEffect::PlaceShine(float location) {
    Material& material = *m_Renderer->GetMaterial();
    material.SetFloat("_ShineLocation", location);
    // Read at each placement, so the area follows a renderer that moves or changes size during a
    // sweep.
    const Bounds area = m_Renderer->WorldBounds();
    material.SetVector("_ShineArea", Vec4(Vec2(area.Min()), Vec2(area.size)));
}

} // namespace plumette
