/*
 * Gives the controls of a form German names and descriptions for assistive technology, and passes
 * on changed status words. describeControls looks each control up by its object name, so it has to
 * run after the form's children exist and carry those names; a control that is not found is
 * skipped. It also installs a factory that presents the paint box as a graphic. announce works on
 * its own and can be called again and again.
 */
#include "Accessibility.h"

#include "UpDown.h"

#include <QAccessible>
#include <QAccessibleEvent>
#include <QAccessibleWidget>
#include <QLabel>
#include <QToolButton>
#include <QWidget>

namespace {

// The paint box is a picture to assistive technology, not an empty pane.
QAccessibleInterface *diagramInterface(const QString &className, QObject *object)
{
    // Qt asks the factories for each class name up the object's inheritance, so the null below
    // leaves other widgets to Qt's own interfaces.
    if (className == QLatin1String("PaintBox") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    return nullptr;
}

// Searches all levels below the form; null when no descendant has both this name and this type.
template<typename T> T *child(QWidget &form, const char *name)
{
    return form.findChild<T *>(QLatin1String(name));
}

void describe(QWidget *widget, const QString &name, const QString &description = {})
{
    if (!widget)
        return;
    widget->setAccessibleName(name);
    // Without a description the widget keeps the one it has.
    if (!description.isEmpty())
        widget->setAccessibleDescription(description);
}

} // namespace

void announce(QWidget &status, const QString &words)
{
    // A new description tells of itself; the same words again need the event told. The AT-SPI
    // bridge passes it on as the status's changed description (a value change it drops for a
    // text box).
    if (status.accessibleDescription() != words) {
        status.setAccessibleDescription(words);
        // Returning here keeps new words from being told twice, once by the setter and once by the
        // event below.
        return;
    }
    QAccessibleEvent described(&status, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
}

void describeControls(QWidget &form)
{
    // The static's initialiser runs once however many forms are described, so the factory is not
    // installed again for each.
    static const bool installed = [] {
        QAccessible::installFactory(diagramInterface);
        return true;
    }();
    (void)installed;

    struct Volume
    {
        const char *edit;
        const char *upDown;
        QString name;
        QString description;
    };
    const Volume volumes[] = {
        {"Edit1", "UpDown1", QStringLiteral("Volumen Kanne A"),
         QStringLiteral("Was Kanne A fasst; sie ist zu Beginn voll.")},
        {"Edit2", "UpDown2", QStringLiteral("Volumen Kanne B"),
         QStringLiteral("Was Kanne B fasst; sie ist zu Beginn leer.")},
        {"Edit3", "UpDown3", QStringLiteral("Volumen Kanne C"),
         QStringLiteral("Was Kanne C fasst; sie ist zu Beginn leer.")},
        {"Edit4", "UpDown4", QStringLiteral("Zielvolumen"),
         QStringLiteral("Was am Ende in einer der Kannen sein soll.")},
    };
    for (const Volume &v : volumes) {
        describe(child<QWidget>(form, v.edit), v.name, v.description);
        // The parts are named from the volume's name, so a reader says "Volumen Kanne A um 1
        // erhöhen" and the four pairs of buttons can be told apart.
        if (auto *upDown = child<UpDown>(form, v.upDown)) {
            describe(upDown, v.name + QStringLiteral(" einstellen"));
            describe(upDown->upButton(), v.name + QStringLiteral(" um 1 erhöhen"));
            describe(upDown->downButton(), v.name + QStringLiteral(" um 1 verringern"));
        }
    }
    describe(child<QWidget>(form, "Memo1"), QStringLiteral("Aufgabe"));
    describe(child<QWidget>(form, "LBox1"), QStringLiteral("Lösungsmöglichkeiten"),
             QStringLiteral("Jede erreichbare Verteilung mit dem Zielvolumen und ihre Zahl der "
                            "Umfüllungen. Eine Auswahl zeigt ihre Schritte."));
    describe(child<QWidget>(form, "LBox2"), QStringLiteral("Schritte der ausgewählten Lösung"),
             QStringLiteral("Inhalt der Kannen A, B und C vor der ersten und nach jeder "
                            "Umfüllung. Eine Auswahl markiert den Schritt im Diagramm."));
    describe(child<QWidget>(form, "PaintB1"), QStringLiteral("Diagramm"));

    // The captions name what they stand above, for a reader that follows labels.
    const std::pair<const char *, const char *> captions[] = {
        {"Label4", "Edit4"}, {"Label3", "LBox1"}, {"Label5", "LBox2"}};
    for (const auto &[label, target] : captions) {
        // A target that is not found passes null, which leaves the caption without a buddy.
        if (auto *caption = child<QLabel>(form, label))
            caption->setBuddy(child<QWidget>(form, target));
    }
}
