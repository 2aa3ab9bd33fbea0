/*
 * Keeps keyboard focus away from widgets lying under a panel while that panel is shown. Each
 * covered widget has one watch object, which filters the show and hide events of the panels
 * registered over it. The first panel shown lowers the focus policies and saves the old ones; when
 * the last one hides, they are put back.
 */
#include "gui/shell/CoveredKeys.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// isAncestorOf does not count a widget as its own ancestor, so equality is tested first.
bool within(const QWidget* widget, const QWidget* ancestor)
{
    return widget == ancestor || ancestor->isAncestorOf(widget);
}

// The covers registered over one widget and the focus policies they took from it. A child of that widget, so
// it goes with it.
class CCoverWatch : public QObject
{
public:
    explicit CCoverWatch(QWidget* under)
        : QObject(under)
        , m_under(under)
    {
    }

    // One watch per widget matters: a second one would save policies the first had already
    // lowered. The class has no Q_OBJECT, hence dynamic_cast.
    static CCoverWatch* of(QWidget* under)
    {
        for (QObject* child : under->children())
            if (auto* watch = dynamic_cast<CCoverWatch*>(child))
                return watch;
        return new CCoverWatch(under);
    }

    void watch(QWidget* cover)
    {
        if (std::find(m_covers.begin(), m_covers.end(), cover) != m_covers.end())
            return;
        m_covers.push_back(cover);
        cover->installEventFilter(this);
        // The cover is being destroyed, so it is compared by address alone. It leaves m_covers
        // before hidden() runs, and hidden() restores the policies even if the cover was still
        // counted as shown.
        connect(cover, &QObject::destroyed, this, [this](QObject* gone) {
            m_covers.erase(std::remove(m_covers.begin(), m_covers.end(), gone), m_covers.end());
            hidden(gone);
        });
        // A cover that is already visible sends no Show event for this registration.
        if (cover->isVisible())
            shown(cover);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            shown(static_cast<QWidget*>(watched));
        else if (event->type() == QEvent::Hide)
            hidden(watched);
        return false;
    }

private:
    bool inCover(const QWidget* widget) const
    {
        return std::any_of(m_covers.begin(), m_covers.end(),
            [widget](const QObject* cover) { return within(widget, static_cast<const QWidget*>(cover)); });
    }

    void shown(QWidget* cover)
    {
        if (std::find(m_shown.begin(), m_shown.end(), cover) == m_shown.end())
            m_shown.push_back(cover);
        // Policies are taken once for all covers shown together. Taking them again for a second
        // cover would save the lowered values as if they were the originals.
        if (!m_kept) {
            m_kept = true;
            QList<QWidget*> widgets = m_under->findChildren<QWidget*>();
            widgets.prepend(m_under);
            for (QWidget* widget : widgets) {
                const Qt::FocusPolicy policy = widget->focusPolicy();
                if (policy == Qt::NoFocus || inCover(widget))
                    continue;
                m_taken.emplace_back(widget, policy);
                // StrongFocus becomes ClickFocus, so clicking still works; TabFocus alone becomes
                // NoFocus.
                widget->setFocusPolicy((policy & Qt::ClickFocus) ? Qt::ClickFocus : Qt::NoFocus);
            }
        }
        // Keys typed next are for the panel the user now sees, not for what it hides.
        QWidget* focus = QApplication::focusWidget();
        // Focus moves only when a covered widget holds it; focus elsewhere, or already inside a
        // cover, stays put.
        if (!focus || !within(focus, m_under) || inCover(focus))
            return;
        if (QWidget* stop = firstStop(cover))
            stop->setFocus(Qt::OtherFocusReason);
        else
            focus->clearFocus();
    }

    void hidden(QObject* cover)
    {
        m_shown.erase(std::remove(m_shown.begin(), m_shown.end(), cover), m_shown.end());
        if (!m_shown.empty() || !m_kept)
            return;
        m_kept = false;
        // The guarded pointer is null for a widget deleted while it was covered.
        for (const auto& [widget, policy] : m_taken)
            if (widget)
                widget->setFocusPolicy(policy);
        m_taken.clear();
    }

    // The field the panel had last, else its first stop along the window's Tab chain.
    static QWidget* firstStop(QWidget* cover)
    {
        if (QWidget* last = cover->focusWidget(); last && last != cover && last->isVisible() && last->isEnabled())
            return last;
        // The focus chain is a ring, so coming back to the cover means that no stop was found.
        for (QWidget* widget = cover->nextInFocusChain(); widget && widget != cover;
             widget = widget->nextInFocusChain())
            if (cover->isAncestorOf(widget) && widget->isVisible() && widget->isEnabled() && !widget->focusProxy()
                && (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus)
                return widget;
        return nullptr;
    }

    QWidget* m_under;
    std::vector<QObject*> m_covers;
    std::vector<QObject*> m_shown;
    bool m_kept = false;
    std::vector<std::pair<QPointer<QWidget>, Qt::FocusPolicy>> m_taken;
};

} // namespace

namespace CoveredKeys {

void keepOffWhileShown(QWidget* cover, QWidget* under)
{
    // A widget inside the cover itself is refused. The reverse, a cover inside the widget it
    // covers, is allowed, and inCover leaves its fields alone.
    if (cover && under && !within(under, cover))
        CCoverWatch::of(under)->watch(cover);
}

} // namespace CoveredKeys
