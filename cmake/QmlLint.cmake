# SPDX-License-Identifier: MIT
# cmake -DQMLLINT=<qmllint> -DIMPORT_DIR=<build>/qml "-DROOTS=<folder>|<folder>" -P QmlLint.cmake
# Lints every QML file under the folders, found when the test runs (so a file added later is
# linted without a new configure), against the project's modules in IMPORT_DIR. Any warning
# fails.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" ROOTS "${ROOTS}")
set(_files)
foreach(_root IN LISTS ROOTS)
    file(GLOB_RECURSE _found "${_root}/*.qml")
    list(APPEND _files ${_found})
endforeach()
if(NOT _files)
    message(FATAL_ERROR "No QML files under ${ROOTS}")
endif()
set(_failed)
foreach(_file IN LISTS _files)
    execute_process(COMMAND "${QMLLINT}" -I "${IMPORT_DIR}" "${_file}"
                    RESULT_VARIABLE _result OUTPUT_VARIABLE _out ERROR_VARIABLE _out)
    if(NOT _result EQUAL 0 OR _out MATCHES "Warning:")
        list(APPEND _failed "${_file}")
        message("${_out}")
    endif()
endforeach()
list(LENGTH _files _count)
if(_failed)
    string(REPLACE ";" "\n  " _list "${_failed}")
    message(FATAL_ERROR "qmllint found warnings in:\n  ${_list}")
endif()
message("qmllint: ${_count} files clean")
