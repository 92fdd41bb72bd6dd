#pragma once
// Tells the main window that the session or the process is being ended:
// SIGTERM, SIGHUP and SIGINT, and the session manager's request to save.

#include <QObject>

class QSocketNotifier;

class SessionEndWatcher : public QObject {
    Q_OBJECT
public:
    // Installs the signal handlers; one watcher per process.
    explicit SessionEndWatcher(QObject* parent = nullptr);
    ~SessionEndWatcher() override;

signals:
    void session_ending();

private:
    QSocketNotifier* notifier_ = nullptr;
};
