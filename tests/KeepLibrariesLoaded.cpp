// The GL driver keeps a few blocks in its own statics. Once it is unloaded they look like leaks with no stack
// to suppress them by, so in the tests no library is ever unloaded.
extern "C" int dlclose(void* /*handle*/) {
    return 0;
}
