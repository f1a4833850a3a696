# cmake -DPROBE=<program> -DENVIRONMENT=<NAME=value,...> -DFINISHED=<text> -DREPORT=<text>
#       -DFRAME=<function> [-DONLY=ON] -P ExpectSanitizerReport.cmake
# Runs the probe with the given sanitizer options and passes when it printed FINISHED (it ran to its
# end) and the sanitizer printed REPORT with FRAME, the probe's own faulty code, in its stacks.
# With ONLY, every REPORT must name FRAME: the probe's other threaded code must stay quiet.
string(REPLACE "," ";" environment "${ENVIRONMENT}")
foreach(pair IN LISTS environment)
    string(FIND "${pair}" "=" at)
    string(SUBSTRING "${pair}" 0 ${at} name)
    math(EXPR at "${at} + 1")
    string(SUBSTRING "${pair}" ${at} -1 value)
    set(ENV{${name}} "${value}")
endforeach()
execute_process(COMMAND "${PROBE}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err
    TIMEOUT 120)
string(FIND "${out}" "${FINISHED}" finished)
string(FIND "${err}" "${REPORT}" reported)
string(FIND "${err}" "${FRAME}" frame)
if(finished EQUAL -1)
    message(FATAL_ERROR "the probe did not run to its end (${rc}):\n${out}\n${err}")
endif()
if(reported EQUAL -1 OR frame EQUAL -1)
    message(FATAL_ERROR "the probe's fault was not reported (exit ${rc}) with ${ENVIRONMENT}:\n"
        "${out}\n${err}")
endif()
if(ONLY)
    string(REPLACE "${REPORT}" ";" reports "${err}")
    list(REMOVE_AT reports 0)
    foreach(report IN LISTS reports)
        string(FIND "${report}" "${FRAME}" named)
        if(named EQUAL -1)
            message(FATAL_ERROR "a report without ${FRAME}, where only the probe's own fault may be:\n"
                "${err}")
        endif()
    endforeach()
endif()
message(STATUS "reported, as it must be:\n${err}")
