# Links `target` to Qt's private GUI interfaces and defines `definition` for
# it when their header `header` (for example qpa/qplatformwindow.h) is
# installed (Debian: qt6-base-private-dev); without it the target builds
# without them.
function(zelmora_use_qt_gui_private target header definition)
    if(NOT TARGET Qt6::GuiPrivate)
        return()
    endif()
    get_target_property(dirs Qt6::GuiPrivate INTERFACE_INCLUDE_DIRECTORIES)
    string(MAKE_C_IDENTIFIER "ZELMORA_HEADER_${header}" found)
    find_file(${found} ${header} PATHS ${dirs} NO_DEFAULT_PATH)
    if(${found})
        target_link_libraries(${target} PRIVATE Qt6::GuiPrivate)
        target_compile_definitions(${target} PRIVATE ${definition})
    endif()
endfunction()
