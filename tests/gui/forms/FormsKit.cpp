/*
 * Gives the form tests their common tools: one application for the process, the tab order of a
 * page, and a comparison of a page with a list of expected widgets. The comparison collects its
 * findings as readable sentences, so a test compares the result with an empty list and a failure
 * shows every difference at once.
 */
#include "tests/gui/forms/FormsKit.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTextEdit>

namespace FormsKit {

void ensureApplication()
{
    if (QApplication::instance())
        return;
    // Must be set before the application is built, as Qt picks its platform plugin then. A value
    // already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps referring to argc and argv for as long as it lives, so they are static
    // and not locals.
    static int argc = 1;
    static char name[] = "test_gui_forms";
    static char* argv[] = { name, nullptr };
    new QApplication(argc, argv);
}

QStringList items(const QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

QStringList focusChain(QWidget* first, int count)
{
    QStringList names;
    QWidget* at = first;
    for (int i = 0; i < count && at; ++i) {
        at = at->nextInFocusChain();
        // Skips widgets that tabbing does not stop at. The chain is a ring, so coming back to
        // first ends the walk, and fewer than count names may result; first itself is never
        // listed.
        while (at && at != first && !(at->focusPolicy() & Qt::TabFocus))
            at = at->nextInFocusChain();
        if (!at || at == first)
            break;
        names << at->objectName();
    }
    return names;
}

// Kinds without a case here, such as frames and combo boxes, give a null string, which equals an
// expected "".
static QString textOf(QObject* object)
{
    if (auto* label = qobject_cast<QLabel*>(object))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(object))
        return button->text();
    if (auto* edit = qobject_cast<QLineEdit*>(object))
        return edit->text();
    if (auto* box = qobject_cast<QGroupBox*>(object))
        return box->title();
    if (auto* text = qobject_cast<QTextEdit*>(object))
        return text->toPlainText();
    return QString();
}

QStringList mismatches(QWidget* form, const std::vector<SWidget>& widgets)
{
    QStringList faults;
    for (const SWidget& expected : widgets) {
        QObject* found = form->findChild<QObject*>(QString::fromLatin1(expected.name));
        if (!found) {
            faults << QStringLiteral("%1 missing").arg(QLatin1String(expected.name));
            continue;
        }
        // inherits also accepts subclasses, so a CLostFocusLineEdit passes as "QLineEdit".
        if (!found->inherits(expected.kind))
            faults << QStringLiteral("%1 is a %2, not a %3")
                          .arg(QLatin1String(expected.name), QLatin1String(found->metaObject()->className()),
                              QLatin1String(expected.kind));
        if (expected.text && textOf(found) != QString::fromUtf8(expected.text))
            faults << QStringLiteral("%1 reads \"%2\", not \"%3\"")
                          .arg(QLatin1String(expected.name), textOf(found), QString::fromUtf8(expected.text));
    }
    return faults;
}

} // namespace FormsKit
