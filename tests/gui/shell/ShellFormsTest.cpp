/*
 * Builds the shell's forms and reads back their sizes, texts, tool tips and layout positions. Most
 * tests create the forms directly on the stack; the palette test works through the main window and
 * takes its colours from a queue. The last test writes a one-message Qt translator file by hand,
 * loads it through the language handler and compares forms built while it is loaded with forms
 * built after it is replaced or its handler is gone. A form has to be built after the load it is
 * meant to show.
 */
#include "documents/LanguageHandler.h"
#include "gui/shell/ModeBars.h"
#include "gui/shell/OptionsDialog.h"
#include "gui/shell/PaletteDialog.h"
#include "gui/shell/PhysicalForms.h"
#include "gui/shell/SharedForms.h"
#include "gui/simulation/SimulationToolbar.h"
#include "gui/workspace/LogicalWorkspace.h"
#include "tests/gui/support/GuiKit.h"
#include "tests/gui/support/ShownWindow.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QtEndian>
#include <QtTest/QTest>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTreeWidget>

namespace ShellFormsCases {

namespace {

class ShellFormsTest : public ::testing::Test
{
protected:
    // Qt widgets cannot be built without an application object, so tests create theirs in the
    // body, after this call.
    void SetUp() override { GuiKit::startOnce(); }
};

// A bar laid out at the width: never taller than 25 nor narrower than 600.
void expectBarLimits(QWidget* bar)
{
    for (const int width : { 300, 1600 }) {
        // QWidget::resize() is held to the widget's minimum and maximum sizes: 300 by 60 must come
        // out as 600 by 25, and 1600 by 60 as 1600 by 25.
        bar->resize(width, 60);
        EXPECT_EQ(bar->height(), 25) << bar->objectName().toStdString();
        EXPECT_EQ(bar->width(), qMax(width, 600)) << bar->objectName().toStdString();
    }
}

} // namespace

TEST_F(ShellFormsTest, TheModeBarsStayTwentyFivePixelsHighAndAtLeastSixHundredWide)
{
    CBasePhysicalToolbar physical;
    CBaseLogicalToolbar logical;
    CBaseRealtimeToolbar realtime;
    CBaseSimulationToolbar simulation;
    for (QWidget* bar : std::initializer_list<QWidget*> { &physical, &logical, &realtime, &simulation })
        expectBarLimits(bar);
    EXPECT_EQ(physical.objectName(), QStringLiteral("CBasePhysicalToolbar"));
    EXPECT_EQ(physical.palette().color(QPalette::Window), QColor(10, 93, 248));
    EXPECT_FALSE(physical.m_moveObjBtn->isCheckable());
    EXPECT_FALSE(physical.m_gridBtn->isCheckable());
    EXPECT_EQ(physical.m_newRackBtn->text(), QStringLiteral("New Closet"));
    EXPECT_EQ(physical.m_newRackBtn->toolTip(), QStringLiteral("Create New Closet"));
    EXPECT_EQ(physical.m_gotoTopBtn->text(), QStringLiteral("Intercity =>"));
    // The two expanding spacers share the extra width: the level buttons keep to the left, home to the right.
    physical.resize(1600, 25);
    physical.show();
    // Showing the bar and handling the pending events lets the layout run; the positions read
    // below would otherwise be stale.
    QCoreApplication::processEvents();
    // QRect::right() is x plus width minus one, so a button flush with the edge of a 1600 wide bar
    // ends at 1599.
    EXPECT_EQ(physical.m_homeBtn->geometry().right(), physical.width() - 1);
    // Both gaps start from a right() value, which lies one pixel short of the true edge, so that
    // offset cancels in the comparison. The tolerance of two pixels leaves room for an uneven
    // split of the spare width.
    const int leftGap = physical.line1->x() - physical.m_gotoClosetBtn->geometry().right();
    const int rightGap = physical.m_homeBtn->x() - physical.line2_2->geometry().right();
    EXPECT_LE(qAbs(leftGap - rightGap), 2);
    // The logical bar's level buttons have empty tips, its viewport button none.
    EXPECT_TRUE(logical.m_BtnLevelTwo->toolTip().isEmpty());
    EXPECT_TRUE(logical.m_btnMiniCanvas->toolTip().isEmpty());
    EXPECT_EQ(logical.m_setBGImageBtn->text(), QStringLiteral("Set Tiled Background"));
    EXPECT_EQ(realtime.m_resetNetwork->toolTip(), QStringLiteral("Power Cycle Devices"));
}

TEST_F(ShellFormsTest, ThePhysicalLocationScaleAndBackgroundFormsHoldTheirPlaces)
{
    CBasePhysicalLocationDialog locations;
    EXPECT_EQ(locations.windowTitle(), QStringLiteral("Physical Locations"));
    ASSERT_EQ(locations.CBasePhysicalLocationDialogLayout->count(), 3);
    EXPECT_EQ(locations.CBasePhysicalLocationDialogLayout->itemAt(0)->widget(), locations.m_currentLocLbl);
    EXPECT_EQ(locations.CBasePhysicalLocationDialogLayout->itemAt(1)->widget(), locations.m_placeholder);
    // The third entry is a nested layout, for which widget() would be null, so it is checked
    // through layout().
    EXPECT_NE(locations.CBasePhysicalLocationDialogLayout->itemAt(2)->layout(), nullptr);
    EXPECT_TRUE(locations.m_jumpBtn->isDefault());
    EXPECT_EQ(locations.m_jumpBtn->text(), QStringLiteral("Jump to Selected Location"));

    CBaseScaleWidget scale;
    scale.resize(400, 400);
    // The size is fixed: a request for 400 by 400 leaves it at 100 by 120. The label below starts
    // at y 100 and is 20 high, so it fills the bottom strip exactly.
    EXPECT_EQ(scale.size(), QSize(100, 120));
    EXPECT_EQ(scale.m_minMaxBtn->geometry(), QRect(76, 3, 20, 14));
    EXPECT_EQ(scale.m_fixedScaleLabel->geometry(), QRect(0, 100, 100, 20));
    EXPECT_EQ(scale.m_fixedScaleLabel->text(), QStringLiteral("20000x20000m"));
    EXPECT_EQ(scale.m_picRelScale->textFormat(), Qt::RichText);

    CBaseSetBGImageDlg images(nullptr, QString(), false);
    EXPECT_TRUE(images.isModal()) << "modal whatever the flag says";
    EXPECT_EQ(images.windowTitle(), QStringLiteral("Select Background Image"));
    EXPECT_EQ(images.m_BGImagesListView->headerItem()->text(0), QStringLiteral("Location"));
    EXPECT_EQ(images.m_BGImagesListView->headerItem()->text(1), QStringLiteral("Image"));
    EXPECT_EQ(images.m_clearBtn->text(), QStringLiteral("Reset"));
}

TEST_F(ShellFormsTest, TheDeviceTableFormShowsOneNewItemUnderItsPlaceholders)
{
    CDeviceTableBaseDlg table;
    EXPECT_EQ(table.objectName(), QStringLiteral("CDeviceTableBaseDlg"));
    EXPECT_EQ(table.windowTitle(), QStringLiteral(" Device Table"));
    ASSERT_EQ(table.CDeviceTblVW->columnCount(), 4);
    EXPECT_EQ(table.CDeviceTblVW->headerItem()->text(3), QStringLiteral("Column 4"));
    // Fatal on purpose, since topLevelItem(0) is null for an empty table and is dereferenced next.
    ASSERT_EQ(table.CDeviceTblVW->topLevelItemCount(), 1);
    EXPECT_EQ(table.CDeviceTblVW->topLevelItem(0)->text(0), QStringLiteral("New Item"));
    EXPECT_EQ(table.CDeviceTblVW->selectionMode(), QAbstractItemView::MultiSelection);

    CBaseSubDlg unnamed;
    CBaseSubDlg named(nullptr, QStringLiteral("m_baseSubDlg1"));
    // Without a name the form falls back to its own default; a name passed in replaces it.
    EXPECT_EQ(unnamed.objectName(), QStringLiteral("baseDeviceDlg"));
    EXPECT_EQ(named.objectName(), QStringLiteral("m_baseSubDlg1"));
    // The meta object reports this name only if the class declares Q_OBJECT itself; otherwise the
    // name of its base would come back.
    EXPECT_STREQ(named.metaObject()->className(), "CBaseSubDlg");
    EXPECT_EQ(named.palette().color(QPalette::Window), QColor(230, 230, 230));

    using namespace DeviceInfoText;
    // The expected widths are plain numbers, so a change to the length of one of these texts can
    // fail the check with columnWidth itself untouched.
    EXPECT_EQ(columnWidth(kIpAddress, { kWidestAddress, kNotSet }), 19);
    EXPECT_EQ(columnWidth(kLink, { kUp, kDown }), 7);
    EXPECT_EQ(columnWidth(kDlciOrPhone, { kWidestDlci }), 20);
}

class PaletteSelectTest : public GuiKit::CShownWindowTest
{
protected:
    GuiKit::CRecordingSeam seam;
};

TEST_F(PaletteSelectTest, SelectTakesTheChosenColourAndACancelledChoiceChangesNothing)
{
    ASSERT_TRUE(window->Palette());
    CPaletteDialog* palette = window->paletteDialog();
    auto* select = palette->findChild<QPushButton*>(QStringLiteral("m_ColorFilled"));
    ASSERT_NE(select, nullptr);
    // One colour is queued for two clicks: the first click takes it, and the second finds none
    // left, which counts as a cancelled choice.
    seam.colours = { QColor(200, 10, 10) };
    QTest::mouseClick(select, Qt::LeftButton);
    EXPECT_EQ(palette->colourFrame()->palette().color(QPalette::Window), QColor(200, 10, 10));
    QTest::mouseClick(select, Qt::LeftButton); // cancelled
    EXPECT_EQ(palette->colourFrame()->palette().color(QPalette::Window), QColor(200, 10, 10));
    // Repeated clicks must keep draw mode 1; a button that toggled would leave the mode on the
    // second click.
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(palette->lineButton(), Qt::LeftButton);
        EXPECT_EQ(view()->getDrawMode(), 1);
    }
    // Fill is turned on first so that the next click has something to release, which shows that
    // the two buttons exclude each other.
    QTest::mouseClick(palette->fillColorButton(), Qt::LeftButton);
    QTest::mouseClick(palette->noFillButton(), Qt::LeftButton);
    EXPECT_TRUE(palette->noFillButton()->isChecked());
    EXPECT_FALSE(palette->fillColorButton()->isChecked());
}


namespace {

// A translator file of one message, in the form the translation tools write.
QByteArray translatorFile(const QByteArray& context, const QByteArray& source, const QString& translation)
{
    // Numbers in the file are big-endian whatever the host, always four bytes long.
    auto be32 = [](quint32 value) {
        QByteArray bytes(4, '\0');
        qToBigEndian(value, bytes.data());
        return bytes;
    };
    QByteArray message;
    // The translation is stored as big-endian UTF-16, and its length field counts bytes, not
    // characters: the ten letters of "Oberfläche" give 20.
    QByteArray utf16(translation.size() * 2, '\0');
    qToBigEndian<char16_t>(translation.utf16(), translation.size(), utf16.data());
    // A field is a tag byte, a length and the bytes: here the translation, then the source text
    // and the context. The closing tag 1 has no length.
    message += char(3) + be32(utf16.size()) + utf16;
    message += char(6) + be32(source.size()) + source;
    message += char(7) + be32(context.size()) + context;
    message += char(1);
    // Qt computes this same hash from the source text when it looks a message up, so the two must
    // agree exactly. "In" gives 73, then 73 * 16 + 110 = 1278. Once the top four bits fill, they
    // are folded into bits 4 to 7 and cleared, which keeps the value below 2^28.
    quint32 hash = 0;
    for (const char c : source) {
        hash = (hash << 4) + static_cast<uchar>(c);
        const quint32 high = hash & 0xf0000000;
        if (high)
            hash ^= high >> 24;
        hash &= ~high;
    }
    // Zero is not used as a hash, so a text that hashes to it, such as an empty one, is filed
    // under 1.
    if (!hash)
        hash = 1;
    // The table has a single entry, the hash and the message's offset; the offset is 0 because the
    // only message starts its block.
    const QByteArray hashes = be32(hash) + be32(0);
    const uchar magic[] = { 0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95, 0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd };
    // Qt refuses a translator file that does not begin with these bytes. The array has no
    // terminating zero, so its size is passed explicitly.
    QByteArray file(reinterpret_cast<const char*>(magic), sizeof magic);
    // The hash table and the message block are sections of the same shape: tag, length, content.
    file += char(0x42) + be32(hashes.size()) + hashes;
    file += char(0x69) + be32(message.size()) + message;
    return file;
}

} // namespace

TEST_F(ShellFormsTest, ALanguageFileRetextsTheFormsBuiltAfterItIsLoaded)
{
    const QString application = GuiKit::scratchFolder() + QStringLiteral("/bin");
    // The handler is given the bin folder and must find its files in LANGUAGES beside it.
    const QString languages = application + QStringLiteral("/../LANGUAGES");
    QDir().mkpath(languages);
    QFile file(languages + QStringLiteral("/deutsch.cxl"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(translatorFile("CAdministrativeOptionsBase", "Interface", QStringLiteral("Oberfläche")));
    // Closing flushes the data to disk before the handler reads it.
    file.close();
    // An empty file is enough here, as it is only listed and never loaded. It is written second
    // yet expected first in the list.
    QFile(languages + QStringLiteral("/Catala.cxl")).open(QIODevice::WriteOnly);
    GuiKit::CRecordingPrompt prompt;
    {
        // The inner block ends the handler's life before the last form is built.
        CLanguageHandler handler(application);
        EXPECT_EQ(handler.languageFiles(), (QStringList { "Catala.cxl", "deutsch.cxl" }));
        ASSERT_TRUE(handler.loadTranslation(QStringLiteral("deutsch.cxl")));
        CAdministrativeOptionsBase translated;
        EXPECT_EQ(translated.m_mainOptionsTabWidget->tabText(0), QStringLiteral("Oberfläche"));
        // The file translates only "Interface", so this tab falls back to its source text.
        EXPECT_EQ(translated.m_mainOptionsTabWidget->tabText(1), QStringLiteral("Administrative"));
        // "default" is the source language, by either name.
        ASSERT_TRUE(handler.loadTranslation(QStringLiteral("default")));
        EXPECT_EQ(handler.getInstalled(), QStringLiteral("default.cxl"));
        CAdministrativeOptionsBase source;
        EXPECT_EQ(source.m_mainOptionsTabWidget->tabText(0), QStringLiteral("Interface"));
        // Loaded again so that a translation is active when the handler is destroyed; otherwise
        // the last check would pass even if the destructor left its translator installed.
        ASSERT_TRUE(handler.loadTranslation(QStringLiteral("deutsch.cxl")));
    }
    // The prompt was set up before the handler, so this covers each load above: none of them may
    // put a question or message to the user.
    EXPECT_TRUE(prompt.calls.empty());
    // The handler gone, its translator is gone with it.
    CAdministrativeOptionsBase after;
    EXPECT_EQ(after.m_mainOptionsTabWidget->tabText(0), QStringLiteral("Interface"));
}

} // namespace ShellFormsCases
