# SPDX-License-Identifier: MIT
# Shared helpers for the project's own targets.

# Warnings on and fatal for our own code only (not for generated moc/rcc sources).
function(tavelo_warnings target)
    target_compile_options(${target} PRIVATE
        $<$<CXX_COMPILER_ID:GNU,Clang>:-Wall -Wextra -Werror -Wno-error=deprecated-declarations>
        $<$<CXX_COMPILER_ID:MSVC>:/W4 /WX /permissive- /utf-8>)
endfunction()

# tavelo_sanitize(list): compiles and links everything configured after it with -fsanitize=<list>.
# Undefined behaviour aborts instead of printing and going on, so a test that hits it fails.
function(tavelo_sanitize sanitizers)
    if(NOT sanitizers)
        return()
    endif()
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        message(FATAL_ERROR "TAVELO_SANITIZE needs g++ or clang++")
    endif()
    # Line tables are all a report needs; full debug information would double the build's size.
    set(_flags -fsanitize=${sanitizers} -fno-omit-frame-pointer -g1)
    # g++ 12 warns of maybe-uninitialized values in the standard library's optional and vector
    # moves once the sanitizers' checks change its inlining; the plain build keeps that warning.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        list(APPEND _flags -Wno-maybe-uninitialized)
    endif()
    if(sanitizers MATCHES "undefined")
        list(APPEND _flags -fno-sanitize-recover=undefined)
    endif()
    add_compile_options(${_flags})
    add_link_options(-fsanitize=${sanitizers})
endfunction()

# tavelo_library(name SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
# A static library whose headers are included as "<folder>/<path>.h" from the source root.
function(tavelo_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    tavelo_warnings(${name})
    # The meta-type description lets a QML module declare the library's classes from outside.
    qt_extract_metatypes(${name})
endfunction()

# tavelo_test(prefix name SOURCES ... LIBS ... [ENVIRONMENT ...])
# One GoogleTest executable; every test case is registered as "<prefix>.<Suite>.<Case>",
# so `ctest -R '^<prefix>\.'` runs one library's tests.
function(tavelo_test prefix name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest_main)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    tavelo_warnings(${name})
    gtest_discover_tests(${name}
        TEST_PREFIX "${prefix}."
        DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${ARG_ENVIRONMENT}")
endfunction()

# tavelo_fuzzer(name SOURCES ... LIBS ...): a libFuzzer target (clang only), with AddressSanitizer.
function(tavelo_fuzzer name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer,address)
    set_target_properties(${name} PROPERTIES AUTOMOC OFF)
    tavelo_warnings(${name})
endfunction()

# Adds the top-level library folder ${dir} unless TAVELO_ONLY leaves it out.
function(tavelo_subdirectory dir)
    get_filename_component(_lib "${dir}" NAME)
    if(NOT TAVELO_ONLY OR _lib IN_LIST TAVELO_ONLY)
        add_subdirectory(${dir})
    endif()
endfunction()

# True in ${out} when the build holds every top-level library named (TAVELO_ONLY empty or naming
# them all). Only for parts that link across top-level libraries, such as tests that need the fake
# services of tools/; within a full build it is always true, so a missing target still fails.
function(tavelo_selected out)
    set(_all TRUE)
    if(TAVELO_ONLY)
        foreach(_lib ${ARGN})
            if(NOT _lib IN_LIST TAVELO_ONLY)
                set(_all FALSE)
            endif()
        endforeach()
    endif()
    set(${out} ${_all} PARENT_SCOPE)
endfunction()

# tavelo_subdirectories([SELECTED] folder... [OTHERS folder...])
# Adds the listed subfolders in order; with SELECTED, those TAVELO_ONLY leaves out are skipped.
# A subfolder with a CMakeLists.txt that is listed neither here nor under OTHERS (added by the
# caller itself) stops the configure, so that no folder drops out of the build unseen; a listed
# folder that is missing fails in add_subdirectory.
function(tavelo_subdirectories)
    cmake_parse_arguments(ARG "SELECTED" "" "OTHERS" ${ARGN})
    file(GLOB _lists RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt")
    foreach(_list ${_lists})
        get_filename_component(_dir "${_list}" DIRECTORY)
        if(NOT _dir IN_LIST ARG_UNPARSED_ARGUMENTS AND NOT _dir IN_LIST ARG_OTHERS)
            message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}/${_dir} has a CMakeLists.txt but is not "
                                "listed in ${CMAKE_CURRENT_LIST_FILE}")
        endif()
    endforeach()
    foreach(_dir ${ARG_UNPARSED_ARGUMENTS})
        if(ARG_SELECTED)
            tavelo_subdirectory(${_dir})
        else()
            add_subdirectory(${_dir})
        endif()
    endforeach()
endfunction()

# tavelo_qml_lint(prefix folder...)
# The test <prefix>.QmlLint: qmllint over every QML file under the folders (relative to the
# source root), found when the test runs, against the modules in build/qml, at the compiler
# level except for the files cmake/QmlLintPending.txt still names; warnings fail it.
function(tavelo_qml_lint prefix)
    find_program(TAVELO_QMLLINT qmllint HINTS /usr/lib/qt6/bin "${QT6_INSTALL_PREFIX}/bin" REQUIRED)
    set(_roots)
    foreach(_folder ${ARGN})
        list(APPEND _roots "${PROJECT_SOURCE_DIR}/${_folder}")
    endforeach()
    string(REPLACE ";" "|" _roots "${_roots}")
    add_test(NAME ${prefix}.QmlLint
        COMMAND "${CMAKE_COMMAND}" "-DQMLLINT=${TAVELO_QMLLINT}" "-DIMPORT_DIR=${CMAKE_BINARY_DIR}/qml"
                "-DROOTS=${_roots}" "-DSOURCE_DIR=${PROJECT_SOURCE_DIR}"
                "-DPENDING=${PROJECT_SOURCE_DIR}/cmake/QmlLintPending.txt" -P "${PROJECT_SOURCE_DIR}/cmake/QmlLint.cmake")
endfunction()
