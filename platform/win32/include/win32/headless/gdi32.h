#pragma once
// Headless declarations of the gdi32 entries that the engine and the toolkit call.

#include "win32/headless/types.h"
