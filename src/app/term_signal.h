// SIGTERM (a logout, a shutdown, kill) as an event of the message loop: the handler only writes
// a byte to a pipe, and the loop reads it and runs the given function, which closes the program
// the normal way.
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <functional>
#include <memory>

class TTermSignal : public QObject {
    Q_OBJECT
public:
    explicit TTermSignal(std::function<void()> onTerm, QObject* parent = nullptr);
    ~TTermSignal() override;

private:
    std::function<void()> onTerm_;
    std::unique_ptr<QSocketNotifier> notifier_;
};
