#pragma once

#include <future>
#include <string>
#include <string_view>
#include <vector>

namespace plumette {

enum class PreferenceType { None, Int, Float, String };

/// How a write of the preferences ended: true when the table reached the disk, else false with the cause.
struct PreferencesWrite {
    std::string failure;

    explicit operator bool() const { return failure.empty(); }
};

/// The stored player preferences. Reading a key as another type than it holds gives the default.
/// Changes reach the disk by themselves: within a second, on pause and on quit, and always whole frames
/// at a time. Main thread only.
namespace Preferences {

int GetInt(std::string_view key, int defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0);
std::string GetString(std::string_view key, std::string_view defaultValue = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
PreferenceType TypeOf(std::string_view key);
std::vector<std::string> Keys();
void DeleteKey(std::string_view key);
void DeleteAll();

/// Starts writing the changes now, without holding up the frame.
void Save();
/// Writes the changes and waits until they are on the disk.
void Flush();
/// The same for another thread to wait on.
std::future<PreferencesWrite> BeginFlush();

/// Called by the platform at the end of each frame.
void Update(float deltaSeconds);

} // namespace Preferences
} // namespace plumette
