// SPDX-License-Identifier: MIT
#include "controls/Control.h"

#include "controls/Cp1251.h"
#include "controls/Form.h"

#include <QFontMetrics>
#include <QList>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>

// Ties a widget to its form: the constructor registers the control, the destructor takes it off
// again, and the setters change the widget and tell the form, which then moves the focus or
// updates the scroll range. Visibility, enabling and font are also kept here, so that a setter can
// return early when nothing changes.
TControl::TControl(TForm &owner, QWidget &self, bool canFocus)
    : owner_(owner), widget_(self), canFocus_(canFocus)
{
    widget_.setFocusPolicy(canFocus ? Qt::StrongFocus : Qt::NoFocus);
    owner_.InsertControl(*this);
}

TControl::~TControl()
{
    owner_.RemoveControl(*this);
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    const QRect bounds(left, top, width, height);
    if (bounds == widget_.geometry())
        return;
    widget_.setGeometry(bounds);
    owner_.ControlBoundsChanged(*this);
}

int TControl::Left() const
{
    return widget_.x();
}

int TControl::Top() const
{
    return widget_.y();
}

int TControl::Width() const
{
    return widget_.width();
}

int TControl::Height() const
{
    return widget_.height();
}

void TControl::SetVisible(bool visible)
{
    if (visible == visible_)
        return;
    visible_ = visible;
    // Before the widget is hidden, because Qt moves the focus off a widget being hidden by itself
    // and the form has to choose first.
    if (!visible)
        owner_.ControlUnavailable(*this);
    widget_.setVisible(visible);
    owner_.ControlBoundsChanged(*this);
}

void TControl::SetEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    if (!enabled)
        owner_.ControlUnavailable(*this);
    widget_.setEnabled(enabled);
    EnabledChanged();
}

void TControl::SetFont(std::string_view name, int height)
{
    if (name == fontName_ && height == fontHeight_)
        return;
    fontName_ = name;
    fontHeight_ = height;
    ApplyFont();
    CoverText(ShownText());
    FontChanged();
}

void TControl::ApplyFont()
{
    QFont font(ToQString(fontName_));
    font.setPixelSize(fontHeight_);
    font.setStyleStrategy(fontMerging_ ? QFont::PreferDefault : QFont::NoFontMerging);
    widget_.setFont(font);
}

// Turns font merging on, and leaves it on, once the font lacks a character of the text; until then
// no glyphs are borrowed from other fonts.
void TControl::CoverText(const QString &text)
{
    if (fontMerging_)
        return;
    const QFontMetrics metrics(widget_.font());
    const QList<uint> characters = text.toUcs4();
    const bool covered = std::all_of(characters.begin(), characters.end(), [&](uint c) {
        return c < 0x20 || metrics.inFontUcs4(c); // control characters are not drawn
    });
    if (covered)
        return;
    fontMerging_ = true;
    // Without a height there is no font of ours to apply, so only the strategy of the widget's
    // present font changes.
    if (fontHeight_ > 0) {
        ApplyFont();
    } else {
        QFont font = widget_.font();
        font.setStyleStrategy(QFont::PreferDefault);
        widget_.setFont(font);
    }
    FontChanged();
}

void TControl::SetAccessibleName(std::string_view name)
{
    widget_.setAccessibleName(ToQString(name));
}

void TControl::SetAccessibleDescription(std::string_view description)
{
    widget_.setAccessibleDescription(ToQString(description));
}

// Qt reads a single & in a caption as a shortcut mark, so "R&D" is passed as "R&&D" to show as
// written.
QString TControl::CaptionText(std::string_view caption)
{
    return ToQString(caption).replace(QLatin1Char('&'), QLatin1String("&&"));
}

// The widget that took the press also gets the release, so the position may lie outside it; that
// is no click.
void TControl::ClickOnRelease(const QMouseEvent &event) const
{
    if (event.button() == Qt::LeftButton && widget_.rect().contains(event.position().toPoint()))
        Click();
}
