# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (the posix thread
# model). Used by scripts/windows:
#     cmake -S . -B build-windows/app -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake
#
# GASECU_WINDOWS_QT names the prefix of Qt and QCustomPlot built for Windows
# (by default build-windows/qt5-mingw of the source tree). The code
# generators that run during the build (moc, uic, rcc from that prefix, and
# the host's lrelease) are programs of the build machine.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(GASECU_MINGW_TRIPLE x86_64-w64-mingw32)
find_program(CMAKE_C_COMPILER NAMES ${GASECU_MINGW_TRIPLE}-gcc-posix ${GASECU_MINGW_TRIPLE}-gcc REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${GASECU_MINGW_TRIPLE}-g++-posix ${GASECU_MINGW_TRIPLE}-g++ REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${GASECU_MINGW_TRIPLE}-windres REQUIRED)

# The toolchain file is read again for every try_compile: the prefix travels
# through the environment as well as the cache.
if(NOT GASECU_WINDOWS_QT)
    if(DEFINED ENV{GASECU_WINDOWS_QT})
        set(GASECU_WINDOWS_QT "$ENV{GASECU_WINDOWS_QT}")
    else()
        get_filename_component(GASECU_WINDOWS_QT "${CMAKE_CURRENT_LIST_DIR}/../build-windows/qt5-mingw" ABSOLUTE)
    endif()
endif()
set(GASECU_WINDOWS_QT "${GASECU_WINDOWS_QT}" CACHE PATH "Qt and QCustomPlot built for Windows")
set(ENV{GASECU_WINDOWS_QT} "${GASECU_WINDOWS_QT}")

set(CMAKE_FIND_ROOT_PATH /usr/${GASECU_MINGW_TRIPLE} "${GASECU_WINDOWS_QT}")
set(CMAKE_PREFIX_PATH "${GASECU_WINDOWS_QT}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Qt's translation tools are not built for Windows: the build machine's
# lrelease makes the .qm files, which are the same on every system.
if(NOT Qt5LinguistTools_DIR)
    find_file(_gasecu_host_linguist Qt5LinguistToolsConfig.cmake
        PATHS /usr/lib/x86_64-linux-gnu/cmake/Qt5LinguistTools /usr/lib/cmake/Qt5LinguistTools
        NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
    if(_gasecu_host_linguist)
        get_filename_component(_gasecu_host_linguist_dir "${_gasecu_host_linguist}" DIRECTORY)
        set(Qt5LinguistTools_DIR "${_gasecu_host_linguist_dir}" CACHE PATH "The build machine's Qt translation tools")
    endif()
endif()

