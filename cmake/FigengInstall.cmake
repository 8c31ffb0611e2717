# What installs, and how: the same layout on both systems (bin, lib, include, lib/cmake/figeng),
# one export set that find_package(figeng CONFIG) reads back as figeng:: targets, and run paths
# that hold wherever the prefix is moved.

set(FIGENG_INSTALL_CMAKEDIR lib/cmake/figeng)

# A shared library as its system names it: libNAME.so.MAJOR.MINOR on Linux, with the run path of
# its own folder, where its companions lie; NAME.dll with the import library libNAME.dll.a on
# Windows, where the viewer loads the libraries by those names.
function(figeng_shared_library target)
  cmake_parse_arguments(S "" "EXPORT_NAME" "" ${ARGN})
  if(WIN32)
    set_target_properties(${target} PROPERTIES PREFIX "")
  else()
    set_target_properties(${target} PROPERTIES VERSION ${PROJECT_VERSION}
                                               SOVERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}
                                               INSTALL_RPATH "$ORIGIN")
  endif()
  set_target_properties(${target} PROPERTIES LIBRARY_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin"
                                             RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")
  if(S_EXPORT_NAME)
    set_target_properties(${target} PROPERTIES EXPORT_NAME ${S_EXPORT_NAME})
  endif()
  install(TARGETS ${target} EXPORT figengTargets LIBRARY DESTINATION lib RUNTIME DESTINATION bin
          ARCHIVE DESTINATION lib)
endfunction()

# The package files, written once every target is known.
function(figeng_install_package)
  include(CMakePackageConfigHelpers)
  install(TARGETS figeng_public EXPORT figengTargets)
  install(DIRECTORY "${CMAKE_SOURCE_DIR}/include/figeng" DESTINATION include)
  install(EXPORT figengTargets NAMESPACE figeng:: DESTINATION ${FIGENG_INSTALL_CMAKEDIR})
  configure_package_config_file("${CMAKE_SOURCE_DIR}/cmake/figengConfig.cmake.in"
                                "${CMAKE_BINARY_DIR}/figengConfig.cmake"
                                INSTALL_DESTINATION ${FIGENG_INSTALL_CMAKEDIR})
  # Before 1.0 a minor version may change what a host compiles against.
  write_basic_package_version_file("${CMAKE_BINARY_DIR}/figengConfigVersion.cmake"
                                   COMPATIBILITY SameMinorVersion)
  install(FILES "${CMAKE_BINARY_DIR}/figengConfig.cmake" "${CMAKE_BINARY_DIR}/figengConfigVersion.cmake"
          DESTINATION ${FIGENG_INSTALL_CMAKEDIR})
endfunction()
