#pragma once

#include "gui/activity/ActivityForms.h"

#include <memory>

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

    bool m_timeLimitReached;
    bool m_completed = false;
    int m_failedTests = 0;
    CActivityFile* m_activity;
};
