/*
 * Sends data out through Qt's asynchronous sockets and network manager, either as an FTP upload or
 * as an HTTP GET. An upload is an object driven step by step by the replies on its control
 * connection, and it ends once, in done or in fail. A GET needs no such object, because the
 * signals of its reply carry it to the end. Both start functions return without waiting, and the
 * outcome arrives later through the shared notifier, with an error box as well on failure. Port
 * and time-out are process-wide values read as a transfer starts, so a change leaves running
 * transfers alone.
 */
#include "gui/activity/PageTransfers.h"

#include "gui/shell/AppWindow.h"
#include "gui/shell/GuiSeam.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>
#include <QtNetwork/QTcpSocket>

namespace PageTransfer {

namespace {

quint16 g_ftpPort = 21;
// For an upload this limits the whole exchange, since its timer is started once and not restarted.
// For a GET, Qt counts the time without any bytes moving.
int g_timeout = 30000;

// A name that goes into a command line of the control connection: no line breaks or other control characters.
bool isSendable(const QString& text)
{
    // A line break inside a name would end the command early and make the rest a second command.
    // Empty text passes, so callers that need a value test for that themselves.
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    return true;
}

void reportFailure(const QString& caption, const QString& message)
{
    emit notifier()->finished(false, message);
    showErrorBox(message, mainWindow(), caption + QStringLiteral(" -- Corvalumenix 4.11"));
}

// One upload over its own control and data connections: log in, binary type, passive mode, store, quit.
// The data connection goes to the host of the control connection whatever the server names, so that a
// server cannot send the file elsewhere.
class CFtpUpload : public QObject
{
public:
    // The application is the parent because nobody else keeps a pointer. The object normally
    // deletes itself at the end of done or fail.
    CFtpUpload(const QString& host, const QString& user, const QString& password, const QString& remoteName,
        const QByteArray& data)
        : QObject(QCoreApplication::instance())
        , m_host(host)
        , m_user(user)
        , m_password(password)
        , m_remoteName(remoteName)
        , m_data(data)
    {
        m_control = new QTcpSocket(this);
        m_timer = new QTimer(this);
        m_timer->setSingleShot(true);
        connect(m_timer, &QTimer::timeout, this, [this] { fail(QObject::tr("the server did not answer in time.")); });
        connect(m_control, &QTcpSocket::readyRead, this, [this] { readReplies(); });
        // One broken connection can raise both this signal and disconnected. The first moves the
        // step to eDone, so the second reports nothing.
        connect(m_control, &QAbstractSocket::errorOccurred, this, [this] {
            if (m_step != eDone)
                fail(m_control->errorString());
        });
        connect(m_control, &QAbstractSocket::disconnected, this, [this] {
            if (m_step != eDone)
                fail(QObject::tr("the server closed the connection."));
        });
    }

    void start()
    {
        emit notifier()->started(QStringLiteral("ftp://%1/%2").arg(m_host, m_remoteName));
        m_timer->start(g_timeout);
        m_control->connectToHost(m_host, g_ftpPort);
    }

private:
    // The order matters: the data socket's error handler compares with "less than eStored" to tell
    // whether the file has been handed over.
    enum EStep { eGreeting, eUser, ePassword, eType, ePassive, eStore, eStored, eDone };

    void send(const QString& line) { m_control->write((line + QStringLiteral("\r\n")).toUtf8()); }

    // Bytes arrive in arbitrary pieces, so an unfinished line stays in m_pending until the next
    // call. The loop also stops at eDone, because a reply may have ended the upload.
    void readReplies()
    {
        m_pending += m_control->readAll();
        for (qsizetype end = m_pending.indexOf('\n'); end >= 0 && m_step != eDone; end = m_pending.indexOf('\n')) {
            const QString line = QString::fromUtf8(m_pending.left(end)).trimmed();
            m_pending.remove(0, end + 1);
            if (line.size() < 3 || !line.left(3).toUInt())
                continue; // a middle line of a reply of several lines
            const int code = line.left(3).toInt();
            // "230-Welcome" opens a reply of several lines and "230 Logged in" closes it. Lines
            // with another code in between are skipped, and just the closing line reaches reply().
            if (line.size() > 3 && line[3] == QLatin1Char('-')) {
                if (!m_multiLine)
                    m_multiLine = code;
                continue;
            }
            if (m_multiLine && m_multiLine != code)
                continue;
            m_multiLine = 0;
            reply(code, line.mid(4));
        }
    }

    void reply(int code, const QString& text)
    {
        // In eStore a 1xx code is the go-ahead for the data, so it must get through. Once the data
        // is sent, a further one is dropped here.
        if (code >= 100 && code < 200 && m_step != eStore)
            return; // "wait a moment"
        const auto refused = [&](const QString& what) { fail(QStringLiteral("%1 (%2 %3)").arg(what).arg(code).arg(text)); };
        switch (m_step) {
        case eGreeting:
            if (code != 220)
                return refused(QObject::tr("the server does not take connections."));
            m_step = eUser;
            send(QStringLiteral("USER ") + m_user);
            return;
        case eUser:
            // 230 straight after the user name means that no password is wanted, so that step is
            // skipped.
            if (code == 230)
                return binaryType();
            if (code != 331)
                return refused(QObject::tr("the server refused the user name."));
            m_step = ePassword;
            send(QStringLiteral("PASS ") + m_password);
            return;
        case ePassword:
            if (code != 230 && code != 202)
                return refused(QObject::tr("the server refused the login."));
            return binaryType();
        case eType:
            if (code != 200)
                return refused(QObject::tr("the server cannot take binary files."));
            m_step = ePassive;
            send(QStringLiteral("PASV"));
            return;
        case ePassive:
            if (code != 227)
                return refused(QObject::tr("the server refused a passive connection."));
            return openData(text);
        case eStore:
            if (code == 125 || code == 150)
                return sendData();
            return refused(QObject::tr("the server refused to store the file."));
        case eStored:
            if (code != 226 && code != 250)
                return refused(QObject::tr("the server did not keep the file."));
            // The file is already confirmed by 226 or 250, so the answer to QUIT is not awaited.
            send(QStringLiteral("QUIT"));
            return done();
        case eDone:
            return;
        }
    }

    void binaryType()
    {
        m_step = eType;
        send(QStringLiteral("TYPE I"));
    }

    // Only the last two of the six numbers are used, as the high and low byte of the port:
    // "(127,0,0,1,4,1)" gives 4 * 256 + 1 = 1025. No match leaves -1, which fails the range test
    // just as port 0 does.
    void openData(const QString& text)
    {
        static const QRegularExpression numbers(QStringLiteral("(\\d+),(\\d+),(\\d+),(\\d+),(\\d+),(\\d+)"));
        const QRegularExpressionMatch match = numbers.match(text);
        const int high = match.hasMatch() ? match.captured(5).toInt() : -1;
        const int low = match.hasMatch() ? match.captured(6).toInt() : -1;
        if (high < 0 || high > 255 || low < 0 || low > 255 || (high == 0 && low == 0))
            return fail(QObject::tr("the server's passive address cannot be read."));
        m_dataSocket = new QTcpSocket(this);
        // STOR waits until the data connection stands. Until then the step remains ePassive.
        connect(m_dataSocket, &QAbstractSocket::connected, this, [this] {
            m_step = eStore;
            send(QStringLiteral("STOR ") + m_remoteName);
        });
        connect(m_dataSocket, &QAbstractSocket::errorOccurred, this, [this] {
            // The server closing the data connection after the file is no failure.
            if (m_step < eStored)
                fail(m_dataSocket->errorString());
        });
        m_dataSocket->connectToHost(m_control->peerAddress(), static_cast<quint16>(high * 256 + low));
    }

    void sendData()
    {
        if (m_step != eStore)
            return;
        // The step changes before the socket closes, so that its closing is not taken for a
        // failure.
        m_step = eStored;
        m_dataSocket->write(m_data);
        // Closes once everything is written: the end of the data is the end of the file.
        m_dataSocket->disconnectFromHost();
    }

    void done()
    {
        // Set before disconnecting, or the disconnected handler would report a failure after a
        // success.
        m_step = eDone;
        m_timer->stop();
        m_control->disconnectFromHost();
        emit notifier()->finished(true, QString());
        deleteLater();
    }

    // Later calls do nothing, so one upload gives one report. The step is set before abort(),
    // whose signals could otherwise lead back here.
    void fail(const QString& why)
    {
        if (m_step == eDone)
            return;
        m_step = eDone;
        m_timer->stop();
        m_control->abort();
        if (m_dataSocket)
            m_dataSocket->abort();
        deleteLater();
        reportFailure(QObject::tr("FTP Upload"),
            QObject::tr("The upload of \"%1\" to %2 did not succeed: %3").arg(m_remoteName, m_host, why));
    }

    QString m_host;
    QString m_user;
    QString m_password;
    QString m_remoteName;
    QByteArray m_data;
    QTcpSocket* m_control = nullptr;
    // Null until the server has accepted passive mode, hence the test in fail.
    QTcpSocket* m_dataSocket = nullptr;
    QTimer* m_timer = nullptr;
    QByteArray m_pending;
    // The code of the reply of several lines being read, or 0 when none is open.
    int m_multiLine = 0;
    EStep m_step = eGreeting;
};

QNetworkAccessManager* webAccess()
{
    // The manager dies with the application object. The QPointer then turns null, and a later
    // application gets a new one.
    static QPointer<QNetworkAccessManager> manager;
    if (!manager)
        manager = new QNetworkAccessManager(QCoreApplication::instance());
    return manager;
}

} // namespace

void setFtpPort(quint16 port)
{
    g_ftpPort = port;
}

quint16 ftpPort()
{
    return g_ftpPort;
}

void setTimeout(int milliseconds)
{
    g_timeout = milliseconds;
}

int timeout()
{
    return g_timeout;
}

CNotifier* notifier()
{
    static QPointer<CNotifier> one;
    if (!one)
        one = new CNotifier;
    // Repeated on each call, so a notifier made before the application existed is adopted by it
    // later.
    one->setParent(QCoreApplication::instance());
    return one;
}

bool startFtpUpload(const QString& host, const QString& user, const QString& password, const QString& remoteName,
    const QByteArray& data)
{
    // User and password may be empty, but host and remote name may not. True means only that the
    // upload has begun.
    if (!QCoreApplication::instance() || host.isEmpty() || remoteName.isEmpty() || !isSendable(host)
        || !isSendable(user) || !isSendable(password) || !isSendable(remoteName))
        return false;
    (new CFtpUpload(host, user, password, remoteName, data))->start();
    return true;
}

bool startHttpGet(const QUrl& address)
{
    const QString scheme = address.scheme().toLower();
    // Addresses with a user name or password in them are refused too.
    if (!QCoreApplication::instance() || !address.isValid() || address.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) || !address.userInfo().isEmpty())
        return false;
    QNetworkRequest request(address);
    request.setTransferTimeout(g_timeout);
    QNetworkReply* reply = webAccess()->get(request);
    // The query is left out of the announcement, as it may carry personal values.
    emit notifier()->started(address.toString(QUrl::RemoveQuery));
    const QString host = address.host();
    // What comes back is read and thrown away: nothing of it is shown or run.
    QObject::connect(reply, &QIODevice::readyRead, reply, [reply] { reply->readAll(); });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, host] {
        reply->deleteLater();
        if (reply->error() == QNetworkReply::NoError) {
            emit notifier()->finished(true, QString());
            return;
        }
        // The status is 0 when no HTTP answer came. A 404 is reported with its number and phrase,
        // a cancelled request as a time-out, and anything else in Qt's words.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QString why = status ? QObject::tr("the server answered %1 %2.")
                                         .arg(status)
                                         .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString())
                                   : reply->error() == QNetworkReply::OperationCanceledError
                ? QObject::tr("the server did not answer in time.")
                : reply->errorString();
        reportFailure(QObject::tr("HTTP Request"), QObject::tr("The request to %1 did not succeed: %2").arg(host, why));
    });
    return true;
}

} // namespace PageTransfer
