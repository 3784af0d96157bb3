#pragma once
// The base of the desktop tests (DesktopMenuTest.cpp, DesktopFilesTest.cpp and the others, one
// program per topic): what the window offers beyond its fixed client area, driven through its
// real controls and actions, found by their object names; the dialogs are answered by the test.

#include "AboutText.h"
#include "CutOffToolTip.h"
#include "DesktopDialogs.h"
#include "DiagramImage.h"
#include "DiagramVolumes.h"
#include "FileSizeLimit.h"
#include "FormTest.h"
#include "GameMode.h"
#include "GuideWindow.h"
#include "LatticeGeometry.h"
#include "ListBox.h"
#include "MainMenu.h"
#include "PaintBox.h"
#include "PdfText.h"
#include "PlainToolTip.h"
#include "QtPaintValues.h"
#include "QtTranslations.h"
#include "SolutionSteps.h"
#include "StepMark.h"
#include "Tform1.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QScreen>
#include <QShortcut>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <fcntl.h>
#include <functional>
#include <map>
#include <memory>
#include <unistd.h>

inline constexpr QRgb kRed = 0xFF0000, kYellow = 0xFFFF00;

inline QString solution(int a, int b, int c, int pours)
{
    return QStringLiteral("(%1,%2,%3)\t%4 Umfüllungen").arg(a).arg(b).arg(c).arg(pours);
}

// What a tooltip shows of `tip`, read as the tooltip's label reads it: as HTML where
// Qt::mightBeRichText() takes it for HTML, else as plain text.
struct ShownToolTip
{
    QString text;
    bool bold = false;
    bool image = false;
    QStringList loaded; // the resources the HTML asked for
};

class RecordingDocument : public QTextDocument
{
public:
    QStringList loaded;

protected:
    QVariant loadResource(int, const QUrl &name) override
    {
        loaded << name.toString();
        return {};
    }
};

inline ShownToolTip shownToolTip(const QString &tip)
{
    RecordingDocument document;
    if (Qt::mightBeRichText(tip))
        document.setHtml(tip);
    else
        document.setPlainText(tip);
    (void)document.size(); // lays it out, which loads its images
    ShownToolTip shown;
    shown.text = document.toPlainText();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            shown.bold = shown.bold || format.fontWeight() > QFont::Normal;
            shown.image = shown.image || format.isImageFormat();
        }
    }
    shown.loaded = document.loaded;
    return shown;
}

class DesktopTest : public FormTest
{
    Q_OBJECT

protected:
    QAction *action(const char *name) const { return control<QAction>(name); }

    void clickRow(ListBox *list, int row)
    {
        const int y = (row - list->topRow()) * list->itemHeight() + list->itemHeight() / 2;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(20, y));
    }
    void retype(const char *editName, const QString &text)
    {
        auto *target = control<QLineEdit>(editName);
        target->selectAll();
        QTest::keyClicks(target, text);
    }

    // The diagram as PaintB1 shows it, at one image pixel per logical pixel.
    QImage shownDiagram() const
    {
        const QImage &image = PaintB1()->image();
        if (image.devicePixelRatio() == 1.0)
            return image;
        return image.scaled(PaintB1()->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    QRgb diagramPixel(QPoint p) const
    {
        const QImage &image = PaintB1()->image();
        const qreal ratio = image.devicePixelRatio();
        return image.pixel(int(p.x() * ratio), int(p.y() * ratio)) & 0xFFFFFFu;
    }
    // The picture without a step mark: what the window showed before it had one.
    QImage unmarkedDiagram(const StepSequence *steps,
                           const DiagramVolumes &volumes = {8, 5, 3, 4}) const
    {
        return renderDiagram(PaintB1()->size(), volumes, steps, PaintB1()->devicePixelRatioF());
    }

    QString file(const QString &name) const { return m_dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_dir;
    QStringList m_errors;
    // The dialogs' answers and what they were asked.
    QString m_saveAs;
    QString m_saveFilter;
    QString m_offeredFilters;
    QString m_offeredName;
    QString m_printTo; // the print dialog is cancelled while this is empty
    QStringList m_warnings;
    QStringList m_abouts;

private slots:
    void initTestCase()
    {
        // As the program does at its start.
        QApplication::setApplicationDisplayName(QStringLiteral("Kannenspiel"));
        QVERIFY(installQtTranslations());
    }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_errors.clear();
        m_warnings.clear();
        m_abouts.clear();
        m_saveAs.clear();
        m_saveFilter.clear();
        m_offeredName.clear();
        m_printTo.clear();
        DesktopDialogs dialogs;
        dialogs.saveFileName = [this](const QString &, const QString &filters, const QString &name,
                                      QString *selectedFilter) {
            m_offeredFilters = filters;
            m_offeredName = name;
            if (selectedFilter && !m_saveFilter.isEmpty())
                *selectedFilter = m_saveFilter;
            return m_saveAs;
        };
        dialogs.print = [this](QPrinter &printer) {
            if (m_printTo.isEmpty())
                return false;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(m_printTo);
            return true;
        };
        dialogs.warning = [this](const QString &title, const QString &text) {
            m_warnings << title + u'|' + text;
        };
        dialogs.about = [this](const QString &title, const QString &text) {
            m_abouts << title + u'|' + text;
        };
        m_form = std::make_unique<Tform1>([this](const QString &text) { m_errors << text; },
                                          std::move(dialogs));
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        QApplication::clipboard()->clear();
    }

    void cleanup()
    {
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join(u'\n')));
        m_form.reset();
        m_dir.reset();
    }
};
