# Build settings shared by every target of the project.

find_program(CX_CCACHE ccache)
if(CX_CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CX_CCACHE})
endif()

add_compile_options(-Wall -Wextra -Wno-unused-parameter)

if(CX_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Qt headers are heavy; every library precompiles the ones it uses.
function(cx_qt_pch target)
  target_precompile_headers(${target} PRIVATE
    <QtCore/QString>
    <QtCore/QList>
    <QtCore/QObject>
    <string>
    <vector>
    <memory>)
endfunction()

# One library per source folder: cx_library(NAME SOURCES ... [PUBLIC deps...] [PRIVATE deps...])
function(cx_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  cx_qt_pch(${name})
endfunction()

# One GoogleTest executable per library folder.
function(cx_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} cx_test_support GTest::gtest GTest::gtest_main)
  cx_qt_pch(${name})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
