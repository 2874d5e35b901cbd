#pragma once

namespace plumette {

/// Gives back to the system the heap's free pages, which the allocator would otherwise keep for later
/// blocks: after a screen change lets much go, they would stay resident for good.
void ReturnFreedMemory();

} // namespace plumette
