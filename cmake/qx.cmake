# Shared build helpers.
#
# qx_library(NAME DIR [RECURSE] [EXCLUDE sub ...] [DEPS ...]) builds one static library from the
# source files of DIR (with RECURSE, also of its subfolders, less those named in EXCLUDE).
# A subfolder "widgets" is never part of NAME: when it holds sources it becomes NAME_widgets,
# which adds Qt Widgets, so that engines never link window code.
# WIDGET_DEPS are further libraries of the _widgets part.
# Every library is recorded in the global property QX_LIBRARIES.

set(QX_WARNINGS -Wall -Wextra -Wpedantic -Wshadow=local -Wno-unused-parameter)
if(QX_WERROR)
  list(APPEND QX_WARNINGS -Werror)
endif()

function(_qx_add NAME)
  cmake_parse_arguments(Q "" "" "SOURCES;DEPS" ${ARGN})
  if(NOT Q_SOURCES)
    set(_stub "${CMAKE_CURRENT_BINARY_DIR}/${NAME}_empty.cpp")
    if(NOT EXISTS "${_stub}")
      file(WRITE "${_stub}" "// empty library\n")
    endif()
    set(Q_SOURCES "${_stub}")
  endif()
  add_library(${NAME} STATIC ${Q_SOURCES})
  target_compile_options(${NAME} PRIVATE ${QX_WARNINGS})
  target_include_directories(${NAME} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${NAME} PUBLIC ${Q_DEPS})
  set_property(GLOBAL APPEND PROPERTY QX_LIBRARIES ${NAME})
endfunction()

function(qx_library NAME DIR)
  cmake_parse_arguments(Q "RECURSE" "" "DEPS;EXCLUDE;WIDGET_DEPS" ${ARGN})
  if(Q_RECURSE)
    file(GLOB_RECURSE _all CONFIGURE_DEPENDS "${DIR}/*.cpp" "${DIR}/*.h" "${DIR}/*.c")
  else()
    file(GLOB _all CONFIGURE_DEPENDS "${DIR}/*.cpp" "${DIR}/*.h" "${DIR}/*.c")
  endif()
  file(GLOB_RECURSE _widgets CONFIGURE_DEPENDS "${DIR}/widgets/*.cpp" "${DIR}/widgets/*.h")
  set(_mine)
  foreach(f IN LISTS _all)
    file(RELATIVE_PATH _rel "${DIR}" "${f}")
    set(_skip FALSE)
    if(_rel MATCHES "^widgets/")
      set(_skip TRUE)
    endif()
    foreach(ex IN LISTS Q_EXCLUDE)
      if(_rel MATCHES "^${ex}/")
        set(_skip TRUE)
      endif()
    endforeach()
    if(NOT _skip)
      list(APPEND _mine "${f}")
    endif()
  endforeach()
  _qx_add(${NAME} SOURCES ${_mine} DEPS ${Q_DEPS})
  if(_widgets)
    _qx_add(${NAME}_widgets SOURCES ${_widgets} DEPS ${NAME} ${Q_WIDGET_DEPS} Qt6::Widgets Qt6::PrintSupport)
  endif()
endfunction()
