/*
 * Declares a widget whose parts are reachable as public pointers, so that a derived or owning
 * class can connect signals, fill tables and switch pages directly. None of the pointers has an
 * initialiser here, so they are usable only once the constructor has set them. Navigation buttons,
 * stacked pages and the tabs nested in them form one tree of Qt objects, where a parent deletes
 * its children. The visible texts can be renewed through an overridable slot without rebuilding
 * that tree.
 */
#pragma once

#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

// Forward declarations suffice for pointers, but code that calls into a member must include that
// widget's own header. QWidget and QPixmap are included because a base class and a by-value member
// need the full type.
class QButtonGroup;
class QCheckBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QTabWidget;
class QTableWidget;
class QTextBrowser;
class QTextEdit;
class QTreeWidget;
class QVBoxLayout;

// The form of the activity wizard: the title, the navigation column, the page stack and every widget of its
// pages with their fixed properties and design texts. The wizard itself adds the behaviour.
class Activity_Wizard : public QWidget
{
    Q_OBJECT
public:
    // With a null parent the form is a top-level window that its creator must delete; otherwise
    // the parent deletes it.
    explicit Activity_Wizard(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});
    ~Activity_Wizard() override;

    QLabel* m_activityWizardTitle;
    // The navigation column: the frame that holds the buttons and the group that gives them their ids.
    QFrame* m_navigationFrame;
    // A button group is not a widget and draws nothing. A button added without an explicit id gets
    // a negative one, starting at -2.
    QButtonGroup* m_navigationBtnGrp;
    QPushButton* m_welcomeBtn;
    QPushButton* m_variableManBtn;
    QPushButton* m_instructionsBtn;
    QPushButton* m_answerNetworkBtn;
    QPushButton* m_initNetworkBtn;
    QPushButton* m_passwordBtn;
    QLabel* m_passLockLbl;
    QPushButton* m_testActivityBtn;
    QPushButton* m_saveBtn;
    QPushButton* m_exitBtn;
    // Shows one page at a time by index. Inserting a page at 1 moves the old page 1 to 2, so
    // stored indices must follow.
    QStackedWidget* m_contents;

    QWidget* Welcome;
    QLabel* textLabel1;

    QWidget* VariableManager;
    QTabWidget* m_variableManagerTabs;
    QWidget* m_varIntroTab;
    QGroupBox* buttonGroup17;
    QTextEdit* m_varManInfo;
    QGroupBox* buttonGroup17_2;
    QCheckBox* m_enableVarManCB;
    QWidget* m_varPoolsTab;
    QLabel* textLabel1_3;
    QGroupBox* buttonGroup5_4;
    QTableWidget* m_numberPoolTbl;
    QGroupBox* buttonGroup5_2_2;
    QTableWidget* m_stringPoolTbl;
    QGroupBox* buttonGroup5_3_2;
    QTableWidget* m_ipPoolTbl;
    QWidget* m_varVariablesTab;
    QLabel* textLabel1_3_2;
    QTableWidget* m_variableTbl;

    QWidget* Instructions;
    QLabel* textLabel2_2;
    QTableWidget* m_varInstruction;
    QTabWidget* m_instructionTabs;
    QWidget* m_editTab;
    QTextEdit* m_txtInstruction;
    QWidget* m_previewHTMLTab;
    QTextBrowser* m_htmlPreviewLbl;
    QPushButton* m_instPrevBtn;
    QLineEdit* m_instPageNum;
    QPushButton* m_instNextBtn;
    QPushButton* m_instInsertBtn;
    QPushButton* m_instRemoveBtn;
    QLabel* textLabel2;

    QWidget* Answer_Network;
    QGroupBox* groupBox1;
    QPushButton* m_showAnsNetBtn;
    QGroupBox* groupBox1_2;
    QPushButton* m_importAnsNetBtn;
    QPushButton* m_exportAnsNetBtn;
    QTabWidget* m_answerNetTabs;
    QWidget* m_assessOptTab;
    QLabel* textLabel7;
    QGroupBox* m_viewFilterGrpBox;
    // Button groups are exclusive by default; several filters can be checked together only while
    // exclusivity is off.
    QButtonGroup* m_viewFilterGroup;
    QCheckBox* m_NATCBox;
    QCheckBox* m_ACLCBox;
    QCheckBox* m_viewAllCBox;
    QCheckBox* m_routingCBox;
    QCheckBox* m_switchingCBox;
    QCheckBox* m_physicalCBox;
    QCheckBox* m_IPCBox;
    QCheckBox* m_variablesCBox;
    QLabel* textLabel1_4;
    QTreeWidget* m_comparatorTreeLV;
    QTableWidget* m_varAssessmentTree;
    QWidget* m_timeTab;
    QLabel* textLabel7_3;
    QGroupBox* m_timeSettingsGrpBox;
    QButtonGroup* m_timeSettingsGroup;
    QRadioButton* m_timeElapsedRB;
    QRadioButton* m_countDownRB;
    // A spin box clamps to its range: with Qt's default of 0 to 99, setting 120 gives 99.
    QSpinBox* m_hrSpin;
    QLabel* textLabel2_3;
    QSpinBox* m_minSpin;
    QLabel* textLabel2_3_2;
    QSpinBox* m_secSpin;
    QLabel* textLabel2_3_2_2;
    QRadioButton* m_noneRB;
    QWidget* m_connectivityTab;
    QLabel* textLabel1_2;
    QTableWidget* m_PDUTable;
    QWidget* m_feedbackTab;
    QLabel* textLabel1_2_2;
    QGroupBox* m_completeGB;
    QTextEdit* m_completedFeedbackTF;
    QGroupBox* m_incompleteFeedback;
    QTextEdit* m_incompletedFeedbackTF;

    QWidget* Initial_Network;
    QGroupBox* groupBox1_4;
    QPushButton* m_showInitNetworkBtn;
    QPushButton* m_copyAnsNetBtn;
    QGroupBox* groupBox1_2_2;
    QPushButton* m_importInitNetBtn;
    QPushButton* m_exportInitNetBtn;
    QTabWidget* m_initNetTabs;
    QWidget* m_lockingTab;
    QLabel* textLabel3;
    QLabel* m_lockingTreePlaceHolder;
    QWidget* initSetupTab;
    QLabel* textLabel7_2;
    QTreeWidget* m_initialTreeLV;
    QTableWidget* m_varInitialTree;

    QWidget* Password;
    QGroupBox* groupBox7;
    QLabel* m_txtPassDescription;
    QLabel* m_txtPass;
    QLineEdit* m_passTF;
    QLabel* m_txtPassConfirm;
    QLineEdit* m_passConfirmTF;
    QPushButton* m_enablePassBtn;
    QPushButton* m_disablePassBtn;

    QVBoxLayout* Activity_WizardLayout;
    QHBoxLayout* layout14;
    QVBoxLayout* m_lockingTabLayout;
    QHBoxLayout* layout22;

protected slots:
    // A call made from this class's constructor runs this version, not an override in a derived
    // class.
    virtual void languageChange();

private:
    QPixmap m_lightImage;
};

// The 10 x 10 green light of the "Variables" box, drawn from the form's own colour data.
QPixmap variableLightImage();
