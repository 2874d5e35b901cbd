#pragma once

#include "services/Services.h"
#include "support/TempFolder.h"

#include <mutex>

namespace plumette {

/// The studio's servers on free ports, with their built-in documents.
///
///     TestServices services;
///     services.Serve("Configurations", R"({"DailyManiChallengesLimit": 5})");
///     Driver game({.settingsFile = services.SettingsFile()});     // or TestPlatform(services.Settings())
///     game.SetNetwork(true);
class TestServices {
public:
    TestServices();

    /// Replaces a document; "Test/Variant/Key" names one of an A/B test.
    void Serve(std::string_view key, std::string_view json) const;
    void ServeContent(std::string_view path, std::string_view bytes) const;
    /// The same bytes at every path, kept on the disk once however many paths there are.
    void ServeContent(const std::vector<std::string>& paths, std::string_view bytes) const;
    /// Serves the built-in content again in place of all that ServeContent laid over it.
    void ServeShippedContent() const;
    void SetBehaviour(services::Behaviour behaviour) { m_Services.SetBehaviour(std::move(behaviour)); }

    const std::string& Origin() const { return m_Services.Origin(); }
    std::filesystem::path SettingsFile() const { return m_Services.SettingsFile(); }
    std::string Settings() const;

    /// "METHOD TARGET BODY", with the target unescaped, of each request so far that has `part` in that text.
    std::vector<std::string> Requests(std::string_view part = "") const;

private:
    TempFolder m_Folder;
    mutable std::mutex m_Mutex;
    std::vector<std::string> m_Requests;
    services::Services m_Services;
};

} // namespace plumette
