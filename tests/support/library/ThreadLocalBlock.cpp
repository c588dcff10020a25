// A library with a thread-local block of its own, loaded at run time, as the GL driver's libraries are.

extern "C" {
thread_local char threadLocalBlock[24];
char* ThreadLocalBlock() { return threadLocalBlock; }
}
