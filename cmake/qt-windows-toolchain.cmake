# Builds the whole calculator for 64-bit Windows with the static Qt that
# scripts/qt-windows.sh builds into the user's cache: Qt's own toolchain file,
# which finds that Qt, chaining the project's MinGW-w64 one. The Qt is found
# by ZELMORA_QT_WINDOWS (its folder) or by asking the script.
if(NOT DEFINED ENV{ZELMORA_QT_WINDOWS})
    execute_process(
        COMMAND ${CMAKE_CURRENT_LIST_DIR}/../scripts/qt-windows.sh --prefix
        OUTPUT_VARIABLE zelmora_qt_windows OUTPUT_STRIP_TRAILING_WHITESPACE
        ERROR_VARIABLE zelmora_qt_windows_error
        RESULT_VARIABLE zelmora_qt_windows_result)
    if(NOT zelmora_qt_windows_result EQUAL 0)
        message(FATAL_ERROR "No Qt for Windows to build with:\n${zelmora_qt_windows_error}")
    endif()
    # Kept for the toolchain's further runs in this CMake process.
    set(ENV{ZELMORA_QT_WINDOWS} "${zelmora_qt_windows}")
endif()
set(zelmora_qt_toolchain "$ENV{ZELMORA_QT_WINDOWS}/lib/cmake/Qt6/qt.toolchain.cmake")
if(NOT EXISTS "${zelmora_qt_toolchain}")
    message(FATAL_ERROR "ZELMORA_QT_WINDOWS=$ENV{ZELMORA_QT_WINDOWS} holds no Qt for Windows "
                        "(${zelmora_qt_toolchain} is missing); run scripts/qt-windows.sh")
endif()
set(QT_CHAINLOAD_TOOLCHAIN_FILE "${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake")
include("${zelmora_qt_toolchain}")

