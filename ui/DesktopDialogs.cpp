#include "DesktopDialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>

DesktopDialogs withStandardDialogs(DesktopDialogs dialogs, QWidget *parent)
{
    const QPointer<QWidget> owner(parent);
    if (!dialogs.saveFileName)
        dialogs.saveFileName = [owner](const QString &title, const QString &filters,
                                       QString *selectedFilter) {
            return QFileDialog::getSaveFileName(owner, title, QString(), filters, selectedFilter);
        };
    if (!dialogs.print)
        dialogs.print = [owner](QPrinter &printer) {
            QPrintDialog dialog(&printer, owner);
            return dialog.exec() == QDialog::Accepted;
        };
    if (!dialogs.warning)
        dialogs.warning = [owner](const QString &title, const QString &text) {
            QMessageBox::warning(owner, title, text);
        };
    if (!dialogs.about)
        dialogs.about = [owner](const QString &title, const QString &text) {
            QMessageBox::about(owner, title, text);
        };
    return dialogs;
}
