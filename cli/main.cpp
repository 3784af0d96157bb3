#include "KannenCli.h"

#include <QCoreApplication>
#include <iostream>
#include <new>

int main(int argc, char *argv[])
{
    std::ios::sync_with_stdio(false);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("kannen");
    try {
        return runKannen(QCoreApplication::arguments(), std::cout, std::cerr);
    } catch (const std::bad_alloc &) {
        // A list too long for memory ends with a message, not with an abort and a core dump.
        std::cerr << "kannen: out of memory\n";
        return KannenFailure;
    }
}
