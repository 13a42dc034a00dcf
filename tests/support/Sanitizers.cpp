// What the leak checker is told in a build with AddressSanitizer.

#if defined(__SANITIZE_ADDRESS__)

// Each window loads the system's GL driver as its renderer starts, and the driver leaks a little as it is unloaded
// with the window. Its allocations' stacks then pass through a library that is no longer there, where the quick
// unwinder stops; the thorough one reaches the window's constructor, which alone is let off.
extern "C" const char* __lsan_default_options() {
    return "fast_unwind_on_malloc=0";
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:kiboo::Window::Window\n";
}

#endif
