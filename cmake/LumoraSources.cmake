#Sorts the source tree into the core library(no Qt), the UI library, the app,
#the two test executables and the tools, by folder alone, so that a new file
#needs no edit here.
#
#UI library : src / platform / uikit /, src / platform / services /, src / app / (but main.cpp),
#and every screens / folder(src / <subsystem> / screens /)
#simulator : src / sim / (the seeded player; the game never links it)
#core : every other file under src / (no Qt, ever)
#core tests : tests /**/* _test.cpp and tests / support / core /
#UI tests : tests /**/* _uitest.cpp and tests / support / ui /
#tools : one executable per folder of tools / ; those listed in
#LUMORA_UI_TOOL_NAMES link the UI library, the others only the core

set(LUMORA_UI_TOOL_NAMES lumora-script)

file(GLOB_RECURSE _all_src CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.hpp)

set(LUMORA_CORE_SOURCES)
set(LUMORA_SIM_SOURCES)
set(LUMORA_UI_SOURCES)
set(LUMORA_APP_SOURCES ${CMAKE_SOURCE_DIR}/src/app/main.cpp)
foreach(f ${_all_src})
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/src ${f})
  if(rel STREQUAL "app/main.cpp")
    continue()
  elseif(rel MATCHES "^(platform/uikit|platform/services|app)/" OR rel MATCHES "(^|/)screens/")
    list(APPEND LUMORA_UI_SOURCES ${f})
  elseif(rel MATCHES "^sim/")
    list(APPEND LUMORA_SIM_SOURCES ${f})
  else()
    list(APPEND LUMORA_CORE_SOURCES ${f})
  endif()
endforeach()

file(GLOB_RECURSE LUMORA_CORE_TEST_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/tests/*_test.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/core/*.cpp ${CMAKE_SOURCE_DIR}/tests/support/core/*.hpp)
file(GLOB_RECURSE LUMORA_UI_TEST_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/tests/*_uitest.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/ui/*.cpp ${CMAKE_SOURCE_DIR}/tests/support/ui/*.hpp)
# The UI tests reuse the core test helpers (fresh contexts, scripted random), but not its main().
file(GLOB _core_support CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/tests/support/core/*.cpp ${CMAKE_SOURCE_DIR}/tests/support/core/*.hpp)
list(FILTER _core_support EXCLUDE REGEX "CoreTestMain\\.cpp$")
if(LUMORA_UI_TEST_SOURCES)
  list(APPEND LUMORA_UI_TEST_SOURCES ${_core_support})
endif()

file(GLOB _tool_dirs LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/tools/*)
set(LUMORA_CORE_TOOLS)
set(LUMORA_UI_TOOLS)
foreach(d ${_tool_dirs})
  if(IS_DIRECTORY ${d})
    get_filename_component(n ${d} NAME)
    if(n IN_LIST LUMORA_UI_TOOL_NAMES)
      list(APPEND LUMORA_UI_TOOLS ${d})
    else()
      list(APPEND LUMORA_CORE_TOOLS ${d})
    endif()
  endif()
endforeach()
