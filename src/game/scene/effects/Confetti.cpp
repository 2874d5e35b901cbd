/*
 * Pieces of confetti fall through a box and are used again instead of being made afresh. OnStart
 * fills a list of idle pieces; while the maker is active, OnFrame moves some of them to the list
 * of flying ones, and each goes back once it has dropped below the box. A piece is in one of the
 * two lists at a time. Ending the rain stops new pieces only, so those in the air finish their
 * fall.
 */
#include "game/scene/effects/Confetti.h"

#include "base/Log.h"
#include "engine/input/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "framework/pause/PauseManager.h"

namespace plumette {
namespace {

// The collider wins when a piece has both. With neither, the warning is repeated at each call, and
// the bounds are built from the position alone.
Bounds BoundsOf(const Confetti& piece) {
    if (const auto collider = piece.GetComponent<Collider>())
        return collider->WorldBounds();
    if (const auto renderer = piece.GetComponent<Renderer>())
        return renderer->WorldBounds();
    Log::Warning("Missing renderer and collider on confetti: {}", piece.Object().Name());
    return {piece.GetTransform().Position()};
}

} // namespace

void Confetti::Describe(Fields<Confetti>& fields) {
    fields.Add("m_UseRotation", &Confetti::UseRotation);
}

void ConfettiMaker::Describe(Fields<ConfettiMaker>& fields) {
    using Self = ConfettiMaker;
    fields.Add("m_ConfettiTemplates", &Self::m_ConfettiTemplates)
        .Add("m_RandomColors", &Self::m_RandomColors);
    fields.Add("m_IsActive", &Self::m_IsActive).Add("SpawnRate", &Self::SpawnRate);
    fields.Add("MinPositionVelocity", &Self::MinPositionVelocity)
        .Add("MaxPositionVelocity", &Self::MaxPositionVelocity);
    fields.Add("MinRotationVelocity", &Self::MinRotationVelocity)
        .Add("MaxRotationVelocity", &Self::MaxRotationVelocity);
    fields.Add("m_MinRandomSizeScalar", &Self::m_MinRandomSizeScalar);
    fields.Add("m_MaxRandomSizeScalar", &Self::m_MaxRandomSizeScalar);
}

void ConfettiMaker::Begin() {
    m_IsActive = true;
    // Time left from an earlier rain must not count: the first piece waits at least one interval,
    // 0.1 s at a SpawnRate of 10.
    m_SinceLastSpawn = 0;
}

void ConfettiMaker::End() {
    m_IsActive = false;
}

void ConfettiMaker::OnStart() {
    // Both are relied on without another check: OnFrame dereferences the collider, and
    // FeedDeadConfetti divides by the number of templates.
    if (!GetComponent<BoxCollider>() || m_ConfettiTemplates.empty()) {
        Log::Error("{}: a ConfettiMaker needs a BoxCollider and templates", Object().Path());
        return SetEnabled(false);
    }
    for (int i = 0; i < SpawnRate; ++i)
        FeedDeadConfetti();
}

void ConfettiMaker::OnFrame() {
    if ((!m_IsActive && m_AliveConfettis.empty()) || PauseManager::Instance().IsPaused())
        return;
    const Bounds area = GetComponent<BoxCollider>()->WorldBounds();
    if (m_IsActive) {
        m_SinceLastSpawn += Time::Delta();
        // Short frames add up until a piece is due, and a long one can owe several: 0.35 s at 10 a
        // second gives int(3.5) = 3.
        for (int due = int(m_SinceLastSpawn * SpawnRate); due > 0; --due) {
            SpawnConfetti(area);
            m_SinceLastSpawn = 0;
        }
    }
    MoveConfettis(area);
    // True only in the frame in which the last piece lands, because the next frame returns at the
    // top; so observers are told once.
    if (!m_IsActive && m_AliveConfettis.empty())
        NotifyObservers();
}

void ConfettiMaker::OnDestroy() {
    Subject::OnDestroy();
    for (const auto& pieces : {m_DeadConfettis, m_AliveConfettis}) {
        for (const auto& piece : pieces)
            Destroy(piece ? &piece->Object() : nullptr);
    }
}

void ConfettiMaker::FeedDeadConfetti() {
    // Templates take turns: with 3 of them, 10 pieces use the first one four times and the others
    // three times.
    const auto& source = m_ConfettiTemplates[m_InitialConfettiIndex++ % m_ConfettiTemplates.size()];
    const Ref<Confetti> piece = Instantiate(*source, &Object());
    piece->RestScale = piece->GetTransform().LocalScale();
    piece->GetTransform().SetLocalPosition({});
    piece->Object().SetLayer(Layers::FromName("GUI"));
    piece->Object().SetActive(false);
    m_DeadConfettis.push_back(piece);
}

void ConfettiMaker::SpawnConfetti(const Bounds& area) {
    if (m_DeadConfettis.empty())
        FeedDeadConfetti();
    const Ref<Confetti> piece = Random::Pick(m_DeadConfettis);
    std::erase(m_DeadConfettis, piece.Get());
    m_AliveConfettis.push_back(piece);

    Transform& transform = piece->GetTransform();
    piece->PositionVelocity = {0, -Random::Range(MinPositionVelocity, MaxPositionVelocity), 0};
    if (const auto renderer = piece->GetComponent<Renderer>(); renderer && !m_RandomColors.empty())
        renderer->GetMaterial()->SetColor(Random::Pick(m_RandomColors));
    if (piece->UseRotation) {
        transform.SetLocalEulerAngles({0, 0, Random::Range(0.0f, 270.0f)});
        piece->RotationVelocity = Random::Range(MinRotationVelocity, MaxRotationVelocity);
    }
    const float factor = Random::Range(m_MinRandomSizeScalar, m_MaxRandomSizeScalar);
    // Scaled from RestScale, not from the current scale, or the factors of successive flights
    // would multiply.
    transform.SetLocalScale(piece->RestScale * Vec3(factor, factor, 1));
    // Measured after the turn and the scaling, so that the piece starts just above the top edge.
    transform.SetPosition({Random::Range(area.Min().x, area.Max().x),
                           area.Max().y + BoundsOf(*piece).Extents().y, GetTransform().Position().z});
    piece->Object().SetActive(true);
}

void ConfettiMaker::MoveConfettis(const Bounds& area) {
    // The predicate also moves the piece to the idle list, which is a different vector from the
    // one being erased from. A piece is done when its upper edge reaches the bottom of the box.
    std::erase_if(m_AliveConfettis, [&](const Ref<Confetti>& piece) {
        Transform& transform = piece->GetTransform();
        transform.SetPosition(transform.Position() + piece->PositionVelocity * Time::Delta());
        transform.SetLocalAngle(transform.LocalAngle() + piece->RotationVelocity * Time::Delta());
        if (BoundsOf(*piece).Max().y > area.Min().y)
            return false;
        piece->Object().SetActive(false);
        m_DeadConfettis.push_back(piece);
        return true;
    });
}

} // namespace plumette
