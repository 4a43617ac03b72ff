// SPDX-License-Identifier: MIT
#include "controls/Control.h"

#include "controls/Cp1251.h"
#include "controls/Form.h"

#include <QFontMetrics>
#include <QList>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>

// Ties a Qt widget to its form: the control registers itself when built, removes itself when
// destroyed and reports changes of bounds, visibility and availability in between. Most setters
// return early on an unchanged value, so the form hears only of real changes. Font and text meet
// in CoverText, which keeps to the control's own face until a character needs another.
TControl::TControl(TForm &owner, QWidget &self, bool canFocus)
    : owner_(owner), widget_(self), canFocus_(canFocus)
{
    widget_.setFocusPolicy(canFocus ? Qt::StrongFocus : Qt::NoFocus);
    // The derived part is not built yet, so a virtual call made on the control during registration
    // would not reach its overrides.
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
    // The flag changes before the form is told, so the form already sees this control as hidden
    // when it moves the focus, and Qt hides the widget only afterwards.
    visible_ = visible;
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
    coveredText_.clear(); // another face covers other characters
    ApplyFont();
    // This must follow ApplyFont, because the check reads the widget's current font. If it turns
    // merging on, FontChanged runs there and again below.
    CoverText(ShownText());
    FontChanged();
}

void TControl::ApplyFont()
{
    QFont font(ToQString(fontName_));
    font.setPixelSize(fontHeight_);
    // Once merging is on, it stays on through later font changes.
    font.setStyleStrategy(fontMerging_ ? QFont::PreferDefault : QFont::NoFontMerging);
    widget_.setFont(font);
}

void TControl::CoverText(const QString &text)
{
    if (fontMerging_)
        return;
    // The part of text that is new: what lies between the longest common
    // start and end with the text last found covered (whole characters, so
    // no surrogate pair is cut).
    const QStringView now(text), before(coveredText_);
    // Going from "abc" to "abXc" gives start 2 and end 1, so only "X" is looked up.
    qsizetype start = 0;
    const qsizetype shorter = std::min(now.size(), before.size());
    while (start < shorter && now[start] == before[start])
        ++start;
    qsizetype end = 0;
    // The bound shorter - start keeps the common end from overlapping the common start: "aa" to
    // "aaa" gives start 2, end 0 and one character to check.
    while (end < shorter - start && now[now.size() - 1 - end] == before[before.size() - 1 - end])
        ++end;
    if (start > 0 && now[start - 1].isHighSurrogate())
        --start;
    if (end > 0 && now[now.size() - end].isLowSurrogate())
        --end;
    const QFontMetrics metrics(widget_.font());
    // A text that only lost characters can leave nothing here, which counts as covered.
    const QList<uint> characters = now.sliced(start, now.size() - start - end).toUcs4();
    const bool covered = std::all_of(characters.begin(), characters.end(), [&](uint c) {
        return c < 0x20 || metrics.inFontUcs4(c); // control characters are not drawn
    });
    if (covered) {
        coveredText_ = text;
        return;
    }
    fontMerging_ = true;
    // A height of 0 means SetFont has given no font yet, so the widget's present font is kept and
    // only its strategy changes.
    if (fontHeight_ > 0) {
        ApplyFont();
    } else {
        QFont font = widget_.font();
        font.setStyleStrategy(QFont::PreferDefault);
        widget_.setFont(font);
    }
    FontChanged();
}

void TControl::SetName(std::string_view name)
{
    widget_.setObjectName(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
}

void TControl::SetAccessibleDescription(std::string_view description)
{
    widget_.setAccessibleDescription(ToQString(description));
}

QString TControl::CaptionText(std::string_view caption)
{
    return ToQString(caption).replace(QLatin1Char('&'), QLatin1String("&&"));
}

void TControl::ClickOnRelease(const QMouseEvent &event) const
{
    // The position is relative to the widget, so a press dragged outside before the release is no
    // click.
    if (event.button() == Qt::LeftButton && widget_.rect().contains(event.position().toPoint()))
        Click();
}
