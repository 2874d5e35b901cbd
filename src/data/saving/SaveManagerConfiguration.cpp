/*
 * Adds the document's SaveManagerOverrides table to the overrides already held, then drops an
 * entry whose key is empty.
 */
#include "data/saving/SaveManagerConfiguration.h"

#include "framework/extensions/Lookups.h"

namespace plumette {

void SaveManagerConfiguration::LoadFromJsonFile(const JSONFile& document) {
    AddRange(m_SaveManagerOverrides, GetValue<ValueTable>(document.Values(), "SaveManagerOverrides"), true);
    m_SaveManagerOverrides.erase("");
}

} // namespace plumette
