# SPDX-License-Identifier: MIT
# Shared helpers for the project's own targets.

# Warnings on and fatal for our own code only (not for generated moc/rcc sources).
function(tavelo_warnings target)
    target_compile_options(${target} PRIVATE
        $<$<CXX_COMPILER_ID:GNU,Clang>:-Wall -Wextra -Werror -Wno-error=deprecated-declarations>
        $<$<CXX_COMPILER_ID:MSVC>:/W4 /WX /permissive- /utf-8>)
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
endfunction()

# tavelo_test(prefix name SOURCES ... LIBS ... [ENVIRONMENT ...])
# One GoogleTest executable; every test case is registered as "<prefix>.<Suite>.<Case>",
# so `ctest -R '^<prefix>\.'` runs one library's tests.
function(tavelo_test prefix name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest_main)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    tavelo_warnings(${name})
    gtest_discover_tests(${name}
        TEST_PREFIX "${prefix}."
        DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${ARG_ENVIRONMENT}")
endfunction()

# Adds ${dir} when it has a CMakeLists.txt and TAVELO_ONLY is empty or names it.
function(tavelo_subdirectory dir)
    get_filename_component(_lib "${dir}" NAME)
    if(TAVELO_ONLY AND NOT _lib IN_LIST TAVELO_ONLY)
        return()
    endif()
    if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt")
        add_subdirectory(${dir})
    endif()
endfunction()
