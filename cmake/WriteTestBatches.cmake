# Script mode, run after a test program is linked: lists its tests and writes one CTest entry
# per batch of up to BATCH tests of one suite (a suite's tests stay together and in their order).
# Every test program start costs a few tenths of a second (more under the sanitizers); a batch
# pays it once for several tests.
#   cmake -D PROGRAM=... -D BATCH=N -D OUT=file.cmake -D ENVIRONMENT=A=1|B=2 -D TIMEOUT=S
#         -P WriteTestBatches.cmake
# A batch is named after its suite and the places of its tests in it: "Suite.9-16".
execute_process(COMMAND "${PROGRAM}" --gtest_list_tests
  OUTPUT_VARIABLE listing RESULT_VARIABLE status TIMEOUT 60)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${status}):\n${listing}")
endif()
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")

string(REPLACE "|" ";" environment "${ENVIRONMENT}")
set(script "")
set(suite "")
set(batch "")
set(count 0)
set(done 0)
macro(flush)
  if(batch)
    math(EXPR first "${done} + 1")
    math(EXPR done "${done} + ${count}")
    set(name "${suite}${first}-${done}")
    list(JOIN batch ":" filter)
    string(APPEND script
      "add_test([==[${name}]==] [==[${PROGRAM}]==] [==[--gtest_filter=${filter}]==])\n"
      "set_tests_properties([==[${name}]==] PROPERTIES ENVIRONMENT [==[${environment}]==] TIMEOUT ${TIMEOUT})\n")
    set(batch "")
    set(count 0)
  endif()
endmacro()
foreach(line IN LISTS lines)
  # Drop the "  # GetParam() = ..." notes gtest adds to parameterised tests.
  string(REGEX REPLACE " *#.*$" "" line "${line}")
  if(line MATCHES "^([^ ].*\\.)$")
    flush()
    set(suite "${CMAKE_MATCH_1}")
    set(done 0)
  elseif(line MATCHES "^  +([^ ]+)$")
    list(APPEND batch "${suite}${CMAKE_MATCH_1}")
    math(EXPR count "${count} + 1")
    if(count EQUAL BATCH)
      flush()
    endif()
  endif()
endforeach()
flush()
file(WRITE "${OUT}" "${script}")
