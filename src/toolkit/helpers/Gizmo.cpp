/*
 * Runs the timers of debug markers and draws those that are visible. Hide sets a flag and starts a
 * timer, whose end calls Show to clear it; a second timer destroys the object. OnStart connects
 * both timers to their handlers and OnFrame advances them, so neither takes effect without these
 * callbacks. Subclasses supply Draw, which OnDrawGizmos calls after its checks.
 */
#include "toolkit/helpers/Gizmo.h"

#include "engine/render/Camera.h"

namespace plumette {

void Gizmo::Describe(Fields<Gizmo>& fields) {
    fields.Add("m_IsAutoDestroy", &Gizmo::IsAutoDestroy).Add("m_AutoDestroyDelay", &Gizmo::AutoDestroyDelay);
    fields.Add("m_Color", &Gizmo::Color).Add("m_IsHidden", &Gizmo::m_IsHidden);
}

void Gizmo::Hide(float hiddenTime) {
    m_IsHidden = true;
    m_HideTimer.Start(hiddenTime);
}

void Gizmo::OnStart() {
    m_HideTimer.SetIsHandlingPauseManager(true);
    m_HideTimer.m_OnDone.Add(this, &Gizmo::Show);
    // A marker that is not to destroy itself when it starts never does.
    if (!IsAutoDestroy)
        return;
    m_AutoDestroyTimer.SetIsHandlingPauseManager(true);
    m_AutoDestroyTimer.m_OnDone.Add(this, &Gizmo::DestroyGizmo);
    m_AutoDestroyTimer.Start(AutoDestroyDelay);
}

void Gizmo::OnFrame() {
    // Clearing IsAutoDestroy later stops this timer from being advanced, so the marker stays.
    if (IsAutoDestroy)
        m_AutoDestroyTimer.Update();
    m_HideTimer.Update();
}

void Gizmo::OnDrawGizmos(IGizmoPainter& painter, const Camera* camera) const {
    // IgnoredCameras is static, so a camera listed there is skipped by all markers.
    if (!IsHidden() && !std::ranges::count(IgnoredCameras, camera))
        Draw(painter);
}

void GizmoDot::Describe(Fields<GizmoDot>& fields) {
    fields.Inherit<Gizmo>().Add("m_Radius", &GizmoDot::Radius).Add("m_Position", &GizmoDot::Position);
}

void GizmoLine::Describe(Fields<GizmoLine>& fields) {
    fields.Inherit<Gizmo>();
    fields.Add("m_BeginPosition", &GizmoLine::BeginPosition).Add("m_EndPosition", &GizmoLine::EndPosition);
}

void GizmoPolygon::Describe(Fields<GizmoPolygon>& fields) {
    fields.Inherit<Gizmo>().Add("m_Pollygon2D", &GizmoPolygon::Pollygon2D);
}

void GizmoPolygon::Draw(IGizmoPainter& painter) const {
    if (!Pollygon2D)
        return;
    const Vec2 origin = Pollygon2D->GetTransform().Position();
    const std::vector<Vec2>& points = Pollygon2D->Points;
    for (std::size_t i = 0; i < points.size(); ++i)
        painter.DrawLine({origin + points[i], 0}, {origin + points[(i + 1) % points.size()], 0}, Color);
}

} // namespace plumette
