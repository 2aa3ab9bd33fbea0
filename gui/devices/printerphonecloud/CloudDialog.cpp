/*
 * Builds the configuration window of a cloud device: a global page, a page per port and three
 * connection lists, and carries edits between these widgets and the simulated cloud. A menu entry
 * or port choice makes a fresh page, fills it from the engine and records it in m_portPage or
 * m_connectionPage. The slots find their widgets again by casting those pointers and return when
 * another kind of page is there, so the pointer has to be set before a page is filled. Engine
 * objects are mostly read and changed inside short CEngineLock scopes. A phone number has no
 * button of its own: an application-wide event filter and closeEvent() apply it.
 */
#include "gui/devices/printerphonecloud/CloudDialog.h"

#include "engine/core/Scheduler.h"
#include "engine/devices/Cloud.h"
#include "engine/ports/CloudPorts.h"
#include "engine/ports/Port.h"
#include "engine/ports/PortType.h"
#include "gui/devices/frame/DisplayNameField.h"
#include "gui/devices/frame/GlobalPageActions.h"
#include "gui/devices/frame/PageFormParts.h"
#include "gui/devices/frame/PortPages.h"
#include "gui/devices/printerphonecloud/PrinterDialog.h"
#include "gui/shell/AppWindow.h"
#include "gui/shell/GuiSeam.h"
#include "gui/devices/frame/WindowEdits.h"
#include "gui/forms/ConnectionRows.h"
#include "gui/forms/FormKit.h"
#include "gui/simulation/SimulationPanel.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QKeyEvent>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QTreeWidget>

#include <memory>
#include <optional>

namespace {

// Gives back the same pointer with its own type, so that a widget can be created, named and stored
// in one expression.
template <class T> T* cldNamed(T* object, const char* name)
{
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

// Starts with no rows and takes its column count from the headings. Cells cannot be edited and a
// click selects one whole row, so the current row is enough for the handlers to tell which entry
// is meant.
QTableWidget* cldTable(QWidget* parent, const QStringList& columns, const char* name)
{
    auto* table = cldNamed(new QTableWidget(0, columns.size(), parent), name);
    table->setHorizontalHeaderLabels(columns);
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    return table;
}

// The row index is taken before the insert: with three rows present, an append inserts at 3, which
// becomes the fourth row. The table owns the items from setItem() on.
void cldAppendRow(QTableWidget* table, const QStringList& cells, bool atTop = false)
{
    const int row = atTop ? 0 : table->rowCount();
    table->insertRow(row);
    for (int column = 0; column < cells.size(); ++column)
        table->setItem(row, column, new QTableWidgetItem(cells[column]));
}

// A row of a connection list, first or last.
void cldAppendConnection(QTreeWidget* list, const QStringList& cells, bool atTop = false)
{
    // The list owns the item whichever branch takes it. Deleting the item later also takes its row
    // out of the list, which the remove handlers use.
    auto* item = new QTreeWidgetItem(cells);
    if (atTop)
        list->insertTopLevelItem(0, item);
    else
        list->addTopLevelItem(item);
}

// Engine strings are read as UTF-8. The handlers go the other way with toStdString(), so a port
// name shown in a box can be handed back to getPort() unchanged.
QString cldText(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

// --- Pages -----------------------------------------------------------------------------------------------

CCloudGlobal::CCloudGlobal(Device::CDevice* device, QWidget* parent, const char* name)
    : CCloudGlobalSettings(parent, name)
{
    new CDisplayNameField(device, m_hostNameEdit, this);
}

// Creates the widgets without texts and leaves the wording to languageChange(). The page knows
// nothing of the port: displayIfPage() connects the signals and fills in the values.
CFrameRelaySettings::CFrameRelaySettings(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("CFrameRelaySettings"));
    QPalette page = palette();
    page.setColor(QPalette::Window, QColor(248, 248, 248));
    setPalette(page);
    setAutoFillBackground(true);
    // The parameter is generic so that the caller gets its own layout type back. Qt's default
    // margins would indent each nested row a little more, hence the zeros.
    const auto box = [](auto* layout, const char* boxName) {
        layout->setObjectName(QString::fromLatin1(boxName));
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(6);
        return layout;
    };
    const auto font = [](QWidget* widget, int points) {
        QFont verdana = widget->font();
        verdana.setFamily(QStringLiteral("Verdana"));
        verdana.setPointSize(points);
        widget->setFont(verdana);
    };
    // Both text roles are set so that one helper serves the labels and the check box.
    const auto colour = [](QWidget* widget, const QColor& text) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::WindowText, text);
        palette.setColor(QPalette::ButtonText, text);
        widget->setPalette(palette);
    };
    const auto rowLabel = [&](const char* labelName, QSizePolicy::Policy horizontal, QSizePolicy::Policy vertical) {
        auto* label = cldNamed(new QLabel(this), labelName);
        label->setSizePolicy(horizontal, vertical);
        colour(label, Qt::black);
        font(label, 10);
        // Accepting focus on a click means that clicking a label takes the focus out of the line
        // edit that had it.
        label->setFocusPolicy(Qt::ClickFocus);
        return label;
    };
    const auto rule = [this](const char* lineName) {
        auto* frame = cldNamed(new QFrame(this), lineName);
        frame->setFrameShape(QFrame::HLine);
        frame->setFrameShadow(QFrame::Sunken);
        return frame;
    };
    // Passing the page makes this its main layout. The nested layouts are created without a parent
    // and get their owner when they are added to another layout.
    auto* top = new QVBoxLayout(this);
    top->setObjectName(QStringLiteral("CFrameRelaySettingsLayout"));
    top->setContentsMargins(11, 11, 11, 11);
    top->setSpacing(6);
    m_widgetHeading = cldNamed(new QLabel(this), "m_widgetHeading");
    colour(m_widgetHeading, Qt::black);
    font(m_widgetHeading, 12);
    m_widgetHeading->setFocusPolicy(Qt::ClickFocus);
    m_widgetHeading->setTextFormat(Qt::PlainText);
    m_widgetHeading->setAlignment(Qt::AlignCenter);
    top->addWidget(m_widgetHeading);
    line8 = rule("line8");
    top->addWidget(line8);
    auto* layout19 = box(new QHBoxLayout(), "layout19");
    m_portStatusLabel = rowLabel("m_portStatusLabel", QSizePolicy::Preferred, QSizePolicy::Preferred);
    layout19->addWidget(m_portStatusLabel);
    layout19->addItem(new QSpacerItem(158, 16, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_portStatusCheckBox = cldNamed(new QCheckBox(this), "m_portStatusCheckBox");
    colour(m_portStatusCheckBox, Qt::black);
    font(m_portStatusCheckBox, 10);
    m_portStatusCheckBox->setFocusPolicy(Qt::StrongFocus);
    layout19->addWidget(m_portStatusCheckBox);
    top->addLayout(layout19);
    line5 = rule("line5");
    top->addWidget(line5);
    auto* layout24 = box(new QHBoxLayout(), "layout24");
    m_lmiLabel = rowLabel("m_lmiLabel", QSizePolicy::Fixed, QSizePolicy::Preferred);
    layout24->addWidget(m_lmiLabel);
    layout24->addItem(new QSpacerItem(67, 17, QSizePolicy::Fixed, QSizePolicy::Minimum));
    m_lmiBox = cldNamed(new QComboBox(this), "m_lmiBox");
    m_lmiBox->setEditable(false);
    layout24->addWidget(m_lmiBox);
    top->addLayout(layout24);
    line5_2 = rule("line5_2");
    top->addWidget(line5_2);
    auto* layout55 = box(new QHBoxLayout(), "layout55");
    auto* layout54 = box(new QVBoxLayout(), "layout54");
    auto* layout53 = box(new QHBoxLayout(), "layout53");
    layout53->addItem(new QSpacerItem(50, 8, QSizePolicy::Fixed, QSizePolicy::Minimum));
    // The two labels made with this get an empty text in languageChange(); they hold the place
    // above the two edit fields.
    const auto greyLabel = [&](const char* labelName) {
        auto* label = cldNamed(new QLabel(this), labelName);
        label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        colour(label, QColor(150, 150, 150));
        font(label, 10);
        label->setAlignment(Qt::AlignCenter);
        return label;
    };
    m_sublinkLabel = greyLabel("m_sublinkLabel");
    layout53->addWidget(m_sublinkLabel);
    layout54->addLayout(layout53);
    auto* layout27 = box(new QHBoxLayout(), "layout27");
    m_dlciLabel = rowLabel("m_dlciLabel", QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_dlciLabel->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    layout27->addWidget(m_dlciLabel);
    m_dlciBox = cldNamed(new QLineEdit(this), "m_dlciBox");
    m_dlciBox->setMinimumSize(50, 0);
    layout27->addWidget(m_dlciBox);
    layout54->addLayout(layout27);
    layout55->addLayout(layout54);
    m_arrowLabel = rowLabel("m_arrowLabel", QSizePolicy::Fixed, QSizePolicy::Preferred);
    m_arrowLabel->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    layout55->addWidget(m_arrowLabel);
    auto* layout21 = box(new QVBoxLayout(), "layout21");
    m_portLabel = greyLabel("m_portLabel");
    layout21->addWidget(m_portLabel);
    // This field takes the sub-link's name, not a port: addFrameDlciEntries() reads it as the
    // name, and updateFrameDlciEntries() fills it from the table's second column. Its visible
    // caption is m_arrowLabel, which reads "Name".
    m_portBox = cldNamed(new QLineEdit(this), "m_portBox");
    m_portBox->setMinimumSize(50, 0);
    layout21->addWidget(m_portBox);
    layout55->addLayout(layout21);
    top->addLayout(layout55);
    line5_3 = rule("line5_3");
    top->addWidget(line5_3);
    auto* layout25 = box(new QHBoxLayout(), "layout25");
    layout25->addItem(new QSpacerItem(53, 11, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_addButton = cldNamed(new QPushButton(this), "m_addButton");
    layout25->addWidget(m_addButton);
    layout25->addItem(new QSpacerItem(53, 11, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_removeButton = cldNamed(new QPushButton(this), "m_removeButton");
    layout25->addWidget(m_removeButton);
    layout25->addItem(new QSpacerItem(53, 11, QSizePolicy::Expanding, QSizePolicy::Minimum));
    top->addLayout(layout25);
    m_mapView = cldTable(this, { tr("DLCI"), tr("Name") }, "m_mapView");
    // The stretch of 1 gives the table the spare height when the window grows, while the rows
    // above keep theirs.
    top->addWidget(m_mapView, 1);

    // Has to come after the last widget is made, since it uses their pointers, and before the
    // resize, since minimumSizeHint() depends on the texts.
    languageChange();
    resize(QSize(322, 528).expandedTo(minimumSizeHint()));
}

// Can run again on a finished page to set the texts anew. Refilling the LMI choices loses the
// selected one, so the port's type has to be selected after this, as displayIfPage() does once the
// page is built.
void CFrameRelaySettings::languageChange()
{
    setWindowTitle(tr("Frame Relay Configuration"));
    m_widgetHeading->setText(tr("Frame Relay"));
    m_portStatusLabel->setText(tr("Port Status"));
    m_portStatusCheckBox->setText(tr("On"));
    m_lmiLabel->setText(tr("LMI"));
    // Refilled, never appended to: the window picks the LMI type by position.
    m_lmiBox->clear();
    // The positions are the values stored in the port: ANSI is 0, Halvo is 1 and Q933a is 2.
    // changeLmi() passes the position straight to setLmiType() and displayIfPage() selects by it,
    // so a new order here would change what a stored number means.
    m_lmiBox->addItem(tr("ANSI"));
    m_lmiBox->addItem(tr("Halvo"));
    m_lmiBox->addItem(tr("Q933a"));
    m_sublinkLabel->setText(QString());
    m_dlciLabel->setText(tr("DLCI"));
    m_arrowLabel->setText(tr("Name"));
    m_portLabel->setText(QString());
    m_addButton->setText(tr("Add"));
    m_removeButton->setText(tr("Remove"));
    m_mapView->setHorizontalHeaderLabels({ tr("DLCI"), tr("Name") });
}

namespace {

// The cloud port pages' shared look: the page colour, black Verdana labels and the invisible bottom strip.
void cldPageColour(QWidget* widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, QColor(248, 248, 248));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// With family set, just the typeface changes and points is ignored; the size then comes from the
// page, which cldPointSize10() has set to 10. Such callers pass 0 for points, a value that must
// not reach setPointSize(), as Qt requires a size above zero.
QLabel* cldPortLabel(QWidget* page, const char* name, int points, bool family)
{
    auto* label = cldNamed(new QLabel(page), name);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    cldPageColour(label);
    QFont font = label->font();
    font.setFamily(QStringLiteral("Verdana"));
    if (!family)
        font.setPointSize(points);
    label->setFont(font);
    label->setFocusPolicy(Qt::ClickFocus);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* cldPortHeading(QWidget* page)
{
    QLabel* heading = cldPortLabel(page, "m_widgetHeading", 12, false);
    heading->setEnabled(true);
    heading->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    heading->setAlignment(Qt::AlignCenter);
    return heading;
}

QFrame* cldLine(QWidget* page, const char* name)
{
    auto* line = cldNamed(new QFrame(page), name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// Drawn in the page colour on the page colour: a strip of up to 12 pixels under the last row.
QLabel* cldBottomFiller(QWidget* page)
{
    auto* label = cldNamed(new QLabel(page), "m_bottomLabel");
    label->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    label->setMinimumSize(0, 0);
    label->setMaximumSize(32767, 12);
    label->setAlignment(Qt::AlignVCenter);
    return label;
}

// F8 in hexadecimal is 248, the value cldPageColour() uses for red, green and blue. The two have
// to change together, or this text becomes visible.
const char* const kCldBottomFiller =
    "<font size=\"+2\"><font color=\"#F8F8F8\" face=\"Verdana\">Subnet Mask</font></font>";

// Child widgets that set no size of their own inherit the 10 points from the page.
void cldPointSize10(QWidget* page)
{
    QFont font = page->font();
    font.setPointSize(10);
    page->setFont(font);
}

} // namespace

// Builds a full page including a port status row, but displayIfPage() hides the label, the check
// box and m_line2, which leaves the heading and the phone number. The constructor still needs them
// all, because languageChange() sets their texts.
CPotsSettings::CPotsSettings(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("CPotsSettings"));
    cldPageColour(this);
    cldPointSize10(this);
    auto* top = new QVBoxLayout(this);
    top->setObjectName(QStringLiteral("CPotsSettingsLayout"));
    top->setContentsMargins(11, 11, 11, 11);
    top->setSpacing(0);
    m_widgetHeading = cldPortHeading(this);
    top->addWidget(m_widgetHeading);
    m_line1 = cldLine(this, "m_line1");
    top->addWidget(m_line1);
    auto* layout48 = new QHBoxLayout();
    layout48->setObjectName(QStringLiteral("layout48"));
    m_portStatusLabel = cldPortLabel(this, "m_portStatusLabel", 0, true);
    m_portStatusLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    layout48->addWidget(m_portStatusLabel);
    m_portStatusCheckBox = cldNamed(new QCheckBox(this), "m_portStatusCheckBox");
    m_portStatusCheckBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    QPalette black = m_portStatusCheckBox->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    m_portStatusCheckBox->setPalette(black);
    QFont verdana = m_portStatusCheckBox->font();
    verdana.setFamily(QStringLiteral("Verdana"));
    m_portStatusCheckBox->setFont(verdana);
    m_portStatusCheckBox->setFocusPolicy(Qt::StrongFocus);
    layout48->addWidget(m_portStatusCheckBox);
    top->addLayout(layout48);
    m_line2 = cldLine(this, "m_line2");
    top->addWidget(m_line2);
    auto* layout49 = new QHBoxLayout();
    layout49->setObjectName(QStringLiteral("layout49"));
    m_phoneNumLabel = cldPortLabel(this, "m_phoneNumLabel", 0, true);
    m_phoneNumLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    layout49->addWidget(m_phoneNumLabel);
    // No signal of this field is connected by the window. The number is read from it by
    // phoneNumChanged(), which runs from the event filter and from closeEvent().
    m_phoneNumEdit = new CLostFocusLineEdit(this, "m_phoneNumEdit");
    m_phoneNumEdit->setMinimumSize(100, 0);
    layout49->addWidget(m_phoneNumEdit);
    top->addLayout(layout49);
    auto* bottom = new QHBoxLayout();
    bottom->setObjectName(QStringLiteral("m_bottomLayout"));
    m_bottomLabel = cldBottomFiller(this);
    bottom->addWidget(m_bottomLabel);
    top->addLayout(bottom);
    languageChange();
    resize(QSize(292, 216).expandedTo(minimumSizeHint()));
}

void CPotsSettings::languageChange()
{
    setWindowTitle(tr("Pots Config"));
    m_widgetHeading->setText(tr("POTS"));
    m_portStatusLabel->setText(tr("Port Status"));
    m_portStatusCheckBox->setText(tr("On"));
    m_phoneNumLabel->setText(tr("Phone Number"));
    m_bottomLabel->setText(tr(kCldBottomFiller));
}

// The grid places items by row number, so the order of creation does not matter: heading in row 0,
// line in 1, caption in 2, the two choices in 3 and the filler in 4.
CEthernetSettings::CEthernetSettings(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("CEthernetSettings"));
    cldPageColour(this);
    cldPointSize10(this);
    auto* top = new QGridLayout(this);
    top->setObjectName(QStringLiteral("CEthernetSettingsLayout"));
    top->setContentsMargins(11, 11, 11, 11);
    top->setSpacing(0);
    auto* layout48 = new QHBoxLayout();
    layout48->setObjectName(QStringLiteral("layout48"));
    m_portStatusLabel = cldPortLabel(this, "m_portStatusLabel", 0, true);
    m_portStatusLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    layout48->addWidget(m_portStatusLabel);
    top->addLayout(layout48, 2, 0);
    m_widgetHeading = cldPortHeading(this);
    top->addWidget(m_widgetHeading, 0, 0);
    m_line1 = cldLine(this, "m_line1");
    top->addWidget(m_line1, 1, 0);
    auto* layout15 = new QHBoxLayout();
    layout15->setObjectName(QStringLiteral("layout15"));
    layout15->addItem(new QSpacerItem(30, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    m_dslRadioButton = cldNamed(new QRadioButton(this), "m_dslRadioButton");
    layout15->addWidget(m_dslRadioButton);
    layout15->addItem(new QSpacerItem(30, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    m_cableRadioButton = cldNamed(new QRadioButton(this), "m_cableRadioButton");
    m_cableRadioButton->setFocusPolicy(Qt::StrongFocus);
    layout15->addWidget(m_cableRadioButton);
    // The buttons keep their own width, so that a click beside a choice's text does not take it.
    layout15->addStretch();
    // In no group: the window sets both itself.
    m_dslRadioButton->setAutoExclusive(false);
    m_cableRadioButton->setAutoExclusive(false);
    top->addLayout(layout15, 3, 0);
    auto* bottom = new QHBoxLayout();
    bottom->setObjectName(QStringLiteral("m_bottomLayout"));
    m_bottomLabel = cldBottomFiller(this);
    bottom->addWidget(m_bottomLabel);
    top->addLayout(bottom, 4, 0);
    languageChange();
    resize(QSize(292, 216).expandedTo(minimumSizeHint()));
}

void CEthernetSettings::languageChange()
{
    setWindowTitle(tr("Ethernet Settings"));
    m_portStatusLabel->setText(tr("Provider Network :"));
    // Shown until displayIfPage() puts the port's own name here.
    m_widgetHeading->setText(tr("Ethernet6"));
    m_dslRadioButton->setText(tr("DSL"));
    m_cableRadioButton->setText(tr("Cable"));
    m_bottomLabel->setText(tr(kCldBottomFiller));
}

// The helpers receive the member pointers along with the object names, and languageChange() then
// uses those members, so it has to follow the last helper call. The boxes and the list start
// empty; CCloudDialog fills them.
CCloudConnectionsBase::CCloudConnectionsBase(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    using namespace ConnectionRows;
    using namespace FormKit;
    startPage(this, name, "CCloudConnectionsBase", false);
    CCloudConnectionsBaseLayout = vbox("CCloudConnectionsBaseLayout", 11, 6, this);
    layout12 = vbox("layout12", 0, 6);
    textLabel1 = named(new QLabel(this), "textLabel1");
    textLabel1->setFocusPolicy(Qt::ClickFocus);
    layout12->addWidget(textLabel1);
    // From left to right: port, sub-link, the arrow, port, sub-link; each choice above its label.
    layout6 = hbox("layout6", 0, 6);
    addChoice(this, layout6, "layout2", layout2, "m_srcPortBox", m_srcPortBox, "m_srcPortLabel", m_srcPortLabel);
    addChoice(this, layout6, "layout3", layout3, "m_srcSublinkBox", m_srcSublinkBox, "m_srcSublinkLabel",
        m_srcSublinkLabel);
    m_arrowLabel = addArrow(this, layout6);
    addChoice(this, layout6, "layout4", layout4, "m_dstPortBox", m_dstPortBox, "m_dstPortLabel", m_dstPortLabel);
    addChoice(this, layout6, "layout5", layout5, "m_dstSublinkBox", m_dstSublinkBox, "m_dstSublinkLabel",
        m_dstSublinkLabel);
    layout12->addLayout(layout6);
    // The columns follow the four boxes from left to right. addConnectionEntries() and
    // removeConnectionEntries() address them as columns 0 to 3, so boxes, headings and indexes
    // must keep the same order.
    m_connectionView = connectionView(this, { tr("From Port"), tr("Sublink"), tr("To Port"), tr("Sublink") });
    layout12->addWidget(m_connectionView);
    layout8 = buttonRow(this, m_addButton, m_removeButton);
    layout12->addLayout(layout8);
    CCloudConnectionsBaseLayout->addLayout(layout12);

    languageChange();
    finishPage(this, QSize(548, 421));
}

void CCloudConnectionsBase::languageChange()
{
    setWindowTitle(tr("Frame Relay Connections"));
    textLabel1->setText(tr("<p align=\"center\"><font size=\"+2\">Frame Relay</font></p>"));
    m_srcPortLabel->setText(tr("Port"));
    m_srcSublinkLabel->setText(tr("Sublink"));
    m_arrowLabel->setText(tr("<->"));
    m_dstPortLabel->setText(tr("Port"));
    m_dstSublinkLabel->setText(tr("Sublink"));
    FormKit::relabel(m_connectionView, { tr("From Port"), tr("Sublink"), tr("To Port"), tr("Sublink") });
    m_addButton->setText(tr("Add"));
    m_removeButton->setText(tr("Remove"));
}

// The page comes up with empty choices. displayConnections() fills them after construction and
// connects the buttons.
CCloudConnections::CCloudConnections(Device::CDevice*, QWidget* parent, const char* name)
    : CCloudConnectionsBase(parent, name)
{
}

CCloudDSLConnections::CCloudDSLConnections(Device::CDevice*, QWidget* parent, const char* name)
    : CCloudDSLConnectionsBase(parent, name)
{
}

CCloudCableConnections::CCloudCableConnections(Device::CDevice*, QWidget* parent, const char* name)
    : CCloudCableConnectionsBase(parent, name)
{
}

// --- The window ------------------------------------------------------------------------------------------

CCloudDialog::CCloudDialog(Device::CDevice* device, QWidget* parent)
    : CFamilyDialog(device, parent)
{
    build();
    keepPhysicalAndConfig();
    // A Frame Relay page made with the window and kept hidden beside the Global page; the entry shows a fresh
    // one each time.
    m_initialFrameRelayPage = new CCloudConnections(m_device, m_menuCfgTab, "m_cloudConnections");
    m_initialFrameRelayPage->hide();
    fillSerialPortBoxes(m_initialFrameRelayPage);
    // The phone number applies when its field is left, however it is left.
    qApp->installEventFilter(this);
}

// Covers a window destroyed without having been closed. After closeEvent() the filter is already
// gone, and Qt ignores a second removal.
CCloudDialog::~CCloudDialog()
{
    qApp->removeEventFilter(this);
}

// The cast is unchecked: this window must be created for a cloud device and nothing else.
Device::CCloud* CCloudDialog::cloud() const
{
    return static_cast<Device::CCloud*>(m_device);
}

void CCloudDialog::buildSections()
{
    using Self = CFamilyDialog;
    // Turns a method of this class into a pointer to a method of the base, the type the section
    // entries take. Such a pointer may be called just on an object that really is a CCloudDialog.
    auto slot = [](void (CCloudDialog::*method)()) { return static_cast<void (Self::*)()>(method); };
    addSection("GLOBAL", tr("GLOBAL"), 0,
        { { "Settings", slot(&CCloudDialog::displaySettingsPage), EConfigPage::eGlobal } });
    addSection("CONNECTIONS", tr("CONNECTIONS"), 1,
        { { "Frame Relay", slot(&CCloudDialog::displayConnections), EConfigPage::eFrameRelay },
            { "DSL", slot(&CCloudDialog::displayDSLConnections), EConfigPage::eDsl },
            { "Cable", slot(&CCloudDialog::displayCableConnections), EConfigPage::eCable } });
    // Gets no fixed entries, as the ports depend on the modules present. The list is made from the
    // module tree, when the device has one.
    addSection("INTERFACE", tr("INTERFACE"), 2, {});
    if (m_device->getModuleTree())
        createInterfaceList(m_device->getModuleTree());
}

QWidget* CCloudDialog::makeGlobalPage()
{
    m_cloudGlobal = new CCloudGlobal(m_device, m_menuCfgTab, "m_cloudGlobalCfg");
    return m_cloudGlobal;
}

// Once the base class has laid out the section anew, the chosen port is forgotten. The port
// handlers test m_currentPort and do nothing while it is null, and refreshConfigTab() then falls
// back to the settings page.
void CCloudDialog::layoutInterfaceSection()
{
    CFamilyDialog::layoutInterfaceSection();
    if (m_device->getModuleTree())
        m_currentPort = nullptr;
}

// Rebuilds the page by kind instead of updating its widgets, so the values come fresh from the
// engine and text typed but not yet applied is not carried over. A port page whose port has been
// forgotten falls through to the settings page.
void CCloudDialog::refreshConfigTab()
{
    switch (m_pageKind) {
    case EConfigPage::eFrameRelay:
        displayConnections();
        break;
    case EConfigPage::eDsl:
        displayDSLConnections();
        break;
    case EConfigPage::eCable:
        displayCableConnections();
        break;
    case EConfigPage::eInterface:
        if (m_currentPort) {
            displayIfPage(m_currentPort);
            break;
        }
        [[fallthrough]];
    default:
        displaySettingsPage();
        break;
    }
}

void CCloudDialog::displaySettingsPage()
{
    displayGlobalPage();
}

// The add, remove and LMI handlers call this before they check their input, so the event list is
// emptied even when the edit is then refused. Filling the Frame Relay connection list empties it
// too.
void CCloudDialog::clearEvents()
{
    clearSimulationEventList();
}

void CCloudDialog::error(const QString& text)
{
    emit ErrorMessage(text);
}

void CCloudDialog::powerStateChanged(bool on)
{
    clearEvents();
    CFamilyDialog::powerStateChanged(on);
}

// Null for an empty name, for a name the device does not know and for a port of another kind,
// because the cast passes a null on. Callers need a single test for all three.
Port::CCloudSerialPort* CCloudDialog::serialNamed(const QString& name) const
{
    if (name.isEmpty())
        return nullptr;
    return dynamic_cast<Port::CCloudSerialPort*>(m_device->getPort(name.toStdString()));
}

// Minus one stands for "no port" as well as "no such sub-link". It cannot be taken for a number
// entered on the Frame Relay page, since those run from 16 to 1007.
int CCloudDialog::getSublinkDlci(Port::CCloudSerialPort* port, const QString& name) const
{
    if (!port)
        return -1;
    const Port::CSubLink* subLink = port->findSubLinkByName(name.toStdString());
    return subLink ? static_cast<int>(subLink->getDlci()) : -1;
}

// --- Port pages ------------------------------------------------------------------------------------------

void CCloudDialog::displayIfPage(Port::CPort* port)
{
    if (!port)
        return;
    // The type number picks the page, and for serial and modem ports a dynamic cast confirms the
    // class as well. The static casts inside those two branches depend on that test.
    const int type = port->getType();
    QWidget* page = nullptr;
    if (type == Port::eCopperEthernet) {
        auto* ethernet = new CEthernetSettings(m_menuCfgTab, "m_cloudIfCfg");
        // The signal is clicked, not toggled, because setChecked() below does not emit clicked:
        // showing the stored choice must not run the handler as if the user had made it.
        connect(ethernet->m_dslRadioButton, &QRadioButton::clicked, this, &CCloudDialog::dslchecked);
        connect(ethernet->m_cableRadioButton, &QRadioButton::clicked, this, &CCloudDialog::cablechecked);
        bool dsl = true;
        {
            Simulation::CEngineLock lock;
            ethernet->m_widgetHeading->setText(cldText(port->getName()));
            dsl = cloud()->getModemConnectionType(port);
            cloud()->setModemConnectionType(port, dsl);
        }
        ethernet->m_dslRadioButton->setChecked(dsl);
        ethernet->m_cableRadioButton->setChecked(!dsl);
        page = ethernet;
    } else if (type == Port::eSerial && dynamic_cast<Port::CCloudSerialPort*>(port)) {
        auto* serial = new CFrameRelaySettings(m_menuCfgTab, "m_cloudIfCfg");
        connect(serial->m_portStatusCheckBox, &QCheckBox::clicked, this, &CCloudDialog::changePortStatus);
        // Activated is emitted for a choice made by the user, not by setCurrentIndex(), so
        // selecting the stored type below does not write it back to the port.
        connect(serial->m_lmiBox, &QComboBox::activated, this, &CCloudDialog::changeLmi);
        connect(serial->m_addButton, &QPushButton::clicked, this, &CCloudDialog::addFrameDlciEntries);
        connect(serial->m_removeButton, &QPushButton::clicked, this, &CCloudDialog::removeFrameDlciEntries);
        connect(serial->m_mapView, &QTableWidget::currentCellChanged, this, &CCloudDialog::updateFrameDlciEntries);
        {
            Simulation::CEngineLock lock;
            serial->m_widgetHeading->setText(tr("Frame Relay: ") + cldText(port->getName()));
            serial->m_portStatusCheckBox->setChecked(port->getPower());
            const int lmi = static_cast<Port::CCloudSerialPort*>(port)->getLmiType();
            // A stored type outside 0 to 2 is shown as position 1: both -1 and 7 select Halvo.
            // This changes the display alone; the port keeps its value until the user picks a
            // type.
            serial->m_lmiBox->setCurrentIndex(lmi >= 0 && lmi <= 2 ? lmi : 1);
        }
        page = serial;
    } else if (type == Port::eModem && dynamic_cast<Port::CCloudPotsPort*>(port)) {
        auto* pots = new CPotsSettings(m_menuCfgTab, "m_cloudIfCfg");
        connect(pots->m_portStatusCheckBox, &QCheckBox::clicked, this, &CCloudDialog::changePortStatus);
        pots->m_portStatusCheckBox->hide();
        pots->m_portStatusLabel->hide();
        pots->m_line2->hide();
        {
            Simulation::CEngineLock lock;
            pots->m_widgetHeading->setText(tr("POTS: ") + cldText(port->getName()));
            pots->m_phoneNumEdit->setText(cldText(static_cast<Port::CCloudPotsPort*>(port)->getPhoneNumber()));
        }
        page = pots;
    } else {
        // A coaxial port has no page: the page shown stays.
        return;
    }
    // The members change after a page has been made. A port type without a page has returned by
    // now, so the kind, the port and the page on show still belong together.
    m_pageKind = EConfigPage::eInterface;
    m_currentPort = port;
    page->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Must precede populateFrameDlciEntries(), which takes its table from m_portPage and its
    // sub-links from m_currentPort and returns at once when either does not fit.
    m_portPage = page;
    if (qobject_cast<CFrameRelaySettings*>(page))
        populateFrameDlciEntries();
    showConfigPage(page, false);
    page->setFocus();
}

// Serves the pages that have a status box. On an Ethernet page neither cast succeeds, box stays
// null and nothing happens.
void CCloudDialog::changePortStatus()
{
    if (!m_currentPort || !m_portPage)
        return;
    QCheckBox* box = nullptr;
    if (auto* serial = qobject_cast<CFrameRelaySettings*>(m_portPage.data()))
        box = serial->m_portStatusCheckBox;
    else if (auto* pots = qobject_cast<CPotsSettings*>(m_portPage.data()))
        box = pots->m_portStatusCheckBox;
    if (!box)
        return;
    Simulation::CEngineLock lock;
    m_currentPort->setPower(box->isChecked());
}

void CCloudDialog::changeLmi()
{
    clearEvents();
    auto* page = qobject_cast<CFrameRelaySettings*>(m_portPage.data());
    auto* port = dynamic_cast<Port::CCloudSerialPort*>(m_currentPort);
    if (!page || !port)
        return;
    const int index = page->m_lmiBox->currentIndex();
    // The index is -1 when nothing is selected. The upper limit matches the three entries of the
    // list, so a fourth type has to be allowed here and in displayIfPage().
    if (index < 0 || index > 2)
        return;
    Simulation::CEngineLock lock;
    port->setLmiType(index);
}

void CCloudDialog::dslchecked()
{
    auto* page = qobject_cast<CEthernetSettings*>(m_portPage.data());
    if (!page || !m_currentPort)
        return;
    // Both buttons are set by hand because they do not exclude each other: a click on the button
    // that is already on would switch it off and leave no choice. setChecked() does not emit
    // clicked, so the handlers do not call themselves.
    page->m_dslRadioButton->setChecked(true);
    page->m_cableRadioButton->setChecked(false);
    Simulation::CEngineLock lock;
    cloud()->setModemConnectionType(m_currentPort, true);
}

// Counterpart of dslchecked(), with false standing for cable. The stored flag also decides whether
// the DSL or the cable connection page offers this port as a destination when it is next built.
void CCloudDialog::cablechecked()
{
    auto* page = qobject_cast<CEthernetSettings*>(m_portPage.data());
    if (!page || !m_currentPort)
        return;
    page->m_dslRadioButton->setChecked(false);
    page->m_cableRadioButton->setChecked(true);
    Simulation::CEngineLock lock;
    cloud()->setModemConnectionType(m_currentPort, false);
}

void CCloudDialog::populateFrameDlciEntries()
{
    auto* page = qobject_cast<CFrameRelaySettings*>(m_portPage.data());
    auto* port = dynamic_cast<Port::CCloudSerialPort*>(m_currentPort);
    if (!page || !port)
        return;
    // Dropping the rows first lets this run on a filled table without doubling entries; the
    // headings stay.
    page->m_mapView->setRowCount(0);
    Simulation::CEngineLock lock;
    for (int i = 0; i < port->getSubLinkCount(); ++i) {
        const Port::CSubLink* subLink = port->getSubLinkAt(i);
        cldAppendRow(page->m_mapView, { QString::number(subLink->getDlci()), cldText(subLink->getName()) });
    }
}

// Copies the chosen row into the two edit fields. Clearing the table or removing its last row can
// also move the current cell, and then there is no valid row and the fields keep their text. Both
// cells exist in a valid row because cldAppendRow() was given both.
void CCloudDialog::updateFrameDlciEntries()
{
    auto* page = qobject_cast<CFrameRelaySettings*>(m_portPage.data());
    if (!page)
        return;
    const int row = page->m_mapView->currentRow();
    if (row < 0 || row >= page->m_mapView->rowCount())
        return;
    page->m_dlciBox->setText(page->m_mapView->item(row, 0)->text());
    page->m_portBox->setText(page->m_mapView->item(row, 1)->text());
}

// Checks from the cheapest test to the final one: both fields filled, a DLCI in range, no such
// text in the table, and then the port itself, whose answer decides. The table gets its new row
// last, so it does not list a sub-link that the port refused.
void CCloudDialog::addFrameDlciEntries()
{
    clearEvents();
    auto* page = qobject_cast<CFrameRelaySettings*>(m_portPage.data());
    auto* port = dynamic_cast<Port::CCloudSerialPort*>(m_currentPort);
    if (!page || !port)
        return;
    const QString dlciText = page->m_dlciBox->text();
    const QString name = page->m_portBox->text();
    if (dlciText.isEmpty() || name.isEmpty()) {
        error(tr("Please enter both a DLCI number and a name."));
        return;
    }
    static const QRegularExpression notDigit(QStringLiteral("[^0-9]"));
    bool number = false;
    const unsigned int dlci = dlciText.toUInt(&number);
    // The range takes 16 and 1007 and refuses 15 and 1008. The search for other characters is
    // needed because toUInt() skips surrounding blanks and would accept " 16 "; number is false
    // when the value is too large for the type.
    if (dlciText.contains(notDigit) || !number || dlci < 16 || dlci > 1007) {
        error(tr("This is an invalid sub-link."));
        return;
    }
    QTableWidget* table = page->m_mapView;
    // Picks the message if the port refuses. With rows in the table a clash is the likelier cause,
    // while in an empty one there is no listed entry to clash with.
    const bool hadRows = table->rowCount() > 0;
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, 1)->text() == name || table->item(row, 0)->text() == dlciText) {
            error(tr("The Name or DLCI number is already in use"));
            return;
        }
    bool added = false;
    {
        // The lock is declared before the sub-link and so is released after it: a refused sub-link
        // is destroyed while the engine is still locked.
        Simulation::CEngineLock lock;
        auto subLink = std::make_unique<Port::CSubLink>(port, name.toStdString(), dlci);
        added = port->addSubLink(subLink.get());
        // Once the port has accepted the sub-link, it must not be deleted here. If it was refused,
        // the unique_ptr keeps it and frees it at the end of the block.
        if (added)
            subLink.release();
    }
    if (!added) {
        error(hadRows ? tr("The Name or DLCI number is already in use") : tr("This is an invalid sublink."));
        return;
    }
    cldAppendRow(table, { dlciText, name });
}

void CCloudDialog::removeFrameDlciEntries()
{
    clearEvents();
    auto* page = qobject_cast<CFrameRelaySettings*>(m_portPage.data());
    auto* port = dynamic_cast<Port::CCloudSerialPort*>(m_currentPort);
    if (!page || !port)
        return;
    QTableWidget* table = page->m_mapView;
    const int row = table->currentRow();
    // A row can stay current after its selection has been taken away, so the selection is tested
    // too; otherwise Remove would delete a row that is not highlighted.
    if (row < 0 || row >= table->rowCount() || !table->item(row, 0)->isSelected())
        return;
    bool number = false;
    const unsigned int dlci = table->item(row, 0)->text().toUInt(&number);
    if (number) {
        Simulation::CEngineLock lock;
        // When the port has no sub-link with this number, just the row of the table goes.
        if (Port::CSubLink* subLink = port->findSubLinkByDlci(dlci)) {
            // Its connection goes first, so that no peer points at it.
            cloud()->removeFrameRelayConnectionsOf(subLink);
            port->removeSubLink(subLink);
        }
    }
    table->removeRow(row);
}

// Applies the text of the phone number field to the port and to the cloud's list of numbers. False
// means the number was refused and the field emptied, which lets the event filter hold back the
// click or key. True also covers the case that no phone page is on show.
bool CCloudDialog::phoneNumChanged()
{
    auto* page = qobject_cast<CPotsSettings*>(m_portPage.data());
    auto* port = dynamic_cast<Port::CCloudPotsPort*>(m_currentPort);
    if (!page || !port)
        return true;
    const QString text = page->m_phoneNumEdit->text();
    // The star lets an empty text pass, and that is how a number is taken away.
    static const QRegularExpression digits(QStringLiteral("^\\d*$"));
    if (!digits.match(text).hasMatch() || text.contains(QRegularExpression(QStringLiteral("[^0-9]")))) {
        error(tr("Invalid Phone Number"));
        page->m_phoneNumEdit->clear();
        return false;
    }
    bool added = true;
    {
        Simulation::CEngineLock lock;
        // The old number leaves the cloud and the port before the new one is tried. Otherwise
        // leaving the field unchanged would clash with itself: 555 is removed and then added
        // again. If the new number is refused, the port stays without one, which agrees with the
        // emptied field.
        const std::string old = port->getPhoneNumber();
        if (!old.empty()) {
            cloud()->removePhoneNumber(old);
            port->setPhoneNumber(std::string());
        }
        // An empty field ends here with the old number removed, before the event list is cleared.
        if (text.isEmpty())
            return true;
    }
    clearEvents();
    {
        Simulation::CEngineLock lock;
        // The port takes the number after the cloud has accepted it, so the two do not disagree
        // about a duplicate.
        added = cloud()->addPhoneNumber(text.toStdString(), port);
        if (added)
            port->setPhoneNumber(text.toStdString());
    }
    if (!added) {
        error(tr("The specified phone number already exists."));
        page->m_phoneNumEdit->clear();
        return false;
    }
    return true;
}

// --- Connection pages ------------------------------------------------------------------------------------

namespace {

// What the DSL and cable pages share: the two port choices and the list of pairs.
struct ModemPairPage {
    // The pointers are borrowed from the page and are good for as long as that page exists. The
    // handlers fetch them anew on each call.
    QComboBox* m_srcPortBox = nullptr;
    QComboBox* m_dstPortBox = nullptr;
    QTreeWidget* m_connectionView = nullptr;
};

// A template, because the DSL and cable pages are separate classes whose members merely share
// their names.
template <class Page> ModemPairPage modemPairPage(Page* page)
{
    return { page->m_srcPortBox, page->m_dstPortBox, page->m_connectionView };
}

// Gives nothing for another kind of page and for a null pointer, since the cast of null is null.
std::optional<ModemPairPage> modemPairPageOf(QWidget* page)
{
    if (auto* dsl = qobject_cast<CCloudDSLConnectionsBase*>(page))
        return modemPairPage(dsl);
    if (auto* cable = qobject_cast<CCloudCableConnectionsBase*>(page))
        return modemPairPage(cable);
    return std::nullopt;
}

} // namespace

void CCloudDialog::showConnectionPage(QWidget* page)
{
    page->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_connectionPage = page;
    showConfigPage(page, false);
    page->setFocus();
}

// Returns before clearing when the port box names no serial port, so the sub-link box is then left
// as it was. Otherwise it lists the port's sub-links and selects the first, or nothing when there
// are none.
void CCloudDialog::fillSublinks(QComboBox* portBox, QComboBox* subLinkBox)
{
    Port::CCloudSerialPort* port = serialNamed(portBox->currentText());
    if (!port)
        return;
    subLinkBox->clear();
    Simulation::CEngineLock lock;
    for (int i = 0; i < port->getSubLinkCount(); ++i)
        subLinkBox->addItem(cldText(port->getSubLinkAt(i)->getName()));
    subLinkBox->setCurrentIndex(subLinkBox->count() > 0 ? 0 : -1);
}

void CCloudDialog::displayConnections()
{
    m_pageKind = EConfigPage::eFrameRelay;
    auto* page = new CCloudConnections(m_device, m_menuCfgTab, "m_cConnections");
    connect(page->m_addButton, &QPushButton::clicked, this, &CCloudDialog::addConnectionEntries);
    connect(page->m_removeButton, &QPushButton::clicked, this, &CCloudDialog::removeConnectionEntries);
    connect(page->m_srcPortBox, &QComboBox::activated, this, &CCloudDialog::updateSublinksSrc);
    connect(page->m_dstPortBox, &QComboBox::activated, this, &CCloudDialog::updateSublinksDst);
    // Set before the list is filled, because populateConnectionEntries() finds its page through
    // this member.
    m_connectionPage = page;
    populateConnectionEntries();
    // The port boxes come first: adding to an empty box makes its first entry current, and
    // fillSublinks() reads that entry to know whose sub-links to list.
    fillSerialPortBoxes(page);
    fillSublinks(page->m_srcPortBox, page->m_srcSublinkBox);
    fillSublinks(page->m_dstPortBox, page->m_dstSublinkBox);
    showConnectionPage(page);
}

// Offers each serial port on both sides, since a connection can start or end at it. Names are
// appended without clearing, so the page given must be a new one.
void CCloudDialog::fillSerialPortBoxes(CCloudConnections* page)
{
    Simulation::CEngineLock lock;
    for (int i = 0; i < m_device->getPortCount(); ++i) {
        Port::CPort* port = m_device->getOrderedPortAt(i);
        if (port && port->getType() == Port::eSerial) {
            page->m_srcPortBox->addItem(cldText(port->getName()));
            page->m_dstPortBox->addItem(cldText(port->getName()));
        }
    }
}

void CCloudDialog::populateConnectionEntries()
{
    clearEvents();
    auto* page = qobject_cast<CCloudConnections*>(m_connectionPage.data());
    if (!page)
        return;
    page->m_connectionView->clear();
    Simulation::CEngineLock lock;
    for (int i = 0; i < cloud()->getFrameRelayConnectionCount(); ++i) {
        const auto [from, to] = cloud()->getFrameRelayConnectionAt(i);
        if (!from || !to)
            break;
        cldAppendConnection(page->m_connectionView, { cldText(from->getPort()->getName()), cldText(from->getName()),
            cldText(to->getPort()->getName()), cldText(to->getName()) });
    }
}

// Choosing another port replaces the sub-links beside it; without this the box would still offer
// those of the port chosen before.
void CCloudDialog::updateSublinksSrc()
{
    if (auto* page = qobject_cast<CCloudConnections*>(m_connectionPage.data()))
        fillSublinks(page->m_srcPortBox, page->m_srcSublinkBox);
}

void CCloudDialog::updateSublinksDst()
{
    if (auto* page = qobject_cast<CCloudConnections*>(m_connectionPage.data()))
        fillSublinks(page->m_dstPortBox, page->m_dstSublinkBox);
}

// Takes the four choices, refuses a pair already listed, and has the cloud join the two sub-links.
// The row is added after the cloud has agreed.
void CCloudDialog::addConnectionEntries()
{
    clearEvents();
    auto* page = qobject_cast<CCloudConnections*>(m_connectionPage.data());
    if (!page)
        return;
    // In the order of the list's columns: entries 0 and 1 are the source port and sub-link, 2 and
    // 3 the destination. The comparison and the lookups below rely on it.
    QComboBox* boxes[] = { page->m_srcPortBox, page->m_srcSublinkBox, page->m_dstPortBox, page->m_dstSublinkBox };
    for (QComboBox* box : boxes)
        if (box->count() == 0) {
            error(tr("No sub-links available to establish a connection."));
            return;
        }
    QStringList texts;
    for (QComboBox* box : boxes)
        texts << box->currentText();
    QTreeWidget* table = page->m_connectionView;
    for (int row = 0; row < table->topLevelItemCount(); ++row) {
        bool same = true;
        // All four columns must match in the same direction. A pair listed as A to B does not
        // match a request for B to A, which goes on to addFrameRelayConnection() for its answer.
        for (int column = 0; column < 4; ++column)
            same = same && table->topLevelItem(row)->text(column) == texts[column];
        if (same) {
            error(tr("This connection could not be established"));
            return;
        }
    }
    bool joined = false;
    {
        Simulation::CEngineLock lock;
        Port::CCloudSerialPort* fromPort = serialNamed(texts[0]);
        Port::CCloudSerialPort* toPort = serialNamed(texts[2]);
        // An unknown port or sub-link comes back as -1, and the test for zero or more then avoids
        // using a port pointer that may be null. A null end makes joined false without the cloud
        // being asked.
        const int fromDlci = getSublinkDlci(fromPort, texts[1]);
        const int toDlci = getSublinkDlci(toPort, texts[3]);
        Port::CSubLink* from = fromDlci >= 0 ? fromPort->findSubLinkByDlci(static_cast<unsigned int>(fromDlci)) : nullptr;
        Port::CSubLink* to = toDlci >= 0 ? toPort->findSubLinkByDlci(static_cast<unsigned int>(toDlci)) : nullptr;
        joined = from && to && cloud()->addFrameRelayConnection(from, to);
    }
    if (!joined) {
        error(tr("This connection could not be established"));
        return;
    }
    // The new pair goes on top, whereas a rebuilt page lists the pairs in the cloud's order. A
    // row's position is therefore no index into the cloud's connections.
    cldAppendConnection(table, texts, true);
}

void CCloudDialog::removeConnectionEntries()
{
    clearEvents();
    auto* page = qobject_cast<CCloudConnections*>(m_connectionPage.data());
    if (!page)
        return;
    QTreeWidget* table = page->m_connectionView;
    QTreeWidgetItem* selected = table->currentItem();
    if (!selected || !selected->isSelected())
        return;
    {
        Simulation::CEngineLock lock;
        // Searches for the pair by its four names because the row carries no index. The loop stops
        // after the removal, as the positions behind it may have shifted and one row stands for
        // one pair.
        for (int i = 0; i < cloud()->getFrameRelayConnectionCount(); ++i) {
            const auto [from, to] = cloud()->getFrameRelayConnectionAt(i);
            if (from && to && cldText(from->getPort()->getName()) == selected->text(0)
                && cldText(from->getName()) == selected->text(1) && cldText(to->getPort()->getName()) == selected->text(2)
                && cldText(to->getName()) == selected->text(3)) {
                cloud()->removeFrameRelayConnectionAt(i);
                break;
            }
        }
    }
    // Deleting the item also takes its row out of the list. This happens outside the lock, as just
    // the widget is concerned.
    delete selected;
}

// Offers modem ports as sources and, as destinations, the copper Ethernet ports whose stored
// choice is DSL. A port switched to cable on its own page therefore appears on the cable page
// instead.
void CCloudDialog::displayDSLConnections()
{
    m_pageKind = EConfigPage::eDsl;
    auto* page = new CCloudDSLConnections(m_device, m_menuCfgTab, "m_cConnections");
    connect(page->m_addButton, &QPushButton::clicked, this, &CCloudDialog::addDSLConnectionEntries);
    connect(page->m_removeButton, &QPushButton::clicked, this, &CCloudDialog::removeDSLConnectionEntries);
    m_connectionPage = page;
    populateModemConnectionEntries(true);
    {
        Simulation::CEngineLock lock;
        for (int i = 0; i < m_device->getPortCount(); ++i) {
            Port::CPort* port = m_device->getOrderedPortAt(i);
            if (port && port->getType() == Port::eModem)
                page->m_srcPortBox->addItem(cldText(port->getName()));
            else if (port && port->getType() == Port::eCopperEthernet && cloud()->getModemConnectionType(port))
                page->m_dstPortBox->addItem(cldText(port->getName()));
        }
    }
    showConnectionPage(page);
}

void CCloudDialog::displayCableConnections()
{
    m_pageKind = EConfigPage::eCable;
    auto* page = new CCloudCableConnections(m_device, m_menuCfgTab, "m_cConnections");
    connect(page->m_addButton, &QPushButton::clicked, this, &CCloudDialog::addCableConnectionEntries);
    connect(page->m_removeButton, &QPushButton::clicked, this, &CCloudDialog::removeCableConnectionEntries);
    // Has to be set before the next call, which looks up the page through it.
    m_connectionPage = page;
    populateModemConnectionEntries(false);
    {
        Simulation::CEngineLock lock;
        for (int i = 0; i < m_device->getPortCount(); ++i) {
            Port::CPort* port = m_device->getOrderedPortAt(i);
            // Sources are coaxial ports here. The destination test below is the exact opposite of
            // the one on the DSL page, so an Ethernet port is offered on one of the two pages and
            // not on both.
            if (port && port->getType() == Port::eCopperCoaxial)
                page->m_srcPortBox->addItem(cldText(port->getName()));
            else if (port && port->getType() == Port::eCopperEthernet && !cloud()->getModemConnectionType(port))
                page->m_dstPortBox->addItem(cldText(port->getName()));
        }
    }
    showConnectionPage(page);
}

// Fills the list of whichever modem page is on show from the one list the cloud keeps for DSL and
// cable together.
void CCloudDialog::populateModemConnectionEntries(bool dsl)
{
    const std::optional<ModemPairPage> page = modemPairPageOf(m_connectionPage);
    if (!page)
        return;
    page->m_connectionView->clear();
    Simulation::CEngineLock lock;
    for (int i = 0; i < cloud()->getModemConnectionCount(); ++i) {
        const auto [first, second] = cloud()->getModemConnectionAt(i);
        // The kind of a pair is read from its first port. With dsl true, a coaxial first port
        // gives true == true and is skipped, while a modem port gives false == true and is listed;
        // with dsl false it is the other way round. This needs the source port stored first, the
        // order in which addModemConnection() passes it.
        if (!first || !second || (first->getType() == Port::eCopperCoaxial) == dsl)
            continue;
        cldAppendConnection(page->m_connectionView, { cldText(first->getName()), cldText(second->getName()) });
    }
}

void CCloudDialog::addModemConnection(bool dsl)
{
    clearEvents();
    const std::optional<ModemPairPage> page = modemPairPageOf(m_connectionPage);
    if (!page)
        return;
    // A box without entries has no current text, so there would be no port name to look up.
    if (page->m_srcPortBox->count() == 0 || page->m_dstPortBox->count() == 0) {
        error(tr("No port available to make connection."));
        return;
    }
    {
        Simulation::CEngineLock lock;
        Port::CPort* first = m_device->getPort(page->m_srcPortBox->currentText().toStdString());
        Port::CPort* second = m_device->getPort(page->m_dstPortBox->currentText().toStdString());
        if (!first || !second)
            return;
        cloud()->addModemConnection(first, second);
    }
    // The list is read back from the cloud instead of adding a row by hand, so it shows what the
    // cloud holds after the call. The lock above has ended, and the refill takes its own.
    populateModemConnectionEntries(dsl);
}

// Serves both modem pages. The pair is identified by its first port alone, the name in column 0.
// If the device no longer has that port, the row stays.
void CCloudDialog::removeModemConnection()
{
    clearEvents();
    const std::optional<ModemPairPage> page = modemPairPageOf(m_connectionPage);
    if (!page)
        return;
    QTreeWidget* table = page->m_connectionView;
    QTreeWidgetItem* selected = table->currentItem();
    if (!selected || !selected->isSelected())
        return;
    {
        Simulation::CEngineLock lock;
        Port::CPort* first = m_device->getPort(selected->text(0).toStdString());
        if (!first)
            return;
        cloud()->removeModemConnection(first);
    }
    delete selected;
}

// The button needs a slot of its own: clicked carries the button's checked state, and connected
// straight to addModemConnection() that value would arrive as dsl.
void CCloudDialog::addDSLConnectionEntries()
{
    addModemConnection(true);
}

void CCloudDialog::removeDSLConnectionEntries()
{
    removeModemConnection();
}

void CCloudDialog::addCableConnectionEntries()
{
    addModemConnection(false);
}

void CCloudDialog::removeCableConnectionEntries()
{
    removeModemConnection();
}

// --- Leaving the phone number ----------------------------------------------------------------------------

bool CCloudDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Being installed on the application, this sees the events of each object in it, so the tests
    // below narrow them down to a press or key that is about to leave the phone number field.
    const QEvent::Type type = event->type();
    // After a refused press, the release that belongs to it must not reach the widget under the
    // mouse. The flag falls with the release; a double click is held back without ending the wait.
    if (m_swallowRelease && (type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick)) {
        if (type == QEvent::MouseButtonRelease)
            m_swallowRelease = false;
        return true;
    }
    auto* page = qobject_cast<CPotsSettings*>(m_portPage.data());
    // m_inCheck lets events pass that arrive while phoneNumChanged() is still at work, for
    // instance while its error is being shown, so the check does not start inside itself. The page
    // must also be the one on display, not just the last port page made.
    if (m_inCheck || !page || m_currentPage != page || (type != QEvent::MouseButtonPress && type != QEvent::KeyPress))
        return CFamilyDialog::eventFilter(watched, event);
    QWidget* focus = QApplication::focusWidget();
    if (focus != page->m_phoneNumEdit)
        return CFamilyDialog::eventFilter(watched, event);
    bool trigger = false;
    if (type == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Qt passes a key through the window before the focused widget, so the filter can meet the
        // same key twice. Asking for the focused widget makes the check run once.
        trigger = (key == Qt::Key_Tab || key == Qt::Key_Backtab) && watched == focus;
    } else {
        // The press is caught at the native window, before Qt hands it to a child widget. Holding
        // it back there keeps it from all the widgets inside. Without a native window,
        // windowHandle() is null and nothing is triggered.
        trigger = windowHandle() && watched == windowHandle();
    }
    if (!trigger)
        return CFamilyDialog::eventFilter(watched, event);
    bool hasNumber = false;
    if (auto* port = dynamic_cast<Port::CCloudPotsPort*>(m_currentPort)) {
        Simulation::CEngineLock lock;
        hasNumber = !port->getPhoneNumber().empty();
    }
    // With an empty field and no stored number there is nothing to apply. An empty field with a
    // stored number goes on, because it means the number is to be removed.
    if (page->m_phoneNumEdit->text().isEmpty() && !hasNumber)
        return CFamilyDialog::eventFilter(watched, event);
    m_inCheck = true;
    const bool accepted = phoneNumChanged();
    m_inCheck = false;
    if (!accepted) {
        // A refused key needs no more than being held back, which leaves the focus in the field. A
        // refused mouse press still has its release to come, and that has to be swallowed too.
        m_swallowRelease = type == QEvent::MouseButtonPress;
        return true;
    }
    // An accepted number lets the click or key take its usual course, so the focus moves on.
    return CFamilyDialog::eventFilter(watched, event);
}

void CCloudDialog::closeEvent(QCloseEvent* event)
{
    // A pending phone number goes in while the window is whole, and no longer as a filter.
    qApp->removeEventFilter(this);
    // Makes the same test as the event filter: the phone page must be on display, with a text to
    // store or a stored number to remove. The result of phoneNumChanged() is not used, so closing
    // goes on even if the number is refused.
    if (auto* page = qobject_cast<CPotsSettings*>(m_portPage.data()); page && m_currentPage == page) {
        bool hasNumber = false;
        if (auto* port = dynamic_cast<Port::CCloudPotsPort*>(m_currentPort)) {
            Simulation::CEngineLock lock;
            hasNumber = !port->getPhoneNumber().empty();
        }
        if (!page->m_phoneNumEdit->text().isEmpty() || hasNumber)
            phoneNumChanged();
    }
    CFamilyDialog::closeEvent(event);
}
