# One static library for each layer of the engine. Sources are found by globbing the layer's folder
# (leaving out folders that are layers of their own), so adding a file needs no edit here.
# A layer with no sources yet is an interface library, so that the tree builds at every stage.

set(FIGENG_SRC_ROOT "${CMAKE_SOURCE_DIR}/src")

function(figeng_layer name folder)
  cmake_parse_arguments(L "" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${FIGENG_SRC_ROOT}/${folder}/*.cpp")
  foreach(excluded IN LISTS L_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${FIGENG_SRC_ROOT}/${excluded}/")
  endforeach()
  set(target figeng_${name})
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC "${FIGENG_SRC_ROOT}")
    target_link_libraries(${target} PUBLIC figeng_public ${L_DEPS})
    # The engine's exports are defined in its layers; whatever links a layer links them statically.
    target_compile_definitions(${target} PUBLIC FIGENG_BUILDING_LIBRARY=1)
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${FIGENG_SRC_ROOT}")
    target_link_libraries(${target} INTERFACE figeng_public ${L_DEPS})
    target_compile_definitions(${target} INTERFACE FIGENG_BUILDING_LIBRARY=1)
  endif()
endfunction()

# One GoogleTest program for each test folder, labelled with the folder's name. Natively each test
# is a ctest test of its own, named folder.Suite.Test, so that ctest -R and a failure name one
# behaviour; the list is read from the program when ctest starts (and again only once the program
# has been rebuilt, allowing a minute on a loaded machine or under the sanitizers), so the build
# runs no test program. Under Wine each start of a program costs over half a second, some 1,700
# of them in all, so the Windows build runs each folder's program once, as one test named after the
# folder.
include(GoogleTest)

function(figeng_test_folder folder)
  cmake_parse_arguments(T "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp")
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "_" name "${folder}")
  add_executable(test_${name} ${sources})
  target_link_libraries(test_${name} PRIVATE ${T_DEPS} figeng_test_support GTest::gmock GTest::gtest_main)
  # Every test prints error codes and step statuses by name, and all print them the same way.
  target_compile_options(test_${name} PRIVATE "SHELL:-include ${CMAKE_SOURCE_DIR}/tests/support/error_code.h")
  target_compile_definitions(test_${name} PRIVATE FIGENG_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                                                  FIGENG_BINARY_DIR="${CMAKE_BINARY_DIR}")
  # Beside the engine and the toolkit libraries, where the host finds them.
  set_target_properties(test_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")
  if(CMAKE_CROSSCOMPILING)
    add_test(NAME ${name} COMMAND test_${name} --gtest_color=no)
    set_tests_properties(${name} PROPERTIES LABELS "${folder}" TIMEOUT 900)
  else()
    gtest_discover_tests(test_${name} TEST_PREFIX "${name}." EXTRA_ARGS --gtest_color=no
                         NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         PROPERTIES LABELS "${folder}" TIMEOUT 900)
  endif()
endfunction()
