/*
 * Builds the widget tree of the wizard window: a title, a navigation column on the left and a
 * stack of pages on the right, each page laid out with the small helpers at the top. The
 * constructor first creates and nests the widgets with empty texts, then calls languageChange to
 * fill in the wording, and only then sizes the window. No signal is connected here, so a class
 * built on this form has to attach the behaviour. Navigation button ids, stack positions and tab
 * positions are tied together by the order of creation, so a page or tab moved in one place must
 * be moved in the others too.
 */
#include "gui/activity/ActivityWizardForm.h"

#include <QtGui/QImage>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QTreeWidget>

namespace {

// Works on a copy of the widget's palette and sets it back, so roles not named here keep their
// inherited colours. The text argument is optional because a default QColor is invalid, which
// leaves the three text roles alone. Child widgets inherit the colours set here unless they get
// their own.
void paint(QWidget* widget, const QColor& background, const QColor& text = QColor())
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::Button, background);
    if (text.isValid()) {
        palette.setColor(QPalette::WindowText, text);
        palette.setColor(QPalette::ButtonText, text);
        palette.setColor(QPalette::Text, text);
    }
    widget->setPalette(palette);
    // A palette alone does not make a label, frame or plain widget paint its background; without
    // this the parent would show through. Unlike the palette, the flag is not inherited by
    // children, so each widget that needs a solid ground goes through this function itself.
    widget->setAutoFillBackground(true);
}

// The parent owns the new widget and deletes it, so callers keep plain pointers. T needs a
// constructor that takes just a parent. The object name is what style sheets, findChild and Qt's
// automatic slot naming go by, and it must be Latin-1 text.
template <typename T>
T* make(QWidget* parent, const char* name)
{
    auto* widget = new T(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// Gives the form's labels their common shape: left aligned, centred vertically and wrapped unless
// told otherwise. Wrapping matters for the long explanations, since an unwrapped label asks for
// the width of its longest line and would widen the whole window. Callers that want another
// alignment set it afterwards.
QLabel* label(QWidget* parent, const char* name, Qt::FocusPolicy focus = Qt::ClickFocus, bool wrap = true)
{
    auto* widget = make<QLabel>(parent, name);
    widget->setFocusPolicy(focus);
    widget->setWordWrap(wrap);
    widget->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    return widget;
}

// A group box with its column layout (margin 11, spacing 6) and an inner layout aligned to the top.
QVBoxLayout* boxLayout(QGroupBox* box)
{
    // Passing the box to the constructor installs this layout on it. A widget takes only one
    // layout, so call this once per box and keep the returned inner layout when several widgets go
    // in. The inner layout belongs to the column once it is added.
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(11, 11, 11, 11);
    column->setSpacing(6);
    auto* inner = new QVBoxLayout;
    inner->setAlignment(Qt::AlignTop);
    column->addLayout(inner);
    return inner;
}

// Installs the layout on the page by construction, so it must be called only once for a page. The
// name becomes the layout's object name. The page owns the layout.
QVBoxLayout* pageLayout(QWidget* page, const QString& name)
{
    auto* layout = new QVBoxLayout(page);
    layout->setObjectName(name);
    layout->setContentsMargins(11, 11, 11, 11);
    layout->setSpacing(6);
    return layout;
}

// Has no parent when it is returned, so the caller must hand it to another layout with addLayout,
// which takes ownership. The margins are zero because the surrounding page layout already keeps
// the distance to the edge.
QHBoxLayout* row()
{
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    return layout;
}

// A table of the form: 100 rows, the grid shown, one cell at a time.
QTableWidget* table(QWidget* parent, const char* name, int columns, bool editable)
{
    auto* widget = make<QTableWidget>(parent, name);
    // Setting the row count creates empty rows but no items, so item() returns null for a cell
    // until something is stored in it. Code that reads these tables has to allow for that.
    widget->setRowCount(100);
    widget->setColumnCount(columns);
    widget->setSelectionMode(QAbstractItemView::SingleSelection);
    widget->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Only the user's ways of opening an editor are switched off. Code can still fill the cells,
    // and clicks on them are still reported.
    if (!editable)
        widget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    widget->horizontalHeader()->setSectionsMovable(false);
    return widget;
}

// The two-column "Insert" / "Variable Name" table beside the instructions and the trees.
QTableWidget* variableUseTable(QWidget* parent, const char* name)
{
    QTableWidget* widget = table(parent, name, 2, false);
    // The Maximum policy stops the table from growing wider than its size hint, so the
    // instructions or the tree beside it receive the spare width, while the height follows the
    // page.
    widget->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Expanding);
    widget->setMinimumHeight(30);
    return widget;
}

// With toggle set the button stays down when chosen, as the page buttons need; without it the
// button is a plain action such as Save. The focus policy differs per button, so it is left to the
// caller.
QPushButton* navigationButton(QWidget* parent, const char* name, bool toggle, Qt::FocusPolicy focus)
{
    auto* button = make<QPushButton>(parent, name);
    button->setFlat(true);
    button->setCheckable(toggle);
    button->setMinimumHeight(40);
    button->setFocusPolicy(focus);
    // A flat button draws no face of its own while it is at rest, so the yellow comes from the
    // background fill that paint switches on. It matches the colour of the navigation frame, which
    // makes the buttons blend into the column.
    paint(button, QColor(250, 225, 120), QColor(17, 82, 177));
    QFont font = button->font();
    font.setPointSize(10);
    font.setBold(true);
    button->setFont(font);
    return button;
}

// Labels are matched to columns by position and stop at whichever runs out first. A list shorter
// than the column count leaves the remaining columns with their default numbers, so keep the lists
// in languageChange in step with the counts given to table().
void setHeaders(QTableWidget* widget, const QStringList& texts)
{
    widget->setHorizontalHeaderLabels(texts);
}

} // namespace

// Paints the small icon pixel by pixel from letters, which keeps the picture in the source with no
// image file to load. A QPixmap needs a running GUI application, so this must not be called before
// that exists, for instance from a static initialiser.
QPixmap variableLightImage()
{
    // A green light with a dark rim blending out to light grey corners, in 17 colours.
    static const char* const rows[10] = { "abcdeedcba", "bfghiihgfb", "cgjkllkjgc", "dhkmnnmkhd", "eilnoonlie",
        "eilnoonlie", "dhkmnnmkhd", "cgjkllkjgc", "bfghiihgfb", "abcdeedcba" };
    static const QRgb colours[] = { 0xffffffff, 0xffe8e8e8, 0xffc8d0c8, 0xff8aa08a, 0xff4c7a4c, 0xffb4c4b4,
        0xff5e8e5e, 0xff2e6a2e, 0xff1e5e1e, 0xff3c8a3c, 0xff2c9a2c, 0xff22aa22, 0xff44c044, 0xff66d466,
        0xff8ae88a, 0xffaaf4aa, 0xff000000 };
    // The size has to match the table: ten strings of ten letters. A letter's distance from 'a' is
    // its index into the colours, so 'c' gives 2 and picks the third entry. Letters must stay
    // within 'a' to 'q', as there are 17 colours and the lookup has no bounds check.
    QImage image(10, 10, QImage::Format_ARGB32);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x)
            image.setPixel(x, y, colours[rows[y][x] - 'a']);
    }
    return QPixmap::fromImage(image);
}

// Creates the widgets page by page in the order in which the stack and tabs number them. The light
// image is made in the initialiser list because the Variables check box takes it as its icon
// further down. Objects made here get a parent directly or through a layout, so nothing needs
// explicit deletion.
Activity_Wizard::Activity_Wizard(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_lightImage(variableLightImage())
{
    // A null name falls back to the class name, because QLatin1String would otherwise yield an
    // empty object name.
    setObjectName(QLatin1String(name ? name : "Activity_Wizard"));
    // These colours are the default for the whole window, since children inherit them. The
    // navigation column and the page stack override them with their own calls to paint.
    paint(this, QColor(216, 212, 247), QColor(0, 0, 0));
    QFont verdana = font();
    verdana.setFamily(QStringLiteral("Verdana"));
    // Children take the font family over from the window. The title and the navigation buttons
    // start from their own font() and change only size and weight, so they stay in Verdana as
    // well.
    setFont(verdana);

    Activity_WizardLayout = new QVBoxLayout(this);
    Activity_WizardLayout->setObjectName(QStringLiteral("Activity_WizardLayout"));
    // The outer layouts have neither margins nor spacing. The 16 pixel gaps around the navigation
    // column and the pages come from the fixed spacer items instead, so change those to alter the
    // distances.
    Activity_WizardLayout->setContentsMargins(0, 0, 0, 0);
    Activity_WizardLayout->setSpacing(0);

    // The label helper sets left alignment, so the centring below has to come after it. The
    // Maximum height policy keeps the title from taking height that the pages could use.
    m_activityWizardTitle = label(this, "m_activityWizardTitle", Qt::StrongFocus, false);
    m_activityWizardTitle->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    m_activityWizardTitle->setMinimumHeight(50);
    paint(m_activityWizardTitle, QColor(216, 212, 247), QColor(65, 65, 65));
    QFont titleFont = m_activityWizardTitle->font();
    titleFont.setPointSize(20);
    titleFont.setBold(true);
    m_activityWizardTitle->setFont(titleFont);
    m_activityWizardTitle->setAlignment(Qt::AlignCenter);
    Activity_WizardLayout->addWidget(m_activityWizardTitle);

    layout14 = new QHBoxLayout;
    layout14->setObjectName(QStringLiteral("layout14"));
    layout14->setContentsMargins(0, 0, 0, 0);
    layout14->setSpacing(0);
    Activity_WizardLayout->addLayout(layout14);
    Activity_WizardLayout->addItem(new QSpacerItem(16, 16, QSizePolicy::Minimum, QSizePolicy::Fixed));
    layout14->addItem(new QSpacerItem(16, 16, QSizePolicy::Fixed, QSizePolicy::Minimum));

    // The navigation column.
    m_navigationFrame = make<QFrame>(this, "m_navigationFrame");
    paint(m_navigationFrame, QColor(250, 225, 120));
    // A button group handles exclusivity and ids only; it neither shows nor lays out the buttons.
    // Exclusivity acts on the checkable buttons, so pressing Test Activity, Save or Exit leaves
    // the current page button down.
    m_navigationBtnGrp = new QButtonGroup(this);
    m_navigationBtnGrp->setObjectName(QStringLiteral("m_navigationBtnGrp"));
    m_navigationBtnGrp->setExclusive(true);
    auto* column = new QVBoxLayout(m_navigationFrame);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(0);
    auto* buttons = new QVBoxLayout;
    buttons->setAlignment(Qt::AlignTop);
    buttons->setSpacing(0);
    column->addLayout(buttons);
    m_welcomeBtn = navigationButton(m_navigationFrame, "m_welcomeBtn", true, Qt::StrongFocus);
    // Matches the page that setCurrentIndex(0) selects at the end of the constructor. Change both
    // together, or the highlighted button and the visible page disagree at the start.
    m_welcomeBtn->setChecked(true);
    m_variableManBtn = navigationButton(m_navigationFrame, "m_variableManBtn", true, Qt::NoFocus);
    m_instructionsBtn = navigationButton(m_navigationFrame, "m_instructionsBtn", true, Qt::NoFocus);
    m_answerNetworkBtn = navigationButton(m_navigationFrame, "m_answerNetworkBtn", true, Qt::NoFocus);
    m_initNetworkBtn = navigationButton(m_navigationFrame, "m_initNetworkBtn", true, Qt::NoFocus);
    m_passwordBtn = navigationButton(m_navigationFrame, "m_passwordBtn", true, Qt::StrongFocus);
    m_passwordBtn->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Sits beside the Password button as a square for a picture. Scaled contents make a pixmap of
    // another size fill the 20 by 20 pixels instead of being cropped.
    m_passLockLbl = make<QLabel>(m_navigationFrame, "m_passLockLbl");
    m_passLockLbl->setFixedSize(20, 20);
    m_passLockLbl->setScaledContents(true);
    paint(m_passLockLbl, QColor(250, 225, 120));
    m_testActivityBtn = navigationButton(m_navigationFrame, "m_testActivityBtn", false, Qt::StrongFocus);
    m_saveBtn = navigationButton(m_navigationFrame, "m_saveBtn", false, Qt::StrongFocus);
    m_exitBtn = navigationButton(m_navigationFrame, "m_exitBtn", false, Qt::StrongFocus);
    int id = 0;
    // Ids run from 0 in list order. The first six, Welcome 0 to Password 5, equal the positions of
    // their pages in m_contents, so Answer Network has id 3 and is the fourth page added. Ids 6, 7
    // and 8 are Test Activity, Save and Exit and have no page. A new page needs its button at the
    // same position here.
    for (QPushButton* button : { m_welcomeBtn, m_variableManBtn, m_instructionsBtn, m_answerNetworkBtn,
             m_initNetworkBtn, m_passwordBtn, m_testActivityBtn, m_saveBtn, m_exitBtn })
        m_navigationBtnGrp->addButton(button, id++);
    // Only the buttons with a row to themselves are added here. Password shares its row with the
    // lock label, and Exit is placed apart from the others at the bottom.
    for (QPushButton* button : { m_welcomeBtn, m_variableManBtn, m_instructionsBtn, m_answerNetworkBtn, m_initNetworkBtn })
        buttons->addWidget(button);
    auto* layout11 = new QHBoxLayout;
    layout11->setObjectName(QStringLiteral("layout11"));
    layout11->setContentsMargins(0, 0, 0, 0);
    layout11->setSpacing(0);
    layout11->addWidget(m_passwordBtn);
    layout11->addWidget(m_passLockLbl);
    buttons->addLayout(layout11);
    buttons->addWidget(m_testActivityBtn);
    buttons->addWidget(m_saveBtn);
    // This expanding spacer takes the free height of the column, which pushes Exit to the lower
    // edge however tall the window becomes.
    column->addItem(new QSpacerItem(16, 190, QSizePolicy::Minimum, QSizePolicy::Expanding));
    column->addWidget(m_exitBtn);
    layout14->addWidget(m_navigationFrame);
    layout14->addItem(new QSpacerItem(16, 16, QSizePolicy::Fixed, QSizePolicy::Minimum));

    // The page stack.
    m_contents = make<QStackedWidget>(this, "m_contents");
    m_contents->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_contents->setMinimumSize(0, 0);
    m_contents->setFrameShape(QFrame::StyledPanel);
    m_contents->setFrameShadow(QFrame::Sunken);
    // The pages inherit this grey text and light ground from the stack, so most labels on them
    // need no colours of their own.
    paint(m_contents, QColor(248, 248, 248), QColor(85, 85, 85));
    layout14->addWidget(m_contents);
    layout14->addItem(new QSpacerItem(16, 16, QSizePolicy::Fixed, QSizePolicy::Minimum));

    // Welcome.
    Welcome = make<QWidget>(m_contents, "Welcome");
    QVBoxLayout* welcomeLayout = pageLayout(Welcome, QStringLiteral("WelcomeLayout"));
    auto* layout31 = row();
    textLabel1 = label(Welcome, "textLabel1", Qt::StrongFocus);
    textLabel1->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    paint(textLabel1, QColor(248, 248, 248), QColor(85, 85, 85));
    layout31->addWidget(textLabel1);
    // Takes the spare width to the right of the text, as the row would otherwise have nothing else
    // in it that stretches.
    layout31->addItem(new QSpacerItem(31, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    welcomeLayout->addLayout(layout31);
    welcomeLayout->addItem(new QSpacerItem(10, 5, QSizePolicy::Minimum, QSizePolicy::Maximum));
    // The order of the addWidget calls on m_contents sets the page numbers. Welcome must come
    // first to get index 0, and the later pages follow in the order of the navigation ids.
    m_contents->addWidget(Welcome);

    // Variable Manager.
    VariableManager = make<QWidget>(m_contents, "VariableManager");
    QVBoxLayout* varLayout = pageLayout(VariableManager, QStringLiteral("VariableManagerLayout"));
    m_variableManagerTabs = make<QTabWidget>(VariableManager, "m_variableManagerTabs");
    m_variableManagerTabs->setFocusPolicy(Qt::StrongFocus);
    varLayout->addWidget(m_variableManagerTabs);
    m_varIntroTab = make<QWidget>(m_variableManagerTabs, "m_varIntroTab");
    QVBoxLayout* introLayout = pageLayout(m_varIntroTab, QStringLiteral("m_varIntroTabLayout"));
    buttonGroup17 = make<QGroupBox>(m_varIntroTab, "buttonGroup17");
    buttonGroup17->setFocusPolicy(Qt::ClickFocus);
    m_varManInfo = make<QTextEdit>(buttonGroup17, "m_varManInfo");
    paint(m_varManInfo, QColor(248, 248, 248));
    m_varManInfo->setFrameShape(QFrame::NoFrame);
    m_varManInfo->setLineWrapMode(QTextEdit::WidgetWidth);
    // The field serves as scrollable explanatory text: it can be selected and copied but not
    // changed. It has no frame, so it looks like part of the group box.
    m_varManInfo->setReadOnly(true);
    m_varManInfo->setAcceptRichText(false);
    boxLayout(buttonGroup17)->addWidget(m_varManInfo);
    introLayout->addWidget(buttonGroup17);
    buttonGroup17_2 = make<QGroupBox>(m_varIntroTab, "buttonGroup17_2");
    buttonGroup17_2->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    buttonGroup17_2->setFocusPolicy(Qt::ClickFocus);
    m_enableVarManCB = make<QCheckBox>(buttonGroup17_2, "m_enableVarManCB");
    m_enableVarManCB->setFocusPolicy(Qt::StrongFocus);
    boxLayout(buttonGroup17_2)->addWidget(m_enableVarManCB);
    introLayout->addWidget(buttonGroup17_2);
    // Tabs are added without a title because languageChange sets it. It addresses these tabs by
    // fixed number, 0 Introduction, 1 Pools and 2 Variables, so inserting a tab between them would
    // shift the titles.
    m_variableManagerTabs->addTab(m_varIntroTab, QString());

    m_varPoolsTab = make<QWidget>(m_variableManagerTabs, "m_varPoolsTab");
    QVBoxLayout* poolsLayout = pageLayout(m_varPoolsTab, QStringLiteral("m_varPoolsTabLayout"));
    textLabel1_3 = label(m_varPoolsTab, "textLabel1_3", Qt::NoFocus);
    poolsLayout->addWidget(textLabel1_3);
    // Box and table are passed by reference to pointers because the lambda assigns the form's
    // members themselves. The boxes stack in call order, and the column count of each call must
    // agree with its heading list in languageChange: 3 for numbers, 2 for strings and 5 for IP
    // addresses.
    auto poolBox = [&](QGroupBox*& box, const char* boxName, QTableWidget*& tbl, const char* tableName, int columns) {
        box = make<QGroupBox>(m_varPoolsTab, boxName);
        box->setMinimumHeight(100);
        box->setFocusPolicy(Qt::ClickFocus);
        tbl = table(box, tableName, columns, true);
        boxLayout(box)->addWidget(tbl);
        poolsLayout->addWidget(box);
    };
    poolBox(buttonGroup5_4, "buttonGroup5_4", m_numberPoolTbl, "m_numberPoolTbl", 3);
    m_numberPoolTbl->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_numberPoolTbl->setMinimumHeight(30);
    poolBox(buttonGroup5_2_2, "buttonGroup5_2_2", m_stringPoolTbl, "m_stringPoolTbl", 2);
    poolBox(buttonGroup5_3_2, "buttonGroup5_3_2", m_ipPoolTbl, "m_ipPoolTbl", 5);
    m_variableManagerTabs->addTab(m_varPoolsTab, QString());

    m_varVariablesTab = make<QWidget>(m_variableManagerTabs, "m_varVariablesTab");
    QVBoxLayout* variablesLayout = pageLayout(m_varVariablesTab, QStringLiteral("m_varVariablesTabLayout"));
    textLabel1_3_2 = label(m_varVariablesTab, "textLabel1_3_2", Qt::NoFocus);
    variablesLayout->addWidget(textLabel1_3_2);
    // The four columns are those named in languageChange: variable name, pool name, value and pool
    // type. The table is editable, so a row can be filled in directly.
    m_variableTbl = table(m_varVariablesTab, "m_variableTbl", 4, true);
    m_variableTbl->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_variableTbl->setMinimumHeight(30);
    variablesLayout->addWidget(m_variableTbl);
    m_variableManagerTabs->addTab(m_varVariablesTab, QString());
    m_contents->addWidget(VariableManager);

    // Instructions.
    Instructions = make<QWidget>(m_contents, "Instructions");
    // A grid is used here instead of a column so that the variable table can stand beside both the
    // tabs and the row of page buttons.
    auto* instructionsLayout = new QGridLayout(Instructions);
    instructionsLayout->setObjectName(QStringLiteral("InstructionsLayout"));
    instructionsLayout->setContentsMargins(11, 11, 11, 11);
    instructionsLayout->setSpacing(6);
    textLabel2_2 = label(Instructions, "textLabel2_2");
    textLabel2_2->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    m_varInstruction = variableUseTable(Instructions, "m_varInstruction");
    m_instructionTabs = make<QTabWidget>(Instructions, "m_instructionTabs");
    m_instructionTabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::MinimumExpanding);
    m_instructionTabs->setFocusPolicy(Qt::StrongFocus);
    m_editTab = make<QWidget>(m_instructionTabs, "m_editTab");
    m_txtInstruction = make<QTextEdit>(m_editTab, "m_txtInstruction");
    m_txtInstruction->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_txtInstruction->setFrameShape(QFrame::StyledPanel);
    m_txtInstruction->setFrameShadow(QFrame::Sunken);
    m_txtInstruction->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The author types the page source, markup included.
    m_txtInstruction->setAcceptRichText(false);
    m_txtInstruction->setLineWrapMode(QTextEdit::WidgetWidth);
    pageLayout(m_editTab, QStringLiteral("m_editTabLayout"))->addWidget(m_txtInstruction);
    m_instructionTabs->addTab(m_editTab, QString());
    m_previewHTMLTab = make<QWidget>(m_instructionTabs, "m_previewHTMLTab");
    m_htmlPreviewLbl = make<QTextBrowser>(m_previewHTMLTab, "m_htmlPreviewLbl");
    m_htmlPreviewLbl->setFrameShape(QFrame::NoFrame);
    // A clicked link is only reported through a signal. With the default setting the browser would
    // try to load the target itself and replace the preview with it.
    m_htmlPreviewLbl->setOpenLinks(false);
    pageLayout(m_previewHTMLTab, QStringLiteral("m_previewHTMLTabLayout"))->addWidget(m_htmlPreviewLbl);
    m_instructionTabs->addTab(m_previewHTMLTab, QString());
    m_instPrevBtn = make<QPushButton>(Instructions, "m_instPrevBtn");
    m_instPrevBtn->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Minimum);
    m_instPrevBtn->setFocusPolicy(Qt::StrongFocus);
    m_instPageNum = make<QLineEdit>(Instructions, "m_instPageNum");
    m_instPageNum->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    m_instPageNum->setMinimumSize(0, 0);
    m_instPageNum->setMaximumWidth(100);
    m_instPageNum->setAlignment(Qt::AlignCenter);
    // Shows the position among the instruction pages and cannot be typed into; moving between
    // pages is left to the buttons around it.
    m_instPageNum->setReadOnly(true);
    m_instNextBtn = make<QPushButton>(Instructions, "m_instNextBtn");
    m_instInsertBtn = make<QPushButton>(Instructions, "m_instInsertBtn");
    m_instRemoveBtn = make<QPushButton>(Instructions, "m_instRemoveBtn");
    for (QPushButton* button : { m_instNextBtn, m_instInsertBtn, m_instRemoveBtn }) {
        button->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
        button->setFocusPolicy(Qt::StrongFocus);
    }
    textLabel2 = label(Instructions, "textLabel2", Qt::ClickFocus, false);
    textLabel2->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    textLabel2->setTextFormat(Qt::RichText);
    auto* layout14_2 = row();
    layout14_2->setObjectName(QStringLiteral("layout14_2"));
    // The list type is spelled out because it mixes buttons with a line edit; a bare braced list
    // of different pointer types does not compile in a range loop.
    for (QWidget* widget : std::initializer_list<QWidget*> { m_instPrevBtn, m_instPageNum, m_instNextBtn, m_instInsertBtn, m_instRemoveBtn })
        layout14_2->addWidget(widget);
    // The heading and the explanation span both columns in rows 0 and 1. Row 2 holds the tabs on
    // the left, and the variable table starts there on the right and covers row 3 as well, next to
    // the page buttons. A small spacer closes row 4.
    instructionsLayout->addWidget(textLabel2, 0, 0, 1, 2);
    instructionsLayout->addWidget(textLabel2_2, 1, 0, 1, 2);
    instructionsLayout->addWidget(m_instructionTabs, 2, 0);
    instructionsLayout->addWidget(m_varInstruction, 2, 1, 2, 1);
    instructionsLayout->addLayout(layout14_2, 3, 0);
    instructionsLayout->addItem(new QSpacerItem(16, 16, QSizePolicy::Minimum, QSizePolicy::Maximum), 4, 0);
    m_contents->addWidget(Instructions);

    // Answer Network.
    Answer_Network = make<QWidget>(m_contents, "Answer_Network");
    QVBoxLayout* answerLayout = pageLayout(Answer_Network, QStringLiteral("Answer_NetworkLayout"));
    auto* layout32 = row();
    groupBox1 = make<QGroupBox>(Answer_Network, "groupBox1");
    groupBox1->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    groupBox1->setFocusPolicy(Qt::ClickFocus);
    m_showAnsNetBtn = make<QPushButton>(groupBox1, "m_showAnsNetBtn");
    boxLayout(groupBox1)->addWidget(m_showAnsNetBtn);
    groupBox1_2 = make<QGroupBox>(Answer_Network, "groupBox1_2");
    groupBox1_2->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    groupBox1_2->setFocusPolicy(Qt::ClickFocus);
    m_importAnsNetBtn = make<QPushButton>(groupBox1_2, "m_importAnsNetBtn");
    m_exportAnsNetBtn = make<QPushButton>(groupBox1_2, "m_exportAnsNetBtn");
    // The inner layout is kept in a variable because two buttons go into this box, and boxLayout
    // may run only once for it.
    QVBoxLayout* importExport = boxLayout(groupBox1_2);
    importExport->addWidget(m_importAnsNetBtn);
    importExport->addWidget(m_exportAnsNetBtn);
    layout32->addWidget(groupBox1);
    layout32->addWidget(groupBox1_2);
    answerLayout->addLayout(layout32);
    m_answerNetTabs = make<QTabWidget>(Answer_Network, "m_answerNetTabs");
    m_answerNetTabs->setFocusPolicy(Qt::StrongFocus);
    answerLayout->addWidget(m_answerNetTabs);
    answerLayout->addItem(new QSpacerItem(16, 16, QSizePolicy::Minimum, QSizePolicy::Maximum));

    m_assessOptTab = make<QWidget>(m_answerNetTabs, "m_assessOptTab");
    QVBoxLayout* assessLayout = pageLayout(m_assessOptTab, QStringLiteral("m_assessOptTabLayout"));
    textLabel7 = label(m_assessOptTab, "textLabel7");
    assessLayout->addWidget(textLabel7);
    m_viewFilterGrpBox = make<QGroupBox>(m_assessOptTab, "m_viewFilterGrpBox");
    m_viewFilterGrpBox->setFocusPolicy(Qt::NoFocus);
    m_viewFilterGroup = new QButtonGroup(this);
    m_viewFilterGroup->setObjectName(QStringLiteral("m_viewFilterGroup"));
    // Filters can be combined freely, so the group is not exclusive. It serves only to give the
    // check boxes ids and a common signal.
    m_viewFilterGroup->setExclusive(false);
    auto* filterColumn = new QVBoxLayout(m_viewFilterGrpBox);
    filterColumn->setContentsMargins(11, 11, 11, 11);
    filterColumn->setSpacing(6);
    auto* filterGrid = new QGridLayout;
    filterGrid->setAlignment(Qt::AlignTop);
    filterColumn->addLayout(filterGrid);
    // Creates one filter box, checked from the start so that no category begins switched off. The
    // state is set before the box joins the group. The parameters after the id are grid row, grid
    // column and the number of columns covered.
    auto check = [&](const char* boxName, int boxId, int r, int c, int span) {
        auto* box = make<QCheckBox>(m_viewFilterGrpBox, boxName);
        box->setFocusPolicy(Qt::StrongFocus);
        box->setChecked(true);
        m_viewFilterGroup->addButton(box, boxId);
        filterGrid->addWidget(box, r, c, 1, span);
        return box;
    };
    // The ids follow neither the order of the calls nor the positions on screen: View/Hide All is
    // 0 at row 2, column 3, and the categories have 1 to 8. Code that receives an id from the
    // group depends on these numbers, so keep them when rearranging the grid.
    m_NATCBox = check("m_NATCBox", 7, 1, 3, 1);
    m_ACLCBox = check("m_ACLCBox", 3, 0, 3, 1);
    m_viewAllCBox = check("m_viewAllCBox", 0, 2, 3, 1);
    m_routingCBox = check("m_routingCBox", 2, 0, 2, 1);
    m_switchingCBox = check("m_switchingCBox", 5, 1, 2, 1);
    m_physicalCBox = check("m_physicalCBox", 4, 1, 0, 2);
    m_IPCBox = check("m_IPCBox", 1, 0, 0, 2);
    m_variablesCBox = check("m_variablesCBox", 8, 2, 0, 1);
    m_variablesCBox->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    // The light stands where the caption would be, since languageChange gives this box an empty
    // text. The word "Variables" is a separate label in the next grid cell.
    m_variablesCBox->setIcon(QIcon(m_lightImage));
    textLabel1_4 = make<QLabel>(m_viewFilterGrpBox, "textLabel1_4");
    filterGrid->addWidget(textLabel1_4, 2, 1);
    assessLayout->addWidget(m_viewFilterGrpBox);
    auto* layout16 = row();
    layout16->setObjectName(QStringLiteral("layout16"));
    m_comparatorTreeLV = make<QTreeWidget>(m_assessOptTab, "m_comparatorTreeLV");
    m_comparatorTreeLV->setColumnCount(2);
    m_comparatorTreeLV->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_comparatorTreeLV->setMinimumHeight(40);
    m_comparatorTreeLV->setSelectionMode(QAbstractItemView::SingleSelection);
    // These triggers open an editor only on items that carry the editable flag, so whoever fills
    // the tree decides which entries can be changed. The flag applies to a whole item, not to one
    // column.
    m_comparatorTreeLV->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    // Column widths follow the contents as entries are added or expanded. In this mode the user
    // cannot drag them to another width.
    m_comparatorTreeLV->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_varAssessmentTree = variableUseTable(m_assessOptTab, "m_varAssessmentTree");
    layout16->addWidget(m_comparatorTreeLV);
    layout16->addWidget(m_varAssessmentTree);
    assessLayout->addLayout(layout16);
    m_answerNetTabs->addTab(m_assessOptTab, QString());

    m_timeTab = make<QWidget>(m_answerNetTabs, "m_timeTab");
    QVBoxLayout* timeLayout = pageLayout(m_timeTab, QStringLiteral("m_timeTabLayout"));
    textLabel7_3 = label(m_timeTab, "textLabel7_3");
    timeLayout->addWidget(textLabel7_3);
    timeLayout->addItem(new QSpacerItem(16, 16, QSizePolicy::Minimum, QSizePolicy::Maximum));
    m_timeSettingsGrpBox = make<QGroupBox>(m_timeTab, "m_timeSettingsGrpBox");
    m_timeSettingsGrpBox->setFocusPolicy(Qt::ClickFocus);
    m_timeSettingsGroup = new QButtonGroup(this);
    m_timeSettingsGroup->setObjectName(QStringLiteral("m_timeSettingsGroup"));
    m_timeSettingsGroup->setExclusive(true);
    QVBoxLayout* timeBox = boxLayout(m_timeSettingsGrpBox);
    m_timeElapsedRB = make<QRadioButton>(m_timeSettingsGrpBox, "m_timeElapsedRB");
    m_timeElapsedRB->setFocusPolicy(Qt::TabFocus);
    m_timeElapsedRB->setChecked(true);
    m_countDownRB = make<QRadioButton>(m_timeSettingsGrpBox, "m_countDownRB");
    m_countDownRB->setFocusPolicy(Qt::StrongFocus);
    m_noneRB = make<QRadioButton>(m_timeSettingsGrpBox, "m_noneRB");
    m_noneRB->setFocusPolicy(Qt::NoFocus);
    // The ids are 0 for elapsed time, 1 for countdown and 2 for no timing. The elapsed button is
    // already checked when it joins the exclusive group, so the group starts with checked id 0.
    m_timeSettingsGroup->addButton(m_timeElapsedRB, 0);
    m_timeSettingsGroup->addButton(m_countDownRB, 1);
    m_timeSettingsGroup->addButton(m_noneRB, 2);
    // The range is set before the value because a spin box clamps the value to the range in force.
    // The three calls below start the countdown fields at 0 h, 10 min, 0 s, which is 600 seconds;
    // the largest entry is 23:59:59, or 86399 seconds.
    auto spin = [&](const char* spinName, int maximum, int value) {
        auto* box = make<QSpinBox>(m_timeSettingsGrpBox, spinName);
        box->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
        box->setRange(0, maximum);
        box->setSingleStep(1);
        box->setValue(value);
        return box;
    };
    // The "h" and "m" labels are centred and kept to their own width so that they sit tightly
    // between the spin boxes. The last label, "s", is not limited that way, so it takes up the
    // rest of the row and keeps the fields to the left.
    auto unit = [&](const char* unitName, bool centred) {
        QLabel* widget = label(m_timeSettingsGrpBox, unitName, Qt::ClickFocus, false);
        if (centred) {
            widget->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
            widget->setAlignment(Qt::AlignCenter);
        }
        return widget;
    };
    m_hrSpin = spin("m_hrSpin", 23, 0);
    textLabel2_3 = unit("textLabel2_3", true);
    m_minSpin = spin("m_minSpin", 59, 10);
    textLabel2_3_2 = unit("textLabel2_3_2", true);
    m_secSpin = spin("m_secSpin", 59, 0);
    textLabel2_3_2_2 = unit("textLabel2_3_2_2", false);
    auto* layout16_2 = row();
    layout16_2->setObjectName(QStringLiteral("layout16_2"));
    // The Countdown button shares a row with its time fields. Its parent is still the group box,
    // and the button group keeps it exclusive with the other two although they lie in a different
    // layout.
    for (QWidget* widget : std::initializer_list<QWidget*> { m_countDownRB, m_hrSpin, textLabel2_3, m_minSpin,
             textLabel2_3_2, m_secSpin, textLabel2_3_2_2 })
        layout16_2->addWidget(widget);
    timeBox->addWidget(m_timeElapsedRB);
    timeBox->addLayout(layout16_2);
    timeBox->addWidget(m_noneRB);
    timeLayout->addWidget(m_timeSettingsGrpBox);
    timeLayout->addItem(new QSpacerItem(20, 280, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_answerNetTabs->addTab(m_timeTab, QString());

    m_connectivityTab = make<QWidget>(m_answerNetTabs, "m_connectivityTab");
    QVBoxLayout* connectivityLayout = pageLayout(m_connectivityTab, QStringLiteral("m_connectivityTabLayout"));
    textLabel1_2 = label(m_connectivityTab, "textLabel1_2");
    textLabel1_2->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    connectivityLayout->addWidget(textLabel1_2);
    // Nine columns match the nine headings set in languageChange. The grid lines are hidden here,
    // unlike in the other tables of the form.
    m_PDUTable = table(m_connectivityTab, "m_PDUTable", 9, true);
    m_PDUTable->setShowGrid(false);
    connectivityLayout->addWidget(m_PDUTable);
    m_answerNetTabs->addTab(m_connectivityTab, QString());

    m_feedbackTab = make<QWidget>(m_answerNetTabs, "m_feedbackTab");
    QVBoxLayout* feedbackLayout = pageLayout(m_feedbackTab, QStringLiteral("m_feedbackTabLayout"));
    textLabel1_2_2 = label(m_feedbackTab, "textLabel1_2_2");
    textLabel1_2_2->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    feedbackLayout->addWidget(textLabel1_2_2);
    m_completeGB = make<QGroupBox>(m_feedbackTab, "m_completeGB");
    // Both feedback fields keep the editor's default of accepting rich text, so pasted formatting
    // survives, whereas the instruction field takes plain text only.
    m_completedFeedbackTF = make<QTextEdit>(m_completeGB, "m_completedFeedbackTF");
    boxLayout(m_completeGB)->addWidget(m_completedFeedbackTF);
    feedbackLayout->addWidget(m_completeGB);
    m_incompleteFeedback = make<QGroupBox>(m_feedbackTab, "m_incompleteFeedback");
    m_incompletedFeedbackTF = make<QTextEdit>(m_incompleteFeedback, "m_incompletedFeedbackTF");
    boxLayout(m_incompleteFeedback)->addWidget(m_incompletedFeedbackTF);
    feedbackLayout->addWidget(m_incompleteFeedback);
    m_answerNetTabs->addTab(m_feedbackTab, QString());
    m_contents->addWidget(Answer_Network);

    // Initial Network.
    Initial_Network = make<QWidget>(m_contents, "Initial_Network");
    QVBoxLayout* initialLayout = pageLayout(Initial_Network, QStringLiteral("Initial_NetworkLayout"));
    auto* layout32_2 = row();
    groupBox1_4 = make<QGroupBox>(Initial_Network, "groupBox1_4");
    groupBox1_4->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    groupBox1_4->setFocusPolicy(Qt::ClickFocus);
    m_showInitNetworkBtn = make<QPushButton>(groupBox1_4, "m_showInitNetworkBtn");
    m_copyAnsNetBtn = make<QPushButton>(groupBox1_4, "m_copyAnsNetBtn");
    QVBoxLayout* building = boxLayout(groupBox1_4);
    building->addWidget(m_showInitNetworkBtn);
    building->addWidget(m_copyAnsNetBtn);
    groupBox1_2_2 = make<QGroupBox>(Initial_Network, "groupBox1_2_2");
    groupBox1_2_2->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    groupBox1_2_2->setFocusPolicy(Qt::ClickFocus);
    m_importInitNetBtn = make<QPushButton>(groupBox1_2_2, "m_importInitNetBtn");
    m_exportInitNetBtn = make<QPushButton>(groupBox1_2_2, "m_exportInitNetBtn");
    QVBoxLayout* exporting = boxLayout(groupBox1_2_2);
    exporting->addWidget(m_importInitNetBtn);
    exporting->addWidget(m_exportInitNetBtn);
    layout32_2->addWidget(groupBox1_4);
    layout32_2->addWidget(groupBox1_2_2);
    initialLayout->addLayout(layout32_2);
    m_initNetTabs = make<QTabWidget>(Initial_Network, "m_initNetTabs");
    m_initNetTabs->setFocusPolicy(Qt::StrongFocus);
    initialLayout->addWidget(m_initNetTabs);
    initialLayout->addItem(new QSpacerItem(16, 16, QSizePolicy::Minimum, QSizePolicy::Maximum));
    m_lockingTab = make<QWidget>(m_initNetTabs, "m_lockingTab");
    // This layout, the row below and the placeholder label are members rather than locals, so a
    // derived class can still reach them after construction and put a real widget into the tab.
    m_lockingTabLayout = pageLayout(m_lockingTab, QStringLiteral("m_lockingTabLayout"));
    textLabel3 = label(m_lockingTab, "textLabel3");
    textLabel3->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    m_lockingTabLayout->addWidget(textLabel3);
    layout22 = row();
    layout22->setObjectName(QStringLiteral("layout22"));
    m_lockingTreePlaceHolder = label(m_lockingTab, "m_lockingTreePlaceHolder", Qt::ClickFocus, false);
    // The placeholder claims the free height under the explanation, which is the room meant for
    // the locking tree.
    m_lockingTreePlaceHolder->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    layout22->addWidget(m_lockingTreePlaceHolder);
    m_lockingTabLayout->addLayout(layout22);
    m_initNetTabs->addTab(m_lockingTab, QString());
    initSetupTab = make<QWidget>(m_initNetTabs, "initSetupTab");
    QVBoxLayout* setupLayout = pageLayout(initSetupTab, QStringLiteral("initSetupTabLayout"));
    textLabel7_2 = label(initSetupTab, "textLabel7_2", Qt::NoFocus);
    setupLayout->addWidget(textLabel7_2);
    auto* layout16_3 = row();
    m_initialTreeLV = make<QTreeWidget>(initSetupTab, "m_initialTreeLV");
    // A single column here, since these items carry no feedback; languageChange accordingly
    // supplies one heading.
    m_initialTreeLV->setColumnCount(1);
    m_initialTreeLV->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_initialTreeLV->setMinimumHeight(40);
    m_initialTreeLV->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_varInitialTree = variableUseTable(initSetupTab, "m_varInitialTree");
    layout16_3->addWidget(m_initialTreeLV);
    layout16_3->addWidget(m_varInitialTree);
    setupLayout->addLayout(layout16_3);
    m_initNetTabs->addTab(initSetupTab, QString());
    m_contents->addWidget(Initial_Network);

    // Password.
    Password = make<QWidget>(m_contents, "Password");
    QVBoxLayout* passwordLayout = pageLayout(Password, QStringLiteral("PasswordLayout"));
    groupBox7 = make<QGroupBox>(Password, "groupBox7");
    groupBox7->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    groupBox7->setFocusPolicy(Qt::ClickFocus);
    QVBoxLayout* passwordBox = boxLayout(groupBox7);
    m_txtPassDescription = label(groupBox7, "m_txtPassDescription");
    m_txtPassDescription->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    m_txtPass = label(groupBox7, "m_txtPass", Qt::ClickFocus, false);
    m_passTF = make<QLineEdit>(groupBox7, "m_passTF");
    // Without a maximum width the column layout would stretch both password fields across the
    // whole box.
    m_passTF->setMaximumWidth(150);
    // Typed characters are masked on screen only; text() still returns the plain password.
    m_passTF->setEchoMode(QLineEdit::Password);
    m_txtPassConfirm = label(groupBox7, "m_txtPassConfirm", Qt::ClickFocus, false);
    m_passConfirmTF = make<QLineEdit>(groupBox7, "m_passConfirmTF");
    m_passConfirmTF->setMaximumWidth(150);
    m_passConfirmTF->setEchoMode(QLineEdit::Password);
    m_enablePassBtn = make<QPushButton>(groupBox7, "m_enablePassBtn");
    m_enablePassBtn->setFocusPolicy(Qt::StrongFocus);
    m_disablePassBtn = make<QPushButton>(groupBox7, "m_disablePassBtn");
    m_disablePassBtn->setFocusPolicy(Qt::StrongFocus);
    for (QWidget* widget : std::initializer_list<QWidget*> { m_txtPassDescription, m_txtPass, m_passTF, m_txtPassConfirm, m_passConfirmTF })
        passwordBox->addWidget(widget);
    auto* layout5 = row();
    layout5->addWidget(m_enablePassBtn);
    layout5->addWidget(m_disablePassBtn);
    layout5->addItem(new QSpacerItem(141, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    passwordBox->addLayout(layout5);
    passwordLayout->addWidget(groupBox7);
    passwordLayout->addItem(new QSpacerItem(10, 5, QSizePolicy::Minimum, QSizePolicy::Maximum));
    m_contents->addWidget(Password);

    m_contents->setCurrentIndex(0);
    // Must run after the last widget exists, because it uses nearly all of the members. A virtual
    // call inside a constructor reaches the version of the class being constructed, so the texts
    // are set even when a derived class overrides languageChange with an empty body, as
    // CActivityWizard does.
    languageChange();
    // Comes after the texts because the minimum size hint depends on them. The larger value wins
    // separately for width and height: a hint of 900 by 600 would give a window of 900 by 658, so
    // long translations are not cut off at the start.
    resize(QSize(808, 658).expandedTo(minimumSizeHint()));

    // Lists the widgets in the order the Tab key should visit them, across the pages. Tab passes
    // over entries on hidden pages and those without tab focus, such as m_noneRB, so they may
    // stand in the list without harm.
    const QWidget* chain[] = { m_noneRB, m_answerNetTabs, m_variableManBtn, m_welcomeBtn, m_instructionsBtn,
        m_answerNetworkBtn, m_initNetworkBtn, m_passwordBtn, m_testActivityBtn, m_saveBtn, textLabel1, m_exitBtn,
        m_activityWizardTitle, m_showAnsNetBtn, m_importAnsNetBtn, m_exportAnsNetBtn, m_comparatorTreeLV,
        m_timeElapsedRB, m_countDownRB, m_hrSpin, m_minSpin, m_secSpin, m_showInitNetworkBtn, m_copyAnsNetBtn,
        m_importInitNetBtn, m_exportInitNetBtn, m_passTF, m_passConfirmTF, m_enablePassBtn, m_disablePassBtn,
        m_variableManagerTabs, m_varManInfo, m_enableVarManCB, m_numberPoolTbl, m_stringPoolTbl, m_ipPoolTbl,
        m_variableTbl, m_instPrevBtn, m_varInstruction, m_initNetTabs, m_initialTreeLV, m_varAssessmentTree,
        m_completedFeedbackTF, m_incompletedFeedbackTF, m_varInitialTree };
    // Each step links a widget to the one before it, so the pairs join into one chain: the second
    // entry ends the first pair and begins the next. The loop starts at 1 because it looks back by
    // one. The casts are needed because the array holds const pointers.
    for (std::size_t i = 1; i < std::size(chain); ++i)
        setTabOrder(const_cast<QWidget*>(chain[i - 1]), const_cast<QWidget*>(chain[i]));
    // Ties the caption to the check box that has no text of its own. A buddy receives the focus
    // when the label's shortcut is pressed; clicking the label does not toggle the box.
    textLabel1_4->setBuddy(m_variablesCBox);
}

// The child widgets and button groups go with their parent, so there is nothing to release by
// hand.
Activity_Wizard::~Activity_Wizard() = default;

// Sets the visible wording through tr(), so running it after a translator is installed shows the
// new language. It also resets some content, namely the instruction text, the page counter and the
// lock label, so a class that lets the user edit must override it or restore those afterwards.
void Activity_Wizard::languageChange()
{
    setWindowTitle(tr("Activity Wizard"));
    m_activityWizardTitle->setText(tr("Activity Wizard"));
    m_welcomeBtn->setText(tr("Welcome"));
    m_variableManBtn->setText(tr("Variable Manager"));
    m_instructionsBtn->setText(tr("Instructions"));
    m_answerNetworkBtn->setText(tr("Answer Network"));
    m_initNetworkBtn->setText(tr("Initial Network"));
    m_passwordBtn->setText(tr("Password"));
    m_testActivityBtn->setText(tr("Test Activity"));
    m_saveBtn->setText(tr("Save"));
    m_exitBtn->setText(tr("Exit"));
    // Setting a text on a label discards its pixmap, so a lock picture shown earlier would
    // disappear here and would have to be set again.
    m_passLockLbl->setText(QString());
    textLabel1->setText(tr("Welcome to the Activity Wizard!\n\nThe Activity Wizard is an assessment tool that allows "
                           "you to create detailed networking scenarios for other users. The typical sequence in "
                           "making an activity is as follows:\n\n1) Create the answer network and set the assessment "
                           "items.\n2) Create the initial network, which will be the user's starting point. A blank "
                           "initial network may also be used. For accurate scoring, device display names in the "
                           "initial network must match the ones in the answer network.\n3) Put constraints on the "
                           "user's ability to use certain features during the activity.\n4) Write a clear set of "
                           "instructions for the activity.\n5) Password-protect the activity to prevent unauthorized "
                           "changes to activity parameters.\n6) Save the activity.\n\nPlease refer to the Activity "
                           "Wizard help files for more detailed information."));

    m_variableManagerTabs->setTabText(0, tr("Introduction"));
    m_variableManagerTabs->setTabText(1, tr("Pools"));
    m_variableManagerTabs->setTabText(2, tr("Variables"));
    buttonGroup17->setTitle(tr("What is Variable Manager?"));
    // Plain text keeps the line breaks and the indentation by spaces that give this help its
    // shape; read as HTML they would collapse into running text.
    m_varManInfo->setPlainText(tr(
        "The variable manager will add dynamism to the activities. Numbers, strings, and IP addresses may be "
        "assigned to a variable that is generated one time or randomly each time the user runs an activity.\n\n"
        "Quick Reference (for a full guide, see the help files):\n\nTo add number pools.\n      provide the range "
        "in min and max\nTo add string pools\n      text separated by semicolons \";\", must end in ;\nTo add IP "
        "pools:\n      put in the network and the mask\n\n\nSettings:\nTo start using the variable manager "
        "throughout the rest of the activity wizard, select\n\"Show Variable Manager Interface\""));
    buttonGroup17_2->setTitle(tr("Settings"));
    m_enableVarManCB->setText(tr("Show Variable Manager Interface"));
    const QString howTo = tr("To Add an Item: Fill in all the fields\nTo Remove an Item: Highlight the item, press "
                             "the \"Delete\" Key");
    textLabel1_3->setText(howTo);
    textLabel1_3_2->setText(howTo);
    buttonGroup5_4->setTitle(tr("Number"));
    buttonGroup5_2_2->setTitle(tr("Strings"));
    buttonGroup5_3_2->setTitle(tr("IP Address"));
    setHeaders(m_numberPoolTbl, { tr("Name"), tr("Min"), tr("Max") });
    setHeaders(m_stringPoolTbl, { tr("Name"), tr("Text") });
    setHeaders(m_ipPoolTbl, { tr("Name"), tr("Network"), tr("Mask"), tr("1st IP Addr"), tr("Last IP Addr") });
    setHeaders(m_variableTbl, { tr("Variable Name"), tr("Pool Name"), tr("Value"), tr("PoolType") });

    textLabel2_2->setText(tr("Use the text field below to enter the instructions for this activity. The text field "
                             "supports a limited number of HTML tags. For a complete list of the tags, please refer "
                             "to the help files."));
    m_instructionTabs->setTabText(0, tr("Edit"));
    m_instructionTabs->setTabText(1, tr("Preview as HTML"));
    // Empties the editor. That is harmless during construction, but a later run would wipe what
    // the author has typed.
    m_txtInstruction->clear();
    m_instPrevBtn->setText(tr("<"));
    // Only an initial text in the form "page/total"; the real position has to be written once the
    // instruction pages are known.
    m_instPageNum->setText(tr("100/100"));
    m_instNextBtn->setText(tr(">"));
    m_instInsertBtn->setText(tr("+"));
    m_instRemoveBtn->setText(tr("X"));
    textLabel2->setText(tr("<b>Instructions:</b>"));
    // The three tables come from the same helper with two columns each, so they share one pair of
    // headings.
    for (QTableWidget* use : { m_varInstruction, m_varAssessmentTree, m_varInitialTree })
        setHeaders(use, { tr("Insert"), tr("Variable Name") });

    groupBox1->setTitle(tr("Building Answer Network"));
    m_showAnsNetBtn->setText(tr("Show Answer Network"));
    groupBox1_2->setTitle(tr("Import/Export"));
    m_importAnsNetBtn->setText(tr("Import File to Answer Network"));
    m_exportAnsNetBtn->setText(tr("Export Answer Network to File"));
    m_answerNetTabs->setTabText(0, tr("Assessment Options"));
    m_answerNetTabs->setTabText(1, tr("Timing"));
    m_answerNetTabs->setTabText(2, tr("Connectivity Test"));
    m_answerNetTabs->setTabText(3, tr("Overall Feedback"));
    textLabel7->setText(tr("Use the tree below to select the components you want to assess. You may also use the "
                           "View Filter to show only certain categories."));
    m_viewFilterGrpBox->setTitle(tr("View Filter"));
    m_viewAllCBox->setText(tr("View/Hide All"));
    m_IPCBox->setText(tr("IP"));
    m_routingCBox->setText(tr("Routing"));
    m_ACLCBox->setText(tr("ACL"));
    m_physicalCBox->setText(tr("Physical"));
    m_switchingCBox->setText(tr("Switching"));
    m_NATCBox->setText(tr("NAT"));
    m_variablesCBox->setText(QString());
    textLabel1_4->setText(tr("Variables"));
    m_comparatorTreeLV->setHeaderLabels({ tr("Assessment Items"), tr("Feedback When Incorrect") });
    textLabel7_3->setText(tr("Different timing settings can be applied to this activity. The \"Time Elapsed\" "
                             "setting will keep a running time of the activity duration. The \"Countdown\" setting "
                             "will pop-up the Check Answers Page once the timer expires."));
    m_timeSettingsGrpBox->setTitle(tr("Time Settings"));
    m_timeElapsedRB->setText(tr("Time Elapsed"));
    m_countDownRB->setText(tr("Countdown"));
    m_noneRB->setText(tr("None"));
    textLabel2_3->setText(tr("h :"));
    textLabel2_3_2->setText(tr("m :"));
    textLabel2_3_2_2->setText(tr("s"));
    textLabel1_2->setText(tr("The connectivity tests are based on the first scenario of the answer network's User "
                             "Created PDUs list. On the first column, select the test condition."));
    setHeaders(m_PDUTable, { tr("Test Condition"), tr("Last Status"), tr("Source"), tr("Destination"), tr("Type"),
                               tr("Color"), tr("Time (sec)"), tr("Periodic"), tr("Num") });
    textLabel1_2_2->setText(tr("There are two feedback pages. The \"Completed Feedback\" message is shown when the "
                               "activity is 100% complete. Otherwise, the \"Incomplete Feedback\" message is shown."));
    m_completeGB->setTitle(tr("Completed Feedback"));
    m_incompleteFeedback->setTitle(tr("Incomplete Feedback"));

    groupBox1_4->setTitle(tr("Building Initial Network"));
    m_showInitNetworkBtn->setText(tr("Show Initial Network"));
    m_copyAnsNetBtn->setText(tr("Copy from Answer Network"));
    groupBox1_2_2->setTitle(tr("Exporting"));
    m_importInitNetBtn->setText(tr("Import File to Initial Network"));
    m_exportInitNetBtn->setText(tr("Export Initial Network to File"));
    // The index is looked up instead of fixed, so the titles stay on the right tabs if one is
    // taken out. indexOf returns -1 for a widget that is no longer a tab, and the check on
    // initSetupTab covers that case, leaving its title untouched.
    m_initNetTabs->setTabText(m_initNetTabs->indexOf(m_lockingTab), tr("Locking Options"));
    if (m_initNetTabs->indexOf(initSetupTab) >= 0)
        m_initNetTabs->setTabText(m_initNetTabs->indexOf(initSetupTab), tr("Initial Network Setup"));
    textLabel3->setText(tr("Use the locking tree below to lock out certain features for this activity or leave this "
                           "activity open to all features."));
    m_lockingTreePlaceHolder->setText(tr("Locking Tree Place Holder"));
    textLabel7_2->setText(tr("This activity will use the initial values defined in the Initial Network. "
                             "Alternatively, some initial values may be defined on the tree below. If checked, the "
                             "value from the tree will be used."));
    m_initialTreeLV->setHeaderLabels({ tr("Initial Items") });

    groupBox7->setTitle(tr("Password Options"));
    m_txtPassDescription->setText(tr("Setting a password prevents unauthorized changes to this activity's parameters. "
                                     "When a user is running this activity, the Activity Wizard cannot be accessed "
                                     "unless the correct password is entered."));
    m_txtPass->setText(tr("Password:"));
    m_txtPassConfirm->setText(tr("Confirm Password:"));
    m_enablePassBtn->setText(tr("Enable Password"));
    m_disablePassBtn->setText(tr("Disable Password"));
}
