#pragma once

#include <optional>
#include <string>

/// Where the app stores keep their product pages. The hosts are platform settings.
namespace plumette::StoreAddresses {

std::string GooglePlayPage(std::string_view scheme = "https");
/// This game's page in the store of this build, as the settings give it; Google Play's page where they give
/// none.
std::string ProductPage();
std::string AmazonPage();
/// A numeric store id completes it.
std::string ApplePage();
/// Takes the query key "bundleId", and answers with JSON for ParseTrackId.
std::string AppleLookup();

/// The numeric store id in an answer of the lookup service.
std::optional<std::string> ParseTrackId(std::string_view response);

} // namespace plumette::StoreAddresses
