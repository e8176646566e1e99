find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(pugixml REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(ZLIB REQUIRED)
find_package(Boost REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# What only the host may see.
pkg_check_modules(Desktop REQUIRED IMPORTED_TARGET sdl2 cairo pangocairo librsvg-2.0 glib-2.0 fontconfig openal sndfile libcurl
                  wayland-client)
