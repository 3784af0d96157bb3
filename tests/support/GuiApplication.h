#pragma once
// Fonts, images and painters need an application object; a GoogleTest program makes one on first
// use and keeps it to its end. Qt tests only: the rest of the support is Qt-free.

#include <QGuiApplication>

inline void ensureGuiApplication()
{
    if (QGuiApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "kannen-test";
    static char *argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}
