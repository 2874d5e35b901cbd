/*
 * Reads and writes files in the shared storage, reads packaged ones, keeps texts by key, passes
 * links on and writes e-mails as files. The file calls turn a folder and a name into a path
 * through StoredFile or PackagedFile, and treat an empty result as a missing file. SendEmail
 * builds a MIME message and leaves it in the Outbox folder under a numbered name, which
 * RemoveDrafts relies on to recognise what belongs to it.
 */
#include "platform/plugins/UtilitiesPlugin.h"

#include "base/Encoding.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Text.h"
#include "platform/PerRun.h"
#include "platform/plugins/PluginMessage.h"
#include "platform/storage/Folders.h"
#include "platform/storage/Preferences.h"

namespace plumette {
namespace {

namespace fs = std::filesystem;

struct LinkReceiver {
    std::string objectName;
};

std::optional<fs::path> StoredFile(const fs::path& folder, std::string_view name) {
    return Folders::Resolve(Folders::Data(), Folders::SharedStorage() / folder / name);
}

std::optional<fs::path> PackagedFile(const fs::path& path) {
    return Folders::Resolve(Folders::StreamingAssets(), path);
}

// With the error code, a path that cannot be examined gives false instead of an exception. A
// folder gives false too.
bool IsFile(const std::optional<fs::path>& path) {
    std::error_code error;
    return path && fs::is_regular_file(*path, error);
}

// A slash in the key would otherwise name a subfolder: "a/b" is kept in a_b.txt.
fs::path SharedPreferenceFile(std::string_view key) {
    return Folders::Data() / "shared_prefs" / (Replace(key, "/", "_") + ".txt");
}

// A line break inside a header field would end it and start another. Carriage returns go first, so
// "a\r\nb" becomes "a b" with a single space.
std::string OneLine(std::string_view text) {
    return Replace(Replace(text, "\r", ""), "\n", " ");
}

// One part of the message: the boundary line, its headers, a blank line and the content. The
// standard base64 alphabet has neither hyphen nor underscore, so no content can look like the
// boundary.
std::string MimePart(std::string_view type, std::string_view disposition, std::string_view content) {
    constexpr std::size_t kLineLength = 76;
    std::string part = fmt::format("--part_\r\nContent-Type: {}\r\nContent-Disposition: {}\r\n"
                                   "Content-Transfer-Encoding: base64\r\n\r\n",
                                   OneLine(type), OneLine(disposition));
    const std::string encoded = ToBase64(content);
    // MIME limits encoded lines to 76 characters. 100 characters become lines of 76 and 24, as
    // substr stops at the end of the text.
    for (std::size_t start = 0; start < encoded.size(); start += kLineLength)
        part += encoded.substr(start, kLineLength) + "\r\n";
    return part;
}

} // namespace

bool UtilitiesPlugin::HasFile(const fs::path& folder, std::string_view name) {
    return IsFile(StoredFile(folder, name));
}

bool UtilitiesPlugin::CreateFile(const fs::path& folder, std::string_view name, std::string_view text) {
    const auto file = StoredFile(folder, name);
    if (!file)
        return false;
    try {
        Files::Write(*file, text);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::optional<std::string> UtilitiesPlugin::RetrieveFile(const fs::path& folder, std::string_view name) {
    const auto file = StoredFile(folder, name);
    return file ? Files::Read(*file) : std::nullopt;
}

void UtilitiesPlugin::ClearAllData() {
    Preferences::DeleteAll();
    Preferences::Flush();
    for (const fs::path& folder : {Folders::PersistentData(), Folders::InternalFiles(), Folders::Cache()}) {
        // This takes the folder itself as well, so it is made anew. A failure throws and leaves
        // the folders after it as they were.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
}

bool UtilitiesPlugin::PackagedFileExists(const fs::path& path) {
    return IsFile(PackagedFile(path));
}

std::optional<std::vector<std::string>> UtilitiesPlugin::ListPackagedFiles(const fs::path& folder) {
    const auto path = PackagedFile(folder);
    // A missing folder gives no list, while an empty one gives an empty list.
    if (!path || !fs::is_directory(*path))
        return std::nullopt;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(*path))
        names.push_back(entry.path().filename());
    // A directory iterator promises no order.
    std::ranges::sort(names);
    return names;
}

std::string UtilitiesPlugin::CopyPackagedFile(const fs::path& folder, std::string_view name,
                                              const fs::path& destinationFolder) {
    const auto source = PackagedFile(folder / name);
    const auto bytes = source ? Files::Read(*source) : std::nullopt;
    // The last StoredFile can be dereferenced, because CreateFile succeeds only when the same
    // folder and name gave a path.
    return bytes && CreateFile(destinationFolder, name, *bytes) ? *StoredFile(destinationFolder, name) : "";
}

void UtilitiesPlugin::RegisterCallback(std::string objectName) {
    PerRun<LinkReceiver>().objectName = std::move(objectName);
}

// A link that comes before RegisterCallback is dropped, since the receiver's name is still empty.
void UtilitiesPlugin::DeliverLink(std::string uri) {
    SendPluginMessage(PerRun<LinkReceiver>().objectName, "OnOpenUrl", std::move(uri));
}

std::string SharedPreferencesPlugin::Load(std::string_view key) {
    // A key without a file reads as an empty JSON object, so a caller can parse the result either
    // way.
    return Files::Read(SharedPreferenceFile(key)).value_or("{}");
}

void SharedPreferencesPlugin::Store(std::string_view key, std::string_view text) {
    Files::Write(SharedPreferenceFile(key), text);
}

void SharedPreferencesPlugin::Remove(std::string_view key) {
    // Removing a key that was not stored is no error.
    fs::remove(SharedPreferenceFile(key));
}

namespace {

// SendEmail names its files with these and RemoveDrafts recognises them by the same two, so both
// have to use them.
constexpr std::string_view kDraftPrefix = "draft-", kDraftExtension = ".eml";

fs::path Outbox() {
    return Folders::SharedStorage() / "Outbox";
}

} // namespace

fs::path SharingPlugin::SendEmail(const Email& email) {
    // X-Unsent makes mail programs that know it open the file as a message still to be sent.
    std::string draft = fmt::format("To: {}\r\nSubject: {}\r\nX-Unsent: 1\r\nMIME-Version: 1.0\r\n"
                                    "Content-Type: multipart/mixed; boundary=part_\r\n\r\n",
                                    OneLine(email.receivers), OneLine(email.subject));
    draft += MimePart(fmt::format("text/{}; charset=utf-8", email.isHtml ? "html" : "plain"), "inline",
                      email.body);
    // An attachment that cannot be read is left out, and the message is written without it.
    if (const auto bytes = Files::Read(email.attachment))
        draft += MimePart(email.attachmentMimeType,
                          fmt::format("attachment; filename=\"{}\"", email.attachmentName), *bytes);
    draft += "--part_--\r\n";

    fs::path file;
    // Takes the first free number: with draft-1.eml and draft-2.eml present, the file becomes
    // draft-3.eml.
    for (int number = 1; file.empty() || fs::exists(file); ++number)
        file = Outbox() / fmt::format("{}{}{}", kDraftPrefix, number, kDraftExtension);
    Files::Write(file, draft);
    Log::Message("An e-mail is ready to send: {}", file.string());
    return file;
}

void SharingPlugin::RemoveDrafts() {
    const fs::path folder = Outbox();
    std::error_code error;
    // A missing Outbox sets the error and ends the loop without an exception.
    for (auto entry = fs::directory_iterator(folder, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        // The tests below look at the name that DraftFor returns, not at the entry's own. Without
        // one the name is empty and the entry is skipped.
        const auto file = Files::DraftFor(entry->path());
        const std::string mail = file ? file->filename().string() : "";
        if (!mail.starts_with(kDraftPrefix) || !mail.ends_with(kDraftExtension))
            continue;
        // For "draft-12.eml" this is 12 - 6 - 4 = 2 characters, "12". The prefix and the extension
        // cannot overlap, so the length does not go below 0.
        const std::string_view number = std::string_view(mail).substr(
            kDraftPrefix.size(), mail.size() - kDraftPrefix.size() - kDraftExtension.size());
        // all_of holds for an empty range, so "draft-.eml" needs the first test to be left alone.
        if (!number.empty() && std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; }))
            Files::RemoveDraft(folder / mail);
    }
}

} // namespace plumette
