// Does nothing until it is ended. While it runs, Wine's service processes stay
// up, so each test executable starts without waiting for them. It first opens
// a COM apartment, which brings up Wine's desktop process and COM service, and
// then writes "ready": the tests that use COM start with both running instead
// of racing each other to start them.
#include <windows.h>

#include <objbase.h>

#include <cstdio>

int main()
{
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    std::puts("ready");
    std::fflush(stdout);
    Sleep(INFINITE);
}
