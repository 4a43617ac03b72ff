// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

#include <string_view>

class QWidget;

// Tells a screen reader a text that a window has just shown, where no focus
// moves to it: the number a button has put into a box, lines a button has
// made appear. Nothing is drawn. The window's accessible object gets a
// notification of its own, which shows itself with the text as its name each
// time; Orca speaks a notification as it shows, after what it is saying, and
// leaves the focus where it is.
class TAnnouncer : public QObject
{
public:
    // window: the window whose notification this is; it owns the announcer.
    explicit TAnnouncer(QWidget &window);

    // text: code page 1251. Nothing happens while no screen reader listens.
    void Announce(std::string_view text);

    const QString &Text() const { return text_; }
    QWidget &Window() const { return window_; }

private:
    QWidget &window_;
    QString text_;
};
