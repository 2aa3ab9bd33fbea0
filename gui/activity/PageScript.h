#pragma once

#include "activity/ActivityScript.h"

#include <QtCore/QString>

// The commands that instruction pages carry: the timer, paging and navigation, messages, the user's name,
// sounds, notes, simulated time, the modes and views, connectivity tests that turn the page, the scenario,
// new variable values, the reset, and sending results by FTP or HTTP (each only once the student agrees).
class CPageScript : public Activity::CActivityScript
{
public:
    explicit CPageScript(CActivityFile* activity);

    bool runCommands(const QStringList& commands) override;
    // One command with its braces; true when it changed the activity's page.
    bool execute(const QString& command);
    // The state an echo from the source device to the destination device's first address reaches: 3 when
    // it came back, 2 when it did not or a device or the address is missing.
    int testConnectivity(const QString& source, const QString& destination);
    const QString& getUserName() const { return m_userName; }

private:
    // The ordinary end of a command: the page it ran on is remembered.
    bool completed();
    void goToPage(int index);
    void unlockInitialSetup();
    // False when the file to send cannot be read; true once the student has been asked.
    bool ftpUpload(const QStringList& words);
    void httpGet(const QString& address);
    void placeNote(const QString& text, int x, int y);
    void launchBrowser(const QString& address);

    QString m_userName = QStringLiteral("Default Name");
    bool m_skipNext = false;
    bool m_replaced = false; // a "LoadFile" is opening another document
    int m_lastPage = -1;
};
