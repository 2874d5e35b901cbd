#include "support/TestServices.h"

#include "base/Files.h"
#include "base/Text.h"
#include "base/Uri.h"

namespace plumette {

TestServices::TestServices() : m_Services(m_Folder / "services") {
    m_Services.SetListener([this](const services::ServedRequest& request) {
        const std::lock_guard lock(m_Mutex);
        m_Requests.push_back(Join({request.method, Uri::Unescape(request.target), request.body}, " "));
    });
}

void TestServices::Serve(std::string_view key, std::string_view json) const {
    Files::Write(m_Folder / "services/documents" / (std::string(key) + ".json"), json);
}

void TestServices::ServeContent(std::string_view path, std::string_view bytes) const {
    Files::Write(m_Folder / "services/content" / path, bytes);
}

std::string TestServices::Settings() const {
    return Files::ReadOrThrow(SettingsFile());
}

std::vector<std::string> TestServices::Requests(std::string_view part) const {
    const std::lock_guard lock(m_Mutex);
    std::vector<std::string> found;
    std::ranges::copy_if(m_Requests, back_inserter(found),
                         [part](const auto& text) { return Contains(text, part); });
    return found;
}

} // namespace plumette
