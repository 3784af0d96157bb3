/*
 * Lets the user edit a list of puzzles whose text belongs to the form, and prints, saves or plays
 * that list. Typing goes through the change callback into the form, and showForm() brings the
 * form's text, error and command state back into the widgets. A flag keeps the second path from
 * setting off the first. The three buttons read the list from the form again and do nothing while
 * it has an error.
 */
#include "PuzzleListDialog.h"

#include "DocumentCommands.h"
#include "KannenForm.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

PuzzleListDialog::PuzzleListDialog(
    KannenForm &form, const DesktopDialogs &dialogs,
    std::function<void(const std::function<void(KannenForm &)> &)> change,
    std::function<void()> play, QWidget *parent)
    : QDialog(parent), m_form(form), m_dialogs(dialogs), m_change(std::move(change)),
      m_playSeries(std::move(play))
{
    setObjectName(QStringLiteral("PuzzleListDialog"));
    setWindowTitle(QStringLiteral("Arbeitsblatt mit mehreren Rätseln"));
    auto *layout = new QVBoxLayout(this);
    auto *explanation = new QLabel(
        QStringLiteral("Je Rätsel vier Volumen (Kanne A, B, C und Ziel), getrennt durch „;“ "
                       "oder eine neue Zeile, etwa „8 5 3 4; 9 7 4 2“. „kurz“ dahinter nimmt die "
                       "Lösung aus den kürzesten Wegen, „fest“ aus den festen Umfüllfolgen."),
        this);
    explanation->setWordWrap(true);
    explanation->setTextFormat(Qt::PlainText);
    layout->addWidget(explanation);
    m_list = new QPlainTextEdit(this);
    m_list->setObjectName(QStringLiteral("puzzleList"));
    m_list->setAccessibleName(QStringLiteral("Rätsel"));
    // Tab leaves the field instead of typing a tab, so the buttons can be reached by keyboard.
    m_list->setTabChangesFocus(true);
    explanation->setBuddy(m_list);
    layout->addWidget(m_list);
    m_error = new QLabel(this);
    m_error->setObjectName(QStringLiteral("puzzleListError"));
    m_error->setTextFormat(Qt::PlainText);
    m_error->setWordWrap(true);
    m_error->setStyleSheet(QStringLiteral("color: #a00000"));
    layout->addWidget(m_error);

    auto *buttons = new QDialogButtonBox(this);
    m_print = buttons->addButton(QStringLiteral("&Drucken …"), QDialogButtonBox::ActionRole);
    m_print->setObjectName(QStringLiteral("printPuzzles"));
    m_save =
        buttons->addButton(QStringLiteral("Als &PDF speichern …"), QDialogButtonBox::ActionRole);
    m_save->setObjectName(QStringLiteral("savePuzzles"));
    m_play = buttons->addButton(QStringLiteral("Als Rätsel&reihe spielen"),
                                QDialogButtonBox::ActionRole);
    m_play->setObjectName(QStringLiteral("playPuzzles"));
    buttons->addButton(QDialogButtonBox::Close);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_print, &QPushButton::clicked, this, &PuzzleListDialog::print);
    connect(m_save, &QPushButton::clicked, this, &PuzzleListDialog::save);
    connect(m_play, &QPushButton::clicked, this, [this] {
        // The error is checked at the click as well, so the series starts only with a list that
        // reads.
        if (m_form.puzzleList().error.empty())
            m_playSeries();
    });
    connect(m_list, &QPlainTextEdit::textChanged, this, [this] {
        // setPlainText() in showForm() also emits textChanged; without this return, showing the
        // form would count as an edit of it.
        if (m_showing)
            return;
        const std::string text = m_list->toPlainText().toStdString();
        // The text is captured by reference, so the callback has to run this function before it
        // returns.
        m_change([&text](KannenForm &f) { f.setPuzzleListText(text); });
    });
    resize(460, 300);
    showForm();
}

void PuzzleListDialog::showForm()
{
    m_showing = true;
    const QString text = QString::fromStdString(m_form.puzzleListText());
    // Setting the text moves the cursor to the start and clears the undo history, so it is left
    // alone while it already matches, as it does after the user's own typing.
    if (m_list->toPlainText() != text)
        m_list->setPlainText(text);
    const PuzzleList list = m_form.puzzleList();
    m_error->setText(QString::fromStdString(list.error));
    m_error->setVisible(!list.error.empty());
    // The error is also the field's description, so a screen reader can tell it with the field; it
    // becomes empty when the list reads.
    m_list->setAccessibleDescription(QString::fromStdString(list.error));
    // One command state governs printing, saving and playing alike.
    const bool acts = m_form.command(Command::PuzzleList).enabled;
    for (QPushButton *button : {m_print, m_save, m_play})
        button->setEnabled(acts);
    m_showing = false;
}

void PuzzleListDialog::print()
{
    // Read anew from the form, not from the text field, so the sheets match what the form holds.
    const PuzzleList list = m_form.puzzleList();
    if (list.error.empty())
        printWorksheet(m_dialogs, sheets(list.puzzles));
}

void PuzzleListDialog::save()
{
    const PuzzleList list = m_form.puzzleList();
    if (list.error.empty())
        saveWorksheet(m_dialogs, sheets(list.puzzles));
}
