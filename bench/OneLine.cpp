// The yardstick for kannen's start-up (bench/startup-ratio): a C++ program that prints one line
// through the standard library and does nothing else.

#include <iostream>

int main()
{
    std::cout << "(4,4,0)\t7 Umf\xc3\xbcllungen\n";
    return 0;
}
