/*
 * Gives the application its names and one 64 pixel icon from the compiled resources, which windows
 * use unless they set their own.
 */
#include "ApplicationIcon.h"

#include <QApplication>

QIcon applicationIcon()
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/kannenspiel-64.png"), QSize(64, 64));
    return icon;
}

void nameApplication()
{
    QApplication::setOrganizationName(QStringLiteral("Kannenspiel"));
    QApplication::setApplicationName(QStringLiteral("Kannenspiel"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kannenspiel"));
    QApplication::setWindowIcon(applicationIcon());
}
