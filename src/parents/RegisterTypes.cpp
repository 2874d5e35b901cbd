/*
 * Enters the types of the parents' area in the type registry, grouped by age gate, legal screens
 * and settings with credits. It also hands two launch functions to the scene system, to be run
 * before the first scene.
 */
#include "engine/scene/Scenes.h"
#include "engine/scene/TypeRegistry.h"
#include "parents/credits/Credits.h"
#include "parents/gate/AgeGateConfiguration.h"
#include "parents/gate/MixedAudienceAgeGate.h"
#include "parents/gate/challenges/TypedChallenges.h"
#include "parents/gate/legacy/LegacyAgeGateViews.h"
#include "parents/gate/ui/AgeGateNavigation.h"
#include "parents/gate/ui/AgeGateViewUI.h"
#include "parents/legal/LegalButtonEffects.h"
#include "parents/legal/LegalLayout.h"
#include "parents/legal/LegalRequirements.h"
#include "parents/legal/LegalViews.h"
#include "parents/settings/InfoMenuButton.h"
#include "parents/settings/SettingsButtonEffects.h"
#include "parents/settings/SettingsParts.h"
#include "parents/settings/SettingsView.h"
#include "parents/settings/sections/LanguageSection.h"
#include "parents/settings/sections/TextSections.h"

namespace plumette {

void RegisterParentsTypes(TypeRegistry& types) {
    // The types are template arguments, so a name that the includes do not declare stops the build
    // instead of failing at run time. A new type needs both its header above and a place in one of
    // these lists.
    types.Add<AgeGate, MixedAudienceAgeGate, AgeGateView, AccessCodeAgeGate>();
    types.Add<AgeGateViewUI, AgeGateKeypad, AgeGateKeypadButton, AgeGateLabels, ExitGateTitleText,
              ExitGateShirtGraphic>();
    types.Add<AgeGateNavigationLayout, AutoSelectCloseButton, AgeGateEventSystemInitializer>();
    types.Add<BirthYearAgeGateView, MultiplicationAgeGateView, SequenceAgeGateView, YearsAgeOldGateView>();

    types.Add<LegalRequirementsInitializer, LegalView, LegalPromptView, LegalLink>();
    // The legal:: qualifier matters, because the settings effects below register another
    // ESRBButtonEffect without it. Dropping it would name that one twice and leave this one out.
    types.Add<OpenLinkButtonEffect, TelemetryEventButtonEffect, legal::ESRBButtonEffect, ZQVESRBButtonEffect,
              ESRBTag>();
    types.Add<AdjustTextBasedOnLocale, AspectRatioHeightScaler, RelativeHeightScaler, UIScaleToParent>();

    types.Add<AuthoredSettings, SettingsView, InfoMenuButton, Credits>();
    types.Add<SettingsHeader, SettingsVersionText, SettingsNotchDodger, SwrveSandboxText,
              VeltoSettingsNavigationLayout, AdvertisementsSectionViewComponent>();
    types.Add<SettingsSection, MusicSection, SoundEffectsSection, VoiceoversSection, AdvertisementsSection,
              CreditsSection, HowToPlaySection, LanguageSection, LanguageToggleButton, ResetSection>();
    types.Add<AgeGateButtonEffect, OpenUrlButtonEffect, PrivacyPolicyButtonEffect, UserAgreementButtonEffect,
              HelpAndFaqOpenUrlButtonEffect, ESRBButtonEffect, MoreAppsButtonEffect,
              RateThisAppButtonEffect>();

    // Only the functions' addresses are passed, so neither launch step runs during registration
    // itself. The age gate's is handed over ahead of the settings' one.
    Scenes::BeforeFirstScene(&AgeGateInitializer::OnApplicationLaunch);
    Scenes::BeforeFirstScene(&SettingsInitializer::OnApplicationLaunch);
}

} // namespace plumette
