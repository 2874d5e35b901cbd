/*
 * Runs the gate's screen from load to close. Loading applies the request's parameters to the
 * controller m_AgeGate and to m_UI, then listens for the result; the result is kept in m_Result
 * and fires a flow action; closing logs it and hands it to the requester. Meanwhile the view holds
 * two global settings, multi-touch and the state of Random, which it saves before changing and
 * puts back on closing or on destruction, whichever comes first.
 */
#include "parents/gate/AgeGateView.h"

#include "base/Text.h"
#include "data/saving/SaveManager.h"
#include "engine/input/Input.h"
#include "framework/extensions/Lookups.h"
#include "framework/flow/FlowGraph.h"
#include "parents/gate/AgeGateBuilder.h"
#include "parents/gate/AgeGateTelemetry.h"
#include "parents/gate/challenges/AgeGateChallenge.h"
#include "parents/gate/ui/AgeGateInterfaces.h"
#include "platform/device/Clock.h"
#include "telemetry/core/VeltoTelemetry.h"
#include "toolkit/touch/TouchManager.h"
#include "ui/dialogs/DialogBuilder.h"
#include "ui/text/VUIText.h"

namespace plumette {

namespace {

using Keys = AgeGateParameterKeys;

// Takes the table either by shared pointer or by value, and returns a copy. A null pointer falls
// through to the second form, which ends in an empty table.
ValueTable ChallengeParametersOf(const Value& value) {
    const auto shared = value.GetOr<std::shared_ptr<ValueTable>>(nullptr);
    return shared ? *shared : value.GetOr(ValueTable());
}

} // namespace

void AgeGateView::Describe(Fields<AgeGateView>& fields) {
    fields.Inherit<VUIView>().Add("m_AgeGate", &AgeGateView::m_AgeGate);
}

AgeGate::eChallengeType AgeGateView::ParseChallengeType(const Value& value) {
    const auto* name = value.TryGet<std::string>();
    return name ? AgeGate::GetChallengeType(*name) : value.GetOr(AgeGate::eChallengeType::DEFAULT);
}

void AgeGateView::OnCreate() {
    VUIView::OnCreate();
    // May find nothing, so later uses of m_UI check it.
    m_UI = GetComponentInChildren<IAgeGateViewUI>(Search::IncludeInactive);
    // Has to be read before the next line turns multi-touch off, or the old setting would be lost.
    m_InputMultitouchEnabledValue = Input::IsMultiTouchEnabled();
    Input::SetMultiTouchEnabled(false);
    TouchManager::Instance().CancelAllTouches();
}

void AgeGateView::OnViewLoaded(const ValueTable& parameters) {
    VUIView::OnViewLoaded(parameters);
    // The questions neither follow from the game's own random numbers nor disturb them.
    m_RandomState = Random::Save();
    // Comes after the state is saved and before ChooseChallenge, so that questions drawn from here
    // on use the new seed. The cast keeps the low 32 bits of the ticks, the part that changes
    // fastest.
    Random::Seed(static_cast<std::uint32_t>(Clock::Now().Ticks()));

    m_Opened = GetValueOrDefault<Callback<>>(parameters, Keys::OPENED_ACTION);
    m_Closed = GetValueOrDefault<Callback<AgeGate::eResult>>(parameters, Keys::CLOSED_ACTION);
    m_Location = FromViewKey();
    m_ViewLoadedParameters = GetParameter(Keys::PARAMETER);
    // One case for the location keeps "shop" and "SHOP" under the same saved count and the same
    // event names.
    m_FiringLocation = ToUpper(GetValueOrDefault(parameters, Keys::AGE_GATE_FIRING_LOCATION, ""));

    // The options go first, so the gate has its ChallengeParameters before its kind can change.
    // The "Open" event follows both calls because its name contains the final kind.
    ApplyOptions(parameters);
    ChooseChallenge(parameters);
    VeltoTelemetry::LogEvent(
        gates::TelemetryEvents::FormatEventName(m_FiringLocation, m_AgeGate->ChallengeType(), "Open"));

    m_AgeGate->ResultReceived.Add(this, &AgeGateView::OnAgeGateResultReceived);
    if (m_UI)
        m_UI->CloseButtonAction.Add(this, &DialogBuilder::CloseDialog);
}

void AgeGateView::ApplyOptions(const ValueTable& parameters) {
    AgeGate& gate = *m_AgeGate;
    // The gate's present value is the fallback, so a request that leaves the key out changes
    // nothing.
    gate.SaveBirthYear = GetValueOrDefault(parameters, Keys::SAVE_BIRTHYEAR, gate.SaveBirthYear);
    gate.ShowResultMessage = GetValueOrDefault(parameters, Keys::SHOW_RESULT_MESSAGE, gate.ShowResultMessage);
    gate.ChallengeParameters = ChallengeParametersOf(GetParameter(Keys::CHALLENGE_PARAMETERS));

    // Three cases: a missing key leaves the UI as it is, while true and false are both passed on.
    // The test of isOn asks whether there is a value, not whether it is true.
    const auto applySwitch = [&](std::string_view key, void (IAgeGateViewUI::*set)(bool)) {
        if (const auto isOn = TryGetValue<bool>(parameters, key); isOn && m_UI)
            std::invoke(set, *m_UI, *isOn);
    };
    applySwitch(Keys::SHOW_CHALLENGE_MESSAGE, &IAgeGateViewUI::ShowChallengeMessage);
    applySwitch(Keys::SHOW_CLOSE_MESSAGE, &IAgeGateViewUI::ShowCloseButton);
    applySwitch(Keys::FULL_SCREEN_CLOSE_BUTTON, &IAgeGateViewUI::SetFullScreenCloseButtonEnabled);
    applySwitch(Keys::SHOW_NOTE_MESSAGE, &IAgeGateViewUI::ShowLeavingAppDisclaimer);
    applySwitch(Keys::SHOW_TITLE, &IAgeGateViewUI::ShowTitle);

    const std::string noteKey =
        GetValueOrDefault(parameters, Keys::NOTE_MESSAGE, AgeGateBuilder::kDefaultNote);
    if (gate.Labels)
        gate.Labels->SetValue(IAgeGateLabels::Line::BottomTitle,
                              VUIText::GetLocalizedText(noteKey, AgeGateBuilder::kDefaultNote));
}

// The controller has started with the configured kind. The location outranks that, and the request both.
void AgeGateView::ChooseChallenge(const ValueTable& parameters) {
    if (!m_FiringLocation.empty())
        m_AgeGate->CheckOverrideLocation(m_FiringLocation);
    // DEFAULT means that the request names no kind, so the one chosen so far stays.
    if (const auto type = ParseChallengeType(GetParameter(Keys::CHALLENGE_TYPE));
        type != AgeGate::eChallengeType::DEFAULT)
        m_AgeGate->SetChallengeType(type);
    // A missing, zero or negative count leaves the limit alone. A challenge keeps its own limit,
    // starting from its default, so this follows the choice of kind.
    if (const int maxAttempts = GetValueOrDefault<int>(parameters, Keys::MAX_ATTEMPTS); maxAttempts > 0)
        m_AgeGate->SetMaxRetryCount(maxAttempts);
}

void AgeGateView::OpenView(const ValueTable& parameters) {
    VUIView::OpenView(parameters);
    m_Opened();
}

// FAILED and CANCELLED both fire "CLOSE"; the RESULT parameter tells them apart. The result is
// stored before the action fires, since CloseView reads it, and the requester's callback waits
// until then.
void AgeGateView::OnAgeGateResultReceived(AgeGate::eResult result) {
    m_Result = result;
    const bool isSuccess = result == AgeGate::eResult::SUCCESS;
    if (isSuccess && !m_FiringLocation.empty())
        SendTelemetryAgeGateSuccess();
    DialogBuilder::TriggerFlowAction(
        isSuccess ? "SUCCESS" : "CLOSE",
        {{Keys::PARAMETER, m_ViewLoadedParameters}, {Keys::RESULT, Value::Of(result)}});
}

// Keeps a running count for each location across sessions. The first success at "SHOP" loads 0,
// saves 1 under "AGE_GATE_SUCCESSES_SHOP" and sets the property "SHOP_AgeGateSuccess" to "1".
void AgeGateView::SendTelemetryAgeGateSuccess() const {
    const std::string key = "AGE_GATE_SUCCESSES_" + m_FiringLocation;
    const int count = SaveManager::Instance().Load(key, 0) + 1;
    SaveManager::Instance().Save(key, count);
    VeltoTelemetry::SetUserProperty(m_FiringLocation + "_AgeGateSuccess", std::to_string(count));
}

void AgeGateView::CloseView(const ValueTable& parameters) {
    // Detached first, so that a late result can't change m_Result while the view closes.
    m_AgeGate->ResultReceived.Remove(this, &AgeGateView::OnAgeGateResultReceived);
    if (m_UI)
        m_UI->CloseButtonAction.RemoveAll(this);
    // The request's parameter may be a scene object, which is then told directly. Any other kind
    // of value gives an empty reference and is skipped.
    if (const auto receiver = m_ViewLoadedParameters.GetOr(Ref<SceneObject>()))
        receiver->SendMessage("OnAgeGateClosed", GetValueOrDefault(parameters, ActionNode::ACTION_PARAM, ""));

    VUIView::CloseView(parameters);
    LogCloseEvent();
    // Before the requester hears, since it may open a web view that saves and changes this setting too.
    RestoreMultiTouch();
    // Comes last, as the callback may start other screens. Without any result it passes CANCELLED,
    // the initial value.
    m_Closed(m_Result);
}

void AgeGateView::LogCloseEvent() const {
    const AgeGateChallenge* challenge = m_AgeGate->Challenge();
    VeltoTelemetry::LogEvent(
        "AgeGate", {{"result", EnumName(m_Result)},
                    {"type", EnumName(m_AgeGate->ChallengeType())},
                    {"location", m_FiringLocation.empty() ? m_Location : m_FiringLocation},
                    {"failedAttempts", std::to_string(challenge ? challenge->FailedAttemptsCount() : 0)}});
}

void AgeGateView::OnViewClosed() {
    RestoreRandomState();
    VUIView::OnViewClosed();
}

// The flow may take a popup away without closing it.
void AgeGateView::OnDestroy() {
    RestoreMultiTouch();
    RestoreRandomState();
    VUIView::OnDestroy();
}

// The exchange empties the saved state, so it is restored once. Otherwise OnDestroy, running after
// OnViewClosed, would set the game's random numbers back a second time.
void AgeGateView::RestoreRandomState() {
    if (const auto state = std::exchange(m_RandomState, std::nullopt))
        Random::Restore(*state);
}

// Works once, like RestoreRandomState: a second call must not overwrite a setting that someone
// else has changed since CloseView.
void AgeGateView::RestoreMultiTouch() {
    if (const auto wasEnabled = std::exchange(m_InputMultitouchEnabledValue, std::nullopt))
        Input::SetMultiTouchEnabled(*wasEnabled);
}

} // namespace plumette
