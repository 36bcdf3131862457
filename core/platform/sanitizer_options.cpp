// In the sanitizer build every binary (the game and the tests, and the game
// when a test starts it) reads its sanitizer options from here, so no run
// depends on the environment it was started from. Leaks inside Mesa, libX11
// and the audio mixer's thread are the system's and are suppressed by frame;
// the system libraries have no frame pointers, so the slow unwinder is what
// lets those frames be matched.
#ifdef VORNHALT_LSAN_SUPPRESSIONS
extern "C" const char *__asan_default_options() {
    return "fast_unwind_on_malloc=0:detect_leaks=1";
}

extern "C" const char *__lsan_default_options() {
    return "suppressions=" VORNHALT_LSAN_SUPPRESSIONS ":print_suppressions=0";
}

extern "C" const char *__ubsan_default_options() {
    return "print_stacktrace=1:halt_on_error=1";
}
#endif
