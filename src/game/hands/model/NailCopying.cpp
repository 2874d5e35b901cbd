/*
 * Copies a finished design from one nail to another in two passes. The source is first described
 * as a one-nail challenge and applied to the cleared target, then the painted pixels and their
 * coverage result are carried over directly.
 */
#include "game/hands/model/NailCopying.h"

#include "data/saving/SaveManager.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"
#include "game/hands/PersistantObjectManager.h"
#include "game/hands/challenges/Challenge.h"
#include "game/hands/challenges/ChallengeManager.h"
#include "game/hands/model/HandController.h"
#include "game/nails/Nail.h"
#include "game/nails/layers/NailCanvasLayer.h"
#include "game/nails/polish/GlitterCanvas.h"
#include "game/nails/polish/PlumetteCanvasEvaluation.h"

namespace plumette {
namespace {

void CopyPixels(const drawing::Canvas* from, drawing::Canvas* to) {
    if (from && to)
        Graphics::Blit(*from->CanvasTexture(), *to->CanvasTexture());
}

// Coverage moves as a summary, not mark by mark. The target's old marks go, and the leading colour
// is forced only if its share reaches POLISH_COMPLETE_VALUE; below that, the target keeps the
// colour ID but has no forced result.
void CopyCoverage(const GlitterCanvas* from, GlitterCanvas* to) {
    if (!from || !to || !from->Evaluation() || !to->Evaluation())
        return;
    const auto dominant = from->Evaluation()->GetHighestPointValue();
    to->SetColorID(from->ColorID());
    to->Evaluation()->ClearMarks();
    if (dominant.share >= Challenge::POLISH_COMPLETE_VALUE)
        to->Evaluation()->SetForcedEvaluationCheckpointPointID(dominant.id);
}

} // namespace

// The target is cleared before the source is read, so they must be two different nails. A design
// must be in progress with its hand loaded, because the shape index comes from there, and both
// nails need a glitter layer.
void CopyNail(Nail& target, const Nail& source, NailData* progress) {
    // Without notification: the preview window would take this for a change to the nail that was last open.
    for (const auto& layer : target.GetComponentsInChildren<BaseNailLayer>(Search::IncludeInactive))
        layer->ResetLayer(false);

    ChallengeObject record;
    record.Initialize(Challenge::TEMP_CHALLENGE_NAME, PersistantObjectManager::Instance().ExtrimityType(),
                      HandController::Current().GetHandData()->ShapeIndex,
                      SaveManager::Instance().BackgroundMaterialIndex(),
                      {ChallengeManager::BuildNailObject(target.NailType(), source)});
    Challenge(record).ApplyChallengeOnNail(target, progress, target.NailType(), true, false);

    const NailsGlitterLayer &from = *source.NailGlitterLayer(), &to = *target.NailGlitterLayer();
    CopyPixels(from.GetCanvas(), to.GetCanvas());
    CopyPixels(from.GlitterMaskCanvas(), to.GlitterMaskCanvas());
    CopyCoverage(from.GetCanvas().As<GlitterCanvas>(), to.GetCanvas().As<GlitterCanvas>());
}

} // namespace plumette
