# Runs TOOL with ARGS (the arguments, separated by "|") and checks its exit
# status against EXIT and what it wrote against OUT and ERR, regular
# expressions for standard output and standard error; "^$" asks for nothing
# at all. INPUT, when given, is standard input; OUTPUT_FILE, when given,
# takes standard output instead (/dev/full for a write that fails).
# EMULATOR, when given, runs the tool (Wine for a Windows build).
string(REPLACE "|" ";" args "${ARGS}")
set(redirect)
if(INPUT)
    list(APPEND redirect INPUT_FILE ${INPUT})
endif()
if(OUTPUT_FILE)
    list(APPEND redirect OUTPUT_FILE ${OUTPUT_FILE})
else()
    list(APPEND redirect OUTPUT_VARIABLE out)
endif()
execute_process(COMMAND ${EMULATOR} ${TOOL} ${args} ${redirect} RESULT_VARIABLE status
                ERROR_VARIABLE err)
set(problems)
if(NOT status STREQUAL EXIT)
    list(APPEND problems "exit status ${status}, want ${EXIT}")
endif()
if(DEFINED OUT AND NOT "${out}" MATCHES "${OUT}")
    list(APPEND problems "standard output does not match «${OUT}»")
endif()
if(DEFINED ERR AND NOT "${err}" MATCHES "${ERR}")
    list(APPEND problems "standard error does not match «${ERR}»")
endif()
if(problems)
    list(JOIN problems "\n  " report)
    message(FATAL_ERROR "zelmora-solve ${args}:\n  ${report}\nstdout: ${out}\nstderr: ${err}")
endif()
message(STATUS "exit ${status} as expected")
