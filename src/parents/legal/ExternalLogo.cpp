/*
 * Builds the rating mark's settings from a document's own JSON text, or else from defaults that
 * use the configured host.
 */
#include "parents/legal/ExternalLogo.h"

#include "data/json/JsonConvert.h"
#include "platform/PlatformSettings.h"

namespace plumette {

ExternalLogo ExternalLogo::FromDocument(const ValueTable& values, bool defaultUseAgeGate) {
    if (const Value* text = values.Find("ESRB"); text && !text->IsNull())
        return JsonConvert::Deserialize<ExternalLogo>(text->As<std::string>());

    // Without a host the address stays empty, rather than a scheme and path with nothing between.
    const std::string host = PlatformSettings::Text("ratingBoard.host");
    const std::string url = host.empty() ? "" : "https://" + host + "/confirm/veltostudios-confirmation.aspx";
    return {.Show = true, .CanTap = true, .Url = url, .UseAgeGate = defaultUseAgeGate};
}

} // namespace plumette
