// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

// A stand-in for the program's main form: the same contract (constructed
// with an owner, shown by Show) with two controls to hold the focus.
class StandInForm : public QWidget
{
public:
    static constexpr int FormWidth = 320;
    static constexpr int FormHeight = 120;

    explicit StandInForm(QWidget *owner = nullptr) : QWidget(owner)
    {
        setWindowTitle(QStringLiteral("Stand-in form"));
        setGeometry(200, 103, FormWidth, FormHeight);
        button = new QPushButton(QStringLiteral("Button"), this);
        button->setObjectName(QStringLiteral("button"));
        button->setGeometry(8, 8, 100, 25);
        edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("edit"));
        edit->setGeometry(8, 48, 150, 20);
        button->setFocus();
    }

    void Show()
    {
        showNormal();
        activateWindow();
    }

    QPushButton *button;
    QLineEdit *edit;
};
