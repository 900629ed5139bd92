# The libraries of the Windows build. CLI11 and nlohmann/json are header-only: their headers are reached
# through a folder of their own, so that no other header of the build machine gets onto the include path.
# GoogleTest is built from Debian's sources.
set(AE_HEADER_ONLY ${CMAKE_BINARY_DIR}/header-only)
file(MAKE_DIRECTORY ${AE_HEADER_ONLY})
foreach(folder CLI nlohmann)
    if(NOT EXISTS ${AE_HEADER_ONLY}/${folder})
        file(CREATE_LINK /usr/include/${folder} ${AE_HEADER_ONLY}/${folder} SYMBOLIC)
    endif()
endforeach()
add_library(ae_cli11 INTERFACE)
target_include_directories(ae_cli11 SYSTEM INTERFACE ${AE_HEADER_ONLY})
add_library(CLI11::CLI11 ALIAS ae_cli11)
add_library(ae_nlohmann_json INTERFACE)
target_include_directories(ae_nlohmann_json SYSTEM INTERFACE ${AE_HEADER_ONLY})
add_library(nlohmann_json::nlohmann_json ALIAS ae_nlohmann_json)

set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
# Its own CMake files name the targets GTest::gtest and GTest::gtest_main, as find_package(GTest) does.
