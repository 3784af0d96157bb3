// "Rätselreihe" in the window: the built-in series from the Ansicht menu with its progress kept in
// the settings, and a series opened from a file and saved to one.

#include "DesktopDialogs.h"
#include "FormTest.h"
#include "GameMode.h"
#include "KannenForm.h"
#include "ListKind.h"
#include "MainMenu.h"
#include "ShortestSolutions.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

class SeriesWindowTest : public FormTest
{
    Q_OBJECT

private:
    QString m_openPath;
    QString m_savePath;
    QStringList m_warnings;

    void showFormWithFiles()
    {
        DesktopDialogs dialogs;
        dialogs.openFileName = [this](const QString &, const QString &, QString *) { return m_openPath; };
        dialogs.saveFileName = [this](const QString &, const QString &, const QString &, QString *) {
            return m_savePath;
        };
        dialogs.warning = [this](const QString &, const QString &text) { m_warnings << text; };
        m_form = std::make_unique<Tform1>([](const QString &text) { QFAIL(qPrintable(text)); }, dialogs);
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }
    QString edit(int i) const
    {
        return m_form->findChild<QLineEdit *>(QStringLiteral("Edit%1").arg(i))->text();
    }

    // The pours of `way`, through the window's game, up to the goal.
    void play(const StepSequence &way)
    {
        for (std::uint64_t i = 1; i < way.size(); ++i) {
            const CanState a = way.state(i - 1);
            const CanState b = way.state(i);
            const auto can = [](bool a, bool b, bool) { return a ? Can::A : b ? Can::B : Can::C; };
            const Can from = can(a.A > b.A, a.B > b.B, a.C > b.C);
            const Can to = can(a.A < b.A, a.B < b.B, a.C < b.C);
            QVERIFY(m_form->gameMode()->pour(Pour{from, to}));
        }
        QVERIFY(m_form->form().game()->isSolved());
    }
    // The fewest pours of the puzzle on show.
    void playShortest()
    {
        const DiagramVolumes v = m_form->form().volumes();
        const std::optional<Solution> fewest =
            fewestPoursSolution(ListKind::ShortestWays, v.capA, v.capB, v.capC, v.goal);
        QVERIFY(fewest);
        play(*shortestSteps(v.capA, v.capB, v.capC, fewest->state));
    }
    // The task box as it stands in the window shows all its text, without a scroll bar.
    void expectTheStatusFits()
    {
        auto *box = m_form->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
        QCOMPARE(box->geometry(), QRect(24, 136, 217, 105));
        QCoreApplication::processEvents();
        QVERIFY2(!box->verticalScrollBar()->isVisible(), qPrintable(box->toPlainText()));
        QVERIFY2(box->verticalScrollBar()->maximum() == 0, qPrintable(box->toPlainText()));
    }
    QString task() const
    {
        return m_form->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"))->toPlainText();
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QSettings().clear();
    }

    void theBuiltInSeriesGoesOnWhereItWasLeft()
    {
        showFormWithFiles();
        m_form->seriesAction()->trigger();
        QVERIFY(m_form->form().series());
        QVERIFY(m_form->form().isGameMode());
        QCOMPARE(edit(1), QStringLiteral("5"));
        QCOMPARE(edit(4), QStringLiteral("1"));
        QVERIFY(m_form->seriesNextAction()->isEnabled());
        m_form->seriesNextAction()->trigger();
        QCOMPARE(edit(4), QStringLiteral("4")); // 5 3 2 4
        m_form->seriesAction()->trigger(); // off: the game goes on
        QVERIFY(!m_form->form().series());
        QVERIFY(!m_form->seriesNextAction()->isEnabled());

        // A new window takes the series up at its second puzzle.
        showFormWithFiles();
        m_form->seriesAction()->trigger();
        QCOMPARE(m_form->form().series()->current(), std::size_t(1));
        QCOMPARE(edit(4), QStringLiteral("4"));
        m_form->seriesStartOverAction()->trigger();
        QCOMPARE(m_form->form().series()->current(), std::size_t(0));
        QCOMPARE(edit(4), QStringLiteral("1"));
    }

    void aSeriesFromAFileAndIntoOne()
    {
        QTemporaryDir dir;
        m_openPath = dir.filePath(QStringLiteral("reihe.txt"));
        {
            QFile file(m_openPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("8 5 3 4\n9 7 4 2\n");
        }
        showFormWithFiles();
        m_form->menu()->openSeriesAction()->trigger();
        QVERIFY(m_form->form().series());
        QCOMPARE(m_form->form().series()->size(), std::size_t(2));
        QCOMPARE(edit(1), QStringLiteral("8"));

        m_savePath = dir.filePath(QStringLiteral("kopie.txt"));
        m_form->menu()->saveSeriesAction()->trigger();
        QFile saved(m_savePath);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray("8 5 3 4; 9 7 4 2\n"));

        // One that does not read says why and leaves the series as it was.
        {
            QFile file(m_openPath);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("8 5 x 4\n");
        }
        m_form->menu()->openSeriesAction()->trigger();
        QCOMPARE(m_warnings.size(), 1);
        QVERIFY2(m_warnings.front().contains(QStringLiteral("Rätsel 1: „x“ ist kein Volumen")),
                 qPrintable(m_warnings.front()));
        QCOMPARE(m_form->form().series()->size(), std::size_t(2));
    }

    // Each puzzle of the built-in series solved, and with the last the whole series won: the
    // status says so in full in the task box as it stands, with no scroll bar to find the rest.
    void theWonSeriesFitsTheTaskBox()
    {
        showFormWithFiles();
        m_form->seriesAction()->trigger();
        m_form->seriesStartOverAction()->trigger();
        const std::size_t size = m_form->form().series()->size();
        for (std::size_t i = 0; i < size; ++i) {
            playShortest();
            expectTheStatusFits();
            if (i + 1 < size)
                m_form->seriesNextAction()->trigger();
        }
        QVERIFY(m_form->form().series()->isComplete());
        QVERIFY2(task().contains(QStringLiteral("die ganze Reihe ist gelöst")), qPrintable(task()));
        QVERIFY2(task().contains(QStringLiteral("kürzer geht es nicht")), qPrintable(task()));
    }

    // A series of one puzzle won by a longer way with a hint: the status names the shortest way
    // and still fits.
    void aSeriesWonTheLongWayFitsToo()
    {
        QTemporaryDir dir;
        m_openPath = dir.filePath(QStringLiteral("reihe.txt"));
        {
            QFile file(m_openPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("8 5 3 4\n");
        }
        showFormWithFiles();
        m_form->menu()->openSeriesAction()->trigger();
        QVERIFY(m_form->form().series());
        m_form->gameMode()->hintAction()->trigger();
        // There and back first: 8 pours where 6 would do.
        QVERIFY(m_form->gameMode()->pour(Pour{Can::A, Can::B}));
        QVERIFY(m_form->gameMode()->pour(Pour{Can::B, Can::A}));
        playShortest();
        QVERIFY(m_form->form().series()->isComplete());
        expectTheStatusFits();
        QVERIFY2(
            task().contains(QStringLiteral("8 Umfüllungen, 1 Tipp – der kürzeste Weg braucht 6.")),
            qPrintable(task()));
    }

    // While a series runs, "Nächstes Rätsel" is a button below the game's commands, the cans
    // below it, and the letter N; an edit with the focus keeps the letter for its text.
    void theNextPuzzleIsAButtonAndAKey()
    {
        QSettings().clear();
        showFormWithFiles();
        QApplication::setActiveWindow(m_form.get());
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        auto *next = m_form->findChild<QToolButton *>(QStringLiteral("seriesNextActionButton"));
        QVERIFY(next);
        m_form->gameMode()->toggleAction()->setChecked(true);
        QVERIFY(!next->isVisible());
        m_form->seriesAction()->trigger();
        QVERIFY(next->isVisible());
        QCOMPARE(next->text(), QStringLiteral("Nächstes Rätsel"));
        const auto *undo = m_form->findChild<QToolButton *>(QStringLiteral("actionUndoPourButton"));
        const auto *cans = m_form->findChild<QWidget *>(QStringLiteral("CansView"));
        QCOMPARE(next->parentWidget(), undo->parentWidget());
        QVERIFY(next->geometry().top() > undo->geometry().bottom());
        QVERIFY(cans->geometry().top() > next->geometry().bottom());
        QVERIFY(cans->geometry().bottom() <= cans->parentWidget()->rect().bottom());

        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(m_form->form().series()->current(), std::size_t(1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N);
        QCOMPARE(m_form->form().series()->current(), std::size_t(2));
        auto *edit1 = m_form->findChild<QLineEdit *>(QStringLiteral("Edit1"));
        QTest::mouseClick(edit1, Qt::LeftButton);
        QTest::keyClick(edit1, Qt::Key_End);
        QTest::keyClick(edit1, Qt::Key_N);
        QVERIFY2(edit1->text().endsWith(u'n'), qPrintable(edit1->text()));
        QVERIFY(!m_form->form().series() || m_form->form().series()->current() == 2);

        m_form->seriesAction()->setChecked(false);
        QVERIFY(!next->isVisible());
    }

    void cleanup() { m_form.reset(); }
};

QTEST_MAIN(SeriesWindowTest)
#include "SeriesWindowTest.moc"
