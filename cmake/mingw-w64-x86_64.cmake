# Cross-compiles the core, artifact-tool and their tests for 64-bit Windows with Debian's mingw-w64 (the
# posix-thread variant, for std::thread and std::mutex). The programs are linked statically, so that they run
# from any folder, and under Wine, without the toolchain's DLLs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(AE_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${AE_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${AE_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${AE_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${AE_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# ctest runs the test programs through Wine.
find_program(AE_WINE wine)
if(AE_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${AE_WINE})
endif()
