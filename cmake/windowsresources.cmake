# zelmora_windows_resources(target DESCRIPTION text [ICON file] [PER_MONITOR_DPI])
#
# Gives the Windows program `target` what Explorer and the loader read from
# it: a version resource (the project's version, `text` as its Chinese
# description, target.exe as its file name), a manifest naming Windows 7 to
# 11 as supported and, with ICON, its icon. PER_MONITOR_DPI declares the DPI
# awareness Qt 6 sets at start-up anyway (per monitor, version 2; per monitor
# on Windows 8.1), so that the system and Qt agree from the first moment;
# Qt sees it already set and goes on quietly. One template for every
# program: resources/windows/program.rc.in and program.manifest.in.
function(zelmora_windows_resources target)
    cmake_parse_arguments(arg "PER_MONITOR_DPI" "DESCRIPTION;ICON" "" ${ARGN})
    set(ZELMORA_RC_NAME ${target})
    set(ZELMORA_RC_DESCRIPTION ${arg_DESCRIPTION})
    string(SUBSTRING ${ZELMORA_RELEASE_DATE} 0 4 ZELMORA_COPYRIGHT_YEAR)
    set(ZELMORA_RC_ICON "")
    if(arg_ICON)
        # The first icon resource is the one Explorer shows.
        set(ZELMORA_RC_ICON "IDI_ICON1 ICON \"${arg_ICON}\"")
    endif()
    set(ZELMORA_RC_WINDOWS_SETTINGS "")
    if(arg_PER_MONITOR_DPI)
        string(CONCAT ZELMORA_RC_WINDOWS_SETTINGS
            "  <application xmlns=\"urn:schemas-microsoft-com:asm.v3\">\n"
            "    <windowsSettings>\n"
            "      <dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">true/pm</dpiAware>\n"
            "      <dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">PerMonitorV2, PerMonitor</dpiAwareness>\n"
            "    </windowsSettings>\n"
            "  </application>")
    endif()
    set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}-resources)
    set(ZELMORA_RC_MANIFEST ${out}/${target}.manifest)
    configure_file(${PROJECT_SOURCE_DIR}/resources/windows/program.manifest.in
                   ${ZELMORA_RC_MANIFEST} @ONLY)
    configure_file(${PROJECT_SOURCE_DIR}/resources/windows/program.rc.in ${out}/${target}.rc @ONLY)
    target_sources(${target} PRIVATE ${out}/${target}.rc)
    # windres does not see the manifest as a dependency of the .rc.
    set_property(SOURCE ${out}/${target}.rc APPEND PROPERTY OBJECT_DEPENDS ${ZELMORA_RC_MANIFEST})
endfunction()
