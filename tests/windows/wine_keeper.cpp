// Does nothing until it is ended. While it runs, Wine's service processes stay
// up, so each test executable starts without waiting for them.
#include <windows.h>

int main()
{
    Sleep(INFINITE);
}
