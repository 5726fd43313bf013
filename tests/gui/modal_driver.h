// Acts on modal dialogs as a user would: waits, in the event loop, for a dialog to be shown
// and then runs the given steps on it.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

class TModalDriver {
public:
    // Runs act on the next modal widget of type T that becomes active.
    template <class T>
    void When(std::function<void(T*)> act) {
        auto timer = std::make_unique<QTimer>();
        QTimer* t = timer.get();
        t->setInterval(1);
        QObject::connect(t, &QTimer::timeout, [t, act] {
            if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
                t->stop();
                act(w);
            }
        });
        t->start();
        timers_.push_back(std::move(timer));
    }

    // Answers every message box with OK, keeping its text, until the driver goes.
    void AnswerMessages() {
        auto timer = std::make_unique<QTimer>();
        QTimer* t = timer.get();
        t->setInterval(1);
        QObject::connect(t, &QTimer::timeout, [this] {
            if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                messages.push_back({m->windowTitle(), m->text()});
                if (QAbstractButton* b = m->button(QMessageBox::Ok))
                    b->click();
                else
                    m->accept();
            }
        });
        t->start();
        timers_.push_back(std::move(timer));
    }

    struct Message {
        QString caption, text;
    };
    std::vector<Message> messages;

private:
    std::vector<std::unique_ptr<QTimer>> timers_;
};
