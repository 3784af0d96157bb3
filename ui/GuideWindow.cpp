#include "GuideWindow.h"

#include "MainMenu.h"
#include "ProgramTexts.h"

#include <QTextBrowser>
#include <QVBoxLayout>

QString guideHtml()
{
    return QString::fromStdString(::guideHtml(windowCommandWords()));
}

GuideWindow::GuideWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("GuideWindow"));
    setWindowTitle(QStringLiteral("Kannenspiel – Anleitung"));
    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("GuideText"));
    m_browser->setAccessibleName(QStringLiteral("Anleitung"));
    m_browser->setOpenLinks(false);
    m_browser->setHtml(guideHtml());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_browser);
    resize(520, 560);
}

QString GuideWindow::text() const
{
    return m_browser->toPlainText();
}
