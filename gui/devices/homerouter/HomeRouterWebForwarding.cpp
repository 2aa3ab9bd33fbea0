/*
 * Shows the router's port forwarding list as a page and writes the user's changes back. Records go
 * from the device through refresh into lists, name fields and table cells, and saveChanges carries
 * them back by row position. buildTable must have made the cells before either of the two runs,
 * since both use most cells without a null check. In between, the delegate checks what is typed
 * and stores it in the cell items. m_prefix, m_unlisted and m_beyondTable hold what the widgets
 * cannot: the LAN part for new addresses and records that have no place on the page.
 */
#include "gui/devices/homerouter/HomeRouterWebForwarding.h"

#include "engine/core/Scheduler.h"
#include "gui/devices/homerouter/HomeRouterWebLook.h"
#include "gui/devices/frame/PortPages.h"
#include "gui/shell/GuiSeam.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QTextBrowser>

#include <algorithm>


namespace {

// buildTable lists its header labels and width shares in this same order, so a change here has to
// be made there too.
enum EForwardColumn { eColExternal = 0, eColInternal = 1, eColProtocol = 2, eColAddress = 3, eColEnabled = 4 };

struct SForwardApplication {
    // Serves both as the entry shown in the lists and as the name stored in a record, which lets
    // refresh find the entry again from the stored name.
    const char* name;
    // Used for the external and the internal port alike.
    std::uint32_t port;
    std::int32_t protocol;
};

// "None" has to stay first, because refresh selects entry 0 for a record without a name. Its port
// and protocol are never copied, as applyApplication passes over it.
const SForwardApplication kForwardApplications[] = { { "None", 0, Device::CZantrixPortRecord::eTcp },
    { "FTP", 21, Device::CZantrixPortRecord::eTcp }, { "Telnet", 23, Device::CZantrixPortRecord::eTcp },
    { "SMTP", 25, Device::CZantrixPortRecord::eTcp }, { "DNS", 53, Device::CZantrixPortRecord::eUdp },
    { "TFTP", 69, Device::CZantrixPortRecord::eUdp }, { "HTTP", 80, Device::CZantrixPortRecord::eTcp },
    { "POP3", 110, Device::CZantrixPortRecord::eTcp }, { "SNMP", 161, Device::CZantrixPortRecord::eUdp } };

// Empty text passes, as there is no character to refuse. A sign, a blank or a digit of another
// script fails.
bool forwardDigitsOnly(const QString& text)
{
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// The number of a checked text; empty reads 0.
unsigned forwardNumber(const QString& text)
{
    // toUInt also gives 0 for a number too large for it, so callers test the length of the text
    // first: 99999999999 would otherwise read as 0 and count as in range.
    return text.isEmpty() ? 0u : text.toUInt();
}

// Puts an optional prefix label and the input field side by side in one box. The view knows only
// the box as its editor, so setEditorData and setModelData find the field by the object name
// "LineEdit"; the three must agree on it.
QWidget* forwardEditorBox(QWidget* parent, const QString& prefix, bool withPrefix, int maxLength, int maxWidth)
{
    auto* box = new QWidget(parent);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (withPrefix) {
        auto* label = new QLabel(prefix, box);
        label->setObjectName(QStringLiteral("Label"));
        label->setTextFormat(Qt::PlainText);
        layout->addWidget(label);
    }
    auto* line = new QLineEdit(box);
    line->setObjectName(QStringLiteral("LineEdit"));
    line->setMaxLength(maxLength);
    // Of this limit only the height lasts, as the next line replaces the width.
    line->setMaximumSize(line->sizeHint());
    line->setMaximumWidth(maxWidth);
    layout->addWidget(line);
    layout->addStretch();
    // The view gives the focus to the box when it opens an editor; the proxy hands it on, so
    // typing starts in the field at once.
    box->setFocusProxy(line);
    // Without a filled background the cell's own text would show through around the field.
    box->setAutoFillBackground(true);
    return box;
}

QTableWidgetItem* forwardFixedCell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    // Leaving out ItemIsEditable keeps the table's edit triggers from opening an editor here.
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

} // namespace

// --- Cells -----------------------------------------------------------------------------------------------

CustomTableItem::CustomTableItem(const QString& prefix)
    : QTableWidgetItem(prefix, kType)
    , m_prefix(prefix)
{
    // The cell starts with the bare prefix as its text and no value. With an empty prefix the text
    // is empty too, and by that setRouterIpPrefix recognises a cell still to be filled.
    setFlags(Qt::ItemIsEnabled | Qt::ItemIsEditable);
}

// Keeps the text equal to prefix plus value. saveChanges reads the text as a whole, so
// "192.168.0." and "25" are saved as 192.168.0.25.
void CustomTableItem::setValue(const QString& prefix, const QString& value)
{
    m_prefix = prefix;
    m_value = value;
    setText(prefix + value);
}

CustomLineEditTableItem::CustomLineEditTableItem(const QString& value)
    : QTableWidgetItem(value, kType)
    , m_value(value)
{
    setFlags(Qt::ItemIsEnabled | Qt::ItemIsEditable);
}

// Changes the text and the editor's starting value together; setText alone would let the editor
// open on the old number.
void CustomLineEditTableItem::setPortText(const QString& text)
{
    m_value = text;
    setText(text);
}

CZanTrixCellDelegate::CZanTrixCellDelegate(QTableWidget* table)
    : QStyledItemDelegate(table)
    , m_table(table)
{
}

// The class of the item decides the editor: an address cell gets its prefix and three characters,
// a port cell five characters and no prefix, other cells the standard editor.
QWidget* CZanTrixCellDelegate::createEditor(
    QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QTableWidgetItem* item = m_table->item(index.row(), index.column());
    if (auto* address = dynamic_cast<CustomTableItem*>(item))
        return forwardEditorBox(parent, address->prefix(), true, 3, 40);
    if (dynamic_cast<CustomLineEditTableItem*>(item))
        return forwardEditorBox(parent, QString(), false, 5, 45);
    return QStyledItemDelegate::createEditor(parent, option, index);
}

// Starts from value() and not from the cell's text. An address editor therefore holds the last
// number only, and after a refusal the field opens blank or with 0 while the cell still shows its
// accepted text.
void CZanTrixCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* line = editor->findChild<QLineEdit*>(QStringLiteral("LineEdit"));
    QTableWidgetItem* item = m_table->item(index.row(), index.column());
    if (!line)
        return QStyledItemDelegate::setEditorData(editor, index);
    if (auto* address = dynamic_cast<CustomTableItem*>(item))
        line->setText(address->value());
    else if (auto* port = dynamic_cast<CustomLineEditTableItem*>(item))
        line->setText(port->value());
}

// Writes to the item itself instead of going through the model. The digit check comes first
// because forwardNumber would read other text as 0. A refused port such as "70000" has five digits
// but exceeds 65535: the cell keeps its earlier text, the editor will start from "0", and then the
// message appears.
void CZanTrixCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* line = editor->findChild<QLineEdit*>(QStringLiteral("LineEdit"));
    QTableWidgetItem* item = m_table->item(index.row(), index.column());
    if (!line)
        return QStyledItemDelegate::setModelData(editor, model, index);
    // The message box takes the focus from the editor, which would commit it again.
    if (m_reporting)
        return;
    const QString typed = line->text();
    const auto refuse = [this](const QString& text) {
        // The flag covers the whole call, so a second commit that arrives meanwhile ends at the
        // check above. It is mutable because the delegate's methods are const.
        m_reporting = true;
        showMessage(text, 1, nullptr);
        m_reporting = false;
    };
    if (auto* address = dynamic_cast<CustomTableItem*>(item)) {
        if (!forwardDigitsOnly(typed)) {
            address->setEditorValue(QString());
            refuse(CAppAndGaming::tr("Have illegal characters, must be [0-9]"));
        } else if (typed.size() <= 3 && forwardNumber(typed) <= 255) {
            // An empty entry also comes here and leaves the bare prefix. Leading zeros stay as
            // typed.
            address->setValue(address->prefix(), typed);
        } else {
            address->setEditorValue(QString());
            refuse(CAppAndGaming::tr("Value is out of range [0-255]"));
        }
    } else if (auto* port = dynamic_cast<CustomLineEditTableItem*>(item)) {
        if (!forwardDigitsOnly(typed)) {
            port->setEditorValue(QStringLiteral("0"));
            refuse(CAppAndGaming::tr("Have illegal characters, must be [0-9]"));
        } else if (typed.size() <= 5 && forwardNumber(typed) <= 65535) {
            // An empty entry is accepted as well; saveChanges then reads it as port 0.
            port->setText(typed);
            port->setEditorValue(typed);
        } else {
            port->setEditorValue(QStringLiteral("0"));
            refuse(CAppAndGaming::tr("Value is out of range [0-65535]"));
        }
    }
}

// --- The form --------------------------------------------------------------------------------------------

CBaseAppAndGaming::CBaseAppAndGaming(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setObjectName(QString::fromLatin1(name ? name : "CBaseAppAndGaming"));
    setMinimumSize(600, 700);
    const ZanTrixLook::SPanels panels = ZanTrixLook::threePanels(this, { 130, 130, 395, 495, 70, 70, 700 });
    m_leftPanel = panels.left;
    m_middlePanel = panels.middle;
    m_rightPanel = panels.right;
    label1_2_3 = ZanTrixLook::heading(m_leftPanel, "label1_2_3", QRect(0, 0, 130, 41));
    textLabel1 = ZanTrixLook::label(m_leftPanel, "textLabel1", QRect(10, 60, 110, 30), QColor(231, 231, 231));
    // Rows count from 1 for names and positions but from 0 in the arrays: row 6 is m_editApp[0]
    // and is named "m_editApp1".
    for (int row = 1; row <= CAppAndGaming::kRows; ++row) {
        // The step of 30 equals the row height set in buildTable, which keeps the boxes level with
        // their table rows: row 1 lies at 100, row 15 at 520.
        const int y = 70 + 30 * row;
        if (row <= CAppAndGaming::kListedRows) {
            auto* box = new QComboBox(m_leftPanel);
            box->setObjectName(QStringLiteral("comboApp%1").arg(row));
            box->setGeometry(50, y, 70, 21);
            box->setEditable(false);
            comboApp[static_cast<std::size_t>(row - 1)] = box;
        } else {
            const QByteArray boxName = "m_editApp" + QByteArray::number(row - CAppAndGaming::kListedRows);
            m_editApp[static_cast<std::size_t>(row - CAppAndGaming::kListedRows - 1)]
                = ZanTrixLook::edit(m_leftPanel, boxName.constData(), QRect(10, y, 110, 21), 12);
        }
    }
    textLabel4 = ZanTrixLook::strip(m_leftPanel, "textLabel4", QRect(0, 660, 140, 40), Qt::black);
    tblAppList = new QTableWidget(CAppAndGaming::kRows, 5, m_middlePanel);
    tblAppList->setObjectName(QStringLiteral("tblAppList"));
    tblAppList->setGeometry(0, 60, 395, 500);
    QFont tableFont = tblAppList->font();
    tableFont.setPointSize(10);
    tblAppList->setFont(tableFont);
    tblAppList->setSelectionMode(QAbstractItemView::NoSelection);
    // CurrentChanged opens the editor as soon as a cell becomes current, so one click or a move by
    // key is enough.
    tblAppList->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::DoubleClicked
        | QAbstractItemView::SelectedClicked);
    tblAppList->verticalHeader()->hide();
    textLabel5 = ZanTrixLook::strip(m_middlePanel, "textLabel5", QRect(0, 600, 500, 40), QColor(102, 102, 204));
    btnSave = ZanTrixLook::webButton(m_middlePanel, "btnSave", QRect(110, 610, 110, 21), QColor(66, 73, 140));
    btnCancel = ZanTrixLook::webButton(m_middlePanel, "btnCancel", QRect(230, 610, 120, 21), QColor(66, 73, 140));
    m_txtHelp = ZanTrixLook::helpBrowser(m_rightPanel, QRect(5, 40, 60, 20), QColor(102, 102, 204));
    textLabel6 = ZanTrixLook::pictureStrip(m_rightPanel, "textLabel6", QRect(0, 660, 115, 40));
    // It writes to the widgets made above, so it cannot run earlier. An override in a derived
    // class would not be reached from this constructor in any case.
    CBaseAppAndGaming::languageChange();
    resize(minimumSizeHint().expandedTo(QSize(600, 700)));
    QList<QWidget*> order { tblAppList };
    for (QComboBox* box : comboApp)
        order.append(box);
    for (CLostFocusLineEdit* box : m_editApp)
        order.append(box);
    order.append({ btnSave, btnCancel, m_txtHelp });
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
}

void CBaseAppAndGaming::languageChange()
{
    setWindowTitle(tr("Application and Gaming"));
    label1_2_3->setText(tr("<p align=\"right\"><b>Single Port Forwarding</b></p>"));
    textLabel1->setText(tr("<p align=\"center\"><p align=\"right\">Application Name</p></p>"));
    // This also drops names that were typed or loaded; after a later call refresh has to bring the
    // stored ones back.
    for (CLostFocusLineEdit* box : m_editApp)
        box->clear();
    for (QLabel* empty : { textLabel4, textLabel5, textLabel6 })
        empty->setText(QString());
    btnSave->setText(tr("Save Settings"));
    btnCancel->setText(tr("Cancel Changes"));
    m_txtHelp->setHtml(tr("<p align=\"center\"><b>Help...</b></p>"));
}

// --- The page --------------------------------------------------------------------------------------------

CAppAndGaming::CAppAndGaming(QWidget* window, Device::CDevice* device, QWidget* parent, const char* name)
    : CBaseAppAndGaming(parent, name)
    , m_device(ZanTrixLook::homeRouter(device))
    , m_window(window)
{
    // setItemDelegate takes no ownership; the delegate is freed with the table because the table
    // is its parent.
    tblAppList->setItemDelegate(new CZanTrixCellDelegate(tblAppList));
    connect(btnSave, &QPushButton::clicked, this, &CAppAndGaming::saveChanges);
    connect(btnCancel, &QPushButton::clicked, this, &CAppAndGaming::cancelChanges);
    // QComboBox sends activated for a choice by the user and not for setCurrentIndex, so refresh
    // can set the lists without losing what it keeps in m_unlisted. Choosing the entry already
    // shown counts as a choice too.
    for (int row = 0; row < kListedRows; ++row)
        connect(comboApp[static_cast<std::size_t>(row)], &QComboBox::activated, this,
            [this, row] { m_unlisted[static_cast<std::size_t>(row)].reset(); });
    if (m_device) {
        buildTable();
        refresh();
    }
}

// The rebuild comes first so that the old device's cells are gone before the new records arrive.
// With no router, refresh returns at once and the table stays at its defaults.
void CAppAndGaming::setDevice(Device::CDevice* device)
{
    m_device = ZanTrixLook::homeRouter(device);
    buildTable();
    refresh();
}

// Gives null where no cell has been made yet or where the item is of another class.
CustomTableItem* CAppAndGaming::addressCell(int row) const
{
    return dynamic_cast<CustomTableItem*>(tblAppList->item(row, eColAddress));
}

// Gives null for the first five rows, whose protocol is plain text and not a list.
QComboBox* CAppAndGaming::protocolCell(int row) const
{
    return qobject_cast<QComboBox*>(tblAppList->cellWidget(row, eColProtocol));
}

void CAppAndGaming::buildTable()
{
    for (QComboBox* box : comboApp) {
        // The lists outlive a rebuild, so they are filled once; otherwise each call would add the
        // names again.
        if (box->count() == 0)
            for (const SForwardApplication& application : kForwardApplications)
                box->addItem(QString::fromLatin1(application.name));
    }
    tblAppList->setHorizontalHeaderLabels(
        { tr("Externet\nPort"), tr("Internet\nPort"), tr("Protocol"), tr("To IP Address"), tr("Enabled") });
    tblAppList->horizontalHeader()->setFixedHeight(30);
    // With the table 395 wide, w is 79 and the columns become 71, 71, 71, 118 and 63, together
    // 394.
    const int w = tblAppList->width() / 5;
    const double shares[] = { 0.9, 0.9, 0.9, 1.5, 0.8 };
    for (int column = 0; column < 5; ++column)
        tblAppList->setColumnWidth(column, static_cast<int>(shares[column] * w));
    // Leaving the current cell commits an open editor into the old cell, before that cell is
    // replaced below.
    tblAppList->setCurrentCell(-1, -1);
    for (int row = 0; row < kRows; ++row) {
        tblAppList->setRowHeight(row, 30);
        tblAppList->removeCellWidget(row, eColProtocol);
        if (row < kListedRows) {
            for (int column : { eColExternal, eColInternal, eColProtocol })
                tblAppList->setItem(row, column, forwardFixedCell(QStringLiteral("---")));
        } else {
            // The table owns its items and deletes the one that setItem replaces, so a pointer to
            // a cell must not be kept across a rebuild.
            tblAppList->setItem(row, eColExternal, new CustomLineEditTableItem(QStringLiteral("0")));
            tblAppList->setItem(row, eColInternal, new CustomLineEditTableItem(QStringLiteral("0")));
            // Qt treats a cell without an item as editable; the fixed empty item under the list
            // prevents an editor there.
            tblAppList->setItem(row, eColProtocol, forwardFixedCell(QString()));
            auto* protocol = new QComboBox();
            protocol->addItems({ QStringLiteral("Both"), QStringLiteral("TCP"), QStringLiteral("UDP") });
            tblAppList->setCellWidget(row, eColProtocol, protocol);
        }
        tblAppList->setItem(row, eColAddress, new CustomTableItem(m_prefix));
        auto* enabled = new QTableWidgetItem(QString());
        enabled->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        enabled->setCheckState(Qt::Unchecked);
        tblAppList->setItem(row, eColEnabled, enabled);
    }
}

// Spreads the records by position: the first five to the lists, the next ten to the name fields,
// the rest to m_beyondTable. Table cells of rows without a record are not touched, which is why
// callers run buildTable first.
void CAppAndGaming::refresh()
{
    if (!m_device)
        return;
    std::vector<Device::CZantrixPortRecord> records;
    {
        // The lock covers the copying alone. The widgets are then filled from the copies, which
        // the engine cannot change halfway.
        Simulation::CEngineLock lock;
        for (int i = 0; i < m_device->getPortForwardingCount(); ++i)
            records.push_back(*m_device->getPortForwardingEntryAt(i));
    }
    for (auto& unlisted : m_unlisted)
        unlisted.reset();
    // The minimum keeps the start inside the vector: 4 records leave nothing over, 17 leave the
    // last two.
    m_beyondTable.assign(records.begin() + std::min<std::size_t>(records.size(), kRows), records.end());
    for (int i = 0; i < static_cast<int>(records.size()) && i < kRows; ++i) {
        const Device::CZantrixPortRecord& record = records[static_cast<std::size_t>(i)];
        const QString name = QString::fromLatin1(record.name.c_str());
        if (i < kListedRows) {
            QComboBox* list = comboApp[static_cast<std::size_t>(i)];
            // The comparison is as strict as the one in applyApplication. A record named "ftp"
            // does not match "FTP" and is kept in m_unlisted, so saving does not turn it into
            // something else.
            const int entry = list->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (entry >= 0 && !name.isEmpty())
                list->setCurrentIndex(entry);
            else if (name.isEmpty())
                list->setCurrentIndex(0);
            else
                m_unlisted[static_cast<std::size_t>(i)] = record;
        } else {
            m_editApp[static_cast<std::size_t>(i - kListedRows)]->setText(name);
            static_cast<CustomLineEditTableItem*>(tblAppList->item(i, eColExternal))
                ->setPortText(QString::number(record.externalPort));
            static_cast<CustomLineEditTableItem*>(tblAppList->item(i, eColInternal))
                ->setPortText(QString::number(record.internalPort));
            // Indexed by the record's protocol number. The list has another order, with Both
            // first, so its entry is chosen by text and not by this index.
            const char* const protocols[] = { "TCP", "UDP", "Both" };
            if (record.protocol >= 0 && record.protocol <= 2)
                protocolCell(i)->setCurrentText(QString::fromLatin1(protocols[record.protocol]));
        }
        if (record.address.toString() != "0.0.0.0") {
            const CIpAddress& address = record.address;
            addressCell(i)->setValue(QStringLiteral("%1.%2.%3.")
                                         .arg(address.getOctet(0))
                                         .arg(address.getOctet(1))
                                         .arg(address.getOctet(2)),
                QString::number(address.getOctet(3)));
        }
        tblAppList->item(i, eColEnabled)->setCheckState(record.enabled ? Qt::Checked : Qt::Unchecked);
    }
}

// Copies name, protocol and port from the matching entry, so "DNS" gives 53 for both ports and
// UDP. "None" or an unknown name leaves the record as it came; address and enabled mark are not
// touched.
void CAppAndGaming::applyApplication(Device::CZantrixPortRecord& record, const QString& application)
{
    for (const SForwardApplication& known : kForwardApplications) {
        if (application == QLatin1String(known.name) && application != QLatin1String("None")) {
            record.name = known.name;
            record.externalPort = known.port;
            record.internalPort = known.port;
            record.protocol = known.protocol;
        }
    }
}

void CAppAndGaming::saveChanges()
{
    if (!m_device)
        return;
    // Commits an editor that is still open, so that its text is in the cell before the rows are
    // read.
    tblAppList->setCurrentCell(-1, -1);
    std::vector<Device::CZantrixPortRecord> rows;
    for (int row = 0; row < kRows; ++row) {
        Device::CZantrixPortRecord record;
        if (row < kListedRows) {
            // Only these four values come from the kept record. Address and enabled mark are read
            // from the table below, so changes to them count for such a row too.
            if (const auto& unlisted = m_unlisted[static_cast<std::size_t>(row)]) {
                record.name = unlisted->name;
                record.externalPort = unlisted->externalPort;
                record.internalPort = unlisted->internalPort;
                record.protocol = unlisted->protocol;
            } else {
                applyApplication(record, comboApp[static_cast<std::size_t>(row)]->currentText());
            }
        } else {
            record.name = m_editApp[static_cast<std::size_t>(row - kListedRows)]->text().toLatin1().toStdString();
            record.externalPort = tblAppList->item(row, eColExternal)->text().toUInt();
            record.internalPort = tblAppList->item(row, eColInternal)->text().toUInt();
            const QString protocol = protocolCell(row)->currentText();
            record.protocol = protocol == QLatin1String("UDP") ? Device::CZantrixPortRecord::eUdp
                : protocol == QLatin1String("Both")            ? Device::CZantrixPortRecord::eBoth
                                                               : Device::CZantrixPortRecord::eTcp;
        }
        const QString address = addressCell(row)->text();
        if (!address.isEmpty())
            record.address = CIpAddress(address.toStdString());
        record.enabled = tblAppList->item(row, eColEnabled)->checkState() == Qt::Checked;
        // Rows left empty are saved as well, because refresh puts record i into row i; leaving one
        // out would move the later ones up.
        rows.push_back(record);
    }
    // Taken once the rows are complete and held until the last record is added, so that no other
    // holder of the lock meets a cleared or half-filled list.
    Simulation::CEngineLock lock;
    m_device->clearPortForwarding();
    for (const Device::CZantrixPortRecord& record : rows)
        m_device->addPortForwardingEntry(new Device::CZantrixPortRecord(record));
    // Added last to keep their places after the fifteen rows, and as copies, so that m_beyondTable
    // still has them for the next save.
    for (const Device::CZantrixPortRecord& record : m_beyondTable)
        m_device->addPortForwardingEntry(new Device::CZantrixPortRecord(record));
}

// Throws the edits in the table away by making new cells, then reads the device again.
void CAppAndGaming::cancelChanges()
{
    buildTable();
    refresh();
}

// Gives all rows a new address cell with the new prefix, which drops the host numbers shown so
// far. The device's records stay as they are until saveChanges runs.
void CAppAndGaming::updateRouterIpInfo(QString& prefix)
{
    if (!m_device)
        return;
    m_prefix = prefix;
    tblAppList->setCurrentCell(-1, -1);
    for (int row = 0; row < kRows; ++row)
        tblAppList->setItem(row, eColAddress, new CustomTableItem(m_prefix));
}

// Fills only the address cells without any text, those made before a prefix was known, and leaves
// the others alone. Later rebuilds take the prefix from m_prefix.
void CAppAndGaming::setRouterIpPrefix(const QString& prefix)
{
    if (!m_device)
        return;
    m_prefix = prefix;
    for (int row = 0; row < kRows; ++row) {
        if (CustomTableItem* cell = addressCell(row); cell && cell->text().isEmpty())
            cell->setValue(m_prefix, QString());
    }
}
