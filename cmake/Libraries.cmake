find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(pugixml REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(ZLIB REQUIRED)
find_package(Boost REQUIRED)
# The tests' and benchmarks' own: the everyday build cannot go without them, and playing needs neither.
if(STYLARIA_CHECKED)
    set(for_tests REQUIRED)
endif()
find_package(GTest ${for_tests})
find_package(benchmark ${for_tests})

# What only the host may see.
pkg_check_modules(Desktop REQUIRED IMPORTED_TARGET sdl2>=2.26 cairo pangocairo librsvg-2.0 libjpeg glib-2.0 fontconfig openal
                  sndfile wayland-client)
# Only its headers: the HTTP client loads the library on its first request.
pkg_check_modules(Curl REQUIRED libcurl)
