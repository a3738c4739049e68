# Runs the include check over the sample tree beside this file, whose every fault is deliberate,
# and asks it to find each of them, to pass the includes that keep the rules, and to hold the
# list of includes still to be moved to exactly the faults it names:
#   cmake -DCOMPROBAR=<ComprobarInclusiones.cmake> -DTEMPORAL=<folder> -P ProbarComprobacion.cmake
set(_muestras "${CMAKE_CURRENT_LIST_DIR}/muestras")

set(_fallos
    "src/a/A.h: \"a/internal/I.h\" is an internal header included by a public one"
    "src/b/B.cpp: \"../a/A.h\" is a relative path"
    "src/b/B.cpp: \"A.h\" is a bare name of another folder's header (src/a/A.h)"
    "src/b/B.cpp: \"a/Nada.h\" names no header under src/ or tests/comun/"
    "src/b/B.cpp: \"a/internal/I.h\" is an internal header of a,"
    "src/b/B.cpp: \"comun/C.h\" is test support"
    "tests/b/BTest.cpp: \"Herr.h\" is a bare name of another folder's header (herramientas/t/Herr.h)"
    "tests/b/BTest.cpp: \"a/PruebaA.h\" is a header of another test folder"
    "tests/b/sub/SubTest.cpp: \"PruebaB.h\" is a bare name of a header above the includer's folder; name it \"b/PruebaB.h\""
    "herramientas/u/main.cpp: \"t/Herr.h\" names no header under src/ or tests/comun/"
    "fuzz/b/BFuzz.cpp: \"a/internal/I.h\" is an internal header of a,"
    "src/b/B.cpp: \"a/parte/internal/P.h\" is an internal header of a,"
    "src/b/B.cpp: \"soporte/S.h\" is the fuzz targets' support")
set(_pendientes
    "src/a/A.h|a/internal/I.h" "src/b/B.cpp|../a/A.h" "src/b/B.cpp|A.h" "src/b/B.cpp|a/Nada.h"
    "src/b/B.cpp|a/internal/I.h" "src/b/B.cpp|comun/C.h" "tests/b/BTest.cpp|Herr.h"
    "tests/b/BTest.cpp|a/PruebaA.h" "herramientas/u/main.cpp|t/Herr.h" "fuzz/b/BFuzz.cpp|a/internal/I.h"
    "src/b/B.cpp|soporte/S.h" "src/b/B.cpp|a/parte/internal/P.h" "tests/b/sub/SubTest.cpp|PruebaB.h")

function(_comprobar pendientes salida codigo)
  set(_opcion "")
  if(pendientes)
    list(JOIN pendientes "\n" _texto)
    file(WRITE "${TEMPORAL}/pendientes.txt" "${_texto}\n")
    set(_opcion "-DPENDIENTES=${TEMPORAL}/pendientes.txt")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -DRAIZ=${_muestras} ${_opcion} -P ${COMPROBAR}
                  OUTPUT_VARIABLE _o ERROR_VARIABLE _e RESULT_VARIABLE _r)
  set(${salida} "${_o}${_e}" PARENT_SCOPE)
  set(${codigo} "${_r}" PARENT_SCOPE)
endfunction()

# Every deliberate fault is found, and nothing else is reported.
_comprobar("" _salida _codigo)
if(_codigo EQUAL 0)
  message(FATAL_ERROR "a tree with include faults passed the check:\n${_salida}")
endif()
foreach(_esperado IN LISTS _fallos)
  string(FIND "${_salida}" "${_esperado}" _en)
  if(_en EQUAL -1)
    message(FATAL_ERROR "the check missed: ${_esperado}\n--- its report:\n${_salida}")
  endif()
endforeach()
foreach(_limpio "\nsrc/a/A.cpp:" "\nsrc/a/parte/" "\ntests/a/" "\ntests/comun/" "\nherramientas/t/" ": \"a/A.h\"" "\nfuzz/a/"
        "fuzz/b/BFuzz.cpp: \"soporte/S.h\"" "tests/b/sub/SubTest.cpp: \"b/PruebaB.h\"")
  string(FIND "\n${_salida}" "${_limpio}" _en)
  if(NOT _en EQUAL -1)
    message(FATAL_ERROR "the check reported an include that keeps the rules (${_limpio}):\n${_salida}")
  endif()
endforeach()

# Listed as still to be moved, the same faults are reported without failing the run.
_comprobar("${_pendientes}" _salida _codigo)
if(NOT _codigo EQUAL 0)
  message(FATAL_ERROR "faults listed as still to be moved failed the check:\n${_salida}")
endif()

# A listed include that is no longer a fault fails the run, so the list cannot outlive the move.
_comprobar("${_pendientes};src/a/A.cpp|A.h" _salida _codigo)
string(FIND "${_salida}" "src/a/A.cpp|A.h: listed as still to be moved but no longer a fault" _en)
if(_codigo EQUAL 0 OR _en EQUAL -1)
  message(FATAL_ERROR "a stale entry of the list of includes still to be moved was not refused:\n${_salida}")
endif()
