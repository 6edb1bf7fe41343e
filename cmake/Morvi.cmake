# Build helpers: every code folder is one library made of the .cpp files it holds, and every
# test folder is one GoogleTest program. New files are picked up without touching CMake.

# morvi_library(<target> [SHARED] [DEPS <targets...>])
# Builds the .cpp files of the current folder (not its subfolders). A folder without sources
# yet gives an interface library, so dependents link before the code arrives.
function(morvi_library name)
    cmake_parse_arguments(A "SHARED" "" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    if(sources)
        if(A_SHARED)
            add_library(${name} SHARED ${sources} ${headers})
        else()
            add_library(${name} STATIC ${sources} ${headers})
        endif()
        target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR})
        target_link_libraries(${name} PUBLIC ${A_DEPS})
        morvi_warnings(${name})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR})
        target_link_libraries(${name} INTERFACE ${A_DEPS})
    endif()
endfunction()

# morvi_tests(<name> [GUI] DEPS <targets...>)
# One test program from the *_test.cpp files of the current folder. GUI programs get a main
# that makes a QApplication; they run under xvfb-run with the rest of ctest. ctest knows each
# test file on its own (<name>.<file>, running the suites that file defines), so the suite runs
# in parallel as it grows; <name>.others runs whatever no file's entry caught.
function(morvi_tests name)
    cmake_parse_arguments(A "GUI" "" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(test_${name} ${sources})
    if(A_GUI)
        target_link_libraries(test_${name} PRIVATE morvi_testsupport_gui)
    else()
        target_link_libraries(test_${name} PRIVATE morvi_testsupport)
    endif()
    target_link_libraries(test_${name} PRIVATE ${A_DEPS})
    morvi_warnings(test_${name})
    set(caught "")
    set(seen "")
    foreach(source ${sources})
        morvi_test_file_filter(${source} filter suites)
        foreach(suite ${suites})
            if(suite IN_LIST seen)
                message(FATAL_ERROR "${source}: test suite ${suite} is also defined by another "
                                    "file of test_${name}; give each file suites of its own")
            endif()
        endforeach()
        list(APPEND seen ${suites})
        if(filter)
            get_filename_component(stem ${source} NAME_WE)
            morvi_add_test(${name}.${stem} test_${name} "${filter}")
            string(APPEND caught "${filter}:")
        endif()
    endforeach()
    morvi_add_test(${name}.others test_${name} "-${caught}")
endfunction()

# The gtest filter of the suites one test file defines (TEST, TEST_F, TEST_P, TYPED_TEST...),
# parameterised and typed instances included, and the suites' names; empty if the file defines
# none.
function(morvi_test_file_filter source out out_suites)
    file(STRINGS ${source} lines REGEX "^[ \t]*(TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P)\\(")
    set(suites "")
    foreach(line ${lines})
        string(REGEX REPLACE "^[ \t]*[A-Z_]+\\([ \t]*([A-Za-z0-9_]+).*" "\\1" suite "${line}")
        list(APPEND suites ${suite})
    endforeach()
    list(REMOVE_DUPLICATES suites)
    set(filter "")
    foreach(suite ${suites})
        if(filter)
            string(APPEND filter ":")
        endif()
        string(APPEND filter "${suite}.*:*/${suite}.*:${suite}/*")
    endforeach()
    set(${out} "${filter}" PARENT_SCOPE)
    set(${out_suites} "${suites}" PARENT_SCOPE)
endfunction()

function(morvi_add_test test program filter)
    add_test(NAME ${test} COMMAND ${program} --gtest_filter=${filter})
    set_tests_properties(${test} PROPERTIES
        ENVIRONMENT "MORVI_FIXTURES=${PROJECT_SOURCE_DIR}/tests/fixtures;MORVI_SOURCE=${PROJECT_SOURCE_DIR}"
        TIMEOUT 600)
endfunction()

function(morvi_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    if(MORVI_WERROR)
        # GCC 12 reports std::variant moves as maybe-uninitialized where they are not.
        target_compile_options(${target} PRIVATE -Werror -Wno-error=maybe-uninitialized)
    endif()
endfunction()
