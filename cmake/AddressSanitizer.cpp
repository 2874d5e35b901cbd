// Linked into every program of a build with the address sanitizer (cmake/Toolchain.cmake). It names the
// system library whose own leak the leak checker reports at the end of every launch that opens a window on
// a desktop, so that such a launch passes where our code frees all that it holds.

#if defined(__SANITIZE_ADDRESS__)

extern "C" const char* __lsan_default_suppressions() {
    return
        // The desktop's message bus, which SDL's video opens with a window. The library drops a buffer of
        // its own of about a kilobyte, with no frame of ours in its stack.
        "leak:libdbus-1.so\n";
}

#endif
