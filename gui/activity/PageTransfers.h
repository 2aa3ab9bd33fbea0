#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUrl>

// What an instruction page sends out of the program: a file uploaded by FTP and an HTTP GET that hands the
// student's name to a server. Each runs on the event loop, never waited for, and gives up after a time-out;
// the user is told in words when one fails. Passwords are never shown or logged.
namespace PageTransfer {

// The control port uploads connect to (21); tests serve their own.
void setFtpPort(quint16 port);
quint16 ftpPort();
// How long a transfer may take before it is given up, in milliseconds (30 s).
void setTimeout(int milliseconds);
int timeout();

// Tells when transfers start and end; one for the process.
class CNotifier : public QObject
{
    Q_OBJECT
signals:
    void started(const QString& what);
    // ok false: `message` is the failure in words, as the user was told.
    void finished(bool ok, const QString& message);
};
CNotifier* notifier();

// Uploads the bytes as `remoteName` (passive mode, binary). False when the names cannot be sent (control
// characters) and nothing was started.
bool startFtpUpload(const QString& host, const QString& user, const QString& password, const QString& remoteName,
    const QByteArray& data);
// Fetches the address (http or https only) and ignores what comes back. False when it is no such address.
bool startHttpGet(const QUrl& address);

} // namespace PageTransfer
