# Build settings shared by every target of the project.

find_program(CX_CCACHE ccache)
if(CX_CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CX_CCACHE})
endif()

add_compile_options(-Wall -Wextra -Wno-unused-parameter)
# The checked builds keep the project's files free of warnings; Qt's and the system's headers are included
# as system headers, so a newer compiler's view of them cannot fail the build.
if(CX_WERROR)
  add_compile_options(-Werror)
endif()

# The optimised build is optimised as one program at link time: a packet crosses a dozen layers in as many
# files, and calls between them inline only then (the RIP grid runs 13% fewer instructions). GCC's link-time
# objects need the default linker, which reads them through its plug-in; lld cannot.
if(CMAKE_BUILD_TYPE STREQUAL "Release" AND NOT CX_SANITIZE AND NOT CX_TSAN)
  include(CheckIPOSupported)
  check_ipo_supported(RESULT CX_HAVE_IPO LANGUAGES CXX)
  if(CX_HAVE_IPO)
    set(CMAKE_INTERPROCEDURAL_OPTIMIZATION ON)
    # GCC's -flto=auto starts one link-time process per core, whatever the build was told. The link step takes
    # the build's job count instead, and links one program at a time, so that a build on a shared or small
    # machine keeps to CX_JOBS processes while it optimises.
    include(ProcessorCount)
    ProcessorCount(cx_cores)
    set(cx_default_jobs "$ENV{CX_JOBS}")
    if(NOT cx_default_jobs MATCHES "^[1-9][0-9]*$")
      set(cx_default_jobs ${cx_cores})
    endif()
    set(CX_JOBS ${cx_default_jobs} CACHE STRING "Processes the optimised build's link-time step may run")
    if(NOT CX_JOBS MATCHES "^[1-9][0-9]*$")
      message(FATAL_ERROR "CX_JOBS must be a positive number, not '${CX_JOBS}'")
    endif()
    # An -flto=auto left in the objects' own options would win over the link step's count.
    set(CMAKE_CXX_COMPILE_OPTIONS_IPO -flto -fno-fat-lto-objects)
    set(CMAKE_CXX_LINK_OPTIONS_IPO -flto=${CX_JOBS})
    set_property(GLOBAL APPEND PROPERTY JOB_POOLS cx_lto_link=1)
    set(CMAKE_JOB_POOL_LINK cx_lto_link)
  endif()
endif()

# lld links the large sanitised test executables in about half the time of the default linker.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld CX_HAVE_LLD)
if(CX_HAVE_LLD AND NOT CMAKE_INTERPROCEDURAL_OPTIMIZATION)
  add_link_options(-fuse-ld=lld)
endif()

# The test builds check the order in which a thread takes two documents' engine locks, and stop at once when
# it is broken: a deadlock that two threads would meet only now and then fails every test that takes the path.
if(CX_BUILD_TESTS)
  add_compile_definitions(CX_LOCK_ORDER_CHECK)
endif()

if(CX_SANITIZE AND CX_TSAN)
  message(FATAL_ERROR "CX_SANITIZE and CX_TSAN cannot be combined")
endif()
if(CX_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(CX_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

# In the sanitised test build (Debug) the libraries build at -O1 and test code at -O0: GoogleTest's macros
# expand into large functions that the optimiser would spend most of the build on, while the engine still
# runs its simulations fast enough. Other build types keep their own flags.
set(CX_LIBRARY_DEBUG_OPT -O1)
set(CX_TEST_DEBUG_OPT -O0)

# The sanitised test build compiles the sources of each target eight at a time as one file: each file alone pays
# about a second for loading its precompiled header and generates the same inline code again. The optimised build
# keeps one file per source, so it still shows a file that does not include what it uses. Test files keep their
# code in a namespace of their own, so that files compiled together do not clash, and compile sixteen at a time,
# which saves about a tenth of their compile; the helpers of a library folder's files may still share names.
option(CX_UNITY "Compile the sources of each target eight at a time" OFF)
if(CX_UNITY)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE 8)
endif()

# moc runs only for targets whose sources declare a Qt meta-object: most targets have none, and each moc step
# still cost a scan and a compile of an empty file with the precompiled header. Sources added later with
# target_sources are not scanned (a class moc missed fails to link for want of its vtable).
function(cx_automoc target)
  set(found OFF)
  foreach(source IN LISTS ARGN)
    get_filename_component(path "${source}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    string(REGEX REPLACE "\\.(cpp|cxx|cc)$" ".h" header "${path}")
    foreach(file IN ITEMS "${path}" "${header}")
      if(EXISTS "${file}")
        file(STRINGS "${file}" meta REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE")
        if(meta)
          set(found ON)
          break()
        endif()
      endif()
    endforeach()
    if(found)
      break()
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES AUTOMOC ${found})
endfunction()

# Qt headers are heavy. One precompiled header serves every library and another every test target: one per
# target cost a compile each and about 140 MB of disk each. The owners build with the same options as their users,
# which GCC checks before it takes a header (-Winvalid-pch says when it does not).
function(cx_qt_pch target)
  if(NOT TARGET cx_pch_library)
    add_library(cx_pch_library STATIC ${PROJECT_SOURCE_DIR}/cmake/PchOwner.cpp)
    set_target_properties(cx_pch_library PROPERTIES AUTOMOC OFF)
    target_link_libraries(cx_pch_library PRIVATE Qt6::Core)
    cx_library_options(cx_pch_library)
    target_precompile_headers(cx_pch_library PRIVATE
      <QtCore/QString>
      <QtCore/QList>
      <QtCore/QObject>
      <string>
      <vector>
      <memory>)
  endif()
  target_precompile_headers(${target} REUSE_FROM cx_pch_library)
endfunction()

# Test targets precompile GoogleTest as well; every test file includes it.
function(cx_test_pch target)
  if(NOT TARGET cx_pch_test)
    add_library(cx_pch_test STATIC ${PROJECT_SOURCE_DIR}/cmake/PchOwner.cpp)
    set_target_properties(cx_pch_test PROPERTIES AUTOMOC OFF)
    target_link_libraries(cx_pch_test PRIVATE Qt6::Core GTest::gtest)
    cx_test_options(cx_pch_test)
    target_precompile_headers(cx_pch_test PRIVATE
      <gtest/gtest.h>
      <QtCore/QString>
      <QtCore/QList>
      <QtCore/QObject>
      <string>
      <vector>
      <memory>)
  endif()
  target_precompile_headers(${target} REUSE_FROM cx_pch_test)
endfunction()

function(cx_library_options target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:Debug>:${CX_LIBRARY_DEBUG_OPT}>)
endfunction()

function(cx_test_options target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:Debug>:${CX_TEST_DEBUG_OPT}>)
  set_target_properties(${target} PROPERTIES UNITY_BUILD_BATCH_SIZE 16)
  # A test file compiled together with others is no longer the main file, where GCC accepts tests whose fixture
  # lives in an anonymous namespace.
  if(CX_UNITY)
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# A library of test helpers: test code, so -O0 and GoogleTest in its precompiled header.
function(cx_test_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  cx_automoc(${name} ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} GTest::gtest)
  cx_test_options(${name})
  cx_test_pch(${name})
endfunction()

# One library per source folder: cx_library(NAME SOURCES ... [PUBLIC deps...] [PRIVATE deps...])
function(cx_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  cx_automoc(${name} ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  cx_library_options(${name})
  cx_qt_pch(${name})
endfunction()

# One GoogleTest executable per library folder.
function(cx_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  cx_automoc(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} cx_test_support GTest::gtest GTest::gtest_main)
  cx_test_options(${name})
  cx_test_pch(${name})
  cx_add_suites(${name})
endfunction()

# The tests of an executable are listed when ctest starts, after the build (a link runs nothing), into one entry
# per suite (cmake/CxSuites.cmake); the list is made again when the executable or that script changes.
function(cx_add_suites target)
  set(base "${CMAKE_CURRENT_BINARY_DIR}/${target}")
  set(script "${PROJECT_SOURCE_DIR}/cmake/CxSuites.cmake")
  file(GENERATE OUTPUT "${base}_include.cmake" CONTENT
"set(cx_exe [==[$<TARGET_FILE:${target}>]==])
set(cx_list [==[${base}_suites.cmake]==])
if(NOT EXISTS \"\${cx_exe}\")
  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)
  return()
endif()
if(NOT EXISTS \"\${cx_list}\" OR NOT \"\${cx_list}\" IS_NEWER_THAN \"\${cx_exe}\"
   OR NOT \"\${cx_list}\" IS_NEWER_THAN [==[${script}]==])
  set(cx_list_failed OFF)
  include([==[${script}]==])
  cx_write_suites(\"\${cx_exe}\" \"\${cx_list}\" [==[${CMAKE_CURRENT_BINARY_DIR}]==])
endif()
include(\"\${cx_list}\")
if(cx_list_failed)
  file(REMOVE \"\${cx_list}\")
  set(cx_list_failed OFF)
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${base}_include.cmake")
endfunction()
