#pragma once

namespace plumette {

/// Ends what a test left in the process-wide state: its scenes, templates and loaded assets, the per-run
/// state of the services, the test assets, the fingers and keys, the clock and a shut-down world, the
/// screen's size, the drawing's switches and holds, and the requests to the application. Runs at the end of
/// every test, so that a test program run whole in one process gives each test the start that a process of
/// its own would.
void ClearTestState();

} // namespace plumette
