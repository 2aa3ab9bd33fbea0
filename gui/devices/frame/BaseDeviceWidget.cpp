/*
 * Builds the widget tree of a device window in code: a tab widget with five pages, each page a
 * vertical layout filled from top to bottom. Small helpers give a new object its name, margins,
 * colours or font; the constructor creates the widgets and then calls languageChange() to fill in
 * their texts. Qt's parent links own the objects built here: widgets through the parent they are
 * created with, layouts and spacers once they are added to a layout that belongs to a widget. No
 * signals are connected here, so the buttons do nothing until other code connects them.
 */
#include "gui/devices/frame/BaseDeviceWidget.h"

#include "gui/shell/SharedForms.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTextEdit>

#include <iterator>

// A null name falls back to the class name, so the object name is set in either case.
CDeviceViewCanvas::CDeviceViewCanvas(QWidget* parent, const char* name)
    : QGraphicsView(parent)
{
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("CDeviceViewCanvas"));
}

namespace {

// Hands the object back with its own type, so that creating, naming and storing it in a typed
// member fit in one expression. The name is what findChild() and style sheet selectors match.
template <class T> T* named(T* object, const char* name)
{
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

// Given a widget, the layout installs itself on it. Without one it has no parent until addLayout()
// hands it to another layout, so a caller must add it or nothing will delete it. The margins are
// zeroed because a layout installed on a widget otherwise takes the style's.
template <class Box> Box* box(const char* name, int spacing, QWidget* on = nullptr)
{
    auto* layout = named(on ? new Box(on) : new Box(), name);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

// The outer layout of a tab page, which unlike box() keeps a border: 11 pixels around the page and
// 6 between its items.
QVBoxLayout* tabLayout(QWidget* page, const char* name)
{
    auto* layout = named(new QVBoxLayout(page), name);
    layout->setContentsMargins(11, 11, 11, 11);
    layout->setSpacing(6);
    return layout;
}

// An invalid colour, such as the default QColor(), leaves its part of the palette as it was. The
// background goes to both Window and Button, since push buttons paint with the latter, and filling
// is switched on because a child widget otherwise lets its parent show through.
void setColours(QWidget* widget, const QColor& foreground, const QColor& background = QColor())
{
    QPalette palette = widget->palette();
    if (foreground.isValid())
        palette.setColor(QPalette::WindowText, foreground);
    if (background.isValid()) {
        palette.setColor(QPalette::Window, background);
        palette.setColor(QPalette::Button, background);
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
}

// Starts from the widget's current font and changes size and weight alone, so the family inherited
// from the tab widget stays. Weight is set in both cases: leaving out the last argument makes the
// font not bold.
void setPointSize(QWidget* widget, int points, bool bold = false)
{
    QFont font = widget->font();
    font.setPointSize(points);
    font.setBold(bold);
    widget->setFont(font);
}

// The width and height are only a size hint. The policies decide what happens to it: Expanding
// claims free space, Minimum never goes below the hint, Maximum never goes above it.
QSpacerItem* spacer(int w, int h, QSizePolicy::Policy horizontal, QSizePolicy::Policy vertical)
{
    return new QSpacerItem(w, h, horizontal, vertical);
}

} // namespace

CBaseDeviceWidget::CBaseDeviceWidget(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("CBaseDeviceWidget"));
    // Ignored makes a surrounding layout disregard this widget's size hint and give it whatever
    // room there is.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // Installed on the window itself, so the tab widget follows every resize.
    CBaseDeviceWidgetLayout = box<QVBoxLayout>("CBaseDeviceWidgetLayout", 0, this);

    c_physicalTab = named(new QTabWidget(this), "c_physicalTab");
    c_physicalTab->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    c_physicalTab->setMinimumSize(515, 450);
    // Set before the pages exist; they are children of the tab widget and inherit its palette and
    // font where they set none of their own.
    setColours(c_physicalTab, QColor(2, 0, 0), QColor(248, 248, 248));
    // Must come after setColours(), which has just switched the filling on for the valid
    // background.
    c_physicalTab->setAutoFillBackground(false);
    QFont tabFont = c_physicalTab->font();
    tabFont.setFamily(QStringLiteral("Verdana"));
    c_physicalTab->setFont(tabFont);
    c_physicalTab->setFocusPolicy(Qt::StrongFocus);
    CBaseDeviceWidgetLayout->addWidget(c_physicalTab);

    // Physical: the device view with its zoom buttons, and the module hints under it.
    m_physicalTab = named(new QWidget(c_physicalTab), "m_physicalTab");
    m_physicalTabLayout = tabLayout(m_physicalTab, "m_physicalTabLayout");
    m_physicalLayout = box<QHBoxLayout>("m_physicalLayout", 0);
    // The first item of a left-to-right row, so its free space lies to the left of the device
    // view.
    m_physicalSpacer = spacer(283, 21, QSizePolicy::Expanding, QSizePolicy::Minimum);
    m_physicalLayout->addItem(m_physicalSpacer);
    m_deviceViewLayout = box<QVBoxLayout>("m_deviceViewLayout", 0);
    m_titleLabel = named(new QLabel(m_physicalTab), "m_titleLabel");
    m_titleLabel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    // The cap of 20 pixels keeps the title from taking height that the picture could use; the
    // width is left practically free.
    m_titleLabel->setMaximumSize(32767, 20);
    setColours(m_titleLabel, QColor(0, 0, 0), QColor(248, 248, 248));
    setPointSize(m_titleLabel, 12);
    // A label takes no focus by default. With ClickFocus a click on it moves the keyboard here,
    // while the Tab key still passes it by.
    m_titleLabel->setFocusPolicy(Qt::ClickFocus);
    // Plain text, so that a title containing markup characters is shown as it stands.
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_deviceViewLayout->addWidget(m_titleLabel);
    m_devicePhyLayout = box<QVBoxLayout>("m_devicePhyLayout", 6);
    m_physicalViewButtonFrame = named(new QFrame(m_physicalTab), "m_physicalViewButtonFrame");
    setColours(m_physicalViewButtonFrame, QColor(190, 190, 190));
    m_physicalViewButtonFrame->setFrameShape(QFrame::Box);
    m_physicalViewButtonFrame->setFrameShadow(QFrame::Plain);
    // A box frame of line width 0 draws no border, so the frame serves as a plain container for
    // the buttons.
    m_physicalViewButtonFrame->setLineWidth(0);
    m_physicalViewButtonFrameLayout = box<QHBoxLayout>("m_physicalViewButtonFrameLayout", 0, m_physicalViewButtonFrame);
    // Has no parent yet; it joins the frame's own layout after the loop has filled it.
    m_physicalViewButtonLayout = box<QHBoxLayout>("m_physicalViewButtonLayout", 0);
    m_plusButton = named(new QPushButton(m_physicalViewButtonFrame), "m_plusButton");
    m_homeButton = named(new QPushButton(m_physicalViewButtonFrame), "m_homeButton");
    m_minusButton = named(new QPushButton(m_physicalViewButtonFrame), "m_minusButton");
    // The list gives the order from left to right. Without autoDefault, Enter pressed elsewhere in
    // a dialog does not trigger a zoom button.
    for (QPushButton* button : { m_plusButton, m_homeButton, m_minusButton }) {
        button->setEnabled(true);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
        // The height is 20 for each button; the first may shrink to no width at all, the other two
        // keep at least 15 pixels.
        button->setMinimumSize(button == m_plusButton ? 0 : 15, 20);
        setColours(button, QColor(), QColor(230, 230, 230));
        button->setFocusPolicy(Qt::StrongFocus);
        button->setAutoDefault(false);
        button->setDefault(false);
        m_physicalViewButtonLayout->addWidget(button);
    }
    m_physicalViewButtonFrameLayout->addLayout(m_physicalViewButtonLayout);
    m_devicePhyLayout->addWidget(m_physicalViewButtonFrame);
    // The canvas names itself in its constructor, so named() is not used. It is added after the
    // button frame and therefore stands below it.
    m_deviceViewCanvas = new CDeviceViewCanvas(m_physicalTab, "m_deviceViewCanvas");
    m_deviceViewCanvas->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::MinimumExpanding);
    // A minimum of 100 pixels in height keeps the view from being squeezed away by the hints under
    // it.
    m_deviceViewCanvas->setMinimumSize(0, 100);
    m_deviceViewCanvas->setBackgroundRole(QPalette::Dark);
    m_devicePhyLayout->addWidget(m_deviceViewCanvas);
    m_deviceViewLayout->addLayout(m_devicePhyLayout);
    m_physicalLayout->addLayout(m_deviceViewLayout);
    m_physicalTabLayout->addLayout(m_physicalLayout);
    layout12 = box<QHBoxLayout>("layout12", 6);
    m_textInfoConfig = named(new QTextEdit(m_physicalTab), "m_textInfoConfig");
    m_textInfoConfig->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
    m_textInfoConfig->setMinimumSize(0, 40);
    m_textInfoConfig->setMaximumSize(32767, 32767);
    m_textInfoConfig->setLineWrapMode(QTextEdit::WidgetWidth);
    m_textInfoConfig->setReadOnly(true);
    layout12->addWidget(m_textInfoConfig);
    // Holds two spacers and no widget: it reserves a strip at least 31 pixels wide to the right of
    // the hints.
    m_moduleInfoLayout = box<QVBoxLayout>("m_moduleInfoLayout", 6);
    m_moduleInfoSpacer = spacer(31, 1, QSizePolicy::Minimum, QSizePolicy::Maximum);
    m_moduleInfoLayout->addItem(m_moduleInfoSpacer);
    m_moduleInfoSpacer2 = spacer(31, 20, QSizePolicy::Minimum, QSizePolicy::Maximum);
    m_moduleInfoLayout->addItem(m_moduleInfoSpacer2);
    layout12->addLayout(m_moduleInfoLayout);
    m_physicalTabLayout->addLayout(layout12);
    m_physicalTabSpacer = spacer(20, 16, QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_physicalTabLayout->addItem(m_physicalTabSpacer);
    // Inserted without a title, as are the other pages: languageChange() looks the page up by
    // pointer and sets the title, so the index fixes nothing but the place in the row.
    c_physicalTab->insertTab(0, m_physicalTab, QString());

    // Config: the page area and the equivalent commands under it.
    m_menuCfgTab = named(new QWidget(c_physicalTab), "m_menuCfgTab");
    m_menuCfgTabLayout = tabLayout(m_menuCfgTab, "m_menuCfgTabLayout");
    m_confLayout = box<QHBoxLayout>("m_confLayout", 6);
    // Stands before the page area in the row, as the Physical tab's spacer does before the device
    // view.
    m_confSpacer = spacer(101, 31, QSizePolicy::Expanding, QSizePolicy::Minimum);
    m_confLayout->addItem(m_confSpacer);
    m_baseSubDlg1 = new CBaseSubDlg(m_menuCfgTab, QStringLiteral("m_baseSubDlg1"));
    // Expanding both ways, so the page area takes the free room, which it shares in height with
    // the command box below.
    m_baseSubDlg1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_baseSubDlg1->setBackgroundRole(QPalette::Dark);
    m_confLayout->addWidget(m_baseSubDlg1);
    m_menuCfgTabLayout->addLayout(m_confLayout);
    m_menuCfgTabSpacer = spacer(20, 16, QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_menuCfgTabLayout->addItem(m_menuCfgTabSpacer);
    m_equivalentQELBoxLayout = box<QVBoxLayout>("m_equivalentQELBoxLayout", 0);
    m_ConfigDescription = named(new QLabel(m_menuCfgTab), "m_ConfigDescription");
    // Fixed holds the label at the size its text asks for, so that spare height goes to the page
    // area and the commands.
    m_ConfigDescription->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_ConfigDescription->setMaximumSize(32767, 20);
    setColours(m_ConfigDescription, QColor(72, 72, 72));
    setPointSize(m_ConfigDescription, 12);
    m_ConfigDescription->setFocusPolicy(Qt::ClickFocus);
    m_ConfigDescription->setTextFormat(Qt::PlainText);
    m_equivalentQELBoxLayout->addWidget(m_ConfigDescription);
    m_eqQELCommands = named(new QTextEdit(m_menuCfgTab), "m_eqQELCommands");
    m_eqQELCommands->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::MinimumExpanding);
    // Keeps some lines of commands visible however small the window gets.
    m_eqQELCommands->setMinimumSize(0, 100);
    m_eqQELCommands->setMaximumSize(32767, 32767);
    m_eqQELCommands->setAcceptRichText(false);
    m_eqQELCommands->setLineWrapMode(QTextEdit::WidgetWidth);
    m_eqQELCommands->setReadOnly(true);
    m_eqQELCommands->setAutoFormatting(QTextEdit::AutoAll);
    m_equivalentQELBoxLayout->addWidget(m_eqQELCommands);
    m_menuCfgTabLayout->addLayout(m_equivalentQELBoxLayout);
    m_menuCfgTabSpacer2 = spacer(20, 16, QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_menuCfgTabLayout->addItem(m_menuCfgTabSpacer2);
    c_physicalTab->insertTab(1, m_menuCfgTab, QString());

    // CLI: the console and its Copy and Paste buttons.
    m_cliTab = named(new QWidget(c_physicalTab), "m_cliTab");
    m_cliTabLayout = tabLayout(m_cliTab, "m_cliTabLayout");
    m_consoleDescription = named(new QLabel(m_cliTab), "m_consoleDescription");
    setColours(m_consoleDescription, QColor(72, 72, 72));
    setPointSize(m_consoleDescription, 12);
    m_consoleDescription->setFocusPolicy(Qt::ClickFocus);
    m_consoleDescription->setTextFormat(Qt::PlainText);
    m_consoleDescription->setAlignment(Qt::AlignCenter);
    m_cliTabLayout->addWidget(m_consoleDescription);
    m_consoleText = named(new QTextEdit(m_cliTab), "m_consoleText");
    m_consoleText->setFrameShape(QFrame::WinPanel);
    m_consoleText->setFrameShadow(QFrame::Plain);
    // As with the zoom buttons' frame, a width of 0 leaves no visible border.
    m_consoleText->setLineWidth(0);
    m_consoleText->setLineWrapMode(QTextEdit::WidgetWidth);
    m_consoleText->setLineWrapColumnOrWidth(609);
    // Breaks between words where it can and inside a word where it must, so a long unbroken string
    // needs no sideways scrolling.
    m_consoleText->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_consoleText->setReadOnly(true);
    // Text written by the program would otherwise pile up in the undo history.
    m_consoleText->setUndoRedoEnabled(false);
    m_consoleText->setAutoFormatting(QTextEdit::AutoNone);
    m_cliTabLayout->addWidget(m_consoleText);
    layout33 = box<QHBoxLayout>("layout33", 6);
    // Takes the row's free width, which pushes the two buttons after it to the right edge.
    m_cliButtonSpacer = spacer(135, 16, QSizePolicy::Expanding, QSizePolicy::Minimum);
    layout33->addItem(m_cliButtonSpacer);
    // Reached by Tab, never taken by a click: the keyboard stays with the console, and Space at its prompt
    // is never a second press.
    m_CLICopyBtn = named(new QPushButton(m_cliTab), "m_CLICopyBtn");
    m_CLICopyBtn->setFocusPolicy(Qt::TabFocus);
    layout33->addWidget(m_CLICopyBtn);
    m_CLIPasteBtn = named(new QPushButton(m_cliTab), "m_CLIPasteBtn");
    m_CLIPasteBtn->setFocusPolicy(Qt::TabFocus);
    layout33->addWidget(m_CLIPasteBtn);
    m_cliTabLayout->addLayout(layout33);
    m_cliTabSpacer = spacer(20, 16, QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_cliTabLayout->addItem(m_cliTabSpacer);
    c_physicalTab->insertTab(2, m_cliTab, QString());

    // Desktop: program buttons at fixed places, each with its label under it.
    m_DeskTopTab = named(new QWidget(c_physicalTab), "m_DeskTopTab");
    m_DeskTopTabLayout = tabLayout(m_DeskTopTab, "m_DeskTopTabLayout");
    // This frame gets no layout, so the buttons and labels placed on it keep their coordinates
    // when the window is resized. A new program needs a free place worked out by hand.
    m_desktopFrame = named(new QFrame(m_DeskTopTab), "m_desktopFrame");
    m_desktopFrame->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    m_desktopFrame->setMinimumSize(515, 435);
    setColours(m_desktopFrame, QColor(107, 107, 107), QColor(83, 190, 212));
    m_desktopFrame->setFrameShape(QFrame::Box);
    m_desktopFrame->setFrameShadow(QFrame::Plain);
    // Here the width is not 0, so this frame does draw its border.
    m_desktopFrame->setLineWidth(2);
    // Makes a 100 by 100 button at a fixed place. Columns start at 20 and lie 120 apart, a button
    // and a gap of 20: the fourth is at 20 + 3 * 120 = 380. Flat buttons draw no raised border
    // until pressed.
    const auto program = [this](const char* name, int x, int y, bool fixedPolicy) {
        auto* button = named(new QPushButton(m_desktopFrame), name);
        button->setGeometry(x, y, 100, 100);
        if (fixedPolicy)
            button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        button->setMinimumSize(100, 100);
        button->setFlat(true);
        return button;
    };
    m_terminalButton = program("m_terminalButton", 260, 20, true);
    m_commandPromptButton = program("m_commandPromptButton", 380, 20, true);
    m_webBrowserButton = program("m_webBrowserButton", 500, 20, false);
    m_PCWirelessButton = program("m_PCWirelessButton", 20, 180, false);
    m_dialupButton = program("m_dialupButton", 140, 20, true);
    m_ftpClientButton = program("m_ftpClientButton", 140, 180, true);
    m_ipconfigButton = program("m_ipconfigButton", 20, 20, false);
    // Makes the label for a button: same x and width, and y five pixels under its lower edge. For
    // the first row that is 20 + 100 + 5 = 125, for the second 180 + 100 + 5 = 285. At a height of
    // 40 the first row's labels end at 165, clear of the buttons at 180.
    const auto desktopLabel = [this](const char* name, int x, int y) {
        auto* label = named(new QLabel(m_desktopFrame), name);
        label->setGeometry(x, y, 100, 40);
        setColours(label, QColor(58, 58, 58), QColor(83, 190, 211));
        setPointSize(label, 10, true);
        label->setFocusPolicy(Qt::ClickFocus);
        label->setFrameShadow(QFrame::Plain);
        label->setAlignment(Qt::AlignCenter);
        // Wrapping lets a longer translation use a second line within the 100 pixels.
        label->setWordWrap(true);
        return label;
    };
    m_ipConfigLbl = desktopLabel("m_ipConfigLbl", 20, 125);
    m_dialupLbl = desktopLabel("m_dialupLbl", 140, 125);
    m_terminalLbl = desktopLabel("m_terminalLbl", 260, 125);
    m_commandPromptLbl = desktopLabel("m_commandPromptLbl", 380, 125);
    m_webBrowserLbl = desktopLabel("m_webBrowserLbl", 500, 125);
    m_pcwirelessLbl = desktopLabel("m_pcwirelessLbl", 20, 285);
    m_ftpClientLbl = desktopLabel("m_ftpClientLbl", 140, 285);
    m_DeskTopTabLayout->addWidget(m_desktopFrame);
    m_DeskTopTabSpacer = spacer(20, 16, QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_DeskTopTabLayout->addItem(m_DeskTopTabSpacer);
    m_DeskTopTabSpacer2 = spacer(16, 16, QSizePolicy::Minimum, QSizePolicy::Maximum);
    m_DeskTopTabLayout->addItem(m_DeskTopTabSpacer2);
    c_physicalTab->insertTab(3, m_DeskTopTab, QString());

    // The page starts with a spacer and no widget; its content has to come from elsewhere.
    m_guiTab = named(new QWidget(c_physicalTab), "m_guiTab");
    m_guiTabLayout = tabLayout(m_guiTab, "m_guiTabLayout");
    m_guiSpacer = spacer(230, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    m_guiTabLayout->addItem(m_guiSpacer);
    c_physicalTab->insertTab(4, m_guiTab, QString());

    // Named with its class because a virtual call in a constructor cannot reach an override in a
    // derived class. It comes after all widgets and tabs are made, since it uses nearly all of
    // them.
    CBaseDeviceWidget::languageChange();
    // expandedTo() takes the greater value in each direction. The tab widget's minimum of 515 by
    // 450 lies within 639 by 482, so the window starts at the latter; a larger minimum would win.
    resize(QSize(639, 482).expandedTo(minimumSizeHint()));

    // The path of the Tab key, which differs from the order of creation: on the Desktop page it
    // starts with the IP settings, although that button is made last.
    QWidget* chain[] = { c_physicalTab, m_plusButton, m_homeButton, m_minusButton, m_textInfoConfig,
        m_eqQELCommands, m_consoleText, m_CLICopyBtn, m_CLIPasteBtn, m_ipconfigButton, m_ftpClientButton,
        m_webBrowserButton, m_terminalButton, m_commandPromptButton, m_dialupButton };
    // Links neighbours pair by pair from the front, 14 pairs for the 15 entries. The order of the
    // calls counts, since each one places a widget behind the one placed before it.
    for (std::size_t i = 1; i < std::size(chain); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

// Sets the form's texts in the current language and can run again after a change of language. A
// repeated call also puts the initial content back into the hints, the command box and the
// console, so anything shown there by then is lost.
void CBaseDeviceWidget::languageChange()
{
    setWindowTitle(tr("Base Device Widget"));
    m_titleLabel->setText(tr("Physical Device View"));
    m_plusButton->setText(tr("Zoom In"));
    m_homeButton->setText(tr("Original Size"));
    m_minusButton->setText(tr("Zoom Out"));
    m_textInfoConfig->setText(tr("Adding Modules: Drag the module to an available slot on the device.\n"
                                 "Removing Modules: Drag the module from the device to the module list."));
    // For a page whose tab was removed, indexOf() gives -1 and setTabText() does nothing, so
    // windows with fewer tabs can use this unchanged.
    c_physicalTab->setTabText(c_physicalTab->indexOf(m_physicalTab), tr("Physical"));
    m_ConfigDescription->setText(tr("Equivalent QEL Commands"));
    // The box starts empty and is emptied again by each call.
    m_eqQELCommands->setText(QString());
    c_physicalTab->setTabText(c_physicalTab->indexOf(m_menuCfgTab), tr("Config"));
    m_consoleDescription->setText(tr("QEL Command Line Interface"));
    // The leading tags make setText() read this as rich text: the breaks come from <br>, while
    // each \n is mere white space. The empty lines push the sample prompt down.
    m_consoleText->setText(tr("<br><br><br><br><br><br><br><br><br><br><br><br><br><br><br><br><br><br>"
                              "<font face=\"Courier\">Router> enable<br>\nRouter# configure terminal<br>\n"
                              "Router(config)#</font>\u2028"));
    m_CLICopyBtn->setText(tr("Copy"));
    m_CLICopyBtn->setToolTip(tr("Copy to Clipboard"));
    m_CLIPasteBtn->setText(tr("Paste"));
    m_CLIPasteBtn->setToolTip(tr("Paste to CLI"));
    c_physicalTab->setTabText(c_physicalTab->indexOf(m_cliTab), tr("CLI"));
    // The program buttons carry no text, as the label under each one names it.
    m_terminalButton->setText(QString());
    m_terminalButton->setToolTip(tr("Open a Terminal Window"));
    m_commandPromptButton->setText(QString());
    m_commandPromptButton->setToolTip(tr("Open a Host Command Line"));
    m_webBrowserButton->setText(QString());
    m_PCWirelessButton->setText(QString());
    m_dialupButton->setText(QString());
    m_dialupButton->setToolTip(tr("Configure Dialup Settings"));
    m_ftpClientButton->setText(QString());
    m_ipconfigButton->setText(QString());
    m_ipconfigButton->setToolTip(tr("Configure IP Settings"));
    // The line break is part of the text to translate, so a translation chooses its own.
    m_ipConfigLbl->setText(tr("IP\nConfiguration"));
    m_dialupLbl->setText(tr("Dial-up"));
    m_terminalLbl->setText(tr("Terminal"));
    m_commandPromptLbl->setText(tr("Command Prompt"));
    m_webBrowserLbl->setText(tr("Web Browser"));
    m_pcwirelessLbl->setText(tr("PC Wireless"));
    m_ftpClientLbl->setText(tr("FTP Client"));
    c_physicalTab->setTabText(c_physicalTab->indexOf(m_DeskTopTab), tr("Desktop"));
    c_physicalTab->setTabText(c_physicalTab->indexOf(m_guiTab), tr("GUI"));
}
