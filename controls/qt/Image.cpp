// SPDX-License-Identifier: MIT
#include "controls/Image.h"

#include "controls/Form.h"
#include "controls/Picture.h"

#include <QMouseEvent>
#include <QPainter>

// Shows a loaded picture in the form's client area: LoadPicture stores it and requests a repaint,
// paintEvent draws it, and a mouse release goes on to ClickOnRelease.
TImage::TImage(TForm &owner) : QWidget(owner.ClientWidget()), TControl(owner, *this, false) {}

void TImage::LoadPicture(Pictures::Picture picture)
{
    picture_ = LoadResourcePixmap(picture);
    update();
}

void TImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Covers the whole box first, so it is filled even without a picture.
    painter.fillRect(rect(), palette().color(QPalette::Window));
    if (!picture_.isNull())
        painter.drawPixmap(0, 0, picture_);
}

void TImage::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    ClickOnRelease(*event);
}
