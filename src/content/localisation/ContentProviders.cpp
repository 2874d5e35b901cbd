/*
 * Turns the string tables shipped for a locale into one map from key to text. The shared reader
 * asks the concrete provider for the locale's folder, loads one table or all of them, and has the
 * provider parse each text that is not empty. The results merge in order, and a file that cannot
 * be found adds nothing.
 */
#include "content/localisation/ContentProviders.h"

#include "base/Text.h"
#include "base/Xml.h"
#include "data/json/VeltoJson.h"
#include "engine/assets/Resources.h"

namespace plumette {

void MergeStrings(LocalizedStrings& table, LocalizedStrings strings) {
    // A map's merge takes over only the keys that the target lacks, so the new strings keep their
    // own entries. A table {A:1, B:2} merged with strings {B:3} becomes {A:1, B:3}.
    strings.merge(table);
    table = std::move(strings);
}

LocalizedStrings IContentProvider::GetStrings(const Locale& locale, std::string_view fileName) const {
    const std::string folder = GetFolder(locale);
    const auto texts =
        fileName.empty()
            ? Resources::LoadAllTexts(folder)
            : std::vector{Resources::LoadText(folder + '/' + std::string(fileName)).value_or("")};
    LocalizedStrings table;
    for (const std::string& text : texts) {
        if (!text.empty())
            MergeStrings(table, Read(text));
    }
    return table;
}

std::string XmlContentProvider::GetVeltoLocaleID(const Locale& locale) {
    const std::string language = locale.GetLanguage().GetTag();
    // The region is not compared, so zh-Hans with a region uses this folder too.
    if (language == "zh" && locale.GetScript().GetTag() == "Hans")
        return "ZH";
    if (language == "es" && locale.GetRegion().GetTag() == "419")
        return "ES_LA";
    return ToUpper(Replace(locale.ID(), "-", "_"));
}

LocalizedStrings XmlContentProvider::Read(std::string_view content) const {
    // The parsed element hangs under an empty one, so that the search through descendants covers
    // the parsed element itself.
    XmlElement document;
    // A value may hold markup of its own; its text is all the text inside it.
    document.children.push_back(XmlElement::Parse(content, XmlText::Inner));
    LocalizedStrings table;
    for (const XmlElement* entry : document.Descendants("LocalizedString")) {
        const XmlElement* key = entry->Child("Key");
        const XmlElement* value = entry->Child("Value");
        // An entry needs both elements and a key that is not empty, but its value may be empty.
        // The file writes a line break as a backslash and an n.
        if (key && value && !key->text.empty())
            table[key->text] = Replace(value->text, "\\n", "\n");
    }
    return table;
}

LocalizedStrings JsonContentProvider::Read(std::string_view content) const {
    const Value document = VeltoJson::jsonDecode(content);
    if (!document.Is<ValueTable>())
        throw std::runtime_error("A string table is no JSON object: " + VeltoJson::getLastErrorSnippet());
    LocalizedStrings table;
    for (const auto& [key, text] : document.As<ValueTable>())
        table[key] = text.IsNull() ? std::nullopt : std::optional(text.As<std::string>());
    return table;
}

} // namespace plumette
