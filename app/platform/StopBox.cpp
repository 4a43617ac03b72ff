// SPDX-License-Identifier: MIT
#include "app/platform/StopBox.h"

#include "app/core/BoxTexts.h"
#include "app/core/LineBreaks.h"
#include "controls/Cp1251.h"
#include "controls/Look.h"
#include "controls/Scaling.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QShowEvent>
#include <QStringList>
#include <QStyle>

#include <algorithm>

namespace {
// What the box keeps clear of each edge of the screen's available area at
// 96 pixels per inch, for the window manager's frame.
constexpr int ScreenMargin = 8;
// The box is at least as wide as its caption needs in a title bar: the
// caption in the title font and this much beside it for the frame's icon and
// button, as Qt sizes its message boxes.
constexpr int CaptionRoom = 50;

// The widest a box may be on its screen.
int WidestBox(const QWidget &box)
{
    return box.screen()->availableGeometry().width() -
           2 * ScaleEdge(ScreenMargin, DisplayDensity());
}

int WidestLine(const QFontMetrics &metrics, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}
} // namespace

StopBox::StopBox(const Text &caption, const Text &text)
    : QMessageBox(QMessageBox::Critical, ToQString(caption), ToQString(text), QMessageBox::Ok),
      caption_(caption), text_(text)
{
    // A bound such as "<b>1</b>" is shown as typed, not as markup.
    setTextFormat(Qt::PlainText);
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
    // A message box's modality makes it a plain dialog again, so the frame
    // it asks for comes after.
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

// Qt's own sizing of a message box breaks a line at blanks only and lets a
// long word run out of the box; the box lays out its text itself when it is
// shown, and keeps to its size after.
bool StopBox::event(QEvent *event)
{
    if (event->type() != QEvent::LayoutRequest)
        return QMessageBox::event(event);
    const bool handled = QDialog::event(event);
    if (isVisible())
        FixSize();
    return handled;
}

// Nothing of the program's own may throw through Qt's handling of the box:
// without the memory for its lines the box keeps Qt's layout, and Ctrl+C
// copies nothing.
void StopBox::showEvent(QShowEvent *event)
{
    QMessageBox::showEvent(event);
    try {
        LayOut();
    } catch (...) {
        lines_.clear();
    }
    // Centred again, now that the box has its own size.
    if (!event->spontaneous() && !testAttribute(Qt::WA_Moved)) {
        adjustPosition(parentWidget());
        setAttribute(Qt::WA_Moved, false);
    }
}

void StopBox::keyPressEvent(QKeyEvent *event)
{
    if (!event->matches(QKeySequence::Copy)) {
        QMessageBox::keyPressEvent(event);
        return;
    }
    event->accept();
    try {
        const QList<QAbstractButton *> all = buttons();
        const Text button = all.isEmpty() ? Text() : FromQString(all.front()->text());
        QApplication::clipboard()->setText(ToQString(CopiedBoxText(caption_, text_, button)));
    } catch (...) {
    }
}

void StopBox::LayOut()
{
    auto *label = findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    QLayout *grid = layout();
    if (!label || !grid)
        return;
    label->setWordWrap(false);
    const QFontMetrics metrics = label->fontMetrics();
    const int widest = WidestBox(*this);
    // Beside its lines the box holds the icon, the label's and its own
    // margins; the screen leaves the lines the rest of its width.
    grid->activate();
    const int beside = grid->totalMinimumSize().width() - WidestLine(metrics, label->text());
    int greatest = GreatestLineWidth(metrics.averageCharWidth(), widest - beside);
    const RunWidth width = [&metrics](std::string_view run) {
        return metrics.horizontalAdvance(ToQString(run));
    };
    for (;;) {
        lines_ = BreakLines(text_, greatest, width);
        QStringList shown;
        for (const Text &line : lines_)
            shown << ToQString(DrawnPart(line));
        label->setText(shown.join(QLatin1Char('\n')));
        // A label may draw its text a pixel wider than the text's advance.
        grid->activate();
        const int over = grid->totalMinimumSize().width() - widest;
        if (over <= 0 || greatest == 1)
            break;
        greatest = std::max(1, greatest - over);
    }
    // A screen reader reads the text whole: a number broken over two lines
    // is still one number.
    label->setAccessibleName(ToQString(text_));
    FixSize();
}

void StopBox::FixSize()
{
    QLayout *grid = layout();
    if (!grid)
        return;
    grid->activate();
    const QSize needed = grid->totalMinimumSize();
    const QFontMetrics titleMetrics(QApplication::font("QMdiSubWindowTitleBar"));
    const int captionWidth =
        std::min(titleMetrics.horizontalAdvance(windowTitle()) + CaptionRoom, WidestBox(*this));
    setFixedSize(std::max(needed.width(), captionWidth), needed.height());
}
