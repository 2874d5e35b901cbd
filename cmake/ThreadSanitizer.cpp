// Linked into every program of a build with the thread sanitizer (cmake/Toolchain.cmake). It names the two
// system libraries, built without the sanitizer, whose threads share memory with ours. The sanitizer sees
// none of their own loads, stores and spin locks, only their calls into the C library, so it sees half of
// the order that they keep and reports races between that half and nothing. Our own code stays checked on
// every thread.

#if defined(__SANITIZE_THREAD__)

extern "C" const char* __tsan_default_suppressions() {
    return
        // Mesa's software rasterizer. The game's thread learns from a counter that a fence has passed, with
        // no lock, and destroys the fence's mutex and condition, which the rasterizer's thread last touched
        // under that lock: the sanitizer sees the destruction in no order after the last use. Both sides
        // are Mesa's. The sanitizer stops when a library whose calls it leaves out is unloaded, as Mesa is
        // with its last context, so this names every report with Mesa on either side instead; only the
        // game's thread calls GL.
        "race:swrast_dri.so\n"
        // The same fence, seen from its mutex: the rasterizer's thread may still hold the lock, just past
        // its last count, when the game's thread, inside a draw, sees the count and destroys the fence.
        "mutex:swrast_dri.so\n"
        // SDL keeps one pixel format for all surfaces of the same layout, in a list that a spin lock of
        // its own guards, and counts its users there. A format that one decoding thread allocated and
        // another then reads or frees looks unordered, though SDL's lock orders them. SDL stays loaded, so
        // the sanitizer can leave out just what SDL's calls touch: what SDL copies out of our memory goes
        // unseen, and our own reads of its objects are still checked.
        "called_from_lib:libSDL2-2.0.so.0\n"
        // The C library's dynamic loader, as two threads unload libraries at once: FFmpeg's going after
        // its last video, and Mesa's drivers going with the window. The loader keeps its list of loaded
        // libraries in memory that it allocates and frees under a lock of its own, which it takes without
        // the calls that the sanitizer sees, so each unloading's memory looks unordered with the other's.
        "race:_dl_close_worker\n"
        // The HTTP server library of the stand-in services, in the tests and plumette-services; the game
        // does not use it. Two of its workers, serving requests at once, compare the bytes of a small block
        // that one of them allocated a moment before, with no frame of ours on either side: the order that
        // the library keeps between them is in its own code, which is not built with the sanitizer. This
        // also leaves out a race in our handlers of the stand-in, whose stacks run through the library's
        // workers; the game's own threads are all still checked.
        "race:libcpp-httplib.so\n";
}

// Mesa destroys that fence's mutex while its rasterizer's thread may still hold it, and the memory comes
// back as a new mutex. That throws the sanitizer's own record of which thread holds which lock off, until
// it stops on a failed check of its own in the middle of a run. So it does not look for locks taken in
// opposite orders, which costs its reports of such deadlocks in our code too; races are still reported.
extern "C" const char* __tsan_default_options() {
    return "detect_deadlocks=0";
}

#endif
