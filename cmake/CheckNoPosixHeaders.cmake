# Fails when a source of the editor's windows or of its program includes a POSIX header: they are to build
# with a Windows Qt as they are, and reach the system only through src/platform.
#   cmake -DAE_SOURCE_DIR=... -P CheckNoPosixHeaders.cmake
set(AE_POSIX_HEADERS
    "unistd\\.h|fcntl\\.h|dirent\\.h|poll\\.h|spawn\\.h|pwd\\.h|grp\\.h|termios\\.h|pthread\\.h|signal\\.h"
    "|dlfcn\\.h|libgen\\.h|syslog\\.h|utime\\.h|sys/[a-z_/]+\\.h|netinet/[a-z_]+\\.h|arpa/[a-z_]+\\.h")
string(JOIN "" AE_POSIX_HEADERS ${AE_POSIX_HEADERS})
file(GLOB_RECURSE sources ${AE_SOURCE_DIR}/src/windows/* ${AE_SOURCE_DIR}/src/app/*)
set(found)
foreach(source IN LISTS sources)
    file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*<(${AE_POSIX_HEADERS})>")
    foreach(line IN LISTS lines)
        file(RELATIVE_PATH shown ${AE_SOURCE_DIR} ${source})
        list(APPEND found "${shown}: ${line}")
    endforeach()
endforeach()
if(found)
    list(JOIN found "\n  " listed)
    message(FATAL_ERROR "POSIX headers in the editor's sources; reach the system through src/platform:\n  ${listed}")
endif()
