/*
 * Runs the sliding promotion tray, from its layout and label to the tap that leads to a store
 * page. State, location and configuration live in CrossPromoDrawer, and the code here asks it for
 * them when needed, checking that it exists. The view first records its authored scales and only
 * then applies a configuration, because scaling multiplies those records. Opening and closing move
 * the panels and raise events, and the end of a slide out triggers the last clean-up. A tap on an
 * entry is recorded first and then ends in an opinion popup, an age gate or the store.
 */
#include "crosspromo/tray/CrossPromoUI.h"

#include "base/Text.h"
#include "content/localisation/components/LocalizedText.h"
#include "crosspromo/network/VeltoNetworkService.h"
#include "crosspromo/tray/CrossPromoDrawer.h"
#include "crosspromo/tray/DrawerUserActivity.h"
#include "crosspromo/tray/UserInterest.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Time.h"
#include "engine/text/TextMesh.h"
#include "framework/core/Veltolog.h"
#include "framework/flow/FlowManager.h"
#include "game/trays/ItemContainer.h"
#include "media/audio/AudioManager.h"
#include "parents/gate/AgeGateBuilder.h"
#include "parents/gate/AgeGateTelemetry.h"
#include "telemetry/core/VeltoTelemetry.h"
#include "toolkit/color/ColorExtensions.h"
#include "ui/styles/VUIStyleResource.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UIPanel.h"

namespace plumette {
namespace {

// A missing button gives a null reference, so callers can test the button and its object in a
// single condition.
Ref<SceneObject> ObjectOf(const Ref<UIButton>& button) {
    return button ? Ref<SceneObject>(&button->Object()) : nullptr;
}

// Gives null while there is no drawer. A caller that gets a configuration back therefore also
// knows that a drawer existed at that moment.
std::shared_ptr<CrossPromoConfiguration> DrawerConfiguration() {
    return CrossPromoDrawer::IsInstanceNull() ? nullptr : CrossPromoDrawer::Instance().Configuration();
}

} // namespace

// Repositioning for a scaled tray.

void ResettableRepositionToResizeCam::Describe(Fields<ResettableRepositionToResizeCam>& fields) {
    fields.Inherit<RepositionToResizeCam>();
    fields.Add("m_Scaler", &ResettableRepositionToResizeCam::m_Scaler);
}

// Multiplies the view size by the safe area ratios, if respected, and by the scaler. A view of
// 2000 x 1000 with a scaler of {0.75, 1} and no safe area counts as 1500 x 1000. Since the scaler
// is part of the compared size, a new scaler is noticed even without forcing.
void ResettableRepositionToResizeCam::Refresh(bool forceReposition) {
    if (!m_Camera)
        Setup();
    const Vec2 size = m_Camera->ViewSize() *
                      (m_RespectSafeArea ? GetSafeAreaRatiosForSymmetricInsets() : Vec2(1)) * m_Scaler;
    // The size is stored only when repositioning is allowed. While ShouldReposition refuses, the
    // old size stays and a later refresh sees the difference again.
    if ((forceReposition || size != m_ScreenSize) && ShouldReposition()) {
        m_ScreenSize = size;
        Reposition();
    }
}

// The list of entries.

void CrossPromoScrollData::RefreshComponentList() {
    // Fetched once for the whole pass. Without a configuration no child passes the test below, so
    // the list ends up empty rather than keeping old entries.
    const auto config = DrawerConfiguration();
    m_ComponentList.clear();
    for (const Ref<SceneObject>& child : Object().Children()) {
        SceneObject& object = *child;
        const Ref<ScrollDataItem> entry = object.GetComponent<ScrollDataItem>();
        if (object.IsActive() && entry && entry->IsEnabled() && config && config->Item(entry->ItemId()))
            m_ComponentList.push_back(entry);
    }
}

// The view.

void CrossPromoUI::Describe(Fields<CrossPromoUI>& fields) {
    // Binds names to the members that are set from outside. Run-time state such as
    // m_CurrentPosition or m_IsVisible is not listed and starts from the defaults in the header.
    fields.Add("m_Background", &CrossPromoUI::m_Background)
        .Add("m_DarkenedBackgrounds", &CrossPromoUI::m_DarkenedBackgrounds)
        .Add("m_AdvertisementTextBackground", &CrossPromoUI::m_AdvertisementTextBackground)
        .Add("m_AdvertisementText", &CrossPromoUI::m_AdvertisementText)
        .Add("m_Root", &CrossPromoUI::m_Root)
        .Add("m_TouchBlocker", &CrossPromoUI::m_TouchBlocker)
        .Add("m_Panel", &CrossPromoUI::m_Panel)
        .Add("m_TopPanel", &CrossPromoUI::m_TopPanel)
        .Add("m_BottomPanel", &CrossPromoUI::m_BottomPanel)
        .Add("m_ScrollLimitParent", &CrossPromoUI::m_ScrollLimitParent)
        .Add("m_TrayButtonParent", &CrossPromoUI::m_TrayButtonParent)
        .Add("m_AdvertisementTextResize", &CrossPromoUI::m_AdvertisementTextResize)
        .Add("m_HideButtonResize", &CrossPromoUI::m_HideButtonResize)
        .Add("m_TopScreenAnchor", &CrossPromoUI::m_TopScreenAnchor)
        .Add("m_BottomScreenAnchor", &CrossPromoUI::m_BottomScreenAnchor)
        .Add("m_HideButtonAnchor", &CrossPromoUI::m_HideButtonAnchor)
        .Add("m_HideOffscreenAnchor", &CrossPromoUI::m_HideOffscreenAnchor)
        .Add("m_TopShowTrayButtonParent", &CrossPromoUI::m_TopShowTrayButtonParent)
        .Add("m_TopHideTrayButtonParent", &CrossPromoUI::m_TopHideTrayButtonParent)
        .Add("m_BottomShowTrayButtonParent", &CrossPromoUI::m_BottomShowTrayButtonParent)
        .Add("m_BottomHideTrayButtonParent", &CrossPromoUI::m_BottomHideTrayButtonParent)
        .Add("m_TopShowTrayButton", &CrossPromoUI::m_TopShowTrayButton)
        .Add("m_TopHideTrayButton", &CrossPromoUI::m_TopHideTrayButton)
        .Add("m_BottomShowTrayButton", &CrossPromoUI::m_BottomShowTrayButton)
        .Add("m_BottomHideTrayButton", &CrossPromoUI::m_BottomHideTrayButton)
        .Add("m_HideButtonBottom", &CrossPromoUI::m_HideButtonBottom)
        .Add("m_HideButtonTop", &CrossPromoUI::m_HideButtonTop)
        .Add("m_AdTextWithButtonPosition", &CrossPromoUI::m_AdTextWithButtonPosition)
        .Add("m_AdTextNoButtonPosition", &CrossPromoUI::m_AdTextNoButtonPosition);
}

void CrossPromoUI::SetActive(const Ref<SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

// The order matters here: the authored scales are recorded before m_InitialSizesSet allows
// scaling, the tray is anchored and hidden next, and only then is a configuration applied. The
// colours come last because a missing style leaves the method early.
void CrossPromoUI::OnStart() {
    CrossPromoDrawer::ConfigurationUpdated().AddOnce(this, &CrossPromoUI::OnConfigurationUpdated);
    SetActive(m_HideButtonAnchor, false);
    SetActive(m_HideOffscreenAnchor, false);
    for (const Ref<UIButton>& button :
         {m_TopShowTrayButton, m_TopHideTrayButton, m_BottomShowTrayButton, m_BottomHideTrayButton})
        if (button)
            button->ButtonFiredResponse.AddOnce(this, &CrossPromoUI::OnTrayButtonFired);
    for (const Ref<UIButton>& button : {m_HideButtonBottom, m_HideButtonTop})
        if (button)
            button->ButtonFiredResponse.AddOnce(this, &CrossPromoUI::OnHideButtonFired);
    if (m_Panel)
        m_Panel->PanelAnimationComplete.AddOnce(this, &CrossPromoUI::OnPanelAnimationComplete);
    // UpdateTrayScale multiplies these recorded scales instead of the current ones. Applying a
    // factor of 1.2 twice thus gives 1.2 and not 1.44.
    if (m_TopPanel && m_TopPanel->Object().GetTransform().Parent())
        m_TopPanelParentScale = m_TopPanel->Object().GetTransform().Parent()->LocalScale();
    if (m_BottomPanel && m_BottomPanel->Object().GetTransform().Parent())
        m_BottomPanelParentScale = m_BottomPanel->Object().GetTransform().Parent()->LocalScale();
    if (m_ScrollLimitParent)
        m_ScrollLimitScale = m_ScrollLimitParent->GetTransform().LocalScale();
    // Switched off so that their OnFrame does not refresh them. From here on they move when
    // UpdateTrayScale or UpdateAdvertisementText calls Refresh(true).
    for (const auto& resize : {m_TrayButtonParent, m_AdvertisementTextResize, m_HideButtonResize})
        if (resize)
            resize->SetEnabled(false);
    // Must be set before OnConfigurationUpdated is called below, or UpdateTrayScale would return
    // without doing anything.
    m_InitialSizesSet = true;
    // Out of sight, as the controller's first state has it, until a screen enables a location: a game started
    // on another screen than the landing page shows no tray.
    SetToAnchor(m_CurrentPosition);
    for (const Ref<UIPanel>& panel : {m_TopPanel, m_BottomPanel})
        if (panel)
            panel->HideImmediate();
    UpdateTrayButton();

    // The document's first answer may have come before this start.
    if (!CrossPromoDrawer::IsInstanceNull() && CrossPromoDrawer::Instance().UI() == this)
        OnConfigurationUpdated(*CrossPromoDrawer::Instance().Configuration());

    const StylePtr style = VUIStyle::Style();
    if (!style) {
        Veltolog::LogWarning(LOG_TAG,
                             "There currently is no Style set to choose material colours with for your "
                             "tray. Is your VUIStyle scriptable asset missing a reference?");
        return;
    }
    if (m_Background)
        m_Background->GetMaterial()->SetColor("_Color", style->PrimaryColor);
    // The first renderer supplies the material for the whole group. If the first entry is null,
    // none of them is darkened, whatever follows it in the list.
    if (!m_DarkenedBackgrounds.empty() && m_DarkenedBackgrounds.front()) {
        const std::shared_ptr<Material>& darkened = m_DarkenedBackgrounds.front()->GetMaterial();
        darkened->SetColor("_Color", Darken(style->PrimaryColor, 0.5f));
        // Sharing one material lets the single colour set above reach the whole group.
        for (const Ref<Renderer>& renderer : m_DarkenedBackgrounds)
            if (renderer)
                renderer->SetSharedMaterial(darkened);
    }
}

// The event is reached through the class and not through this object, so it can outlive the view
// and would go on calling a destroyed one.
void CrossPromoUI::OnDestroy() {
    CrossPromoDrawer::ConfigurationUpdated().RemoveAll(this);
}

// The timer advances only through this call. It does not exist until the tray is first opened.
void CrossPromoUI::OnFrame() {
    if (m_TimeSpentInView)
        m_TimeSpentInView->Update();
}

// Runs for the configuration event and also directly from OnStart. The scale comes before the
// label, because UpdateAdvertisementText uses m_InverseTrayScaler to size the background.
void CrossPromoUI::OnConfigurationUpdated(const CrossPromoConfiguration& config) {
    for (const Ref<UIPanel>& panel : {m_Panel, m_TopPanel, m_BottomPanel})
        if (panel)
            panel->m_AnimationDuration = config.TrayPopUpTime();
    UpdateTrayScale(config);
    UpdateAdvertisementText(config);
}

// Scales the tray by how elongated the screen is compared with the target ratio. With a scaler of
// 1, a target of 1.5 and a screen of 2000 x 1000, the aspect is 2, s is about 1.33 and the inverse
// is 0.75. A zero scaler or target would lead to a division by zero, so both leave the old scale
// in place and raise no event.
void CrossPromoUI::UpdateTrayScale(const CrossPromoConfiguration& config) {
    if (!m_InitialSizesSet || CrossPromoDrawer::IsInstanceNull() || config.TrayScaler() == 0 ||
        config.TrayTargetAspectRatio() == 0)
        return;
    const Vec2 screen(Screen::Size());
    // Longer side over shorter side, so portrait and landscape give the same ratio. The lower
    // bound of 1 keeps a screen of size zero from dividing by zero.
    const float aspect = std::max(screen.x, screen.y) / std::max(1.0f, std::min(screen.x, screen.y));
    const float s = config.TrayScaler() * aspect / config.TrayTargetAspectRatio();
    m_InverseTrayScaler = 1 / s;
    if (m_TopPanel && m_TopPanel->Object().GetTransform().Parent())
        m_TopPanel->Object().GetTransform().Parent()->SetLocalScale(m_TopPanelParentScale * s);
    if (m_BottomPanel && m_BottomPanel->Object().GetTransform().Parent())
        m_BottomPanel->Object().GetTransform().Parent()->SetLocalScale(m_BottomPanelParentScale * s);
    // The scroll limits and the three resizers below get the inverse factor, which cancels the
    // enlargement of the tray around them: 1.33 times 0.75 is 1 again.
    if (m_ScrollLimitParent)
        m_ScrollLimitParent->GetTransform().SetLocalScale(m_ScrollLimitScale * m_InverseTrayScaler);
    for (const auto& resize : {m_TrayButtonParent, m_AdvertisementTextResize, m_HideButtonResize}) {
        if (resize) {
            // Only the horizontal extent is scaled; the vertical one keeps its factor of 1. The
            // forced refresh is needed because OnStart disabled these components.
            resize->SetScaler({m_InverseTrayScaler, 1});
            resize->Refresh(true);
        }
    }
    TrayScaleChange(s);
}

// Moves the tray to the other edge and leaves the main panel hidden there. The hidden offset
// points away from the screen: +160 at the top, -160 at the bottom.
void CrossPromoUI::SetToAnchor(eScreenPosition position) {
    m_CurrentPosition = position;
    const bool top = position == eScreenPosition::TOP;
    const float offset = top ? HIDDEN_POS_DIFFERENCE : -HIDDEN_POS_DIFFERENCE;
    const Ref<SceneObject> anchor = top ? m_TopScreenAnchor : m_BottomScreenAnchor;
    if (m_Panel) {
        // The panel goes back to its origin before Initialize, so that a position left over from a
        // slide is not what it starts from. The new offset has to be in place before
        // HideImmediate, which puts the panel at its hidden place.
        m_Panel->GetTransform().SetLocalPosition(Vec3(0));
        m_Panel->Initialize();
        m_Panel->m_HiddenPositionDiff = {0, offset, 0};
        m_Panel->HideImmediate();
    }
    if (m_Root && anchor)
        m_Root->SetParent(anchor.Get(), Keep::LocalPose);
}

void CrossPromoUI::SetTrayButtonParentActive(bool active) {
    if (m_TrayButtonParent)
        m_TrayButtonParent->Object().SetActive(active);
}

// Does nothing unless the main panel is hidden, so calling it on an open tray raises no second
// TrayOpened and does not restart the timer.
void CrossPromoUI::Show() {
    if (!m_Panel || !m_Panel->IsHidden())
        return;
    // Set before the event, so that a listener asking IsTrayOpen already gets true.
    m_IsTrayOpen = true;
    TrayOpened();
    DrawerUserActivity::OpenVNDrawer();
    DrawerUserActivity::AddTelemetry(DrawerUserActivity::DRAWER_DISPLAYED, "true");
    // The label is laid out again at each opening, because its position depends on whether the
    // current location lets the tray be closed.
    if (const auto config = DrawerConfiguration())
        UpdateAdvertisementText(*config);
    SetCloseButtonVisible(true);
    UpdateTrayButton();
    // While the view is invisible these parts stay off. SetVisible turns them on later if the
    // drawer's state is still SHOW.
    if (m_IsVisible) {
        SetActive(m_HideOffscreenAnchor, true);
        SetTrayButtonParentActive(true);
    }
    if (!AudioManager::IsInstanceNull())
        AudioManager::Instance().PlaySFX(TRAY_IN_SFX);
    for (const Ref<UIPanel>& panel : {m_Panel, m_TopPanel, m_BottomPanel})
        if (panel)
            panel->Show(true, true, false);
    // Every opening counts towards the time in view, not only the first.
    if (!m_TimeSpentInView) {
        // Created once and kept for later openings, so the callback is added a single time and one
        // finished second is not counted twice.
        m_TimeSpentInView = std::make_unique<Timer>(1.0f);
        m_TimeSpentInView->m_OnDone.Add(this, &CrossPromoUI::OnTimerDone);
    }
    m_TimeSpentInView->Start(1.0f);
}

// Adds the finished second to the total, reports the total and starts the next second. The time
// has to be read before Reset. The total is rounded down for the report, so 2.98 is sent as 2.
void CrossPromoUI::OnTimerDone() {
    m_TotalTimeSpent += m_TimeSpentInView->TimeSpent();
    DrawerUserActivity::AddTelemetry(DrawerUserActivity::DURATION,
                                     std::to_string(static_cast<long long>(std::floor(m_TotalTimeSpent))));
    m_TimeSpentInView->Reset();
    m_TimeSpentInView->Start(1.0f);
}

// Closes the main panel, at once or with a slide. With hideTrayButton the top and bottom panels go
// as well and the method ends there, so trayHasContent counts only when the buttons may stay.
void CrossPromoUI::Hide(bool hideImmediately, bool hideTrayButton, bool trayHasContent) {
    // Raised only if the panel was not hidden yet, so hiding a hidden tray stays silent. Listeners
    // run before m_IsTrayOpen is cleared and still read true from it.
    if (m_Panel && !m_Panel->IsHidden())
        TrayClosed();
    m_IsTrayOpen = false;
    if (m_TimeSpentInView)
        m_TimeSpentInView->Stop();

    // Without a slide, the buttons and the offscreen anchor are updated right here. The sliding
    // branch leaves that to OnPanelAnimationComplete, so they do not change while the tray is
    // still moving.
    if (hideImmediately) {
        SetActive(m_HideOffscreenAnchor, false);
        UpdateTrayButton();
        if (m_Panel)
            m_Panel->HideImmediate();
        if (hideTrayButton) {
            SetActive(m_TouchBlocker, false);
            for (const Ref<UIPanel>& panel : {m_TopPanel, m_BottomPanel})
                if (panel)
                    panel->HideImmediate();
            return;
        }
    } else {
        if (!AudioManager::IsInstanceNull())
            AudioManager::Instance().PlaySFX(TRAY_OUT_SFX);
        if (m_Panel)
            m_Panel->Hide(true, true, false);
        if (hideTrayButton) {
            for (const Ref<UIPanel>& panel : {m_TopPanel, m_BottomPanel})
                if (panel)
                    panel->Hide(true, true, false);
            return;
        }
    }
    // Reached only when the buttons may stay. Showing the top and bottom panels keeps a button on
    // screen with which a tray that has entries can be opened again.
    if (trayHasContent) {
        if (m_IsVisible)
            SetTrayButtonParentActive(true);
        for (const Ref<UIPanel>& panel : {m_TopPanel, m_BottomPanel})
            if (panel)
                panel->Show(true, true, false);
    }
}

// Chooses at most one of the four button holders from the drawer's state and the current edge. It
// first switches them all off, so a change of edge or state leaves no old button behind.
void CrossPromoUI::UpdateTrayButton() {
    const bool enabled = !CrossPromoDrawer::IsInstanceNull() && CrossPromoDrawer::Instance().IsActive();
    // Without a drawer the state counts as one without a button, which ends in the early return
    // below.
    const auto state = CrossPromoDrawer::IsInstanceNull()
                           ? CrossPromoController::eState::HIDE_WITHOUT_TRAY_BUTTON
                           : CrossPromoDrawer::Instance().CurrentState();
    const bool withButton = enabled && state != CrossPromoController::eState::HIDE_WITHOUT_TRAY_BUTTON &&
                            state != CrossPromoController::eState::HIDE_IMMEDIATE_WITHOUT_TRAY_BUTTON;
    for (const auto& holder : {m_TopShowTrayButtonParent, m_TopHideTrayButtonParent,
                               m_BottomShowTrayButtonParent, m_BottomHideTrayButtonParent})
        SetActive(holder, false);
    if (!withButton)
        return;
    // The holders are crossed: at the bottom edge the buttons sit on the tray's top side, and the other way.
    const bool open = state == CrossPromoController::eState::SHOW;
    // For example, a tray at the bottom in state SHOW activates m_TopShowTrayButtonParent; in
    // another state that keeps its button it activates m_TopHideTrayButtonParent.
    const bool bottom = m_CurrentPosition == eScreenPosition::BOTTOM;
    SetActive(bottom ? m_TopShowTrayButtonParent : m_BottomShowTrayButtonParent, open);
    SetActive(bottom ? m_TopHideTrayButtonParent : m_BottomHideTrayButtonParent, !open);
}

void CrossPromoUI::SetCloseButtonVisible(bool visible) {
    if (!m_HideButtonAnchor)
        return;
    const auto location =
        CrossPromoDrawer::IsInstanceNull() ? nullptr : CrossPromoDrawer::Instance().CurrentLocation();
    // A request to show the button is not enough: there must also be a current location, that
    // location must allow closing, and the view must be visible.
    m_HideButtonAnchor->SetActive(visible && location && location->m_AllowTrayToClose && m_IsVisible);
    // Crossed in the same way as the tray buttons: a tray at the bottom edge uses the top close
    // button, and a tray at the top uses the bottom one. The parents are switched, not the buttons
    // themselves.
    const bool bottom = m_CurrentPosition == eScreenPosition::BOTTOM;
    if (const Ref<SceneObject> top = ObjectOf(m_HideButtonTop); top && top->GetTransform().Parent())
        top->GetTransform().Parent()->Object().SetActive(bottom);
    if (const Ref<SceneObject> low = ObjectOf(m_HideButtonBottom); low && low->GetTransform().Parent())
        low->GetTransform().Parent()->Object().SetActive(!bottom);
}

// Places the label, sets its text and then fits the background around it. It is called for a new
// configuration and at each opening. Without a TextMesh the text is still set, but the anchor and
// background are left alone.
void CrossPromoUI::UpdateAdvertisementText(const CrossPromoConfiguration& config) {
    if (!m_AdvertisementText)
        return;
    using eAdTextPosition = CrossPromoConfiguration::eAdTextPosition;
    const eAdTextPosition side = config.AdTextPosition();
    const Ref<TextMesh> mesh = m_AdvertisementText->GetComponent<TextMesh>();
    // m_AdTextLastPosition starts out empty and so differs from either side, which makes the first
    // call set the anchor in any case.
    if (m_AdTextLastPosition != side && mesh)
        mesh->Anchor = side == eAdTextPosition::RIGHT ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft;

    const auto location =
        CrossPromoDrawer::IsInstanceNull() ? nullptr : CrossPromoDrawer::Instance().CurrentLocation();
    const bool closable = location && location->m_AllowTrayToClose;
    // The stored positions are for the left side, and the right side mirrors x. With the default
    // values, a right-hand label sits at 735 when the tray can be closed, which leaves room for
    // the button, and at 823.5 when it cannot. A left-hand label stays at -823.5 either way.
    Vec3 position =
        closable && side == eAdTextPosition::RIGHT ? m_AdTextWithButtonPosition : m_AdTextNoButtonPosition;
    if (side == eAdTextPosition::RIGHT)
        position.x = -position.x;
    if (m_AdvertisementTextResize) {
        // The resizer owns the position when there is one, so it gets a new starting point. The
        // refresh must be forced, because the screen size it compares may not have changed.
        m_AdvertisementTextResize->SetStartPosition(position);
        m_AdvertisementTextResize->Refresh(true);
    } else {
        m_AdvertisementText->GetTransform().SetLocalPosition(position);
    }

    // The text has to be set and refreshed before the bounds are measured below, or the background
    // would fit the previous wording.
    m_AdvertisementText->SetDefaultText(config.AdText());
    m_AdvertisementText->SetKey(config.AdTextLocalizationKey());
    m_AdvertisementText->RefreshText();

    if (m_AdvertisementTextBackground && mesh) {
        const Bounds bounds = mesh->WorldBounds();
        Transform& background = m_AdvertisementTextBackground->GetTransform();
        const Vec3 z = background.Position();
        background.SetPosition({bounds.center.x, bounds.center.y, z.z});
        // s is the tray's scale again, recovered from its inverse. The bounds are in world units
        // while the local scale is set inside the tray, hence the division: a text 175 wide plus a
        // padding of 25 at s = 2 gives a local width of 100.
        const float s = 1 / m_InverseTrayScaler;
        background.SetLocalScale({(bounds.size.x + ADVERTISEMENT_TEXT_BACKGROUND_PADDING.x) / s,
                                  (bounds.size.y + ADVERTISEMENT_TEXT_BACKGROUND_PADDING.y) / s,
                                  background.LocalScale().z});
    }
    m_AdTextLastPosition = side;
}

// Switches the whole view on or off, apart from whether the tray is open. Becoming visible
// instantly restores the parts that fit the current state. Becoming visible without instant puts
// the three panels in their hidden position, ready to slide in.
void CrossPromoUI::SetVisible(bool visible, bool instant) {
    // Has to come first, since SetCloseButtonVisible below reads it.
    m_IsVisible = visible;
    if (visible && instant) {
        if (CrossPromoDrawer::IsInstanceNull() ||
            CrossPromoDrawer::Instance().CurrentState() == CrossPromoController::eState::SHOW) {
            SetCloseButtonVisible(true);
            SetActive(m_HideOffscreenAnchor, true);
        }
        SetTrayButtonParentActive(true);
    } else if (visible) {
        for (const Ref<UIPanel>& panel : {m_Panel, m_TopPanel, m_BottomPanel})
            if (panel)
                panel->HideImmediate();
    } else {
        SetActive(m_HideButtonAnchor, false);
        SetActive(m_HideOffscreenAnchor, false);
        SetTrayButtonParentActive(false);
    }
    if (visible)
        Visible(instant);
    else
        Invisible(instant);
    SetActive(m_TouchBlocker, visible);
}

// Finishes a slide out. The end of a slide in needs nothing, because Show has already switched its
// parts on.
void CrossPromoUI::OnPanelAnimationComplete(bool isHidden) {
    if (!isHidden)
        return;
    UpdateTrayButton();
    SetActive(m_HideOffscreenAnchor, false);
    SetActive(m_HideButtonAnchor, false);
}

// One app.

void CrossPromoItem::Describe(Fields<CrossPromoItem>& fields) {
    fields.Add("m_Button", &CrossPromoItem::m_Button)
        .Add("m_Image", &CrossPromoItem::m_Image)
        .Add("m_Highlight", &CrossPromoItem::m_Highlight);
}

// Looks for the entry that carries the app code, first on the parent itself and then through an
// ItemContainer there. If neither has one, a tap skips the app telemetry and the opinion popup.
void CrossPromoItem::OnCreate() {
    if (m_Button)
        m_Button->ButtonFiredResponse.AddOnce(this, &CrossPromoItem::OnButtonFired);
    if (const Transform* parent = GetTransform().Parent()) {
        m_ParentScrollDataItem = parent->Object().GetComponent<ScrollDataItem>();
        if (!m_ParentScrollDataItem)
            if (const Ref<ItemContainer> container = parent->Object().GetComponent<ItemContainer>())
                m_ParentScrollDataItem = container->GetScrollDataItem();
    }
}

void CrossPromoItem::OnDestroy() {
    if (m_Button)
        m_Button->ButtonFiredResponse.RemoveAll(this);
    ButtonFired.Clear();
}

// A null texture leaves the material as it was, but the remembered icon is replaced even by null.
// OnButtonFired takes a null icon to mean that the image is not loaded yet.
void CrossPromoItem::SetTextures(std::shared_ptr<Texture> icon, std::shared_ptr<Texture> mask,
                                 std::shared_ptr<Texture> highlight) {
    m_AgeGateImage = icon;
    m_AgeGateMask = mask;
    if (m_Image) {
        if (icon)
            m_Image->GetMaterial()->SetTexture("_MainTex", icon);
        if (mask)
            m_Image->GetMaterial()->SetTexture("_SrcTex", mask);
    }
    if (m_Highlight && highlight)
        m_Highlight->GetMaterial()->SetTexture("_MainTex", highlight);
}

// The steps go from recording to leaving: listeners and telemetry first, then the opinion popup
// for an early concept, then the store directly if no gate is wanted, and otherwise the age gate,
// whose callbacks carry on from there.
void CrossPromoItem::OnButtonFired() {
    const auto config = DrawerConfiguration();
    if (!config)
        return;
    // With this setting on, a tap on an entry without an icon is dropped before any event or
    // telemetry.
    if (config->DisableAppButtonUntilLoaded() && !m_AgeGateImage)
        return;
    const std::string appCode = m_ParentScrollDataItem ? m_ParentScrollDataItem->ItemId() : std::string();
    ButtonFired(appCode);

    if (m_ParentScrollDataItem) {
        const auto app = config->Item(appCode);
        const std::string path = app ? app->TrayIconImagePath() : std::string();
        DrawerUserActivity::AddTelemetry(DrawerUserActivity::APP_NAME,
                                         std::string(SplitOnce(path, "_").first));
        DrawerUserActivity::AddTelemetry(DrawerUserActivity::APP_NAME_DETAILS, path);
        VeltoTelemetry::LogEvent("TapIconCrossPromoDrawer", {{"app", appCode}});
        DrawerUserActivity::IconTapped(appCode, path);
        // An early concept asks the child's opinion instead of leading to a store, and may have no store.
        if (app && app->CheckUserInterest()) {
            VeltoNetworkHubUserInterestService::PresentPopup(
                m_AgeGateImage, VeltoNetworkHubUserInterestView::eLocation::Drawer, eTappableAssetType::Ico);
            return;
        }
    }

    // The drawer can be used without a check here, because the configuration above came from it.
    if (!config->ShowAgeGate() || CrossPromoDrawer::Instance().SuppressExitGate()) {
        OpenProductPage(eStoreLoading::OPEN_STORE);
        return;
    }

    const auto app = config->Item(appCode);
    const std::string path = app ? app->TrayIconImagePath() : std::string();
    const std::string location = CrossPromoDrawer::Instance().CurrentLocationName();
    AgeGateBuilder gate;
    gate.ChallengeType = AgeGate::eChallengeType::EXIT_SHAPE_IMAGE;
    gate.Succeeded.Add(this, &CrossPromoItem::AgeGateSucceeded);
    gate.Closed.Add(this, &CrossPromoItem::OnAgeGateClosed);
    if (config->ShowAgeGateImage() && m_AgeGateImage)
        gate.ChallengeParameters[ChallengeParameterKeys::IMAGE] = Value::Of(m_AgeGateImage);
    gate.ChallengeParameters["MESSAGE_DISPLAY_DELAY_DURATION"] = Value(config->AgeGateMessageDisplayDelay());
    gate.ChallengeParameters[ChallengeParameterKeys::APP_NAME] =
        Value(app ? app->AppFullTitle() : std::string());
    gate.FlowParameters[AgeGateParameterKeys::AGE_GATE_FIRING_LOCATION] = Value(location);
    AgeGateTelemetry::AddProperty("entry_point", "Drawer");
    AgeGateTelemetry::AddProperty("entry_point_details", location);
    AgeGateTelemetry::AddProperty("creative_name", path);
    AgeGateTelemetry::AddProperty("app_name", appCode);
    AgeGateTelemetry::AddProperty("hub_type", "Drawer");
    // Started just before the gate opens; OnAgeGateClosed ends it and reports the duration.
    m_AgeGateDurationTracker.Begin();
    AgeGateTelemetry::OpenExitGate();
    // Sets the game's back button handlers aside while the gate is open, so that a press does not
    // also act on the screen behind it. This happens before ShowAgeGate, so a handler added by the
    // gate is not cleared along with them.
    if (!FlowManager::IsInstanceNull() && !FlowManager::Instance().OnBackButtonPressed.IsEmpty()) {
        m_SavedAndroidBackButtonPressed = FlowManager::Instance().OnBackButtonPressed;
        FlowManager::Instance().OnBackButtonPressed.Clear();
    }
    gate.ShowAgeGate();
}

// Takes the saved handlers out as it puts them back, so a second call does nothing. That matters
// because both AgeGateSucceeded and OnAgeGateClosed call it.
void CrossPromoItem::RestoreBackButton() {
    if (!FlowManager::IsInstanceNull() && m_SavedAndroidBackButtonPressed)
        FlowManager::Instance().OnBackButtonPressed =
            *std::exchange(m_SavedAndroidBackButtonPressed, std::nullopt);
}

// The back button is given back before the store page opens on top of the game.
void CrossPromoItem::AgeGateSucceeded() {
    RestoreBackButton();
    OpenProductPage(eStoreLoading::OPEN_STORE);
    if (!CrossPromoDrawer::IsInstanceNull())
        CrossPromoDrawer::Instance().ShouldSuppressExitGate();
}

// The reason and the duration are added before CloseExitGate, so that they are in place when the
// closing is reported. The duration is cut to a whole number.
void CrossPromoItem::OnAgeGateClosed(AgeGate::eResult result) {
    RestoreBackButton();
    AgeGateTelemetry::AddProperty("close_reason", EnumName(result));
    AgeGateTelemetry::AddProperty("duration",
                                  std::to_string(static_cast<long long>(m_AgeGateDurationTracker.End())));
    AgeGateTelemetry::CloseExitGate();
}

// Builds the campaign parameters anew on each call, since the location and the player's tiers may
// have changed since the last one.
void CrossPromoItem::OpenProductPage(eStoreLoading loadType) {
    m_StoreParameters.clear();
    const std::string location =
        CrossPromoDrawer::IsInstanceNull() ? "" : CrossPromoDrawer::Instance().CurrentLocationName();
    const VeltoNetworkConfiguration* network = VeltoNetworkService::Configuration();
    const VeltoNetworkUser* user = VeltoNetworkService::User();
    const std::string prefix = network ? network->CampaignTokenPrefix() : std::string();
    const std::string tierByLocale = user ? user->PlayerTierByLocale() : std::string();
    const std::string spendingTier = user ? user->PlayerSpendingTier() : std::string();
    // A missing part stays empty but keeps its underscore, so the order of the parts holds. Prefix
    // P, tiers A and B and location Main give P_A_B_Ico_Dra_Main; with no network, user or drawer
    // the token is ___Ico_Dra_.
    const std::string token =
        fmt::format("{}_{}_{}_{}_{}", prefix, tierByLocale, spendingTier, "Ico_Dra", location);
    m_StoreParameters["utm_campaign"] = Value(token);
    m_StoreParameters["utm_medium"] = Value("Ico");
    m_StoreParameters["utm_source"] = Value("Drawer");
    // Preloading shows the player nothing, so it does not count as a store prompt.
    if (loadType != eStoreLoading::PRELOAD_STORE)
        DrawerUserActivity::PromptStore(token);
    IAppDistributor* distributor = VeltoNetworkService::Distributer();
    switch (loadType) {
    case eStoreLoading::OPEN_STORE:
        DrawerUserActivity::OpenVNPromptDrawer();
        // Without a distributor no page opens.
        if (distributor)
            distributor->OpenProductPage(m_StoreKey, m_StoreParameters);
        break;
    case eStoreLoading::OPEN_PRELOADED_STORE:
        DrawerUserActivity::OpenVNPromptDrawer();
        if (distributor)
            distributor->OpenPreloadedProductPage(m_StoreKey, m_StoreParameters);
        break;
    case eStoreLoading::PRELOAD_STORE: break;
    }
}

} // namespace plumette
