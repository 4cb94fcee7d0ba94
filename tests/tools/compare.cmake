# Runs TOOL (with TOOL_ARGS) with INPUT on standard input, writes what it
# printed to OUTPUT and compares that with EXPECTED. With GENERATOR, INPUT and EXPECTED are first
# generated; with STRIP_DECIMALS the roots' decimals are left out of OUTPUT.
# On a difference the first differing line is named with its input.
if(GENERATOR)
    execute_process(COMMAND ${GENERATOR} ${INPUT} ${EXPECTED} RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "generating the lines failed: ${rc}")
    endif()
endif()
execute_process(COMMAND ${TOOL} ${TOOL_ARGS} INPUT_FILE ${INPUT} OUTPUT_FILE ${OUTPUT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "zelmora-solve exited with ${rc}")
endif()
file(READ ${OUTPUT} actualText)
# The reference writes no decimals: compare the rest of each line with it.
if(STRIP_DECIMALS)
    string(REGEX REPLACE ",\"x1\":[^,]+,\"x2\":[^}]+}" "}" actualText "${actualText}")
    file(WRITE ${OUTPUT} "${actualText}")
endif()
file(READ ${EXPECTED} expectedText)
if(actualText STREQUAL expectedText)
    string(REGEX MATCHALL "\n" newlines "${expectedText}")
    list(LENGTH newlines count)
    message(STATUS "${count} lines agree")
    return()
endif()

# cmp names the first differing line in one pass; sed fetches just that line.
execute_process(COMMAND cmp ${OUTPUT} ${EXPECTED} OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(report MATCHES "line ([0-9]+)")
    set(number ${CMAKE_MATCH_1})
    foreach(file IN ITEMS INPUT OUTPUT EXPECTED)
        execute_process(COMMAND sed -n "${number}p" ${${file}} OUTPUT_VARIABLE ${file}_line
                        OUTPUT_STRIP_TRAILING_WHITESPACE)
    endforeach()
    message(FATAL_ERROR "line ${number}: «${INPUT_line}»\n  got  ${OUTPUT_line}\n  want ${EXPECTED_line}")
endif()
message(FATAL_ERROR "zelmora-solve's output differs from ${EXPECTED}: ${report}")
