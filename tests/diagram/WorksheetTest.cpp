// The worksheet as a PDF, read back with poppler's tools: its pages, their text and whether a
// path is drawn; and the diagram and worksheet files keep an old file when writing fails.

#include "Worksheet.h"
#include "CaseNames.h"
#include "DiagramFile.h"
#include "FileSizeLimit.h"
#include "GuiApplication.h"
#include "SaveFailure.h"
#include "SolutionSteps.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using testing::HasSubstr;
using testing::Not;

namespace {

// Standard output of a poppler tool; the test fails when it does not run cleanly.
QByteArray runTool(const char *program, const QStringList &arguments)
{
    QProcess process;
    process.start(QString::fromUtf8(program), arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << program;
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << program;
    EXPECT_EQ(process.exitCode(), 0) << program << ": " << process.readAllStandardError().data();
    return process.readAllStandardOutput();
}

int pageCount(const QString &pdf)
{
    const QString info = QString::fromUtf8(runTool(KANNEN_PDFINFO, {pdf}));
    for (const QString &line : info.split(u'\n')) {
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    }
    return -1;
}

QString pageText(const QString &pdf, int page)
{
    const QString number = QString::number(page);
    return QString::fromUtf8(
        runTool(KANNEN_PDFTOTEXT, {"-f", number, "-l", number, "-layout", pdf, "-"}));
}

QImage pageImage(const QString &pdf, int page, const QString &stem)
{
    const QString number = QString::number(page);
    runTool(KANNEN_PDFTOPPM,
            {"-f", number, "-l", number, "-r", "60", "-png", "-singlefile", pdf, stem});
    return QImage(stem + ".png");
}

// The path's discs are the only yellow on a worksheet.
bool hasYellow(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (qRed(c) > 220 && qGreen(c) > 220 && qBlue(c) < 60)
                return true;
        }
    return false;
}

class WorksheetTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ensureGuiApplication();
        ASSERT_TRUE(m_dir.isValid());
    }

    QString file(const char *name) const { return m_dir.filePath(QLatin1String(name)); }

    QTemporaryDir m_dir;
};

TEST_F(WorksheetTest, TaskWithBlankDiagramThenAnswerWithPath)
{
    const std::unique_ptr<StepSequence> steps = solutionSteps(8, 5, 3, CanState{4, 4, 0});
    ASSERT_TRUE(steps);
    const QString pdf = file("sheet.pdf");
    ASSERT_EQ(writeWorksheetPdf(pdf, {8, 5, 3, 4}, steps.get()), std::nullopt);
    ASSERT_EQ(pageCount(pdf), 2);

    const QString task = pageText(pdf, 1).simplified();
    EXPECT_THAT(task.toStdString(), HasSubstr("Kanne A fasst 8 Liter und ist voll"));
    EXPECT_THAT(task.toStdString(), HasSubstr("genau 4 Liter"));
    EXPECT_THAT(task.toStdString(), HasSubstr("Schritt A B C"));
    EXPECT_THAT(task.toStdString(), HasSubstr("« Umfüllen zwischen B und C »"));
    EXPECT_FALSE(hasYellow(pageImage(pdf, 1, file("task"))));

    const QString answer = pageText(pdf, 2).simplified();
    EXPECT_THAT(answer.toStdString(), HasSubstr("(4,4,0) mit 7 Umfüllungen"));
    // The table holds every step: step 5 is (1,5,2), step 7 the target.
    EXPECT_THAT(answer.toStdString(), HasSubstr("5 1 5 2"));
    EXPECT_THAT(answer.toStdString(), HasSubstr("7 4 4 0"));
    EXPECT_THAT(answer.toStdString(), Not(HasSubstr("Gekürzt")));
    EXPECT_TRUE(hasYellow(pageImage(pdf, 2, file("answer"))));
}

TEST_F(WorksheetTest, LongAnswerListsTheStepsThatFitAndSaysSo)
{
    // Can A passes 2^31 - 1: the run has 2^32 + 1 pours.
    const std::unique_ptr<StepSequence> steps =
        solutionSteps(2147483647, 4, 2147483646, CanState{2147483647, 0, 0});
    ASSERT_TRUE(steps);
    ASSERT_EQ(steps->size(), 4294967298u);
    const QString pdf = file("long.pdf");
    ASSERT_EQ(writeWorksheetPdf(pdf, {2147483647, 4, 2147483646, 2147483647}, steps.get()),
              std::nullopt);
    ASSERT_EQ(pageCount(pdf), 2);
    const QString answer = pageText(pdf, 2).simplified();
    EXPECT_THAT(answer.toStdString(), HasSubstr("mit 4.294.967.297 Umfüllungen"));
    EXPECT_THAT(answer.toStdString(), HasSubstr("Gekürzt: die Schritte 0 bis"));
    EXPECT_THAT(answer.toStdString(), HasSubstr("und der letzte, Schritt 4.294.967.297."));
    EXPECT_THAT(answer.toStdString(), HasSubstr("4294967297 2147483647 0 0"));
}

TEST_F(WorksheetTest, WithoutSolutionTheAnswerPageSaysSo)
{
    const QString pdf = file("none.pdf");
    ASSERT_EQ(writeWorksheetPdf(pdf, {3, 5, 1, 4}, nullptr), std::nullopt);
    ASSERT_EQ(pageCount(pdf), 2);
    EXPECT_THAT(pageText(pdf, 2).simplified().toStdString(),
                HasSubstr("Für diese Volumen gibt es keine Lösungsmöglichkeit."));
    // Can A is smaller than can B and the goal: no hatching or goal line to explain.
    const std::string task = pageText(pdf, 1).simplified().toStdString();
    EXPECT_THAT(task, Not(HasSubstr("dunkelblauen")));
    EXPECT_THAT(task, HasSubstr("Bereichen liefe eine Kanne")); // can C still fits into can A
}

struct TitleCase
{
    const char *name;
    const char *file;
    const char *title;
};

void PrintTo(const TitleCase &c, std::ostream *os)
{
    *os << c.file;
}

class FileTitleTest : public WorksheetTest, public testing::WithParamInterface<TitleCase>
{
};

// Every file names its volumes in its title, as the page titles its PDF.
TEST_P(FileTitleTest, NamesTheVolumes)
{
    const QString path = file(GetParam().file);
    const DiagramVolumes volumes{12, 5, 3, 4};
    const std::optional<DiagramFormat> format = diagramFormatOf(path);
    ASSERT_TRUE(format);
    const bool worksheet = path.endsWith(QLatin1String("sheet.pdf"));
    ASSERT_EQ(worksheet ? writeWorksheetPdf(path, volumes, nullptr)
                        : writeDiagramFile(path, *format, QSize(713, 685), volumes, nullptr),
              std::nullopt);
    QString title;
    switch (*format) {
    case DiagramFormat::Png:
        title = QImage(path).text(QStringLiteral("Title"));
        break;
    case DiagramFormat::Svg: {
        QFile svg(path);
        ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(svg.readAll());
        const qsizetype start = text.indexOf(QLatin1String("<title>")) + 7;
        title = text.mid(start, text.indexOf(QLatin1String("</title>")) - start);
        break;
    }
    case DiagramFormat::Pdf:
        for (const QString &line :
             QString::fromUtf8(runTool(KANNEN_PDFINFO, {path})).split(u'\n')) {
            if (line.startsWith(QLatin1String("Title:")))
                title = line.mid(6).trimmed();
        }
        break;
    }
    EXPECT_EQ(title.toStdString(), GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(Files, FileTitleTest,
                         testing::Values(TitleCase{"Worksheet", "sheet.pdf",
                                                   "Kannenspiel 12, 5, 3, 4 – Arbeitsblatt"},
                                         TitleCase{"Pdf", "d.pdf", "Kannenspiel 12, 5, 3, 4"},
                                         TitleCase{"Svg", "d.svg", "Kannenspiel 12, 5, 3, 4"},
                                         TitleCase{"Png", "d.png", "Kannenspiel 12, 5, 3, 4"}),
                         testsupport::caseName);

struct FailedWriteCase
{
    const char *name;
    const char *file;
};

void PrintTo(const FailedWriteCase &c, std::ostream *os)
{
    *os << c.file;
}

class FailedWriteTest : public WorksheetTest, public testing::WithParamInterface<FailedWriteCase>
{
protected:
    // Writes the file of this case's kind to `path`; the reason when that failed.
    std::optional<QString> write(const QString &path)
    {
        if (path.endsWith(QLatin1String("sheet.pdf")))
            return writeWorksheetPdf(path, {8, 5, 3, 4}, nullptr);
        return writeDiagramFile(path, *diagramFormatOf(path), QSize(713, 685), {8, 5, 3, 4},
                                nullptr);
    }
};

TEST_P(FailedWriteTest, KeepsTheOldFileAndSaysWhy)
{
    const QString path = file(GetParam().file);
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    std::optional<QString> failure;
    {
        const FileSizeLimit limit(64);
        failure = write(path);
    }
    EXPECT_EQ(failure, QStringLiteral("Datei zu groß"));
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("old"));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files).size(), 1); // no temporary file left

    // Into a directory that does not exist: nothing is written.
    const QString missing = file("missing/") + QLatin1String(GetParam().file);
    EXPECT_EQ(write(missing), QStringLiteral("Datei oder Ordner nicht vorhanden"));
    EXPECT_FALSE(QFile::exists(missing));

    // And without the limit the same write succeeds and replaces the old file.
    ASSERT_EQ(write(path), std::nullopt);
    EXPECT_GT(QFile(path).size(), 3);
}

// A name is written as it is named, or not at all: the file dialog shows a name that is not
// valid UTF-8 with a replacement character, and saving under that would write another file.
TEST_P(FailedWriteTest, OnlyTheFileNamed)
{
    const QByteArray folder = QFile::encodeName(m_dir.path());
    const QByteArray raw = folder + "/\xe4" + GetParam().file;
    const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "old", 3), 3);
    ::close(fd);
    const QString shown = m_dir.filePath(u'\uFFFD' + QLatin1String(GetParam().file));
    EXPECT_EQ(write(shown), invalidNameReason());
    EXPECT_FALSE(QFile::exists(shown));
    struct stat kept = {};
    EXPECT_EQ(::stat(raw.constData(), &kept), 0);
    EXPECT_EQ(kept.st_size, 3);
    ::unlink(raw.constData()); // a name Qt cannot remove

    // A name no file name can hold.
    const QString unpaired = m_dir.filePath(QChar(0xD800) + QLatin1String(GetParam().file));
    EXPECT_EQ(write(unpaired), invalidNameReason());

    // A replacement character that is the name's own is written.
    const QString own =
        m_dir.filePath(QStringLiteral("\uFFFDown-") + QLatin1String(GetParam().file));
    EXPECT_EQ(write(own), std::nullopt);
    EXPECT_TRUE(QFile::exists(own));
}

INSTANTIATE_TEST_SUITE_P(Files, FailedWriteTest,
                         testing::Values(FailedWriteCase{"Png", "d.png"},
                                         FailedWriteCase{"Svg", "d.svg"},
                                         FailedWriteCase{"Pdf", "d.pdf"},
                                         FailedWriteCase{"Worksheet", "sheet.pdf"}),
                         testsupport::caseName);

} // namespace
