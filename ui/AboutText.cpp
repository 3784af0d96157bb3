#include "AboutText.h"

QString aboutText()
{
    return QStringLiteral(
               "Kannenspiel %1\n\n"
               "Löst das Umfüllrätsel mit drei Kannen: Es listet die Verteilungen mit dem "
               "Zielvolumen, die zwei feste Umfüllfolgen erreichen, unter Ansicht › Kürzeste "
               "Wege jede erreichbare mit ihrem kürzesten Weg, und zeigt eine gewählte Lösung "
               "Schritt für Schritt als Weg durch ein Dreiecksgitter aller Verteilungen.\n\n"
               "Ansicht › Selbst umfüllen: Gieße selbst, mit einem Klick auf einen Kreis im "
               "Diagramm oder mit zwei Buchstaben, erst die Kanne, aus der du gießt, dann die, "
               "in die du gießt: A B gießt A in B. Tipp: H.\n\n"
               "Lizenz: proprietär, alle Rechte vorbehalten. Kannenspiel verwendet Qt %2 "
               "unter der GNU LGPL Version 3.")
        .arg(QStringLiteral(KANNEN_VERSION), QString::fromLatin1(qVersion()));
}
