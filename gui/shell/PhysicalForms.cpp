#include "gui/shell/PhysicalForms.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

namespace {

void setBackground(QWidget* widget, const QColor& colour)
{
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Button, colour);
    widget->setPalette(palette);
}

void setVerdana(QWidget* widget)
{
    QFont font = widget->font();
    font.setFamily(QStringLiteral("Verdana"));
    widget->setFont(font);
}

QPushButton* barButton(QWidget* parent, const char* name, QSize minimum, Qt::FocusPolicy focus = Qt::StrongFocus)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFlat(true);
    setBackground(button, QColor(248, 248, 248));
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(focus);
    button->setMinimumSize(minimum);
    return button;
}

QFrame* separator(QWidget* parent, const char* name, QSize minimum, int margin, Qt::FocusPolicy focus)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(2);
    line->setMinimumSize(minimum);
    line->setMaximumSize(32767, 20);
    // A margin wider than the line's room only centres the line: it may not push the bar taller.
    line->setContentsMargins(qMin(margin, 3), 0, qMin(margin, 3), 0);
    line->setFocusPolicy(focus);
    QPalette palette = line->palette();
    palette.setColor(QPalette::WindowText, QColor(240, 240, 240));
    line->setPalette(palette);
    return line;
}

QLabel* label(QWidget* parent, const char* name)
{
    auto* made = new QLabel(parent);
    made->setObjectName(QString::fromLatin1(name));
    made->setFocusPolicy(Qt::ClickFocus);
    return made;
}

} // namespace

CBasePhysicalToolbar::CBasePhysicalToolbar(QWidget* parent, const QString& name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setObjectName(name.isEmpty() ? QStringLiteral("CBasePhysicalToolbar") : name);
    setMinimumSize(600, 25);
    setMaximumSize(32767, 25);
    setBackground(this, QColor(10, 93, 248));
    setVerdana(this);
    CBasePhysicalToolbarLayout = new QHBoxLayout(this);
    CBasePhysicalToolbarLayout->setObjectName(QStringLiteral("CBasePhysicalToolbarLayout"));
    CBasePhysicalToolbarLayout->setContentsMargins(0, 0, 0, 0);
    CBasePhysicalToolbarLayout->setSpacing(0);
    QHBoxLayout* row = CBasePhysicalToolbarLayout;

    m_navigationBtn = barButton(this, "m_navigationBtn", QSize(85, 25));
    row->addWidget(m_navigationBtn);
    m_gotoTopBtn = barButton(this, "m_gotoTopBtn", QSize(50, 25));
    m_gotoTopBtn->setMaximumSize(32767, 25);
    row->addWidget(m_gotoTopBtn);
    m_gotoCityBtn = barButton(this, "m_gotoCityBtn", QSize(50, 25));
    m_gotoCityBtn->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    m_gotoCityBtn->setMaximumSize(32767, 25);
    row->addWidget(m_gotoCityBtn);
    m_gotoBuildingBtn = barButton(this, "m_gotoBuildingBtn", QSize(50, 25));
    row->addWidget(m_gotoBuildingBtn);
    m_gotoClosetBtn = barButton(this, "m_gotoClosetBtn", QSize(50, 25));
    row->addWidget(m_gotoClosetBtn);
    spacer1 = new QSpacerItem(16, 23, QSizePolicy::Expanding, QSizePolicy::Minimum);
    row->addItem(spacer1);
    line1 = separator(this, "line1", QSize(20, 20), 3, Qt::StrongFocus);
    row->addWidget(line1);
    m_newCityBtn = barButton(this, "m_newCityBtn", QSize(55, 25));
    m_newCityBtn->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    row->addWidget(m_newCityBtn);
    m_newBuildingBtn = barButton(this, "m_newBuildingBtn", QSize(75, 25));
    row->addWidget(m_newBuildingBtn);
    m_newRackBtn = barButton(this, "m_newRackBtn", QSize(75, 25));
    m_newRackBtn->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    row->addWidget(m_newRackBtn);
    line2 = separator(this, "line2", QSize(20, 20), 99, Qt::StrongFocus);
    row->addWidget(line2);
    m_moveObjBtn = barButton(this, "m_moveObjBtn", QSize(75, 25));
    m_moveObjBtn->setCheckable(false);
    row->addWidget(m_moveObjBtn);
    m_gridBtn = barButton(this, "m_gridBtn", QSize(40, 25));
    m_gridBtn->setCheckable(false);
    row->addWidget(m_gridBtn);
    m_setBGImageBtn = barButton(this, "m_setBGImageBtn", QSize(100, 25));
    m_setBGImageBtn->setMaximumSize(32767, 25);
    row->addWidget(m_setBGImageBtn);
    line2_2 = separator(this, "line2_2", QSize(25, 20), 99, Qt::NoFocus);
    row->addWidget(line2_2);
    spacer2 = new QSpacerItem(16, 23, QSizePolicy::Expanding, QSizePolicy::Minimum);
    row->addItem(spacer2);
    // Its maximum lies below its minimum: the minimum wins, as it does in the layout.
    m_homeBtn = barButton(this, "m_homeBtn", QSize(105, 25));
    m_homeBtn->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_homeBtn->setMaximumSize(105, 25);
    row->addWidget(m_homeBtn);

    CBasePhysicalToolbar::languageChange();
    resize(QSize(1007, 25).expandedTo(minimumSizeHint()));
    setTabOrder(m_gotoTopBtn, m_gotoCityBtn);
    setTabOrder(m_gotoCityBtn, m_gotoBuildingBtn);
    setTabOrder(m_gotoBuildingBtn, m_gotoClosetBtn);
    setTabOrder(m_gotoClosetBtn, m_newCityBtn);
    setTabOrder(m_newCityBtn, m_newBuildingBtn);
    setTabOrder(m_newBuildingBtn, m_newRackBtn);
    setTabOrder(m_newRackBtn, m_moveObjBtn);
    setTabOrder(m_moveObjBtn, m_setBGImageBtn);
    setTabOrder(m_setBGImageBtn, m_homeBtn);
}

void CBasePhysicalToolbar::languageChange()
{
    setWindowTitle(tr("CBasePhysicalToolbar"));
    const std::tuple<QPushButton*, const char*, const char*> texts[] = {
        { m_navigationBtn, "NAVIGATION:", "Navigation Panel" },
        { m_gotoTopBtn, "Intercity =>", "Go to Intercity" },
        { m_gotoCityBtn, "C", "Go to City" },
        { m_gotoBuildingBtn, "B", "Go to Building" },
        { m_gotoClosetBtn, "W", "Go to Wiring Closet" },
        { m_newCityBtn, "New City", "Create New City" },
        { m_newBuildingBtn, "New Building", "Create New Building" },
        { m_newRackBtn, "New Closet", "Create New Closet" },
        { m_moveObjBtn, "Move Object", "Move Object" },
        { m_gridBtn, "Grid", "Grid Preferences" },
        { m_setBGImageBtn, "Set Background", "Set Background Image" },
        { m_homeBtn, "Working Closet", "Go to Working Closet" },
    };
    for (const auto& [button, text, tip] : texts) {
        button->setText(tr(text));
        button->setToolTip(tr(tip));
    }
}

CBasePhysicalLocationDialog::CBasePhysicalLocationDialog(QWidget* parent, const QString& name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setObjectName(name.isEmpty() ? QStringLiteral("CBasePhysicalLocationDialog") : name);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    setMinimumSize(200, 200);
    setBackground(this, QColor(248, 248, 248));
    setVerdana(this);
    CBasePhysicalLocationDialogLayout = new QVBoxLayout(this);
    CBasePhysicalLocationDialogLayout->setObjectName(QStringLiteral("CBasePhysicalLocationDialogLayout"));
    CBasePhysicalLocationDialogLayout->setContentsMargins(5, 5, 5, 5);
    CBasePhysicalLocationDialogLayout->setSpacing(6);
    m_currentLocLbl = label(this, "m_currentLocLbl");
    m_currentLocLbl->setFrameShape(QFrame::NoFrame);
    m_currentLocLbl->setFrameShadow(QFrame::Plain);
    CBasePhysicalLocationDialogLayout->addWidget(m_currentLocLbl);
    m_placeholder = new QLabel(this);
    m_placeholder->setObjectName(QStringLiteral("m_placeholder"));
    m_placeholder->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    CBasePhysicalLocationDialogLayout->addWidget(m_placeholder);
    layout1 = new QHBoxLayout();
    layout1->setObjectName(QStringLiteral("layout1"));
    layout1->setContentsMargins(0, 0, 0, 0);
    layout1->setSpacing(6);
    spacer1 = new QSpacerItem(10, 10, QSizePolicy::Preferred, QSizePolicy::Minimum);
    layout1->addItem(spacer1);
    m_jumpBtn = new QPushButton(this);
    m_jumpBtn->setObjectName(QStringLiteral("m_jumpBtn"));
    m_jumpBtn->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    m_jumpBtn->setMinimumSize(0, 25);
    m_jumpBtn->setFocusPolicy(Qt::StrongFocus);
    m_jumpBtn->setAutoDefault(true);
    m_jumpBtn->setDefault(true);
    layout1->addWidget(m_jumpBtn);
    CBasePhysicalLocationDialogLayout->addLayout(layout1);
    CBasePhysicalLocationDialog::languageChange();
    resize(QSize(301, 425).expandedTo(minimumSizeHint()));
}

void CBasePhysicalLocationDialog::languageChange()
{
    setWindowTitle(tr("Physical Locations"));
    m_currentLocLbl->setText(tr("Current Location:"));
    m_placeholder->setText(tr("textLabel1"));
    m_jumpBtn->setText(tr("Jump to Selected Location"));
}

CBaseScaleWidget::CBaseScaleWidget(QWidget* parent, const QString& name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setObjectName(name.isEmpty() ? QStringLiteral("CBaseScaleWidget") : name);
    setMaximumSize(100, 120);
    setBackground(this, QColor(85, 255, 255));
    setVerdana(this);
    m_minMaxBtn = new QPushButton(this);
    m_minMaxBtn->setObjectName(QStringLiteral("m_minMaxBtn"));
    m_minMaxBtn->setGeometry(76, 3, 20, 14);
    QFont small = m_minMaxBtn->font();
    small.setPointSize(6);
    m_minMaxBtn->setFont(small);
    textLabel1 = label(this, "textLabel1");
    textLabel1->setGeometry(0, 0, 100, 20);
    textLabel1->setAutoFillBackground(true);
    QPalette title = textLabel1->palette();
    title.setColor(QPalette::WindowText, Qt::white);
    title.setColor(QPalette::Window, QColor(0, 0, 255));
    textLabel1->setPalette(title);
    QFont bold = textLabel1->font();
    bold.setBold(true);
    textLabel1->setFont(bold);
    textLabel1->setFrameShape(QFrame::WinPanel);
    textLabel1->setFrameShadow(QFrame::Raised);
    // The button sits on the title.
    m_minMaxBtn->raise();
    m_picRelScale = label(this, "m_picRelScale");
    m_picRelScale->setGeometry(0, 20, 100, 20);
    setBackground(m_picRelScale, QColor(255, 42, 42));
    QFont scale = m_picRelScale->font();
    scale.setPointSize(10);
    scale.setBold(true);
    m_picRelScale->setFont(scale);
    m_picRelScale->setTextFormat(Qt::RichText);
    m_picRelScale->setWordWrap(true);
    m_picRelScale->setAlignment(Qt::AlignCenter);
    m_fixedScaleLabel = label(this, "m_fixedScaleLabel");
    m_fixedScaleLabel->setGeometry(0, 100, 100, 20);
    m_fixedScaleLabel->setFont(font());
    m_fixedScaleLabel->setTextFormat(Qt::PlainText);
    m_fixedScaleLabel->setWordWrap(true);
    m_fixedScaleLabel->setAlignment(Qt::AlignCenter);
    CBaseScaleWidget::languageChange();
    resize(QSize(100, 120).expandedTo(minimumSizeHint()));
}

void CBaseScaleWidget::languageChange()
{
    setWindowTitle(tr("BaseScaleWidget"));
    m_minMaxBtn->setText(tr("-"));
    textLabel1->setText(tr("SCALE"));
    m_picRelScale->setText(tr("10000<sup>2</sup><br>m"));
    m_fixedScaleLabel->setText(tr("20000x20000m"));
}

CBaseSetBGImageDlg::CBaseSetBGImageDlg(QWidget* parent, const QString& name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setObjectName(name.isEmpty() ? QStringLiteral("CBaseSetBGImageDlg") : name);
    setBackground(this, QColor(248, 248, 248));
    setVerdana(this);
    CBaseSetBGImageDlgLayout = new QVBoxLayout(this);
    CBaseSetBGImageDlgLayout->setObjectName(QStringLiteral("CBaseSetBGImageDlgLayout"));
    CBaseSetBGImageDlgLayout->setContentsMargins(11, 11, 11, 11);
    CBaseSetBGImageDlgLayout->setSpacing(6);
    m_BGImagesListView = new QTreeWidget(this);
    m_BGImagesListView->setObjectName(QStringLiteral("m_BGImagesListView"));
    m_BGImagesListView->setColumnCount(2);
    m_BGImagesListView->setRootIsDecorated(false);
    m_BGImagesListView->setAllColumnsShowFocus(true);
    m_BGImagesListView->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    CBaseSetBGImageDlgLayout->addWidget(m_BGImagesListView);
    layout8 = new QHBoxLayout();
    layout8->setObjectName(QStringLiteral("layout8"));
    layout8->setContentsMargins(0, 0, 0, 0);
    layout8->setSpacing(6);
    spacer1 = new QSpacerItem(155, 16, QSizePolicy::Expanding, QSizePolicy::Minimum);
    layout8->addItem(spacer1);
    m_clearBtn = new QPushButton(this);
    m_clearBtn->setObjectName(QStringLiteral("m_clearBtn"));
    m_clearBtn->setFocusPolicy(Qt::StrongFocus);
    layout8->addWidget(m_clearBtn);
    m_applyBtn = new QPushButton(this);
    m_applyBtn->setObjectName(QStringLiteral("m_applyBtn"));
    m_applyBtn->setFocusPolicy(Qt::StrongFocus);
    layout8->addWidget(m_applyBtn);
    CBaseSetBGImageDlgLayout->addLayout(layout8);
    CBaseSetBGImageDlg::languageChange();
    resize(QSize(355, 228).expandedTo(minimumSizeHint()));
    // The choice is read back when the dialog ends: it is never modeless.
    Q_UNUSED(modal);
    setModal(true);
}

void CBaseSetBGImageDlg::languageChange()
{
    setWindowTitle(tr("Select Background Image"));
    m_BGImagesListView->setHeaderLabels({ tr("Location"), tr("Image") });
    m_clearBtn->setText(tr("Reset"));
    m_applyBtn->setText(tr("Apply"));
}
