// The font configuration library keeps its configuration for the life of the process; the leak
// checker of sanitizer builds is told not to report it.

#if defined(__GNUC__) && !defined(_WIN32)
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }
#endif
