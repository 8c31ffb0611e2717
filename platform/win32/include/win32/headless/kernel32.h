#pragma once
// Headless declarations of the kernel32 entries that the engine and the toolkit call.

#include "win32/headless/types.h"
