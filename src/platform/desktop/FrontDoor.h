#pragma once

#include <filesystem>
#include <functional>
#include <thread>

namespace plumette {

/// Lets a second launch of the game on the same saves bring the first one's window forward. The game that
/// holds the data folder listens on a socket in it, which only its own user can open, and it answers only
/// processes of that user, with nothing but a call to come forward.
class FrontDoor {
public:
    /// Calls `knocked`, on a thread of its own, each time another launch asks. Listens for nothing when the
    /// socket cannot be made, which costs the player only the raised window.
    FrontDoor(const std::filesystem::path& folder, std::function<void()> knocked);
    ~FrontDoor();
    FrontDoor(const FrontDoor&) = delete;
    FrontDoor& operator=(const FrontDoor&) = delete;

    bool IsListening() const { return m_Socket >= 0; }

    /// Asks the game that listens in `folder` to come forward; false when none of this user answered.
    static bool Knock(const std::filesystem::path& folder);

private:
    void Listen();
    void Answer(int visitor) const;

    std::filesystem::path m_Path;
    std::function<void()> m_Knocked;
    int m_Socket = -1;
    int m_Stop[2] = {-1, -1};
    std::thread m_Thread;
};

} // namespace plumette
