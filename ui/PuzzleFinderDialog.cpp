/*
 * Runs a puzzle search on a worker thread and shows its result in a table whose rows are fetched
 * in blocks as they are needed. The start button launches or stops the thread; a timer on the GUI
 * thread watches isRunning() and, once it turns false, joins the thread and reloads the table.
 * Until then the model reports no rows and the chosen rows are empty, so the result is not read
 * while the worker may still be building it. showSearch() derives the state of the controls from
 * the search, the inputs and the selection.
 */
#include "PuzzleFinderDialog.h"

#include "PuzzleRowsView.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <climits>

// The finder's table: a screenful of rows computed when shown, a block of them kept.
class PuzzleRowsModel : public QAbstractTableModel
{
public:
    // The model keeps only a reference, so the search has to outlive it; the dialog's destructor
    // sees to that order.
    PuzzleRowsModel(PuzzleSearch &search, QObject *parent)
        : QAbstractTableModel(parent), m_search(search)
    {
    }

    // A new table: the search ended.
    void reload()
    {
        // The block is emptied inside the reset, so a view asking again afterwards cannot get rows
        // of the previous search.
        beginResetModel();
        m_first = 0;
        m_block.clear();
        endResetModel();
    }

    // Gives a row out of the kept block, loading the block around it when it lies outside. Row 600
    // loads from 600 - 600 % 256 = 512, so the next rows down to 767 need no further call. The
    // index must be below rowCount(), as the last line does not check it. The cache is mutable
    // because data() is const, and it has no lock: only the GUI thread may call this.
    [[nodiscard]] FoundPuzzle row(int index) const
    {
        constexpr std::uint64_t kBlock = 256;
        const std::uint64_t at = std::uint64_t(index);
        if (at < m_first || at >= m_first + m_block.size()) {
            m_first = at - at % kBlock;
            m_block = m_search.rows(m_first, kBlock);
        }
        return m_block[at - m_first];
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        // The search thread makes the table as it ends: no row until then.
        if (parent.isValid() || m_search.isRunning())
            return 0;
        // Qt counts rows as int, so a longer result is cut at INT_MAX rows instead of turning
        // negative.
        return int(std::min<std::uint64_t>(m_search.rowCount(), INT_MAX));
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(PuzzleSearch::kHeads.size());
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || m_search.isRunning())
            return {};
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole)
            return {};
        // The texts of the whole row are made for each cell asked for, which stays cheap as a view
        // asks only for the cells it paints.
        return QString::fromStdString(
            PuzzleSearch::cells(row(index.row()))[std::size_t(index.column())]);
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        if (orientation == Qt::Vertical)
            return section + 1;
        return QString::fromUtf8(PuzzleSearch::kHeads[std::size_t(section)]);
    }

private:
    PuzzleSearch &m_search;
    mutable std::uint64_t m_first = 0;
    mutable std::vector<FoundPuzzle> m_block;
};

PuzzleFinderDialog::PuzzleFinderDialog(std::function<void(const WorksheetPuzzle &)> open,
                                       std::function<void(const std::string &)> worksheet,
                                       QWidget *parent)
    : QDialog(parent), m_open(std::move(open)), m_worksheet(std::move(worksheet))
{
    setObjectName(QStringLiteral("PuzzleFinderDialog"));
    setWindowTitle(QStringLiteral("Rätsel suchen"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    m_maxCapacity = new QLineEdit(QStringLiteral("15"), this);
    m_maxCapacity->setObjectName(QStringLiteral("finderMaxCapacity"));
    form->addRow(QStringLiteral("&Größte Kanne (1 bis 200):"), m_maxCapacity);
    m_pours = new QLineEdit(this);
    m_pours->setObjectName(QStringLiteral("finderPours"));
    m_pours->setPlaceholderText(QStringLiteral("alle, oder etwa 5-9"));
    form->addRow(QStringLiteral("&Umfüllungen:"), m_pours);
    m_shortest =
        new QCheckBox(QStringLiteral("&Kürzeste Wege statt der festen Umfüllfolgen"), this);
    m_shortest->setObjectName(QStringLiteral("finderShortest"));
    form->addRow(m_shortest);
    QString withoutMirrors = QString::fromUtf8(PuzzleSearch::kWithoutMirrors);
    // The label comes from PuzzleSearch without a mnemonic; the ampersand goes before its first
    // small p.
    withoutMirrors.insert(withoutMirrors.indexOf(u'p'), u'&');
    m_withoutMirrors = new QCheckBox(withoutMirrors, this);
    m_withoutMirrors->setObjectName(QStringLiteral("finderWithoutMirrors"));
    form->addRow(m_withoutMirrors);
    layout->addLayout(form);
    m_inputError = new QLabel(this);
    m_inputError->setTextFormat(Qt::PlainText);
    m_inputError->setStyleSheet(QStringLiteral("color: #a00000"));
    m_inputError->setObjectName(QStringLiteral("finderInputError"));
    layout->addWidget(m_inputError);

    auto *run = new QHBoxLayout;
    m_start = new QPushButton(QStringLiteral("&Suchen"), this);
    m_start->setObjectName(QStringLiteral("finderStart"));
    // Enter in one of the input fields therefore starts the search.
    m_start->setDefault(true);
    run->addWidget(m_start);
    m_progress = new QProgressBar(this);
    // The bar counts in thousandths: a progress of 0.25 becomes 250.
    m_progress->setRange(0, 1000);
    m_progress->setAccessibleName(QStringLiteral("Fortschritt der Suche"));
    run->addWidget(m_progress, 1);
    layout->addLayout(run);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("finderStatus"));
    m_status->setTextFormat(Qt::PlainText);
    layout->addWidget(m_status);

    m_rows = new PuzzleRowsModel(m_search, this);
    m_table = new PuzzleRowsView(this);
    m_table->setObjectName(QStringLiteral("finderTable"));
    m_table->setAccessibleName(QStringLiteral("Gefundene Rätsel"));
    m_table->setModel(m_rows);
    layout->addWidget(m_table, 1);

    // Each its own letter: G, U, K, P above, S (A while a search runs) beside the bar.
    auto *buttons = new QDialogButtonBox(this);
    m_openRow = buttons->addButton(QStringLiteral("&Öffnen"), QDialogButtonBox::ActionRole);
    m_openRow->setObjectName(QStringLiteral("finderOpen"));
    m_toWorksheet =
        buttons->addButton(QStringLiteral("Arbeits&blatt …"), QDialogButtonBox::ActionRole);
    m_toWorksheet->setObjectName(QStringLiteral("finderWorksheet"));
    QPushButton *close = buttons->addButton(QDialogButtonBox::Close);
    close->setText(QStringLiteral("Sch&ließen"));
    close->setObjectName(QStringLiteral("finderClose"));
    layout->addWidget(buttons);

    m_poll = new QTimer(this);
    m_poll->setInterval(100);
    // The worker never touches a widget. This tick on the GUI thread is what notices the end of a
    // search, whether it finished or was stopped.
    connect(m_poll, &QTimer::timeout, this, [this] {
        if (m_search.isRunning()) {
            showSearch();
            return;
        }
        searchEnded();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_start, &QPushButton::clicked, this, &PuzzleFinderDialog::startOrStop);
    connect(m_maxCapacity, &QLineEdit::textChanged, this, &PuzzleFinderDialog::showInputs);
    connect(m_pours, &QLineEdit::textChanged, this, &PuzzleFinderDialog::showInputs);
    connect(m_table, &PuzzleRowsView::rowActivated, this, &PuzzleFinderDialog::openRow);
    connect(m_openRow, &QPushButton::clicked, this, [this] {
        // With several rows chosen, the topmost one is opened.
        const std::vector<FoundPuzzle> rows = chosenRows();
        if (!rows.empty())
            m_open(m_search.puzzle(rows.front()));
    });
    connect(m_toWorksheet, &QPushButton::clicked, this, [this] {
        const std::vector<FoundPuzzle> rows = chosenRows();
        if (!rows.empty())
            m_worksheet(m_search.puzzleListOf(rows));
    });
    // setModel() gives the view a new selection model, so this connection has to come after it.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &PuzzleFinderDialog::showSearch);
    resize(520, 560);
    showInputs();
    showSearch();
}

PuzzleFinderDialog::~PuzzleFinderDialog()
{
    // The worker uses m_search through this dialog, so it has to end before the members go.
    // Stopping first keeps the join short, and destroying a std::thread that is still joinable
    // would end the program.
    m_search.stop();
    if (m_thread.joinable())
        m_thread.join();
    // The table's model reads the search, which goes before the dialog's children: the view,
    // hidden as the dialog goes, must not ask it any more.
    m_table->setModel(nullptr);
    delete m_rows;
}

PuzzleSearch::Inputs PuzzleFinderDialog::inputs() const
{
    return {m_maxCapacity->text().toStdString(), m_pours->text().toStdString(),
            m_shortest->isChecked(), m_withoutMirrors->isChecked()};
}

void PuzzleFinderDialog::showInputs()
{
    const std::string error = PuzzleSearch::inputError(inputs());
    m_inputError->setText(QString::fromStdString(error));
    m_inputError->setVisible(!error.empty());
    showSearch();
}

void PuzzleFinderDialog::startOrStop()
{
    // The same button stops a running search. The thread is not joined here: the timer sees the
    // end and searchEnded() cleans up.
    if (m_search.isRunning()) {
        m_search.stop();
        return;
    }
    if (!PuzzleSearch::inputError(inputs()).empty())
        return;
    // A click between the end of a search and the next timer tick arrives here with the old thread
    // not yet joined. Assigning a new thread over a joinable one would call std::terminate().
    if (m_thread.joinable())
        m_thread.join();
    // Called before the thread exists, so the widgets are read on the GUI thread and the worker
    // finds the search already set up.
    m_search.start(inputs());
    m_rows->reload();
    // The search runs on a thread of its own; the dialog looks at its progress ten times a
    // second and shows the table when it ends.
    m_thread = std::thread([this] {
        while (m_search.advance(4)) {
        }
    });
    m_poll->start();
    showSearch();
}

void PuzzleFinderDialog::searchEnded()
{
    // Stopped first, so that the end of a search is handled once.
    m_poll->stop();
    if (m_thread.joinable())
        m_thread.join();
    m_rows->reload();
    showSearch();
}

void PuzzleFinderDialog::showSearch()
{
    const bool running = m_search.isRunning();
    const bool readable = PuzzleSearch::inputError(inputs()).empty();
    m_start->setText(running ? QStringLiteral("&Anhalten") : QStringLiteral("&Suchen"));
    // Stopping stays possible whatever the inputs say; starting needs inputs that read.
    m_start->setEnabled(running || readable);
    for (QWidget *input :
         {static_cast<QWidget *>(m_maxCapacity), static_cast<QWidget *>(m_pours),
          static_cast<QWidget *>(m_shortest), static_cast<QWidget *>(m_withoutMirrors)})
        input->setEnabled(!running);
    m_progress->setValue(int(m_search.progress() * 1000));
    m_progress->setFormat(QString::fromStdString(m_search.progressText()));
    m_status->setText(QString::fromStdString(m_search.statusText()));
    // The two row buttons need a finished search and a selection, which is why a change of
    // selection also leads here.
    const bool chosen = !running && m_table->selectionModel()->hasSelection();
    m_openRow->setEnabled(chosen);
    m_toWorksheet->setEnabled(chosen);
}

std::vector<FoundPuzzle> PuzzleFinderDialog::chosenRows() const
{
    if (m_search.isRunning())
        return {};
    // By the stretches chosen, not row by row: Ctrl+A chooses 10^8 rows, of which a worksheet
    // takes the first few.
    std::vector<std::pair<int, int>> stretches;
    // Each range counts by its first and last row only, so its length costs nothing here.
    for (const QItemSelectionRange &range : m_table->selectionModel()->selection())
        stretches.emplace_back(range.top(), range.bottom());
    std::sort(stretches.begin(), stretches.end());
    std::vector<FoundPuzzle> rows;
    int next = 0;
    // Walks the sorted stretches from the top, so the result is in table order. Stretches may
    // overlap: for 0 to 4 and 3 to 6, next is 5 after the first, and the second adds only rows 5
    // and 6.
    for (const auto &[top, bottom] : stretches) {
        for (int row = std::max(top, next); row <= bottom; ++row) {
            if (rows.size() == kMostWorksheetPuzzles)
                return rows;
            rows.push_back(m_rows->row(row));
        }
        // Cannot overflow: rowCount() is at most INT_MAX, so bottom is at most INT_MAX - 1.
        next = std::max(next, bottom + 1);
    }
    return rows;
}

void PuzzleFinderDialog::openRow(int row)
{
    // The row comes from the view, so it is checked against the search before the model is asked
    // for it.
    if (!m_search.isRunning() && row >= 0 && std::uint64_t(row) < m_search.rowCount())
        m_open(m_search.puzzle(m_rows->row(row)));
}
