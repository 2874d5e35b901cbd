/*
 * Adds the menu's classes to the type registry that the caller passes in. The classes go in as
 * template arguments, in one call for each group: view states, hub, carousel, club card, payoff
 * and collection. The function keeps no state and reads none, so its whole effect is on that
 * registry.
 */
#include "engine/scene/TypeRegistry.h"
#include "game/menu/carousel/MainMenuScroller.h"
#include "game/menu/carousel/MainMenuScrollingAnchor.h"
#include "game/menu/clubcard/DailyManiCard.h"
#include "game/menu/clubcard/DailyManiGifts.h"
#include "game/menu/clubcard/DailyManiState.h"
#include "game/menu/clubcard/DailyManiTimer.h"
#include "game/menu/clubcard/MainMenuDailyManiPanel.h"
#include "game/menu/collection/CollectionGlassShine.h"
#include "game/menu/collection/CollectionHubHint.h"
#include "game/menu/collection/CollectionItems.h"
#include "game/menu/collection/CollectionSections.h"
#include "game/menu/hub/MainMenuCard.h"
#include "game/menu/hub/MainMenuView.h"
#include "game/menu/hub/VFXService.h"
#include "game/menu/hub/ZQDeskAnimation.h"
#include "game/menu/payoff/PayoffGift.h"
#include "game/menu/payoff/RewardPayoff.h"
#include "game/menu/states/IntroStates.h"
#include "game/menu/states/MainMenuContext.h"
#include "game/menu/states/PayoffStates.h"
#include "game/menu/states/SteadyStates.h"
#include "game/menu/states/ViewStateMachine.h"

namespace plumette {

// Including a header above registers nothing by itself: a class gets into the registry here by
// being named in one of these lists. A new menu class that relies on this function needs both its
// include and its name in a list. GalleryFullView is not among them, although it describes its
// fields too.
void RegisterMenuTypes(TypeRegistry& types) {
    types.Add<ViewContext, ViewState, ViewContextFlowComponent, MainMenuContext, MainMenuFtuxIntroState,
              MainMenuPayoffState, MainMenuCertificatePayoffState, MainMenuFreeStyleIntroState,
              MainMenuAlbumIntroState, MainMenuMarketingState, MainMenuIdleState>();
    types.Add<MainMenuView, MainMenuCard, ZQDeskAnimation, VFXService>();
    types.Add<MainMenuScroller, MainMenuScrollingAnchor, MainMenuMainScrollingAnchor, MainSectionAnchor>();
    types.Add<DailyManiCard, DailyManiState, FTUXDailyManiState, MaxLevelDailyManiState,
              NoTimerDailyManiState, DailyManiTimer, DailyManiGift, DailyManiGiftsManager,
              MainMenuDailyManiPanel, DailyManiExtremityAnchor>();
    types.Add<RewardPayoff, PayoffGift, PayoffPattern>();
    types.Add<MainMenuCollectionSection, MainMenuCollectionEntranceSection, MainMenuCollectionPolishSection,
              MainMenuCollectionNail, MainMenuCollectionPolishBottle, MainMenuCollectionSticker,
              MainMenuCollectionHubHint, MainMenuCollectionGlassShine>();
}

} // namespace plumette
