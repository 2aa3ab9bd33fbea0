/*
 * Builds the tool box widget on its own, without an application window, and checks its pictures,
 * hover behaviour, accessible names and link to a logical workspace. The tool state number ties
 * the cases together: it picks the button from box.button() and the expected name from kButtons.
 * Cached pixmaps, the accessibility option and the current network outlive a single widget, so the
 * fixture or the test itself has to reset them, or one case would colour the next.
 */
#include "gui/shell/ToolBox.h"

#include "documents/Options.h"
#include "engine/devices/Network.h"
#include "gui/shell/PixmapStore.h"
#include "gui/workspace/LogicalWorkspace.h"
#include "gui/workspace/Workspace.h"
#include "tests/gui/support/GuiKit.h"

#include <QtGui/QImage>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QToolButton>

#include <memory>
#include <set>

namespace ToolBoxCases {

namespace {

// Indexed by tool state, so the order must follow the CPLToolBox_Impl states from eSelect. The
// loops read kButtons[state] for each state before eNone; a state added there without a name here
// would read past the end.
const char* const kButtons[] = { "selectButton", "moveButton", "noteButton", "deleteButton", "inspectButton",
    "addSimplePDUButton", "addComplexPDUButton", "userCreatedTemplateDevice" };

class ToolBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Comes first because Qt needs an application object before pixmaps or widgets are made.
        // Clearing the cache afterwards keeps a test from being served pictures left by an earlier
        // one.
        GuiKit::startOnce();
        Art::clearPixmapCache();
    }
    // The option lives in a singleton, and the accessibility test ends with it switched on.
    // GoogleTest runs TearDown even after a failed ASSERT, so the reset still happens then.
    void TearDown() override { COptions::instance().setAccessible(false); }

    // The opaque pixels of a picture and how many colours they take.
    static std::pair<int, int> inkOf(const QPixmap& pixmap)
    {
        // A fixed, non-premultiplied format makes equal colours compare equal whatever the
        // pixmap's native format is.
        const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        int opaque = 0;
        std::set<QRgb> colours;
        // Any alpha above 0 counts, so half-transparent edge pixels are included. The set holds
        // the whole QRgb, so one colour at two alpha values counts as two.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > 0) {
                    ++opaque;
                    colours.insert(image.pixel(x, y));
                }
        return { opaque, static_cast<int>(colours.size()) };
    }
};

TEST_F(ToolBoxTest, EveryToolHasItsOwnDrawnPictureOverTheBarsGradient)
{
    CPLToolBox_Impl box(nullptr, QStringLiteral("Main Manipulation Toolbar"));
    // The string given to the constructor does not become the object name, which stays the class
    // name.
    EXPECT_EQ(box.objectName(), QStringLiteral("CPLToolBox_Impl"));
    EXPECT_EQ(box.width(), 80);
    std::set<qint64> seen;
    for (int state = CPLToolBox_Impl::eSelect; state < CPLToolBox_Impl::eNone; ++state) {
        QToolButton* button = box.button(state);
        // ASSERT rather than EXPECT, because the following lines dereference the button.
        ASSERT_NE(button, nullptr) << state;
        EXPECT_EQ(button->objectName(), QString::fromLatin1(kButtons[state]));
        EXPECT_TRUE(button->text().isEmpty()) << "the picture alone names the tool";
        const QPixmap picture = button->icon().pixmap(32, 32);
        ASSERT_EQ(picture.size(), QSize(32, 32)) << state;
        EXPECT_FALSE(Art::isPlaceholder(picture)) << state;
        const auto [opaque, colours] = inkOf(picture);
        // A 32 by 32 picture has 1024 pixels, so between 61 and 1023 of them must be painted:
        // enough to be a real drawing, but not a filled square.
        EXPECT_GT(opaque, 60) << kButtons[state];
        EXPECT_LT(opaque, 32 * 32) << kButtons[state] << " keeps a clear background";
        EXPECT_GE(colours, 2) << kButtons[state];
        seen.insert(picture.toImage().cacheKey());
    }
    // The pictures come through the art cache under their art names, each different from the others.
    const QImage select = Art::cachedPixmap(QStringLiteral("../art/PLToolbox/iSelect.png")).toImage();
    // QImage equality compares content, so this shows that the art path and the tool constant lead
    // to the same drawing.
    EXPECT_EQ(select, Art::toolPicture(Art::eToolSelect).toImage());
    EXPECT_NE(select, Art::toolPicture(Art::eToolMove).toImage());
    EXPECT_NE(Art::toolPicture(Art::eToolSimplePdu).toImage(), Art::toolPicture(Art::eToolComplexPdu).toImage());
    // Other names in those folders are not taken for tools.
    EXPECT_TRUE(Art::drawnToolArt(QStringLiteral("../art/PLToolbox/iSomethingElse.png")).isNull());
    // A known file name without its folder is refused too; the lookup depends on the path as well
    // as the name.
    EXPECT_TRUE(Art::drawnToolArt(QStringLiteral("iSelect.png")).isNull());

    // The bar is filled with the vertical gradient; the buttons let it show through.
    const QBrush background = box.palette().brush(QPalette::Window);
    // The gradient is held as a texture brush. Without a texture the pixel reads below would have
    // no image to read from.
    ASSERT_FALSE(background.texture().isNull());
    EXPECT_TRUE(box.autoFillBackground());
    const QImage gradient = background.texture().toImage();
    EXPECT_NE(gradient.pixel(0, 0), gradient.pixel(0, gradient.height() - 1));
    // QColor built from a QRgb ignores the alpha, so only red, green and blue of the bottom row
    // are compared.
    EXPECT_EQ(QColor(gradient.pixel(0, gradient.height() - 1)), QColor(199, 248, 218));
    EXPECT_FALSE(box.button(CPLToolBox_Impl::eSelect)->autoFillBackground());
    // A shown bar paints its pictures: the grab is neither blank nor the gradient alone.
    box.resize(80, 600);
    box.show();
    const QImage shown = box.grab().toImage();
    // The geometry is in the bar's own coordinates, which match the pixels of the grab at a device
    // pixel ratio of 1.
    const QRect first = box.button(CPLToolBox_Impl::eSelect)->geometry();
    std::set<QRgb> colours;
    for (int y = first.top(); y <= first.bottom(); ++y)
        for (int x = first.left(); x <= first.right(); ++x)
            colours.insert(shown.pixel(x, y));
    EXPECT_GT(colours.size(), 5u);
}

TEST_F(ToolBoxTest, PointerOverAButtonRaisesItAndOtherEventsPassOn)
{
    CPLToolBox_Impl box;
    // Stops before eCustomDevice, whose button is hidden, as the end of this test checks.
    for (int state = CPLToolBox_Impl::eSelect; state < CPLToolBox_Impl::eCustomDevice; ++state) {
        QToolButton* button = box.button(state);
        EXPECT_TRUE(button->autoRaise()) << "flat until the pointer comes";
        QEvent enter(QEvent::Enter);
        // sendEvent delivers at once, through any event filters first, so the result can be read
        // on the next line without running an event loop.
        EXPECT_TRUE(QApplication::sendEvent(button, &enter));
        EXPECT_FALSE(button->autoRaise()) << kButtons[state];
        QEvent leave(QEvent::Leave);
        EXPECT_TRUE(QApplication::sendEvent(button, &leave));
        EXPECT_TRUE(button->autoRaise()) << kButtons[state];
    }
    // A click is not the filter's: the exclusive group moves the one tool that is on.
    box.show();
    QTest::mouseClick(box.button(CPLToolBox_Impl::eNote), Qt::LeftButton);
    EXPECT_TRUE(box.button(CPLToolBox_Impl::eNote)->isChecked());
    EXPECT_FALSE(box.button(CPLToolBox_Impl::eSelect)->isChecked());
    EXPECT_TRUE(box.button(CPLToolBox_Impl::eCustomDevice)->isHidden());
}

TEST_F(ToolBoxTest, AccessibleNamesAreTheToolTipsOnlyWithTheAccessibilityOption)
{
    for (const bool accessible : { true, false }) {
        SCOPED_TRACE(accessible ? "accessibility on" : "accessibility off");
        COptions::instance().setAccessible(accessible);
        // A new box is made after each change of the option, so the test makes no demand on a box
        // that already exists.
        CPLToolBox_Impl box;
        for (int state = CPLToolBox_Impl::eSelect; state < CPLToolBox_Impl::eNone; ++state) {
            QToolButton* button = box.button(state);
            // Without this check, an empty tool tip would equal an empty accessible name and the
            // comparison below would prove nothing.
            ASSERT_FALSE(button->toolTip().isEmpty());
            EXPECT_EQ(button->accessibleName(), accessible ? button->toolTip() : QString()) << kButtons[state];
        }
    }
    COptions::instance().setAccessible(true);
    EXPECT_EQ(CPLToolBox_Impl().button(CPLToolBox_Impl::eSelect)->accessibleName(), QStringLiteral("Select  (Esc)"));
}

TEST_F(ToolBoxTest, StatesShowTheirButtonAndAWorkspaceIsConnectedOnce)
{
    CNetwork network;
    // The current network is a plain pointer to a local object, so it must be cleared before this
    // function returns.
    CNetwork::setCurrentNetwork(&network);
    GuiKit::CRecordingPrompt prompt;
    {
        // The inner block destroys the box and the workspace while the current network is still
        // set.
        CPLToolBox_Impl box;
        box.show();
        box.changeState(CPLToolBox_Impl::eDelete);
        EXPECT_TRUE(box.button(CPLToolBox_Impl::eDelete)->isChecked());
        // A number beyond the states is ignored and Delete stays on, whereas eNone below is a real
        // state that switches every button off.
        box.changeState(9);
        EXPECT_TRUE(box.button(CPLToolBox_Impl::eDelete)->isChecked()) << "past the tools nothing changes";
        box.changeState(CPLToolBox_Impl::eNone);
        EXPECT_EQ(box.group()->checkedButton(), nullptr);
        // Without a workspace the PDU buttons only toggle.
        QTest::mouseClick(box.button(CPLToolBox_Impl::eAddSimplePDU), Qt::LeftButton);
        EXPECT_TRUE(box.button(CPLToolBox_Impl::eAddSimplePDU)->isChecked());

        CWorkspace workspace;
        CLogicalWorkspace* view = workspace.logicalView();
        // Connecting twice is deliberate: if the second call added another set of connections, one
        // click would be reported twice to the spy below.
        box.connectToWorkspace(view);
        box.connectToWorkspace(view);
        QSignalSpy told(view, &CLogicalWorkspace::changePLToolBoxState);
        QTest::mouseClick(box.button(CPLToolBox_Impl::eSelect), Qt::LeftButton);
        ASSERT_EQ(told.count(), 1) << "one click, one doSelect";
        EXPECT_EQ(told.front().front().toInt(), 0);
        QTest::mouseClick(box.button(CPLToolBox_Impl::eMove), Qt::LeftButton);
        EXPECT_EQ(view->getState(), CLogicalWorkspace::eHand);
        // Disconnected, the buttons leave the view alone.
        box.disconnectFromWorkspace();
        // Inspect is clicked because it differs from the current tool; a surviving connection
        // would move the view away from eHand.
        QTest::mouseClick(box.button(CPLToolBox_Impl::eInspect), Qt::LeftButton);
        EXPECT_EQ(view->getState(), CLogicalWorkspace::eHand);
    }
    CNetwork::setCurrentNetwork(nullptr);
}

} // namespace

} // namespace ToolBoxCases
