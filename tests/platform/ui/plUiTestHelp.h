// Helpers of the Qt tests of the platform layer: the application object and answering modal
// windows while they run.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

inline void EnsureQtApp()
{
    if (QApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "drenova_ui_test";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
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

inline void PressKey(QWidget* w, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}
