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
# that makes a QApplication; they run under xvfb-run with the rest of ctest.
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
    add_test(NAME ${name} COMMAND test_${name})
    set_tests_properties(${name} PROPERTIES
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
