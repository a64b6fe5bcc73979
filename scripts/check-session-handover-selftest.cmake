# Proves the session hand-over check on fixture trees: it must fail on a tree holding each way
# of looking the program's session up inside a function given one (a free function, a
# parameter list over two lines, a session record, a constructor with member initialisers, a
# qualified member function, a lambda, a member of a class holding a session, out of line and
# inline, a session or record given through a smart pointer or a reference wrapper), each way
# a class can hold the session or a record (reference, const reference, pointer, const
# pointer, shared, weak and unique pointer, reference wrapper), and each way a member reaches
# the lookup through a function of its file (a helper in an anonymous namespace, a static
# helper, a helper calling a helper, a static member), and name every one of them; and pass
# a clean tree (lookups in comments and strings, in functions given none, session types in
# declarations and template arguments, a static member that hands the program's session
# over, member initialisers, a helper's overload given the session, a member of another
# object named as a helper, a record held by value, a smart pointer to something else).
#
#   cmake -DPYTHON=<python3> -DFIXTURES=<tests/fixtures/session> -P scripts/check-session-handover-selftest.cmake
cmake_minimum_required(VERSION 3.20)

function(run_check tree out_result out_output)
  execute_process(COMMAND "${PYTHON}" "${CMAKE_CURRENT_LIST_DIR}/check-session-handover.py" --root "${tree}" main
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(${out_result} "${result}" PARENT_SCOPE)
  set(${out_output} "${output}" PARENT_SCOPE)
endfunction()

run_check("${FIXTURES}/bad" result output)
if(result EQUAL 0)
  message(FATAL_ERROR "the session check passed a tree it must fail:\n${output}")
endif()
foreach(text IN ITEMS
        "main/data/Retrieval.cpp:4: NumberOfContaminants is given a Session"
        "main/data/Retrieval.cpp:8: StoreTheAnalyte is given a Session"
        "main/data/Retrieval.cpp:14: MediumOf is given a CurrentAnalyteData"
        "main/data/Retrieval.cpp:20: Retrieval is given a Session"
        "main/data/Retrieval.cpp:23: Count is given a ProjectSettings"
        "main/data/Retrieval.cpp:32: [lambda] is given a Session"
        "main/plot/Setups.cpp:3: Setups::Shown is a member of Setups, which holds a Session"
        "main/plot/Setups.h:9: Inline is a member of Setups, which holds a Session"
        "main/ui/HeldSessions.h:12: Count is a member of ConstReference, which holds a Session"
        "main/ui/HeldSessions.h:29: Count is a member of ConstPointer, which holds a Session"
        "main/ui/HeldSessions.h:34: Count is a member of Shared, which holds a Session"
        "main/ui/HeldSessions.h:39: Count is a member of Wrapped, which holds a Session"
        "main/ui/HeldSessions.h:44: Count is a member of Weak, which holds a Session"
        "main/ui/HeldSessions.h:49: Count is a member of RecordReference, which holds a CurrentAnalyteData"
        "main/ui/HeldSessions.h:54: Count is a member of RecordPointer, which holds a ProjectRecords"
        "main/ui/HeldSessions.h:59: Count is a member of SmartRecord, which holds a clsSelectionState"
        "main/ui/HeldSessions.cpp:24: Pointer::Medium is a member of Pointer, which holds a Session and calls CurrentMedium()"
        "main/ui/HeldSessions.cpp:28: Pointer::Analysis is a member of Pointer, which holds a Session and calls AnalysisOfMedium()"
        "main/ui/HeldSessions.cpp:32: Pointer::Pooled is a member of Pointer, which holds a Session and calls IsPooledEntry()"
        "main/ui/HeldSessions.cpp:40: Pointer::Kinds is a member of Pointer, which holds a Session and calls Reports()"
        "main/ui/HeldSessions.cpp:44: SharedSession is given a Session"
        "main/ui/HeldSessions.cpp:46: WrappedAnalyte is given a CurrentAnalyteData"
        "22 function(s) given the session look it up again")
  string(FIND "${output}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the session check did not report \"${text}\":\n${output}")
  endif()
endforeach()

run_check("${FIXTURES}/good" result output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the session check failed a tree it must pass:\n${output}")
endif()
