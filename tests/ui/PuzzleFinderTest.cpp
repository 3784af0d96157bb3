// "Rätsel suchen …" in the window: the table's rows against kannen --find's for the same
// choices, a search stopped with the rows it found, a row opened in the window and rows put on a
// worksheet, the largest search's rows scrolled to the last, and the dialog's keys.

#include "FormTest.h"
#include "KannenForm.h"
#include "MainMenu.h"
#include "PuzzleFinderDialog.h"
#include "PuzzleListDialog.h"
#include "PuzzleRowsView.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <fstream>
#include <string>

namespace {

#if !defined(__SANITIZE_ADDRESS__)
// The most memory the test process has held so far, in KiB (the kernel's VmHWM); a sanitizer's
// shadow memory would count too, so the sanitizer build does not measure it.
long peakResidentKiB()
{
    // The line reads like "VmHWM:   51200 kB". The name takes 6 characters; std::stol skips the
    // blanks after it and stops at the unit, giving 51200.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    }
    // No such line gives -1, which the caller's `peak > 0` turns into a failure instead of a
    // passed measurement.
    return -1;
}
#endif

} // namespace

// Each test starts with openFinder(), which builds a new form, and reaches the dialog's controls
// by object name through part(). Most then call search(), which returns once the dialog is ready
// again, and compare the table with a second source: the kannen program's output, the PuzzleSearch
// behind the dialog, or the fields of the form. cleanup() destroys the form between tests, so
// nothing chosen in one is left for the next.
class PuzzleFinderTest : public FormTest
{
    Q_OBJECT

private:
    // Belongs to the form's object tree and not to the test: after cleanup() it points to a
    // destroyed dialog until openFinder() sets it again.
    PuzzleFinderDialog *m_dialog = nullptr;

    // Opens the dialog through the menu's action, as a user would. It has to come before part(),
    // search() and table(), which use m_dialog unchecked.
    void openFinder()
    {
        showNewForm();
        m_form->menu()->finderAction()->trigger();
        m_dialog = m_form->findChild<PuzzleFinderDialog *>(QStringLiteral("PuzzleFinderDialog"));
        QVERIFY(m_dialog);
    }
    template<typename T> T *part(const char *name) const
    {
        // A missing control ends the whole program through qFatal, so callers can use the result
        // without a null check. QVERIFY would not compile here, because it returns without a
        // value.
        T *found = m_dialog->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    void search(const QString &maxCapacity, const QString &pours, bool shortest,
                bool withoutMirrors = false, int timeout = 60000)
    {
        part<QLineEdit>("finderMaxCapacity")->setText(maxCapacity);
        part<QLineEdit>("finderPours")->setText(pours);
        part<QCheckBox>("finderShortest")->setChecked(shortest);
        part<QCheckBox>("finderWithoutMirrors")->setChecked(withoutMirrors);
        part<QPushButton>("finderStart")->click();
        // Waits for two things: the search has ended, and the dialog has set its button back to
        // "&Suchen". The same button stops a running search, so its text tells which state the
        // dialog is in. The timeout is in milliseconds.
        QTRY_VERIFY_WITH_TIMEOUT(!m_dialog->search().isRunning() &&
                                     part<QPushButton>("finderStart")->text() ==
                                         QStringLiteral("&Suchen"),
                                 timeout);
    }
    PuzzleRowsView *table() const { return part<PuzzleRowsView>("finderTable"); }
    // The cells of a row as the search gives them, TAB-separated.
    QString searchLine(std::uint64_t row) const
    {
        // Asks for a single row, starting at `row`, from the search itself and not from the
        // table's model, so that the two can be compared. The cast allows the call to rows() from
        // this const method.
        const std::vector<FoundPuzzle> found =
            const_cast<PuzzleSearch &>(m_dialog->search()).rows(row, 1);
        // A row that is not there gives an empty string, which fails the caller's comparison,
        // where front() on an empty vector would be undefined.
        if (found.empty())
            return {};
        QStringList cells;
        for (const std::string &cell : PuzzleSearch::cells(found.front()))
            cells << QString::fromStdString(cell);
        return cells.join(u'\t');
    }
    // The table's rows as kannen --find writes them, without its head.
    QStringList tableLines() const
    {
        // Makes a string of every cell, so it suits small searches; the test of the largest search
        // compares its last row alone with searchLine().
        const QAbstractItemModel *model = table()->model();
        QStringList lines;
        for (int r = 0; r < model->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < model->columnCount(); ++c)
                cells << model->index(r, c).data().toString();
            lines << cells.join(u'\t');
        }
        return lines;
    }
    static QStringList kannenFind(const QStringList &arguments)
    {
        QProcess kannen;
        // KANNEN_PROGRAM is a string literal that must be defined when this test is compiled. The
        // arguments follow "--find" unchanged.
        kannen.start(QStringLiteral(KANNEN_PROGRAM), QStringList{"--find"} + arguments);
        kannen.waitForFinished(120000);
        // Without SkipEmptyParts the newline at the end of the output would add an empty last
        // line, one row more than the table has.
        QStringList lines =
            QString::fromUtf8(kannen.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        // A program that wrote nothing leaves the list empty, and removeFirst() must not be called
        // on an empty list.
        if (!lines.isEmpty())
            lines.removeFirst(); // the head
        return lines;
    }

private slots:
    // Each row states the same choices twice, as the dialog's inputs and as the program's
    // arguments, and the two must be changed together. Empty pours in the dialog match a command
    // without "--pours".
    void rowsAreKannenFinds_data()
    {
        QTest::addColumn<QString>("maxCapacity");
        QTest::addColumn<QString>("pours");
        QTest::addColumn<bool>("shortest");
        QTest::addColumn<bool>("withoutMirrors");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("FixedRunsUpTo15")
            << "15"
            << "" << false << false << QStringList{"--max-capacity", "15"};
        QTest::newRow("ShortestWaysUpTo25From5To9")
            << "25"
            << "5-9" << true << false
            << QStringList{"--max-capacity", "25", "--pours", "5-9", "--shortest"};
        // If nothing is found, the program's output is down to its head, which kannenFind()
        // removes, and the table must have no rows either.
        QTest::newRow("NoneAt40Pours")
            << "12"
            << "40" << false << false << QStringList{"--max-capacity", "12", "--pours", "40"};
        QTest::newRow("FixedRunsUpTo15From12WithoutMirrors")
            << "15"
            << "12-" << false << true
            << QStringList{"--max-capacity", "15", "--pours", "12-", "--no-mirrors"};
    }
    void rowsAreKannenFinds()
    {
        QFETCH(QString, maxCapacity);
        QFETCH(QString, pours);
        QFETCH(bool, shortest);
        QFETCH(bool, withoutMirrors);
        QFETCH(QStringList, arguments);
        openFinder();
        search(maxCapacity, pours, shortest, withoutMirrors);
        QCOMPARE(tableLines(), kannenFind(arguments));
    }

    // The largest search finds 1.7 * 10^8 rows: the table holds them all and scrolls to the last
    // at once in a few megabytes (a view that keeps data per row takes 1.4 GB); its head stays
    // where it was, as drawn before; Shift+Home chooses every row
    // from there, and the worksheet takes the first ones.
    void theLargestSearchScrollsToItsLastRow()
    {
        openFinder();
        // Empty pours set no bound, and this search gets three minutes instead of the usual one.
        search(QStringLiteral("200"), QString(), false, false, 180000);
        PuzzleRowsView *rows = table();
        const std::uint64_t count = m_dialog->search().rowCount();
        // 1 << 27 is 134,217,728: the table must hold more rows than that, but the exact count is
        // left open. The shift is done in 64 bits to match `count`.
        QVERIFY2(count > (std::uint64_t(1) << 27), qPrintable(QString::number(count)));
        QCOMPARE(std::uint64_t(rows->model()->rowCount()), count);
        // Taken before the first key, while the table is still at its start, for the pixel
        // comparison after the jump to the end.
        const QImage head = rows->header()->grab().toImage();

        rows->setFocus();
        QTest::keyClick(rows, Qt::Key_End, Qt::ControlModifier);
        // Item models number rows with int; about 1.7 * 10^8 is well below 2,147,483,647, so the
        // narrowing loses nothing.
        const int last = int(count - 1);
        QCOMPARE(rows->currentIndex().row(), last);
        // The last row must be the lowest visible one: with 20 visible rows and last = 99,
        // topRow() has to be 80.
        QCOMPARE(rows->topRow() + rows->visibleRows() - 1, last);
        QCOMPARE(rows->verticalScrollBar()->value(), rows->verticalScrollBar()->maximum());
        QStringList cells;
        for (int c = 0; c < rows->model()->columnCount(); ++c)
            cells << rows->model()->index(last, c).data().toString();
        // The right index could still show the wrong puzzle, so the cells are checked against the
        // search's own last row.
        QCOMPARE(cells.join(u'\t'), searchLine(count - 1));
        QVERIFY(rows->header()->grab().toImage() == head);
#if !defined(__SANITIZE_ADDRESS__)
        // Read after the jump, so that a view allocating per row would already have done so. The
        // peak never falls, so it includes whatever the process held earlier. The limit of 256 *
        // 1024 KiB is 256 MiB.
        const long peak = peakResidentKiB();
        QVERIFY2(peak > 0 && peak < 256 * 1024, qPrintable(QString::number(peak) + " KiB"));
#endif
        // Every head fits above its column.
        for (int c = 1; c <= rows->model()->columnCount(); ++c) {
            // columnSpan() is asked with columns counted from 1 and the model with columns from 0,
            // hence c - 1 below.
            const auto [left, right] = rows->columnSpan(c);
            const QString text = rows->model()->headerData(c - 1, Qt::Horizontal).toString();
            QVERIFY2(right - left > rows->fontMetrics().horizontalAdvance(text), qPrintable(text));
        }

        QTest::keyClick(rows, Qt::Key_Home, Qt::ShiftModifier);
        QCOMPARE(rows->currentIndex().row(), 0);
        const QItemSelection chosen = rows->selectionModel()->selection();
        // The whole table must be one range from 0 to `last`; a range for each row would need
        // memory for every one of them.
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.front().top(), 0);
        QCOMPARE(chosen.front().bottom(), last);
        part<QPushButton>("finderWorksheet")->click();
        auto *list = m_form->findChild<PuzzleListDialog *>(QStringLiteral("PuzzleListDialog"));
        QVERIFY(list);
        const QString sheet =
            list->findChild<QPlainTextEdit *>(QStringLiteral("puzzleList"))->toPlainText();
        // Semicolons stand between puzzles, so three puzzles have two of them and the count needs
        // one added.
        QCOMPARE(sheet.count(u';') + 1, qsizetype(kMostWorksheetPuzzles));
        // The first four cells are the volumes and the goal; the fifth, the pours, is not part of
        // a worksheet entry. Cells "8", "5", "3", "4", "6" would give "8 5 3 4".
        QVERIFY2(sheet.startsWith(searchLine(0).section(u'\t', 0, 3).replace(u'\t', u' ')),
                 qPrintable(sheet));
    }

    // Tab leaves the table for the buttons below it; Enter opens the row the caret is on (the
    // search is not run again); Shift and a click choose a stretch of rows from afar; every control
    // has a letter of its own, and the progress bar says "100 %" as the status would.
    void theTablesKeys()
    {
        openFinder();
        search(QStringLiteral("12"), QString(), true);
        // Kept to compare after Enter: a search started again by mistake would change the status.
        const QString status = part<QLabel>("finderStatus")->text();
        PuzzleRowsView *rows = table();
        rows->setFocus();
        QTest::keyClick(rows, Qt::Key_Home);
        QTest::keyClick(rows, Qt::Key_Down);
        // Home goes to row 0 and Down to row 1. The Enter further down relies on the caret still
        // being on row 1.
        QCOMPARE(rows->currentIndex().row(), 1);
        QTest::keyClick(rows, Qt::Key_Tab);
        QVERIFY(!rows->hasFocus());
        QVERIFY(QApplication::focusWidget() == part<QPushButton>("finderOpen"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY(rows->hasFocus());

        // A screen reader hears a row's every cell after its heading.
        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(rows);
        // child(1) is compared with searchLine(1), so the accessible children count from 0 like
        // the rows. The local `table` hides the method table() from here on.
        QVERIFY(table && table->childCount() > 1);
        const QStringList cells = searchLine(1).split(u'\t');
        QCOMPARE(table->child(1)->text(QAccessible::Name),
                 QStringLiteral("Kanne A %1, Kanne B %2, Kanne C %3, Ziel %4, Umfüllungen %5")
                     .arg(cells[0], cells[1], cells[2], cells[3], cells[4]));

        QTest::keyClick(rows, Qt::Key_Return);
        QVERIFY(!m_dialog->search().isRunning());
        QCOMPARE(part<QLabel>("finderStatus")->text(), status);
        const QStringList second = searchLine(1).split(u'\t');
        // The form has fields for the first four cells; the fifth, the number of pours, is not
        // entered there.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(QString::fromStdString(m_form->form().text(i)), second[i]);

        // Shift and a click choose from the row first clicked, though it is far off screen.
        const auto lineCentre = [&](int line) {
            return QPoint(rows->viewport()->width() / 2,
                          line * rows->itemHeight() + rows->itemHeight() / 2);
        };
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, Qt::NoModifier, lineCentre(0));
        rows->verticalScrollBar()->setValue(1000);
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, Qt::ShiftModifier, lineCentre(2));
        const QItemSelection stretch = rows->selectionModel()->selection();
        QCOMPARE(stretch.size(), 1);
        QCOMPARE(stretch.front().top(), 0);
        QCOMPARE(stretch.front().bottom(), 1002);

        QStringList letters;
        for (QWidget *control : m_dialog->findChildren<QWidget *>()) {
            QString text;
            // Labels count only when they have a buddy, because a label's letter works by moving
            // the focus to that buddy.
            if (auto *button = qobject_cast<QAbstractButton *>(control))
                text = button->text();
            else if (auto *label = qobject_cast<QLabel *>(control); label && label->buddy())
                text = label->text();
            if (text.isEmpty() || !control->isVisible())
                continue;
            // The letter is the character after the first ampersand: "&Suchen" gives "s". The
            // second condition rejects an ampersand at the very end, which marks nothing.
            const qsizetype amp = text.indexOf(u'&');
            QVERIFY2(amp >= 0 && amp + 1 < text.size(),
                     qPrintable(text + QStringLiteral(": no letter")));
            // Lower case, because Alt with a letter makes no difference between "S" and "s".
            const QString letter = text.mid(amp + 1, 1).toLower();
            QVERIFY2(!letters.contains(letter),
                     qPrintable(text + QStringLiteral(": letter taken")));
            letters << letter;
        }
        QCOMPARE(m_dialog->findChild<QProgressBar *>()->text(), QStringLiteral("100 %"));
    }

    void aStoppedSearchKeepsItsRowsAndTheWindowAnswers()
    {
        openFinder();
        part<QLineEdit>("finderMaxCapacity")->setText(QStringLiteral("200"));
        auto *start = part<QPushButton>("finderStart");
        start->click();
        // Stopping waits for more than 1 % of progress, so that there are rows to be kept.
        QTRY_VERIFY(m_dialog->search().progress() > 0.01);
        // The window goes on taking events while the search runs.
        m_form->findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(QStringLiteral("9"));
        QCOMPARE(m_form->form().text(0), std::string("9"));
        // Shows that the edit above was handled during the search and not after it; the limit of
        // 200 makes the search long enough for that.
        QVERIFY(m_dialog->search().isRunning());
        QVERIFY(!part<QLineEdit>("finderMaxCapacity")->isEnabled());
        // The second click on the same button stops the search.
        start->click();
        QTRY_VERIFY_WITH_TIMEOUT(
            !m_dialog->search().isRunning() && start->text() == QStringLiteral("&Suchen"), 30000);
        // isRunning() is false after a finished search too; isComplete() tells a stopped one
        // apart.
        QVERIFY(!m_dialog->search().isComplete());
        QVERIFY2(part<QLabel>("finderStatus")
                     ->text()
                     .startsWith(QStringLiteral("Angehalten nach Kanne A = ")),
                 qPrintable(part<QLabel>("finderStatus")->text()));
        QVERIFY(table()->model()->rowCount() > 0);
    }

    void aRowOpensAndRowsGoOnAWorksheet()
    {
        openFinder();
        search(QStringLiteral("12"), QStringLiteral(""), true);
        // `this->` is needed because the new variable already hides the method inside its own
        // initializer.
        QAbstractItemView *table = this->table();
        // The rows are read before anything is opened; lines[2] below needs at least three of
        // them.
        const QStringList lines = tableLines();
        table->selectionModel()->select(table->model()->index(0, 0),
                                        QItemSelectionModel::ClearAndSelect |
                                            QItemSelectionModel::Rows);
        part<QPushButton>("finderOpen")->click();
        const QStringList first = lines.front().split(u'\t');
        for (int i = 0; i < 4; ++i)
            QCOMPARE(QString::fromStdString(m_form->form().text(i)), first[i]);
        // The opened row also brings along the kind of list it was searched with, not just its
        // four numbers.
        QVERIFY(m_form->form().isShortestWays());

        // Select without Clear adds row 2 to row 0 and leaves row 1 out, so the worksheet must
        // take rows that are not neighbours.
        table->selectionModel()->select(table->model()->index(2, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
        part<QPushButton>("finderWorksheet")->click();
        auto *list = m_form->findChild<PuzzleListDialog *>(QStringLiteral("PuzzleListDialog"));
        QVERIFY(list && list->isVisible());
        const QStringList third = lines[2].split(u'\t');
        // Each entry has the first four cells and the word "kurz" for the shortest ways, in the
        // order of the table.
        QCOMPARE(list->findChild<QPlainTextEdit *>(QStringLiteral("puzzleList"))->toPlainText(),
                 QStringLiteral("%1 %2 %3 %4 kurz; %5 %6 %7 %8 kurz")
                     .arg(first[0], first[1], first[2], first[3], third[0], third[1], third[2],
                          third[3]));
    }

    void cleanup()
    {
        // Runs after each test and each data row; the dialog goes with the form.
        m_form.reset();
    }
};

QTEST_MAIN(PuzzleFinderTest)
#include "PuzzleFinderTest.moc"
