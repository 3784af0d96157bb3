/*
 * Fills the shared about text with a Qt licence line that names the Qt version loaded at run time.
 */
#include "AboutText.h"

#include "MainMenu.h"

QString aboutText()
{
    const QString qt = QStringLiteral("Kannenspiel verwendet Qt %1 unter der GNU LGPL Version 3.")
                           .arg(QString::fromLatin1(qVersion()));
    return QString::fromStdString(
        ::aboutText(windowCommandWords(), KANNEN_VERSION, qt.toStdString()));
}
