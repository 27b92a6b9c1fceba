// dnInstanz: one running program per user. The first start takes a lock file and listens on a
// local socket, both named after the user and the settings folder (InstanzName) and kept in the
// user's runtime folder, where only the user may reach them. A second start finds the lock taken,
// sends its project file (dnUebergabe.h) to the socket, waits for the receipt and ends.
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class TEinzelInstanz : public QObject {
    Q_OBJECT
  public:
    // Names from the settings folder of the user (DruckTxtDir once the paths are set).
    explicit TEinzelInstanz(const QString& DatenOrdner, QObject* parent = nullptr);
    ~TEinzelInstanz() override;

    // True when this is the first instance: the lock is now held and the socket listens. A lock
    // file that cannot be created at all (no runtime folder) also makes the first instance.
    bool Erste();

    // Second instance: hands FileName (may be empty) to the running program; true when it took
    // it. A first instance that is still starting gets a few seconds to open its socket.
    bool Uebergeben(const QString& FileName, int WarteMs = 5000);

    // The files received so far and not yet taken; the receiver takes them once it is ready.
    QStringList Nimm();

    QString LockPfad() const { return FLockPfad; }
    QString SocketPfad() const { return FSocketPfad; }

  signals:
    // A second start handed over a file (empty: only bring the window to the front).
    void Erhalten();

  private:
    void NeueVerbindung();

    QString FLockPfad;
    QString FSocketPfad;
    std::unique_ptr<QLockFile> FLock;
    QLocalServer FServer;
    QStringList FEingang;
};
