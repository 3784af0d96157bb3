#include "Tform1.h"

#include "AboutText.h"
#include "Accessibility.h"
#include "CutOffToolTip.h"
#include "DiagramDescription.h"
#include "DocumentCommands.h"
#include "FrameStyle.h"
#include "GameMode.h"
#include "GuideWindow.h"
#include "ListBox.h"
#include "ListCopy.h"
#include "ListExplanation.h"
#include "ListKind.h"
#include "ListLines.h"
#include "MainMenu.h"
#include "NumberReading.h"
#include "PaintBox.h"
#include "ProgramFont.h"
#include "SolutionListModel.h"
#include "StepListModel.h"
#include "UpDown.h"
#include "VolumeCheck.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <limits>

namespace {

constexpr QSize kClientSize(976, 685);
constexpr int kPanelWidth = 263;
constexpr QColor kPanelColour(0xF0, 0xF0, 0xF0);
constexpr int kItemHeight = 14;

const QStringList &taskLines()
{
    static const QStringList lines{
        QStringLiteral("Der Inhalt der vollständig "),
        QStringLiteral("gefüllten Kanne A soll so auf die "),
        QStringLiteral("leeren Kannen B und C "),
        QStringLiteral("umgefüllt werden, dass in einer "),
        QStringLiteral("der Kannen das Zielvolumen "),
        QStringLiteral("erreicht wird."),
    };
    return lines;
}

template<typename Widget> Widget *named(Widget *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// Labels size themselves to their captions and show the colour of their parent.
QLabel *makeLabel(QWidget *parent, const char *name, const QString &caption, QPoint position)
{
    auto *label = named(new QLabel(caption, parent), name);
    label->move(position);
    label->adjustSize();
    return label;
}

QLineEdit *makeEdit(QWidget *parent, const char *name, const QString &text, const QRect &geometry)
{
    auto *edit = named(new QLineEdit(text, parent), name);
    edit->setMaxLength(std::numeric_limits<int>::max());
    edit->setGeometry(geometry);
    return edit;
}

UpDown *makeUpDown(QWidget *parent, const char *name, const QRect &geometry, int min, int max,
                   int position, QLineEdit *buddy)
{
    auto *upDown = named(new UpDown(parent), name);
    upDown->setGeometry(geometry);
    upDown->setRange(min, max);
    upDown->setPosition(position);
    upDown->setBuddy(buddy);
    return upDown;
}

ListBox *makeListBox(QWidget *parent, const char *name, const QRect &geometry, int tabWidth,
                     QAbstractItemModel *model)
{
    auto *list = named(new ListBox(parent), name);
    list->setGeometry(geometry);
    list->setItemHeight(kItemHeight);
    list->setTabWidth(tabWidth);
    list->setModel(model);
    return list;
}

std::int32_t volumeOf(const QLineEdit *edit)
{
    return ReadVolume(edit->text().toStdString());
}

// Room for a desktop's title bar and frame around the window, which are not known before it is
// shown.
constexpr QMargins kFrameAllowance(8, 40, 8, 8);

// The viewport that shows the client area within `room`: the whole client area where it fits,
// with a scroll bar's extent added for each direction that scrolls.
QSize scrolledSize(QSize room, int scrollBarWidth, int scrollBarHeight)
{
    bool vertical = kClientSize.height() > room.height();
    const bool horizontal =
        kClientSize.width() + (vertical ? scrollBarWidth : 0) > room.width();
    vertical = vertical || kClientSize.height() + (horizontal ? scrollBarHeight : 0) > room.height();
    return {std::min(kClientSize.width() + (vertical ? scrollBarWidth : 0), room.width()),
            std::min(kClientSize.height() + (horizontal ? scrollBarHeight : 0), room.height())};
}

const QString &listCaption()
{
    static const QString caption = QStringLiteral("Lösungsmöglichkeiten");
    return caption;
}

const QString &shortestWaysCaption()
{
    static const QString caption = QStringLiteral("Kürzeste Wege");
    return caption;
}

} // namespace

Tform1::Tform1(ErrorBox errorBox, DesktopDialogs dialogs, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_errorBox(errorBox ? std::move(errorBox) : standardErrorBox(this)),
      m_dialogs(withStandardDialogs(std::move(dialogs), this)),
      m_solutions(new SolutionListModel(this)), m_steps(new StepListModel(this))
{
    setObjectName(QStringLiteral("form1"));
    setWindowTitle(QStringLiteral("Kannenspiel"));
    setFont(formFont());
    buildControls();
    describeControls(*this);
    layout()->activate(); // the paint box has its final size before the first paint
    m_game = new GameMode(
        {this, Panel1, Memo1, Label3, LBox1, Label5, LBox2, m_steps, PaintB1},
        [this] { return volumes(); },
        [this] { return unreadableVolume(volumeTexts()); },
        [this] { PaintB1Paint(); }, m_errorBox, this);
    wireEvents();
    wireMenu();
    placeOnScreen();
    LBox1->setFocus();
    runHandler(m_errorBox, guarded(&Tform1::FormCreate));
}

QFont Tform1::formFont()
{
    return programFont(12);
}

void Tform1::buildControls()
{
    auto *client = named(new QWidget(this), "ClientPanel");
    client->setAutoFillBackground(true);
    QPalette white = client->palette();
    white.setColor(QPalette::Window, Qt::white);
    client->setPalette(white);
    client->setFixedSize(kClientSize);
    // The menu bar lies above the client area, which keeps its size: the window grows by the
    // bar's height and cannot be resized.
    m_menu = new MainMenu(this);
    auto *frame = new QHBoxLayout(this);
    frame->setContentsMargins({});
    frame->setMenuBar(m_menu);
    frame->setSizeConstraint(QLayout::SetFixedSize);
    const QSize room = screen()->availableGeometry().size().shrunkBy(kFrameAllowance);
    const QSize whole(kClientSize.width(), kClientSize.height() + m_menu->sizeHint().height());
    if (whole.width() <= room.width() && whole.height() <= room.height()) {
        frame->addWidget(client);
    } else {
        // A screen too small for the window: the client area keeps its size and scrolls
        // inside a window that the screen holds, its title and menu in sight.
        m_scroll = named(new QScrollArea(this), "ClientScroll");
        m_scroll->setFrameShape(QFrame::NoFrame);
        m_scroll->setWidget(client);
        m_scroll->setFixedSize(scrolledSize(QSize(room.width(), room.height() - whole.height() +
                                                  kClientSize.height()),
                                            m_scroll->verticalScrollBar()->sizeHint().width(),
                                            m_scroll->horizontalScrollBar()->sizeHint().height()));
        frame->addWidget(m_scroll);
    }

    PaintB1 = named(new PaintBox(client), "PaintB1");
    Panel1 = named(new QWidget(client), "Panel1");
    Panel1->setFixedWidth(kPanelWidth);
    Panel1->setAutoFillBackground(true);
    QPalette grey = Panel1->palette();
    grey.setColor(QPalette::Window, kPanelColour);
    Panel1->setPalette(grey);
    // The paint box takes what the panel on the right leaves.
    auto *columns = new QHBoxLayout(client);
    columns->setContentsMargins({});
    columns->setSpacing(0);
    columns->addWidget(PaintB1, 1);
    columns->addWidget(Panel1);

    Label1 = makeLabel(Panel1, "Label1", QStringLiteral("Volumen der Milchkannen"), {24, 16});
    Label2 = makeLabel(Panel1, "Label2", QStringLiteral("Kanne A           B                   C"),
                       {24, 44});
    Edit1 = makeEdit(Panel1, "Edit1", QStringLiteral("8"), {24, 64, 41, 22});
    UpDown1 = makeUpDown(Panel1, "UpDown1", {65, 64, 16, 22}, 3, 15, 8, Edit1);
    Edit2 = makeEdit(Panel1, "Edit2", QStringLiteral("5"), {104, 64, 41, 22});
    UpDown2 = makeUpDown(Panel1, "UpDown2", {145, 64, 16, 22}, 1, 15, 5, Edit2);
    Edit3 = makeEdit(Panel1, "Edit3", QStringLiteral("3"), {184, 64, 41, 22});
    UpDown3 = makeUpDown(Panel1, "UpDown3", {225, 64, 16, 22}, 1, 15, 3, Edit3);
    Label4 = makeLabel(Panel1, "Label4", QStringLiteral("Zielvolumen"), {88, 100});
    Edit4 = makeEdit(Panel1, "Edit4", QStringLiteral("4"), {184, 96, 41, 22});
    UpDown4 = makeUpDown(Panel1, "UpDown4", {225, 96, 16, 22}, 1, 15, 4, Edit4);

    Memo1 = named(new QPlainTextEdit(Panel1), "Memo1");
    Memo1->setGeometry(24, 136, 217, 105);
    Memo1->setReadOnly(true);
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setFocusPolicy(Qt::StrongFocus);
    Memo1->setTabChangesFocus(true);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette memoColours = Memo1->palette();
    memoColours.setColor(QPalette::Base, kPanelColour);
    Memo1->setPalette(memoColours);
    Memo1->document()->setDocumentMargin(2);
    Memo1->setPlainText(taskLines().join(QLatin1Char('\n')));

    Label3 = makeLabel(Panel1, "Label3", listCaption(), {24, 256});
    Label3->setToolTip(QString::fromStdString(listMeaning(false)));
    LBox1 = makeListBox(Panel1, "LBox1", {24, 280, 217, 116}, 40, m_solutions);
    Label5 =
        makeLabel(Panel1, "Label5",
                  QStringLiteral("Ausgewählte Lösung\nKanne  A          B          C"), {24, 408});
    LBox2 = makeListBox(Panel1, "LBox2", {24, 442, 217, 144}, 24, m_steps);

    // Their frames stay whole at fractional scales.
    auto *frames = new FrameStyle(this);
    for (QWidget *framed : std::initializer_list<QWidget *>{Memo1, LBox1, LBox2})
        framed->setStyle(frames);

    auto *toolTips = new CutOffToolTip(this);
    for (QLineEdit *edit : {Edit1, Edit2, Edit3, Edit4})
        toolTips->watch(edit);

    // The Tab key goes LBox1, Memo1, LBox2, Edit1 .. Edit4; up-downs and panels are skipped.
    setTabOrder(LBox1, Memo1);
    setTabOrder(Memo1, LBox2);
    setTabOrder(LBox2, Edit1);
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Edit3);
    setTabOrder(Edit3, Edit4);

    m_shortestWaysAction = new QAction(shortestWaysCaption(), this);
    m_shortestWaysAction->setObjectName(QStringLiteral("shortestWaysAction"));
    m_shortestWaysAction->setCheckable(true);
    m_shortestWaysAction->setShortcut(kShortestWaysKey);
    addAction(m_shortestWaysAction);
}

void Tform1::placeOnScreen()
{
    const QRect available = screen()->availableGeometry();
    if (!m_scroll) {
        move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), available).topLeft());
        return;
    }
    // Centred with room for the frame, but never above or left of the available area.
    const QRect framed = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                             size().grownBy(kFrameAllowance), available);
    move(std::max(framed.left(), available.left()), std::max(framed.top(), available.top()));
}

std::function<void()> Tform1::guarded(void (Tform1::*handler)())
{
    return [this, handler] { runHandler(m_errorBox, [this, handler] { (this->*handler)(); }); };
}

void Tform1::wireEvents()
{
    PaintB1->setRenderer([this](const PaintBox::Key &key) { return renderDiagramImage(key); });
    for (QLineEdit *edit : {Edit1, Edit2, Edit3, Edit4})
        connect(edit, &QLineEdit::textChanged, this, guarded(&Tform1::rm1Change));
    connect(LBox1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            guarded(&Tform1::LBox1Click));
    connect(m_game->toggleAction(), &QAction::toggled, this,
            [this](bool on) { runHandler(m_errorBox, [this, on] { setGameMode(on); }); });
    connect(m_solutions, &SolutionListModel::readFailed, this,
            [this](const QString &text) { m_errorBox(text); });
    connect(m_shortestWaysAction, &QAction::toggled, this, &Tform1::setShortestWays);
    // A step chosen in LBox2 is marked in the diagram; the arrow keys walk the path.
    connect(LBox2->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            guarded(&Tform1::PaintB1Paint));
}

void Tform1::wireMenu()
{
    connect(m_menu->saveDiagramAction(), &QAction::triggered, this,
            guarded(&Tform1::saveDiagramFile));
    connect(m_menu->printWorksheetAction(), &QAction::triggered, this,
            guarded(&Tform1::printWorksheetPages));
    connect(m_menu->saveWorksheetAction(), &QAction::triggered, this,
            guarded(&Tform1::saveWorksheetFile));
    connect(m_menu->quitAction(), &QAction::triggered, this, &QWidget::close);
    connect(m_menu->copyAction(), &QAction::triggered, this, guarded(&Tform1::copySelection));
    connect(m_menu->copyDiagramAction(), &QAction::triggered, this, guarded(&Tform1::copyDiagram));
    connect(m_menu->guideAction(), &QAction::triggered, this, guarded(&Tform1::showGuide));
    connect(m_menu->aboutAction(), &QAction::triggered, this, guarded(&Tform1::showAbout));
    // The mode's entry, with a letter for the keyboard; the list's caption keeps its own text.
    m_shortestWaysAction->setText(QStringLiteral("&Kürzeste Wege"));
    m_menu->addViewAction(m_shortestWaysAction);
    // The game: its entry, and while it runs its commands below it.
    QAction *game = m_game->toggleAction();
    game->setShortcut(kGameKey);
    m_menu->addViewAction(game);
    m_menu->viewMenu()->addSeparator();
    for (QAction *command : m_game->commands())
        m_menu->viewMenu()->addAction(command);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && now != m_menu && isAncestorOf(now))
            m_lastFocus = now;
    });
}

void Tform1::FormCreate()
{
    rm1Change();
}

void Tform1::rm1Change()
{
    if (m_game->isActive()) {
        m_game->newGame(); // the lists come back when the game ends
        return;
    }
    m_solutions->clear();
    m_steps->clear();
    const std::int32_t capA = volumeOf(Edit1);
    const std::int32_t capB = volumeOf(Edit2);
    const std::int32_t capC = volumeOf(Edit3);
    const std::int32_t goal = volumeOf(Edit4);
    m_solutions->setSearch([kind = m_listKind, capA, capB, capC, goal] {
        return solutionList(kind, capA, capB, capC, goal);
    });
    explainList();
    PaintB1Paint();
}

void Tform1::LBox1Click()
{
    const std::int32_t capA = volumeOf(Edit1);
    const std::int32_t capB = volumeOf(Edit2);
    const std::int32_t capC = volumeOf(Edit3);
    const QModelIndexList selected = LBox1->selectionModel()->selectedIndexes();
    if (!selected.isEmpty()) {
        const std::string line = selected.front().data(Qt::DisplayRole).toString().toStdString();
        // A line that names no target leaves LBox2 with its lines.
        if (const std::optional<CanState> target = readSolutionTarget(line)) {
            if (std::unique_ptr<StepSequence> steps =
                    listSteps(m_listKind, capA, capB, capC, *target))
                m_steps->setSteps(std::move(steps));
        }
    }
    PaintB1Paint();
}

void Tform1::setShortestWays(bool on)
{
    const ListKind kind = on ? ListKind::ShortestWays : ListKind::FixedRuns;
    if (kind == m_listKind)
        return;
    m_listKind = kind;
    m_shortestWaysAction->setChecked(on); // its signal comes back here and finds the kind set
    Label3->setText(on ? shortestWaysCaption() : listCaption());
    Label3->adjustSize();
    Label3->setToolTip(QString::fromStdString(listMeaning(on)));
    // The chosen state stays chosen where the other list holds it too.
    const QModelIndexList selected = LBox1->selectionModel()->selectedIndexes();
    const std::optional<CanState> chosen =
        selected.isEmpty() ? std::nullopt
                           : readSolutionTarget(
                                 selected.front().data(Qt::DisplayRole).toString().toStdString());
    runHandler(m_errorBox, [this, chosen] {
        rm1Change();
        if (const std::optional<int> row = chosen ? m_solutions->rowOf(*chosen) : std::nullopt)
            LBox1->setCurrentIndex(m_solutions->index(*row));
    });
}

void Tform1::PaintB1Paint()
{
    const DiagramVolumes shown = volumes();
    const std::optional<std::uint64_t> mark = markedStep();
    PaintB1->setContent({shown, m_steps->revision(), mark, m_game->marksRevision()});
    PaintB1->setAccessibleDescription(
        QString::fromStdString(diagramDescription(shown, m_steps->steps(), mark)));
    PaintB1->repaint();
}

VolumeTexts Tform1::volumeTexts() const
{
    return {Edit1->text().toStdString(), Edit2->text().toStdString(),
            Edit3->text().toStdString(), Edit4->text().toStdString()};
}

void Tform1::explainList()
{
    if (!m_solutions->isWithoutSolution()) {
        LBox1->setToolTip({});
        return;
    }
    const QString command = QStringLiteral("Ansicht › Kürzeste Wege (%1)")
                                .arg(kShortestWaysKey.toString(QKeySequence::NativeText));
    LBox1->setToolTip(QString::fromStdString(noSolutionReason(
        volumeTexts(), m_listKind == ListKind::ShortestWays, command.toStdString())));
}

DiagramVolumes Tform1::volumes() const
{
    return {volumeOf(Edit1), volumeOf(Edit2), volumeOf(Edit3), volumeOf(Edit4)};
}

std::optional<std::uint64_t> Tform1::markedStep() const
{
    const QModelIndexList selected = LBox2->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return std::nullopt;
    return std::uint64_t(selected.front().row());
}

QImage Tform1::renderDiagramImage(const PaintBox::Key &key)
{
    // Called from the paint box's paint: a failure is shown by the error box, the box white.
    // The game's marks follow its played steps, so the steps' revision keys them too.
    QImage image;
    runHandler(m_errorBox, [&] {
        image = renderDiagram(key.size, key.content.volumes, m_steps->steps(), key.devicePixelRatio,
                              key.content.markedStep, m_game->marks());
    });
    return image;
}

void Tform1::setGameMode(bool on)
{
    if (on) {
        // The list kind stays as it is until the game ends: the game hides the list.
        m_shortestWaysAction->setEnabled(false);
        m_game->enter();
        return;
    }
    if (!m_game->isActive())
        return;
    m_shortestWaysAction->setEnabled(true);
    const GameMode::Before before = m_game->leave();
    const DiagramVolumes now = volumes();
    const bool sameVolumes = now.capA == before.volumes.capA && now.capB == before.volumes.capB &&
                             now.capC == before.volumes.capC && now.goal == before.volumes.goal;
    if (!sameVolumes) {
        rm1Change(); // as the edits' changes would have left the window
        return;
    }
    // The solution list was only hidden; its chosen line gives the steps again.
    m_steps->clear();
    LBox1Click();
    if (before.selectedStep >= 0 && before.selectedStep < m_steps->rowCount())
        LBox2->setCurrentIndex(m_steps->index(before.selectedStep));
}

void Tform1::saveDiagramFile()
{
    const QSize box = PaintB1->size();
    const DiagramVolumes shown = volumes();
    const StepSequence *steps = m_steps->steps();
    const std::optional<std::uint64_t> mark = markedStep();
    const DiagramOverlay marks = m_game->marks();
    saveDiagram(m_dialogs, box,
                [&](QPainter &painter) { paintDiagram(painter, box, shown, steps, mark, marks); });
}

std::unique_ptr<StepSequence> Tform1::worksheetAnswer() const
{
    const QModelIndexList selected = LBox1->selectionModel()->selectedIndexes();
    const QModelIndex line = selected.isEmpty() ? m_solutions->index(0, 0) : selected.front();
    if (!line.isValid())
        return nullptr;
    const std::optional<CanState> target =
        readSolutionTarget(line.data(Qt::DisplayRole).toString().toStdString());
    if (!target)
        return nullptr;
    return listSteps(m_listKind, volumeOf(Edit1), volumeOf(Edit2), volumeOf(Edit3), *target);
}

void Tform1::saveWorksheetFile()
{
    const std::unique_ptr<StepSequence> answer = worksheetAnswer();
    saveWorksheet(m_dialogs, volumes(), answer.get());
}

void Tform1::printWorksheetPages()
{
    const std::unique_ptr<StepSequence> answer = worksheetAnswer();
    printWorksheet(m_dialogs, volumes(), answer.get());
}

void Tform1::copySelection()
{
    // The control that had the focus last: opening the menu from the keyboard moves the focus
    // to the menu bar until the menu closes.
    QWidget *focus = QApplication::focusWidget();
    if (!focus || !isAncestorOf(focus) || focus == m_menu)
        focus = m_lastFocus;
    if (auto *edit = qobject_cast<QLineEdit *>(focus))
        edit->copy();
    else if (auto *memo = qobject_cast<QPlainTextEdit *>(focus))
        memo->copy();
    else if (auto *list = qobject_cast<ListBox *>(focus))
        QApplication::clipboard()->setText(listCopyText(*list));
}

void Tform1::copyDiagram()
{
    QApplication::clipboard()->setImage(PaintB1->image());
}

void Tform1::showGuide()
{
    if (!m_guide)
        m_guide = new GuideWindow(this);
    m_guide->show();
    m_guide->raise();
    m_guide->activateWindow();
}

void Tform1::showAbout()
{
    m_dialogs.about(kAboutTitle, aboutText());
}
