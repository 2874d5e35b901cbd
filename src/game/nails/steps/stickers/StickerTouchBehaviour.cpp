/*
 * Decides what becomes of a sticker when it is placed or let go, and tells its observers as
 * FeedbackData. The input manager registers it on the active sticker's controller, whose touch
 * states arrive in OnNotify. A release over the nail counts as a move; a release elsewhere takes
 * the sticker off the stage. The overlap test is shared with the tray, which uses it for drops.
 */
#include "game/nails/steps/stickers/StickerTouchBehaviour.h"

#include "game/hands/challenges/ChallengeManager.h"
#include "game/hands/model/HandController.h"
#include "game/nails/FeedbackData.h"
#include "game/nails/Nail.h"
#include "game/nails/NailActivityUtilities.h"
#include "game/nails/steps/stickers/CustomStickerOnStageManager.h"
#include "media/audio/AudioManager.h"
#include "toolkit/geometry/Polygon.h"
#include "ui/widgets/masks/WorldSpaceMask.h"

namespace plumette {

// Prefers a polygon, which is tested against the nail's exact shape. With just a box, the test
// compares bounding boxes and is coarser. An item with neither collider counts as outside.
bool IsInsideNailShape(const SceneObject& item) {
    const PolygonCollider2D& nail = *HandController::Current().CurrentNailInstance()->ShapeCollider();
    if (const auto outline = item.GetComponentInChildren<PolygonCollider2D>())
        return IsCollidingWithPolygon(*outline, nail);

    // Item and nail may lie at different depths. With centres at z 5 and z -3, thin boxes would
    // miss each other; moved to 0, their x and y decide.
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

void StickerTouchBehaviour::OnCreate() {
    RegisterPreviewWindow(*this);
}

// A new sticker is reported just when it already meets what the club design asks of the current
// finger. Figures and stickers have separate checks, and the stage's mode picks between them.
void StickerTouchBehaviour::OnPlaced() {
    const ChallengeManager& club = ChallengeManager::Instance();
    const std::string& id = GetComponent<Sticker>()->StickerId;
    const eFingerType finger = HandController::Current().CurrentNailType();
    const bool isFigure =
        CustomStickerOnStageManager::Instance()->NailViewActivity() == eNailViewActivity::CHARACTER;
    if (isFigure ? club.CheckCharacterRequirement(id, &GetTransform(), finger)
                 : club.CheckStickerRequirement(id, &GetTransform(), finger))
        Report(eNailActivityChange::STICKER_MOVED, Value::Of(Ref(&GetTransform())));
}

void StickerTouchBehaviour::OnNotify(ISubject& subject, const Value& args) {
    using enum TransformableController::TouchStates;
    if (!dynamic_cast<TransformableController*>(&subject))
        return;
    // A missing state reads as TouchFail, which does nothing here. The mask is optional, and is
    // looked up for any state but TouchEnd.
    const auto state = args.GetOr(TouchFail);
    if (state == TouchEnd)
        OnReleased();
    else if (const auto mask = GetComponentInChildren<WorldSpaceMask>(); mask && state == TouchMove)
        mask->SetAlpha(NailActivityUtilities::kStickerMaskAlpha);
}

void StickerTouchBehaviour::OnReleased() {
    if (IsInsideNailShape(Object())) {
        if (SFXTouchEnd)
            AudioManager::Instance().PlaySFX(SFXTouchEnd);
        Report(eNailActivityChange::STICKER_MOVED, Value::Of(Ref(&GetTransform())));
    } else {
        AudioManager::Instance().PlaySFX(REMOVE_STICKER_SFX);
        CustomStickerOnStageManager::Instance()->RemoveSticker(Object());
        Report(eNailActivityChange::STICKER_REMOVED);
    }
}

// The activity is read from the stage at the time of the report, so it follows the mode then set.
// A removal carries an empty value, a move the sticker's transform.
void StickerTouchBehaviour::Report(eNailActivityChange change, Value value) {
    const eNailViewActivity activity = CustomStickerOnStageManager::Instance()->NailViewActivity();
    NotifyObservers(
        Value::Of(FeedbackData{GetComponent<Sticker>()->StickerId, activity, change, std::move(value)}));
}

} // namespace plumette
