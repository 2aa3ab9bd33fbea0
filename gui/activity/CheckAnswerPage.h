#pragma once

#include "gui/activity/ActivityForms.h"

#include <QtCore/QPointer>

#include <memory>
#include <vector>

class CActivityFile;
class QTreeWidgetItem;
namespace Activity {
class CTreeNode;
}

// The activity results window: the student's network checked against the answer network item by item, the
// connectivity tests run and judged, and the verdict. All of it is computed once, as the window is built.
class CCheckAnswerPage : public CBaseCheckAnswerPage
{
    Q_OBJECT
public:
    CCheckAnswerPage(CActivityFile* activity, QWidget* parent, bool timeLimitReached,
        const char* name = "CCheckAnswerPage");
    ~CCheckAnswerPage() override;

    // The one open results window, or null.
    static CCheckAnswerPage* current();

    void updateTime(int milliseconds);
    void setTimeLimitReached(bool reached) { m_timeLimitReached = reached; }
    bool isTimeLimitReached() const { return m_timeLimitReached; }
    bool isCompleted() const { return m_completed; }
    int getFailedTests() const { return m_failedTests; }
    CActivityFile* activity() const { return m_activity; }
    // The open device windows, which stay above the main window and so above this one, go out of the way
    // while the results are shown; they come back as the results close.
    void coverDeviceWindows();

public slots:
    virtual void closeAnswerPage();

protected:
    // The results stay when the language changes; the form would put its design texts back.
    void languageChange() override { }

private slots:
    void m_resultsTab_currentChanged(int index);

private:
    void checkResults();
    void addChildItems(const Activity::CTreeNode* node, QTreeWidgetItem* parent);
    void fillConnectivityTests();
    void showCompletion();
    void uncoverDeviceWindows();

    std::vector<QPointer<QWidget>> m_coveredWindows;
    bool m_timeLimitReached;
    bool m_completed = false;
    int m_failedTests = 0;
    CActivityFile* m_activity;
};
