/*
 * Tests the socket named front-door in a save folder, through which a second launch calls the
 * running game forward. Game holds a real door and counts its calls, Knock makes the proper call,
 * and Visit sends raw bytes to the same socket. Calls arrive while the test's thread sleeps, so
 * counts are read through SettledCalls where a late one could still come.
 */
#include "platform/desktop/FrontDoor.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace plumette {
namespace {

using namespace std::chrono_literals;
using namespace std::string_view_literals;

/// A game's door, which counts the calls that reached it.
struct Game {
    explicit Game(const std::filesystem::path& folder) : door(folder, [this] { ++calls; }) {}

    /// The calls once they have stopped coming for a while.
    int SettledCalls() {
        // Starting at -1 forces at least one wait, even with no calls. It ends when two readings
        // 300 ms apart agree.
        for (int seen = -1; seen != calls;) {
            seen = calls;
            std::this_thread::sleep_for(300ms);
        }
        return calls;
    }

    // Atomic because calls come from another thread, and declared before the door so that it
    // exists first and goes last.
    std::atomic<int> calls = 0;
    FrontDoor door;
};

sockaddr_un AddressIn(const std::filesystem::path& folder) {
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    (folder / "front-door").string().copy(address.sun_path, sizeof(address.sun_path) - 1);
    // The copy adds no terminator; leaving the last byte of the zeroed path untouched keeps one.
    return address;
}

/// Speaks to the door as any program could, with a socket of its own.
int Visit(const std::filesystem::path& folder, std::string_view said) {
    const sockaddr_un address = AddressIn(folder);
    const int visitor = socket(AF_UNIX, SOCK_STREAM, 0);
    if (connect(visitor, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
        return close(visitor), -1;
    // If the door has already hung up, MSG_NOSIGNAL turns the fatal SIGPIPE into an error. The
    // caller must close the returned socket.
    send(visitor, said.data(), said.size(), MSG_NOSIGNAL);
    return visitor;
}

TEST(FrontDoor, ASecondLaunchCallsTheGameOnTheSameSavesForwardAndNoOther) {
    const TempFolder saves, others;
    // An optional lets the game end midway; it is built in place because a Game cannot be moved.
    std::optional<Game> game(std::in_place, saves.Path());
    const Game other(others.Path());
    ASSERT_TRUE(game->door.IsListening());

    EXPECT_TRUE(FrontDoor::Knock(saves.Path()));
    EXPECT_TRUE(FrontDoor::Knock(saves.Path()));
    EXPECT_EQ(game->SettledCalls(), 2);
    EXPECT_EQ(other.calls, 0);

    game.reset();
    EXPECT_FALSE(std::filesystem::exists(saves / "front-door"));
    EXPECT_FALSE(FrontDoor::Knock(saves.Path())) << "nobody is there";
}

TEST(FrontDoor, AnswersNothingButItsOwnCall) {
    const TempFolder saves;
    Game game(saves.Path());

    // One that never finishes speaking keeps the door only for a moment.
    const int silent = Visit(saves.Path(), "come");
    // The last one needs its sv suffix: as a plain C string it would stop at the zero and become
    // the valid call.
    for (const std::string_view said :
         {""sv, "come forward"sv, "come forward\nquit\n"sv, "quit\n"sv, "come forward\n\0"sv})
        close(Visit(saves.Path(), said));
    EXPECT_EQ(game.SettledCalls(), 0);

    // Shows that the zero above came from refusals and not from a dead door.
    EXPECT_TRUE(FrontDoor::Knock(saves.Path()));
    EXPECT_EQ(game.SettledCalls(), 1);
    close(silent);
}

TEST(FrontDoor, TakesOverTheSocketOfAKilledGameButNoOtherFile) {
    const TempFolder killed, taken;
    // Bound and never cleared away, as a killed game leaves it.
    const sockaddr_un address = AddressIn(killed.Path());
    const int left = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(bind(left, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    // Closing a bound socket leaves its file behind.
    close(left);
    EXPECT_FALSE(FrontDoor::Knock(killed.Path()));

    Game game(killed.Path());
    EXPECT_TRUE(game.door.IsListening());
    EXPECT_TRUE(FrontDoor::Knock(killed.Path()));
    EXPECT_EQ(game.SettledCalls(), 1);

    std::ofstream(taken / "front-door") << "the player's";
    const FrontDoor refused(taken.Path(), [] {});
    EXPECT_FALSE(refused.IsListening());
    // The player's text is 12 bytes long, so the file is untouched.
    EXPECT_EQ(std::filesystem::file_size(taken / "front-door"), 12u);
}

TEST(FrontDoor, OpensToNoOtherUser) {
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can knock as another user";
    const TempFolder saves;
    // Lets the other user reach the socket, so the refusal has to come from the door.
    std::filesystem::permissions(saves.Path(), std::filesystem::perms::all);
    Game game(saves.Path());
    // Even where the socket itself lets everyone in.
    std::filesystem::permissions(saves / "front-door", std::filesystem::perms::all);

    const pid_t stranger = fork();
    if (stranger == 0) {
        // A failure here must end the child, or it would knock as root.
        if (setuid(65534) != 0)
            _exit(1);
        close(Visit(saves.Path(), "come forward\n"));
        // _exit skips destructors, so the child does not clear away the parent's folder and
        // socket.
        _exit(0);
    }
    int status = 0;
    waitpid(stranger, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(game.SettledCalls(), 0);
}

} // namespace
} // namespace plumette
