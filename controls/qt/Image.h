// SPDX-License-Identifier: MIT
#pragma once

#include "controls/Control.h"

#include <QPixmap>
#include <QWidget>

#include "resources/Pictures.h"

// A picture box: the picture at its natural size from the top-left corner,
// neither stretched nor centred; the rest of the box shows the form's
// background.
class TImage : public QWidget, public TControl
{
public:
    explicit TImage(TForm &owner);

    // Loads the picture; a missing one leaves the box empty.
    void LoadPicture(Pictures::Picture picture);
    const QPixmap &Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPixmap picture_;
};
