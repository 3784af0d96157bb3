#pragma once
// The base of the window's Qt Test classes: the window under test and its controls, found by
// their object names.

#include "ListBox.h"
#include "PaintBox.h"
#include "Tform1.h"

#include <QObject>
#include <QTest>
#include <memory>

class FormTest : public QObject
{
protected:
    // The control named `name`; a test cannot go on without it.
    template<typename T> T *control(const char *name) const
    {
        T *found = m_form->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    ListBox *LBox1() const { return control<ListBox>("LBox1"); }
    ListBox *LBox2() const { return control<ListBox>("LBox2"); }
    PaintBox *PaintB1() const { return control<PaintBox>("PaintB1"); }

    // A new window on the screen, every message of its error box a failure.
    void showNewForm()
    {
        m_form = std::make_unique<Tform1>([](const QString &text) { QFAIL(qPrintable(text)); });
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }

    std::unique_ptr<Tform1> m_form;
};
