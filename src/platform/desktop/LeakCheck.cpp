#ifdef __SANITIZE_ADDRESS__

// The GL driver keeps a few caches in its own globals. Once it is unloaded they look like leaks, and like
// ours, since their stacks lead nowhere. So under the sanitizer no library is ever unloaded.
extern "C" int dlclose(void* /*library*/) { return 0; }

// The D-Bus library loses a buffer when SDL finds no session bus.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

// The sanitizer's own record of the thread-local blocks of loaded libraries guesses each block's bounds
// from the bytes before it. A block that the allocator happens to place 16 bytes into a page is read as
// bounds from the allocator's chunk header, and the leak check at exit then dies on the bogus range. Which
// block lands there depends on the allocations before it, so the GL driver's libraries hit it now and then.
// The blocks are scanned all the same without the record: they hang from the thread's own table of them.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

#endif
