if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "g++ below 13 miscompiles `co_await WaitUntil([captures] {...})`: it copies the temporary "
                        "bit by bit and frees it twice. Use clang-19, as the presets do.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffile-prefix-map=${CMAKE_SOURCE_DIR}=.)

# clang-19 reports a deprecation inside the stable sorts of libstdc++ 12.
add_compile_options(-Wno-deprecated-declarations)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

option(SLURPKIN_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
if(SLURPKIN_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# Collects the .cpp files below the given folders.
function(slurpkin_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A library made of the given folders. Components register themselves and are named only by templates, so the linker
# must keep every object file: whoever links the library gets all of them.
function(slurpkin_library name)
    slurpkin_sources(sources ${ARGN})
    add_library(${name} OBJECT ${sources})
    target_sources(${name} INTERFACE $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:$<TARGET_OBJECTS:${name}>>)
endfunction()

# Keeps a target's inner loops fast in the builds that are otherwise not optimised.
function(slurpkin_always_optimise name)
    target_compile_options(${name} PRIVATE $<$<CONFIG:Debug>:-O1>)
endfunction()
