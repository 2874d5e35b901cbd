#include "engine/scene/Scenes.h"
#include "engine/scene/TypeRegistry.h"
#include "parents/gate/AgeGateConfiguration.h"
#include "parents/gate/MixedAudienceAgeGate.h"
#include "parents/gate/challenges/TypedChallenges.h"
#include "parents/gate/legacy/LegacyAgeGateViews.h"
#include "parents/gate/ui/AgeGateNavigation.h"
#include "parents/gate/ui/AgeGateViewUI.h"

namespace plumette {

void RegisterParentsTypes(TypeRegistry& types) {
    types.Add<AgeGate, MixedAudienceAgeGate, AgeGateView, AccessCodeAgeGate>();
    types.Add<AgeGateViewUI, AgeGateKeypad, AgeGateKeypadButton, AgeGateLabels, ExitGateTitleText,
              ExitGateShirtGraphic>();
    types.Add<AgeGateNavigationLayout, AutoSelectCloseButton, AgeGateEventSystemInitializer>();
    types.Add<BirthYearAgeGateView, MultiplicationAgeGateView, SequenceAgeGateView, YearsAgeOldGateView>();

    Scenes::BeforeFirstScene(&AgeGateInitializer::OnApplicationLaunch);
}

} // namespace plumette
