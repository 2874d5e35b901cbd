/*
 * Adds the types of the hands, challenges, selection views, buttons, payoff and photo screens to
 * the given registry, one call for each group.
 */
#include "engine/scene/TypeRegistry.h"
#include "game/hands/challenges/ChallengeCheats.h"
#include "game/hands/challenges/ChallengeObject.h"
#include "game/hands/challenges/PreviewDigit.h"
#include "game/hands/challenges/PreviewWindow.h"
#include "game/hands/challenges/ProgressFeedbackIcon.h"
#include "game/hands/payoff/FinalizeButton.h"
#include "game/hands/payoff/PayoffPuppets.h"
#include "game/hands/payoff/PayoffView.h"
#include "game/hands/payoff/StepPayoffPopup.h"
#include "game/hands/photo/CameraPreview.h"
#include "game/hands/photo/PhotoOrModelSelectionView.h"
#include "game/hands/photo/PhotoView.h"
#include "game/hands/photo/PictureHand.h"
#include "game/hands/photo/PlaceNailsView.h"
#include "game/hands/views/DraggableNailItem.h"
#include "game/hands/views/ExtremityButtons.h"
#include "game/hands/views/FreeStyleSelectionView.h"
#include "game/hands/views/HandNailSelectionView.h"
#include "game/hands/views/HandScrollDataItem.h"

namespace plumette {

// Several types have no header of their own name above, such as BaseHand, MatchThisNailAnchor,
// InactivityView and ZQHeartAnimator. They arrive through the other includes, so removing one that
// looks unused can break the build here.
void RegisterHandTypes(TypeRegistry& types) {
    // The types are template arguments, so the lists are fixed at compile time: renaming or
    // deleting a class stops the build until its entry is changed too.
    types.Add<BaseHand, HDExtremity, PictureHand>();
    types.Add<ChallengeObject, ChallengeCheats, PreviewWindow, PreviewDigit, MatchThisNailAnchor,
              ProgressFeedbackIcon>();
    types.Add<FreeStyleSelectionView, HandNailSelectionView, InactivityView, DraggableNailItem,
              HandScrollDataItem>();
    types.Add<BackToExtremityButton, ExtremityIconButton, NailShapeButton, SkinColorChangeButton,
              PolishHandViewButton>();
    types.Add<FinalizeButton, PayoffView, StepPayoffPopup, ZQHeartAnimator, ZQHeartMaskAnchor,
              ZQPayoffAnimator>();
    types.Add<PhotoOrModelSelectionView, PhotoView, CameraPreview, PlaceNailsView>();
}

} // namespace plumette
