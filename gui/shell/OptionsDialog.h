#pragma once

#include <QtWidgets/QDialog>

class COptions;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpacerItem;
class QTabWidget;
class QTreeWidget;
class QVBoxLayout;

// The form of the Options dialog: four tabs of check boxes, the log and language groups, the password and
// background image groups, the hidden device-window tabs and eight font rows. It connects nothing.
class CAdministrativeOptionsBase : public QDialog
{
    Q_OBJECT
public:
    explicit CAdministrativeOptionsBase(QWidget* parent = nullptr, const QString& name = QString(),
        bool modal = false, Qt::WindowFlags flags = {});

    QTabWidget* m_mainOptionsTabWidget;
    QWidget* m_interfaceTab;
    QGroupBox* m_customBox;
    QCheckBox* m_animationBox;
    QCheckBox* m_soundBox;
    QCheckBox* m_showLinkLights;
    QCheckBox* m_hideDeviceLabel;
    QCheckBox* m_showPortsCheckBox;
    QCheckBox* m_showDeviceModelBox;
    QCheckBox* m_autoDockBox;
    QGroupBox* m_logBox;
    QCheckBox* m_logEnableCheckBox;
    QPushButton* m_logViewButton;
    QPushButton* m_logExportButton;
    QGroupBox* m_bufferFullGB;
    // The ids of the three choices: 0 prompt, 1 clear the list, 2 view the earlier events.
    QButtonGroup* m_bufferFullGroup;
    QRadioButton* m_promptRB;
    QRadioButton* m_autoClearEventListRB;
    QRadioButton* m_autoViewPrevEventsRB;
    QGroupBox* groupBox9;
    QCheckBox* m_accessibleCB;
    QGroupBox* m_languageBox;
    QTreeWidget* m_langListView;
    QPushButton* m_changeLangBtn;

    QWidget* m_adminTab;
    QGroupBox* m_configBox;
    QPushButton* m_saveButton;
    QPushButton* m_loadButton;
    QGroupBox* m_passwordBox;
    QLabel* m_passLabel;
    QLineEdit* m_passTF;
    QLabel* m_confirmLabel;
    QLineEdit* m_passConfirmTF;
    QPushButton* m_setPasswordBtn;
    QPushButton* m_disablePasswordBtn;
    QGroupBox* m_bgImagesGroup;
    QTreeWidget* m_imagesListView;
    QPushButton* m_addBackgroundButton;
    QPushButton* m_removeBackgroundButton;

    QWidget* TabPage;
    QGroupBox* groupBox1;
    QCheckBox* m_physicalBox;
    QCheckBox* m_configBox_2;
    QCheckBox* m_cliBox;
    QCheckBox* m_desktopBox;
    QCheckBox* m_guiBox;

    QWidget* m_fontpage;
    QGroupBox* groupBox1_3;
    QLabel* textLabel1_2;
    QComboBox* m_comboCLI;
    QComboBox* m_comboBoxCLI;
    QLabel* textLabel2_2;
    QComboBox* m_comboHeader;
    QComboBox* m_comboBoxHeader;
    QGroupBox* groupBox2_2;
    QLabel* textLabel3_2;
    QComboBox* m_comboWorkspace;
    QComboBox* m_comboBoxWorkspac;
    QLabel* textLabel10_2;
    QComboBox* m_comboActivity;
    QComboBox* m_comboBoxActWizard;
    QGroupBox* groupBox3_2;
    QLabel* textLabel6_2;
    QComboBox* m_comboFile;
    QComboBox* m_comboBoxMenu;
    QLabel* textLabel7_2;
    QComboBox* m_comboTabswitch;
    QComboBox* m_comboBoxTabSwitch;
    QLabel* textLabel8_2;
    QComboBox* m_comboTooltip;
    QComboBox* m_comboBoxTooltip;
    QLabel* textLabel9_2;
    QComboBox* m_comboButton;
    QComboBox* m_comboBoxbuttons;
    QPushButton* m_applyButton;
    QPushButton* m_ResetButton;

protected:
    QVBoxLayout* CAdministrativeOptionsBaseLayout;
    QGridLayout* m_interfaceTabLayout;
    QGridLayout* m_adminTabLayout;
    QVBoxLayout* TabPageLayout;
    QVBoxLayout* m_fontpageLayout;
    QHBoxLayout* m_bgImagesInternalLayout;

protected slots:
    virtual void languageChange();
};

// The Options dialog: every change goes into the preferences at once; the options file is written when the
// dialog ends, however it ends. The "Administrative" tab asks for the options password when one is set.
class CAdministrativeOptions : public CAdministrativeOptionsBase
{
    Q_OBJECT
public:
    explicit CAdministrativeOptions(QWidget* parent = nullptr, const QString& name = QString(), bool modal = false,
        Qt::WindowFlags flags = {});

    bool isTabUnlocked() const { return m_tabUnlocked; }
    // Where the options file goes when the dialog ends: "<application directory>/CX4.conf".
    static QString optionsFilePath();

public slots:
    void applyFont();
    void resetFont();
    void setPhyicalTab();
    void setConfigTab();
    void SetCLITab();
    void setDesktopTab();
    void setGUITab();
    void setHideDevLabel();
    void setBufferFullAction(int id);
    void tabChanged(int index);
    void setAnimation();
    void setSound();
    void autoDocking();
    void setPortDisplay();
    void showDeviceModels();
    void showLinkLights();
    void viewLog();
    void exportLog();
    void m_accessibleCB_clicked();
    void loadLanguages();
    void setLanguage();
    void enableLogging();
    void loadConfig();
    void saveConfig();
    void setPass();
    void m_disablePasswordBtn_clicked();
    void addBackground();
    void removeBackground();
    void updateOptions();

    // Writes the options file, then ends the dialog: the close button, Escape and accept all come here.
    void done(int result) override;

private:
    // A box guarded by an interface lock: the store's value comes back when the item is locked.
    bool lockedBack(QCheckBox* box, const char* item, bool stored);
    void fillImages();
    void applyStoredFonts();

    COptions* m_options;
    bool m_tabUnlocked = false;
    bool m_saved = false;
};
