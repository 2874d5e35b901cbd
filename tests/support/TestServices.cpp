/*
 * Runs the services on a temporary folder, where a test changes what they serve by writing files,
 * and keeps a text of each request they report. The listener and the readers of that list share a
 * mutex.
 */
#include "support/TestServices.h"

#include "base/Files.h"
#include "base/Text.h"
#include "base/Uri.h"

namespace plumette {

// The services are the last member, so they are destroyed before the list, the mutex and the
// folder that they use.
TestServices::TestServices() : m_Services(m_Folder / "services") {
    m_Services.SetListener([this](const services::ServedRequest& request) {
        const std::lock_guard lock(m_Mutex);
        // A POST to "/a%20b" with the body "x" is kept as "POST /a b x".
        m_Requests.push_back(Join({request.method, Uri::Unescape(request.target), request.body}, " "));
    });
}

void TestServices::Serve(std::string_view key, std::string_view json) const {
    Files::Write(m_Folder / "services/documents" / (std::string(key) + ".json"), json);
}

void TestServices::ServeContent(std::string_view path, std::string_view bytes) const {
    Files::Write(m_Folder / "services/content" / path, bytes);
}

void TestServices::ServeContent(const std::vector<std::string>& paths, std::string_view bytes) const {
    if (paths.empty())
        return;
    const std::filesystem::path content = m_Folder / "services/content";
    ServeContent(paths.front(), bytes);
    for (std::size_t i = 1; i < paths.size(); ++i) {
        const std::filesystem::path file = content / paths[i];
        std::filesystem::create_directories(file.parent_path());
        // A hard link cannot be made over an existing file, so one from an earlier call has to go
        // first.
        std::filesystem::remove(file);
        std::filesystem::create_hard_link(content / paths.front(), file);
    }
}

void TestServices::ServeShippedContent() const {
    // Removing a folder that was never made is no error, so this may be called at any time.
    std::filesystem::remove_all(m_Folder / "services/content");
}

std::string TestServices::Settings() const {
    return Files::ReadOrThrow(SettingsFile());
}

std::vector<std::string> TestServices::Requests(std::string_view part) const {
    const std::lock_guard lock(m_Mutex);
    std::vector<std::string> found;
    // An empty part is found in every text, so the default returns all requests, as copies that
    // stay valid after the lock is released.
    std::ranges::copy_if(m_Requests, back_inserter(found),
                         [part](const auto& text) { return Contains(text, part); });
    return found;
}

} // namespace plumette
