# Run by ctest before the tests: lists a test executable's tests and writes one ctest entry per suite, so that
# a suite's tests share one sanitised process (starting one costs up to a fifth of a second of CPU before any
# test runs). An entry is named after its executable and suite (`test_documents.ElapsedTime`: two executables may
# hold suites of one name), and a suite larger than CX_SHARD_SIZE tests is split into shards that run side by
# side (`test_x.Suite.2of3`). A failing test's name stays in the entry's output ("[  FAILED  ] Suite.Name"), and
# `ctest -R Suite` selects a suite.

set(CX_SHARD_SIZE 40)

# Quotes one argument for a ctest script line.
function(cx_quote out value)
  set(guard "=")
  while(value MATCHES "]${guard}]")
    string(APPEND guard "=")
  endwhile()
  set(${out} "[${guard}[${value}]${guard}]" PARENT_SCOPE)
endfunction()

# cx_write_suites(EXECUTABLE LIST_FILE WORKING_DIRECTORY)
function(cx_write_suites exe list_file dir)
  get_filename_component(target "${exe}" NAME)
  cx_quote(q_exe "${exe}")
  cx_quote(q_dir "${dir}")
  execute_process(COMMAND "${exe}" --gtest_list_tests
    WORKING_DIRECTORY "${dir}" TIMEOUT 60
    OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    # The listing's failure shows as a failing entry of its own rather than as tests that vanish, and the next
    # run lists again.
    file(WRITE "${list_file}"
      "add_test(${target}.ListsItsTests ${q_exe} --gtest_list_tests)\n"
      "set_tests_properties(${target}.ListsItsTests PROPERTIES WORKING_DIRECTORY ${q_dir})\n")
    set(cx_list_failed ON PARENT_SCOPE)
    return()
  endif()

  # A parameter's printed value follows "  # " and may hold anything, even a new line: only lines shaped like
  # a suite ("Suite." or "Prefix/Suite/0.") or a test ("  Name" or "  Name/3") count.
  string(REPLACE ";" "," listing "${listing}")
  string(REPLACE "[" "(" listing "${listing}")
  string(REPLACE "]" ")" listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  set(suites "")
  set(suite "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "  # .*" "" line "${line}")
    if(line MATCHES "^([A-Za-z_][A-Za-z0-9_/]*)\\.$")
      set(suite "${CMAKE_MATCH_1}")
      list(APPEND suites "${suite}")
      set(tests_${suite} "")
    elseif(suite AND line MATCHES "^  ([A-Za-z_0-9][A-Za-z0-9_/]*)$")
      list(APPEND tests_${suite} "${CMAKE_MATCH_1}")
    endif()
  endforeach()

  set(script "")
  foreach(suite IN LISTS suites)
    set(tests ${tests_${suite}})
    list(FILTER tests EXCLUDE REGEX "^DISABLED_")
    list(LENGTH tests count)
    if(count EQUAL 0 OR suite MATCHES "(^|/)DISABLED_")
      continue()
    endif()
    math(EXPR shards "(${count} + ${CX_SHARD_SIZE} - 1) / ${CX_SHARD_SIZE}")
    if(shards EQUAL 1)
      set(names "${target}.${suite}")
      set(filter_0 "${suite}.*")
      set(cost_0 ${count})
    else()
      # Shards of nearly equal size, each naming its tests.
      set(names "")
      math(EXPR last "${shards} - 1")
      foreach(s RANGE ${last})
        math(EXPR number "${s} + 1")
        list(APPEND names "${target}.${suite}.${number}of${shards}")
        set(filter_${s} "")
        set(cost_${s} 0)
      endforeach()
      set(i 0)
      foreach(test IN LISTS tests)
        math(EXPR s "${i} % ${shards}")
        if(filter_${s})
          string(APPEND filter_${s} ":")
        endif()
        string(APPEND filter_${s} "${suite}.${test}")
        math(EXPR cost_${s} "${cost_${s}} + 1")
        math(EXPR i "${i} + 1")
      endforeach()
    endif()
    set(s 0)
    foreach(name IN LISTS names)
      cx_quote(q_name "${name}")
      cx_quote(q_filter "--gtest_filter=${filter_${s}}")
      # The larger entries start first, so that two cores finish together.
      string(APPEND script
        "add_test(${q_name} ${q_exe} ${q_filter})\n"
        "set_tests_properties(${q_name} PROPERTIES WORKING_DIRECTORY ${q_dir} COST ${cost_${s}})\n")
      math(EXPR s "${s} + 1")
    endforeach()
  endforeach()
  file(WRITE "${list_file}" "${script}")
endfunction()
