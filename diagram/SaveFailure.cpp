#include "SaveFailure.h"

#include "FailureReason.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <cerrno>

#ifdef Q_OS_UNIX
#include <dirent.h>
#endif

namespace {

QString reasonOf(int error)
{
    return QString::fromStdString(failureReason(error));
}

// What the path shows of why it cannot be written, by the file system's answers.
std::optional<int> errorNumberAt(const QString &path)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (!folder.exists())
        return ENOENT;
    if (!folder.isDir())
        return ENOTDIR;
    if ((file.exists() && !file.isWritable()) || !folder.isWritable())
        return EACCES;
    return std::nullopt;
}

} // namespace

QString saveFailureReason(const QFileDevice &file, int error)
{
    // QSaveFile turns a folder away before any call that would leave a number.
    if (QFileInfo(file.fileName()).isDir())
        return reasonOf(EISDIR);
    if (error != 0)
        return reasonOf(error);
    if (const std::optional<int> found = errorNumberAt(file.fileName()))
        return reasonOf(*found);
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
