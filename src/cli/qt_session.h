// What a command that draws through Qt sets up first: the offscreen platform unless another is
// named, the handler that keeps Qt's chatter off stderr, the application object, and numbers
// written with a point. It lasts as long as the drawing.
#pragma once

#include <QGuiApplication>
#include <QPageSize>
#include <string>

class TCliQtSession {
public:
    TCliQtSession(char* program, QtMessageHandler quiet);
    TCliQtSession(const TCliQtSession&) = delete;
    TCliQtSession& operator=(const TCliQtSession&) = delete;

    // The paper named by --page, or the default one when none is named.
    static QPageSize Paper(const std::string& page);

private:
    // Sets the platform and the handler, before the application object is made; returns the
    // count of the arguments Qt sees, the program's name alone.
    static int Prepare(QtMessageHandler quiet);

    int argc_;
    char* argv_[2];
    QGuiApplication app_;
};
