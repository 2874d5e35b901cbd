#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

/// The files packed with the game, found by resource path: no kind folder, no extension.
///
/// An asset class takes part by offering
///     static std::shared_ptr<T> LoadResource(std::string_view path);   // null when there is none
/// which also lets a `std::shared_ptr<T>` field be authored as a path.
namespace plumette::Resources {

/// share/plumette beside the running program's bin folder. Always searched, last.
std::filesystem::path PackedFolder();
/// Searches `folder`, laid out like the packed one, before those known so far.
void AddFolder(std::filesystem::path folder);
void RemoveFolder(const std::filesystem::path& folder);

/// The file KIND/PATH + the first extension that exists. A path that leaves the folder finds nothing.
std::optional<std::filesystem::path> FindFile(std::string_view kind, std::string_view path,
                                              std::initializer_list<std::string_view> extensions = {""});
/// The sorted resource paths of all files with `extension` in KIND/FOLDER and below.
std::vector<std::string> List(std::string_view kind, std::string_view folder, std::string_view extension);

/// A JSON, XML or plain text file from configs/ or strings/.
std::optional<std::string> LoadText(std::string_view path);
/// Every such text in a folder and below, ordered by path.
std::vector<std::string> LoadAllTexts(std::string_view folder);

/// Frees what was loaded from this path, unless something else holds it.
void Unload(std::string_view path);
/// Frees the assets that nothing else holds.
void UnloadUnused();
/// Forgets every asset; those still held elsewhere stay usable.
void UnloadAll();

std::shared_ptr<void>& CacheSlot(const std::type_info& type, std::string_view path);

/// The same object for each load of a path. Null, silently, when it is missing or of another type.
template <class T>
std::shared_ptr<T> Load(std::string_view path) {
    using Stored = typename decltype(T::LoadResource(path))::element_type;
    auto asset = std::static_pointer_cast<Stored>(CacheSlot(typeid(Stored), path));
    if (!asset) {
        asset = T::LoadResource(path);
        CacheSlot(typeid(Stored), path) = std::const_pointer_cast<std::remove_const_t<Stored>>(asset);
    }
    if constexpr (std::is_convertible_v<Stored*, T*>)
        return asset;
    else
        return std::dynamic_pointer_cast<T>(asset);
}

} // namespace plumette::Resources
