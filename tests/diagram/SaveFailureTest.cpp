// Why a save failed, in German: from the error number the failing call left, whatever Qt's own
// text says, else from what the path shows; and through real failed writes.

#include "SaveFailure.h"
#include "CaseNames.h"
#include "DiagramFile.h"
#include "GuiApplication.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using testsupport::PrintTo;

// A file whose error text is what the test says Qt said.
class SaidFile : public QFile
{
public:
    SaidFile(const QString &path, const QString &said) : QFile(path) { setErrorString(said); }
};

struct ReasonCase
{
    const char *name;
    const char *file; // in the test's folder; a trailing '/' makes it a folder
    const char *said; // Qt's text
    int error;        // the error number the call left
    const char *reason;
};

class ReasonTest : public testing::TestWithParam<ReasonCase>
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QTemporaryDir m_dir;
};

TEST_P(ReasonTest, FromTheErrorNumberElseThePath)
{
    const ReasonCase &c = GetParam();
    QString path = m_dir.filePath(QString::fromUtf8(c.file));
    if (path.endsWith(u'/')) {
        path.chop(1);
        ASSERT_TRUE(QDir().mkpath(path));
    }
    const SaidFile file(path, QString::fromUtf8(c.said));
    EXPECT_EQ(saveFailureReason(file, c.error).toStdString(), c.reason);
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, ReasonTest,
    testing::Values(
        // Qt's words, reworded or missing, do not matter where the number says why.
        ReasonCase{"Reworded", "d.png", "Kein Platz mehr auf dem Gerät", ENOSPC,
                   "Datenträger voll"},
        ReasonCase{"WithoutText", "d.png", "", EFBIG, "Datei zu groß"},
        ReasonCase{"TextOfAnotherError", "d.png", "No such file or directory", EROFS,
                   "Dateisystem nur lesbar"},
        ReasonCase{"UnknownNumber", "d.png", "", 9999, "Systemfehler 9999"},
        // QSaveFile refuses a folder itself, before any call that sets a number.
        ReasonCase{"TargetIsAFolder", "d.png/", "Filename refers to a directory", 0,
                   "das ist ein Ordner"},
        ReasonCase{"FolderMissing", "missing/d.png", "", 0, "Datei oder Ordner nicht vorhanden"},
        ReasonCase{"NothingToGoBy", "d.png", "", 0, "unbekannter Fehler"}),
    testsupport::caseName);

// Failed writes, each with the reason its call leaves.
struct WriteCase
{
    const char *name;
    std::string file; // in the test's folder
    const char *reason;
};

class FailedSaveTest : public testing::TestWithParam<WriteCase>
{
protected:
    void SetUp() override
    {
        ensureGuiApplication();
        ASSERT_TRUE(m_dir.isValid());
        QFile plain(m_dir.filePath(QStringLiteral("plain.txt")));
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
        ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("folder.png")));
    }

    QTemporaryDir m_dir;
};

TEST_P(FailedSaveTest, SaysWhy)
{
    const QString path = m_dir.filePath(QString::fromStdString(GetParam().file));
    const std::optional<QString> failure =
        writeDiagramFile(path, DiagramFormat::Png, QSize(71, 68), {8, 5, 3, 4}, nullptr);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->toStdString(), GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(
    Writes, FailedSaveTest,
    testing::Values(
        WriteCase{"TargetIsAFolder", "folder.png", "das ist ein Ordner"},
        WriteCase{"FolderMissing", "missing/d.png", "Datei oder Ordner nicht vorhanden"},
        WriteCase{"PathThroughAFile", "plain.txt/d.png", "ein Teil des Pfads ist kein Ordner"},
        WriteCase{"NameTooLong", std::string(300, 'a') + ".png", "Dateiname zu lang"}),
    testsupport::caseName);

// A folder the user may not write into; root may write anywhere.
TEST(FailedSave, FolderWithoutWriteAccess)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into any folder";
    ensureGuiApplication();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0500), 0);
    const std::optional<QString> failure =
        writeDiagramFile(dir.filePath(QStringLiteral("d.png")), DiagramFormat::Png, QSize(71, 68),
                         {8, 5, 3, 4}, nullptr);
    ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->toStdString(), "keine Berechtigung");
}

} // namespace
