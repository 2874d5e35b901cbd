#pragma once

#include "content/localisation/LocalizedFont.h"
#include "framework/startup/ModuleInitializer.h"

namespace plumette {

class LocalizationSettings : public ModuleSettings {
public:
    static void Describe(Fields<LocalizationSettings>& fields);

    std::vector<LocalizedFont> Fonts;
};

/// The start-up step that makes and registers the localisation service.
class LocalizationInitializer : public ModuleInitializer<LocalizationSettings> {
public:
    /// The rules, and one for Hindi if they have none and its font is there.
    static std::vector<LocalizedFont> Instantiate(std::vector<LocalizedFont> fonts);
    static bool ContainsFontForLanguage(const std::vector<LocalizedFont>& fonts, const Language& language);

protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override;
};

namespace LocaleUpdateInitializer {

/// Takes over the language that an older version stored as a number. True when there was one to take.
bool SetLocaleUponVersionUpdate();

} // namespace LocaleUpdateInitializer
} // namespace plumette
