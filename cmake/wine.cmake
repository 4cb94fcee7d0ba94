# Runs the Windows programs of a cross build under Wine: ctest starts every
# test program, and the tool comparisons start zelmora-solve, through
# CMAKE_CROSSCOMPILING_EMULATOR, a script written into the build tree that
# gives the build a Wine prefix of its own.
find_program(ZELMORA_WINE NAMES wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH
             DOC "Wine's 64-bit loader")
find_program(ZELMORA_WINESERVER NAMES wineserver PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH
             DOC "Wine's server")
if(NOT ZELMORA_WINE OR NOT ZELMORA_WINESERVER)
    message(FATAL_ERROR "wine64 or wineserver not found (Debian: wine64)")
endif()
set(ZELMORA_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix)
# The prefix's font registrations, as regedit reads them: UTF-16 with a
# byte order mark.
set(ZELMORA_WINE_FONTS ${CMAKE_BINARY_DIR}/wine-fonts.reg)
execute_process(COMMAND iconv -f UTF-8 -t UTF-16 ${CMAKE_CURRENT_LIST_DIR}/wine-fonts.reg
                OUTPUT_FILE ${ZELMORA_WINE_FONTS} COMMAND_ERROR_IS_FATAL ANY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/wine-fonts.reg)
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in ${CMAKE_BINARY_DIR}/wine-run
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE
               @ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)
