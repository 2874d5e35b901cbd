/*
 * Names the entries of the table that DialogBuilder fills and DialogPromptView reads. Some
 * constants differ from their strings, such as CONFIRM_BUTTON, which is "YES_BUTTON", so entries
 * written by hand must use the string.
 */
#pragma once

#include "ui/views/ViewParameterKeys.h"

namespace plumette {

/// The flow parameters of the dialog screen: the contract between whoever asks for it and its view.
struct DialogParameterKeys : ViewParameterKeys {
    // Holds a DialogBuilder::Buttons, which maps each button's text to its action; the view reads
    // it back as that same type.
    static constexpr const char* DYNAMIC_BUTTONS = "DYNAMIC_BUTTONS";
    // Holds a DialogBuilder::Content.
    static constexpr const char* DYNAMIC_CONTENT = "DYNAMIC_CONTENT";
    static constexpr const char* IS_BACKGROUND_BUTTON_ENABLED = "IS_BACKGROUND_BUTTON_ENABLED";
    static constexpr const char* IS_OVERLAY_ENABLED = "IS_OVERLAY_ENABLED";
    static constexpr const char* IS_LOCALIZED = "IS_LOCALIZED";
    static constexpr const char* IS_CLOSE_BUTTON_ACTIVE = "IS_CLOSE_BUTTON_ACTIVE";
    static constexpr const char* IS_INTERNET_ENABLED = "IS_INTERNET_ENABLED";
    // The builder sets this when there is a confirm text or a handler.
    static constexpr const char* IS_CONFIRM_BUTTON_ENABLED = "IS_CONFIRM_BUTTON_ENABLED";
    static constexpr const char* IS_CANCEL_BUTTON_ENABLED = "IS_CANCEL_BUTTON_ENABLED";

    /// Each holds a `Callback<>`.
    struct Actions {
        static constexpr const char* CANCELLED = "CANCELLED_ACTION";
        static constexpr const char* CLOSED = "CLOSED_ACTION";
        static constexpr const char* CONFIRMED = "CONFIRMED_ACTION";
        static constexpr const char* OPENED = "OPENED_ACTION";
    };

    // Each holds a string, except TEXT_SIZE_OVERRIDE, which holds an int.
    struct Text {
        static constexpr const char* CANCEL_BUTTON = "NO_BUTTON";
        static constexpr const char* CONFIRM_BUTTON = "YES_BUTTON";
        static constexpr const char* MESSAGE = "MESSAGE";
        static constexpr const char* SCROLLABLE_MESSAGE = "SCROLLABLE_MESSAGE";
        static constexpr const char* TITLE = "TITLE";
        static constexpr const char* TEXT_SIZE_OVERRIDE = "TEXT_SIZE_OVERRIDE";
    };
};

} // namespace plumette
