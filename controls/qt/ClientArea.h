// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class TForm;

// The inner widget of a form's scroll area and the parent of its controls.
// Besides the background it draws what a control shows outside its own
// rectangle, such as the sunken frame round an edit box.
class TClientArea : public QWidget
{
public:
    explicit TClientArea(const TForm &form);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const TForm &form_;
};
