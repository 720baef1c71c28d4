# Builds each of TARGETS (joined with "|") in BUILD_DIR and fails unless every one of them fails
# for want of the window layer (a window header or a window symbol).
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" TARGETS "${TARGETS}")
set(failures "")
foreach(target IN LISTS TARGETS)
  execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BUILD_DIR}" --target ${target}
    OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE rc)
  if(rc EQUAL 0)
    string(APPEND failures "${target} built: the window layer is reachable from its library\n")
  elseif(NOT out MATCHES "(Q[A-Za-z]+: No such file or directory|undefined reference to [^\n]*CWnd)")
    string(APPEND failures "${target} failed for another reason:\n${out}\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
