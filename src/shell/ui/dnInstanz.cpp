/*
 * Decides at start whether this process is the user's first by trying to take a lock file, and
 * passes a project file from a later process to the first over a local socket. The constructor
 * derives both paths, Erste() takes the lock and opens the socket, and Uebergeben() is the sending
 * side, for a process whose Erste() returned false. On the receiving side a connection collects
 * bytes until the message is whole, sends back a receipt byte, queues the file in FEingang and
 * emits Erhalten(), after which Nimm() empties the queue.
 */
#include "dnInstanz.h"

#include "dnMainStart.h"
#include "dnUebergabe.h"
#include "plQStr.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <unistd.h>

namespace {

// A second start that connects but never finishes its message is dropped after this time.
constexpr int cNachrichtMs = 10000;

QString LaufzeitOrdner()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QDir::tempPath();
    return dir;
}

} // namespace

TEinzelInstanz::TEinzelInstanz(const QString& DatenOrdner, QObject* parent) : QObject(parent)
{
    const QString name = Q(InstanzName(S(DatenOrdner), getuid()));
    const QString dir = LaufzeitOrdner();
    FLockPfad = dir + QLatin1Char('/') + name + QStringLiteral(".lock");
    FSocketPfad = dir + QLatin1Char('/') + name + QStringLiteral(".sock");
    FServer.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&FServer, &QLocalServer::newConnection, this, &TEinzelInstanz::NeueVerbindung);
}

TEinzelInstanz::~TEinzelInstanz()
{
    FServer.close();
    if (FLock) FLock->unlock();
}

bool TEinzelInstanz::Erste()
{
    FLock = std::make_unique<QLockFile>(FLockPfad);
    // A lock is stale only when its process is gone, never by its age: the program runs for days.
    FLock->setStaleLockTime(0);
    if (!FLock->tryLock(0)) {
        if (FLock->error() == QLockFile::LockFailedError) return false;
        FLock.reset(); // no lock file possible: run as the first instance, without a socket
        return true;
    }
    // The lock is ours, so a socket file left behind belongs to a program that ended.
    QLocalServer::removeServer(FSocketPfad);
    FServer.listen(FSocketPfad);
    return true;
}

bool TEinzelInstanz::Uebergeben(const QString& FileName, int WarteMs)
{
    QElapsedTimer uhr;
    uhr.start();
    QLocalSocket s;
    for (;;) {
        s.connectToServer(FSocketPfad);
        // The wait shrinks with the time used: of 5000 ms with 1200 gone, 3800 remain. qMax keeps
        // it at 1 or more, because -1 would mean waiting without a limit.
        if (s.waitForConnected(qMax(1, WarteMs - static_cast<int>(uhr.elapsed())))) break;
        if (uhr.elapsed() >= WarteMs) return false;
        QThread::msleep(100);
    }
    const std::string msg = UebergabeKodieren(S(FileName));
    s.write(msg.data(), static_cast<qint64>(msg.size()));
    if (!s.waitForBytesWritten(WarteMs)) return false;
    while (s.bytesAvailable() < 1)
        if (!s.waitForReadyRead(WarteMs)) return false;
    char quittung = 0;
    return s.read(&quittung, 1) == 1 && quittung == cUebergabeQuittung;
}

QStringList TEinzelInstanz::Nimm()
{
    QStringList r;
    r.swap(FEingang);
    return r;
}

void TEinzelInstanz::NeueVerbindung()
{
    while (QLocalSocket* s = FServer.nextPendingConnection()) {
        // The message may arrive in several pieces, so the buffer has to outlive a single
        // readyRead; the lambda below shares its ownership.
        auto puffer = std::make_shared<TUebergabePuffer>();
        connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        // With the socket as context object the timer is dropped when the socket is deleted first.
        QTimer::singleShot(cNachrichtMs, s, [s] { s->abort(); });
        connect(s, &QLocalSocket::readyRead, this, [this, s, puffer] {
            const QByteArray b = s->readAll();
            switch (puffer->Hinzu(std::string_view(b.constData(), static_cast<std::size_t>(b.size())))) {
            case TUebergabePuffer::uzUnvollstaendig:
                return;
            case TUebergabePuffer::uzFehler:
                s->abort();
                return;
            case TUebergabePuffer::uzFertig:
                break;
            }
            s->write(&cUebergabeQuittung, 1);
            s->flush();
            s->disconnectFromServer();
            // Queued before the signal, so that a slot calling Nimm() at once finds the file.
            FEingang << Q(*puffer->Datei());
            emit Erhalten();
        });
    }
}
