#include "game/nails/steps/stickers/StickerTouchBehaviour.h"

#include "game/hands/model/HandController.h"
#include "game/nails/FeedbackData.h"
#include "game/nails/Nail.h"
#include "game/nails/NailActivityUtilities.h"
#include "game/nails/steps/stickers/CustomStickerOnStageManager.h"
#include "media/audio/AudioManager.h"
#include "toolkit/geometry/Polygon.h"
#include "ui/widgets/masks/WorldSpaceMask.h"

namespace plumette {

bool IsInsideNailShape(const SceneObject& item) {
    const PolygonCollider2D& nail = *HandController::Current().CurrentNailInstance()->ShapeCollider();
    if (const auto outline = item.GetComponentInChildren<PolygonCollider2D>())
        return IsCollidingWithPolygon(*outline, nail);

    const auto flattened = [](const Collider& collider) {
        const Bounds bounds = collider.WorldBounds();
        return Bounds{{Vec2(bounds.center), 0}, bounds.size};
    };
    const auto box = item.GetComponentInChildren<BoxCollider>();
    return box && flattened(*box).Intersects(flattened(nail));
}

void StickerTouchBehaviour::Describe(Fields<StickerTouchBehaviour>& fields) {
    fields.Inherit<SubjectObserver>().Add("m_SFXTouchEnd", &StickerTouchBehaviour::SFXTouchEnd);
}

void StickerTouchBehaviour::OnStart() {
    SubjectObserver::OnStart();
    RegisterPreviewWindow(*this);
}

void StickerTouchBehaviour::OnNotify(ISubject& /*subject*/, const Value& args) {
    using enum TransformableController::TouchStates;
    const auto state = args.GetOr(TouchFail);
    if (state == TouchEnd)
        OnReleased();
    else if (const auto mask = GetComponentInChildren<WorldSpaceMask>(); mask && state == TouchMove)
        mask->SetAlpha(NailActivityUtilities::kStickerMaskAlpha);
}

void StickerTouchBehaviour::OnReleased() {
    CustomStickerOnStageManager& stage = *CustomStickerOnStageManager::Instance();
    FeedbackData feedback{GetComponent<Sticker>()->StickerId, stage.NailViewActivity()};
    if (IsInsideNailShape(Object())) {
        if (SFXTouchEnd)
            AudioManager::Instance().PlaySFX(SFXTouchEnd);
        feedback.ActivityChanges = eNailActivityChange::STICKER_MOVED;
        feedback.ChangeValue = Value::Of(Ref(&GetTransform()));
    } else {
        AudioManager::Instance().PlaySFX(REMOVE_STICKER_SFX);
        stage.RemoveSticker(Object());
        feedback.ActivityChanges = eNailActivityChange::STICKER_REMOVED;
    }
    NotifyObservers(Value::Of(feedback));
}

} // namespace plumette
