// What the sanitizer build's leak check should know of the page tests. Qt's offscreen
// platform does not free the screen, cursor and services it makes when the application
// starts (they outlive the application's destruction), and fontconfig keeps its cache to
// the end of the process: both are suppressed by the function that made them, which needs
// the whole stack of each allocation. Anything the pages leak is still reported.
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }
extern "C" const char* __lsan_default_suppressions() {
    return "leak:QGuiApplicationPrivate::createPlatformIntegration\n"
           "leak:libfontconfig.so\n";
}
