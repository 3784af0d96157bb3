// "Rätselreihe" in the window: the built-in series from the Ansicht menu with its progress kept in
// the settings, and a series opened from a file and saved to one.

#include "ApplicationIcon.h"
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
    const QString kRecentKey = QStringLiteral("reihen/zuletzt");
    QString m_openPath;
    QString m_savePath;
    QStringList m_warnings;
    QStringList m_questions;
    bool m_answer = false;

    // A series file of `content` in `dir`, the one the open dialog then names.
    void writeSeriesFile(const QTemporaryDir &dir, const QByteArray &content)
    {
        m_openPath = dir.filePath(QStringLiteral("reihe.txt"));
        QFile file(m_openPath);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(content), content.size());
    }

    void showFormWithFiles()
    {
        DesktopDialogs dialogs;
        dialogs.openFileName = [this](const QString &, const QString &, QString *) {
            return m_openPath;
        };
        dialogs.saveFileName = [this](const QString &, const QString &, const QString &,
                                      QString *) { return m_savePath; };
        dialogs.warning = [this](const QString &, const QString &text) { m_warnings << text; };
        dialogs.question = [this](const QString &title, const QString &text, const QString &yes) {
            m_questions << title + u'|' + text + u'|' + yes;
            return m_answer;
        };
        m_form =
            std::make_unique<Tform1>([](const QString &text) { QFAIL(qPrintable(text)); }, dialogs);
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
        nameApplication();
        QSettings().clear();
    }

    // The settings go into the program's own folder, a series' progress under a short name,
    // and only the series played last are kept.
    void theSettingsKeepABoundedReadableRecord()
    {
        QVERIFY2(QSettings().fileName().endsWith(QStringLiteral("/Kannenspiel/Kannenspiel.conf")),
                 qPrintable(QSettings().fileName()));
        showFormWithFiles();
        m_form->seriesAction()->trigger();
        m_form->seriesNextAction()->trigger();
        QStringList keys = QSettings().allKeys();
        keys.removeAll(QStringLiteral("reihen/zuletzt"));
        QCOMPARE(keys.size(), 2);
        const QString builtIn = keys.front().section(u'/', 1, 1);
        QCOMPARE(QSettings().value(QStringLiteral("reihen/%1/raetsel").arg(builtIn)).toString(),
                 QString::fromStdString(PuzzleSeries::builtIn().text()));
        QCOMPARE(QSettings().value(QStringLiteral("reihen/%1/fortschritt").arg(builtIn)).toString(),
                 QStringLiteral("0,0,0,0,0,0,0,0,0,0|1"));
        // Thirty series more: the first ones played give way.
        QTemporaryDir dir;
        for (int capA = 20; capA < 50; ++capA) {
            writeSeriesFile(dir, QStringLiteral("%1 5 3 4\n").arg(capA).toUtf8());
            QVERIFY(m_form->openSeriesFile(m_openPath));
        }
        QSettings settings;
        settings.beginGroup(QStringLiteral("reihen"));
        const QStringList kept = settings.childGroups();
        QCOMPARE(kept.size(), 20);
        QVERIFY(!kept.contains(builtIn));
        for (const QString &key : settings.allKeys())
            QVERIFY2(key.size() < 30, qPrintable(key));
        settings.endGroup();
        const QStringList recent = settings.value(kRecentKey).toStringList();
        QCOMPARE(QSet<QString>(recent.begin(), recent.end()),
                 QSet<QString>(kept.begin(), kept.end()));
        QSettings().clear();
    }

    void theBuiltInSeriesGoesOnWhereItWasLeft()
    {
        showFormWithFiles();
        m_form->seriesAction()->trigger();
        QVERIFY(m_form->form().seriesPlay().series());
        QVERIFY(m_form->form().isGameMode());
        // Started with the game off, the window shows the game: its panel, cans and commands.
        QVERIFY(m_form->findChild<QWidget *>(QStringLiteral("GamePanel"))->isVisible());
        QVERIFY(m_form->findChild<QWidget *>(QStringLiteral("CansView"))->isVisible());
        QVERIFY(!m_form->findChild<QWidget *>(QStringLiteral("LBox1"))->isVisible());
        QVERIFY(m_form->gameMode()->toggleAction()->isChecked());
        QVERIFY(m_form->gameMode()->hintAction()->isEnabled());
        QCOMPARE(edit(1), QStringLiteral("5"));
        QCOMPARE(edit(4), QStringLiteral("1"));
        QVERIFY(m_form->seriesNextAction()->isEnabled());
        m_form->seriesNextAction()->trigger();
        QCOMPARE(edit(4), QStringLiteral("4")); // 5 3 2 4
        m_form->seriesAction()->trigger();      // off: the game goes on
        QVERIFY(!m_form->form().seriesPlay().series());
        QVERIFY(!m_form->seriesNextAction()->isEnabled());

        // A new window takes the series up at its second puzzle.
        showFormWithFiles();
        m_form->seriesAction()->trigger();
        QCOMPARE(m_form->form().seriesPlay().series()->current(), std::size_t(1));
        QCOMPARE(edit(4), QStringLiteral("4"));
        m_form->seriesStartOverAction()->trigger();
        QCOMPARE(m_form->form().seriesPlay().series()->current(), std::size_t(0));
        QCOMPARE(edit(4), QStringLiteral("1"));
    }

    void aSeriesFromAFileAndIntoOne()
    {
        QTemporaryDir dir;
        writeSeriesFile(dir, "8 5 3 4\n9 7 4 2\n");
        showFormWithFiles();
        m_form->menu()->openSeriesAction()->trigger();
        QVERIFY(m_form->form().seriesPlay().series());
        QCOMPARE(m_form->form().seriesPlay().series()->size(), std::size_t(2));
        QCOMPARE(edit(1), QStringLiteral("8"));

        m_savePath = dir.filePath(QStringLiteral("kopie.txt"));
        m_form->menu()->saveSeriesAction()->trigger();
        QFile saved(m_savePath);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray("8 5 3 4; 9 7 4 2\n"));

        // One that does not read says why and leaves the series as it was.
        writeSeriesFile(dir, "8 5 x 4\n");
        m_form->menu()->openSeriesAction()->trigger();
        QCOMPARE(m_warnings.size(), 1);
        QVERIFY2(m_warnings.front().contains(QStringLiteral("Rätsel 1: „x“ ist kein Volumen")),
                 qPrintable(m_warnings.front()));
        QCOMPARE(m_form->form().seriesPlay().series()->size(), std::size_t(2));
    }

    // Each puzzle of the built-in series solved, and with the last the whole series won: the
    // status says so in full in the task box as it stands, with no scroll bar to find the rest.
    void theWonSeriesFitsTheTaskBox()
    {
        showFormWithFiles();
        m_form->seriesAction()->trigger();
        m_form->seriesStartOverAction()->trigger();
        const std::size_t size = m_form->form().seriesPlay().series()->size();
        for (std::size_t i = 0; i < size; ++i) {
            playShortest();
            expectTheStatusFits();
            if (i + 1 < size)
                m_form->seriesNextAction()->trigger();
        }
        QVERIFY(m_form->form().seriesPlay().series()->isComplete());
        QVERIFY2(task().contains(QStringLiteral("die ganze Reihe ist gelöst")), qPrintable(task()));
        QVERIFY2(task().contains(QStringLiteral("kürzer geht es nicht")), qPrintable(task()));
    }

    // A series of one puzzle won by a longer way with a hint: the status names the shortest way
    // and still fits.
    void aSeriesWonTheLongWayFitsToo()
    {
        QTemporaryDir dir;
        writeSeriesFile(dir, "8 5 3 4\n");
        showFormWithFiles();
        m_form->menu()->openSeriesAction()->trigger();
        QVERIFY(m_form->form().seriesPlay().series());
        m_form->gameMode()->hintAction()->trigger();
        // There and back first: 8 pours where 6 would do.
        QVERIFY(m_form->gameMode()->pour(Pour{Can::A, Can::B}));
        QVERIFY(m_form->gameMode()->pour(Pour{Can::B, Can::A}));
        playShortest();
        QVERIFY(m_form->form().seriesPlay().series()->isComplete());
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
        QCOMPARE(m_form->form().seriesPlay().series()->current(), std::size_t(1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N);
        QCOMPARE(m_form->form().seriesPlay().series()->current(), std::size_t(2));
        auto *edit1 = m_form->findChild<QLineEdit *>(QStringLiteral("Edit1"));
        QTest::mouseClick(edit1, Qt::LeftButton);
        QTest::keyClick(edit1, Qt::Key_End);
        QTest::keyClick(edit1, Qt::Key_N);
        QVERIFY2(edit1->text().endsWith(u'n'), qPrintable(edit1->text()));
        QVERIFY(!m_form->form().seriesPlay().series() ||
                m_form->form().seriesPlay().series()->current() == 2);

        m_form->seriesAction()->setChecked(false);
        QVERIFY(!next->isVisible());
    }

    // A file that holds more than a series, or that never ends, is refused at once; a word that
    // does not read is quoted short, and the message speaks of the series.
    void aFileThatIsNoSeriesSaysWhyInShort_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: /dev/zero
        QTest::addColumn<QString>("reason");
        QTest::newRow("a long word") << QByteArray("8 5 3 ") + QByteArray(2000, 'x')
                                     << QStringLiteral("Grund: Rätsel 1: „") + QString(24, u'x') +
                                            QStringLiteral("…“ ist kein Volumen");
        QTest::newRow("a word of a million") << QByteArray("8 5 3 ") + QByteArray(1'000'000, 'x')
                                             << QStringLiteral("Grund: Zu lang: mehr als 64 KB");
        QTest::newRow("without end")
            << QByteArray() << QStringLiteral("Grund: Zu lang: mehr als 64 KB");
        QTest::newRow("51 puzzles") << QByteArray("12 7 5 6\n").repeated(51)
                                    << QStringLiteral("Grund: Eine Rätselreihe fasst höchstens 50");
        QTest::newRow("UTF-16") << QByteArray("\xFF\xFE"
                                              "8\0 \0"
                                              "5\0",
                                              8)
                                << QStringLiteral("Grund: Der Text ist in UTF-16 gespeichert");
    }

    void aFileThatIsNoSeriesSaysWhyInShort()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        m_openPath = QStringLiteral("/dev/zero");
        if (!content.isEmpty())
            writeSeriesFile(dir, content);
        m_warnings.clear();
        showFormWithFiles();
        m_form->menu()->openSeriesAction()->trigger();
        QCOMPARE(m_warnings.size(), 1);
        QVERIFY2(m_warnings.front().contains(reason), qPrintable(m_warnings.front()));
        QVERIFY2(m_warnings.front().size() < 300, qPrintable(m_warnings.front()));
        QVERIFY(!m_form->form().seriesPlay().series());
    }

    // "Reihe neu beginnen" asks before the stars go, and keeps them when the answer is no.
    void startingOverAsksFirst()
    {
        QSettings().clear();
        showFormWithFiles();
        m_form->seriesAction()->trigger();
        m_form->seriesStartOverAction()->trigger();
        QVERIFY2(m_questions.isEmpty(), "no stars, no question");
        m_form->gameMode()->pour({Can::A, Can::B});
        m_form->gameMode()->pour({Can::B, Can::C}); // 5 3 2 1 in two pours: three stars
        QCOMPARE(m_form->form().seriesPlay().series()->totalStars(), 3);
        m_answer = false;
        m_form->seriesStartOverAction()->trigger();
        QCOMPARE(m_questions, QStringList{QStringLiteral(
                                  "Reihe neu beginnen|Die Reihe neu beginnen? Alle 3 Sterne gehen "
                                  "verloren.|Neu beginnen")});
        QCOMPARE(m_form->form().seriesPlay().series()->totalStars(), 3);
        m_answer = true;
        m_form->seriesStartOverAction()->trigger();
        QCOMPARE(m_questions.size(), 2);
        QCOMPARE(m_form->form().seriesPlay().series()->totalStars(), 0);
    }

    void cleanup() { m_form.reset(); }
};

QTEST_MAIN(SeriesWindowTest)
#include "SeriesWindowTest.moc"
