// tsQt: helpers of the Qt tests: the application object, answering modal windows while they run
// (the modal-dialog helper), key strokes, an active window, the texts of visible buttons, the
// screenshot folder, readable texts in failure messages.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QDialog>
#include <QDir>
#include <QPointer>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <ostream>

// QString values in failure messages as readable text.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

// The Qt test main creates the application before any test; this remains for code that runs
// before it (or without it).
inline void EnsureQtApp()
{
    if (QApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "drenova_ui_test";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

// The texts of the window's visible buttons.
inline QStringList ButtonTexts(QWidget* w)
{
    QStringList r;
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
        if (b->isVisibleTo(w)) r << b->text();
    return r;
}

// <build folder>/screenshots (the test binaries live two folders below the build folder), made
// when it does not exist yet: tests run in any order.
inline QString ScreenshotDir()
{
    const QString Dir =
        QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../../screenshots")).absolutePath();
    QDir().mkpath(Dir);
    return Dir;
}

// Calls f with the modal window as soon as one runs (polling for up to five seconds).
inline void OnModal(std::function<void(QWidget*)> f)
{
    auto* t = new QTimer;
    t->setInterval(10);
    QObject::connect(t, &QTimer::timeout, [t, f, n = 0]() mutable {
        QWidget* w = QApplication::activeModalWidget();
        if (w || ++n > 500) {
            t->stop();
            t->deleteLater();
            if (!w) return;
            QPointer<QWidget> guard(w);
            f(w);
            // A dialog the callback failed to close would block the test for ever: close it
            // after a while, so that the test fails instead of hanging.
            QTimer::singleShot(3000, [guard] {
                if (auto* d = qobject_cast<QDialog*>(guard.data()); d && d->isVisible()) d->reject();
            });
        }
    });
    t->start();
}

// Key strokes as the window system delivers them: press and release, with the character typed.
inline void KeyClick(QWidget* w, int key, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

inline void KeyClicks(QWidget* w, const QString& s)
{
    for (QChar c : s)
        KeyClick(w, c.toUpper().unicode(), QString(c));
}

// Shows the form and waits until it is the active window; false when it never became active.
inline bool ShowActive(QWidget* form)
{
    form->show();
    QApplication::setActiveWindow(form);
    for (int i = 0; i < 200 && !form->isActiveWindow(); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return form->isActiveWindow();
}

// Standard output of a program run to its end (empty when it does not end within 30 seconds).
inline QString Werkzeug(const QString& prog, const QStringList& args)
{
    QProcess p;
    p.start(prog, args);
    if (!p.waitForFinished(30000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}
