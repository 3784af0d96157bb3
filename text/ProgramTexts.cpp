#include "ProgramTexts.h"

std::string guideHtml(const CommandWords &words)
{
    // A finger taps where a mouse clicks.
    const std::string click = words.touch ? "Tippe" : "Klicke";
    const std::string aClick = words.touch ? "Ein Tippen" : "Ein Klick";
    const std::string clickInto = words.touch ? "tippst" : "klickst";
    return "<h2>Das Rätsel</h2>"
           "<p>Kanne A ist voll, die Kannen B und C sind leer. Gieße so von Kanne zu Kanne, "
           "dass eine Kanne das Zielvolumen enthält. Gemessen wird nur, indem eine Kanne ganz "
           "leer oder eine andere ganz voll wird. Die Volumen stehen " +
           words.volumesPlace +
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
           "Zahl der Umfüllungen der kürzeren. <b>Kürzeste Wege</b> (" +
           words.shortestWaysHint +
           ") zeigt jede erreichbare Verteilung mit dem Zielvolumen und die wenigsten "
           "Umfüllungen über alle sechs Arten zu gießen. Die untere Liste zeigt die Schritte "
           "der gewählten Zeile. Steht dort „keine Lösungsmöglichkeit“, sagt der Tooltip der "
           "Liste, warum.</p>"
           "<h2>Entfernungen</h2>"
           "<p><b>Entfernungen</b> (" +
           words.distancesHint +
           ") färbt jede Verteilung, die "
           "sich erreichen lässt, nach ihren wenigsten Umfüllungen, von Blau (nah) bis Rot "
           "(fern): Kreise erreichen die festen Umfüllfolgen, Quadrate nur freies Umfüllen, "
           "ein schwarzer Rand hält das Zielvolumen. Oben rechts steht, warum das Zielvolumen "
           "erreichbar ist oder nicht. Bei großen Volumen zeigt jeder Bildpunkt des Randes die "
           "wenigsten Umfüllungen der Verteilungen unter ihm.</p>"
           "<h2>Selbst umfüllen</h2>"
           "<p>" +
           words.selfPour + " (" + words.selfPourKey + ") macht " + words.surface +
           " zum Spiel. Der pinke Ring zeigt, wo du stehst, die türkisen Ringe, wohin eine "
           "Umfüllung führt: " +
           click + " einen an. Oder gieße mit den Kannen: " + click +
           " erst die Kanne an, aus der du gießt, dann die, in die du gießt, oder ziehe die "
           "eine auf die andere. „Tipp“ nennt die nächste Umfüllung eines "
           "kürzesten Weges und färbt ihren Ring orange. Ist das Ziel erreicht, zeigen es ein "
           "grüner Doppelring und ein grüner Rahmen um die Kanne; weitere Umfüllungen warten "
           "auf „Zurück“ oder „Neu“.</p>"
           "<table cellspacing=\"0\" cellpadding=\"2\">"
           "<tr><td><b>A, B, C</b></td><td>erst die Kanne, aus der du gießt, dann die, in "
           "die du gießt: A B gießt A in B</td></tr>"
           "<tr><td><b>H</b></td><td>Tipp</td></tr>"
           "<tr><td><b>" +
           words.undoKey + " / " + words.redoKey +
           "</b></td><td>Umfüllung zurücknehmen / wiederholen</td></tr>"
           "<tr><td><b>" +
           words.restartKey +
           "</b></td><td>neu beginnen</td></tr>"
           "<tr><td><b>" +
           words.seriesNextKey +
           "</b></td><td>nächstes Rätsel einer "
           "Rätselreihe</td></tr>"
           "</table>"
           "<p>" +
           aClick +
           " ins Diagramm, auf die Kannen oder einen Knopf gibt die Tasten "
           "dem Spiel; ein Feld, in das du " +
           clickInto +
           ", behält seine eigenen Tasten. "
           "Ein Bildschirmleser sagt nach jeder Umfüllung, was in den Kannen ist.</p>"
           "<h2>Rätselreihe</h2>"
           "<p>" +
           words.series +
           " spielt zehn Rätsel von leicht bis schwer, eins nach dem "
           "anderen. Ein gelöstes Rätsel bringt Sterne: drei für die wenigsten Umfüllungen, zwei "
           "für höchstens anderthalbmal so viele, sonst einen; jeder Tipp kostet einen Stern, "
           "einer bleibt immer. Die besten Sterne jedes Rätsels bleiben gespeichert. "
           "„Nächstes Rätsel“ (" +
           words.seriesNextKey +
           ") geht weiter.</p>"
           "<h2>Rätsel suchen und Arbeitsblätter</h2>"
           "<p>" +
           words.finder +
           " findet Rätsel bis zu einer größten Kanne, auf Wunsch nur "
           "mit so vielen Umfüllungen, wie du angibst (etwa 5-9), die schwersten zuerst. Ein "
           "gefundenes Rätsel lässt sich öffnen oder auf ein Arbeitsblatt setzen. " +
           words.puzzleList +
           " nimmt mehrere Rätsel, je vier Volumen, getrennt durch „;“, "
           "etwa „8 5 3 4; 9 7 4 2“, und druckt je Rätsel eine Seite, die Lösungen dahinter; " +
           words.playList +
           " spielt sie als eigene Rätselreihe.</p>"
           "<h2>Lernpaket</h2>"
           "<p>" +
           words.package +
           " das Rätsel oder die Rätselreihe als Paket (SCORM 1.2) "
           "für die Lernplattform der Schule, etwa Moodle oder ILIAS. Dort spielen die "
           "Schülerinnen und Schüler die Reihe, und die Plattform behält ihre Sterne.</p>";
}

std::string aboutText(const CommandWords &words, const std::string &version,
                      const std::string &libraries)
{
    std::string text =
        "Kannenspiel " + version +
        "\n\n"
        "Löst das Umfüllrätsel mit drei Kannen: Es listet die Verteilungen mit dem "
        "Zielvolumen, die die zwei festen Umfüllfolgen erreichen, unter " +
        words.shortestWays +
        " jede erreichbare mit ihrem kürzesten Weg, und zeigt eine gewählte Lösung "
        "Schritt für Schritt als Weg durch ein Dreiecksgitter aller Verteilungen.\n\n" +
        words.selfPour +
        ": Gieße selbst, mit einem Klick auf einen Kreis im "
        "Diagramm oder mit zwei Buchstaben, erst die Kanne, aus der du gießt, dann die, "
        "in die du gießt: A B gießt A in B. Tipp: H.\n\n"
        "Lizenz: proprietär, alle Rechte vorbehalten.";
    return libraries.empty() ? text : text + ' ' + libraries;
}
