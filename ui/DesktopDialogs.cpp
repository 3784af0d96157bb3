/*
 * Supplies the platform's modal dialogs as callable functions. withStandardDialogs fills the empty
 * members of a DesktopDialogs with lambdas that open a dialog over the parent, wait for the user
 * and return the answer as a plain value. saveFileDialog and aboutBox only build their dialogs,
 * and the lambdas run them. The lambdas hold the parent through a QPointer, so they may outlive it
 * and then open their dialog without a parent.
 */
#include "DesktopDialogs.h"

#include <QFileDialog>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace {

// Logical pixels between the "Über" box's text and its right edge.
constexpr int kAboutRightMargin = 24;

} // namespace

QString filterSuffix(const QString &filter)
{
    // The last pattern counts: "Bilder (*.png *.jpg)" gives "jpg", with the closing bracket
    // chopped off below. A filter such as "Alle (*)" has no "*." and gives an empty suffix.
    const qsizetype star = filter.lastIndexOf(QLatin1String("*."));
    if (star < 0)
        return {};
    QString suffix = filter.mid(star + 2);
    suffix.chop(suffix.endsWith(u')') ? 1 : 0);
    return suffix;
}

std::unique_ptr<QFileDialog> saveFileDialog(QWidget *parent, const QString &title,
                                            const QString &filters, const QString &selectedFilter,
                                            const QString &name)
{
    auto dialog = std::make_unique<QFileDialog>(parent, title, QString(), filters);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    if (!selectedFilter.isEmpty())
        dialog->selectNameFilter(selectedFilter);
    if (!name.isEmpty())
        dialog->selectFile(name);
    QFileDialog *shown = dialog.get();
    // The connection below only hears of later choices, so the filter offered first needs its
    // suffix set here.
    shown->setDefaultSuffix(filterSuffix(shown->selectedNameFilter()));
    QObject::connect(shown, &QFileDialog::filterSelected, shown, [shown](const QString &filter) {
        shown->setDefaultSuffix(filterSuffix(filter));
    });
    return dialog;
}

std::unique_ptr<QMessageBox> aboutBox(QWidget *parent, const QString &title, const QString &text)
{
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(title);
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    box->setStandardButtons(QMessageBox::Ok);
    // actualSize may be smaller than the 64 pixels asked for but not larger, so a small icon is
    // not blown up.
    const QIcon icon = box->windowIcon();
    box->setIconPixmap(icon.pixmap(icon.actualSize(QSize(64, 64))));
    // The box wraps the text at its layout's right margin, by default as narrow as the one left
    // of the icon: the text would all but touch the edge.
    if (QLayout *layout = box->layout()) {
        QMargins margins = layout->contentsMargins();
        margins.setRight(kAboutRightMargin);
        layout->setContentsMargins(margins);
    }
    return box;
}

DesktopDialogs withStandardDialogs(DesktopDialogs dialogs, QWidget *parent)
{
    const QPointer<QWidget> owner(parent);
    if (!dialogs.saveFileName)
        dialogs.saveFileName = [owner](const QString &title, const QString &filters,
                                       const QString &name, QString *selectedFilter) {
            const std::unique_ptr<QFileDialog> dialog = saveFileDialog(
                owner, title, filters, selectedFilter ? *selectedFilter : QString(), name);
            // A cancelled dialog returns before selectedFilter is written, so the caller's filter
            // stays as it was.
            if (dialog->exec() != QDialog::Accepted)
                return QString();
            if (selectedFilter)
                *selectedFilter = dialog->selectedNameFilter();
            // value(0) gives an empty string for an empty list, which callers take as a cancel.
            return dialog->selectedFiles().value(0);
        };
    if (!dialogs.openFileName)
        dialogs.openFileName = [owner](const QString &title, const QString &filters,
                                       QString *selectedFilter) {
            return QFileDialog::getOpenFileName(owner, title, QString(), filters, selectedFilter);
        };
    if (!dialogs.print)
        dialogs.print = [owner](QPrinter &printer) {
            // The dialog writes the user's choices into the caller's printer, so they are still
            // there once the dialog is gone.
            QPrintDialog dialog(&printer, owner);
            return dialog.exec() == QDialog::Accepted;
        };
    if (!dialogs.warning)
        dialogs.warning = [owner](const QString &title, const QString &text) {
            QMessageBox::warning(owner, title, text);
        };
    if (!dialogs.question)
        dialogs.question = [owner](const QString &title, const QString &text, const QString &yes) {
            QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, owner);
            QPushButton *take = box.addButton(yes, QMessageBox::DestructiveRole);
            // Enter takes the default button and Escape the one with the reject role, so both keys
            // cancel.
            box.setDefaultButton(
                box.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole));
            box.exec();
            // Compared with the one button that agrees, so closing the box in another way counts
            // as no.
            return box.clickedButton() == take;
        };
    if (!dialogs.about)
        dialogs.about = [owner](const QString &title, const QString &text) {
            // The temporary pointer keeps the box alive until exec returns and deletes it at the
            // end of the statement.
            aboutBox(owner, title, text)->exec();
        };
    return dialogs;
}
