// SPDX-License-Identifier: MIT
#include "controls/Form.h"

#include "controls/Announcer.h"
#include "controls/ClientArea.h"
#include "controls/Control.h"
#include "controls/Cp1251.h"
#include "controls/Look.h"
#include "controls/Picture.h"
#include "controls/Scaling.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace {
// Qt presents a plain top-level widget to a screen reader as a filler, the
// role of an area inside a window; a form is a window of its own.
QAccessibleInterface *FormAccessible(const QString &, QObject *object)
{
    if (auto *form = dynamic_cast<TForm *>(object))
        return new QAccessibleWidget(form, QAccessible::Window);
    return nullptr;
}
} // namespace

TForm::TForm(QWidget *owner)
    : QWidget(owner, Qt::Window), scrollArea_(new QScrollArea(this)),
      client_(new TClientArea(*this)), announcer_(new TAnnouncer(*this))
{
    // A static, so the first form installs the factory and later forms do not install it again.
    static const bool accessibleAsWindow = (QAccessible::installFactory(FormAccessible), true);
    Q_UNUSED(accessibleAsWindow);
    if (QStyle *style = Look::ClassicStyle()) {
        // A style set on a widget does not pass to its children, so the scroll area and both
        // scroll bars are given it one by one.
        setStyle(style);
        scrollArea_->setStyle(style);
        scrollArea_->horizontalScrollBar()->setStyle(style);
        scrollArea_->verticalScrollBar()->setStyle(style);
    }
    setPalette(Look::ClassicPalette());
    setAutoFillBackground(true);

    scrollArea_->setFrameShape(QFrame::NoFrame);
    // The client fills the viewport when there is room; its minimum size, set by
    // UpdateScrollRange, decides when scroll bars appear.
    scrollArea_->setWidgetResizable(true);
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    scrollArea_->horizontalScrollBar()->setFocusPolicy(Qt::NoFocus);
    scrollArea_->verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    scrollArea_->viewport()->setAutoFillBackground(true);
    scrollArea_->setWidget(client_);
    scrollArea_->installEventFilter(this);
    client_->setFocusPolicy(Qt::NoFocus);
    client_->setMinimumSize(0, 0);
}

void TForm::Announce(std::string_view text)
{
    announcer_->Announce(text);
}

TForm::~TForm()
{
    // The controls unregister themselves while they are destroyed; they must
    // go while this form's members still exist.
    destroying_ = true;
    focused_ = nullptr;
    // Takes the client and the controls inside it along. Left to QWidget's destructor, they would
    // call RemoveControl after controls_ was gone.
    delete scrollArea_;
}

void TForm::SetCaption(std::string_view caption)
{
    const QString title = ToQString(caption);
    if (title != windowTitle())
        setWindowTitle(title);
}

std::string TForm::Caption() const
{
    return FromQString(windowTitle());
}

void TForm::LoadIcon(std::string_view resourcePath)
{
    setWindowIcon(QIcon(LoadResourcePixmap(resourcePath)));
}

// The size includes the window frame, which resize does not count, hence the subtraction. The
// position is also stored, for Left, Top and Show to use while the form is hidden.
void TForm::SetBounds(int left, int top, int outerWidth, int outerHeight)
{
    left_ = left;
    top_ = top;
    move(left, top);
    resize(std::max(0, outerWidth - FrameWidth), std::max(0, outerHeight - FrameHeight));
}

int TForm::Left() const
{
    return isVisible() ? frameGeometry().x() : left_;
}

int TForm::Top() const
{
    return isVisible() ? frameGeometry().y() : top_;
}

void TForm::SetWidth(int outerWidth)
{
    resize(std::max(0, outerWidth - FrameWidth), height());
}

// Takes a width in design pixels and scales it by the density that Loaded has found; SetWidth
// takes real pixels.
void TForm::SetDesignWidth(int outerWidth)
{
    SetWidth(ScaleExtent(left_, outerWidth, pixelsPerInch_));
}

int TForm::Width() const
{
    return width() + FrameWidth;
}

void TForm::SetHeight(int outerHeight)
{
    resize(width(), std::max(0, outerHeight - FrameHeight));
}

int TForm::Height() const
{
    return height() + FrameHeight;
}

void TForm::Show()
{
    // Before anything is visible, so that the form first appears with its scaled size and fonts.
    Loaded();
    const bool wasVisible = isVisible();
    if (!wasVisible)
        move(left_, top_);
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    show();
    if (wasVisible) // a window shown for the first time is on top already
        raise();
    activateWindow();
    // A form shown again keeps the control that had the focus.
    if (!focused_)
        SelectFirst();
}

QWidget *TForm::ActiveControl() const
{
    return focused_ ? &focused_->Widget() : nullptr;
}

void TForm::FocusControl(TControl &control)
{
    // The Tab reason makes a line edit select its whole text, as if the user had tabbed into it.
    if (control.CanFocus() && control.Visible() && control.Enabled())
        Focus(control, Qt::TabFocusReason);
}

// Holds hidden and disabled controls and those that are no tab stops too; the callers filter. The
// stable sort leaves equal tab orders in order of creation: A, B and C with orders 2, 0 and 0 give
// B, C, A.
std::vector<TControl *> TForm::TabList() const
{
    std::vector<TControl *> list;
    std::copy_if(controls_.begin(), controls_.end(), std::back_inserter(list),
                 [](const TControl *c) { return c->CanFocus(); });
    std::stable_sort(list.begin(), list.end(), [](const TControl *a, const TControl *b) {
        return a->TabOrder() < b->TabOrder();
    });
    return list;
}

QWidget *TForm::ClientWidget() const
{
    return client_;
}

// The furthest right and bottom edges of the controls: a single one at 96, 64 of size 137 by 17
// gives 233 by 81. With no controls it is 0 by 0.
QSize TForm::ScrollRange() const
{
    QSize range(0, 0);
    for (const TControl *control : controls_)
        range = range.expandedTo(
            QSize(control->Left() + control->Width(), control->Top() + control->Height()));
    return range;
}

void TForm::Loaded()
{
    if (loaded_)
        return;
    // Set before scaling, so a second Show cannot scale again, and from here on
    // ControlBoundsChanged keeps the scroll range up to date.
    loaded_ = true;
    const int density = DisplayDensity();
    if (density != DesignDensity)
        Scale(density);
    pixelsPerInch_ = density;
    // After scaling, so that each control finds its final bounds and font.
    for (TControl *control : controls_)
        control->Loaded();

    const std::vector<TControl *> tabList = TabList();
    for (std::size_t i = 1; i < tabList.size(); ++i)
        QWidget::setTabOrder(&tabList[i - 1]->Widget(), &tabList[i]->Widget());
    UpdateScrollRange();
    UpdateActiveButtons();
}

// Scales edges, not sizes: two controls that meet at x = 100 both get ScaleEdge(100) and still
// meet, whatever the rounding. The four edges are read before SetBounds changes them. The form
// keeps its position and only its extent is scaled.
void TForm::Scale(int density)
{
    for (TControl *control : controls_) {
        const int left = ScaleEdge(control->Left(), density);
        const int top = ScaleEdge(control->Top(), density);
        const int right = ScaleEdge(control->Left() + control->Width(), density);
        const int bottom = ScaleEdge(control->Top() + control->Height(), density);
        control->SetBounds(left, top, right - left, bottom - top);
        if (control->FontHeight() > 0)
            control->SetFont(control->FontName(), ScaleFontHeight(control->FontHeight(), density));
    }
    SetBounds(left_, top_, ScaleExtent(left_, Width(), density),
              ScaleExtent(top_, Height(), density));
}

// Runs from TControl's constructor, while the derived control is still being built, so it may use
// no more than its widget. The event filter brings the control's keys and focus changes to
// eventFilter.
void TForm::InsertControl(TControl &control)
{
    controls_.push_back(&control);
    QWidget &widget = control.Widget();
    if (QStyle *style = Look::ClassicStyle())
        widget.setStyle(style);
    widget.installEventFilter(this);
}

void TForm::RemoveControl(TControl &control)
{
    std::erase(controls_, &control);
    // Leaves no pointer to a control that is being destroyed.
    if (focused_ == &control)
        focused_ = nullptr;
}

void TForm::ControlBoundsChanged(TControl &)
{
    // Before loading the work would be wasted, as Loaded does it once for all the controls.
    if (destroying_ || !loaded_)
        return;
    UpdateScrollRange();
    // The client paints the frames outside the edit boxes, so it must repaint where a box was and
    // where it is now.
    client_->update();
}

void TForm::ControlUnavailable(TControl &control)
{
    if (destroying_ || focused_ != &control)
        return;
    // Decide ourselves where the focus goes before Qt would: the next control
    // after this one in tab order that can take it, preferring tab stops.
    const std::vector<TControl *> list = TabList();
    const auto at = std::find(list.begin(), list.end(), &control);
    const std::size_t start = at == list.end() ? list.size() - 1 : at - list.begin();
    // The first pass takes tab stops only, the second any control that can have the focus.
    for (bool tabStopsOnly : {true, false}) {
        // Stops one short of the full circle, so the control that is going away is not chosen:
        // with four in the list and this one at index 2, it tries 3, 0 and 1.
        for (std::size_t step = 1; step < list.size(); ++step) {
            TControl *next = list[(start + step) % list.size()];
            if (next->Visible() && next->Enabled() && (next->TabStop() || !tabStopsOnly)) {
                Focus(*next, Qt::OtherFocusReason);
                return;
            }
        }
    }
    // Nothing else can take the focus, so the form has no focused control and the default button
    // becomes the active one.
    focused_ = nullptr;
    control.Widget().clearFocus();
    UpdateActiveButtons();
}

TControl *TForm::FindControl(const QObject *widget) const
{
    const auto at = std::find_if(controls_.begin(), controls_.end(),
                                 [widget](const TControl *c) { return &c->Widget() == widget; });
    return at == controls_.end() ? nullptr : *at;
}

void TForm::UpdateScrollRange()
{
    const QSize range = ScrollRange();
    if (client_->minimumSize() == range)
        return;
    client_->setMinimumSize(range);
    // The scroll area lays its widget out again on a layout request.
    QEvent request(QEvent::LayoutRequest);
    // Sent and not posted, so the scroll bars have their new ranges when this returns and
    // ScrollInView can rely on them.
    QCoreApplication::sendEvent(scrollArea_, &request);
}

void TForm::SelectNext(TControl *from, bool forward, Qt::FocusReason reason)
{
    const std::vector<TControl *> list = TabList();
    if (list.empty())
        return;
    const std::size_t count = list.size();
    const auto at = std::find(list.begin(), list.end(), from);
    // With no control focused, Tab starts at the first and Shift+Tab at the last.
    const std::size_t start = at != list.end() ? at - list.begin() : forward ? count - 1 : 0;
    // Goes the full circle, back to from itself, so a lone tab stop gets the focus again; if none
    // qualifies, the focus stays. Going back, count is added first because the subtraction is
    // unsigned: with three controls and start 0, the first step gives (0 + 3 - 1) % 3 = 2.
    for (std::size_t step = 1; step <= count; ++step) {
        TControl *next = list[forward ? (start + step) % count : (start + count - step) % count];
        if (next->TabStop() && next->Visible() && next->Enabled()) {
            Focus(*next, reason);
            return;
        }
    }
}

void TForm::SelectFirst()
{
    SelectNext(nullptr, true, Qt::ActiveWindowFocusReason);
}

void TForm::Focus(TControl &control, Qt::FocusReason reason)
{
    // Set first, because setFocus can deliver FocusIn at once and come back through eventFilter.
    focused_ = &control;
    control.Widget().setFocus(reason);
    control.FocusTold();
    // Called directly too, since in a window that is not active setFocus delivers no FocusIn yet.
    ControlFocused(control);
}

// Reached from Focus and from the FocusIn event, so a focus set by a mouse click is followed as
// well.
void TForm::ControlFocused(TControl &control)
{
    focused_ = &control;
    UpdateActiveButtons();
    ScrollInView(control);
}

void TForm::ScrollInView(const TControl &control)
{
    // The whole rectangle, not only an edit box's caret, which is all that
    // QScrollArea::ensureWidgetVisible would bring into view.
    const QRect bounds = control.Widget().geometry();
    const QSize view = scrollArea_->viewport()->size();
    // Moves the bar only as far as needed. With value 0 and extent 100, a control from 90 to 119
    // gives min(90, 20) = 20, which shows 20 to 119. One from 90 to 249 is larger than the view
    // and gives 90, so its start is shown.
    const auto scroll = [](QScrollBar *bar, int first, int last, int extent) {
        if (first < bar->value())
            bar->setValue(first);
        else if (last >= bar->value() + extent)
            bar->setValue(std::min(first, last + 1 - extent));
    };
    scroll(scrollArea_->horizontalScrollBar(), bounds.left(), bounds.right(), view.width());
    scroll(scrollArea_->verticalScrollBar(), bounds.top(), bounds.bottom(), view.height());
}

// A focused button is the active one; with the focus elsewhere it is the default button.
// ClickActiveButton presses what is chosen here.
void TForm::UpdateActiveButtons()
{
    const TControl *focusedButton = focused_ && focused_->CanBeActive() ? focused_ : nullptr;
    for (TControl *control : controls_) {
        if (control->CanBeActive())
            control->SetActive(focusedButton ? control == focusedButton : control->DefaultButton());
    }
}

void TForm::ClickActiveButton()
{
    for (TControl *control : controls_) {
        if (control->Active() && control->Visible() && control->Enabled()) {
            control->Press();
            // Leaves the loop at once, as what Press sets off may change controls_.
            return;
        }
    }
}

// True means the key is used up and the widget never sees it. That holds for Ctrl+Tab, Alt+Enter
// and Escape too, though they do nothing here.
bool TForm::KeyPress(TControl &control, QKeyEvent &event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    switch (event.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (!(modifiers & Qt::ControlModifier)) {
            const bool back = event.key() == Qt::Key_Backtab || (modifiers & Qt::ShiftModifier);
            SelectNext(&control, !back, back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        }
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!(modifiers & Qt::AltModifier))
            ClickActiveButton();
        return true;
    case Qt::Key_Escape:
        return true;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        // A control that needs the arrows for itself gets them; from the others Right and Down go
        // forward, Left and Up back.
        if (control.KeepsArrowKeys())
            return false;
        SelectNext(&control, event.key() == Qt::Key_Right || event.key() == Qt::Key_Down,
                   Qt::TabFocusReason);
        return true;
    default:
        return false;
    }
}

void TForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The scroll area is in no layout, so it has to be fitted to the form by hand.
    scrollArea_->setGeometry(rect());
}

bool TForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == scrollArea_)
        return event->type() == QEvent::KeyPress; // the scroll area never scrolls by key
    // The controls are being taken apart and must not be looked up any more.
    if (destroying_)
        return false;
    if (event->type() == QEvent::KeyPress) {
        if (TControl *control = FindControl(watched))
            return KeyPress(*control, *static_cast<QKeyEvent *>(event));
    } else if (event->type() == QEvent::FocusIn) {
        // Only noted: the event still goes on to the widget, unlike a key that KeyPress uses up.
        if (TControl *control = FindControl(watched))
            ControlFocused(*control);
    }
    return QWidget::eventFilter(watched, event);
}
