// A second copy of a program for the single-instance tests: claims the mark
// named by its argument, writes "claimed" or "refused" as one line, then holds
// the mark until its standard input ends.
#include "common/single_instance.h"

#include <iostream>
#include <limits>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const SingleInstanceMark mark(argv[1]);
    std::cout << (mark.claimed() ? "claimed" : "refused") << std::endl;
    std::cin.ignore(std::numeric_limits<std::streamsize>::max());
    return 0;
}
