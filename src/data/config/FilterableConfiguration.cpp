/*
 * Applies the conditional "Filters" of a document to its own values. Preprocess discards the
 * results of the last pass and runs the filters from the lowest priority to the highest; they call
 * SetOverrides, which collects into m_Overrides, and ApplyOverrides then merges the result into
 * the document and reads the fields. FilterStatusHandler can make registered configurations repeat
 * this on the document they already hold.
 */
#include "data/config/FilterableConfiguration.h"

#include "data/config/ConfigurationFilter.h"
#include "framework/core/Veltolog.h"
#include "framework/extensions/Lookups.h"

namespace plumette {
namespace {

constexpr std::string_view kLogTag = "FilterConfiguration";

Event<>& FiltersReloadRequired() {
    static Event<> event;
    return event;
}

// Both members refer into the "Filters" table, so a block must not outlive it.
struct FilterBlock {
    std::string_view name;
    const Value* content;
};

/// From the lowest priority to the highest. A priority that is taken gives way to the next free one below.
std::map<std::int64_t, FilterBlock> InPriorityOrder(const ValueTable& filters, std::string_view fileKey) {
    std::map<std::int64_t, FilterBlock> blocks;
    for (const auto& [name, block] : filters) {
        if (name.empty() || block.IsNull())
            continue;
        const bool isOldFormat = !block.Is<ValueTable>();
        if (isOldFormat)
            Veltolog::LogWarningFormat(
                kLogTag,
                "Old format of filter detected for JSON: {0}. This may still work but filter priorities or "
                "content could be wrong when dealing with multiple filters.",
                fileKey);
        std::int64_t priority = block.Member("Priority").ToInt().value_or(0);
        // A block without a priority starts at 0. Three such blocks get 0, -1 and -2 in table
        // order, so the first of them is processed last.
        while (blocks.contains(priority))
            --priority;
        // An old-format block has no wrapper around it and is itself the content.
        blocks[priority] = {name, isOldFormat ? &block : &block.Member("Content")};
    }
    return blocks;
}

} // namespace

FilterableConfiguration::FilterableConfiguration() {
    FilterStatusHandler::RegisterCallback({this, &FilterableConfiguration::ReloadOverrides});
}

// Defined here, where ConfigurationFilter is a complete type, as destroying the owned filters
// requires.
FilterableConfiguration::~FilterableConfiguration() = default;

void FilterableConfiguration::ReloadOverrides() {
    if (m_Configuration)
        FilterableConfiguration::Preprocess(*m_Configuration);
}

void FilterableConfiguration::SetOverrides(const ValueTable& overrides) {
    // Only collects; the document itself is changed once all filters have run.
    AddRange(m_Overrides, overrides, true);
}

void FilterableConfiguration::Preprocess(JSONFile& document) {
    // Without this, overrides from a filter that no longer holds would carry over into the new
    // pass.
    m_Overrides.clear();
    m_Filters.clear();
    ProcessFilters(document);
    ApplyOverrides(document, m_Overrides);
}

void SwrveDynamicConfiguration::Preprocess(JSONFile& document) {
    FilterableConfiguration::Preprocess(document);
    // Follows the filters, so Swrve works on the values they have already overridden.
    if (document.UpdateFromSwrve(GetResourceVersion()))
        SetLocation(eLocation::Swrve); // which, after the data server, means both
}

void FilterableConfiguration::ApplyOverrides(JSONFile& document, const ValueTable& overrides) {
    AddRange(document.Values(), overrides, true);
    // Needed for ReloadOverrides, which does not pass through Reload and its own reading of the
    // fields.
    ReadFields(document);
}

void FilterableConfiguration::ProcessFilters(const JSONFile& document) {
    const auto filters = GetValueOrDefault<ValueTable>(document.Values(), "Filters");
    for (const auto& [priority, block] : InPriorityOrder(filters, document.FileKey())) {
        auto filter = ConfigurationFilter::CreateInstance(block.name);
        if (!filter)
            Veltolog::LogExceptionFormat(kLogTag, "Invalid filter type: \"{0}\".",
                                         "VeltoStudios.Configurations.Filtering." + std::string(block.name));
        if (block.content->IsNull())
            continue;
        if (filter) {
            filter->Process(*this, *block.content);
            // Kept alive beyond this pass, because a filter such as the internal device one still
            // waits for an answer.
            m_Filters.push_back(std::move(filter));
        } else {
            Veltolog::LogErrorFormat(
                kLogTag,
                "The Filter Type '{0}' could not be found. This filter was requested by the json file '{1}'. "
                "You might have a spelling mistake in the filter name or an out of date module.",
                block.name, document.FileKey());
        }
    }
}

void FilterStatusHandler::RegisterCallback(Callback<> callback) {
    FiltersReloadRequired().AddOnce(std::move(callback));
}

void FilterStatusHandler::DeregisterCallback(const Callback<>& callback) {
    FiltersReloadRequired().Remove(callback);
}

// Serves for when something that filters depend on, such as a saved value, has changed while the
// documents have not.
void FilterStatusHandler::UpdateFilterStatuses() {
    FiltersReloadRequired().Raise();
}

} // namespace plumette
