# Runs TOOL (with TOOL_ARGS) with INPUT on standard input, writes what it
# printed to OUTPUT and compares that with EXPECTED byte for byte, so a CR
# before a line feed is a difference. EMULATOR, when given, runs the
# programs (Wine for a Windows build). With GENERATOR, INPUT and EXPECTED are
# first generated; with STRIP_DECIMALS the roots' decimals are left out of
# OUTPUT. On a difference the first differing line is named with its input.
if(GENERATOR)
    execute_process(COMMAND ${EMULATOR} ${GENERATOR} ${INPUT} ${EXPECTED} RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "generating the lines failed: ${rc}")
    endif()
endif()
execute_process(COMMAND ${EMULATOR} ${TOOL} ${TOOL_ARGS} INPUT_FILE ${INPUT} OUTPUT_FILE ${OUTPUT}
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "zelmora-solve exited with ${rc}")
endif()
# The reference writes no decimals: compare the rest of each line with it.
# sed keeps every other byte as it is (CMake's file(READ) drops a CR before
# a line feed).
if(STRIP_DECIMALS)
    execute_process(COMMAND sed -E -i "s/,\"x1\":[^,]+,\"x2\":[^}]+}/}/" ${OUTPUT}
                    RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "leaving out the decimals failed: ${rc}")
    endif()
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT} ${EXPECTED} RESULT_VARIABLE differ)
if(differ EQUAL 0)
    file(STRINGS ${EXPECTED} lines)
    list(LENGTH lines count)
    message(STATUS "${count} lines agree")
    return()
endif()

# cmp names the first differing line in one pass; sed fetches just that
# line, a CR shown as ␍.
execute_process(COMMAND cmp ${OUTPUT} ${EXPECTED} OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(report MATCHES "line ([0-9]+)")
    set(number ${CMAKE_MATCH_1})
    foreach(file IN ITEMS INPUT OUTPUT EXPECTED)
        execute_process(COMMAND sed -n "${number}{s/\r/␍/g;p}" ${${file}}
                        OUTPUT_VARIABLE ${file}_line OUTPUT_STRIP_TRAILING_WHITESPACE)
    endforeach()
    if(OUTPUT_line STREQUAL EXPECTED_line)
        # Other bytes that do not show: every control and non-ASCII byte
        # escaped.
        foreach(file IN ITEMS OUTPUT EXPECTED)
            execute_process(COMMAND sed -n "${number}l 0" ${${file}} OUTPUT_VARIABLE ${file}_line
                            OUTPUT_STRIP_TRAILING_WHITESPACE)
        endforeach()
    endif()
    message(FATAL_ERROR "line ${number}: «${INPUT_line}»\n  got  ${OUTPUT_line}\n  want ${EXPECTED_line}")
endif()
message(FATAL_ERROR "zelmora-solve's output differs from ${EXPECTED}: ${report}")
