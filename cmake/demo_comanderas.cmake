# The demo workstation's kitchen-printer stations: writes Comanderas.cfg into DESTINO (the program
# folder) for this computer and user, unless the folder already holds one (a file written by the
# suite's own configuration program is kept). Two stations, as the demo's order types name them:
# COCINA on COM1 and BARRA on COM2 ("COMn" is the device of QX_COM<n>, else /dev/ttyS(n-1)).
# Records of 910 bytes in the stations file's layout, no line ends.
#   cmake -DDESTINO=<folder> -P demo_comanderas.cmake
if(NOT DESTINO)
  message(FATAL_ERROR "DESTINO is required")
endif()
set(_archivo "${DESTINO}/Comanderas.cfg")
if(EXISTS "${_archivo}")
  return()
endif()
cmake_host_system_information(RESULT _equipo QUERY HOSTNAME)
# The account of the user, as the program reads it; else what the environment says.
execute_process(COMMAND id -un OUTPUT_VARIABLE _usuario OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(_usuario STREQUAL "")
  set(_usuario "$ENV{USER}")
endif()
if(_usuario STREQUAL "")
  set(_usuario "$ENV{LOGNAME}")
endif()

# The text brought to `ancho` characters with blanks on the right (cut when longer).
function(_campo salida texto ancho)
  string(LENGTH "${texto}" _largo)
  if(_largo GREATER ancho)
    string(SUBSTRING "${texto}" 0 ${ancho} texto)
    set(_largo ${ancho})
  endif()
  math(EXPR _faltan "${ancho} - ${_largo}")
  if(_faltan GREATER 0)
    string(REPEAT " " ${_faltan} _relleno)
  else()
    set(_relleno "")
  endif()
  set(${salida} "${texto}${_relleno}" PARENT_SCOPE)
endfunction()

function(_registro salida nombre puerto pie)
  set(_r "")
  foreach(par IN ITEMS "${_equipo}|${_usuario}@254" "${nombre}@150" "${puerto}@5" "@2" "S@1" "@150" "S@1" "@150" "S@1"
                       "S@1" "S@1" "${pie}@150" "@1" "@20" "@20" "N@1" "@2")
    string(FIND "${par}" "@" _arroba REVERSE)
    string(SUBSTRING "${par}" 0 ${_arroba} _texto)
    math(EXPR _desde "${_arroba} + 1")
    string(SUBSTRING "${par}" ${_desde} -1 _ancho)
    _campo(_c "${_texto}" ${_ancho})
    string(APPEND _r "${_c}")
  endforeach()
  set(${salida} "${_r}" PARENT_SCOPE)
endfunction()

_registro(_cocina "COCINA" "COM1" "COCINA - PEDIDO PARA PREPARAR")
_registro(_barra "BARRA" "COM2" "BARRA - PEDIDO PARA PREPARAR")
file(WRITE "${_archivo}" "${_cocina}${_barra}")
