# Shared build helpers.
#
# Each library folder of src/ declares itself in a CMakeLists.txt of its own, beside its code:
#
#   qx_library(NAME DEPS <libraries it builds on...> [WIDGET_DEPS <more, for its windows>])
#
# The library takes every source file (*.cpp, *.h, *.c) of the folder and of its subfolders,
# except subfolders that declare a library of their own (they hold a CMakeLists.txt). Files under
# a "widgets" subfolder are never part of NAME: they become NAME_widgets, which builds on NAME,
# WIDGET_DEPS, Qt Widgets and Qt PrintSupport, so that engines never link window code.
# src/CMakeLists.txt finds the folders by themselves; a new folder needs nothing but its file.
#
# The older form qx_library(NAME DIR [RECURSE] [EXCLUDE sub ...] [DEPS ...] [WIDGET_DEPS ...])
# still builds a library of an explicit folder (RECURSE: with its subfolders less EXCLUDE).
#
# Every library is recorded (global property QX_LIBRARIES) with its folder, its files and its
# declared libraries; qx_check_layers() writes them to qx_layers.txt in the build folder and the
# build runs tools/layers over it: a file that includes a header of a library its own does not
# build on (directly or through others), or a Qt module or outside library it does not link,
# fails the build. See docs/architecture.md.

set(QX_WARNINGS -Wall -Wextra -Wpedantic -Wshadow=local -Wno-unused-parameter)
if(QX_WERROR)
  list(APPEND QX_WARNINGS -Werror)
endif()

# Qt's moc step of a target reruns only when a file it already read changes; a header added to a
# folder (found again by the CONFIGURE_DEPENDS globs) would go without its moc until the build
# folder's autogen state was removed. When a target's file list changes, its moc step's stamp is
# removed, so that the next build runs the step again over the new list.
function(qx_autogen_follows_files TARGET FILES)
  set(_record "${CMAKE_CURRENT_BINARY_DIR}/${TARGET}_files.txt")
  string(REPLACE ";" "\n" _list "${FILES}")
  set(_old "")
  if(EXISTS "${_record}")
    file(READ "${_record}" _old)
  endif()
  if(NOT _old STREQUAL "${_list}\n")
    file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${TARGET}_autogen/timestamp")
    file(WRITE "${_record}" "${_list}\n")
  endif()
endfunction()

function(_qx_add NAME)
  cmake_parse_arguments(Q "" "DIR" "SOURCES;DEPS" ${ARGN})
  set(_files ${Q_SOURCES})
  if(NOT Q_SOURCES)
    set(_stub "${CMAKE_CURRENT_BINARY_DIR}/${NAME}_empty.cpp")
    if(NOT EXISTS "${_stub}")
      file(WRITE "${_stub}" "// empty library\n")
    endif()
    set(Q_SOURCES "${_stub}")
  endif()
  add_library(${NAME} STATIC ${Q_SOURCES})
  qx_autogen_follows_files(${NAME} "${_files}")
  target_compile_options(${NAME} PRIVATE ${QX_WARNINGS})
  target_include_directories(${NAME} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${NAME} PUBLIC ${Q_DEPS})
  set_property(GLOBAL APPEND PROPERTY QX_LIBRARIES ${NAME})
  set_property(GLOBAL PROPERTY QX_LIB_${NAME}_DIR "${Q_DIR}")
  set_property(GLOBAL PROPERTY QX_LIB_${NAME}_DEPS "${Q_DEPS}")
  set_property(GLOBAL PROPERTY QX_LIB_${NAME}_FILES "${_files}")
endfunction()

# Splits FILES (absolute, under DIR) into the library's own and its widgets part.
function(_qx_split DIR FILES OUT_MINE OUT_WIDGETS)
  set(_mine)
  set(_widgets)
  foreach(f IN LISTS FILES)
    file(RELATIVE_PATH _rel "${DIR}" "${f}")
    if(_rel MATCHES "(^|/)widgets/")
      list(APPEND _widgets "${f}")
    else()
      list(APPEND _mine "${f}")
    endif()
  endforeach()
  set(${OUT_MINE} "${_mine}" PARENT_SCOPE)
  set(${OUT_WIDGETS} "${_widgets}" PARENT_SCOPE)
endfunction()

function(_qx_build NAME DIR MINE WIDGETS DEPS WIDGET_DEPS)
  _qx_add(${NAME} DIR "${DIR}" SOURCES ${MINE} DEPS ${DEPS})
  if(WIDGETS)
    _qx_add(${NAME}_widgets DIR "${DIR}/widgets" SOURCES ${WIDGETS}
      DEPS ${NAME} ${WIDGET_DEPS} Qt6::Widgets Qt6::PrintSupport)
  endif()
  set_property(GLOBAL APPEND PROPERTY QX_CLAIMED_DIRS "${DIR}")
endfunction()

function(qx_library NAME)
  if(ARGC GREATER 1 AND IS_DIRECTORY "${ARGV1}")
    # Explicit folder.
    set(DIR "${ARGV1}")
    cmake_parse_arguments(Q "RECURSE" "" "DEPS;EXCLUDE;WIDGET_DEPS" ${ARGN})
    list(REMOVE_AT Q_UNPARSED_ARGUMENTS 0)
    if(Q_RECURSE)
      file(GLOB_RECURSE _all CONFIGURE_DEPENDS "${DIR}/*.cpp" "${DIR}/*.h" "${DIR}/*.c")
    else()
      file(GLOB _all CONFIGURE_DEPENDS "${DIR}/*.cpp" "${DIR}/*.h" "${DIR}/*.c")
      file(GLOB_RECURSE _w CONFIGURE_DEPENDS "${DIR}/widgets/*.cpp" "${DIR}/widgets/*.h")
      list(APPEND _all ${_w})
    endif()
    set(_kept)
    foreach(f IN LISTS _all)
      file(RELATIVE_PATH _rel "${DIR}" "${f}")
      set(_skip FALSE)
      foreach(ex IN LISTS Q_EXCLUDE)
        if(_rel MATCHES "^${ex}/")
          set(_skip TRUE)
        endif()
      endforeach()
      if(NOT _skip)
        list(APPEND _kept "${f}")
      endif()
    endforeach()
  else()
    # The calling folder, less the subfolders that are libraries of their own.
    set(DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    cmake_parse_arguments(Q "" "" "DEPS;WIDGET_DEPS" ${ARGN})
    get_property(_claimed GLOBAL PROPERTY QX_CLAIMED_DIRS)
    file(GLOB_RECURSE _all CONFIGURE_DEPENDS "${DIR}/*.cpp" "${DIR}/*.h" "${DIR}/*.c")
    set(_kept)
    foreach(f IN LISTS _all)
      get_filename_component(_d "${f}" DIRECTORY)
      set(_skip FALSE)
      while(NOT _d STREQUAL DIR)
        if(EXISTS "${_d}/CMakeLists.txt" OR _d IN_LIST _claimed)
          set(_skip TRUE)
          break()
        endif()
        get_filename_component(_d "${_d}" DIRECTORY)
      endwhile()
      if(NOT _skip)
        list(APPEND _kept "${f}")
      endif()
    endforeach()
  endif()
  _qx_split("${DIR}" "${_kept}" _mine _widgets)
  _qx_build(${NAME} "${DIR}" "${_mine}" "${_widgets}" "${Q_DEPS}" "${Q_WIDGET_DEPS}")
endfunction()

# A library that only gathers others (no code of its own), such as "platform".
function(qx_group NAME)
  cmake_parse_arguments(Q "" "" "DEPS" ${ARGN})
  add_library(${NAME} INTERFACE)
  target_link_libraries(${NAME} INTERFACE ${Q_DEPS})
  set_property(GLOBAL APPEND PROPERTY QX_GROUPS ${NAME})
  set_property(GLOBAL PROPERTY QX_LIB_${NAME}_DEPS "${Q_DEPS}")
endfunction()

# libqrencode (the QR code of printed vouchers) has no CMake package of its own: pkg-config's.
find_package(PkgConfig REQUIRED)
pkg_check_modules(QRENCODE REQUIRED IMPORTED_TARGET GLOBAL libqrencode)

# libzint (the bar codes of printed coupons and labels) has neither a CMake package nor a
# pkg-config file on Debian 12: its header and library, found where the package puts them.
find_path(ZINT_INCLUDE_DIR zint.h REQUIRED)
find_library(ZINT_LIBRARY NAMES zint REQUIRED)
add_library(Zint::Zint UNKNOWN IMPORTED GLOBAL)
set_target_properties(Zint::Zint PROPERTIES IMPORTED_LOCATION "${ZINT_LIBRARY}" INTERFACE_INCLUDE_DIRECTORIES "${ZINT_INCLUDE_DIR}")

# libxlsxwriter (spreadsheet workbooks written by the exports) and libminizip (the tests read the
# written workbooks back): pkg-config's.
pkg_check_modules(XLSXWRITER REQUIRED IMPORTED_TARGET GLOBAL xlsxwriter)
pkg_check_modules(MINIZIP REQUIRED IMPORTED_TARGET GLOBAL minizip)

# libhunspell (the spell check of free texts, with the Spanish dictionary of hunspell-es):
# pkg-config's.
pkg_check_modules(HUNSPELL REQUIRED IMPORTED_TARGET GLOBAL hunspell)

# Headers of outside libraries and the targets that bring them (Qt modules are found by their
# include folders).
set(QX_OUTSIDE_HEADERS
  "PkgConfig::QRENCODE=qrencode.h"
  "Zint::Zint=zint.h"
  "PkgConfig::XLSXWRITER=xlsxwriter.h,xlsxwriter/"
  "PkgConfig::MINIZIP=minizip/"
  "PkgConfig::HUNSPELL=hunspell.hxx,hunspell.h,hunspell/"
  "SQLite::SQLite3=sqlite3.h,sqlite3ext.h"
  "PostgreSQL::PostgreSQL=libpq-fe.h,libpq/,pg_config.h,postgres_ext.h"
  "ODBC::ODBC=sql.h,sqlext.h,sqltypes.h,sqlucode.h"
  "CURL::libcurl=curl/"
  "OpenSSL::Crypto=openssl/"
  "OpenSSL::SSL=openssl/")

# The links of an outside target, for the manifest (generator expressions left out).
function(_qx_outside_links TARGET OUT)
  set(_links)
  if(TARGET ${TARGET})
    get_target_property(_il ${TARGET} INTERFACE_LINK_LIBRARIES)
    if(_il)
      foreach(l IN LISTS _il)
        if(NOT l MATCHES "\\$<" AND TARGET ${l})
          list(APPEND _links ${l})
        endif()
      endforeach()
    endif()
  endif()
  set(${OUT} "${_links}" PARENT_SCOPE)
endfunction()

# Writes the layer manifest and makes the build check every library's includes against it.
function(qx_check_layers)
  set(_src "${PROJECT_SOURCE_DIR}/src")
  set(_m "root\t${_src}\n")
  get_property(_libs GLOBAL PROPERTY QX_LIBRARIES)
  get_property(_groups GLOBAL PROPERTY QX_GROUPS)
  set(_outside)
  set(_all_files)
  foreach(l IN LISTS _libs _groups)
    get_property(_dir GLOBAL PROPERTY QX_LIB_${l}_DIR)
    get_property(_deps GLOBAL PROPERTY QX_LIB_${l}_DEPS)
    get_property(_files GLOBAL PROPERTY QX_LIB_${l}_FILES)
    if(_dir)
      file(RELATIVE_PATH _rd "${_src}" "${_dir}")
    else()
      set(_rd "-")
    endif()
    string(APPEND _m "lib\t${l}\t${_rd}\n")
    foreach(d IN LISTS _deps)
      string(APPEND _m "dep\t${l}\t${d}\n")
      if(NOT d IN_LIST _libs AND NOT d IN_LIST _groups)
        list(APPEND _outside ${d})
      endif()
    endforeach()
    foreach(f IN LISTS _files)
      file(RELATIVE_PATH _rf "${_src}" "${f}")
      string(APPEND _m "file\t${l}\t${_rf}\n")
      list(APPEND _all_files "${f}")
    endforeach()
  endforeach()
  # Outside targets and what they bring in turn (Qt6::Widgets brings Qt6::Gui...).
  set(_seen)
  while(_outside)
    list(POP_FRONT _outside t)
    if(t IN_LIST _seen)
      continue()
    endif()
    list(APPEND _seen ${t})
    string(APPEND _m "lib\t${t}\t-\n")
    _qx_outside_links(${t} _links)
    foreach(d IN LISTS _links)
      string(APPEND _m "dep\t${t}\t${d}\n")
      list(APPEND _outside ${d})
    endforeach()
  endwhile()
  foreach(mod Core Gui Widgets PrintSupport SerialPort Network)
    if(TARGET Qt6::${mod})
      get_target_property(_inc Qt6::${mod} INTERFACE_INCLUDE_DIRECTORIES)
      foreach(i IN LISTS _inc)
        if(i MATCHES "/Qt${mod}$")
          string(APPEND _m "qt\tQt6::${mod}\t${i}\n")
        endif()
      endforeach()
    endif()
  endforeach()
  foreach(o IN LISTS QX_OUTSIDE_HEADERS)
    string(REPLACE "=" ";" _kv "${o}")
    list(GET _kv 0 _t)
    list(GET _kv 1 _h)
    string(REPLACE "," ";" _h "${_h}")
    foreach(h IN LISTS _h)
      string(APPEND _m "outside\t${_t}\t${h}\n")
    endforeach()
  endforeach()
  set(_manifest "${PROJECT_BINARY_DIR}/qx_layers.txt")
  file(CONFIGURE OUTPUT "${_manifest}" CONTENT "${_m}" @ONLY)
  set(QX_LAYERS_MANIFEST "${_manifest}" PARENT_SCOPE)
  if(TARGET qx_layers)
    add_custom_command(OUTPUT "${PROJECT_BINARY_DIR}/qx_layers.ok"
      COMMAND qx_layers "${_manifest}"
      COMMAND ${CMAKE_COMMAND} -E touch "${PROJECT_BINARY_DIR}/qx_layers.ok"
      DEPENDS qx_layers "${_manifest}" ${_all_files}
      COMMENT "Checking the includes of every library against its declared layers"
      VERBATIM)
    add_custom_target(qx_layers_check ALL DEPENDS "${PROJECT_BINARY_DIR}/qx_layers.ok")
  endif()
endfunction()
