/*
 * Prepares a visit to the main menu and passes its opening moments on to the running phase.
 * Loading corrects the tutorial step, places the carousel, hides cards and shuts the iris where
 * needed; opening the view then opens the iris, whose end starts the pan, whose end unlocks
 * scrolling. The current state is told of both ends. The overlay and the light rays load on
 * request, are shared by the phases through this context, and go when the view closes or is
 * destroyed.
 */
#include "game/menu/states/MainMenuContext.h"

#include "content/assets/AssetLoader.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Renderer.h"
#include "framework/transitions/Overlay.h"
#include "framework/transitions/SceneTransitionManager.h"
#include "game/FlowUtilities.h"
#include "game/menu/MenuHelpers.h"
#include "game/menu/carousel/MainMenuScroller.h"
#include "game/menu/clubcard/DailyManiCard.h"
#include "game/menu/hub/MainMenuView.h"
#include "game/menu/hub/VFXService.h"
#include "game/scene/motion/Turning.h"
#include "ui/widgets/UIPanel.h"

namespace plumette {

namespace {

using enum eFtuxStepsType;
using SectionId = eMainMenuCollectionSectionId;

constexpr auto kWhite = SceneTransitionManager::eColor::White;

// The parameter may hold the enum value itself or its name as text. A missing parameter and a name
// that does not parse both give NONE.
SectionId StartingSection(const ValueTable& parameters) {
    const Value* section = parameters.Find(MainMenuContext::COLLECTION_SECTION_PARAMETER);
    if (!section)
        return SectionId::NONE;
    if (const auto id = section->TryGet<SectionId>())
        return *id;
    return ParseEnum<SectionId>(section->ToString()).value_or(SectionId::NONE);
}

} // namespace

void MainMenuContext::Describe(Fields<MainMenuContext>& fields) {
    using Self = MainMenuContext;
    fields.Inherit<ViewContext>();
    fields.Add("m_MainMenuView", &Self::m_MainMenuView).Add("m_SettingsPanel", &Self::m_SettingsPanel);
    fields.Add("m_VFXService", &Self::m_VFXService).Add("m_PayoffOverlay", &Self::m_PayoffOverlay);
    fields.Add("m_FreeStyleCard", &Self::m_FreeStyleCard).Add("m_AlbumCard", &Self::m_AlbumCard);
    fields.Add("m_DailyManiCard", &Self::m_DailyManiCard);
    fields.Add("m_ScrollController", &Self::m_ScrollController);
    fields.Add("m_FrontDoorAnchor", &Self::m_FrontDoorAnchor);
    fields.Method("RewardPayoffStarted", &Self::RewardPayoffStarted);
    fields.Method("ShowSettings", &Self::ShowSettings);
}

void MainMenuContext::OnViewLoaded(const ValueTable& parameters) {
    // Saves round the step down, so one made during the first gift would start the introduction again.
    FtuxService& ftux = menu::Ftux();
    if (menu::Progression().CurrentLevel() > 0 && ftux.CurrentFtuxStep() <= FIRST_DAILY_MANI)
        ftux.SetCurrentFtuxStep(FREESTYLE_INTRO);

    if (m_VFXService)
        m_VFXService->Initialize();
    m_ScrollController->Initialize(StartingSection(parameters));
    // Reads the tutorial step, so it must follow the correction above: a step just set to
    // FREESTYLE_INTRO still hides the free style card.
    HideCardsNotYetIntroduced();
    m_DailyManiCard->CanUpdateState = CanUpdateDailyManiCardState;

    m_ShouldPanAtStart = FlowUtilities::IsFromLaunch() || ftux.CurrentFtuxStep() < REWARD_PAYOFF;
    if (m_ShouldPanAtStart)
        StandAtFrontDoor();
    // The gift, like the pan, waits for the iris to open, so it must be shut whichever way we came.
    if (m_ShouldPanAtStart || menu::Progression().IsInPayoff())
        SceneTransitionManager::Instance().HideScreenImmediate(kWhite);
    ViewContext::OnViewLoaded(parameters);
}

// The comparisons include the introducing step itself, so a card is still hidden on the visit that
// is to present it. The album goes by the progression instead of a step.
void MainMenuContext::HideCardsNotYetIntroduced() {
    const eFtuxStepsType step = menu::Ftux().CurrentFtuxStep();
    if (step <= FIRST_DAILY_MANI_INTRO)
        m_DailyManiCard->Deactivate(false);
    if (step <= FREESTYLE_INTRO)
        m_FreeStyleCard->Deactivate(false);
    if (!menu::Progression().CanDisplayAlbum())
        m_AlbumCard->Deactivate(false);
}

// Scrolling is locked even without an anchor, and OnOpeningScrollComplete unlocks it at the end of
// the pan.
void MainMenuContext::StandAtFrontDoor() {
    if (m_FrontDoorAnchor)
        m_ScrollController->ScrollTo(m_FrontDoorAnchor->Position(), 0.1f);
    m_ScrollController->ScrollingDisabled = true;
}

void MainMenuContext::OnViewOpened() {
    // The state hears OnOpeningScreenShown only through this callback, so a visit that finds the
    // screen already visible gets neither the pan nor that call.
    if (auto& iris = SceneTransitionManager::Instance(); iris.IsScreenHidden())
        iris.ShowScreenCutout({}, {this, &MainMenuContext::OnOpeningScreenShown}, 1, kWhite);
    ViewContext::OnViewOpened();
}

void MainMenuContext::OnOpeningScreenShown() {
    if (m_ShouldPanAtStart)
        m_ScrollController->ScrollTo(SectionId::HUB, PAN_TIME,
                                     {this, &MainMenuContext::OnOpeningScrollComplete});
    if (const auto state = m_CurrentState.As<MainMenuState>())
        state->OnOpeningScreenShown();
}

void MainMenuContext::OnOpeningScrollComplete() {
    m_ScrollController->ScrollingDisabled = false;
    if (const auto state = m_CurrentState.As<MainMenuState>())
        state->OnOpeningScrollComplete();
}

void MainMenuContext::CloseView(const ValueTable& parameters) {
    ViewContext::CloseView(parameters);
    if (m_VFXService)
        m_VFXService->Cleanup();
    EndEffects();
}

void MainMenuContext::OnDestroy() {
    EndEffects();
    ViewContext::OnDestroy();
}

void MainMenuContext::EndEffects() {
    // Instances are destroyed through their handles, so this comes before the handles are
    // unloaded.
    AssetLoaderExtension::DestroyAsset(this, m_OverlayHandle, m_Overlay);
    AssetLoaderExtension::DestroyAsset(this, m_GodRaysHandle, m_GodRays);
    AssetLoaderExtension::Unload(this, m_OverlayHandle);
    AssetLoaderExtension::Unload(this, m_GodRaysHandle);
}

void MainMenuContext::LoadOverlay() {
    // The handle is set as soon as loading starts, so it also stops a second request while the
    // first is under way. A caller may therefore find GetOverlay() still null and has to wait for
    // OnOverlayReady.
    if (!m_OverlayHandle)
        m_OverlayHandle =
            AssetLoaderExtension::Load(this, "Overlay", {this, &MainMenuContext::OnOverlayLoaded});
}

void MainMenuContext::LoadGodRays() {
    if (!m_GodRaysHandle)
        m_GodRaysHandle =
            AssetLoaderExtension::Load(this, "GiftGodRays", {this, &MainMenuContext::OnGodRaysLoaded});
}

void MainMenuContext::OnOverlayLoaded() {
    const auto keep = [this](Ref<Overlay> overlay) {
        m_Overlay = overlay;
        // The overlay is stored first, so that listeners can already fetch it. The exchange
        // empties the member before the raise, so a listener added meanwhile goes into the fresh
        // event and is not caught up in this one.
        std::exchange(OnOverlayReady, {}).Raise();
    };
    AssetLoaderExtension::InstantiateAsync<Overlay>(this, m_OverlayHandle, {this, keep}, &Object(), false);
}

void MainMenuContext::OnGodRaysLoaded() {
    const auto keep = [this](Ref<ObjectRotator> rays) {
        m_GodRays = rays;
        std::exchange(OnGodRaysReady, {}).Raise();
    };
    AssetLoaderExtension::InstantiateAsync<ObjectRotator>(this, m_GodRaysHandle, {this, keep}, &Object());
}

void MainMenuContext::RewardPayoffStarted() {
    m_PayoffOverlay->SetEnabled(true);
}

void MainMenuContext::RewardPayoffEnded() {
    m_PayoffOverlay->SetEnabled(false);
}

void MainMenuContext::FadePayoffOverlay(float alpha, float seconds) {
    Tweens::Fade(m_PayoffOverlay->GetMaterial(), alpha, seconds);
}

void MainMenuContext::ShowSettings() {
    if (m_SettingsPanel)
        m_SettingsPanel->Show();
}

void MainMenuState::Describe(Fields<MainMenuState>& fields) {
    fields.Add("m_Id", &MainMenuState::m_Id).Add("m_NextStateId", &MainMenuState::m_NextStateId);
}

void MainMenuState::AssignContext(Context* context) {
    ViewState::AssignContext(context);
    m_StateId = EnumName(m_Id);
    // The cast gives null for another kind of context, and Menu() dereferences the result
    // unchecked, so these states belong only in a MainMenuContext. The id is the enum's name
    // because GetNextStateId returns the same form.
    m_MainMenuContext = dynamic_cast<MainMenuContext*>(context);
}

} // namespace plumette
