#pragma once

#include "base/Event.h"

#include <string>

/// The two ids of the player's cloud account. The private one is made on the device, doubles as the game's
/// unique user id and must never be logged; the public one comes from the account service.
namespace plumette::PersistentData {

/// Loads the ids, once in each run, and calls back before it returns.
void LoadData(const Callback<>& loadComplete = {});
bool IsLoadInProgress();

const std::string& PrivateId();
/// This run made the private id.
bool NewPrivateId();
const std::string& PublicId();
void SavePublicId(std::string value);

std::string LoadString(std::string_view key);
void SaveString(std::string_view key, std::string_view value);
void Remove(std::string_view key);

} // namespace plumette::PersistentData
