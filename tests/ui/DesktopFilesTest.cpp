// Saving the diagram: the formats, the names offered, a cancelled or failed save, the dialog.

#include "DesktopTest.h"

// Drives the window's save and print actions and checks the files, offered names and warnings they
// leave behind. A test puts the answer to the file dialog into m_saveAs, m_saveFilter or m_printTo
// before it triggers an action, then reads m_warnings, m_offeredName and m_offeredFilters. The
// failure test breaks the same actions in three ways and checks the reason each warning gives. The
// last two tests skip the actions and operate the dialog from saveFileDialog directly.
class DesktopFilesTest : public DesktopTest
{
    Q_OBJECT

private slots:
    void saveDiagram_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("filter"); // the filter chosen in the dialog
        QTest::addColumn<QString>("written");
        QTest::newRow("png") << "d.png"
                             << ""
                             << "d.png";
        QTest::newRow("svg") << "d.svg"
                             << ""
                             << "d.svg";
        QTest::newRow("pdf") << "d.pdf"
                             << ""
                             << "d.pdf";
        QTest::newRow("extension in capitals") << "D.SVG"
                                               << ""
                                               << "D.SVG";
        QTest::newRow("no extension: the filter's") << "diagram"
                                                    << "PDF-Dokument (*.pdf)"
                                                    << "diagram.pdf";
    }

    void saveDiagram()
    {
        QFETCH(QString, name);
        QFETCH(QString, filter);
        QFETCH(QString, written);
        // Selecting the first solution puts its path into the diagram; the PNG comparison below
        // relies on that row being the state 4, 4, 0.
        clickRow(LBox1(), 0);
        m_saveAs = file(name);
        m_saveFilter = filter;
        action("actionSaveDiagram")->trigger();
        // Checked before the file itself, so a failed save reports its own warning text instead of
        // just a missing file.
        QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join(u'\n')));
        QVERIFY(m_offeredFilters.contains(QLatin1String("*.png")));
        QVERIFY(m_offeredFilters.contains(QLatin1String("*.svg")));
        QVERIFY(m_offeredFilters.contains(QLatin1String("*.pdf")));
        const QString path = file(written);
        QVERIFY(QFile::exists(path));
        // Takes what follows the last dot, in lower case: "D.SVG" gives "svg" and is checked as an
        // SVG, while the file must still exist under its capitals.
        const QString suffix = written.section(u'.', -1).toLower();
        if (suffix == QLatin1String("png")) {
            // The picture the window shows, path included, at the paint box's size.
            const QImage saved(path);
            QCOMPARE(saved.size(), QSize(713, 685));
            // The expected picture is rendered here from volumes and steps, not taken from the
            // window. Both sides are converted to one pixel format because images of different
            // formats compare as unequal.
            QCOMPARE(saved.convertToFormat(QImage::Format_RGB32),
                     renderDiagram(QSize(713, 685), {8, 5, 3, 4},
                                   solutionSteps(8, 5, 3, CanState{4, 4, 0}).get()));
        } else if (suffix == QLatin1String("svg")) {
            const QSvgRenderer svg(path);
            QVERIFY(svg.isValid());
            QCOMPARE(svg.viewBox(), QRect(0, 0, 713, 685));
        } else {
            QCOMPARE(pdfPages(path), 1);
        }
    }

    // The files name the volumes they are made for, in the name offered and in their title.
    void filesNameTheVolumes_data()
    {
        QTest::addColumn<QString>("actionName");
        QTest::addColumn<QString>("offered"); // empty: printed, no file name offered
        QTest::addColumn<QString>("title");
        QTest::newRow("diagram") << "actionSaveDiagram"
                                 << "kannenspiel-12-5-3-4.png"
                                 << "Kannenspiel 12, 5, 3, 4";
        QTest::newRow("worksheet") << "actionSaveWorksheet"
                                   << "kannenspiel-12-5-3-4-arbeitsblatt.pdf"
                                   << "Kannenspiel 12, 5, 3, 4 – Arbeitsblatt";
        QTest::newRow("printed worksheet") << "actionPrintWorksheet"
                                           << ""
                                           << "Kannenspiel 12, 5, 3, 4 – Arbeitsblatt";
    }

    void filesNameTheVolumes()
    {
        QFETCH(QString, actionName);
        QFETCH(QString, offered);
        QFETCH(QString, title);
        // Only the first volume changes, from 8 to 12, so a name or title built from the starting
        // volumes fails.
        retype("Edit1", "12");
        // The .pdf name also serves the diagram action, whose offered name ends in .png: the title
        // is read with a PDF tool, so the diagram must be written as PDF here.
        const QString path = file("named.pdf");
        m_saveAs = path;
        m_printTo = path;
        action(actionName.toLatin1().constData())->trigger();
        QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join(u'\n')));
        QCOMPARE(m_offeredName, offered);
        QString read;
        // Cuts the six characters of "Title:" and the padding after them. Without such a line the
        // title stays empty and the comparison fails.
        for (const QString &line : runTool(KANNEN_PDFINFO, {path}).split(u'\n')) {
            if (line.startsWith(QLatin1String("Title:")))
                read = line.mid(6).trimmed();
        }
        QCOMPARE(read, title);
    }

    // Neither m_saveAs nor m_printTo is set, which makes each action run as if its dialog had been
    // cancelled.
    void cancelledSaveWritesNothing()
    {
        action("actionSaveDiagram")->trigger();
        action("actionSaveWorksheet")->trigger();
        action("actionPrintWorksheet")->trigger();
        QVERIFY(m_warnings.isEmpty());
        QVERIFY(QDir(m_dir->path()).isEmpty());
    }

    void failedSaveKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("actionName");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("warning");
        QTest::newRow("diagram png") << "actionSaveDiagram"
                                     << "d.png"
                                     << "Das Diagramm konnte nicht gespeichert werden.";
        QTest::newRow("diagram pdf") << "actionSaveDiagram"
                                     << "d.pdf"
                                     << "Das Diagramm konnte nicht gespeichert werden.";
        QTest::newRow("worksheet") << "actionSaveWorksheet"
                                   << "w.pdf"
                                   << "Das Arbeitsblatt konnte nicht gespeichert werden.";
    }

    void failedSaveKeepsTheOldFile()
    {
        QFETCH(QString, actionName);
        QFETCH(QString, name);
        QFETCH(QString, warning);
        m_saveAs = file(name);
        {
            QFile old(m_saveAs);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        {
            // The limit object lives only while the action runs; reading the file back and the
            // later cases happen outside its scope.
            const FileSizeLimit limit(64);
            action(actionName.toLatin1().constData())->trigger();
        }
        // Exactly one warning is expected per failure, which is why the list is cleared before
        // each further case.
        QCOMPARE(m_warnings.size(), 1);
        QVERIFY2(m_warnings[0].contains(warning), qPrintable(m_warnings[0]));
        QVERIFY2(m_warnings[0].contains(m_saveAs), qPrintable(m_warnings[0]));
        QVERIFY2(m_warnings[0].endsWith(QStringLiteral("Grund: Datei zu groß")),
                 qPrintable(m_warnings[0]));
        // The three old bytes must survive, so a save may not truncate the target before the new
        // content is written completely.
        QFile kept(m_saveAs);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("old"));

        // A directory that does not exist.
        m_warnings.clear();
        m_saveAs = file("missing/" + name);
        action(actionName.toLatin1().constData())->trigger();
        QCOMPARE(m_warnings.size(), 1);
        QVERIFY2(m_warnings[0].endsWith(QStringLiteral("Grund: Datei oder Ordner nicht vorhanden")),
                 qPrintable(m_warnings[0]));
        QVERIFY(!QFile::exists(m_saveAs));

        // A name the file dialog shows for one that is not valid UTF-8 on disk.
        m_warnings.clear();
        // The path is built as bytes because a QString would be encoded to valid UTF-8. The byte
        // E4 opens a three-byte sequence, and the ASCII letter after it breaks that sequence.
        const QByteArray raw = QFile::encodeName(m_dir->path()) + "/\xe4" + name.toLatin1();
        // O_EXCL makes the call fail if the name already exists, so the unlink below removes only
        // what was created here.
        const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        QVERIFY(fd >= 0);
        ::close(fd);
        // U+FFFD is what decoding puts in place of the bad byte. Encoded again it is a different,
        // valid name, so a plain save would create a second file; the last check rules that out.
        m_saveAs = file(u'\uFFFD' + name);
        action(actionName.toLatin1().constData())->trigger();
        ::unlink(raw.constData());
        QCOMPARE(m_warnings.size(), 1);
        QVERIFY2(m_warnings[0].endsWith(
                     QStringLiteral("Grund: Dateiname in der Kodierung des Dateisystems ungültig")),
                 qPrintable(m_warnings[0]));
        QVERIFY(!QFile::exists(m_saveAs));
    }

    // The dialog offers the name it is given, its extension following the filter chosen.
    void saveDialogOffersTheName()
    {
        const QString filters =
            QStringLiteral("PNG-Bild (*.png);;SVG-Grafik (*.svg);;PDF-Dokument (*.pdf)");
        const std::unique_ptr<QFileDialog> dialog =
            saveFileDialog(m_form.get(), QStringLiteral("Diagramm speichern"), filters,
                           QStringLiteral("PNG-Bild (*.png)"), "kannenspiel-8-5-3-4.png");
        // The child widgets looked up below by object name exist only in Qt's own dialog, not in a
        // native one.
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        dialog->setDirectory(m_dir->path());
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        QCOMPARE(name->text(), QStringLiteral("kannenspiel-8-5-3-4.png"));
        auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        QVERIFY(types);
        // Down moves the closed combo box on by one entry, here from PNG to SVG.
        QTest::keyClick(types, Qt::Key_Down);
        QCOMPARE(name->text(), QStringLiteral("kannenspiel-8-5-3-4.svg"));
        QTest::keyClick(types, Qt::Key_Down);
        QCOMPARE(name->text(), QStringLiteral("kannenspiel-8-5-3-4.pdf"));
    }

    // A name typed without an extension gets the chosen filter's in the dialog, so the dialog's
    // question about an existing file covers the file that will be written.
    void saveDialogAsksAboutTheFinalName()
    {
        {
            // An empty file is enough: the question about overwriting depends only on the name
            // being taken.
            QFile old(file("x.png"));
            QVERIFY(old.open(QIODevice::WriteOnly));
        }
        const QString filters =
            QStringLiteral("PNG-Bild (*.png);;SVG-Grafik (*.svg);;PDF-Dokument (*.pdf)");
        const std::unique_ptr<QFileDialog> dialog =
            saveFileDialog(m_form.get(), QStringLiteral("Diagramm speichern"), filters,
                           QStringLiteral("PNG-Bild (*.png)"));
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        dialog->setDirectory(m_dir->path());
        QCOMPARE(dialog->defaultSuffix(), QStringLiteral("png"));
        // Another filter chosen: its suffix.
        auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        QVERIFY(types);
        QTest::keyClick(types, Qt::Key_Down);
        QCOMPARE(dialog->defaultSuffix(), QStringLiteral("svg"));
        // Back to PNG, so that the bare "x" typed next becomes x.png, the file that exists.
        QTest::keyClick(types, Qt::Key_Up);
        QCOMPARE(dialog->defaultSuffix(), QStringLiteral("png"));

        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))
            ->setText(QStringLiteral("x"));
        QString asked;
        QTimer answer;
        // The question box runs its own event loop inside accept(), so only something started
        // beforehand can answer it. The timer repeats every 10 ms; ticks that come before the box
        // is up find no QMessageBox and do nothing.
        connect(&answer, &QTimer::timeout, this, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                // The text is read first, as the click on "No" closes the box.
                asked = box->text();
                box->button(QMessageBox::No)->click();
            }
        });
        answer.start(10);
        // open() returns at once, unlike exec(), so the test can go on to accept the dialog while
        // it is shown.
        dialog->open();
        // accept() is protected in QFileDialog but public in QDialog. Being virtual, the call
        // through the base still runs the file dialog's own version, with suffix and question.
        static_cast<QDialog *>(dialog.get())->accept(); // the dialog's "Speichern"
        answer.stop();
        // If no question came up, the text is still empty and this fails.
        QVERIFY2(asked.contains(QStringLiteral("x.png")), qPrintable(asked));
        QVERIFY(dialog->isVisible()); // "No": the dialog stays for another name
        dialog->reject();
    }
};

QTEST_MAIN(DesktopFilesTest)
#include "DesktopFilesTest.moc"
