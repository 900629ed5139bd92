# Fails when a source outside the windows includes a Qt Widgets header: the core and the session build
# without widgets, and only the windows, the program and the code that drives or measures the windows may
# include them.
#   cmake -DAE_SOURCE_DIR=... "-DAE_QT_INCLUDE_DIRS=dir::dir::..." -P CheckWidgetsHeaders.cmake
# AE_QT_INCLUDE_DIRS are Qt6::Widgets' include folders; the one named QtWidgets holds a header for each class.
string(REPLACE "::" ";" include_dirs "${AE_QT_INCLUDE_DIRS}")
set(classes)
foreach(dir IN LISTS include_dirs)
    get_filename_component(name ${dir} NAME)
    if(name STREQUAL "QtWidgets" AND IS_DIRECTORY ${dir})
        file(GLOB headers RELATIVE ${dir} ${dir}/Q*)
        foreach(header IN LISTS headers)
            if(NOT header MATCHES "\\.")
                list(APPEND classes ${header})
            endif()
        endforeach()
    endif()
endforeach()
if(NOT classes)
    message(FATAL_ERROR "Found no Qt Widgets headers in: ${AE_QT_INCLUDE_DIRS}")
endif()
list(JOIN classes "|" class_pattern)
set(widgets_include "^[ \t]*#[ \t]*include[ \t]*<(QtWidgets(/[^>]*)?|(${class_pattern}))>")

# Where widgets belong: the windows and the program, the window tests with their support and the screenshot
# tour, and the benchmarks of the windows.
set(allowed
    "^src/windows/" "^src/app/" "^tests/windows/" "^tests/screenshot_tour\\.cpp$"
    "^tests/support/(EditorSession|EveryWindow|Palettes)\\.(h|cpp)$"
    "^bench/(BareWindow|BridgeBenchMain|EditorBench|ListFilterBench|QtBenchMain|ReloadBench|WindowThreadBench)\\.cpp$")
file(GLOB_RECURSE sources RELATIVE ${AE_SOURCE_DIR}
    ${AE_SOURCE_DIR}/src/*.h ${AE_SOURCE_DIR}/src/*.cpp ${AE_SOURCE_DIR}/tests/*.h ${AE_SOURCE_DIR}/tests/*.cpp
    ${AE_SOURCE_DIR}/bench/*.h ${AE_SOURCE_DIR}/bench/*.cpp ${AE_SOURCE_DIR}/fuzz/*.h ${AE_SOURCE_DIR}/fuzz/*.cpp)
set(found)
foreach(source IN LISTS sources)
    set(widgets_allowed FALSE)
    foreach(pattern IN LISTS allowed)
        if(source MATCHES "${pattern}")
            set(widgets_allowed TRUE)
        endif()
    endforeach()
    if(widgets_allowed)
        continue()
    endif()
    file(STRINGS ${AE_SOURCE_DIR}/${source} lines REGEX "${widgets_include}")
    foreach(line IN LISTS lines)
        list(APPEND found "${source}: ${line}")
    endforeach()
endforeach()
if(found)
    list(JOIN found "\n  " listed)
    message(FATAL_ERROR "Qt Widgets headers outside the windows; widgets belong in src/windows (a window "
                        "test or bench is named in cmake/CheckWidgetsHeaders.cmake):\n  ${listed}")
endif()
