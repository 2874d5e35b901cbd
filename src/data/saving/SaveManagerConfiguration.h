#pragma once

#include "data/config/FilterableConfiguration.h"

namespace plumette {

/// The document by which the server forces what the save store reads for a key, leaving what is stored alone.
class SaveManagerConfiguration : public SwrveDynamicConfiguration {
public:
    std::string Key() const override { return "SaveManager"; }

    /// Only ever grows during a run.
    const ValueTable& Overrides() const { return m_SaveManagerOverrides; }

protected:
    void LoadFromJsonFile(const JSONFile& document) override;

private:
    ValueTable m_SaveManagerOverrides;
};

} // namespace plumette
