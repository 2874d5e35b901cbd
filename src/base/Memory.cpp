/*
 * Trims the heap where glibc is the C library, else nothing.
 */
#include "base/Memory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace plumette {

void ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace plumette
