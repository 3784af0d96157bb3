#include "DesktopDialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>

QString filterSuffix(const QString &filter)
{
    const qsizetype star = filter.lastIndexOf(QLatin1String("*."));
    if (star < 0)
        return {};
    QString suffix = filter.mid(star + 2);
    suffix.chop(suffix.endsWith(u')') ? 1 : 0);
    return suffix;
}

std::unique_ptr<QFileDialog> saveFileDialog(QWidget *parent, const QString &title,
                                            const QString &filters, const QString &selectedFilter)
{
    auto dialog = std::make_unique<QFileDialog>(parent, title, QString(), filters);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    if (!selectedFilter.isEmpty())
        dialog->selectNameFilter(selectedFilter);
    QFileDialog *shown = dialog.get();
    shown->setDefaultSuffix(filterSuffix(shown->selectedNameFilter()));
    QObject::connect(shown, &QFileDialog::filterSelected, shown,
                     [shown](const QString &filter) { shown->setDefaultSuffix(filterSuffix(filter)); });
    return dialog;
}

DesktopDialogs withStandardDialogs(DesktopDialogs dialogs, QWidget *parent)
{
    const QPointer<QWidget> owner(parent);
    if (!dialogs.saveFileName)
        dialogs.saveFileName = [owner](const QString &title, const QString &filters,
                                       QString *selectedFilter) {
            const std::unique_ptr<QFileDialog> dialog = saveFileDialog(
                owner, title, filters, selectedFilter ? *selectedFilter : QString());
            if (dialog->exec() != QDialog::Accepted)
                return QString();
            if (selectedFilter)
                *selectedFilter = dialog->selectedNameFilter();
            return dialog->selectedFiles().value(0);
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
