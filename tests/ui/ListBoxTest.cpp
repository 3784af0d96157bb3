// The list boxes with their models: ordinary lists and lists far longer than memory would hold.

#include "ListBox.h"

#include "SolutionListModel.h"
#include "StepListModel.h"
#include "TestTiming.h"

#include <QElapsedTimer>
#include <QFile>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTest>
#include <limits>
#include <memory>
#include <stdexcept>

namespace {

// A step list of any length whose states follow from the index alone.
class CountedSteps final : public StepSequence
{
public:
    explicit CountedSteps(std::uint64_t size) : m_size(size) {}
    std::uint64_t size() const override { return m_size; }
    CanState state(std::uint64_t index) const override
    {
        // Splits the index into groups of three digits: 1'234'567 gives (1, 234, 567). The first
        // number is not reduced, so it passes 999 from index 10^9 on; 4'999'999'999 gives (4999,
        // 999, 999), which still fits an int32.
        return {std::int32_t(index / 1'000'000), std::int32_t(index / 1000 % 1000),
                std::int32_t(index % 1000)};
    }

private:
    std::uint64_t m_size;
};

// The solutions (n mod 10^9, n / 10^9, 0) with 1 pour for n = 0 .. size-1, skipped in O(1)
// like the search's; counts the solutions read one by one, and fails at the one `failAt` (if
// not 0).
class CountedSolutions final : public SolutionSequence
{
public:
    CountedSolutions(std::uint64_t size, std::uint64_t &read, std::uint64_t failAt = 0)
        : m_size(size), m_read(read), m_failAt(failAt)
    {
    }
    std::optional<Solution> next() override
    {
        // Checked before anything advances: the failing solution is not counted as read, and
        // m_next stays on it, so a further next() throws again. skip() makes no such check and
        // passes over it without an error.
        if (m_failAt != 0 && m_next == m_failAt)
            throw std::runtime_error("Lesefehler");
        if (m_next == m_size)
            return std::nullopt;
        // Counts only solutions handed out, never skipped ones, so the tests can tell reading
        // lines from merely passing over them.
        ++m_read;
        const std::uint64_t n = m_next++;
        return Solution{{std::int32_t(n % 1'000'000'000), std::int32_t(n / 1'000'000'000), 0}, 1};
    }
    std::uint64_t skip(std::uint64_t count) override
    {
        // The subtraction cannot wrap below zero, because m_next never exceeds m_size: next()
        // stops at equality and skip() is cut off here. With size 3 and m_next 2, skip(64) moves
        // on by 1 and returns 1.
        const std::uint64_t skipped = std::min(count, m_size - m_next);
        m_next += skipped;
        return skipped;
    }

private:
    std::uint64_t m_size;
    // Belongs to the test and must outlive every sequence; sequences made by the same Search add
    // to the same counter.
    std::uint64_t &m_read;
    std::uint64_t m_failAt;
    std::uint64_t m_next = 0;
};

// Each call of the returned function starts a new sequence at solution 0. As a sequence only moves
// forward, that is the way back to earlier lines. `read` is captured by reference, so the tests
// declare it before the SolutionLines that receives the function.
SolutionLines::Search counted(std::uint64_t size, std::uint64_t &read, std::uint64_t failAt = 0)
{
    return [size, &read, failAt] { return std::make_unique<CountedSolutions>(size, read, failAt); };
}

// Resident memory of this process in kB, or -1 where it cannot be read.
qint64 residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // Read in one go because files under /proc report a size of 0, which makes loops that test for
    // the end of the file stop at once.
    for (const QByteArray &line : status.readAll().split('\n')) {
        // From "VmRSS:   1234 kB" the six characters of the label are cut, the blanks trimmed, and
        // the part before the next blank gives 1234.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Asks for the display text as a view would, so with a SolutionListModel this call can itself
// cause lines to be read. A row without data gives an empty string.
QString rowText(const QAbstractItemModel &model, int row)
{
    return model.index(row, 0).data().toString();
}

QString rowText(const ListBox &list, int row)
{
    return rowText(*list.model(), row);
}

} // namespace

// The private slots are the tests; makeList() and keep() are no slots, so QTest does not run them
// on their own.
class ListBoxTest : public QObject
{
    Q_OBJECT

private:
    // A list box the size of LBox1: 8 lines of 14 pixels plus the frame.
    void makeList(QAbstractItemModel *model)
    {
        m_list = std::make_unique<ListBox>();
        m_list->setItemHeight(14);
        // Exactly eight whole rows fit. The expected numbers below rest on this: a scroll bar
        // maximum of rows minus 8, a page key moving 7 rows, and mouse positions in steps of 14
        // pixels.
        m_list->resize(217, 8 * 14 + 2 * m_list->frameWidth());
        m_list->setModel(model);
        m_list->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_list.get()));
    }

    // Holds `steps` for the rest of the test, for a model to show.
    const StepSequence *keep(std::unique_ptr<StepSequence> steps)
    {
        // The vector may move its unique_ptrs when it grows, but the sequences stay where they
        // are, so pointers returned earlier remain valid.
        m_kept.push_back(std::move(steps));
        return m_kept.back().get();
    }

    std::unique_ptr<ListBox> m_list;
    std::vector<std::unique_ptr<StepSequence>> m_kept;

private slots:
    // QTest calls this after each test function, also after a failed one. The test's local model
    // is already destroyed then, and the sequences go last, when neither list nor model is left to
    // ask them for a state.
    void cleanup()
    {
        m_list.reset();
        m_kept.clear();
    }

    void billionStepLinesOpenAtOnce()
    {
        constexpr std::uint64_t kLines = 1'000'000'000;
        StepListModel model;
        makeList(&model);
        // Taken after the window is up, so that creating and showing it counts neither as memory
        // growth nor as opening time.
        const qint64 before = residentKilobytes();
        QElapsedTimer clock;
        clock.start();
        model.show(keep(std::make_unique<CountedSteps>(kLines)));
        // repaint() draws at once, where update() would only queue the drawing and leave it out of
        // the measured time.
        m_list->repaint();
        const qint64 openMs = clock.elapsed();

        clock.restart();
        m_list->setFocus();
        QTest::keyClick(m_list.get(), Qt::Key_End);
        m_list->repaint();
        for (int page = 0; page < 100; ++page)
            QTest::keyClick(m_list.get(), Qt::Key_PageUp);
        // Moves the view only; the current row stays where the page keys left it, which the check
        // of currentIndex() relies on.
        m_list->verticalScrollBar()->setValue(int(kLines / 2));
        m_list->repaint();
        const qint64 scrollMs = clock.elapsed();
        const qint64 grownKb = residentKilobytes() - before;
        // Printed ahead of the checks, since a failing QCOMPARE or QVERIFY leaves the function and
        // the figures would be lost.
        qInfo("1e9 step lines: opened in %lld ms, End + 100 pages + jump in %lld ms, %lld kB more",
              openMs, scrollMs, grownKb);

        QCOMPARE(model.rowCount(), int(kLines));
        QCOMPARE(m_list->verticalScrollBar()->maximum(), int(kLines) - 8);
        QCOMPARE(m_list->topRow(), int(kLines / 2));
        QCOMPARE(rowText(*m_list, int(kLines) - 1), QStringLiteral("\t999\t999\t999"));
        // End goes to row 999'999'999, and 100 pages of 7 rows lead up to 999'999'299.
        QCOMPARE(m_list->currentIndex().row(), int(kLines) - 1 - 100 * 7);
        QVERIFY2(openMs < timeLimitMs(1000), "opening must not depend on the length");
        QVERIFY2(scrollMs < timeLimitMs(1000), "scrolling must not depend on the length");
        // Without a first reading the difference means nothing. The limit is strict enough to
        // catch even one bit per line, which would take about 122'000 kB.
        if (before >= 0)
            QVERIFY2(grownKb < 50'000, "nothing may be kept per line");
    }

    void stepListLongerThanRowsCanCount()
    {
        // Rows are ints: the first INT_MAX lines are listed, the whole list is kept for the path.
        StepListModel model;
        makeList(&model);
        model.show(keep(std::make_unique<CountedSteps>(5'000'000'000)));
        QCOMPARE(model.rowCount(), std::numeric_limits<int>::max());
        QCOMPARE(model.steps()->size(), 5'000'000'000u);
        m_list->scrollToBottom();
        QCOMPARE(m_list->topRow(), std::numeric_limits<int>::max() - 8);
        // Draws rows 2'147'483'639 to 2'147'483'646, so the painting code works right at the upper
        // end of int.
        m_list->repaint();
    }

    void solutionLinesAreReadOnDemand()
    {
        // Three billion lines: the scroll bar is true from the start, the first INT_MAX listed.
        std::uint64_t read = 0;
        SolutionLines lines;
        SolutionListModel model(lines);
        makeList(&model);
        QElapsedTimer clock;
        clock.start();
        lines.set(counted(3'000'000'000, read));
        // The model learns of the new search through reset(), so it has to follow set().
        model.reset();
        m_list->repaint();
        QVERIFY(clock.elapsed() < timeLimitMs(1000));
        QCOMPARE(model.rowCount(), std::numeric_limits<int>::max());
        QCOMPARE(m_list->verticalScrollBar()->maximum(), std::numeric_limits<int>::max() - 8);
        // The length of three billion has to come from skip(): reading through the lines would
        // push the counter far beyond one block.
        QVERIFY(read <= std::uint64_t(SolutionLines::kBlockRows));
        QCOMPARE(rowText(*m_list, 5), QStringLiteral("(5,0,0)\t1 Umfüllungen"));

        // Jumps to the end and into the middle read only the lines around them.
        clock.restart();
        m_list->setFocus();
        QTest::keyClick(m_list.get(), Qt::Key_End);
        m_list->repaint();
        m_list->verticalScrollBar()->setValue(1'500'000'000);
        m_list->repaint();
        // The current row is still the last one, so paging starts there and takes the view back
        // from the middle to the end.
        for (int page = 0; page < 100; ++page)
            QTest::keyClick(m_list.get(), Qt::Key_PageUp);
        m_list->repaint();
        QVERIFY(clock.elapsed() < timeLimitMs(1000));
        // Row 2'147'483'646 split at 10^9 gives remainder 147'483'646 and quotient 2.
        QCOMPARE(rowText(*m_list, std::numeric_limits<int>::max() - 1),
                 QStringLiteral("(147483646,2,0)\t1 Umfüllungen"));
        QCOMPARE(rowText(*m_list, 1'500'000'001), QStringLiteral("(500000001,1,0)\t1 Umfüllungen"));
        // The 100 pages cross 700 rows, about 11 blocks of 64; the rest of the allowance is for
        // the top, the middle and blocks read more than once.
        QVERIFY(read <= std::uint64_t(20 * SolutionLines::kBlockRows));
        // Back at the top, the first lines again.
        QTest::keyClick(m_list.get(), Qt::Key_Home);
        QCOMPARE(rowText(*m_list, 0), QStringLiteral("(0,0,0)\t1 Umfüllungen"));
    }

    void shortSolutionListIsReadWhole()
    {
        std::uint64_t read = 0;
        SolutionLines lines;
        SolutionListModel model(lines);
        makeList(&model);
        lines.set(counted(3, read));
        model.reset();
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(rowText(*m_list, 2), QStringLiteral("(2,0,0)\t1 Umfüllungen"));
        QVERIFY(!m_list->verticalScrollBar()->isVisible());
        // A cleared list has no rows at all, unlike a search that found nothing, which shows one
        // line of text.
        lines.clear();
        model.reset();
        QCOMPARE(model.rowCount(), 0);
    }

    void listWithoutSolutionsShowsOneLine()
    {
        std::uint64_t read = 0;
        SolutionLines lines;
        SolutionListModel model(lines);
        makeList(&model);
        lines.set(counted(0, read));
        model.reset();
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(rowText(*m_list, 0), QStringLiteral("keine Lösungsmöglichkeit"));
    }

    void failedReadIsReportedAndKeepsLines()
    {
        std::uint64_t read = 0;
        SolutionLines lines;
        // No list box is attached here, so no painting asks for lines and the order of reads is
        // exactly that of the rowText() calls.
        SolutionListModel model(lines);
        QSignalSpy failures(&model, &SolutionListModel::readFailed);
        lines.set(counted(1000, read, 300));
        model.reset();
        // The full count is known despite the failing solution, because skip() passes over it.
        QCOMPARE(model.rowCount(), 1000);
        // Blocks of 64 lines: 256 to 319 holds the failing line.
        QCOMPARE(rowText(model, 5), QStringLiteral("(5,0,0)\t1 Umfüllungen"));
        QCOMPARE(rowText(model, 255), QStringLiteral("(255,0,0)\t1 Umfüllungen"));
        // Solution 299 could be read by itself, but it shares its block with 300, and the block
        // fails as a whole.
        QCOMPARE(rowText(model, 299), QString());
        QCOMPARE(failures.count(), 0); // told afterwards, not inside data()
        // Runs the event loop until the signal arrives.
        QTRY_COMPARE(failures.count(), 1);
        QCOMPARE(failures.at(0).at(0).toString(), QStringLiteral("Lesefehler"));
        // A new sequence could skip past 300 and deliver this line, so the empty text shows that
        // the model itself has stopped reading.
        QCOMPARE(rowText(model, 600), QString()); // nothing more is read after a failure
        // the lines read before the failure stay
        QCOMPARE(rowText(model, 5), QStringLiteral("(5,0,0)\t1 Umfüllungen"));
        QCOMPARE(rowText(model, 255), QStringLiteral("(255,0,0)\t1 Umfüllungen"));
        QCOMPARE(model.rowCount(), 1000);
        QCOMPARE(failures.count(), 1);
    }

    // Rows far from the viewport lie far outside it, above or below, also where rows times the
    // item height leave int.
    void farRowsLieOutsideTheViewport()
    {
        StepListModel model;
        makeList(&model);
        model.show(keep(std::make_unique<CountedSteps>(100'000'000)));
        m_list->setItemHeight(4096);
        m_list->verticalScrollBar()->setValue(50'000'000);
        QCOMPARE(m_list->topRow(), 50'000'000);
        // At 4096 pixels a row, 600'000 rows make 2'457'600'000 pixels, which in 32 bits would
        // wrap to a negative position above the viewport. 1'048'576 rows make exactly 2^32, which
        // would wrap to 0, the place of the top row.
        for (const int row : {50'000'000 + 600'000, 50'000'000 + 1'048'576, 99'999'999}) {
            const QRect below = m_list->visualRect(model.index(row, 0));
            QVERIFY2(below.top() >= m_list->viewport()->height(), qPrintable(QString::number(row)));
            // The rectangle must keep a positive height, so its bottom edge may not wrap either.
            QVERIFY(below.bottom() > below.top());
        }
        for (const int row : {0, 50'000'000 - 1'048'576, 50'000'000 - 600'000}) {
            const QRect above = m_list->visualRect(model.index(row, 0));
            QVERIFY2(above.bottom() < 0, qPrintable(QString::number(row)));
        }
        QCOMPARE(m_list->visualRect(model.index(50'000'000, 0)).top(), 0);
        QCOMPARE(m_list->visualRect(model.index(50'000'001, 0)).top(), 4096);
    }

    void keyboardMoves_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("row"); // selected row afterwards
        QTest::addColumn<int>("top");
        using K = QList<int>;
        QTest::newRow("Home selects the caret line") << K{Qt::Key_Home} << 0 << 0;
        QTest::newRow("Down from the caret") << K{Qt::Key_Down} << 1 << 0;
        QTest::newRow("Up stops at the first line")
            << K{Qt::Key_Down, Qt::Key_Up, Qt::Key_Up} << 0 << 0;
        QTest::newRow("Page Down by a page less one")
            << K{Qt::Key_Home, Qt::Key_PageDown} << 7 << 0;
        QTest::newRow("End scrolls the last line into view") << K{Qt::Key_End} << 19 << 12;
        QTest::newRow("End, then Down stays") << K{Qt::Key_End, Qt::Key_Down} << 19 << 12;
        // From row 19 with top 12, the first page reaches row 12, still in view; the second
        // reaches row 5 and pulls the top along to 5.
        QTest::newRow("back up past the top")
            << K{Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageUp} << 5 << 5;
    }

    void keyboardMoves()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, row);
        QFETCH(int, top);
        StepListModel model;
        makeList(&model);
        model.show(keep(std::make_unique<CountedSteps>(20)));
        m_list->setFocus();
        m_list->setCurrentIndex({});
        // NoUpdate places the caret on row 0 without selecting it. So Home has to select a row
        // although the caret does not move, and Down starts from row 0.
        m_list->selectionModel()->setCurrentIndex(model.index(0, 0), QItemSelectionModel::NoUpdate);
        for (const int key : keys)
            QTest::keyClick(m_list.get(), Qt::Key(key));
        // With nothing selected, value(0) gives an invalid index whose row is -1, so the
        // comparison fails cleanly.
        QCOMPARE(m_list->selectionModel()->selectedRows().value(0).row(), row);
        QCOMPARE(m_list->topRow(), top);
    }

    void mouseSelectsWholeRows()
    {
        StepListModel model;
        makeList(&model);
        model.show(keep(std::make_unique<CountedSteps>(3)));
        QSignalSpy changes(m_list->selectionModel(), &QItemSelectionModel::selectionChanged);
        // y = 27 is the last pixel of row 1, and x = 200 lies far right of its short text.
        QTest::mouseClick(m_list->viewport(), Qt::LeftButton, {}, QPoint(200, 14 + 13));
        QCOMPARE(m_list->selectionModel()->selectedRows().value(0).row(), 1);
        // The same line again: no change. Below the last line: the last line.
        QTest::mouseClick(m_list->viewport(), Qt::LeftButton, {}, QPoint(20, 14 + 2));
        QCOMPARE(changes.count(), 1);
        QTest::mouseClick(m_list->viewport(), Qt::LeftButton, {}, QPoint(20, 5 * 14));
        QCOMPARE(m_list->selectionModel()->selectedRows().value(0).row(), 2);
        QCOMPARE(changes.count(), 2);
        // A new list drops the selection without a change signal, as a cleared list box does.
        model.show(keep(std::make_unique<CountedSteps>(3)));
        QVERIFY(!m_list->selectionModel()->hasSelection());
        QCOMPARE(changes.count(), 2);
    }

    void onlyWholeRowsAreShown()
    {
        StepListModel model;
        makeList(&model);
        model.show(keep(std::make_unique<CountedSteps>(100)));
        m_list->resize(217, 8 * 14 + 2 * m_list->frameWidth() + 10); // room for 8.7 rows
        QCOMPARE(m_list->visibleRows(), 8);
        // This point lies in the cut-off ninth row: row 8 exists in the model but must not be hit.
        QVERIFY(!m_list->indexAt(QPoint(20, 8 * 14 + 2)).isValid());
        QCOMPARE(m_list->verticalScrollBar()->maximum(), 100 - 8);
        // The scroll bar pages by all 8 rows, while the page keys move by 7.
        QCOMPARE(m_list->verticalScrollBar()->pageStep(), 8);
    }

    void tabsSetColumns()
    {
        // Each TAB moves to the next multiple of the tab stop, so the text after it starts at
        // the same x whatever shorter text stands before it.
        QStringListModel model({"\tX", "ab\tX", "(4,4,0)\tX", "\t1\tX"});
        makeList(&model);
        m_list->setTabWidth(40);
        const int tab = m_list->tabStopPixels();
        const QImage image = m_list->viewport()->grab().toImage();
        // Finds the leftmost dark pixel in the 14-pixel band of a row, scanning column by column
        // from fromX, or -1 if there is none. It relies on dark text on a light ground.
        const auto firstInk = [&image](int row, int fromX) {
            for (int x = std::max(0, fromX); x < image.width(); ++x) {
                for (int y = row * 14; y < row * 14 + 14; ++y) {
                    if (qGray(image.pixel(x, y)) < 128)
                        return x;
                }
            }
            return -1;
        };
        const int column = firstInk(0, 0);
        // Allows up to 4 pixels for the blank space a glyph may have on its left side.
        QVERIFY(column >= tab && column <= tab + 4);
        // Starting 3 pixels early skips the text before the TAB, yet still notices an X that
        // begins slightly too far left.
        QCOMPARE(firstInk(1, column - 3), column);
        QCOMPARE(firstInk(2, column - 3), column);
        // The "1" stands at the first stop, so the second TAB leads to the next one, exactly one
        // tab width further on.
        QCOMPARE(firstInk(3, column + tab - 3), column + tab);
    }
};

// Creates the application object that widgets need and runs the tests. The moc file is included
// after it because a Q_OBJECT class defined in a .cpp file needs its generated code in the same
// file.
QTEST_MAIN(ListBoxTest)
#include "ListBoxTest.moc"
