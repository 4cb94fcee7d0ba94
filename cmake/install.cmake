# Install layout of the desktop program, following the freedesktop.org
# conventions: the binary, a desktop entry and AppStream metainfo under the
# application's reverse-DNS id, and hicolor theme icons under that same id.
# Included from the top-level CMakeLists.txt after src/app, only when the
# window is built.
include(GNUInstallDirs)

# Installing and packaging take what the build made instead of building
# everything first: cpack runs inside a test, after the build, and must not
# start a second build of the tree underneath the running tests.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(ZELMORA_APP_ID io.github.zelmora.Zelmora)
set(ZELMORA_RESOURCES ${PROJECT_SOURCE_DIR}/resources)
# Pixel sizes drawn by resources/draw_resources.py; each lands in its own
# hicolor size folder.
set(ZELMORA_ICON_SIZES 16 32 48 64 128 256)

if(TARGET zelmora)
    install(TARGETS zelmora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

install(FILES ${ZELMORA_RESOURCES}/${ZELMORA_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The metainfo's newest release carries the project version and release day.
set(ZELMORA_METAINFO ${PROJECT_BINARY_DIR}/${ZELMORA_APP_ID}.metainfo.xml)
configure_file(${ZELMORA_RESOURCES}/${ZELMORA_APP_ID}.metainfo.xml.in ${ZELMORA_METAINFO} @ONLY)
install(FILES ${ZELMORA_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

foreach(size IN LISTS ZELMORA_ICON_SIZES)
    install(FILES ${ZELMORA_RESOURCES}/icons/zelmora-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${ZELMORA_APP_ID}.png)
endforeach()
install(FILES ${ZELMORA_RESOURCES}/icons/zelmora.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${ZELMORA_APP_ID}.svg)

include(${CMAKE_CURRENT_LIST_DIR}/packaging.cmake)
