# Shared build helpers.
#
# qx_library(NAME DIR [DEPS ...]) builds one static library from every source file under DIR
# (recursively). Folders named "widgets" below DIR are left out: they belong to a library of
# their own made with qx_library(... WIDGETS), so that engines never link Qt Widgets code.

set(QX_WARNINGS -Wall -Wextra -Wpedantic -Wshadow=local -Wno-unused-parameter)
if(QX_WERROR)
  list(APPEND QX_WARNINGS -Werror)
endif()

function(qx_sources OUT DIR)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS "${DIR}/*.cpp" "${DIR}/*.h" "${DIR}/*.c")
  set(${OUT} ${_srcs} PARENT_SCOPE)
endfunction()

function(qx_library NAME DIR)
  cmake_parse_arguments(Q "WIDGETS" "" "DEPS" ${ARGN})
  qx_sources(_all "${DIR}")
  set(_mine)
  foreach(f IN LISTS _all)
    file(RELATIVE_PATH _rel "${DIR}" "${f}")
    if(_rel MATCHES "(^|/)widgets/")
      if(Q_WIDGETS)
        list(APPEND _mine "${f}")
      endif()
    elseif(NOT Q_WIDGETS)
      list(APPEND _mine "${f}")
    endif()
  endforeach()
  if(NOT _mine)
    if(NOT EXISTS "${CMAKE_CURRENT_BINARY_DIR}/${NAME}_empty.cpp")
      file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/${NAME}_empty.cpp" "// empty library\n")
    endif()
    set(_mine "${CMAKE_CURRENT_BINARY_DIR}/${NAME}_empty.cpp")
  endif()
  add_library(${NAME} STATIC ${_mine})
  target_compile_options(${NAME} PRIVATE ${QX_WARNINGS})
  target_include_directories(${NAME} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${NAME} PUBLIC ${Q_DEPS})
  set_property(GLOBAL APPEND PROPERTY QX_LIBRARIES ${NAME})
endfunction()
