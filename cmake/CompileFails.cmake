# Compiles one file in several forms (-DFILE, -DFORMS: the forms that must not compile, -DCONTROL:
# the one that must), each with -DLUMORA_FORM_<form>, against the sources' headers (-DINCLUDE) with
# -DCXX and the unused-result warning as an error. Fails naming a form that compiles when it must
# not, or the control when it does not (which would make every other failure meaningless).
foreach(v CXX FILE INCLUDE CONTROL FORMS)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "CompileFails: give -D${v}")
  endif()
endforeach()
string(REPLACE "," ";" FORMS "${FORMS}")
function(try_form form result)
  execute_process(
    COMMAND ${CXX} -std=c++20 -fsyntax-only -Werror=unused-result -DLUMORA_FORM_${form} -I${INCLUDE} -x c++ ${FILE}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${result} ${code} PARENT_SCOPE)
  set(${result}_log "${err}" PARENT_SCOPE)
endfunction()
try_form(${CONTROL} control)
if(NOT control EQUAL 0)
  message(FATAL_ERROR "the control form ${CONTROL} does not compile:\n${control_log}")
endif()
set(compiled)
foreach(form ${FORMS})
  try_form(${form} code)
  if(code EQUAL 0)
    list(APPEND compiled ${form})
  endif()
endforeach()
if(compiled)
  message(FATAL_ERROR "forms of ${FILE} that compile and must not: ${compiled}")
endif()
message(STATUS "${FILE}: the control compiles, none of ${FORMS} does")
