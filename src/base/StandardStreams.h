#pragma once

namespace plumette {

/// Opens `/dev/null` on whichever of standard input, output and error is closed, as a launcher or a service
/// may start a program. Otherwise the program's first files and sockets take those numbers, and what it
/// prints goes into them: into the data folder's lock, say, or into its connection to the X server.
void OpenClosedStandardStreams();

} // namespace plumette

/// Put once in a program's main file, outside any namespace. It has the closed standard streams opened before
/// anything else runs: before every constructor of the program and of the libraries that it loads, any of
/// which may open a file.
#define PLUMETTE_OPEN_CLOSED_STANDARD_STREAMS_FIRST()                                                        \
    [[gnu::used, gnu::section(".preinit_array")]] static void (*const plumetteOpenClosedStandardStreams)(    \
        int, char**, char**) = [](int, char**, char**) { ::plumette::OpenClosedStandardStreams(); }
