// SPDX-License-Identifier: MIT
#include "controls/Edit.h"

#include "controls/Cp1251.h"
#include "controls/EditAccessible.h"
#include "controls/Form.h"
#include "controls/Look.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

TEdit::TEdit(TForm &owner) : QLineEdit(owner.ClientWidget()), TControl(owner, *this, true)
{
    static const bool readAsEditBox = (QAccessible::installFactory(EditAccessible), true);
    Q_UNUSED(readAsEditBox);
    setFrame(false);
    setTextMargins(1, 1, 1, 1);
    // No length limit of our own: QLineEdit's default is 32767.
    connect(this, &QLineEdit::textChanged, this, [this] { TextChanged(); });
}

Text TEdit::Text() const
{
    ::Text text = FromQString(QLineEdit::text());
    if (text.size() > MaxTextLength)
        text.resize(MaxTextLength);
    return text;
}

void TEdit::SetText(std::string_view text)
{
    const QString converted = ToQString(text);
    if (converted != QLineEdit::text())
        setText(converted);
}

void TEdit::DrawOutside(QPainter &painter) const
{
    Look::DrawFrame3D(painter, geometry().adjusted(-1, -1, 1, 1), Look::ButtonShadow,
                      Look::ButtonHighlight);
}

// Qt tells a screen reader of the selection and the caret that a box sets as
// it takes the focus before it tells of the focus itself. Orca then takes
// the caret's news for the new focus, has nothing to say of an empty box and
// skips the focus that follows as already known; of a box with text it says
// the value before the name. So, while a screen reader listens, the box
// selects its text on a Tab only once the focus has been told (the form
// says when, before it handles the next key); it looks the same once it has.
void TEdit::focusInEvent(QFocusEvent *event)
{
    const Qt::FocusReason reason = event->reason();
    const bool selectsAll = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                            reason == Qt::ShortcutFocusReason;
    if (!selectsAll || !QAccessible::isActive()) {
        QLineEdit::focusInEvent(event);
        return;
    }
    QFocusEvent plain(event->type(), Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&plain);
    selectPending_ = true;
    // A focus that the form did not give is told once Qt is done with it.
    QMetaObject::invokeMethod(this, &TEdit::SelectAllTold, Qt::QueuedConnection);
}

void TEdit::FocusTold()
{
    SelectAllTold();
}

void TEdit::SelectAllTold()
{
    if (!selectPending_)
        return;
    selectPending_ = false;
    if (hasFocus() && !hasSelectedText())
        selectAll();
}

void TEdit::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    Look::DrawFrame3D(painter, rect(), Look::WindowFrame, Look::WindowFrame);
}

void TEdit::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    ClickOnRelease(*event);
}
