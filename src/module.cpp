// The shared library itself: every export is defined in the layers it links. On Windows the entry
// point only turns off thread notifications; the module-wide defaults are first-use statics of the
// libraries that own their types.

#if defined(_WIN32)
#include "win32/win32.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID /*reserved*/) {
    if (reason == DLL_PROCESS_ATTACH) DisableThreadLibraryCalls(instance);
    return TRUE;
}
#endif
