#pragma once
// Headless declarations of the kernel32_time entries that the engine and the toolkit call.

#include "win32/headless/types.h"
