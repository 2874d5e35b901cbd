/*
 * Darkens the screen with a mask whose material draws two circular holes, and animates their
 * radii, places and colour. HideScreen and ShowScreen work out where the holes start and end,
 * Begin settles the colours and shows the mask, OnFrame advances the progress, and Settle fixes
 * the final state and runs the callback. The material keeps the values drawn last, so a request
 * that continues reads its starting point from there.
 */
#include "framework/transitions/CircleTransitionManager.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "framework/transitions/Overlay.h"
#include "game/scene/cameras/CameraManager.h"
#include "media/audio/AudioManager.h"

namespace plumette {
namespace {

constexpr const char* TRANSITION_SHADER = "Velto Studios/Circle Transition Android";
constexpr float kMaskDepth = -45;

/// The radius at which a hole around `centre` takes in the furthest corner of the view.
float CoveringRadius(Vec2 centre) {
    // The furthest corner lies on the opposite side from the centre, hence the absolute values.
    // For a view of 16 by 10 and a centre of (-2, 1), this is the length of (10, 6), about 11.7.
    return glm::length(glm::abs(centre) + CameraManager::Instance().GUICamera()->ViewSize() / 2.0f);
}

} // namespace

using enum CircleTransitionManager::eTransitionState;

void CircleTransitionManager::Describe(Fields<CircleTransitionManager>& fields) {
    using Self = CircleTransitionManager;
    fields.Inherit<SubjectObserver>();
    fields.Add("m_Overlay", &Self::m_Overlay).Add("m_EdgeFuzzRatio", &Self::m_EdgeFuzzRatio);
    fields.Add("m_FadeInEaseType", &Self::m_FadeInEaseType)
        .Add("m_FadeOutEaseType", &Self::m_FadeOutEaseType);
    fields.Add("m_TransitionOutOfScene", &Self::m_TransitionOutOfScene);
    fields.Add("m_TransitionIntoScene", &Self::m_TransitionIntoScene);
}

void CircleTransitionManager::Initialize() {
    SingletonComponent::Initialize();
    if (!Object().Parent())
        Object().KeepAcrossLoads();
    if (!m_Overlay) {
        m_Overlay = SceneObject::Create("Mask", &Object());
        m_Overlay->SetLayer(Layers::FromName("GUI"));
        m_Overlay->GetTransform().SetLocalPosition({0, 0, kMaskDepth});
        m_Overlay->AddComponent<MeshRenderer>();
    }
    m_OverlayMaterial = Material::Create(TRANSITION_SHADER);
    m_OverlayMaterial->SetColor(m_StartColor);
    m_OverlayMaterial->SetFloat("_FuzzRatio", m_EdgeFuzzRatio);
    m_Overlay->GetComponentInChildren<Renderer>()->SetMaterial(m_OverlayMaterial);
    // Begin returns the mask to this place when a request gives no Position, so that one request's
    // Position does not carry over to the next.
    m_StartPosition = m_Overlay->GetTransform().Position();
    m_Overlay->SetActive(false);
}

bool CircleTransitionManager::InTransition() const {
    return m_State == FADING_IN || m_State == FADING_OUT;
}

void CircleTransitionManager::HideScreen(const Parameters& parameters, Callback<> onDone) {
    m_OnDone = std::move(onDone);
    // With the mask in place, a plain hide only runs its callback: the colour, origin and radius
    // of the request are not applied.
    if (m_State == FADED_IN && !parameters.PlaySecondCircle && !parameters.KeepCurrent) {
        Settle(FADED_IN);
        return;
    }
    Parameters request = parameters;
    request.Continue |= request.KeepCurrent;
    const float wide = CoveringRadius(request.Origin);
    m_First = {request.Origin, request.Continue ? m_OverlayMaterial->GetFloat("_Radius") : wide,
               request.Radius};
    m_Second = m_First;
    // With a second circle, the first stands still at its final radius and only the second changes
    // size, from 0 when continuing and from the wide radius otherwise.
    if (request.PlaySecondCircle) {
        m_First.startRadius = m_First.endRadius;
        m_Second = {request.SecondOrigin, request.Continue ? 0 : wide, request.SecondRadius};
    }
    // Set before Begin, which may still replace its colour or its alpha.
    m_EndColor = request.Color.WithAlpha(request.Alpha);
    Begin(request, FADING_IN);
    if (m_TransitionOutOfScene)
        AudioManager::Instance().PlayUISFX(m_TransitionOutOfScene);
}

void CircleTransitionManager::ShowScreen(const Parameters& request, Callback<> onDone) {
    m_OnDone = std::move(onDone);
    if (m_State == FADED_OUT) {
        Settle(FADED_OUT);
        return;
    }
    // Each hole starts from the radius asked for or, when continuing, from the one that the
    // material holds under that hole's own property.
    const auto opening = [&](Vec2 origin, float radius, std::string_view property) {
        return Hole{origin, request.Continue ? m_OverlayMaterial->GetFloat(property) : radius,
                    CoveringRadius(request.Origin)};
    };
    m_First = opening(request.Origin, request.Radius, "_Radius");
    m_Second = request.PlaySecondCircle ? opening(request.SecondOrigin, request.SecondRadius, "_SecondRadius")
                                        : m_First;
    m_EndColor = request.Continue ? m_OverlayMaterial->GetColor() : request.Color.WithAlpha(request.Alpha);
    Begin(request, FADING_OUT);
    if (m_TransitionIntoScene && !AudioManager::IsInstanceNull())
        AudioManager::Instance().PlayUISFX(m_TransitionIntoScene);
}

void CircleTransitionManager::Begin(const Parameters& parameters, eTransitionState state) {
    m_Request = parameters;
    m_State = state;
    m_CurrentFadeTime = 0;

    const Color current = m_OverlayMaterial->GetColor();
    // Colour and alpha are chosen separately: one that does not fade has its requested value from
    // start to end. If the material is black at alpha 0.2 and a hide asks for white at 0.8 with
    // only FadeToAlpha, the run goes from white at 0.2 to white at 0.8.
    m_StartColor = (m_Request.FadeToColor ? current : m_Request.Color)
                       .WithAlpha(m_Request.FadeToAlpha ? current.a : m_Request.Alpha);
    if (!m_Request.FadeToColor)
        m_EndColor = m_StartColor.WithAlpha(m_EndColor.a);
    if (!m_Request.FadeToAlpha)
        m_EndColor.a = m_StartColor.a;

    Transform& mask = m_Overlay->GetTransform();
    Overlay::ScaleToScreen(mask);
    mask.SetPosition(m_Request.Position.value_or(m_StartPosition));
    // Has to follow ScaleToScreen, because the shader's resolution is taken from the scale just
    // set.
    m_OverlayMaterial->SetVector("_Resolution", {mask.LocalScale(), 0});
    m_Overlay->SetActive(true);
    // Writes the first values in the same call that switches the mask on, so that no frame shows
    // those of an earlier run.
    Apply(0);
}

void CircleTransitionManager::OnFrame() {
    if (!InTransition())
        return;
    // Tested before the time moves on, so the last frame draws a progress of exactly 1. With
    // frames of 0.3 s and a total of 0.75 s, the draws come at 0, 0.3, 0.6 and then the end. A
    // total of 0 is over at once and never reaches the division.
    const bool isOver = m_CurrentFadeTime >= m_Request.TotalFadeTime;
    const Ease ease = m_State == FADING_IN ? m_FadeInEaseType : m_FadeOutEaseType;
    Apply(isOver ? 1 : Eased(ease, m_CurrentFadeTime / m_Request.TotalFadeTime));
    m_CurrentFadeTime += Time::Delta();
    if (isOver)
        Settle(m_State == FADING_IN ? FADED_IN : FADED_OUT);
}

void CircleTransitionManager::Apply(float progress) {
    // The holes travel out from the middle of the screen as they close, and back as they open.
    const float travel = m_Request.Continue ? 1 : m_State == FADING_IN ? progress : 1 - progress;
    Material& material = *m_OverlayMaterial;
    // A hide to (4, 2) draws its hole at (1, 0.5) when progress is 0.25; a continued one stays at
    // (4, 2) throughout.
    material.SetVector("_Origin", {m_First.origin * travel, 0, 0});
    material.SetVector("_SecondOrigin", {m_Second.origin * travel, 0, 0});
    material.SetFloat("_Radius", Lerp(m_First.startRadius, m_First.endRadius, progress));
    material.SetFloat("_SecondRadius", Lerp(m_Second.startRadius, m_Second.endRadius, progress));
    material.SetColor(Lerp(m_StartColor, m_EndColor, progress));
}

void CircleTransitionManager::Settle(eTransitionState state) {
    m_State = state;
    m_Overlay->SetActive(state == FADED_IN);
    // The callback is taken out before it runs, and the state is already final, so it may start
    // the next request without its own callback being lost. The test below uses the parameter,
    // since m_State may have changed by then.
    std::exchange(m_OnDone, nullptr)();
    if (state == FADED_OUT)
        Resources::UnloadUnused();
}

void CircleTransitionManager::HideScreenImmediate() {
    Settle(FADED_IN);
}

void CircleTransitionManager::ShowScreenImmediate() {
    Settle(FADED_OUT);
}

void CircleTransitionManager::SetStartColor(Color color) {
    // Only the colour changes; the alpha on screen stays. During a run, the next frame blends from
    // this colour towards the same end colour as before.
    m_StartColor = color.WithAlpha(m_OverlayMaterial->GetColor().a);
    m_OverlayMaterial->SetColor(m_StartColor);
}

void CircleTransitionManager::UpdateOrigin(Vec2 origin, std::optional<Vec2> secondOrigin) {
    m_First.origin = origin;
    m_Second.origin = secondOrigin.value_or(origin);
    m_OverlayMaterial->SetVector("_Origin", {m_First.origin, 0, 0});
    m_OverlayMaterial->SetVector("_SecondOrigin", {m_Second.origin, 0, 0});
}

} // namespace plumette
