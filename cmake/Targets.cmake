# The kinds of target in this project. Each takes every .cpp file below its folder.

function(plumette_sources out)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# Links TARGET with system libraries, given by their pkg-config names.
function(plumette_use_packages target)
    foreach(package IN LISTS ARGN)
        if(NOT TARGET PkgConfig::${package})
            pkg_check_modules(${package} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${package})
        endif()
        target_link_libraries(${target} PRIVATE PkgConfig::${package})
    endforeach()
endfunction()

# A layer with one-way dependencies: base, engine or platform.
function(plumette_library name)
    plumette_sources(sources)
    add_library(plumette_${name} STATIC ${sources})
    target_link_libraries(plumette_${name} PUBLIC plumette_common ${ARGN})
    target_precompile_headers(plumette_${name} REUSE_FROM plumette_common)
endfunction()

# A module above the engine. Modules call one another freely, so they share one library.
function(plumette_module)
    plumette_sources(sources)
    target_sources(plumette_modules PRIVATE ${sources})
endfunction()

function(plumette_program name)
    plumette_sources(sources)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE plumette_common ${ARGN})
    target_precompile_headers(${name} REUSE_FROM plumette_common)
endfunction()
