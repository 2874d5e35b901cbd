#pragma once

#include "framework/startup/ModuleInitializer.h"

namespace plumette {

/// The names under which the data server knows this game.
class DataServerClientSettings : public ModuleSettings {
public:
    static void Describe(Fields<DataServerClientSettings>& fields);

    const std::string& BrandName() const { return m_BrandName; }
    const std::string& AppName() const { return m_AppName; }
    bool HasAppKeys() const { return !m_BrandName.empty() && !m_AppName.empty(); }

private:
    std::string m_BrandName;
    std::string m_AppName;
};

/// The start-up step of the data server's client.
class DataServerClientInitializer : public ModuleInitializer<DataServerClientSettings> {
protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override;
};

} // namespace plumette
