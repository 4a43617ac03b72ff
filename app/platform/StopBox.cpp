// SPDX-License-Identifier: MIT
#include "app/platform/StopBox.h"

#include "controls/Cp1251.h"
#include "controls/Look.h"

#include <QAbstractButton>
#include <QIcon>
#include <QStyle>

StopBox::StopBox(const Text &caption, const Text &text)
    : QMessageBox(QMessageBox::Critical, ToQString(caption), ToQString(text), QMessageBox::Ok)
{
    // The classic look of the program's own window, in which a push button
    // is grey with a black frame; a style does not pass on to the widgets
    // the box is made of, so each of them takes it.
    if (QStyle *style = Look::ClassicStyle()) {
        setStyle(style);
        for (QWidget *part : findChildren<QWidget *>())
            part->setStyle(style);
    }
    setPalette(Look::ClassicPalette());
    for (QAbstractButton *button : buttons())
        button->setIcon(QIcon());
}
