/*
 * Offers the device models and cables, sorted into categories, for placing by click, drag or key.
 * The categories are built first, each gets a button on the left, and choosing one refills the row
 * of model buttons on the right. Picks leave as signals carrying a code and a descriptor, where a
 * null descriptor means a cable, and the interface locks are asked before a pick or a key
 * placement is announced. m_current indexes both the categories and their buttons, so the two
 * lists must keep the same order.
 */
#include "gui/shell/DevicePalette.h"

#include "engine/devices/Device.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "gui/shell/ComponentDrag.h"
#include "gui/shell/DeviceTemplates.h"
#include "gui/shell/GuiSeam.h"
#include "gui/shell/InterfaceLocks.h"
#include "gui/shell/PixmapStore.h"

#include <QtGui/QKeySequence>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QShortcut>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

#include <iterator>

CDeviceButton::CDeviceButton(const QPixmap& picture, const QString& label, QWidget* parent, bool category)
    : QPushButton(parent)
    , m_label(label)
    , m_category(category)
{
    setIcon(QIcon(picture));
    setIconSize(category ? QSize(25, 25) : QSize(40, 40));
    setFlat(true);
    setToolTip(label);
    setAccessibleName(label);
    if (!category)
        setFixedSize(56, 56);
    else
        setFixedSize(40, 40);
    // Without tracking, move events come only while a mouse button is held, and the hover texts
    // would not appear.
    setMouseTracking(true);
}

// Meant for model buttons: disarming sets their 56 by 56 size, not the 40 by 40 of a category
// button.
void CDeviceButton::setArmed(bool armed)
{
    m_armed = armed;
    setText(armed ? tr("Cancel") : QString());
    // The "Cancel" text shows beside the picture.
    setFixedSize(armed ? QSize(96, 56) : QSize(56, 56));
}

bool CDeviceButton::event(QEvent* event)
{
    // The button's accelerator clicks it at once rather than after the button's animated press.
    if (event->type() == QEvent::Shortcut) {
        click();
        return true;
    }
    return QPushButton::event(event);
}

void CDeviceButton::mousePressEvent(QMouseEvent* event)
{
    // Kept in the button's own coordinates, which are also those mouseMoveEvent measures in.
    m_pressPoint = event->position().toPoint();
    QPushButton::mousePressEvent(event);
}

// The distance is the sum of both axes: 5 right and 3 down is 8 and does nothing yet, 5 right and
// 4 down is 9 and starts the drag. A button without a descriptor, such as a cable's, does not
// drag.
void CDeviceButton::mouseMoveEvent(QMouseEvent* event)
{
    // More than 8 pixels from the press starts the drag.
    // A category button drags the model last picked in its category.
    if (m_descriptor && (event->buttons() & Qt::LeftButton)
        && (event->position().toPoint() - m_pressPoint).manhattanLength() > 8) {
        // The drag can run an event loop of its own until the drop, so the model is noted first;
        // the signal afterwards names the one the drag began with.
        Device::CDeviceDescriptor* model = m_descriptor;
        // A button that is no longer down does not click on release, so a drag, even one refused
        // by the lock, does not count as a pick as well.
        setDown(false);
        if (isInterfaceLocked(QStringLiteral("Create Devices"), QString(), QString(), this))
            return;
        ComponentDrag::run(*model, this);
        setDown(false);
        emit dragged(model);
        return;
    }
    if (!(event->buttons() & Qt::LeftButton))
        emit hovered(m_label);
    QPushButton::mouseMoveEvent(event);
}

namespace {

// The custom-device category's own picture: a device with a plus, for a device made by the user.
QPixmap creationPicture(int size)
{
    QPixmap pixmap = Art::devicePicture(-1, size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // All measures are fractions of the size. The circle's centre, 0.55 + 0.22 across and 0.5 +
    // 0.22 down, is the point (0.77, 0.72) where the two strokes cross.
    const double s = size;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 160, 60));
    p.drawEllipse(QRectF(s * 0.55, s * 0.5, s * 0.44, s * 0.44));
    p.setPen(QPen(Qt::white, s / 12));
    p.drawLine(QPointF(s * 0.77, s * 0.58), QPointF(s * 0.77, s * 0.86));
    p.drawLine(QPointF(s * 0.63, s * 0.72), QPointF(s * 0.91, s * 0.72));
    // Painting must end before the pixmap is handed out, as the painter is still alive at the
    // return.
    p.end();
    return pixmap;
}

} // namespace

CNetworkComponentBox::CNetworkComponentBox(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CNetworkComponentBox"));
    // Must come before the loop below, which makes one button per category and ties it to the
    // category by index.
    buildCategories();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    auto* typesBox = new QWidget(this);
    m_typesBox = typesBox;
    // The filter catches the mouse leaving the box, which puts the current category's name back in
    // the title.
    typesBox->installEventFilter(this);
    typesBox->setObjectName(QStringLiteral("CDeviceTypesBox"));
    typesBox->setFixedSize(175, 90);
    auto* typesLayout = new QVBoxLayout(typesBox);
    typesLayout->setContentsMargins(2, 2, 2, 2);
    typesLayout->setSpacing(1);
    m_title = new QLabel(typesBox);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setFrameShape(QFrame::Box);
    typesLayout->addWidget(m_title);
    auto* grid = new QGridLayout;
    grid->setSpacing(1);
    typesLayout->addLayout(grid);
    for (int i = 0; i < static_cast<int>(m_categories.size()); ++i) {
        const CCategory& category = m_categories[i];
        // Without the art file the category shows the picture of its first kind.
        QPixmap picture = Art::cachedPixmap(category.icon);
        // Connections are asked about first because their type code is -1 as well and would
        // otherwise get the custom-device picture.
        if (Art::isPlaceholder(picture))
            picture = category.connections ? Art::cablePicture(QStringLiteral("S"), 25)
                : category.typeCode < 0    ? creationPicture(25)
                                           : Art::devicePicture(category.typeCode, 25);
        auto* button = new CDeviceButton(picture, category.name, typesBox, true);
        button->setObjectName(category.name);
        // Four buttons to a row: index 5 lands in row 1, column 1, both counted from 0.
        grid->addWidget(button, i / 4, i % 4);
        m_categoryButtons.push_back(button);
        connect(button, &QPushButton::clicked, this, [this, i] { showCategory(i); });
        connect(button, &CDeviceButton::hovered, m_title, &QLabel::setText);
        // Until a model is picked in it, dragging a category button carries the category's first model.
        if (!category.connections && !category.entries.empty())
            button->setDescriptor(category.entries.front().descriptor);
    }
    row->addWidget(typesBox);

    auto* specific = new QWidget(this);
    m_specificBox = specific;
    specific->installEventFilter(this);
    specific->setObjectName(QStringLiteral("CDeviceSpecificBox"));
    auto* specificLayout = new QVBoxLayout(specific);
    specificLayout->setContentsMargins(2, 2, 2, 2);
    specificLayout->setSpacing(1);
    auto* scroll = new QScrollArea(specific);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_modelRow = new QWidget(scroll);
    m_modelLayout = new QHBoxLayout(m_modelRow);
    m_modelLayout->setContentsMargins(0, 0, 0, 0);
    m_modelLayout->setSpacing(2);
    scroll->setWidget(m_modelRow);
    specificLayout->addWidget(scroll);
    m_hint = new QLabel(specific);
    m_hint->setAlignment(Qt::AlignCenter);
    m_hint->setFrameShape(QFrame::Box);
    m_hint->setText(tr(" (Select a Device to Drag and Drop to the Workspace) "));
    specificLayout->addWidget(m_hint);
    row->addWidget(specific, 1);

    setFixedHeight(104);
    // The templates are loaded before the shortcuts are set, since the loop below asks whether the
    // last category has entries.
    loadDeviceTemplates();
    // The category buttons' accelerators, shown as their tool tips; the custom devices' only when templates
    // were there at start.
    const char* const keys[] = { "Alt+R", "Alt+S", "Alt+U", "Alt+W", "Alt+C", "Alt+D", "Alt+A", "Alt+T" };
    for (std::size_t i = 0; i < m_categoryButtons.size() && i < std::size(keys); ++i) {
        // The last category is the custom one, because buildCategories appends it after all the
        // others.
        if (i + 1 == m_categories.size() && m_categories[i].entries.empty())
            continue;
        const QString key = QString::fromLatin1(keys[i]);
        m_categoryButtons[i]->setShortcut(QKeySequence(key));
        m_categoryButtons[i]->setToolTip(key);
    }
    // Fills the model row for the first time and sets m_current, so the palette starts with a
    // category chosen.
    showCategory(0);
}

void CNetworkComponentBox::buildCategories()
{
    struct Row {
        const char* name;
        const char* icon;
        bool connections;
        std::vector<int> types;
    };
    const Row rows[] = {
        { "Routers", "../art/ComponentBox/Router25x25.xpm", false, { Device::eRouter } },
        { "Switches", "../art/ComponentBox/Switch25x25.xpm", false, { Device::eSwitch, Device::eBridge } },
        { "Hubs", "../art/ComponentBox/Hub25x25.xpm", false, { Device::eHub, Device::eRepeater } },
        { "Wireless Devices", "../art/ComponentBox/Wireless25x25.xpm", false,
            { Device::eAccessPoint, Device::eWirelessRouter } },
        { "Connections", "../art/ComponentBox/Connections25x25.xpm", true, {} },
        { "End Devices", "../art/ComponentBox/EndTypes25x25.xpm", false,
            { Device::ePc, Device::eServer, Device::ePrinter, Device::eIpPhone } },
        { "WAN Emulation", "../art/ComponentBox/WANEmulation25x25.png", false,
            { Device::eCloud, Device::eDslModem, Device::eCableModem } },
    };
    for (const Row& row : rows) {
        CCategory category;
        category.name = tr(row.name);
        category.icon = QString::fromLatin1(row.icon);
        category.connections = row.connections;
        // The first type stands for the whole category when a substitute picture is drawn; a row
        // without types gets -1.
        category.typeCode = row.types.empty() ? -1 : row.types.front();
        for (int type : row.types) {
            for (int i = 0; i < Device::getDeviceDescriptorCountOfType(type); ++i) {
                Device::CDeviceDescriptor* model = Device::getDeviceDescriptorOfTypeAt(type, i);
                // The catalogue may return null for a place in its count; such a place gets no
                // button.
                if (!model)
                    continue;
                // For a device, the label and the code are both the model's name. Cables below
                // have a translated label and a separate code.
                category.entries.push_back({ QString::fromStdString(model->getModel()),
                    QString::fromStdString(model->getModel()), model,
                    QString::fromStdString(model->getDeviceBoxIcon()) });
            }
        }
        // A cable entry has a null descriptor and no icon. That null is what later selects the
        // drawn cable picture and the "Connect Links" lock instead of "Create Devices".
        if (row.connections) {
            const std::pair<const char*, const char*> cables[] = { { "Auto", "Automatically Choose Connection Type" },
                { "R", "Console" }, { "S", "Copper Straight-through" }, { "X", "Copper Cross-over" },
                { "F", "Fiber" }, { "P", "Phone" }, { "Y", "Coaxial" }, { "C", "Serial DCE" },
                { "T", "Serial DTE" } };
            for (const auto& [code, label] : cables)
                category.entries.push_back({ tr(label), QString::fromLatin1(code), nullptr, QString() });
        }
        m_categories.push_back(std::move(category));
    }
    // The device templates' category, empty until templates exist.
    CCategory custom;
    custom.name = tr("Custom Made Devices");
    custom.icon = QStringLiteral("../art/ComponentBox/Device-Creation.png");
    // This category has to stay last, as the constructor finds it by its position when it hands
    // out the shortcuts.
    m_categories.push_back(std::move(custom));
}

QString CNetworkComponentBox::hint() const
{
    return m_hint->text();
}

void CNetworkComponentBox::showCategory(int index)
{
    // An index out of range leaves the category shown now, with its buttons and shortcuts,
    // untouched.
    if (index < 0 || index >= static_cast<int>(m_categories.size()))
        return;
    m_current = index;
    const CCategory& category = m_categories[index];
    m_title->setText(category.name);
    // The buttons are deleted at once, so this must not be reached from a handler of one of them.
    // The list is cleared right after, because arming and resetting walk through its pointers.
    for (CDeviceButton* button : m_modelButtons)
        delete button;
    m_modelButtons.clear();
    // Takes out what is still in the layout, such as the stretch added at the end last time;
    // otherwise one more would stay behind with each change of category.
    while (QLayoutItem* item = m_modelLayout->takeAt(0))
        delete item;
    for (const CEntry& entry : category.entries) {
        const QPixmap picture = entry.descriptor ? Art::cachedPixmap(entry.icon) : Art::cablePicture(entry.code, 40);
        auto* button = new CDeviceButton(picture, entry.label, m_modelRow, false);
        button->setObjectName(entry.label);
        button->setCode(entry.code);
        button->setDescriptor(entry.descriptor);
        m_modelLayout->addWidget(button);
        m_modelButtons.push_back(button);
        // Shift must be the only modifier held for the pick to be kept; Shift with Ctrl counts as
        // a plain click.
        connect(button, &QPushButton::clicked, this, [this, button] {
            buttonClicked(button, QApplication::keyboardModifiers() == Qt::ShiftModifier);
        });
        connect(button, &CDeviceButton::hovered, this, &CNetworkComponentBox::setHint);
        connect(button, &CDeviceButton::dragged, this, [this, button] { modelDragged(button); });
    }
    m_modelLayout->addStretch(1);
    // Each old shortcut holds a pointer to a button deleted above, so they go too before control
    // returns to the event loop.
    for (QObject* shortcut : m_shortcuts)
        delete shortcut;
    m_shortcuts.clear();
    // Alt and the button's place in its row, in hexadecimal: Alt+1 to Alt+9, then Alt+A and on.
    for (int i = 0; i < static_cast<int>(m_modelButtons.size()) && i < 35; ++i) {
        // The name is the place counted from 1 in base 16: the first button gets Alt+1, and the
        // tenth, with i = 9, gets Alt+A.
        CDeviceButton* button = m_modelButtons[i];
        auto* shortcut = new QShortcut(QKeySequence(QStringLiteral("Alt+%1").arg(QString::number(i + 1, 16).toUpper())), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this,
            [this, button] {
                // A key asks for placement directly, without arming the button. The lock is asked
                // at each press, not when the shortcut is made, so a change of the lock takes
                // effect at once.
                if (!isInterfaceLocked(button->descriptor() ? QStringLiteral("Create Devices") : QStringLiteral("Connect Links"),
                        QString(), QString(), this))
                    emit placeByKey(button->code(), button->descriptor());
            });
        m_shortcuts.push_back(shortcut);
    }
}

QString CNetworkComponentBox::title() const
{
    return m_title->text();
}

void CNetworkComponentBox::setHint(const QString& text)
{
    // Hover signals repeat with each mouse move over a button, so the sound plays only when the
    // text changes.
    if (m_hint->text() != text)
        playOptionSound(QStringLiteral("/../Sounds/rollOverIcon.wav"));
    m_hint->setText(text);
}

bool CNetworkComponentBox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Leave) {
        // Leaving a box shows what is current again.
        if (watched == m_typesBox && m_current >= 0)
            m_title->setText(m_categories[m_current].name);
        else if (watched == m_specificBox && !m_picked.isEmpty())
            m_hint->setText(m_picked);
    }
    // The filter only watches: the event still goes on to the box.
    return QWidget::eventFilter(watched, event);
}

void CNetworkComponentBox::buttonClicked(CDeviceButton* button, bool keep)
{
    m_hint->setText(button->label());
    m_picked = button->label();
    // From now on the category button drags this model. After a cable the descriptor is null, and
    // the category button then starts no drag.
    if (m_current >= 0)
        m_categoryButtons[m_current]->setDescriptor(button->descriptor());
    // A click on the armed button takes the pick back. This comes before the lock test, so a pick
    // can be cancelled even if the lock was set after it was made.
    if (button->isArmed()) {
        button->setArmed(false);
        emit cancelled();
        return;
    }
    // The activity may keep the student from adding devices or cables.
    if (isInterfaceLocked(button->descriptor() ? QStringLiteral("Create Devices") : QStringLiteral("Connect Links"),
            QString(), QString(), this))
        return;
    // Picking another model restores the one still armed.
    for (CDeviceButton* other : m_modelButtons)
        if (other != button && other->isArmed())
            other->setArmed(false);
    // Armed before the signal goes out, so a receiver that calls resetButtons finds the button
    // armed and can disarm it.
    button->setArmed(true);
    emit signalDevSel(button->code(), button->descriptor(), keep);
}

// Runs after the drag has ended, since the button emits its signal then. As with a click, the
// category button takes over the model and any other armed button is released, but nothing is
// armed and no selection is signalled.
void CNetworkComponentBox::modelDragged(CDeviceButton* button)
{
    if (m_current >= 0)
        m_categoryButtons[m_current]->setDescriptor(button->descriptor());
    for (CDeviceButton* other : m_modelButtons)
        if (other != button && other->isArmed())
            other->setArmed(false);
}

// Disarms without emitting cancelled, so whoever ends a placement can call it without being told
// of a cancellation in turn.
void CNetworkComponentBox::resetButtons()
{
    for (CDeviceButton* button : m_modelButtons)
        if (button->isArmed())
            button->setArmed(false);
}
