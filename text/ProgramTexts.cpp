#include "ProgramTexts.h"

std::string guideHtml(const CommandWords &words)
{
    return "<h2>Das Rätsel</h2>"
           "<p>Kanne A ist voll, die Kannen B und C sind leer. Gieße so von Kanne zu Kanne, "
           "dass eine Kanne das Zielvolumen enthält. Gemessen wird nur, indem eine Kanne ganz "
           "leer oder eine andere ganz voll wird. Die Volumen stehen " + words.volumesPlace +
           ": ganze Zahlen von 1 bis 2147483647.</p>"
           "<h2>Das Diagramm</h2>"
           "<p>Jeder Punkt des Dreiecks ist eine Verteilung: in der Ecke A ist alles in Kanne "
           "A, in den Ecken B und C so viel in B oder C wie möglich. Schraffiert sind die "
           "Bereiche, in denen Kanne B oder C überliefe. Die Linien des Zielvolumens führen "
           "durch alle Verteilungen, in denen eine Kanne das Zielvolumen enthält. Eine "
           "gewählte Lösung ist ein Weg aus nummerierten gelben Kreisen; ein gewählter "
           "Schritt trägt einen roten Ring, und die Pfeiltasten gehen den Weg entlang.</p>"
           "<h2>Die Listen</h2>"
           "<p><b>Lösungsmöglichkeiten</b> zeigt die Verteilungen mit dem Zielvolumen, die "
           "die zwei festen Umfüllfolgen erreichen (A → B → C → A und A → C → B → A), mit der "
           "Zahl der Umfüllungen der kürzeren. <b>Kürzeste Wege</b> (" + words.shortestWaysHint +
           ") zeigt jede erreichbare Verteilung mit dem Zielvolumen und die wenigsten "
           "Umfüllungen über alle sechs Arten zu gießen. Die untere Liste zeigt die Schritte "
           "der gewählten Zeile. Steht dort „keine Lösungsmöglichkeit“, sagt der Tooltip der "
           "Liste, warum.</p>"
           "<h2>Entfernungen</h2>"
           "<p><b>Entfernungen</b> (" + words.distancesHint + ") färbt jede Verteilung, die "
           "sich erreichen lässt, nach ihren wenigsten Umfüllungen, von Blau (nah) bis Rot "
           "(fern): Kreise erreichen die festen Umfüllfolgen, Quadrate nur freies Umfüllen, "
           "ein schwarzer Rand hält das Zielvolumen. Oben rechts steht, warum das Zielvolumen "
           "erreichbar ist oder nicht. Bei großen Volumen zeigt jeder Bildpunkt des Randes die "
           "wenigsten Umfüllungen der Verteilungen unter ihm.</p>"
           "<h2>Selbst umfüllen</h2>"
           "<p>" + words.selfPour + " (" + words.selfPourKey + ") macht " + words.surface +
           " zum Spiel. Der pinke Ring zeigt, wo du stehst, die türkisen Ringe, wohin eine "
           "Umfüllung führt: Klicke einen an. „Tipp“ nennt die nächste Umfüllung eines "
           "kürzesten Weges und färbt ihren Ring orange. Ist das Ziel erreicht, zeigen es ein "
           "grüner Doppelring und ein grüner Rahmen um die Kanne; weitere Umfüllungen warten "
           "auf „Zurück“ oder „Neu“.</p>"
           "<table cellspacing=\"0\" cellpadding=\"2\">"
           "<tr><td><b>A, B, C</b></td><td>erst die Kanne, aus der du gießt, dann die, in "
           "die du gießt: A B gießt A in B</td></tr>"
           "<tr><td><b>H</b></td><td>Tipp</td></tr>"
           "<tr><td><b>" + words.undoKey + " / " + words.redoKey +
           "</b></td><td>Umfüllung zurücknehmen / wiederholen</td></tr>"
           "<tr><td><b>" + words.restartKey + "</b></td><td>neu beginnen</td></tr>"
           "</table>"
           "<p>Ein Klick ins Diagramm, auf die Kannen oder einen Knopf gibt die Tasten "
           "dem Spiel; ein Feld, in das du klickst, behält seine eigenen Tasten.</p>";
}

std::string aboutText(const CommandWords &words, const std::string &version,
                      const std::string &libraries)
{
    std::string text =
        "Kannenspiel " + version + "\n\n"
        "Löst das Umfüllrätsel mit drei Kannen: Es listet die Verteilungen mit dem "
        "Zielvolumen, die die zwei festen Umfüllfolgen erreichen, unter " + words.shortestWays +
        " jede erreichbare mit ihrem kürzesten Weg, und zeigt eine gewählte Lösung "
        "Schritt für Schritt als Weg durch ein Dreiecksgitter aller Verteilungen.\n\n" +
        words.selfPour + ": Gieße selbst, mit einem Klick auf einen Kreis im "
        "Diagramm oder mit zwei Buchstaben, erst die Kanne, aus der du gießt, dann die, "
        "in die du gießt: A B gießt A in B. Tipp: H.\n\n"
        "Lizenz: proprietär, alle Rechte vorbehalten.";
    return libraries.empty() ? text : text + ' ' + libraries;
}
