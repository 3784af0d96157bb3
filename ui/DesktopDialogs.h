#pragma once
// The dialogs the menu opens, as functions so that tests answer them instead of blocking on a
// modal dialog, as ErrorBox does for the error box.

#include <QString>
#include <functional>
#include <memory>

class QFileDialog;
class QMessageBox;
class QPrinter;
class QWidget;

struct DesktopDialogs
{
    // The file to save to, or empty when the user cancels. `filters` as QFileDialog takes them;
    // `name` is the file name offered; `selectedFilter` comes in as the filter to offer first and
    // goes out as the one chosen.
    std::function<QString(const QString &title, const QString &filters, const QString &name,
                          QString *selectedFilter)>
        saveFileName;
    // The file to open, or empty when the user cancels; `filters` and `selectedFilter` as above.
    std::function<QString(const QString &title, const QString &filters, QString *selectedFilter)>
        openFileName;
    // Lets the user set up `printer`; false when the user cancels.
    std::function<bool(QPrinter &printer)> print;
    // A message box that says why something failed.
    std::function<void(const QString &title, const QString &text)> warning;
    // A question before something that cannot be taken back: true when the user takes `yes`,
    // the button that does it; the other one, which the box offers first, cancels.
    std::function<bool(const QString &title, const QString &text, const QString &yes)> question;
    // The box that names the program, its version and licence.
    std::function<void(const QString &title, const QString &text)> about;
};

// The platform's dialogs over `parent`: QFileDialog, QPrintDialog and QMessageBox. Every
// function that `dialogs` leaves empty is filled with its standard one.
[[nodiscard]] DesktopDialogs withStandardDialogs(DesktopDialogs dialogs, QWidget *parent);

// The suffix a filter such as "PNG-Bild (*.png)" names, "png"; empty for none.
[[nodiscard]] QString filterSuffix(const QString &filter);

// The platform's save dialog that withStandardDialogs opens: `name` offered (when not empty),
// `selectedFilter` offered first (when not empty), and a name typed without an extension gets
// the chosen filter's before the dialog checks for an existing file, so its overwrite question
// names the file to be written. Choosing another filter gives the name that filter's extension.
[[nodiscard]] std::unique_ptr<QFileDialog> saveFileDialog(QWidget *parent, const QString &title,
                                                          const QString &filters,
                                                          const QString &selectedFilter,
                                                          const QString &name = {});

// The "Über" box that withStandardDialogs opens: the program's icon beside `text` (plain text),
// with an OK button, the text kept clear of the box's right edge.
[[nodiscard]] std::unique_ptr<QMessageBox> aboutBox(QWidget *parent, const QString &title,
                                                    const QString &text);
