#pragma once

#include "base/Event.h"

#include <initializer_list>

namespace plumette {

/// Something that the game offers to do from the settings screen.
class SettingsFunctionHandler {
public:
    explicit SettingsFunctionHandler(std::initializer_list<Callback<>> actions);

    void InvokeActions() const { Actions(); }

    Event<> Actions;
};

/// What resets the game's data. The settings offer it while SettingsConfiguration::ResetHandler holds one.
class ResetHandler : public SettingsFunctionHandler {
public:
    using SettingsFunctionHandler::SettingsFunctionHandler;

    /// On a yes, closes the prompt and then runs the actions.
    void ShowConfirmationPrompt() const;
};

} // namespace plumette
