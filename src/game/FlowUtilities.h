#pragma once

#include "base/Event.h"
#include "base/Value.h"

/// The game's own action keys, and shortcuts for its frequent changes of screen.
namespace plumette::FlowUtilities {

constexpr const char* GO_TO_PLACE_NAILS = "GO_TO_PLACE_NAILS";
constexpr const char* GO_TO_MAIN_MENU = "GO_TO_MAIN_MENU";
constexpr const char* GO_TO_GALLERY = "GO_TO_GALLERY";
constexpr const char* GO_TO_GALLERY_FULL_VIEW = "GO_TO_GALLERY_FULL_VIEW";
constexpr const char* GO_TO_HAND_NAIL_SELECTION = "GO_TO_HAND_NAIL_SELECTION";
constexpr const char* GO_TO_FREE_STYLE_SELECTION = "GO_TO_FREE_STYLE_SELECTION";
constexpr const char* GO_TO_PHOTO_VIEW = "GO_TO_PHOTO_VIEW";
constexpr const char* GO_TO_HAND_PAYOFF = "GO_TO_HAND_PAYOFF";
constexpr const char* GO_TO_PHOTO_OR_MODEL_SELECTION = "GO_TO_PHOTO_OR_MODEL_SELECTION";
constexpr const char* GO_TO_SETTINGS = "GO_TO_SETTINGS";
constexpr const char* CLOSE_ACTION = "CLOSE";
/// A view's key.
constexpr const char* SETTINGS_KEY = "SETTINGS";
/// A parameter's key.
constexpr const char* LOAD_POPUP_PARAM = "LOAD_POPUP";

/// `message` is a string key when `isLocalized`. With no `onConfirmed`, confirming closes the box; with no
/// `onCancelled` it has no cancel button.
void ShowMessageBox(const std::string& message, bool isLocalized, Callback<> onConfirmed = {},
                    Callback<> onCancelled = {});

void GoToGallery();
/// Also marks the design in progress for UnloadInGame.
void GoToMainMenu(ValueTable parameters = {});
void Close();

/// Unloads the objects of the design, once for each GoToMainMenu.
void UnloadInGame();
/// Forgets a GoToMainMenu that no screen has acted on, so that it cannot end the next design.
void KeepInGame();
/// Whether the view being shown was reached from one of the launch screens.
bool IsFromLaunch();

} // namespace plumette::FlowUtilities
