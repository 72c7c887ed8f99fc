# Warnings and the optional sanitizer build, applied to every target of ours.
add_compile_options(-Wall -Wextra -pedantic)
if(VEXA_FUZZ)
  # Coverage for libFuzzer in everything of ours; the harness itself links the fuzzer runtime.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
elseif(VEXA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
elseif(VEXA_TSAN)
  # -O1 as ThreadSanitizer advises: the races show the same, the build compiles faster.
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer -O1)
  add_link_options(-fsanitize=thread)
endif()

# Sanitizer reports need file and line, not variables: line tables alone compile and link in
# a fraction of the time of full debug information.
if(VEXA_SANITIZE OR VEXA_TSAN OR VEXA_FUZZ)
  add_compile_options(-g1)
endif()

# mold links our many test programs in a fraction of GNU ld's time; used when installed.
include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=mold" VEXA_HAVE_MOLD)
if(VEXA_HAVE_MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Test code itself is compiled without optimisation and with line tables only: the code under
# test keeps the build's flags, and the test programs' gtest-heavy sources compile several
# times faster. Every test program shares one precompiled header of gtest and the Qt headers
# the tests use (same flags everywhere, so one .gch serves them all; QtTest stays out of it, its
# headers test macros whose values differ per test folder).
# In a unity batch a test file counts as a header to GCC, whose fixtures in anonymous namespaces
# then draw -Wsubobject-linkage: nothing is shared between files there.
set(VEXA_TEST_COMPILE_OPTIONS -O0 -g1 -Wno-subobject-linkage)
set(VEXA_TEST_PCH_HEADERS
  <gtest/gtest.h> <gmock/gmock.h>
  <QApplication> <QByteArray> <QCoreApplication> <QDir> <QElapsedTimer> <QEventLoop> <QFile>
  <QFileInfo> <QImage> <QList> <QObject> <QPainter> <QProcess> <QString>
  <QStringList> <QTemporaryDir> <QThread> <QTimer> <QWidget>
  <algorithm> <array> <functional> <memory> <optional> <string> <vector>)

function(vexa_test_pch_holder)
  if(TARGET vexa_test_pch)
    return()
  endif()
  # A program like the tests (position-independent executable code, not a library's), so that
  # its header is valid for them.
  file(WRITE ${CMAKE_BINARY_DIR}/vexa_test_pch.cpp "int main() { return 0; }\n")
  add_executable(vexa_test_pch ${CMAKE_BINARY_DIR}/vexa_test_pch.cpp)
  target_link_libraries(vexa_test_pch PRIVATE Qt6::Widgets GTest::gtest GTest::gmock)
  target_compile_options(vexa_test_pch PRIVATE ${VEXA_TEST_COMPILE_OPTIONS})
  target_precompile_headers(vexa_test_pch PRIVATE ${VEXA_TEST_PCH_HEADERS})
endfunction()

# vexa_add_gtest(NAME sources... LIBS libs...)
# A test binary run under CTest; each test gets the offscreen Qt platform.
function(vexa_add_gtest name)
  if(NOT VEXA_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  vexa_test_pch_holder()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} vexa_testmain GTest::gtest GTest::gmock)
  target_compile_options(${name} PRIVATE ${VEXA_TEST_COMPILE_OPTIONS})
  target_precompile_headers(${name} REUSE_FROM vexa_test_pch)
  # English unless a test asks for a language: the programs the tests start follow the desktop.
  set(environment "QT_QPA_PLATFORM=offscreen;LANGUAGE=en")
  if(VEXA_TEST_BATCH GREATER 1)
    # Several tests of a suite per test process (cmake/WriteTestBatches.cmake).
    set(batches ${CMAKE_CURRENT_BINARY_DIR}/${name}_batches.cmake)
    string(REPLACE ";" "|" passed "${environment}")
    add_custom_command(TARGET ${name} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -D PROGRAM=$<TARGET_FILE:${name}> -D BATCH=${VEXA_TEST_BATCH}
              -D OUT=${batches} "-D ENVIRONMENT=${passed}" -D TIMEOUT=300
              -P ${PROJECT_SOURCE_DIR}/cmake/WriteTestBatches.cmake
      BYPRODUCTS ${batches} VERBATIM)
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${name}_include.cmake
      "if(EXISTS [==[${batches}]==])\n  include([==[${batches}]==])\n"
      "else()\n  add_test(${name}_NOT_BUILT ${name}_NOT_BUILT)\nendif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_CURRENT_BINARY_DIR}/${name}_include.cmake)
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "${environment}" TIMEOUT 300)
  endif()
endfunction()
