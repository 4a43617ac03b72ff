// SPDX-License-Identifier: MIT
#pragma once

// A fresh, shown and active main window for each test, and the control
// names the tests speak in.
#include "Unit1/Unit1.h"

#include <QApplication>
#include <QString>
#include <QTest>

#include <memory>

struct Form1Fixture
{
    std::unique_ptr<TForm1> form;

    // Creates and shows the window; false when it did not become active.
    bool Open()
    {
        form = std::make_unique<TForm1>();
        form->Show();
        return QTest::qWaitForWindowActive(form.get());
    }

    void Close() { form.reset(); }

    // The member name of the control that owns this widget.
    QString NameOf(const QWidget *widget) const
    {
        TForm1 &f = *form;
        const std::pair<const TControl *, const char *> names[] = {
            {f.BitBtn1, "BitBtn1"}, {f.BitBtn2, "BitBtn2"}, {f.Bevel1, "Bevel1"},
            {f.Image1, "Image1"},   {f.Edit1, "Edit1"},     {f.Label1, "Label1"},
            {f.Label2, "Label2"},   {f.Edit2, "Edit2"},     {f.CheckBox1, "CheckBox1"},
            {f.Button1, "Button1"}, {f.Bevel2, "Bevel2"},   {f.Label3, "Label3"},
            {f.Label4, "Label4"},   {f.Label5, "Label5"},   {f.Label6, "Label6"},
            {f.Label7, "Label7"},   {f.Button2, "Button2"},
        };
        for (const auto &[control, name] : names)
            if (control && &control->Widget() == widget)
                return QString::fromLatin1(name);
        return widget ? QStringLiteral("<other>") : QStringLiteral("<none>");
    }

    TControl *ByName(const QString &name) const
    {
        for (TControl *control : form->Controls())
            if (NameOf(&control->Widget()) == name)
                return control;
        return nullptr;
    }

    // The name of the control that has the keyboard focus, as Qt sees it.
    QString Focused() const { return NameOf(QApplication::focusWidget()); }
};
