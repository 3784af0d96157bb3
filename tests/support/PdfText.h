#pragma once
// What poppler's tools read from a PDF: its page count and a page's text. Qt tests only; the
// including target defines KANNEN_PDFINFO and KANNEN_PDFTOTEXT as the tools' paths.

#include <QProcess>
#include <QString>
#include <QStringList>

// Standard output of a poppler tool, empty when it fails.
inline QString runTool(const char *program, const QStringList &arguments)
{
    QProcess process;
    process.start(QString::fromUtf8(program), arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline int pdfPages(const QString &path)
{
    for (const QString &line : runTool(KANNEN_PDFINFO, {path}).split(u'\n')) {
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    }
    return -1;
}

// The text of page `page` (from 1), its white space folded.
inline QString pdfPageText(const QString &path, int page)
{
    const QString number = QString::number(page);
    return runTool(KANNEN_PDFTOTEXT, {"-f", number, "-l", number, path, "-"}).simplified();
}
