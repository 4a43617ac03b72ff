// SPDX-License-Identifier: MIT
#pragma once

#include "app/core/ExitCode.h"
#include "app/platform/QtStart.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

// The application object: exactly one per program, created before the main
// window and destroyed after it. It derives the program's title, owns the
// program's forms, shows the main form and runs the event loop, and is the
// last net for errors in the handling of any event.
class TApplication : public QtApplication
{
public:
    // Qt is started as QtStart.h says, the program's title standing for its
    // name.
    TApplication();
    ~TApplication() override;

    // Creates a form owned by the application, which destroys it in
    // DestroyForms. The first form created is the main form.
    template <class Form> Form &CreateForm();

    // Shows the main form in its normal state and runs the event loop until
    // the main form is closed; returns the exit code of a closed main form.
    ExitCode Run();

    // Destroys the forms, the main form first; the application object
    // itself goes next.
    void DestroyForms();

    bool notify(QObject *receiver, QEvent *event) override;

private:
    void AddForm(QWidget *form, std::function<void()> show);
    void ShowMainForm();

    std::vector<QPointer<QWidget>> forms_;
    QPointer<QWidget> mainForm_;
    std::function<void()> showMainForm_;
};

extern TApplication *Application;

template <class Form> Form &TApplication::CreateForm()
{
    auto form = std::make_unique<Form>(nullptr);
    Form *created = form.get();
    AddForm(created, [created] { created->Show(); });
    return *form.release();
}
