/*
 * Reads the trust margin and the check interval from a configuration document, with defaults for
 * what is absent.
 */
#include "data/time/ValidatedTimeConfiguration.h"

#include "framework/extensions/Lookups.h"

namespace plumette {

void ValidatedTimeConfiguration::LoadFromJsonFile(const JSONFile& document) {
    const auto* margin = GetOrNull<ValueTable>(document.Values(), "ErrorMargin");
    // A margin in the document replaces the default whole: Minutes of 30 alone means half an hour,
    // not six and a half.
    m_ErrorMargin = margin ? TimeSpan(GetValue(*margin, "Days", 0), GetValue(*margin, "Hours", 0),
                                      GetValue(*margin, "Minutes", 0), GetValue(*margin, "Seconds", 0))
                           : kDefaultErrorMargin;
    // Negative intervals become 0.
    m_RefreshInterval = std::max(0, GetValue(document.Values(), "RefreshInterval", kDefaultRefreshInterval));
}

} // namespace plumette
