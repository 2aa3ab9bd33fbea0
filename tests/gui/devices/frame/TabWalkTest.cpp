#include "tests/gui/devices/DeviceWindowKit.h"

#include "cli/engine/ConsoleLine.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/Device.h"
#include "engine/devices/HalvoDevice.h"
#include "engine/devices/Pc.h"
#include "engine/devices/catalogue/Module.h"
#include "engine/devices/catalogue/ModuleDescriptor.h"
#include "engine/ports/Module.h"
#include "gui/devices/frame/DeviceWindowRegistry.h"
#include "gui/devices/frame/FamilyDialogs.h"
#include "gui/devices/homerouter/HomeRouterWebFrame.h"
#include "gui/devices/pc/WorkstationDialog.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QTreeWidget>

#include <algorithm>
#include <climits>
#include <cstdlib>

// Tab on a page of a device window walks the page's fields in the order they are drawn, and the check a field
// makes when it is left keeps the keyboard on the page when it takes the entry: from the page's first field,
// each Tab lands on the page's next field, with an address typed into every address field, and again with
// every address field emptied. From the last field Tab goes on to the window's own stops and comes back to the
// first field, never reaching a widget that is hidden or lies under another.
//
// Drawn order, by the fields' geometry on the page: top to bottom, then left to right. Fields whose vertical
// middles lie within the height of a row's first field stand on its row, so a label and its field, or fields
// side by side, are read left to right, and a row lower down comes after the whole row above it. A list or
// table standing beside two rows or more is a column of its own: read before those rows when it stands on
// their left, after them when on their right. A frame that takes the focus comes before what it holds, and
// radio buttons that exclude each other are one stop, as Tab makes them.
namespace TabWalkCases {

namespace {

using DeviceWindowKit::CDeviceWindowTest;
using DeviceWindowKit::EWindow;
using DeviceWindowKit::SWindow;

// The stops Tab makes on the way through a window: what Qt itself gives the focus to.
bool isTabStop(QWidget* widget, QWidget* page)
{
    return widget->isVisible() && widget->isEnabled()
        && (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !widget->focusProxy()
        && widget->window() == page->window() && !widget->isWindow();
}

QRect drawnRect(QWidget* widget, QWidget* page)
{
    return QRect(widget->mapTo(page, QPoint(0, 0)), widget->size());
}

// Radio buttons that exclude each other are one stop, as Tab treats them: the chosen one takes the focus.
QWidget* choiceOf(QWidget* widget)
{
    auto* radio = qobject_cast<QRadioButton*>(widget);
    if (!radio)
        return nullptr;
    if (QButtonGroup* group = radio->group(); group && group->exclusive())
        return group->buttons().size() > 1 ? radio->parentWidget() : nullptr;
    if (!radio->autoExclusive())
        return nullptr;
    int siblings = 0;
    for (QRadioButton* other : radio->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        siblings += other->autoExclusive() && !other->group() ? 1 : 0;
    return siblings > 1 ? radio->parentWidget() : nullptr;
}

QString nameOf(QWidget* widget, QWidget* page)
{
    if (!widget)
        return QStringLiteral("(none)");
    if (widget != page && !page->isAncestorOf(widget))
        return QStringLiteral("out:") + widget->objectName() + QLatin1Char('/')
            + QString::fromLatin1(widget->metaObject()->className());
    QString name = widget->objectName();
    for (QWidget* up = widget->parentWidget(); name.isEmpty() && up && up != page; up = up->parentWidget())
        name
            = up->objectName() + QStringLiteral(">") + QString::fromLatin1(widget->metaObject()->className());
    if (QWidget* choice = choiceOf(widget)) {
        QStringList names;
        for (QRadioButton* radio : choice->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
            if (choiceOf(radio) == choice)
                names << radio->objectName();
        name = QStringLiteral("(") + names.join(QLatin1Char('|')) + QStringLiteral(")");
    }
    return name;
}

// The page's stops in drawn order, a choice of radio buttons once where its first button stands. A stop that
// holds others (a frame under hot spots) is drawn first, just before what it holds.
QStringList drawnOrder(QWidget* page)
{
    std::vector<QWidget*> stops;
    std::vector<QWidget*> holders;
    for (QWidget* widget : page->findChildren<QWidget*>())
        if (isTabStop(widget, page))
            stops.push_back(widget);
    for (QWidget* widget : stops)
        if (std::any_of(stops.begin(), stops.end(),
                [widget](QWidget* other) { return other != widget && widget->isAncestorOf(other); }))
            holders.push_back(widget);
    stops.erase(
        std::remove_if(stops.begin(), stops.end(),
            [&holders](QWidget* w) { return std::find(holders.begin(), holders.end(), w) != holders.end(); }),
        stops.end());
    // A panel stands beside two rows or more (a list, a table): it is a column of its own, read before the
    // rows beside it when it stands on their left, after them when it stands on their right.
    std::vector<QWidget*> panels;
    std::vector<QWidget*> leftPanels;
    for (QWidget* widget : stops) {
        const QRect panel = drawnRect(widget, page);
        std::vector<int> beside;
        int onRight = 0;
        for (QWidget* other : stops) {
            const QRect rect = drawnRect(other, page);
            if (other != widget && rect.center().y() >= panel.top() && rect.center().y() <= panel.bottom()
                && (rect.right() < panel.left() || rect.left() > panel.right())
                && std::none_of(beside.begin(), beside.end(),
                    [&rect](int y) { return std::abs(y - rect.center().y()) <= rect.height() / 2; })) {
                beside.push_back(rect.center().y());
                onRight += rect.left() > panel.right() ? 1 : -1;
            }
        }
        if (beside.size() >= 2)
            (onRight > 0 ? leftPanels : panels).push_back(widget);
    }
    stops.erase(std::remove_if(stops.begin(), stops.end(),
                    [&](QWidget* w) {
                        return std::find(panels.begin(), panels.end(), w) != panels.end()
                            || std::find(leftPanels.begin(), leftPanels.end(), w) != leftPanels.end();
                    }),
        stops.end());
    std::stable_sort(stops.begin(), stops.end(), [page](QWidget* a, QWidget* b) {
        return drawnRect(a, page).center().y() < drawnRect(b, page).center().y();
    });
    QStringList names;
    const auto add = [&](QWidget* widget) {
        for (auto holder = holders.begin(); holder != holders.end();)
            if ((*holder)->isAncestorOf(widget)) {
                names << nameOf(*holder, page);
                holder = holders.erase(holder);
            } else {
                ++holder;
            }
        if (const QString name = nameOf(widget, page); !names.contains(name))
            names << name;
    };
    std::size_t at = 0;
    while (at < stops.size()) {
        const QRect first = drawnRect(stops[at], page);
        for (auto panel = leftPanels.begin(); panel != leftPanels.end();)
            if (drawnRect(*panel, page).top() <= first.center().y()) {
                add(*panel);
                panel = leftPanels.erase(panel);
            } else {
                ++panel;
            }
        std::size_t end = at + 1;
        while (end < stops.size() && drawnRect(stops[end], page).center().y() <= first.bottom())
            ++end;
        std::vector<QWidget*> row(stops.begin() + static_cast<std::ptrdiff_t>(at),
            stops.begin() + static_cast<std::ptrdiff_t>(end));
        std::stable_sort(row.begin(), row.end(),
            [page](QWidget* a, QWidget* b) { return drawnRect(a, page).x() < drawnRect(b, page).x(); });
        for (QWidget* widget : row)
            add(widget);
        at = end;
        const int below = at < stops.size() ? drawnRect(stops[at], page).center().y() : INT_MAX;
        for (auto panel = panels.begin(); panel != panels.end();)
            if (drawnRect(*panel, page).bottom() < below) {
                add(*panel);
                panel = panels.erase(panel);
            } else {
                ++panel;
            }
    }
    for (QWidget* panel : leftPanels)
        add(panel);
    for (QWidget* panel : panels)
        add(panel);
    return names;
}

QWidget* firstStop(QWidget* page, const QString& name)
{
    for (QWidget* widget : page->findChildren<QWidget*>())
        if (isTabStop(widget, page) && nameOf(widget, page) == name
            && (!choiceOf(widget) || static_cast<QRadioButton*>(widget)->isChecked()))
            return widget;
    for (QWidget* widget : page->findChildren<QWidget*>())
        if (isTabStop(widget, page) && nameOf(widget, page) == name)
            return widget;
    return nullptr;
}

class TabWalkTest : public CDeviceWindowTest, public ::testing::WithParamInterface<SWindow>
{
protected:
    // The address fields take a valid address of a network of their own before Tab leaves them.
    QString addressFor(const QString& field)
    {
        static const QStringList addresses { "m_ipAddrEdit", "m_ipAddressEdit", "m_IPEdit" };
        static const QStringList masks { "m_subnetEdit", "m_maskEdit" };
        static const QStringList gateways { "m_gatewayEdit" };
        static const QStringList servers { "m_DNSServerEdit", "m_dnsServeredit", "m_DNSEdit" };
        const QString network = QStringLiteral("192.168.%1.").arg(m_network);
        if (addresses.contains(field))
            return network + QString::number(m_host++);
        if (masks.contains(field))
            return QStringLiteral("255.255.255.0");
        if (gateways.contains(field))
            return network + QStringLiteral("254");
        if (servers.contains(field))
            return network + QStringLiteral("53");
        // The server's pool starts in a class A network, which holds the pool's number of users.
        const QStringList octets { "m_editStartIPOne", "m_editStartIPTwo", "m_editStartIPThree",
            "m_editStartIPFour" };
        if (const qsizetype octet = octets.indexOf(field); octet >= 0)
            return QStringList { "10", QString::number(m_network), "0", "1" }.at(octet);
        if (field == QStringLiteral("m_editMaxUsers"))
            return QStringLiteral("50");
        return QString();
    }

    void fill(QWidget* focus, bool emptied)
    {
        auto* edit = qobject_cast<QLineEdit*>(focus);
        const QString value = edit ? addressFor(edit->objectName()) : QString();
        if (value.isEmpty())
            return;
        edit->selectAll();
        // An emptied octet of the pool's start or its size is refused: only whole addresses are emptied.
        if (emptied && !edit->objectName().startsWith(QStringLiteral("m_edit")))
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClicks(edit, value);
    }

    // Tabs through the page from its first stop, typing an address into each address field or emptying it;
    // answers what went wrong, nothing when the walk is sound.
    QStringList walk(QWidget* page, bool emptied = false, const QString& last = QString())
    {
        ++m_network;
        m_host = 1;
        // The fields a static address shows.
        for (QRadioButton* radio : page->findChildren<QRadioButton*>(QStringLiteral("radioStatic")))
            if (radio->isVisible() && radio->isEnabled() && !radio->isChecked())
                QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
        QCoreApplication::processEvents();
        // What the last page's fields gave is taken on the way here.
        QStringList failures;
        for (const QString& error : takeErrors())
            failures << page->objectName() + QStringLiteral(": box on the way in \"") + error
                    + QStringLiteral("\"");
        QStringList expected = drawnOrder(page);
        if (!last.isEmpty() && expected.removeAll(last) > 0)
            expected << last;
        if (expected.size() < 2)
            return failures;
        QWidget* first = firstStop(page, expected.front());
        first->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QStringList walked { nameOf(QApplication::focusWidget(), page) };
        while (walked.size() < expected.size()) {
            QWidget* focus = QApplication::focusWidget();
            if (!focus || (focus != page && !page->isAncestorOf(focus)))
                break;
            fill(focus, emptied);
            QTest::keyClick(focus, Qt::Key_Tab);
            QCoreApplication::processEvents();
            walked << nameOf(QApplication::focusWidget(), page);
        }
        // The last field too holds what it was given when the next page takes the keyboard.
        fill(QApplication::focusWidget(), emptied);
        if (walked != expected)
            failures << page->objectName() + QStringLiteral(": drawn ") + expected.join(QStringLiteral(", "))
                    + QStringLiteral("; walked ") + walked.join(QStringLiteral(", "));
        else
            failures << walkRound(page, expected.front());
        for (const QString& error : takeErrors())
            failures << page->objectName() + QStringLiteral(": box \"") + error + QStringLiteral("\"");
        return failures;
    }

    // On from the page's last field: out to the window's own stops (the tab bar, a column beside the page) and
    // round to the page's first field again, each stop on the way shown and drawn over by nothing.
    QStringList walkRound(QWidget* page, const QString& first)
    {
        // A box of several lines that is typed into takes Tab as a character: the keyboard leaves it otherwise.
        if (auto* box = qobject_cast<QTextEdit*>(QApplication::focusWidget());
            box && !box->isReadOnly() && !box->tabChangesFocus())
            return {};
        QStringList around;
        for (int step = 0; step < 40; ++step) {
            QWidget* focus = QApplication::focusWidget();
            if (!focus)
                return { page->objectName() + QStringLiteral(": no focus after ") + around.join(QStringLiteral(", ")) };
            QTest::keyClick(focus, Qt::Key_Tab);
            QCoreApplication::processEvents();
            focus = QApplication::focusWidget();
            const QString name = nameOf(focus, page);
            if (name == first)
                return {};
            around << name;
            if (focus && (focus == page || page->isAncestorOf(focus)))
                return { page->objectName() + QStringLiteral(": back on the page at ") + name
                    + QStringLiteral(" by ") + around.join(QStringLiteral(", ")) };
            if (!focus || !focus->isVisible() || coveredInWindow(focus))
                return { page->objectName() + QStringLiteral(": past the last field to ")
                    + around.join(QStringLiteral(", ")) + QStringLiteral(", which the window does not show") };
        }
        return { page->objectName() + QStringLiteral(": Tab went round ") + around.join(QStringLiteral(", "))
            + QStringLiteral(" and never came back") };
    }

    // Something else of the window is drawn over the widget's middle.
    static bool coveredInWindow(QWidget* widget)
    {
        QWidget* window = widget->window();
        QWidget* top = window->childAt(widget->mapTo(window, widget->rect().center()));
        return top && top != widget && !widget->isAncestorOf(top);
    }

    // Every row of the Config column, its page walked.
    QStringList walkConfigRows(CFamilyDialog* dialog)
    {
        QStringList failures;
        dialog->c_physicalTab->setCurrentWidget(dialog->m_menuCfgTab);
        QCoreApplication::processEvents();
        QTreeWidget* tree = dialog->configColumn();
        for (std::size_t i = 0; i < dialog->pageTree().size(); ++i) {
            SDialogConfg* record = dialog->pageTree()[i];
            if (record->isHeader || !record->item)
                continue;
            const QString text = record->item->text(0);
            tree->scrollToItem(record->item);
            QTest::mouseClick(
                tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(record->item).center());
            QCoreApplication::processEvents();
            for (bool emptied : { false, true })
                if (QWidget* page = dialog->currentPage())
                    for (const QString& failure : walk(page, emptied))
                        failures << QStringLiteral("Config ") + text
                                + (emptied ? QStringLiteral(" emptied, ") : QStringLiteral(", ")) + failure;
        }
        return failures;
    }

    // Every program of the Desktop that opens, its window walked.
    QStringList walkDesktop(CFamilyDialog* dialog)
    {
        QStringList failures;
        auto* pc = qobject_cast<CWorkstationDialog*>(dialog);
        if (!pc || !pc->m_DeskTopTab)
            return failures;
        for (const char* name :
            { "m_ipconfigButton", "m_dialupButton", "m_terminalButton", "m_PCWirelessButton" }) {
            dialog->c_physicalTab->setCurrentWidget(dialog->m_DeskTopTab);
            QCoreApplication::processEvents();
            auto* button = dialog->findChild<QPushButton*>(QString::fromLatin1(name));
            if (!button)
                continue;
            QTest::mouseClick(button, Qt::LeftButton);
            QCoreApplication::processEvents();
            // A program the PC's card cannot run says so and opens nothing.
            if (!takeErrors().empty() || !prompt.calls.empty()) {
                prompt.calls.clear();
                continue;
            }
            QWidget* application = pc->application();
            if (!application)
                continue;
            const QString program
                = QStringLiteral("Desktop ") + QString::fromLatin1(name) + QStringLiteral(", ");
            for (bool emptied : { false, true })
                for (const QString& failure : walk(application, emptied))
                    failures << program + (emptied ? QStringLiteral("emptied, ") : QString()) + failure;
            // The wireless utility's other tabs, each a page of its own.
            for (const char* tab : { "m_btnConnect", "m_btnProfiles" }) {
                for (QPushButton* hotSpot : application->findChildren<QPushButton*>(QString::fromLatin1(tab)))
                    if (hotSpot->isVisible()) {
                        QTest::mouseClick(hotSpot, Qt::LeftButton);
                        QCoreApplication::processEvents();
                        for (const QString& failure : walk(application))
                            failures << program + QString::fromLatin1(tab) + QStringLiteral(", ") + failure;
                        break;
                    }
            }
            pc->closeApplication();
            QCoreApplication::processEvents();
        }
        return failures;
    }

    int m_network = 0;
    int m_host = 1;
};

class TabWalkWebTest : public TabWalkTest
{
};

TEST_P(TabWalkTest, TabWalksEveryPageInDrawnOrderAndStaysOnItWithAddressesTyped)
{
    Device::CDevice* device = placeWindow(GetParam().window);
    ASSERT_NE(device, nullptr);
    showDeviceDialog(device);
    CFamilyDialog* dialog = windowOf(device);
    ASSERT_NE(dialog, nullptr);
    QApplication::setActiveWindow(dialog);
    QStringList failures = walkConfigRows(dialog);
    failures << walkDesktop(dialog);
    EXPECT_EQ(failures, QStringList()) << failures.join(QStringLiteral("\n")).toStdString();
}

// The home router's web pages are walked in drawn order too, but for the page's help link, drawn at its top
// right beside the heading, which Tab reaches after the page's own fields. The forwarding page is left out: its
// table takes Tab from cell to cell, as a table of entries does.
TEST_F(TabWalkWebTest, WebPagesOfTheHomeRouterAreWalkedInDrawnOrder)
{
    Device::CDevice* device = placeWindow(EWindow::eHomeRouter);
    showDeviceDialog(device);
    CFamilyDialog* dialog = windowOf(device);
    QApplication::setActiveWindow(dialog);
    dialog->c_physicalTab->setCurrentWidget(dialog->m_guiTab);
    auto* frame = dialog->findChild<CZanTrixGUI*>("ZanTrixGUI");
    ASSERT_NE(frame, nullptr);
    QStringList failures;
    for (const char* link : { "index.asp", "Wireless_Basic.asp", "WL_WPATable.asp", "Wireless_MAC.asp",
             "Management.asp", "Diagnostics.asp", "Status_Router.asp", "Status_Lan.asp",
             "Status_Wireless.asp" }) {
        frame->slotLinkClicked(QString::fromLatin1(link));
        QCoreApplication::processEvents();
        if (QWidget* page = frame->currentPage())
            for (const QString& failure : walk(page, false, QStringLiteral("m_txtHelp")))
                failures << QString::fromLatin1(link) + QStringLiteral(", ") + failure;
    }
    EXPECT_EQ(failures, QStringList()) << failures.join(QStringLiteral("\n")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryDeviceWindow, TabWalkTest, ::testing::ValuesIn(DeviceWindowKit::everyDeviceWindow()),
    [](const ::testing::TestParamInfo<SWindow>& info) { return std::string(info.param.name); });

} // namespace

} // namespace TabWalkCases
