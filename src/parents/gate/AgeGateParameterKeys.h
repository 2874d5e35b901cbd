#pragma once

#include "ui/views/ViewParameterKeys.h"

namespace plumette {

/// The flow parameters of the gate screens: the contract between whoever asks for a gate and its view.
struct AgeGateParameterKeys : ViewParameterKeys {
    /// A `Callback<>`.
    static constexpr const char* OPENED_ACTION = "OPENED_ACTION";
    /// A `Callback<AgeGate::eResult>`.
    static constexpr const char* CLOSED_ACTION = "CLOSED_ACTION";
    /// Selects a configured override, and names the telemetry.
    static constexpr const char* AGE_GATE_FIRING_LOCATION = "AGE_GATE_FIRING_LOCATION";
    /// A table, or a `std::shared_ptr<ValueTable>`.
    static constexpr const char* CHALLENGE_PARAMETERS = "CHALLENGE_PARAMETERS";
    static constexpr const char* CHALLENGE_TYPE = "CHALLENGE_TYPE";
    static constexpr const char* MAX_ATTEMPTS = "MAX_ATTEMPTS";
    /// Comes back with the result. A `Ref<SceneObject>` is sent "OnAgeGateClosed".
    static constexpr const char* PARAMETER = "PARAMETER";
    static constexpr const char* RESULT = "RESULT";
    static constexpr const char* SAVE_BIRTHYEAR = "SAVE_BIRTHYEAR";
    static constexpr const char* SHOW_CHALLENGE_MESSAGE = "SHOW_CHALLENGE_MESSAGE";
    static constexpr const char* SHOW_TITLE = "SHOW_TITLE";
    /// Despite its name, whether there is a close button.
    static constexpr const char* SHOW_CLOSE_MESSAGE = "SHOW_CLOSE_MESSAGE";
    static constexpr const char* SHOW_RESULT_MESSAGE = "SHOW_RESULT_MESSAGE";
    static constexpr const char* SHOW_NOTE_MESSAGE = "SHOW_NOTE_MESSAGE";
    static constexpr const char* FULL_SCREEN_CLOSE_BUTTON = "FULL_SCREEN_CLOSE_BUTTON";
    static constexpr const char* NOTE_MESSAGE = "NOTE_MESSAGE";
};

/// What the challenges that show an app's picture read from a request's ChallengeParameters.
struct ChallengeParameterKeys {
    // Each a `std::shared_ptr<Texture>`.
    static constexpr const char* IMAGE = "IMAGE_SHAPE_GATE";
    static constexpr const char* MASK = "MASK_SHAPE_GATE";

    static constexpr const char* APP_NAME = "APP_NAME";
    /// With any value, the gate leads to a web page instead of an app.
    static constexpr const char* EXTERNAL_URL = "EXTERNAL_URL";
    /// True moves the gate to the network hub's layer.
    static constexpr const char* SHOULD_CHANGE_LAYER = "ShouldChangeLayer";
    /// In seconds.
    static constexpr const char* MESSAGE_DISPLAY_DELAY_DURATION = "MESSAGE_DISPLAY_DELAY_DURATION";
};

} // namespace plumette
