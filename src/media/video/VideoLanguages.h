#pragma once

#include "content/localisation/locales/Locale.h"

namespace plumette::videos {

/// The current locale and what to try after it; empty while there is none.
std::vector<Locale> FallbackLocales();

namespace LocalizationUtility {
/// The codes to try for sound tracks, best first: "FRE", "ENG".
std::vector<std::string> GetFallbackLanguageIdentifiers();
} // namespace LocalizationUtility

/// The older way to those codes. No language manager is attached to it, so it always ends at English.
namespace Languages {
/// "fre" for "fr"; empty for a language that it does not list.
std::string GetAudioTrackLanguageCode(std::string_view iso6391);
std::vector<std::string> GetLangaugeFallbackIdentifiers(std::string_view managerCode = {});
} // namespace Languages

} // namespace plumette::videos
