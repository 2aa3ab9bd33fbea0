// Font configuration keeps its caches for the life of the process. Apart from FormsKit, so that the device
// window tests, which have their own, can use the kit.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}
