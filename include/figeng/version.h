#pragma once
// The version of the engine and of the headers that a host compiles against. The build reads the
// version from here, so that the library names, the CMake package and this header agree.

#define FIGENG_VERSION_MAJOR 0
#define FIGENG_VERSION_MINOR 1
#define FIGENG_VERSION_PATCH 0
#define FIGENG_VERSION_STRING "0.1.0"
