// SPDX-License-Identifier: MIT
#pragma once

#include "app/platform/StopBox.h"
#include "controls/Cp1251.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <utility>
#include <vector>

// What a modal box showed before the watch answered it.
struct SeenBox
{
    bool isMessageBox = false;
    QString caption;
    QString text;      // the program's boxes: their lines joined
    QStringList lines; // the program's boxes: the lines as laid out
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QMessageBox::StandardButton> buttons; // NoButton for a button of its own
    bool buttonPictures = false;                // a button carries a picture beside its caption
    bool ownerless = false;
    bool applicationModal = false;
    bool staysOnTop = false;
};

// Polls for a modal box while it lives: the program's boxes are modal and
// open inside a handler, so nothing else would return to the test. Each box
// is noted, whileShown (when given) runs while it is up, and then it is
// answered with OK, or closed when it has no OK.
class BoxWatch
{
public:
    static constexpr int PollMs = 10;

    explicit BoxWatch(std::function<void()> whileShown = {}) : whileShown_(std::move(whileShown))
    {
        timer_.setInterval(PollMs);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
        timer_.start();
    }

    // The boxes seen so far, oldest first.
    const std::vector<SeenBox> &Seen() const { return seen_; }

    // The boxes seen since the last call, oldest first.
    std::vector<SeenBox> Take() { return std::exchange(seen_, {}); }

private:
    void Answer()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        SeenBox box;
        box.caption = modal->windowTitle();
        box.ownerless = modal->parentWidget() == nullptr;
        box.applicationModal = modal->windowModality() == Qt::ApplicationModal;
        box.staysOnTop = modal->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        auto *message = qobject_cast<QMessageBox *>(modal);
        if (message) {
            box.isMessageBox = true;
            box.text = message->text();
            if (auto *stop = dynamic_cast<StopBox *>(message); stop && !stop->Lines().empty()) {
                for (const Text &line : stop->Lines())
                    box.lines << ToQString(line);
                box.text = box.lines.join(QString());
            }
            box.icon = message->icon();
            for (QAbstractButton *button : message->buttons()) {
                box.buttons << message->standardButton(button);
                box.buttonPictures = box.buttonPictures || !button->icon().isNull();
            }
        }
        seen_.push_back(box);
        if (whileShown_)
            whileShown_();
        if (!message)
            modal->close();
        else if (QAbstractButton *ok = message->button(QMessageBox::Ok))
            ok->click();
        else
            message->reject();
    }

    QTimer timer_;
    std::function<void()> whileShown_;
    std::vector<SeenBox> seen_;
};
