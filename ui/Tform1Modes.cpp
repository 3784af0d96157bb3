// The window's modes, "Kürzeste Wege", "Entfernungen" and "Selbst umfüllen": the form switches
// them, the window shows its menu entries and the game's controls.

#include "Tform1.h"

#include "CommandActions.h"
#include "GameMode.h"

#include "DiagramFile.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSettings>

// Returns early when the form already has the state, so setting the entry's check mark from the
// form cannot lead back into another change.
void Tform1::setShortestWays(bool on)
{
    if (on == m_form.isShortestWays())
        return;
    act([on](KannenForm &form) { form.setShortestWays(on); });
    // Refused while the game runs: the entry shows the kind kept.
    showCommands(m_form, {{m_shortestWaysAction, Command::ShortestWays}});
}

void Tform1::setDistanceMap(bool on)
{
    if (on != m_form.isDistanceMap())
        act([on](KannenForm &form) { form.setDistanceMap(on); });
}

namespace {

// The settings keep the series played by a short name of their puzzles, the newest first and at
// most kKeptSeries of them: "reihen/1a2b3c4d/raetsel" holds the puzzles, ".../fortschritt" the
// progress, "reihen/zuletzt" the names from the newest.
constexpr qsizetype kKeptSeries = 20;

// The first 8 hex digits of the SHA-1 of the puzzles' text, 32 bits in all. The same puzzles
// always give the same name, whichever way they were opened, and a changed text gets a new one.
// Two series could still share a name, which is why keptProgress compares the whole text.
QString seriesName(const PuzzleSeries &series)
{
    const QByteArray puzzles = QByteArray::fromStdString(series.text());
    return QString::fromLatin1(
        QCryptographicHash::hash(puzzles, QCryptographicHash::Sha1).toHex().left(8));
}

QString seriesKey(const QString &name, const char *what)
{
    return QStringLiteral("reihen/%1/%2").arg(name, QLatin1String(what));
}

// This key lies beside the series' own groups and cannot collide with one, as their names consist
// of hex digits only.
const QString kRecentSeries = QStringLiteral("reihen/zuletzt");

// The progress kept of `series`, empty for none.
QString keptProgress(const PuzzleSeries &series)
{
    const QSettings settings;
    const QString name = seriesName(series);
    // Progress counts only when the stored puzzles are the same text. A series that was never
    // stored reads as an empty text and so also ends here, as does another one that happens to
    // have the same short name.
    if (settings.value(seriesKey(name, "raetsel")).toString() !=
        QString::fromStdString(series.text()))
        return {};
    return settings.value(seriesKey(name, "fortschritt")).toString();
}

const QString kSeriesFilter = QStringLiteral("Rätselreihe (*.txt)");

} // namespace

void Tform1::setSeries(bool on)
{
    // Switching on while a series runs changes nothing, so a series opened from a file is not
    // replaced by the built-in one.
    if (on == bool(m_form.seriesPlay().series()))
        return;
    if (on)
        startSeries(PuzzleSeries::builtIn());
    else
        act([](KannenForm &form) { form.endSeries(); });
}

void Tform1::startSeries(PuzzleSeries series)
{
    // The progress must be looked up before the change runs: the lambda moves `series` into the
    // form, and its text is then no longer there to find the entry by.
    const QString kept = keptProgress(series);
    act([&series, &kept](KannenForm &form) {
        form.startSeries(std::move(series));
        // Restoring applies to the running series, so it follows startSeries. An empty text, for
        // no progress kept, is passed on as well.
        form.seriesRestore(kept.toStdString());
    });
}

// Stores the running series and moves it to the front of the recent ones; without a series it
// leaves the settings alone.
void Tform1::keepSeriesProgress()
{
    const PuzzleSeries *series = m_form.seriesPlay().series();
    if (!series)
        return;
    QSettings settings;
    const QString name = seriesName(*series);
    const QString progress = QString::fromStdString(series->progressText());
    // Nothing is written when the progress is unchanged and the series is already the newest.
    // value(0) gives an empty string for an empty list, so the first series ever kept goes on to
    // be stored.
    if (settings.value(seriesKey(name, "fortschritt")).toString() == progress &&
        settings.value(kRecentSeries).toStringList().value(0) == name)
        return;
    settings.setValue(seriesKey(name, "raetsel"), QString::fromStdString(series->text()));
    settings.setValue(seriesKey(name, "fortschritt"), progress);
    QStringList recent = settings.value(kRecentSeries).toStringList();
    // Taking the name out before putting it in front keeps it in the list once, however often the
    // series is played.
    recent.removeAll(name);
    recent.prepend(name);
    // A 21st series pushes out the one at the end, and remove() deletes that name's whole group,
    // puzzles and progress together. Playing one of the 20 again only reorders them.
    while (recent.size() > kKeptSeries)
        settings.remove(QStringLiteral("reihen/") + recent.takeLast());
    settings.setValue(kRecentSeries, recent);
}

// Returns true once the series is started. On failure it shows a warning, returns false and leaves
// a running series untouched.
bool Tform1::openSeriesFile(const QString &path)
{
    QFile file(path);
    std::string error;
    PuzzleSeries series;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = file.errorString().toStdString();
    } else {
        // No more than a series can hold: a larger file (or one without end) is refused at once.
        const QByteArray text = file.read(qint64(kMostPuzzleListBytes) + 1);
        // The one byte read beyond the limit tells the cases apart: a file of exactly the limit
        // passes, a longer one yields limit + 1 bytes and is refused.
        if (text.size() > qsizetype(kMostPuzzleListBytes))
            error = puzzleListTooLong();
        else
            series = PuzzleSeries::read(text.toStdString(), error);
    }
    // An empty `error` is the only sign of success; failing to open, being too long and being
    // unreadable as a series all report through it.
    if (!error.empty()) {
        m_dialogs.warning(
            QStringLiteral("Rätselreihe öffnen"),
            QStringLiteral("Die Rätselreihe lässt sich nicht lesen.\n\nDatei: %1\nGrund: %2")
                .arg(QDir::toNativeSeparators(path), QString::fromStdString(error)));
        return false;
    }
    startSeries(std::move(series));
    return true;
}

void Tform1::openSeries()
{
    QString filter = kSeriesFilter;
    const QString path =
        m_dialogs.openFileName(QStringLiteral("Rätselreihe öffnen"), kSeriesFilter, &filter);
    if (!path.isEmpty())
        openSeriesFile(path);
}

void Tform1::saveSeries()
{
    const PuzzleSeries *played = m_form.seriesPlay().series();
    // A copy, so what gets written does not depend on the form while the file dialog is open.
    // Without a running series the built-in one is saved.
    const PuzzleSeries series = played ? *played : PuzzleSeries::builtIn();
    QString filter = kSeriesFilter;
    QString path = m_dialogs.saveFileName(QStringLiteral("Rätselreihe speichern"), kSeriesFilter,
                                          QStringLiteral("kannenspiel-reihe.txt"), &filter);
    if (path.isEmpty())
        return;
    // nullopt stands for success, both from the inner function and from the whole call; a text is
    // the reason shown in the warning.
    const std::optional<QString> failure =
        writeFileAtomically(path, [&](QIODevice &out) -> std::optional<QString> {
            out.write(QByteArray::fromStdString(series.text() + "\n"));
            return std::nullopt;
        });
    if (failure)
        m_dialogs.warning(
            QStringLiteral("Rätselreihe speichern"),
            QStringLiteral(
                "Die Rätselreihe konnte nicht gespeichert werden.\n\nDatei: %1\nGrund: %2")
                .arg(QDir::toNativeSeparators(path), *failure));
}

void Tform1::setGameMode(bool on)
{
    if (on)
        m_game->enter();
    else
        m_game->leave();
    // Runs after entering and after leaving alike, so the entry is set from the form's state and
    // not from the click.
    showCommands(m_form, {{m_game->toggleAction(), Command::Game}});
}
