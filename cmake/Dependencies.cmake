find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

# Each library becomes the target PkgConfig::<name>.
foreach(library
        sdl2 epoxy glm freetype2 stb librsvg-2.0 openal sqlite3 yaml-cpp nlohmann_json libcurl cpp-httplib spdlog fmt
        CLI11 libcrypto)
    pkg_check_modules(${library} REQUIRED QUIET IMPORTED_TARGET ${library})
endforeach()

find_package(box2d REQUIRED)
