/*
 * Builds the window around a form and keeps the two in step. A control's event becomes a change of
 * the form through act(), after which showForm() writes the form's state back into the widgets, so
 * the form decides what stands there. That writing fires the widgets' own signals again, so
 * m_showing is set meanwhile and the edit and list handlers do nothing. The list models are reset
 * when the form's revision number differs from the one last shown, and the diagram is painted
 * last.
 */
#include "Tform1.h"

#include "Accessibility.h"
#include "CommandActions.h"
#include "GameMode.h"
#include "ListBox.h"
#include "MainMenu.h"
#include "PlainToolTip.h"
#include "ProgramFont.h"
#include "PuzzleListDialog.h"
#include "SolutionListModel.h"
#include "StepListModel.h"
#include "UpDown.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <array>

namespace {

// Where the window turns the shortest ways on, as the list's tooltip names it.
std::string shortestWaysCommand()
{
    return QStringLiteral("Ansicht › Kürzeste Wege (%1)")
        .arg(kShortestWaysKey.toString(QKeySequence::NativeText))
        .toStdString();
}

// The background of an edit whose text does not read.
constexpr QColor kUnreadableTint(0xFF, 0xE4, 0xE4);

// The form's names for a list's move keys.
std::optional<KannenForm::ListKey> listKeyOf(int key)
{
    switch (key) {
    case Qt::Key_Up:
        return KannenForm::ListKey::Up;
    case Qt::Key_Down:
        return KannenForm::ListKey::Down;
    case Qt::Key_PageUp:
        return KannenForm::ListKey::PageUp;
    case Qt::Key_PageDown:
        return KannenForm::ListKey::PageDown;
    case Qt::Key_Home:
        return KannenForm::ListKey::Home;
    case Qt::Key_End:
        return KannenForm::ListKey::End;
    default:
        return std::nullopt;
    }
}

} // namespace

// The order of the steps counts. Members start in the order the header declares them, so m_form
// exists when the models take its lists. The game needs the finished controls, and wireEvents()
// needs the game's action and those of createActions(). FormCreate runs last, when its result can
// be shown in full.
Tform1::Tform1(ErrorBox errorBox, DesktopDialogs dialogs, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_errorBox(errorBox ? std::move(errorBox) : standardErrorBox(this)),
      m_dialogs(withStandardDialogs(std::move(dialogs), this)), m_form(shortestWaysCommand()),
      m_solutions(new SolutionListModel(m_form.lists().solutions(), this)),
      m_steps(new StepListModel([this] { return m_form.lists().widestStepLine(m_form.volumes()); },
                                this))
{
    setObjectName(QStringLiteral("form1"));
    setWindowTitle(QStringLiteral("Kannenspiel"));
    setFont(formFont());
    createControls();
    // A row asks the form for a run of one line and takes the first, so stepLines() must give at
    // least one for a row the model counts.
    m_steps->setLines(
        [this](std::uint64_t row) { return m_form.lists().stepLines(row, 1).front(); });
    describeControls(*this);
    layout()->activate(); // the paint box has its final size before the first paint
    m_game = new GameMode(
        {this, Panel1, Memo1, Label3, LBox1, LBox2, PaintB1}, m_form, [this] { showForm(); },
        m_errorBox, this);
    createActions();
    createMenus();
    wireEvents();
    placeOnScreen();
    LBox1->setFocus();
    act([](KannenForm &form) { form.FormCreate(); });
}

Tform1::~Tform1()
{
    // Left to QWidget's destructor, the children would be deleted after this class's members,
    // m_form among them. The direct children are enough, as each deletes its own.
    qDeleteAll(findChildren<QObject *>(Qt::FindDirectChildrenOnly));
}

QFont Tform1::formFont()
{
    return programFont(12);
}

std::function<void()> Tform1::guarded(void (Tform1::*handler)())
{
    // The callback holds a bare `this`, so it must not be called after the window is gone.
    return [this, handler] { runHandler(m_errorBox, [this, handler] { (this->*handler)(); }); };
}

void Tform1::act(const std::function<void(KannenForm &form)> &change)
{
    // Change and showing share one handler: a throw in `change` skips showForm(), and the widgets
    // are not rewritten.
    runHandler(m_errorBox, [&] {
        change(m_form);
        showForm();
    });
}

void Tform1::wireEvents()
{
    PaintB1->setRenderer([this](const PaintBox::Key &key) { return renderDiagramImage(key); });
    const std::array<QLineEdit *, KannenForm::kEdits> edits{Edit1, Edit2, Edit3, Edit4};
    const std::array<UpDown *, KannenForm::kEdits> upDowns{UpDown1, UpDown2, UpDown3, UpDown4};
    for (int i = 0; i < KannenForm::kEdits; ++i) {
        connect(edits[std::size_t(i)], &QLineEdit::textChanged, this,
                [this, i](const QString &text) {
                    // setText() in showForm() fires textChanged too; without this test act() would
                    // start again in the middle of the showing.
                    if (!m_showing)
                        act([i, &text](KannenForm &form) { form.setText(i, text.toStdString()); });
                });
        upDowns[std::size_t(i)]->setStepper([this, i](int delta) {
            act([i, delta](KannenForm &form) { form.UpDownStep(i, delta); });
        });
    }
    const std::pair<ListBox *, KannenForm::List> lists[] = {{LBox1, KannenForm::List::Solutions},
                                                            {LBox2, KannenForm::List::Steps}};
    for (const auto &[box, list] : lists) {
        // The connection is to the selection model the box has now. Setting another model on the
        // box makes a new selection model, which would have to be connected again. `list = list`
        // copies the binding, so the lambda does not depend on the loop's variables.
        connect(box->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                [this, list = list] { listChosen(list); });
        box->setKeyHandler([this, box = box, list = list](int key) { listKey(list, box, key); });
        box->setFocusHandler([this, list = list](Qt::FocusReason reason) {
            act([list, reason](KannenForm &form) {
                form.listFocus(list, reason == Qt::MouseFocusReason);
            });
        });
    }
    connect(m_game->toggleAction(), &QAction::toggled, this,
            [this](bool on) { runHandler(m_errorBox, [this, on] { setGameMode(on); }); });
    // The model queues this signal, so the error box opens after the paint in which the read
    // failed.
    connect(m_solutions, &SolutionListModel::readFailed, this,
            [this](const QString &text) { m_errorBox(text); });
    connect(m_shortestWaysAction, &QAction::toggled, this, &Tform1::setShortestWays);
    connect(m_distanceMapAction, &QAction::toggled, this, &Tform1::setDistanceMap);
}

void Tform1::listChosen(KannenForm::List list)
{
    if (m_showing)
        return;
    ListBox *box = list == KannenForm::List::Solutions ? LBox1 : LBox2;
    const QModelIndexList selected = box->selectionModel()->selectedIndexes();
    // -1 tells the form that nothing is chosen: picking row 7 hands on 7, clearing the selection
    // hands on -1.
    const std::int64_t row = selected.isEmpty() ? -1 : selected.front().row();
    act([list, row](KannenForm &form) {
        if (list == KannenForm::List::Solutions)
            form.LBox1Click(row);
        else
            form.markStep(row);
    });
}

void Tform1::listKey(KannenForm::List list, ListBox *box, int key)
{
    // Keys without a move leave the form untouched. The number of visible rows goes along because
    // it depends on the box's present height, which is the widget's to know.
    if (const std::optional<KannenForm::ListKey> move = listKeyOf(key)) {
        const int visible = box->visibleRows();
        act([list, move, visible](KannenForm &form) { form.listKey(list, *move, visible); });
    }
}

// Brings a list's selected row and its caret to the form's values, which are separate; below 0
// means none. A row the model does not have gives an invalid index and counts as none too. What
// already agrees is left alone, so no needless signals are sent.
void Tform1::showChoice(ListBox *list, std::int64_t selected, std::int64_t caret)
{
    QItemSelectionModel *selection = list->selectionModel();
    const QAbstractItemModel *lines = list->model();
    const QModelIndex chosen = selected >= 0 ? lines->index(int(selected), 0) : QModelIndex();
    const QModelIndexList now = selection->selectedIndexes();
    if (chosen.isValid()) {
        if (now.size() != 1 || now.front() != chosen)
            selection->select(chosen, QItemSelectionModel::ClearAndSelect);
    } else if (!now.isEmpty()) {
        selection->clearSelection();
    }
    const QModelIndex at = caret >= 0 ? lines->index(int(caret), 0) : QModelIndex();
    // NoUpdate moves the caret without touching the selection: with `selected` 3 and `caret` 5,
    // row 3 stays chosen and row 5 becomes current.
    if (list->currentIndex() != at)
        selection->setCurrentIndex(at, QItemSelectionModel::NoUpdate);
}

void Tform1::showForm()
{
    m_showing = true;
    const std::array<QLineEdit *, KannenForm::kEdits> edits{Edit1, Edit2, Edit3, Edit4};
    for (int i = 0; i < KannenForm::kEdits; ++i) {
        QLineEdit *edit = edits[std::size_t(i)];
        const QString text = QString::fromStdString(m_form.text(i));
        // Typing leads here through act(). Setting the same text again would send the cursor to
        // the end and drop the edit's undo history.
        if (edit->text() != text)
            edit->setText(text);
        showReadable(edit, m_form.edits().isReadable(i));
    }
    // Comparing numbers spares comparing lines, of which there may be billions. Any difference
    // counts: with 4 shown and 6 in the form, one reset covers both changes.
    if (m_form.lists().listRevision() != m_shownList) {
        m_shownList = m_form.lists().listRevision();
        m_solutions->reset();
        const QString caption = QString::fromStdString(m_form.solutionsCaption());
        if (Label3->text() != caption) {
            Label3->setText(caption);
            Label3->adjustSize();
            LBox1->setAccessibleName(caption);
        }
        Label3->setToolTip(plainToolTip(QString::fromStdString(m_form.solutionsMeaning())));
        LBox1->setToolTip(plainToolTip(QString::fromStdString(m_form.noSolutionReason())));
    }
    if (m_form.lists().stepsRevision() != m_shownSteps) {
        m_shownSteps = m_form.lists().stepsRevision();
        // The model keeps this pointer, so the form must raise the steps' revision whenever it
        // replaces the sequence.
        m_steps->show(m_form.steps());
    }
    // This has to follow the resets: a model reset clears the view's selection and current row,
    // and the form's rows refer to the new lines.
    showChoice(LBox1, m_form.lists().selectedSolution(),
               m_form.lists().caret(KannenForm::List::Solutions));
    showChoice(LBox2, m_form.lists().markedStep(), m_form.lists().caret(KannenForm::List::Steps));
    const QString task = QString::fromStdString(m_form.taskText());
    if (Memo1->toPlainText() != task)
        Memo1->setPlainText(task);
    // The game's last command spoken from the status, which shows the same words.
    if (m_form.round().announcements() != m_shownAnnouncements) {
        // The count is compared, not the words, so a command that ends in the same words as the
        // one before is spoken again.
        m_shownAnnouncements = m_form.round().announcements();
        const QString words = QString::fromStdString(m_form.round().announcement());
        if (!words.isEmpty())
            announce(*Memo1, words);
    } else if (m_form.round().announcement().empty() && !Memo1->accessibleDescription().isEmpty()) {
        Memo1->setAccessibleDescription({}); // off the game, or a new one: nothing said yet
    }
    const QString stepsName = QString::fromStdString(m_form.stepsName());
    if (LBox2->accessibleName() != stepsName)
        LBox2->setAccessibleName(stepsName);
    // The task fits its box; the game's status and the notes on unreadable volumes may not.
    Memo1->setVerticalScrollBarPolicy(m_form.isGameMode() || !m_form.edits().allReadable()
                                          ? Qt::ScrollBarAsNeeded
                                          : Qt::ScrollBarAlwaysOff);
    // Choosing "keine Lösungsmöglichkeit" says why, in the step list, which has no steps then.
    const bool explains = !m_form.isGameMode() && m_form.lists().solutions().isWithoutSolution() &&
                          m_form.lists().selectedSolution() == 0;
    const QString reason = explains ? QString::fromStdString(m_form.noSolutionReason()) : QString();
    if (m_listReason->text() != reason)
        m_listReason->setText(reason);
    // The label is placed by hand and refitted at each showing: a viewport of 200 by 100 pixels
    // gives it 196 by 98.
    m_listReason->setGeometry(LBox2->viewport()->rect().marginsRemoved({2, 1, 2, 1}));
    m_listReason->setVisible(explains);
    const QString stepsCaption = QString::fromStdString(m_form.stepsCaption());
    if (Label5->text() != stepsCaption)
        Label5->setText(stepsCaption);
    showCommands(m_form, {{m_shortestWaysAction, Command::ShortestWays},
                          {m_distanceMapAction, Command::DistanceMap},
                          {m_seriesAction, Command::Series},
                          {m_seriesNextAction, Command::SeriesNext},
                          {m_seriesStartOverAction, Command::SeriesStartOver}});
    keepSeriesProgress();
    m_game->showGame();
    // The pointer is null until the dialog is first made, and again once it is deleted.
    if (m_puzzleList)
        m_puzzleList->showForm();
    m_showing = false;
    showDiagram();
}

void Tform1::showReadable(QLineEdit *edit, bool readable)
{
    // A text that does not read is tinted, and says so to a screen reader.
    QPalette colours = edit->palette();
    // The normal colour comes from the window's palette, since the edit's own may still hold the
    // tint.
    const QColor base = readable ? palette().color(QPalette::Base) : kUnreadableTint;
    if (colours.color(QPalette::Base) != base) {
        colours.setColor(QPalette::Base, base);
        edit->setPalette(colours);
    }
    const QString note =
        readable ? QString() : QStringLiteral("Kein Volumen: gerechnet wird mit 1");
    if (edit->accessibleDescription() != note)
        edit->setAccessibleDescription(note);
}

void Tform1::showDiagram()
{
    PaintB1->setContent(m_form.diagram().key());
    PaintB1->setAccessibleDescription(QString::fromStdString(m_form.diagramDescription()));
    // repaint() paints before it returns, where update() would wait for the event loop. The new
    // key must therefore be set first.
    PaintB1->repaint();
}

QImage Tform1::renderDiagramImage(const PaintBox::Key &key)
{
    // Called from the paint box's paint: a failure is shown by the error box, the box white.
    QImage image;
    // If drawing throws, the assignment is not reached and a null image is returned. Size and
    // pixel ratio come from the key but the content from the form as it is now, so the two must
    // belong together.
    runHandler(m_errorBox,
               [&] { image = renderDiagram(key.size, m_form.diagram(), key.devicePixelRatio); });
    return image;
}
