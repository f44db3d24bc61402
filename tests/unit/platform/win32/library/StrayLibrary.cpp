// A library of no use but being found: the loader tests put it where a search may or may not look.
extern "C" __declspec(dllexport) int mirvaltoStrayLibrary() {
    return 1;
}
