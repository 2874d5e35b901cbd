# Compiler, linker and cache settings for every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
# Objects do not wait for the libraries that they will be linked with.
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

add_compile_options(-pthread -Wall -Wextra -Werror -Wno-missing-field-initializers)
add_link_options(-pthread -Wl,--as-needed)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 raises these inside the standard library's own strings, vectors and optionals.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow
                        -Wno-stringop-overread -Wno-array-bounds -Wno-free-nonheap-object
                        $<$<CONFIG:Release>:-Wno-use-after-free>)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let several checkouts share one cache, precompiled headers included.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_package(PkgConfig REQUIRED)

string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
if("${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${build_type}}" MATCHES "-fsanitize=thread")
    # Every program, tests and tools too, knows the reports of system libraries that are false.
    add_library(plumette_thread_sanitizer OBJECT ${CMAKE_CURRENT_LIST_DIR}/ThreadSanitizer.cpp)
    link_libraries(plumette_thread_sanitizer)
endif()
if("${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${build_type}}" MATCHES "-fsanitize=address")
    # And the leaks of system libraries that are not ours to free.
    add_library(plumette_address_sanitizer OBJECT ${CMAKE_CURRENT_LIST_DIR}/AddressSanitizer.cpp)
    link_libraries(plumette_address_sanitizer)
endif()
