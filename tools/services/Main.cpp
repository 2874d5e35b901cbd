/*
 * Runs the services from the command line until SIGINT or SIGTERM. The options fill one Behaviour,
 * the Services object starts its own threads, and the main thread only waits for a signal. Leaving
 * the try block then destroys the services, which ends their threads before the program returns.
 */
#include "base/StandardStreams.h"
#include "services/Services.h"

#include <CLI/CLI.hpp>
#include <csignal>

using namespace plumette::services;

PLUMETTE_OPEN_CLOSED_STANDARD_STREAMS_FIRST();

int main(int argc, char** argv) {
    std::string folder;
    int port = 0;
    Behaviour behaviour;
    CLI::App options("Stands in for the studio's servers, on this machine only, until it is interrupted.");
    options
        .add_option("--dir", folder,
                    "Its key, accounts and game-settings.yaml, and documents/ and content/ of your own")
        ->required();
    options.add_option("--port", port, "The default is a free one")->check(CLI::Range(0, 65535));
    options.add_option("--country", behaviour.country, "Where the player is said to be")
        ->capture_default_str();
    options.add_option("--region", behaviour.region)->capture_default_str();
    auto* test = options.add_option("--test", behaviour.test, "An A/B test: serves documents/TEST/VARIANT/");
    // Each of the two options needs the other, so --test alone is a usage error.
    test->needs(options.add_option("--variant", behaviour.variant)->needs(test));
    CLI11_PARSE(options, argc, argv);

    // Blocked before any thread starts, so that they reach only the wait below.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    try {
        const Services services(folder, port, behaviour);
        // The servers already listen by now, and endl flushes, so a program that reads this
        // through a pipe can connect at once.
        std::cout << "Serving " << services.Origin() << " for: plumette --settings "
                  << services.SettingsFile() << std::endl;
        int received = 0;
        // A signal that came during the start is still pending and ends this wait immediately.
        sigwait(&signals, &received);
    } catch (const std::exception& failure) {
        std::cerr << "plumette-services: " << failure.what() << '\n';
        return 1;
    }
}
