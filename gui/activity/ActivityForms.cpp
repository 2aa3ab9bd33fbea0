/*
 * Builds the widget trees of two activity forms, a results page with three tabs and an instruction
 * pane with a button row. Small helpers set object names, fonts and background, and each
 * constructor then creates a widget, sets its policies and puts it into a layout. Texts are kept
 * apart in languageChange(), which writes through the member pointers, so each constructor calls
 * it after all widgets exist and takes the form's size last. Those texts include placeholders for
 * results, time and page, so calling languageChange() again overwrites whatever these widgets show
 * at that moment.
 */
#include "gui/activity/ActivityForms.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QTreeWidget>

namespace {

// Starts from a copy of the widget's current font, so the family it inherited stays as it was.
// Bold is written on each call: leaving the argument out also switches bold off.
void setPointSize(QWidget* widget, int points, bool bold = false)
{
    QFont font = widget->font();
    font.setPointSize(points);
    font.setBold(bold);
    widget->setFont(font);
}

// The parent owns the line, so the callers keep the pointer in a local variable just long enough
// to place it in a grid.
QFrame* formLine(QWidget* parent, const char* name)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// ClickFocus lets a label take the focus by mouse while the Tab key still passes over it. A size
// of 0 keeps the inherited font untouched, as the labels under the instruction text do.
QLabel* formLabel(QWidget* parent, const char* name, int points)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFocusPolicy(Qt::ClickFocus);
    // QFont takes only point sizes above zero, so 0 can stand for "leave the font alone".
    if (points > 0)
        setPointSize(label, points);
    return label;
}

// Changes the Window role alone and keeps the rest of the palette.
void paintBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // A child widget does not fill its own background by default. Without this the colour would
    // not show once the form is placed inside another widget.
    widget->setAutoFillBackground(true);
}

// The caller's name wins, and a null pointer falls back to the class name. An empty string that is
// not null is taken as it is.
void nameForm(QWidget* form, const char* name, const char* className)
{
    form->setObjectName(QLatin1String(name ? name : className));
}

} // namespace

// The form's palette and font are set before the first child is made, so the children take them
// over and setPointSize() starts from Verdana. The widgets are then built from top to bottom:
// title row, message, tabs, button row.
CBaseCheckAnswerPage::CBaseCheckAnswerPage(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    nameForm(this, name, "CBaseCheckAnswerPage");
    // A minimum width of zero counts as unset, so the layout decides how narrow the form may get.
    // The height has its own floor of 400.
    setMinimumSize(0, 400);
    paintBackground(this, QColor(216, 212, 247));
    QFont verdana = font();
    verdana.setFamily(QStringLiteral("Verdana"));
    setFont(verdana);

    // Passing the form makes this its top layout. The inner rows are created without a parent and
    // get one when addLayout() takes them in.
    CBaseCheckAnswerPageLayout = new QVBoxLayout(this);
    CBaseCheckAnswerPageLayout->setObjectName(QStringLiteral("CBaseCheckAnswerPageLayout"));
    CBaseCheckAnswerPageLayout->setContentsMargins(11, 11, 11, 11);
    CBaseCheckAnswerPageLayout->setSpacing(6);

    layout24 = new QHBoxLayout();
    layout24->setSpacing(6);
    m_checkAnswersTitle = formLabel(this, "m_checkAnswersTitle", 20);
    // formLabel() has already set 20 points; this second call is there for the bold weight.
    setPointSize(m_checkAnswersTitle, 20, true);
    m_checkAnswersTitle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    m_checkAnswersTitle->setMinimumSize(0, 50);
    // A label draws its text in the WindowText role, so a changed copy of its palette recolours
    // the title without touching the other widgets.
    QPalette titlePalette = m_checkAnswersTitle->palette();
    titlePalette.setColor(QPalette::WindowText, QColor(65, 65, 65));
    m_checkAnswersTitle->setPalette(titlePalette);
    m_checkAnswersTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout24->addWidget(m_checkAnswersTitle);
    // The title and this spacer both expand and take up the spare width, which keeps the time
    // label at the right edge. The fixed spacer after that label leaves 15 pixels to the border.
    layout24->addItem(new QSpacerItem(235, 16, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // Made without formLabel(), so this label keeps QLabel's default of taking no focus on a
    // click.
    m_timeLbl = new QLabel(this);
    m_timeLbl->setObjectName(QStringLiteral("m_timeLbl"));
    setPointSize(m_timeLbl, 14);
    layout24->addWidget(m_timeLbl);
    layout24->addItem(new QSpacerItem(15, 10, QSizePolicy::Fixed, QSizePolicy::Minimum));
    CBaseCheckAnswerPageLayout->addLayout(layout24);

    m_txtFeedbackMsg = formLabel(this, "m_txtFeedbackMsg", 12);
    m_txtFeedbackMsg->setWordWrap(true);
    m_txtFeedbackMsg->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    CBaseCheckAnswerPageLayout->addWidget(m_txtFeedbackMsg);

    m_resultsTab = new QTabWidget(this);
    m_resultsTab->setObjectName(QStringLiteral("m_resultsTab"));
    m_resultsTab->setFocusPolicy(Qt::StrongFocus);

    // A page has the tab widget as its parent and carries its own layout, with the widgets inside
    // parented to the page. They are therefore hidden and deleted together with it.
    m_overallFeedbackTab = new QWidget(m_resultsTab);
    m_overallFeedbackTab->setObjectName(QStringLiteral("m_overallFeedbackTab"));
    m_overallFeedbackTabLayout = new QVBoxLayout(m_overallFeedbackTab);
    m_overallFeedbackTabLayout->setContentsMargins(11, 11, 11, 11);
    m_overallFeedbackTabLayout->setSpacing(6);
    m_feedbackLbl = new QLabel(m_overallFeedbackTab);
    m_feedbackLbl->setObjectName(QStringLiteral("m_feedbackLbl"));
    m_feedbackLbl->setFocusPolicy(Qt::WheelFocus);
    m_feedbackLbl->setWordWrap(true);
    m_feedbackLbl->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_overallFeedbackTabLayout->addWidget(m_feedbackLbl);
    // The tab gets an empty title here. languageChange() looks the page up with indexOf() and sets
    // the title, so the order of the tabs can change without touching the texts.
    m_resultsTab->addTab(m_overallFeedbackTab, QString());

    m_assessmentItemsTab = new QWidget(m_resultsTab);
    m_assessmentItemsTab->setObjectName(QStringLiteral("m_assessmentItemsTab"));
    m_assessmentItemsTabLayout = new QHBoxLayout(m_assessmentItemsTab);
    m_assessmentItemsTabLayout->setContentsMargins(11, 11, 11, 11);
    m_assessmentItemsTabLayout->setSpacing(6);
    m_checkAnswerTree = new QTreeWidget(m_assessmentItemsTab);
    m_checkAnswerTree->setObjectName(QStringLiteral("m_checkAnswerTree"));
    // The three columns belong to the three header labels that languageChange() sets; change both
    // together.
    m_checkAnswerTree->setColumnCount(3);
    m_checkAnswerTree->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_checkAnswerTree->setMinimumSize(130, 100);
    m_checkAnswerTree->setMaximumSize(32767, 32767);
    m_checkAnswerTree->setSelectionMode(QAbstractItemView::NoSelection);
    m_assessmentItemsTabLayout->addWidget(m_checkAnswerTree);

    // The grid right of the tree. Column 0 holds nothing but a spacer, columns 1 and 2 hold the
    // captions, columns 3 and 4 the counts, and the separating lines run over columns 1 to 3.
    layout8 = new QGridLayout();
    layout8->setSpacing(6);
    m_compCompText = formLabel(m_assessmentItemsTab, "m_compCompText", 14);
    m_physicalText = formLabel(m_assessmentItemsTab, "m_physicalText", 9);
    // The separating lines are not members. The tab page owns them, and they are reached later
    // only as child objects by their names.
    QFrame* line1_8 = formLine(m_assessmentItemsTab, "line1_8");
    QFrame* line1_6 = formLine(m_assessmentItemsTab, "line1_6");
    m_ipText = formLabel(m_assessmentItemsTab, "m_ipText", 9);
    m_aclText = formLabel(m_assessmentItemsTab, "m_aclText", 9);
    QFrame* line1_7 = formLine(m_assessmentItemsTab, "line1_7");
    textLabel1_8_2_2_6 = formLabel(m_assessmentItemsTab, "textLabel1_8_2_2_6", 9);
    textLabel1_8_2_2_2 = formLabel(m_assessmentItemsTab, "textLabel1_8_2_2_2", 9);
    textLabel2 = formLabel(m_assessmentItemsTab, "textLabel2", 10);
    m_routingText = formLabel(m_assessmentItemsTab, "m_routingText", 9);
    QFrame* line1_9 = formLine(m_assessmentItemsTab, "line1_9");
    textLabel1_8_2_2_7 = formLabel(m_assessmentItemsTab, "textLabel1_8_2_2_7", 9);
    m_switchingText = formLabel(m_assessmentItemsTab, "m_switchingText", 9);
    textLabel1_8_2_2_4 = formLabel(m_assessmentItemsTab, "textLabel1_8_2_2_4", 9);
    QFrame* line1_4 = formLine(m_assessmentItemsTab, "line1_4");
    QFrame* line1_5 = formLine(m_assessmentItemsTab, "line1_5");
    textLabel1_8 = formLabel(m_assessmentItemsTab, "textLabel1_8", 14);
    m_reqCompText = formLabel(m_assessmentItemsTab, "m_reqCompText", 14);
    m_natText = formLabel(m_assessmentItemsTab, "m_natText", 9);
    textLabel1_8_2_2_3 = formLabel(m_assessmentItemsTab, "textLabel1_8_2_2_3", 9);
    textLabel1_8_2_2 = formLabel(m_assessmentItemsTab, "textLabel1_8_2_2", 9);
    m_othersText = formLabel(m_assessmentItemsTab, "m_othersText", 9);
    QFrame* line1_3 = formLine(m_assessmentItemsTab, "line1_3");
    textLabel1_8_2 = formLabel(m_assessmentItemsTab, "textLabel1_8_2", 14);
    textLabel1_8_2_2_5 = formLabel(m_assessmentItemsTab, "textLabel1_8_2_2_5", 9);
    QFrame* line1 = formLine(m_assessmentItemsTab, "line1");
    QFrame* line1_2 = formLine(m_assessmentItemsTab, "line1_2");
    m_compCompText->setIndent(0);
    m_reqCompText->setIndent(0);
    // Moves the captions of the component types 15 pixels in, so that they stand below their
    // heading, while the two totals have an indent of 0.
    for (QLabel* typeLabel : { textLabel1_8_2_2, textLabel1_8_2_2_2, textLabel1_8_2_2_3, textLabel1_8_2_2_4,
             textLabel1_8_2_2_5, textLabel1_8_2_2_6, textLabel1_8_2_2_7 })
        typeLabel->setIndent(15);
    // Row numbers tie a caption to its count, so a new type needs the rows below it renumbered.
    // Some entries take two rows: the ACL caption spans rows 10 and 11 with its count in row 11,
    // the Physical caption spans 16 and 17 with its count in row 17, and the lines at rows 12 and
    // 20 are two rows high as well.
    layout8->addWidget(textLabel1_8, 0, 1, 1, 2);
    layout8->addWidget(m_compCompText, 0, 3, 1, 2);
    layout8->addWidget(textLabel1_8_2, 1, 1, 1, 2);
    layout8->addWidget(m_reqCompText, 1, 3, 1, 2);
    // The expanding spacers in row 2 and row 24 soak up the spare height, so the rows between them
    // stay close together when the form grows.
    layout8->addItem(new QSpacerItem(16, 154, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 2);
    layout8->addWidget(line1, 3, 1, 1, 3);
    layout8->addWidget(textLabel2, 4, 1, 1, 2);
    layout8->addWidget(line1_2, 5, 1, 1, 3);
    layout8->addWidget(textLabel1_8_2_2, 6, 1, 1, 2);
    layout8->addWidget(m_ipText, 6, 3, 1, 2);
    layout8->addWidget(line1_3, 7, 1, 1, 3);
    layout8->addWidget(textLabel1_8_2_2_2, 8, 1, 1, 2);
    layout8->addWidget(m_routingText, 8, 3, 1, 2);
    layout8->addWidget(line1_4, 9, 1, 1, 3);
    // The only item in column 0: it keeps the whole grid 16 pixels away from the tree.
    layout8->addItem(new QSpacerItem(16, 16, QSizePolicy::Fixed, QSizePolicy::Minimum), 9, 0);
    layout8->addWidget(textLabel1_8_2_2_3, 10, 1, 2, 2);
    layout8->addWidget(m_aclText, 11, 3, 1, 2);
    layout8->addWidget(line1_5, 12, 1, 2, 3);
    layout8->addWidget(textLabel1_8_2_2_4, 14, 1, 1, 2);
    layout8->addWidget(m_natText, 14, 3, 1, 2);
    layout8->addWidget(line1_6, 15, 1, 1, 3);
    layout8->addWidget(textLabel1_8_2_2_5, 16, 1, 2, 2);
    layout8->addWidget(m_physicalText, 17, 3, 1, 2);
    layout8->addWidget(line1_7, 18, 1, 1, 3);
    layout8->addWidget(textLabel1_8_2_2_6, 19, 1, 1, 2);
    layout8->addWidget(m_switchingText, 19, 3, 1, 2);
    layout8->addWidget(line1_8, 20, 1, 2, 3);
    layout8->addWidget(textLabel1_8_2_2_7, 22, 1, 1, 2);
    layout8->addWidget(m_othersText, 22, 3, 1, 2);
    layout8->addWidget(line1_9, 23, 1, 1, 3);
    layout8->addItem(new QSpacerItem(20, 50, QSizePolicy::Minimum, QSizePolicy::Expanding), 24, 1);
    // Hands the grid to the page's layout. Its labels and lines are already children of the page,
    // so no widget changes its parent here.
    m_assessmentItemsTabLayout->addLayout(layout8);
    m_resultsTab->addTab(m_assessmentItemsTab, QString());

    m_connectivityTestsTab = new QWidget(m_resultsTab);
    m_connectivityTestsTab->setObjectName(QStringLiteral("m_connectivityTestsTab"));
    m_connectivityTestsTabLayout = new QVBoxLayout(m_connectivityTestsTab);
    m_connectivityTestsTabLayout->setContentsMargins(11, 11, 11, 11);
    m_connectivityTestsTabLayout->setSpacing(6);
    m_feedbackLbl_2 = new QLabel(m_connectivityTestsTab);
    m_feedbackLbl_2->setObjectName(QStringLiteral("m_feedbackLbl_2"));
    m_feedbackLbl_2->setWordWrap(true);
    m_feedbackLbl_2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_connectivityTestsTabLayout->addWidget(m_feedbackLbl_2);
    // The 100 rows exist from the start without items, so code that fills the table has to create
    // an item before it reads one back. The five columns match the headings in languageChange().
    m_PDUTable = new QTableWidget(100, 5, m_connectivityTestsTab);
    m_PDUTable->setObjectName(QStringLiteral("m_PDUTable"));
    m_PDUTable->setShowGrid(false);
    m_PDUTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_connectivityTestsTabLayout->addWidget(m_PDUTable);
    m_resultsTab->addTab(m_connectivityTestsTab, QString());
    CBaseCheckAnswerPageLayout->addWidget(m_resultsTab);

    layout7 = new QHBoxLayout();
    layout7->setSpacing(6);
    // Pushes the Close button to the right edge.
    layout7->addItem(new QSpacerItem(207, 16, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_closeButton = new QPushButton(this);
    m_closeButton->setObjectName(QStringLiteral("m_closeButton"));
    m_closeButton->setFocusPolicy(Qt::StrongFocus);
    layout7->addWidget(m_closeButton);
    CBaseCheckAnswerPageLayout->addLayout(layout7);

    // Runs the version of this class even when a derived form overrides the method, since virtual
    // calls in a constructor do not reach further down. It comes before resize() because the size
    // hint depends on the texts.
    languageChange();
    // expandedTo() takes the larger value in each direction: with a hint of 700 by 900 the form
    // opens at 744 by 900.
    resize(QSize(744, 820).expandedTo(minimumSizeHint()));
}

// Fetches each text through tr() anew, so a call after a change of translator shows the new
// language. It also resets the content: the tree loses its rows and the counts go back to zero, so
// results have to be filled in again afterwards.
void CBaseCheckAnswerPage::languageChange()
{
    setWindowTitle(tr("Check Answers"));
    m_checkAnswersTitle->setText(tr("Activity Results"));
    m_timeLbl->setText(QString());
    m_txtFeedbackMsg->setText(tr("You did not complete the activity. Please close this window and try again."));
    m_feedbackLbl->setText(tr("Feedback Message"));
    m_checkAnswerTree->setHeaderLabels({ tr("Assessment Items"), tr("Status"), tr("Feedback") });
    // Without the clear, each further call would add one more placeholder row.
    m_checkAnswerTree->clear();
    // An item built with the tree as its parent adds itself as a top row and belongs to the tree,
    // so the pointer is not kept.
    new QTreeWidgetItem(m_checkAnswerTree, QStringList(tr("New Item")));
    m_resultsTab->setTabText(m_resultsTab->indexOf(m_overallFeedbackTab), tr("Overall Feedback"));
    m_resultsTab->setTabText(m_resultsTab->indexOf(m_assessmentItemsTab), tr("Assessment Items"));
    m_resultsTab->setTabText(m_resultsTab->indexOf(m_connectivityTestsTab), tr("Connectivity Tests"));
    textLabel1_8->setText(tr("Completed Components"));
    textLabel1_8_2->setText(tr("Required Components"));
    textLabel2->setText(tr("<b>Component Types:</b>"));
    textLabel1_8_2_2->setText(tr("IP"));
    textLabel1_8_2_2_2->setText(tr("Routing"));
    textLabel1_8_2_2_3->setText(tr("ACL"));
    textLabel1_8_2_2_4->setText(tr("NAT"));
    textLabel1_8_2_2_5->setText(tr("Physical"));
    textLabel1_8_2_2_6->setText(tr("Switching"));
    textLabel1_8_2_2_7->setText(tr("Others"));
    // The colon is part of the count's text and not of the caption, so code that writes a count
    // here brings the colon along to keep the look.
    for (QLabel* value : { m_compCompText, m_reqCompText, m_ipText, m_routingText, m_aclText, m_natText,
             m_physicalText, m_switchingText, m_othersText })
        value->setText(tr(": 0"));
    m_feedbackLbl_2->setText(tr("Below are the results of your connectivity tests:"));
    // This sets headings for existing columns and adds none, so the number of labels has to follow
    // the column count given in the constructor.
    m_PDUTable->setHorizontalHeaderLabels(
        { tr("Status"), tr("Test Condition"), tr("Source"), tr("Destination"), tr("Type") });
    m_closeButton->setText(tr("&Close"));
    // setText() replaces the button's shortcut with the one its ampersand gives, so the explicit
    // shortcut has to be set after the text.
    m_closeButton->setShortcut(QKeySequence(tr("Alt+C")));
}

// Built in the same order as the results page: look of the form first, then the text, the status
// row and the button row, then the texts and the size. Narrow margins of 2 pixels leave nearly the
// whole area to the instruction text.
CBaseInstructionDialog::CBaseInstructionDialog(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    nameForm(this, name, "CBaseInstructionDialog");
    setMinimumSize(0, 0);
    paintBackground(this, QColor(248, 248, 248));
    QFont verdana = font();
    verdana.setFamily(QStringLiteral("Verdana"));
    setFont(verdana);

    CBaseInstructionDialogLayout = new QVBoxLayout(this);
    CBaseInstructionDialogLayout->setContentsMargins(2, 2, 2, 2);
    CBaseInstructionDialogLayout->setSpacing(2);

    m_txtInfo = new QTextEdit(this);
    m_txtInfo->setObjectName(QStringLiteral("m_txtInfo"));
    m_txtInfo->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    // An explicit height of 1 replaces the text field's own minimum hint, so the window can be
    // made very low. The width of 0 counts as unset.
    m_txtInfo->setMinimumSize(0, 1);
    setPointSize(m_txtInfo, 10);
    m_txtInfo->setLineWrapMode(QTextEdit::WidgetWidth);
    CBaseInstructionDialogLayout->addWidget(m_txtInfo);

    layout12 = new QHBoxLayout();
    layout12->setSpacing(6);
    m_timeLbl = formLabel(this, "m_timeLbl", 0);
    // The time label expands and takes the spare width, which leaves the progress label at the
    // right.
    m_timeLbl->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    layout12->addWidget(m_timeLbl);
    m_progressLbl = formLabel(this, "m_progressLbl", 0);
    m_progressLbl->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Maximum);
    layout12->addWidget(m_progressLbl);
    CBaseInstructionDialogLayout->addLayout(layout12);

    layout41 = new QHBoxLayout();
    layout41->setSpacing(6);
    m_topCB = new QCheckBox(this);
    m_topCB->setObjectName(QStringLiteral("m_topCB"));
    layout41->addWidget(m_topCB);
    m_checkAnswerButton = new QPushButton(this);
    m_checkAnswerButton->setObjectName(QStringLiteral("m_checkAnswerButton"));
    m_checkAnswerButton->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_checkAnswerButton->setFocusPolicy(Qt::StrongFocus);
    layout41->addWidget(m_checkAnswerButton);
    m_resetButton = new QPushButton(this);
    m_resetButton->setObjectName(QStringLiteral("m_resetButton"));
    m_resetButton->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Maximum);
    m_resetButton->setFocusPolicy(Qt::StrongFocus);
    layout41->addWidget(m_resetButton);
    // Splits the row: the box and the buttons for results and reset stay left, the paging controls
    // go right.
    layout41->addItem(new QSpacerItem(70, 16, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_prevBtn = new QPushButton(this);
    m_prevBtn->setObjectName(QStringLiteral("m_prevBtn"));
    m_prevBtn->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Minimum);
    // The explicit 20 pixels allow a button narrower than the style's usual minimum, which suits
    // its one-character text, and the Maximum policy stops it from growing past its hint.
    m_prevBtn->setMinimumWidth(20);
    m_prevBtn->setFocusPolicy(Qt::StrongFocus);
    layout41->addWidget(m_prevBtn);
    m_pageNum = new QLineEdit(this);
    m_pageNum->setObjectName(QStringLiteral("m_pageNum"));
    m_pageNum->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    // Limits the field to 100 pixels in width, enough for a short "page/count" text, and leaves
    // its height to the size policy.
    m_pageNum->setMaximumSize(100, 32767);
    m_pageNum->setAlignment(Qt::AlignCenter);
    layout41->addWidget(m_pageNum);
    m_nextBtn = new QPushButton(this);
    m_nextBtn->setObjectName(QStringLiteral("m_nextBtn"));
    m_nextBtn->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    m_nextBtn->setMinimumWidth(20);
    m_nextBtn->setFocusPolicy(Qt::StrongFocus);
    layout41->addWidget(m_nextBtn);
    CBaseInstructionDialogLayout->addLayout(layout41);

    languageChange();
    // Taken after the texts for the same reason as on the results page: the hint would be too
    // small with empty labels.
    resize(QSize(439, 289).expandedTo(minimumSizeHint()));
}

// Time, progress and page number are sample texts. When this runs on a form in use, the live
// values have to be written again after it.
void CBaseInstructionDialog::languageChange()
{
    setWindowTitle(tr("CBaseInstructionDialog"));
    m_timeLbl->setText(tr("Time Left: 00:00:00"));
    m_progressLbl->setText(tr("Progress: xx%"));
    m_topCB->setText(tr("Top"));
    m_topCB->setToolTip(tr("Always on Top"));
    m_checkAnswerButton->setText(tr("Check Results"));
    m_resetButton->setText(tr("Reset Activity"));
    m_prevBtn->setText(tr("<"));
    m_pageNum->setText(tr("100/100"));
    m_pageNum->setWhatsThis(QString());
    m_nextBtn->setText(tr(">"));
}
