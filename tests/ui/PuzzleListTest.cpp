// A worksheet of several puzzles from the window: the list typed into the dialog, what does not
// read in it, and the PDF's pages read back with poppler.

#include "DesktopDialogs.h"
#include "FormTest.h"
#include "KannenForm.h"
#include "ListKind.h"
#include "MainMenu.h"
#include "PdfText.h"
#include "PuzzleListDialog.h"
#include "SolutionLists.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

namespace {

// The key's expected answer: the first line with the fewest pours of the whole list.
QString expectedAnswer(ListKind kind, std::int32_t a, std::int32_t b, std::int32_t c,
                       std::int32_t goal)
{
    // The list is a temporary that lives until the end of this statement; `lines` keeps its
    // solutions afterwards.
    const std::vector<Solution> lines = drain(*solutionList(kind, a, b, c, goal));
    // std::min_element returns the first of equal elements: for pours 7, 6, 6 it is the second
    // line. The list must hold at least one solution, since the result is dereferenced unchecked.
    const auto fewest = std::min_element(
        lines.begin(), lines.end(), [](const auto &x, const auto &y) { return x.pours < y.pours; });
    // One pour takes the singular noun, any other number the plural.
    return QStringLiteral("Eine Lösung: (%1,%2,%3) mit %4 %5")
        .arg(fewest->state.A)
        .arg(fewest->state.B)
        .arg(fewest->state.C)
        .arg(fewest->pours)
        .arg(fewest->pours == 1 ? QStringLiteral("Umfüllung.") : QStringLiteral("Umfüllungen."));
}

} // namespace

// Each test shows a form through showFormSavingTo(), whose dialogs answer without a user, then
// opens the list dialog from the menu with openDialog() and types into it. What follows is checked
// where it arrives: in the form's own state, in the dialog's error label and buttons, or in the
// PDF at the path given. An unexpected message or warning fails the running test.
class PuzzleListTest : public FormTest
{
    Q_OBJECT

private:
    // The save function reads this member through `this` at the moment it is called, not when the
    // form is built.
    QString m_savePath;

    void showFormSavingTo(const QString &path)
    {
        m_savePath = path;
        DesktopDialogs dialogs;
        dialogs.saveFileName = [this](const QString &, const QString &, const QString &name,
                                      QString *) {
            m_offeredName = name;
            return m_savePath;
        };
        // QFAIL marks the running test as failed but returns from this lambda only, so the form's
        // code carries on after it.
        dialogs.warning = [](const QString &, const QString &text) { QFAIL(qPrintable(text)); };
        m_form =
            std::make_unique<Tform1>([](const QString &text) { QFAIL(qPrintable(text)); }, dialogs);
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }

    // Needs the form from showFormSavingTo(). The result is null if the action opened no such
    // dialog.
    PuzzleListDialog *openDialog()
    {
        m_form->menu()->puzzleListAction()->trigger();
        return m_form->findChild<PuzzleListDialog *>(QStringLiteral("PuzzleListDialog"));
    }

    // Written when the form asks for a file name, so a test can check the name proposed to the
    // user.
    QString m_offeredName;

private slots:
    // Sends the standard locations to test folders before the first form exists, so that a run
    // leaves the user's own files alone.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void threePuzzlesGiveTheirTasksThenTheirKeys()
    {
        // The folder and the PDF in it are removed when `dir` goes out of scope, so the pages have
        // to be read within this test.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("blatt.pdf"));
        showFormSavingTo(path);
        PuzzleListDialog *dialog = openDialog();
        QVERIFY(dialog);
        auto *list = dialog->findChild<QPlainTextEdit *>(QStringLiteral("puzzleList"));
        // Until something is typed, the list holds the window's puzzle.
        QCOMPARE(list->toPlainText(), QStringLiteral("8 5 3 4 fest"));
        // Mixes the accepted forms: a semicolon or a line break between puzzles, blanks or commas
        // between numbers. "kurz" asks for the shortest ways; without a word the fixed runs are
        // used.
        list->setPlainText(QStringLiteral("8 5 3 4; 9 7 4 2\n12,7,5,6 kurz"));
        // The form already has the typed list before a button is pressed.
        QCOMPARE(m_form->form().puzzleList().puzzles.size(), std::size_t(3));
        dialog->findChild<QPushButton *>(QStringLiteral("savePuzzles"))->click();
        QCOMPARE(m_offeredName, QStringLiteral("kannenspiel-3-raetsel-arbeitsblatt.pdf"));

        // Three puzzles give three task pages and then three key pages.
        QCOMPARE(pdfPages(path), 6);
        const QString tasks[] = {QStringLiteral("Kanne A fasst 8 Liter"),
                                 QStringLiteral("Kanne A fasst 9 Liter"),
                                 QStringLiteral("Kanne A fasst 12 Liter")};
        for (int i = 0; i < 3; ++i) {
            // Pages are numbered from 1, so the tasks are on pages 1 to 3.
            const QString page = pdfPageText(path, i + 1);
            QVERIFY2(page.contains(QStringLiteral("Rätsel %1 von 3").arg(i + 1)), qPrintable(page));
            QVERIFY2(page.contains(tasks[i]), qPrintable(page));
            // One puzzle a page: no other task on it.
            for (int j = 0; j < 3; ++j)
                QVERIFY(j == i || !page.contains(tasks[j]));
        }
        // The kinds follow the typed list: the first two puzzles had no word, the third had
        // "kurz".
        const QString keys[] = {expectedAnswer(ListKind::FixedRuns, 8, 5, 3, 4),
                                expectedAnswer(ListKind::FixedRuns, 9, 7, 4, 2),
                                expectedAnswer(ListKind::ShortestWays, 12, 7, 5, 6)};
        for (int i = 0; i < 3; ++i) {
            // The keys begin after the three tasks: i = 0 is page 4 and i = 2 is page 6.
            const QString page = pdfPageText(path, i + 4);
            QVERIFY2(page.contains(QStringLiteral("Lösung zu Rätsel %1 von 3").arg(i + 1)),
                     qPrintable(page));
            QVERIFY2(page.contains(keys[i]), qPrintable(page + QStringLiteral(" / ") + keys[i]));
            QVERIFY2(page.contains(i == 2 ? QStringLiteral("unter den kürzesten Wegen")
                                          : QStringLiteral("der zwei festen Umfüllfolgen")),
                     qPrintable(page));
        }
    }

    void aListPlayedAsASeries()
    {
        QTemporaryDir dir;
        showFormSavingTo(dir.filePath(QStringLiteral("x.pdf")));
        PuzzleListDialog *dialog = openDialog();
        dialog->findChild<QPlainTextEdit *>(QStringLiteral("puzzleList"))
            ->setPlainText(QStringLiteral("9 7 4 2; 12 7 5 6"));
        dialog->findChild<QPushButton *>(QStringLiteral("playPuzzles"))->click();
        // Checked first, because the next line dereferences it.
        QVERIFY(m_form->form().seriesPlay().series());
        QCOMPARE(m_form->form().seriesPlay().series()->text(), std::string("9 7 4 2; 12 7 5 6"));
        QVERIFY(m_form->form().isGameMode());
        // The first puzzle of the series is in the window: its A is 9, where the form began with
        // 8.
        QCOMPARE(m_form->form().text(0), std::string("9"));
    }

    void aListThatDoesNotReadSaysWhyAndSavesNothing()
    {
        QTemporaryDir dir;
        showFormSavingTo(dir.filePath(QStringLiteral("nie.pdf")));
        PuzzleListDialog *dialog = openDialog();
        auto *list = dialog->findChild<QPlainTextEdit *>(QStringLiteral("puzzleList"));
        auto *error = dialog->findChild<QLabel *>(QStringLiteral("puzzleListError"));
        auto *save = dialog->findChild<QPushButton *>(QStringLiteral("savePuzzles"));
        // `said` is the beginning of the expected message, so a case may leave out the rest. The
        // last case has a separator but no puzzle.
        const struct
        {
            const char *typed;
            const char *said;
        } cases[] = {
            {"8 5 3 4; 9 7 x 2", "Rätsel 2: „x“ ist kein Volumen (erlaubt: 1 bis 2147483647)."},
            {"8 5 3", "Rätsel 1: vier Volumen erwartet"},
            {" ; ", "Keine Rätsel"},
        };
        for (const auto &c : cases) {
            // The literals hold quotation marks outside ASCII, so they are read as UTF-8.
            list->setPlainText(QString::fromUtf8(c.typed));
            QVERIFY2(error->isVisible() && error->text().startsWith(QString::fromUtf8(c.said)),
                     qPrintable(error->text()));
            QVERIFY(!save->isEnabled());
        }
        // A list that reads again must take the message away and enable saving, with no other step
        // by the user.
        list->setPlainText(QStringLiteral("8 5 3 4"));
        QVERIFY(!error->isVisible());
        QVERIFY(save->isEnabled());
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("nie.pdf"))));

        // A long word is quoted short: the message keeps to the dialog's width.
        const int width = dialog->width();
        // 3000 digits and an "x" make one word of 3001 characters that is not a volume; quoted in
        // full it could not stay under 120.
        list->setPlainText(QStringLiteral("8 5 3 ") + QString(3000, u'7') + u'x');
        QVERIFY2(error->text().size() < 120, qPrintable(error->text()));
        // Pending layout work is done first; otherwise the old width would be measured.
        QApplication::processEvents();
        QCOMPARE(dialog->width(), width);
        // The size hint is checked as well, since a layout can ask for more width before the
        // dialog grows.
        QVERIFY(dialog->sizeHint().width() <= width);
    }

    // The edits' puzzle begins the list only while it reads: a text counted as 1 is not listed.
    void anEditThatDoesNotReadBeginsNoList()
    {
        QTemporaryDir dir;
        showFormSavingTo(dir.filePath(QStringLiteral("x.pdf")));
        // Has to be typed before the dialog opens, because the list is first filled from the
        // window's edits.
        m_form->findChild<QLineEdit *>(QStringLiteral("Edit4"))->setText(QStringLiteral("4a"));
        PuzzleListDialog *dialog = openDialog();
        QCOMPARE(dialog->findChild<QPlainTextEdit *>(QStringLiteral("puzzleList"))->toPlainText(),
                 QString());
        // With an empty list there is nothing to play, so the button must be off.
        QVERIFY(!dialog->findChild<QPushButton *>(QStringLiteral("playPuzzles"))->isEnabled());
    }
};

QTEST_MAIN(PuzzleListTest)
#include "PuzzleListTest.moc"
