// SPDX-License-Identifier: MIT
#include "controls/Edit.h"

#include "controls/Cp1251.h"
#include "controls/Form.h"
#include "controls/Look.h"

#include <QMouseEvent>
#include <QPainter>

// A line edit registered as a control of its form: QLineEdit does the editing, while this code
// draws the frames, converts the text to and from code page 1251 and turns a mouse release into a
// click.
TEdit::TEdit(TForm &owner) : QLineEdit(owner.ClientWidget()), TControl(owner, *this, true)
{
    setFrame(false);
    // Keeps the text clear of the frame line that paintEvent draws.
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
    // Setting an equal text would still move the caret.
    if (converted != QLineEdit::text())
        setText(converted);
}

// geometry() is in the parent's coordinates, so painter must be the parent's too.
void TEdit::DrawOutside(QPainter &painter) const
{
    Look::DrawFrame3D(painter, geometry().adjusted(-1, -1, 1, 1), Look::ButtonShadow,
                      Look::ButtonHighlight);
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
