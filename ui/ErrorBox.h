#pragma once
// What becomes of an exception that escapes an event handler: its text is shown in the standard
// error box and the program goes on. The box is a function so that tests can record the text
// instead of blocking on a modal dialog.

#include <QString>
#include <functional>

class QWidget;

using ErrorBox = std::function<void(const QString &text)>;

// The standard error box: a critical message box over `parent`, titled with the application's
// display name.
[[nodiscard]] ErrorBox standardErrorBox(QWidget *parent);

// Runs `handler`. An exception escaping it is shown by `errorBox` and goes no further.
void runHandler(const ErrorBox &errorBox, const std::function<void()> &handler);
