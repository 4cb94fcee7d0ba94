# The calculator for Windows as one zip: zelmora.exe (Qt, its windows
# platform plugin and the compiler's runtime linked in), zelmora-solve.exe,
# LICENSE.txt (the licence's text as in LICENSE; with its extension
# Explorer opens it in Notepad instead of asking which program to use) and a
# short guide in Chinese, 使用说明.txt. `cmake --build ...
# --target package` writes zelmora-<version>-windows-x64.zip into the build
# folder; ./test builds it only after the tests have passed. Included from
# the top-level CMakeLists.txt in place of the Linux install layout.
set(zelmora_zip_name zelmora-${PROJECT_VERSION}-windows-x64)
set(zelmora_zip_stage ${PROJECT_BINARY_DIR}/${zelmora_zip_name})

# The guide as Notepad opens it on every Windows: UTF-8 with a byte order
# mark, lines ending in CR LF.
configure_file(${PROJECT_SOURCE_DIR}/resources/windows/使用说明.txt.in
               ${PROJECT_BINARY_DIR}/windows-guide.txt @ONLY NEWLINE_STYLE CRLF)
file(READ ${PROJECT_BINARY_DIR}/windows-guide.txt zelmora_guide)
string(ASCII 239 187 191 zelmora_bom)
file(WRITE ${PROJECT_BINARY_DIR}/windows-guide-bom.txt "${zelmora_bom}${zelmora_guide}")

add_custom_target(package
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${zelmora_zip_stage} ${PROJECT_BINARY_DIR}/${zelmora_zip_name}.zip
    COMMAND ${CMAKE_COMMAND} -E make_directory ${zelmora_zip_stage}
    COMMAND ${CMAKE_STRIP} -o ${zelmora_zip_stage}/zelmora.exe $<TARGET_FILE:zelmora>
    COMMAND ${CMAKE_STRIP} -o ${zelmora_zip_stage}/zelmora-solve.exe $<TARGET_FILE:zelmora-solve>
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/LICENSE ${zelmora_zip_stage}/LICENSE.txt
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_BINARY_DIR}/windows-guide-bom.txt
            ${zelmora_zip_stage}/使用说明.txt
    COMMAND ${CMAKE_COMMAND} -E chdir ${zelmora_zip_stage}
            ${CMAKE_COMMAND} -E tar cf ${PROJECT_BINARY_DIR}/${zelmora_zip_name}.zip --format=zip
            zelmora.exe zelmora-solve.exe LICENSE.txt 使用说明.txt
    DEPENDS zelmora zelmora-solve
    COMMENT "Writing ${zelmora_zip_name}.zip"
    VERBATIM)
