set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Paths are hashed relative to the checkout, so that several work trees share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Thin archives only point at their objects, so changing one file does not copy all the others.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

# Scores must come out the same on every machine, so multiplications and additions are never fused.
add_compile_options(-pipe -Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off)

# What players run is hardened as Debian builds its packages: a smashed stack or an overrun copy ends the game, and its
# code and relocations cannot be moved or rewritten. Release only, since fortifying needs the optimiser.
set(hardening -fPIE -fstack-protector-strong -D_FORTIFY_SOURCE=2 -Wformat -Werror=format-security)
add_compile_options("$<$<CONFIG:Release>:${hardening}>")
add_link_options("$<$<CONFIG:Release>:-pie;LINKER:-z,relro,-z,now>")

if(STYLARIA_CHECKED)
    # The checks left out guard every pointer use and every local. They more than double the time to compile, and
    # most of what they would find ends in a fault that AddressSanitizer reports anyway.
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
        -fno-sanitize=null,alignment,vptr,pointer-overflow,object-size,nonnull-attribute,returns-nonnull-attribute
        -fno-sanitize-address-use-after-scope)
    add_compile_options(-Werror -fno-omit-frame-pointer ${sanitizers})
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()

if(STYLARIA_FUZZ)
    # The whole game is instrumented, so that a fuzzer reaches its real readers; each fuzzer adds the fuzzing entry.
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
    add_compile_options(-fsanitize=fuzzer-no-link -fno-omit-frame-pointer ${sanitizers})
    add_link_options(${sanitizers})
endif()

# Every .cpp file under the given folders.
function(find_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
    set(${result} ${found} PARENT_SCOPE)
endfunction()

set(STANDARD_HEADERS
    <algorithm> <any> <array> <cassert> <cmath> <coroutine> <cstdint> <cstring> <deque> <filesystem> <functional>
    <limits> <map> <memory> <mutex> <numeric> <optional> <set> <span> <stdexcept> <string> <string_view> <typeindex>
    <unordered_map> <unordered_set> <utility> <variant> <vector> <fmt/format.h> <glm/vec2.hpp> <glm/vec3.hpp>
    <glm/vec4.hpp> <glm/common.hpp> <glm/geometric.hpp>)
