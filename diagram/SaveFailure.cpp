#include "SaveFailure.h"

#include "FailureReason.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <dirent.h>
#endif

namespace {

QString reasonOf(int error)
{
    return QString::fromStdString(failureReason(error));
}

// The error number behind Qt's text: Qt makes it from the number with qt_error_string() (or
// the C library's strerror()), alone or at the end of a sentence of its own.
std::optional<int> errorNumberOf(const QString &text)
{
    for (const int error : knownFailures()) {
        for (const QString &said :
             {qt_error_string(error), QString::fromLocal8Bit(std::strerror(error))}) {
            if (!said.isEmpty() && (text == said || text.endsWith(QLatin1String(": ") + said)))
                return error;
        }
    }
    return std::nullopt;
}

// What the path shows when Qt's text names no error number: QSaveFile's own sentences.
std::optional<int> errorNumberAt(const QString &path)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (!folder.exists())
        return ENOENT;
    if (!folder.isDir())
        return ENOTDIR;
    if (file.isDir())
        return EISDIR;
    if ((file.exists() && !file.isWritable()) || !folder.isWritable())
        return EACCES;
    return std::nullopt;
}

} // namespace

QString saveFailureReason(const QFileDevice &file)
{
    if (const std::optional<int> error = errorNumberOf(file.errorString()))
        return reasonOf(*error);
    if (const std::optional<int> error = errorNumberAt(file.fileName()))
        return reasonOf(*error);
    return reasonOf(0);
}

QString invalidNameReason()
{
    return QStringLiteral("Dateiname in der Kodierung des Dateisystems ungültig");
}

std::optional<QString> unwritableName(const QString &path)
{
    const QByteArray bytes = QFile::encodeName(path);
    if (QFile::decodeName(bytes) != path)
        return invalidNameReason();
#ifdef Q_OS_UNIX
    // Only a name with a replacement character can stand for another one.
    if (!path.contains(QChar::ReplacementCharacter))
        return std::nullopt;
    const QFileInfo info(path);
    const QByteArray name = QFile::encodeName(info.fileName());
    DIR *folder = opendir(QFile::encodeName(info.absolutePath()).constData());
    if (!folder)
        return std::nullopt; // opening the file says why
    bool other = false;
    while (const dirent *entry = readdir(folder)) {
        const QByteArray entryName(entry->d_name);
        if (entryName != name && QFile::decodeName(entryName) == info.fileName()) {
            other = true;
            break;
        }
    }
    closedir(folder);
    if (other)
        return invalidNameReason();
#endif
    return std::nullopt;
}
