#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Whole files. The operations that throw raise std::system_error, naming the path; a path that holds a NUL,
/// which the system would take for a shorter one, is refused with EINVAL.
namespace plumette::Files {

bool Exists(const std::filesystem::path& file);

/// The file's bytes, or nothing when it is missing or cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);
std::string ReadOrThrow(const std::filesystem::path& file);

/// What is done with what lies at a draft's name and cannot be removed, such as a folder: in the game's own
/// folders it is set aside as damaged (SetAside); in a folder of the user's it is left where it is.
enum class Obstacle { SetAside, Leave };

/// Replaces the file, making its folder if need be. Whether it throws, the process is killed or the power
/// fails, the file is either wholly old or wholly new; once it has returned, the new one is on the disk. It
/// is written as a draft "NAME.tmp" beside it, made anew: what lay at that name, a link too, is removed and
/// never written through. What cannot be removed is dealt with as `obstacle` says; where the name still
/// cannot be cleared, as of an immutable file, the draft takes the next of its names (DraftsOf).
void Write(const std::filesystem::path& file, std::string_view bytes, Obstacle obstacle = Obstacle::SetAside);
/// Like Write, with the bytes of another file.
void Copy(const std::filesystem::path& from, const std::filesystem::path& to);
/// Not atomic: meant for logs. Throws.
void Append(const std::filesystem::path& file, std::string_view bytes);
/// Removes a file, or a folder with its content. One that is missing is no failure. Throws.
void Remove(const std::filesystem::path& path);
/// Removes the drafts that a Write of `file` killed midway may have left, at any of their names, whether
/// files or links, which are not followed. What else lies there is set aside as damaged, or with
/// Obstacle::Leave left without a word, being no draft. Only for files that the caller writes. Returns
/// whether no draft is left; what can be neither removed nor set aside is logged and left, and Write goes
/// around it.
bool RemoveDraft(const std::filesystem::path& file, Obstacle obstacle = Obstacle::SetAside);
/// The names that a draft of `file` takes, in the order that Write tries them: "NAME.tmp", "NAME.tmp2"...,
/// a few in all.
std::vector<std::filesystem::path> DraftsOf(const std::filesystem::path& file);
/// The file whose draft the path names by one of the names above, if it names one.
std::optional<std::filesystem::path> DraftFor(const std::filesystem::path& path);
/// Moves a damaged file, or whatever stands in its place, to the first free one of "NAME.damaged",
/// "NAME.damaged2"..., so that no evidence is overwritten, and returns where it went. A path that names no
/// entry of its folder (an empty name, "." or "..") is refused with EINVAL, as is one past the last of a
/// few thousand numbers. Throws.
std::filesystem::path SetAside(const std::filesystem::path& path);

enum class Step { Read, MakeFolder, Create, Write, Sync, Rename, Remove };

/// Asked before each step of the operations above; answering true fails the step as a full disk would. It
/// lets tests break a save at every point. An empty hook ends that.
using FaultHook = std::function<bool(Step, const std::filesystem::path&)>;
void SetFaultHook(FaultHook hook);

} // namespace plumette::Files
