/*
 * Runs event handlers so that an escaping exception ends as a message and does not unwind into
 * Qt's event loop.
 */
#include "ErrorBox.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <exception>

ErrorBox standardErrorBox(QWidget *parent)
{
    return [owner = QPointer<QWidget>(parent)](const QString &text) {
        QMessageBox::critical(owner, QGuiApplication::applicationDisplayName(), text);
    };
}

void runHandler(const ErrorBox &errorBox, const std::function<void()> &handler)
{
    QString text;
    try {
        handler();
        return;
    } catch (const std::exception &error) {
        text = QString::fromLocal8Bit(error.what());
    } catch (...) {
        text = QStringLiteral("Unbekannter Fehler");
    }
    // The exception has ended here either way; with an empty box nobody is told of it.
    if (errorBox)
        errorBox(text);
}
