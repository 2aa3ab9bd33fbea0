/*
 * Runs five global settings pages through one table-driven test, as they share the same heading,
 * name label, name field and two lines. Each row gives the class name, the caption, the least size
 * and a function that makes the page. The loop builds one page, checks its look, then types a name
 * and fires languageChange, which must leave that name alone.
 */
#include "gui/forms/APGlobalSettings.h"
#include "gui/forms/BridgeGlobalSettings.h"
#include "gui/forms/CloudGlobalSettings.h"
#include "gui/forms/HubGlobalSettings.h"
#include "gui/forms/LostFocusLineEdit.h"
#include "gui/forms/RepeaterGlobalSettings.h"
#include "tests/gui/forms/FormsKit.h"

#include <QtWidgets/QLabel>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace DisplayNamePagesCases {

namespace {

using namespace FormsKit;

class DisplayNamePagesTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ensureApplication(); }
};

TEST_F(DisplayNamePagesTest, EachPageHasItsCaptionSizeAndKeepsATypedName)
{
    struct SPage {
        const char* className;
        const char* caption;
        QSize designed;
        // A function instead of a ready widget, so that a page exists only during its own turn of
        // the loop; the unique_ptr below deletes it before the next is made.
        std::function<QWidget*()> make;
    };
    const SPage pages[] = {
        { "CAPGlobalSettings", "AP Global Settings", { 381, 398 }, [] { return new CAPGlobalSettings(); } },
        { "CBridgeGlobalSettings", "Bridge Global Settings", { 381, 398 }, [] { return new CBridgeGlobalSettings(); } },
        { "CHubGlobalSettings", "Hub Global Settings", { 353, 398 }, [] { return new CHubGlobalSettings(); } },
        { "CRepeaterGlobalSettings", "Repeater Global Settings", { 357, 398 },
            [] { return new CRepeaterGlobalSettings(); } },
        { "CCloudGlobalSettings", "Cloud Global Settings", { 381, 398 }, [] { return new CCloudGlobalSettings(); } },
    };
    for (const SPage& expected : pages) {
        SCOPED_TRACE(expected.className);
        std::unique_ptr<QWidget> page(expected.make());
        // The meta object gives the page's own name only if its class carries Q_OBJECT; otherwise
        // the base class name would show up here.
        EXPECT_STREQ(page->metaObject()->className(), expected.className);
        EXPECT_EQ(page->objectName(), QString::fromLatin1(expected.className));
        EXPECT_EQ(page->windowTitle(), QString::fromLatin1(expected.caption));
        EXPECT_GE(page->width(), expected.designed.width());
        EXPECT_GE(page->height(), expected.designed.height());
        EXPECT_NE(child<QObject>(page.get(), (std::string(expected.className) + "Layout").c_str()), nullptr);
        EXPECT_EQ(mismatches(page.get(),
                      { { "m_widgetHeading", "QLabel", "Global Settings" }, { "m_line1", "QFrame", nullptr },
                          { "m_hostnameLabel", "QLabel", "Display Name" }, { "m_hostNameEdit", "QLineEdit", "" },
                          { "m_line2", "QFrame", nullptr } }),
            QStringList());
        auto* heading = child<QLabel>(page.get(), "m_widgetHeading");
        EXPECT_EQ(heading->font().family(), QStringLiteral("Verdana"));
        EXPECT_EQ(heading->font().pointSize(), 12);
        // Stricter than the "QLineEdit" in the list above, which a subclass also meets: this
        // lookup finds the field only if it really is a CLostFocusLineEdit.
        auto* edit = child<CLostFocusLineEdit>(page.get(), "m_hostNameEdit");
        EXPECT_EQ(edit->minimumWidth(), 200);
        edit->setText(QStringLiteral("Cloud0"));
        // Called by name through the meta object, so languageChange has to stay a slot or an
        // invokable method.
        QMetaObject::invokeMethod(page.get(), "languageChange");
        EXPECT_EQ(edit->text(), QStringLiteral("Cloud0"));
    }
}

} // namespace

} // namespace DisplayNamePagesCases
