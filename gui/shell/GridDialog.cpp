/*
 * Builds a modal form in its constructor, from top to bottom: a group with three rows of one check
 * box and two spin boxes, a group with a colour swatch and its button, and a row with OK. Small
 * local helpers make the repeated widgets and give them their object names. The visible texts are
 * kept apart in languageChange(), which the constructor calls once all widgets exist. Size and tab
 * order are settled after that.
 */
#include "gui/shell/GridDialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

namespace {

QSpinBox* spin(QWidget* parent, const char* name, int low, int high, int step, int value)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    // The range goes in before the value. A new QSpinBox allows 0 to 99 and clamps, so the city
    // boxes' 200 would first be cut to 99 and then stay 99, which lies within 20 to 2000.
    box->setRange(low, high);
    box->setSingleStep(step);
    box->setValue(value);
    return box;
}

QLabel* label(QWidget* parent, const char* name)
{
    auto* made = new QLabel(parent);
    made->setObjectName(QString::fromLatin1(name));
    made->setFocusPolicy(Qt::ClickFocus);
    return made;
}

QCheckBox* check(QWidget* parent, const char* name)
{
    auto* box = new QCheckBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setFocusPolicy(Qt::StrongFocus);
    box->setChecked(false);
    return box;
}

QVBoxLayout* column(QGroupBox* group)
{
    // Passing the group installs the layout on it. A widget holds one layout, so this is called
    // once per group.
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(11, 11, 11, 11);
    layout->setSpacing(6);
    return layout;
}

} // namespace

CBaseGridDlg::CBaseGridDlg(QWidget* parent, const QString& name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setObjectName(name.isEmpty() ? QStringLiteral("CBaseGridDlg") : name);
    setMinimumSize(0, 270);
    setAutoFillBackground(true);
    // palette() gives read-only access, so a copy is changed and set back; the other colour roles
    // stay as they were.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(248, 248, 248));
    setPalette(palette);
    QFont family = font();
    family.setFamily(QStringLiteral("Verdana"));
    setFont(family);
    // The dialog edits settings that the view reads back on OK: it is never modeless.
    Q_UNUSED(modal);
    setModal(true);

    CBaseGridDlgLayout = new QVBoxLayout(this);
    CBaseGridDlgLayout->setObjectName(QStringLiteral("CBaseGridDlgLayout"));
    CBaseGridDlgLayout->setContentsMargins(11, 11, 11, 11);
    CBaseGridDlgLayout->setSpacing(6);

    groupBox1 = new QGroupBox(this);
    groupBox1->setObjectName(QStringLiteral("groupBox1"));
    groupBox1->setFocusPolicy(Qt::ClickFocus);
    groupBox1Layout = column(groupBox1);
    layout7 = new QGridLayout();
    layout7->setObjectName(QStringLiteral("layout7"));
    groupBox1Layout->addLayout(layout7);
    // The alignment is stored on the item inside the parent layout, so it takes effect only after
    // addLayout().
    groupBox1Layout->setAlignment(layout7, Qt::AlignTop);

    textLabel3_2 = label(groupBox1, "textLabel3_2");
    textLabel3_2->setWordWrap(true);
    textLabel3_2->setAlignment(Qt::AlignTop);
    // The row and column decide the place, not the order of the calls. Row 0 is the introduction
    // across all three columns, row 1 a spacer, row 2 the X and Y headings, rows 3 to 5 Intercity,
    // City and Building, and row 6 the closing note.
    layout7->addWidget(textLabel3_2, 0, 0, 1, 3);
    textLabel3_2_2 = label(groupBox1, "textLabel3_2_2");
    textLabel3_2_2->setAlignment(Qt::AlignVCenter);
    layout7->addWidget(textLabel3_2_2, 6, 0, 1, 3);
    m_cityCB = check(groupBox1, "m_cityCB");
    layout7->addWidget(m_cityCB, 4, 0);
    textLabel2_2 = label(groupBox1, "textLabel2_2");
    layout7->addWidget(textLabel2_2, 2, 2);
    m_buildXSpin = spin(groupBox1, "m_buildXSpin", 20, 200, 5, 20);
    layout7->addWidget(m_buildXSpin, 5, 1);
    textLabel2 = label(groupBox1, "textLabel2");
    layout7->addWidget(textLabel2, 2, 1);
    m_interXSpin = spin(groupBox1, "m_interXSpin", 2000, 20000, 1000, 2000);
    layout7->addWidget(m_interXSpin, 3, 1);
    m_buildCB = check(groupBox1, "m_buildCB");
    layout7->addWidget(m_buildCB, 5, 0);
    m_interCB = check(groupBox1, "m_interCB");
    layout7->addWidget(m_interCB, 3, 0);
    m_interYSpin = spin(groupBox1, "m_interYSpin", 2000, 20000, 1000, 2000);
    layout7->addWidget(m_interYSpin, 3, 2);
    // City starts inside its range, at 200, and one step gives 220; the Intercity and Building
    // boxes start at their minimum.
    m_cityYSpin = spin(groupBox1, "m_cityYSpin", 20, 2000, 20, 200);
    layout7->addWidget(m_cityYSpin, 4, 2);
    m_buildYSpin = spin(groupBox1, "m_buildYSpin", 20, 200, 5, 20);
    layout7->addWidget(m_buildYSpin, 5, 2);
    m_cityXSpin = spin(groupBox1, "m_cityXSpin", 20, 2000, 20, 200);
    layout7->addWidget(m_cityXSpin, 4, 1);
    spacer2 = new QSpacerItem(16, 10, QSizePolicy::Minimum, QSizePolicy::Expanding);
    layout7->addItem(spacer2, 1, 1);
    CBaseGridDlgLayout->addWidget(groupBox1);

    groupBox1_2 = new QGroupBox(this);
    groupBox1_2->setObjectName(QStringLiteral("groupBox1_2"));
    groupBox1_2->setFocusPolicy(Qt::ClickFocus);
    groupBox1_2Layout = column(groupBox1_2);
    layout6 = new QHBoxLayout();
    layout6->setObjectName(QStringLiteral("layout6"));
    groupBox1_2Layout->addLayout(layout6);
    groupBox1_2Layout->setAlignment(layout6, Qt::AlignTop);
    m_gridColorLbl = new QLabel(groupBox1_2);
    m_gridColorLbl->setObjectName(QStringLiteral("m_gridColorLbl"));
    m_gridColorLbl->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    m_gridColorLbl->setMinimumSize(25, 0);
    // A label does not paint its own background by default; without this the Window colour set
    // below would not show.
    m_gridColorLbl->setAutoFillBackground(true);
    QPalette swatch = m_gridColorLbl->palette();
    swatch.setColor(QPalette::Window, QColor(248, 0, 0));
    m_gridColorLbl->setPalette(swatch);
    QFont courier = m_gridColorLbl->font();
    courier.setFamily(QStringLiteral("Courier"));
    courier.setBold(true);
    m_gridColorLbl->setFont(courier);
    m_gridColorLbl->setFocusPolicy(Qt::StrongFocus);
    m_gridColorLbl->setFrameShape(QFrame::Box);
    layout6->addWidget(m_gridColorLbl);
    m_gridColorBtn = new QPushButton(groupBox1_2);
    m_gridColorBtn->setObjectName(QStringLiteral("m_gridColorBtn"));
    m_gridColorBtn->setFocusPolicy(Qt::StrongFocus);
    m_gridColorBtn->setAutoDefault(false);
    layout6->addWidget(m_gridColorBtn);
    CBaseGridDlgLayout->addWidget(groupBox1_2);

    layout8 = new QHBoxLayout();
    layout8->setObjectName(QStringLiteral("layout8"));
    layout8->setContentsMargins(0, 0, 0, 0);
    layout8->setSpacing(6);
    spacer3 = new QSpacerItem(155, 16, QSizePolicy::Expanding, QSizePolicy::Minimum);
    // The expanding spacer takes the spare width and so pushes OK to the right edge.
    layout8->addItem(spacer3);
    m_okBtn = new QPushButton(this);
    m_okBtn->setObjectName(QStringLiteral("m_okBtn"));
    m_okBtn->setFocusPolicy(Qt::StrongFocus);
    m_okBtn->setDefault(true);
    layout8->addWidget(m_okBtn);
    CBaseGridDlgLayout->addLayout(layout8);

    // Has to follow the creation of every widget, since it uses their pointers, and to come before
    // the resize, whose size hint depends on the texts. A constructor would not reach a derived
    // override in any case.
    CBaseGridDlg::languageChange();
    // 318 x 314 unless the contents need more: a hint of 340 x 300 would give 340 x 314.
    resize(QSize(318, 314).expandedTo(minimumSizeHint()));

    // Each call puts its second widget right after its first, so the pairs form a chain: row by
    // row, check box, X, Y, then OK. Without it Tab would follow the order of creation, in which
    // City's check box comes before Intercity's.
    setTabOrder(m_interCB, m_interXSpin);
    setTabOrder(m_interXSpin, m_interYSpin);
    setTabOrder(m_interYSpin, m_cityCB);
    setTabOrder(m_cityCB, m_cityXSpin);
    setTabOrder(m_cityXSpin, m_cityYSpin);
    setTabOrder(m_cityYSpin, m_buildCB);
    setTabOrder(m_buildCB, m_buildXSpin);
    setTabOrder(m_buildXSpin, m_buildYSpin);
    setTabOrder(m_buildYSpin, m_okBtn);
}

// Replaces texts only and creates nothing, so it can run again after the translation has changed.
void CBaseGridDlg::languageChange()
{
    setWindowTitle(tr("Grid Preferences"));
    groupBox1->setTitle(tr("Grid Scale"));
    textLabel3_2->setText(tr("Use the controls below to set grid spacing (in meters) for each level in the Physical View."));
    textLabel3_2_2->setText(tr("Wiring closets do not have a scale."));
    m_cityCB->setText(tr("City"));
    textLabel2_2->setText(tr("Grid-Y (m)"));
    textLabel2->setText(tr("Grid-X (m)"));
    m_buildCB->setText(tr("Building"));
    m_interCB->setText(tr("Intercity"));
    groupBox1_2->setTitle(tr("Grid Line Color"));
    m_gridColorLbl->setText(QString());
    m_gridColorBtn->setText(tr("Select Grid Color"));
    m_okBtn->setText(tr("OK"));
}
