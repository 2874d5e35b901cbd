#pragma once

#include "content/localisation/locales/Locale.h"

#include <map>
#include <optional>

namespace plumette {

using StringTable = std::map<std::string, std::string, std::less<>>;
/// A locale's texts by key. A key that a table gives without a text, as a JSON null, is held with none,
/// which hides the text of a table merged before it.
using LocalizedStrings = std::map<std::string, std::optional<std::string>, std::less<>>;

/// Reads the string tables of one format, which ship in a folder for each locale.
class IContentProvider {
public:
    virtual ~IContentProvider() = default;

    /// One table, or with no name all of the folder's, later ones winning. Throws for a malformed one.
    LocalizedStrings GetStrings(const Locale& locale, std::string_view fileName = "") const;
    virtual LocalizedStrings Read(std::string_view content) const = 0;

protected:
    virtual std::string GetFolder(const Locale& locale) const = 0;
};

/// `<LocalizedString><Key>..</Key><Value>..</Value></LocalizedString>` in XML/LocalizedStrings/PT_BR/.
class XmlContentProvider : public IContentProvider {
public:
    /// The folder's name: "PT_BR", and for old reasons "ZH" for zh-Hans and "ES_LA" for es-419.
    static std::string GetVeltoLocaleID(const Locale& locale);
    LocalizedStrings Read(std::string_view content) const override;

protected:
    std::string GetFolder(const Locale& locale) const override {
        return "XML/LocalizedStrings/" + GetVeltoLocaleID(locale);
    }
};

/// `{"KEY": "text"}` in Configs/Localization/pt-BR/.
class JsonContentProvider : public IContentProvider {
public:
    LocalizedStrings Read(std::string_view content) const override;

protected:
    std::string GetFolder(const Locale& locale) const override {
        return "Configs/Localization/" + locale.ID();
    }
};

/// Adds `strings` to `table`, replacing what is there.
void MergeStrings(LocalizedStrings& table, LocalizedStrings strings);

} // namespace plumette
