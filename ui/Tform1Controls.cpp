// The window's controls: where each sits, its text and settings, and the Tab order.

#include "Tform1.h"

#include "CutOffToolTip.h"
#include "DiagramBox.h"
#include "FrameStyle.h"
#include "ListBox.h"
#include "MainMenu.h"
#include "SolutionListModel.h"
#include "StepListModel.h"
#include "UpDown.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <limits>

namespace {

// The paint box takes the diagram's box, the panel on its right the rest.
constexpr int kPanelWidth = 263;
// The width adds kPanelWidth to the diagram's own width, so once the fixed panel has its 263
// pixels the layout leaves the paint box exactly the diagram's box.
constexpr QSize kClientSize(kWindowDiagramBox.width + kPanelWidth, kWindowDiagramBox.height);
constexpr QColor kPanelColour(0xF0, 0xF0, 0xF0);
constexpr int kItemHeight = 14;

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
    // Lifts QLineEdit's default limit of 32767 characters, so a long text is kept whole.
    edit->setMaxLength(std::numeric_limits<int>::max());
    edit->setGeometry(geometry);
    return edit;
}

// The order of the calls counts: the range must stand before the position, which is clamped to it,
// and the buddy comes last, so that it is written once with the final position. With the default
// range of 0 to 100 still in force, a position of 150 would end up as 100.
UpDown *makeUpDown(QWidget *parent, const char *name, const QRect &geometry,
                   const VolumeEdits::UpDownRange &range, QLineEdit *buddy)
{
    auto *upDown = named(new UpDown(parent), name);
    upDown->setGeometry(geometry);
    upDown->setRange(range.min, range.max);
    upDown->setPosition(range.position);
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

} // namespace

// Builds the widgets from the outside in. The form must already hold its texts and the two list
// models must be set, because both are read here. createActions and createMenus come after this:
// they use the edits made here and the menu bar that fitClientArea makes.
void Tform1::createControls()
{
    auto *client = named(new QWidget(this), "ClientPanel");
    client->setAutoFillBackground(true);
    QPalette white = client->palette();
    white.setColor(QPalette::Window, Qt::white);
    client->setPalette(white);
    // The size must be fixed before fitClientArea, which reads it to choose between showing the
    // client area whole and letting it scroll.
    client->setFixedSize(kClientSize);
    fitClientArea(client);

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
    // The stretch of 1 gives the paint box all width beyond the panel's fixed one.
    columns->addWidget(PaintB1, 1);
    columns->addWidget(Panel1);

    Label1 = makeLabel(Panel1, "Label1", QStringLiteral("Volumen der Milchkannen"), {24, 16});
    Label2 = makeLabel(Panel1, "Label2", QStringLiteral("Kanne A           B                   C"),
                       {24, 44});
    // One index serves both lambdas: 0 to 2 are the cans A to C and 3 is the target volume. An
    // edit and its up-down must be given the same index.
    const auto text = [this](int edit) { return QString::fromStdString(m_form.text(edit)); };
    const auto upDown = [this](int edit) { return m_form.edits().upDown(edit); };
    Edit1 = makeEdit(Panel1, "Edit1", text(0), {24, 64, 41, 22});
    // Each up-down touches its edit: 24 + 41 = 65 here, then 104 + 41 = 145 and 184 + 41 = 225.
    // The last one ends at 225 + 16 = 241, the right edge of the memo and the lists as well (24 +
    // 217).
    UpDown1 = makeUpDown(Panel1, "UpDown1", {65, 64, 16, 22}, upDown(0), Edit1);
    Edit2 = makeEdit(Panel1, "Edit2", text(1), {104, 64, 41, 22});
    UpDown2 = makeUpDown(Panel1, "UpDown2", {145, 64, 16, 22}, upDown(1), Edit2);
    Edit3 = makeEdit(Panel1, "Edit3", text(2), {184, 64, 41, 22});
    UpDown3 = makeUpDown(Panel1, "UpDown3", {225, 64, 16, 22}, upDown(2), Edit3);
    Label4 = makeLabel(Panel1, "Label4", QStringLiteral("Zielvolumen"), {88, 100});
    Edit4 = makeEdit(Panel1, "Edit4", text(3), {184, 96, 41, 22});
    UpDown4 = makeUpDown(Panel1, "UpDown4", {225, 96, 16, 22}, upDown(3), Edit4);

    Memo1 = named(new QPlainTextEdit(Panel1), "Memo1");
    Memo1->setGeometry(24, 136, 217, 105);
    Memo1->setReadOnly(true);
    // Must follow setReadOnly, which sets interaction flags of its own. With these the text can be
    // selected and copied by mouse and by keyboard, but not changed.
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setFocusPolicy(Qt::StrongFocus);
    Memo1->setTabChangesFocus(true);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette memoColours = Memo1->palette();
    // A text edit fills its background with the Base colour, not Window, so this is the role that
    // makes the memo blend into the panel.
    memoColours.setColor(QPalette::Base, kPanelColour);
    Memo1->setPalette(memoColours);
    Memo1->document()->setDocumentMargin(2);
    Memo1->setPlainText(QString::fromStdString(m_form.taskText()));

    Label3 =
        makeLabel(Panel1, "Label3", QString::fromStdString(m_form.solutionsCaption()), {24, 256});
    Label3->setToolTip(QString::fromStdString(m_form.solutionsMeaning()));
    LBox1 = makeListBox(Panel1, "LBox1", {24, 280, 217, 116}, 40, m_solutions);
    Label5 = makeLabel(Panel1, "Label5", QString::fromStdString(m_form.stepsCaption()), {24, 408});
    LBox2 = makeListBox(Panel1, "LBox2", {24, 442, 217, 144}, 24, m_steps);
    // A child of the viewport, so it lies over the area where the rows are drawn. It starts hidden
    // and gets no geometry here.
    m_listReason = named(new QLabel(LBox2->viewport()), "ListReason");
    m_listReason->setTextFormat(Qt::PlainText); // it quotes the edits' texts as typed
    m_listReason->setWordWrap(true);
    m_listReason->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_listReason->hide();

    // Their frames stay whole at fractional scales.
    auto *frames = new FrameStyle(this);
    // setStyle does not take ownership, so the three widgets can share one style object, which the
    // window owns as its parent.
    for (QWidget *framed : std::initializer_list<QWidget *>{Memo1, LBox1, LBox2})
        framed->setStyle(frames);

    auto *toolTips = new CutOffToolTip(this);
    for (QLineEdit *edit : {Edit1, Edit2, Edit3, Edit4})
        toolTips->watch(edit);

    // The Tab key goes LBox1, Memo1, LBox2, Edit1 .. Edit4; up-downs and panels are skipped.
    setTabOrder(LBox1, Memo1);
    // Each call puts its second widget right after its first, so the pairs form a chain: every
    // call starts from the widget the one before it ended with. A new control has to be linked in
    // at its place in the chain.
    setTabOrder(Memo1, LBox2);
    setTabOrder(LBox2, Edit1);
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Edit3);
    setTabOrder(Edit3, Edit4);
}
