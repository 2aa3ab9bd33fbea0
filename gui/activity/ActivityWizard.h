#pragma once

#include "gui/activity/ActivityWizardForm.h"

#include <QtCore/QPointer>
#include <QtGui/QPixmap>

#include <functional>
#include <queue>

class CActivityFile;
class CCheckListCompareItem;
class CLockingTree;
class CNetworkFile;
class QTreeWidgetItem;
namespace Activity {
class CTreeNode;
class CVariableManager;
} // namespace Activity

// The badge on the main window that names the network the wizard shows and brings the wizard back.
class CActivityWizardIcon : public QWidget
{
    Q_OBJECT
public:
    explicit CActivityWizardIcon(QWidget* parent, const char* name = "Activity Wizard Icon");
    // Redraws the badge with the text as its second line.
    void setLabel(const QString& text);
    QString label() const { return m_label; }
    const QPixmap& picture() const { return m_picture; }

signals:
    void iconClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
    QString m_label;
};

// The window in which an author builds an activity. It edits the installed activity in place (every change
// goes straight into the document) and shows the activity's networks in the main window.
class CActivityWizard : public Activity_Wizard
{
    Q_OBJECT
public:
    CActivityWizard(QWidget* parent, CActivityFile* activity, const char* name = "Activity Wizard", Qt::WindowFlags flags = {});
    ~CActivityWizard() override;

    // The open wizard, or null.
    static CActivityWizard* current();

    // The exit question; 1 when the author stays, 0 when the wizard is gone (with a new empty network in the
    // main window when asked).
    int exitWizard(bool newWorkspace);
    CActivityWizardIcon* icon() const { return m_icon; }
    CLockingTree* lockingTree() const { return m_lockingTree; }
    bool isTestMode() const { return m_testMode; }
    bool isPadLockClosed() const { return m_padLockClosed; }
    int currentPage() const { return m_currentPage; }

public slots:
    void setTimeSettings(int);
    void iconize(const QString& text);
    void deIconize();
    void changePage(int id);
    void m_instPrevBtn_clicked();
    void m_instNextBtn_clicked();
    void m_instInsertBtn_clicked();
    void m_instRemoveBtn_clicked();
    void m_instructionTabsChanged(int index);
    void m_txtInstruction_textChanged();
    void m_showAnsNetBtn_clicked();
    void m_exportAnsNetBtn_clicked();
    void m_importAnsNetBtn_clicked();
    void m_viewFilterGrpBox_clicked(int id);
    void m_timeSettingsGrpBox_clicked(int id);
    void m_completedFeedbackTF_textChanged();
    void m_incompletedFeedbackTF_textChanged();
    void m_PDUTable_valueChanged(int row, int column);
    void m_showInitNetworkBtn_clicked();
    void m_exportInitNetBtn_clicked();
    void m_importInitNetBtn_clicked();
    void m_copyAnsNetBtn_clicked();
    void m_enablePassBtn_clicked();
    void m_disablePassBtn_clicked();
    void showPadLock(bool locked);
    void VM_variableManagerTabs_currentChanged(int index);
    void VM_numberPoolValueChanged(int row, int column);
    void VM_stringPoolValueChanged(int row, int column);
    void VM_ipPoolValueChanged(int row, int column);
    void VM_saveTableValue(int row, int column);
    void VM_variableTableValueChanged(int row, int column);
    void VM_varInstructionClicked(int row, int column);
    void VM_varAssessmentTreeClicked(int row, int column);
    void VM_varInitialTreeClicked(int row, int column);
    void VM_m_enableVarManCB_toggled(bool on);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    // The wizard keeps its texts and the author's page when the language changes.
    void languageChange() override { }

private:
    // The badge in the workspace's top right corner, clear of the tool bar and the mode bar.
    void placeBadge();
    void windowActivationChange();
    void enterTestMode();
    void refreshInstructionPage();
    void refreshAnswerPage();
    void refreshInitialPage();
    void fillTestTable();
    bool isClassHidden(int nodeClass) const;
    void fillList(Activity::CTreeNode* root, QTreeWidget* list, bool filtered);
    void showTiming();
    void exportNetwork(CNetworkFile* network);
    // A network file read into a copy of the answer or initial network; false, changing nothing, when the
    // file holds no network.
    bool importNetwork(bool answer);
    void setupVariablePage();
    void refreshVariablePage();
    void fillVariableUse(QTableWidget* table);
    void deleteTableRow(QTableWidget* table);
    void clearTreeVariable(QTreeWidget* list);
    void insertVariable(QTreeWidget* list, QTableWidget* table, int row, int column);
    // Renames or stores a pool row; the old entry goes only once the new one was taken.
    void storePool(int kind, int row, int column, const std::function<bool()>& add, const QString& refusal);
    QString cellText(QTableWidget* table, int row, int column) const;
    void setCell(QTableWidget* table, int row, int column, const QString& text);
    void putPoolCombo(int row, const QString& current);
    void putModeCombo(int row, int type, const QString& position);
    void treeItemChanged(QTreeWidgetItem* item, int column);
    // Opens the cell's editor when the column may be edited: the feedback always, the label where a value
    // stands in it.
    bool editTreeCell(QTreeWidget* list, QTreeWidgetItem* item, int column);

    int m_currentPage = 0;
    QPointer<CActivityWizardIcon> m_icon;
    CActivityFile* m_activity;
    Activity::CVariableManager* m_variableManager = nullptr;
    CLockingTree* m_lockingTree = nullptr;
    QString m_entireRangeText;
    QString m_randomText;
    QString m_elementPositionText;
    QString m_numberText;
    QString m_stringText;
    QString m_ipText;
    QString m_savedCellText;
    bool m_closing = false;
    bool m_testMode = false;
    bool m_askingTestExit = false;
    bool m_wasActive = false;
    bool m_padLockClosed = false;
    int m_filling = 0;
};

// Makes File > Activity Wizard... of the main window open the wizard.
void installActivityWizard();
