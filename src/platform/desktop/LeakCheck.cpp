#ifdef __SANITIZE_ADDRESS__

// The GL driver keeps a few caches in its own globals. Once it is unloaded they look like leaks, and like
// ours, since their stacks lead nowhere. So under the sanitizer no library is ever unloaded.
extern "C" int dlclose(void* /*library*/) { return 0; }

// The D-Bus library loses a buffer when SDL finds no session bus.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

#endif
