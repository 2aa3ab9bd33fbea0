/*
 * Drives the main window with mouse clicks and key presses to check how the two PDU tools give way
 * to whatever is chosen next. A test turns a PDU tool on through its bar button, makes one choice,
 * then reads the places that must agree: the workspace state, the checked button of the tool box
 * and the buttons of the PDU panel. The CTool constants supply the button, key and expected state,
 * and the fixture turns them into widgets and input. Tools are compared by address, so the
 * constants themselves must be passed, never copies.
 */
#include "gui/shell/AppWindow.h"
#include "engine/devices/Network.h"
#include "gui/shell/DevicePalette.h"
#include "gui/shell/ToolBox.h"
#include "gui/simulation/UserCreatedPDU.h"
#include "gui/workspace/LogicalWorkspace.h"
#include "tests/gui/support/GuiKit.h"
#include "tests/gui/support/ShownWindow.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

namespace PduToolsCases {

namespace {

struct CTool
{
    const char* button;
    Qt::Key key;
    int viewState;
};

const CTool kSelect { "selectButton", Qt::Key_Escape, CLogicalWorkspace::eSelect };
const CTool kMove { "moveButton", Qt::Key_M, CLogicalWorkspace::eHand };
const CTool kNote { "noteButton", Qt::Key_N, CLogicalWorkspace::eNote };
const CTool kDelete { "deleteButton", Qt::Key_Delete, CLogicalWorkspace::eDeleteTool };
const CTool kInspect { "inspectButton", Qt::Key_I, CLogicalWorkspace::eInspect };
// Both PDU tools put the workspace in the same state, so the state alone cannot tell them apart;
// the checked buttons do.
const CTool kSimple { "addSimplePDUButton", Qt::Key_P, CLogicalWorkspace::eAddPdu };
const CTool kComplex { "addComplexPDUButton", Qt::Key_C, CLogicalWorkspace::eAddPdu };

// How the student picks the next tool.
enum class EWay { eClick, eKeyInView, eKeyAtWindow };

const char* wayName(EWay way)
{
    switch (way) {
    case EWay::eClick:
        return "click on the button";
    case EWay::eKeyInView:
        return "key in the workspace";
    case EWay::eKeyAtWindow:
        return "key at the main window";
    }
    return "";
}

class PduToolsTest : public GuiKit::CShownWindowTest
{
protected:
    void SetUp() override
    {
        CShownWindowTest::SetUp();
        // Qt gives keyboard focus only inside the active window, and choose() relies on
        // setFocus().
        QApplication::setActiveWindow(window.get());
        panel = window->getUserCreatedPdu();
        // A fatal failure here makes googletest skip the test body, so the tests use panel without
        // a check of their own.
        ASSERT_NE(panel, nullptr);
    }

    QToolButton* tool(const CTool& which) const { return window->toolButton(QString::fromLatin1(which.button)); }
    // Any tool other than kSimple, even a copy of it, yields the complex button, so call this for
    // the two PDU tools only.
    QPushButton* panelButton(const CTool& which) const
    {
        return panel->findChild<QPushButton*>(
            QLatin1String(&which == &kSimple ? "m_addSimplePacketBtn" : "m_addComplexPacketBtn"));
    }

    void choose(const CTool& which, EWay way)
    {
        switch (way) {
        case EWay::eClick:
            QTest::mouseClick(tool(which), Qt::LeftButton);
            return;
        case EWay::eKeyInView:
            view()->setFocus();
            QTest::keyClick(view(), which.key);
            return;
        case EWay::eKeyAtWindow:
            // Focus is moved off the workspace first, so the key has to work from the window
            // rather than through the view.
            window->toolBox()->setFocus();
            QTest::keyClick(window.get(), which.key);
            return;
        }
    }

    GuiKit::CRecordingPrompt prompt;
    GuiKit::CRecordingSeam seam;
    // Borrowed from the window in SetUp; the fixture does not delete it.
    CUserCreatedPDU* panel = nullptr;
};

// Whatever tool is chosen while a PDU tool is on, the workspace takes that tool and the bar shows it; the
// PDU tool is let go.
TEST_F(PduToolsTest, ChoosingAnotherToolFromAPduToolGivesThatTool)
{
    const CTool* pduTools[] = { &kSimple, &kComplex };
    const CTool* others[] = { &kSelect, &kMove, &kNote, &kDelete, &kInspect, &kSimple, &kComplex };
    for (const CTool* from : pduTools)
        for (const CTool* to : others) {
            // The two PDU tools are still tried against one another, which leaves six targets for
            // each of them and three ways to reach each target.
            if (to == from)
                continue;
            for (const EWay way : { EWay::eClick, EWay::eKeyInView, EWay::eKeyAtWindow }) {
                SCOPED_TRACE(std::string(from->button) + " to " + to->button + " by " + wayName(way));
                // Returning to select gives each round the same start. Without it the round from
                // simple to complex would leave complex on for the next one.
                QTest::mouseClick(tool(kSelect), Qt::LeftButton);
                QTest::mouseClick(tool(*from), Qt::LeftButton);
                ASSERT_EQ(view()->getState(), CLogicalWorkspace::eAddPdu);
                ASSERT_TRUE(panelButton(*from)->isChecked());

                choose(*to, way);
                EXPECT_EQ(view()->getState(), to->viewState);
                // Comparing the button itself also catches a switch between the PDU tools that
                // left the state at eAddPdu.
                EXPECT_EQ(window->toolBox()->group()->checkedButton(), tool(*to));
                EXPECT_FALSE(panelButton(*from)->isChecked()) << "the PDU tool is let go";
                // Going from simple to complex expects off and on; going to the note tool expects
                // both off.
                for (const CTool* pdu : pduTools)
                    EXPECT_EQ(panelButton(*pdu)->isChecked(), pdu == to) << pdu->button;
            }
        }
}

// A model chosen in the palette while a PDU tool is on is the next thing placed.
TEST_F(PduToolsTest, AModelChosenFromAPduToolIsPlacedNext)
{
    CNetworkComponentBox* box = window->componentBox();
    box->showCategory(0);
    for (const CTool* from : { &kSimple, &kComplex }) {
        SCOPED_TRACE(from->button);
        QTest::mouseClick(tool(*from), Qt::LeftButton);
        ASSERT_EQ(view()->getState(), CLogicalWorkspace::eAddPdu);
        // front() needs a non-empty list, so category 0 has to hold at least one model.
        QTest::mouseClick(box->modelButtons().front(), Qt::LeftButton);
        EXPECT_EQ(view()->getState(), CLogicalWorkspace::ePlaceOnce);
        EXPECT_EQ(window->toolBox()->group()->checkedButton(), nullptr) << "no tool of the bar is on";
        EXPECT_FALSE(panelButton(*from)->isChecked());
        // Counted anew in each round, because the device placed in the first round is still there
        // in the second.
        const std::size_t before = network()->getNumberOfDevices();
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, QPoint(120, 120));
        EXPECT_EQ(network()->getNumberOfDevices(), before + 1);
        // Placing once falls back to select, which is also where the next round starts.
        EXPECT_EQ(view()->getState(), CLogicalWorkspace::eSelect);
    }
}

// Escape and a right click on the workspace end a PDU tool on the select tool.
TEST_F(PduToolsTest, EscapeAndARightClickEndAPduToolOnSelect)
{
    // Each round must end on select, so no reset is needed between them.
    for (const CTool* from : { &kSimple, &kComplex })
        for (const bool rightClick : { false, true }) {
            SCOPED_TRACE(std::string(from->button) + (rightClick ? " right click" : " Escape"));
            QTest::mouseClick(tool(*from), Qt::LeftButton);
            ASSERT_EQ(view()->getState(), CLogicalWorkspace::eAddPdu);
            view()->setFocus();
            // Mouse input goes to the viewport, which receives it in a Qt scroll area, while keys
            // go to the view.
            if (rightClick)
                QTest::mouseClick(view()->viewport(), Qt::RightButton, {}, QPoint(40, 40));
            else
                QTest::keyClick(view(), Qt::Key_Escape);
            EXPECT_EQ(view()->getState(), CLogicalWorkspace::eSelect);
            EXPECT_EQ(window->toolBox()->group()->checkedButton(), tool(kSelect));
            EXPECT_FALSE(panelButton(*from)->isChecked());
        }
}

} // namespace

} // namespace PduToolsCases
