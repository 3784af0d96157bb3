#include "KannenCli.h"

#include <QCoreApplication>

#include <iostream>

int main(int argc, char *argv[])
{
    std::ios::sync_with_stdio(false);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("kannen");
    return runKannen(QCoreApplication::arguments(), std::cout, std::cerr);
}
