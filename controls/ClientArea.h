// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

// The inner widget of a form's scroll area and the parent of its controls.
// Besides the background it draws what lies outside a control's own
// rectangle: the sunken frame round each edit box.
class TClientArea : public QWidget
{
public:
    explicit TClientArea(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
