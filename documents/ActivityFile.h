#pragma once

#include "documents/NetworkFile.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtXml/QDomDocument>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>

class CInstructionWindow;
namespace Simulation {
class CEngineLock;
}
namespace Activity {
class CActivityScript;
class CTreeNode;
class CVariableManager;
} // namespace Activity

// The activity's locking tree as its file holds it: the element is kept as read and written back, with its
// "enabled" attribute following the flag. A new activity's tree is empty and not enabled.
class CSavedLockingTree
{
public:
    CSavedLockingTree();
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    QDomElement serialize(QDomDocument& doc) const;
    // False, with the reason, unless the element is a LOCKINGTREE.
    bool deserialize(const QDomElement& element, QString* error);
    // The device and scenario branches rebuilt from the network: those that stay keep their ticks, new ones
    // take the ticks of their fixed items, those gone lose their items.
    void refreshFromNetwork(const CNetworkFile* network);

private:
    QDomDocument m_kept;
    bool m_enabled = false;
};

// The document of an activity: the user, initial, answer and working networks, the check trees, the
// locking tree, the instruction pages, the timer, the feedback texts, the password and the variables. It has
// no network of its own: its base part shows one of the four networks, so that the main window, the
// workspace and the simulation see an ordinary network document. Saved and opened as ".cxa".
class CActivityFile : public CNetworkFile
{
public:
    // Installs itself in the main window showing the user network.
    CActivityFile();
    ~CActivityFile() override;

    // CNetworkFile
    // Writes the activity under the path (".cxa" appended unless it ends so), whole or not at all.
    bool saveFile(const QString& path) override;
    // Reads an activity file into this document. False, with the reason, when it cannot; the activity and
    // the installed document are then as they were.
    bool openFile(const QString& path) override;
    QString getDescription() const override;
    void setDescription(const QString& description) override;
    std::unique_ptr<QDomDocument> serialize() override;
    // Reads the whole document aside and takes it over only when every part was read; false, with the
    // reason, changes nothing.
    bool deserialize(const QDomElement& root) override;
    bool deserialize(const QDomDocument& doc) override;

    // Enables the locks, raises a count-down below 10 s to 10 s, shows the instructions, restarts the clock
    // and puts the variables into the installed network.
    virtual void startActivity();
    // Draws new values, rebuilds the user network from the initial network with its ticked initial settings,
    // shows it and the first page. False, with the activity unchanged, when a network cannot be copied.
    bool resetActivity();
    void switchToNetwork(CNetworkFile* network, bool install);
    void pauseSchedulers();

    // Replace a network by a copy of the document, read through the network file's form; a copy that cannot
    // be read leaves the old network in place and answers false (the reason in getLastError). Replacing the
    // initial or the answer network rebuilds the initial-setup or the assessment tree, unticked.
    virtual bool setInitialNetwork(CNetworkFile* source);
    virtual bool setWorkingNetwork(CNetworkFile* source);
    virtual bool setAnswerNetwork(CNetworkFile* source);
    virtual bool setUserNetwork(CNetworkFile* source);

    virtual CNetworkFile* getInitialNetwork() const { return m_initial.get(); }
    virtual CNetworkFile* getWorkingNetwork() const { return m_working.get(); }
    virtual CNetworkFile* getAnswerNetwork() const { return m_answer.get(); }
    virtual CNetworkFile* getUserNetwork() const { return m_user.get(); }
    CNetworkFile* getShownNetwork() const { return m_shown; }

    // The trees belong to the activity; a set takes the new root over and deletes the old one.
    Activity::CTreeNode* getAssessmentTree() const { return m_assessmentTree.get(); }
    virtual void setAssessmentTree(Activity::CTreeNode* root);
    Activity::CTreeNode* getInitialSetupTree() const { return m_initialSetupTree.get(); }
    void setInitialSetupTree(Activity::CTreeNode* root);
    // The saved tree's settings and then its check types, onto the assessment tree by identifier.
    void mergeAssessmentTree(const Activity::CTreeNode* loaded);

    virtual CSavedLockingTree* getLockingTree() const { return m_lockingTree.get(); }
    Activity::CVariableManager* getVariableManager() const { return m_variables.get(); }
    Activity::CActivityScript* getActivityScript() const { return m_script.get(); }
    CInstructionWindow* getInstructionDialog() const { return m_instructions.get(); }

    // Pages. The page as shown has its variables put in and its "{{...}}" commands run and taken out.
    virtual QString getInstructionPage(std::int32_t index);
    virtual QString getCurrentPageText() const;
    virtual void setCurrentPageText(const QString& text);
    void showInstructions();
    bool setCurrentPage(std::uint32_t index);
    std::uint32_t getCurrentPage() const { return m_currentPage; }
    int getPageCount() const { return static_cast<int>(m_pages.size()); }
    const QStringList& getPages() const { return m_pages; }
    QString nextPage();
    QString previousPage();
    QString insertPage();
    // A null text, and nothing removed, on the first page.
    QString removeCurrentPage();

    // Holds the engine locks of the user and the answer networks for a comparison of the two, in the one
    // order every comparison takes them: the installed one's first.
    class CComparisonLock
    {
    public:
        explicit CComparisonLock(const CActivityFile& activity);
        CComparisonLock(const CComparisonLock&) = delete;
        CComparisonLock& operator=(const CComparisonLock&) = delete;
        ~CComparisonLock();

    private:
        std::unique_ptr<Simulation::CEngineLock> m_first;
        std::unique_ptr<Simulation::CEngineLock> m_second;
    };

    // The score of the user network against the answer network along the ticked assessment items.
    double getPointsPossible() const;
    // -1 while the logical view is drawing a cable.
    double getPointsEarned();
    // 100 when nothing is assessed, -1 while a cable is being drawn.
    double getScorePercent();
    double countConnectivityTests() const;

    // The password is held only in its "$1$" MD5-crypt form; an empty text removes it.
    virtual QString getPassword() const { return m_password; }
    virtual void setPassword(const QString& password);
    bool hasPassword() const { return !m_password.isEmpty(); }
    bool checkPassword(const QString& typed) const;

    std::int32_t getTimerType() const { return m_timerType; }
    void setTimerType(std::int32_t type) { m_timerType = type; }
    std::int32_t getCountdown() const { return m_countdown; }
    void setCountdown(std::int32_t milliseconds) { m_countdown = milliseconds; }
    std::int32_t getCountdownMs() const { return m_countdown; }
    void setCountdownMs(std::int32_t milliseconds) { m_countdown = milliseconds; }
    std::int32_t getTimeoutPage() const { return m_timeoutPage; }
    void setTimeoutPage(std::int32_t page) { m_timeoutPage = page; }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    // The milliseconds the clock had run when a student saved the activity; the opened activity goes on from
    // there. Saved as TIMEUSEDMS, and only when not 0.
    std::int32_t getTimeUsed() const { return m_timeUsed; }
    void setTimeUsed(std::int32_t milliseconds) { m_timeUsed = std::max(0, milliseconds); }
    // Set when the count-down has run out: the student's network is frozen and is not saved over the
    // activity until the activity is restarted.
    bool isTimeUp() const { return m_timeUp; }
    void setTimeUp(bool up) { m_timeUp = up; }

    const QString& getCompletedFeedback() const { return m_completeFeedback; }
    void setCompletedFeedback(const QString& text) { m_completeFeedback = text; }
    const QString& getIncompleteFeedback() const { return m_incompleteFeedback; }
    void setIncompleteFeedback(const QString& text) { m_incompleteFeedback = text; }

protected:
    // The whole activity but the time its clock has run: time passing changes no work.
    QByteArray workDigest() override;
    void keepBootBaselines() override;

private:
    struct CRead;
    bool replaceNetwork(std::unique_ptr<CNetworkFile>& member, CNetworkFile* source);
    // Reads a network element into the document, installed while it reads; false, with the reason.
    bool readNetwork(CNetworkFile& target, const QDomElement& root, QString* error);
    bool readAll(const QDomElement& root, CRead& read);
    void takeOver(CRead& read);
    void takeOverParts(CNetworkFile* network);
    void applyVariables();
    bool isInstalled() const;
    void updateVariablesInstalled();

    std::recursive_mutex m_mutex;
    std::unique_ptr<CSavedLockingTree> m_lockingTree;
    std::unique_ptr<Activity::CTreeNode> m_assessmentTree;
    std::unique_ptr<Activity::CTreeNode> m_initialSetupTree;
    bool m_enabled = false;
    QString m_password;
    QStringList m_pages;
    std::uint32_t m_currentPage = 0;
    std::unique_ptr<CNetworkFile> m_user;
    std::unique_ptr<CNetworkFile> m_initial;
    std::unique_ptr<CNetworkFile> m_answer;
    std::unique_ptr<CNetworkFile> m_working;
    CNetworkFile* m_shown = nullptr; // one of the four
    std::unique_ptr<CInstructionWindow> m_instructions;
    std::unique_ptr<Activity::CActivityScript> m_script;
    std::int32_t m_timeoutPage = -1;
    std::int32_t m_countdown = 0;
    std::int32_t m_timerType = 0;
    std::int32_t m_timeUsed = 0;
    bool m_timeUp = false;
    std::unique_ptr<Activity::CVariableManager> m_variables;
    QString m_completeFeedback;
    QString m_incompleteFeedback;
};
