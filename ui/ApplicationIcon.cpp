#include "ApplicationIcon.h"

QIcon applicationIcon()
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/kannenspiel-64.png"), QSize(64, 64));
    return icon;
}
