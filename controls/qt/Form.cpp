// SPDX-License-Identifier: MIT
#include "controls/Form.h"

#include "controls/Announcer.h"
#include "controls/ClientArea.h"
#include "controls/Control.h"
#include "controls/Cp1251.h"
#include "controls/Look.h"
#include "controls/Picture.h"
#include "controls/Scaling.h"
#include "controls/core/FocusRules.h"
#include "controls/core/Keys.h"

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
    // Null leaves the object to Qt's other factories.
    return nullptr;
}
} // namespace

// Nests the client area in the scroll area and the scroll area in the form. The controls come
// later, as children of client_, and the layout is finished in Loaded().
TForm::TForm(TFormOwner *owner)
    : QWidget(owner, Qt::Window), scrollArea_(new QScrollArea(this)),
      client_(new TClientArea(*this)), announcer_(new TAnnouncer(*this))
{
    // A static's initialiser runs once, so the factory is installed with the first form and not
    // again for later ones.
    static const bool accessibleAsWindow = (QAccessible::installFactory(FormAccessible), true);
    Q_UNUSED(accessibleAsWindow);
    // A style set on a widget does not pass to its children, so the scroll area and both bars are
    // given it one by one.
    if (QStyle *style = Look::ClassicStyle()) {
        setStyle(style);
        scrollArea_->setStyle(style);
        scrollArea_->horizontalScrollBar()->setStyle(style);
        scrollArea_->verticalScrollBar()->setStyle(style);
    }
    setPalette(Look::ClassicPalette());
    setAutoFillBackground(true);

    scrollArea_->setFrameShape(QFrame::NoFrame);
    // The client area now fills the viewport but never shrinks below its minimum size, which
    // UpdateScrollRange sets; beyond that the scroll bars appear.
    scrollArea_->setWidgetResizable(true);
    // Nothing but the controls may hold the focus, or the form's own key handling would be
    // bypassed.
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    scrollArea_->horizontalScrollBar()->setFocusPolicy(Qt::NoFocus);
    scrollArea_->verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    scrollArea_->viewport()->setAutoFillBackground(true);
    // The scroll area takes ownership of client_.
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
    // Deletes client_ and the controls in it too. Meanwhile destroying_ makes the bounds,
    // availability and event handlers return early, so none of them works on a form half taken
    // down.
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

void TForm::LoadIcon(Pictures::Picture icon)
{
    setWindowIcon(QIcon(LoadResourcePixmap(icon)));
}

void TForm::SetBounds(int left, int top, int outerWidth, int outerHeight)
{
    // Kept apart from the real position: Left() and Top() answer from these while the window is
    // hidden, and Show() moves it back there.
    left_ = left;
    top_ = top;
    move(left, top);
    // An outer size smaller than the frame gives a client area of 0, not a negative one.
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

void TForm::SetDesignWidth(int outerWidth)
{
    // Takes the stored edge, not Left(), so moving the window does not change the scaled width.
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
    // The size and scroll range must be final before the window appears. Does nothing when the
    // derived form has already called it.
    Loaded();
    const bool wasVisible = isVisible();
    // A window already on screen stays where the user put it.
    if (!wasVisible)
        move(left_, top_);
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    show();
    if (wasVisible) // a window shown for the first time is on top already
        raise();
    activateWindow();
    // A form shown again keeps the control that had the focus before.
    if (!focused_)
        SelectFirst();
}

QWidget *TForm::ActiveControl() const
{
    return focused_ ? &focused_->Widget() : nullptr;
}

void TForm::FocusControl(TControl &control)
{
    // A control that is hidden, disabled or unable to take the focus is ignored, and the focus
    // stays where it was.
    if (control.CanFocus() && control.Visible() && control.Enabled())
        Focus(control, Qt::TabFocusReason);
}

std::vector<TControl *> TForm::TabList() const
{
    return FocusRules::TabList(controls_);
}

QWidget *TForm::ClientWidget() const
{
    return client_;
}

QSize TForm::ScrollRange() const
{
    const FocusRules::TExtent range = FocusRules::ScrollRange(controls_);
    return {range.width, range.height};
}

void TForm::Loaded()
{
    if (loaded_)
        return;
    // Set before the controls are told, because a label does not size itself while Loading() is
    // true.
    loaded_ = true;
    const int density = DisplayDensity();
    if (density != DesignDensity)
        Scale(density);
    pixelsPerInch_ = density;
    // Comes after scaling, so that the size a label measures for itself is not scaled a second
    // time.
    for (TControl *control : controls_)
        control->Loaded();

    // Gives Qt's own focus chain the form's order, pair by pair: A, B, C links A to B, then B to
    // C. A list of none or one needs no link.
    const std::vector<TControl *> tabList = TabList();
    for (std::size_t i = 1; i < tabList.size(); ++i)
        QWidget::setTabOrder(&tabList[i - 1]->Widget(), &tabList[i]->Widget());
    UpdateScrollRange();
    UpdateActiveButtons();
}

void TForm::Scale(int density)
{
    for (TControl *control : controls_)
        ScaleControl(*control, density);
    // The outer size is scaled with the frame included, and SetBounds then takes off the unscaled
    // frame. The top-left corner itself is not scaled.
    SetBounds(left_, top_, ScaleExtent(left_, Width(), density),
              ScaleExtent(top_, Height(), density));
}

void TForm::InsertControl(TControl &control)
{
    // Only the pointer is kept; the order of these calls is the creation order that Controls()
    // returns.
    controls_.push_back(&control);
    QWidget &widget = control.Widget();
    if (QStyle *style = Look::ClassicStyle())
        widget.setStyle(style);
    // Brings the control's key presses and focus changes to eventFilter before the control sees
    // them.
    widget.installEventFilter(this);
}

void TForm::RemoveControl(TControl &control)
{
    std::erase(controls_, &control);
    // Otherwise focused_ would point to a destroyed control.
    if (focused_ == &control)
        focused_ = nullptr;
}

void TForm::ControlBoundsChanged(TControl &)
{
    // Until the form is loaded the range would be worked out again for each control placed;
    // Loaded() does it once at the end.
    if (destroying_ || !loaded_)
        return;
    UpdateScrollRange();
    // Repaints the whole client area, since it also draws what lies outside a control's rectangle,
    // such as an edit box's sunken frame.
    client_->update();
}

void TForm::ControlUnavailable(TControl &control)
{
    if (destroying_ || focused_ != &control)
        return;
    // Decide ourselves where the focus goes before Qt would: the next control
    // after this one in tab order that can take it.
    if (TControl *next = FocusRules::Next(TabList(), &control, true); next && next != &control) {
        // Focus also updates the active buttons and scrolls the new control into view.
        Focus(*next, Qt::OtherFocusReason);
        return;
    }
    // No other control can take the focus. With focused_ null, the next Show() starts from the
    // first control again.
    focused_ = nullptr;
    control.Widget().clearFocus();
    UpdateActiveButtons();
}

TControl *TForm::FindControl(const QObject *widget) const
{
    // Null for a widget that is not a registered control, which the event filter then leaves
    // alone.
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
    // Sent, not posted, so the scroll area has handled it before this method returns.
    QCoreApplication::sendEvent(scrollArea_, &request);
}

void TForm::SelectNext(TControl *from, bool forward, Qt::FocusReason reason)
{
    // A null from starts at the beginning of the tab order. If no control can take the focus,
    // nothing changes.
    if (TControl *next = FocusRules::Next(TabList(), from, forward))
        Focus(*next, reason);
}

void TForm::SelectFirst()
{
    SelectNext(nullptr, true, Qt::ActiveWindowFocusReason);
}

void TForm::Focus(TControl &control, Qt::FocusReason reason)
{
    // Recorded first, and ControlFocused called directly below, because in an inactive window
    // setFocus brings no FocusIn event. In an active one the event filter may call it as well,
    // with the same result.
    focused_ = &control;
    control.Widget().setFocus(reason);
    control.FocusTold();
    ControlFocused(control);
}

void TForm::ControlFocused(TControl &control)
{
    // A mouse click gets here through the event filter without passing Focus, so the control is
    // recorded here too.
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
    const auto scroll = [](QScrollBar *bar, int first, int last, int extent) {
        bar->setValue(FocusRules::ScrollToShow(bar->value(), first, last, extent));
    };
    // Both edges are inclusive, as QRect has them: a control at 10 that is 20 wide passes 10 and
    // 29. They are in client-area coordinates, the same as the bar's value.
    scroll(scrollArea_->horizontalScrollBar(), bounds.left(), bounds.right(), view.width());
    scroll(scrollArea_->verticalScrollBar(), bounds.top(), bounds.bottom(), view.height());
}

void TForm::UpdateActiveButtons()
{
    FocusRules::UpdateActiveButtons(controls_, focused_);
}

void TForm::ClickActiveButton()
{
    if (TControl *button = FocusRules::ButtonForEnter(controls_))
        button->Press();
}

namespace {
// Both tab keys become Tab, since the direction travels separately as the shift state, and the two
// Enter keys count as one.
TFormKey FormKey(int key)
{
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return TFormKey::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return TFormKey::Enter;
    case Qt::Key_Escape:
        return TFormKey::Escape;
    case Qt::Key_Left:
        return TFormKey::Left;
    case Qt::Key_Up:
        return TFormKey::Up;
    case Qt::Key_Right:
        return TFormKey::Right;
    case Qt::Key_Down:
        return TFormKey::Down;
    default:
        return TFormKey::Other;
    }
}
} // namespace

bool TForm::KeyPress(TControl &control, QKeyEvent &event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // Qt reports Shift+Tab as Backtab.
    const TKeyShift shift{event.key() == Qt::Key_Backtab || (modifiers & Qt::ShiftModifier),
                          bool(modifiers & Qt::ControlModifier), bool(modifiers & Qt::AltModifier)};
    const TFormKey key = FormKey(event.key());
    // FormKeyAction makes the choice; this method only carries it out. A control that keeps its
    // arrow keys, such as an edit box, says so here.
    switch (FormKeyAction(key, shift, control.KeepsArrowKeys())) {
    case TKeyAction::PassOn:
        return false;
    case TKeyAction::UseUp:
        return true;
    case TKeyAction::FocusNext:
        SelectNext(&control, true, Qt::TabFocusReason);
        return true;
    case TKeyAction::FocusPrevious:
        // Only Tab reports a backward move as Backtab; an arrow key going back gives the same
        // reason as one going forward.
        SelectNext(&control, false,
                   key == TFormKey::Tab ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        return true;
    case TKeyAction::PressEnterButton:
        // The key is used up even when there is no button to press.
        ClickActiveButton();
        return true;
    }
    return false;
}

void TForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // No layout manages the scroll area, so it is fitted to the form by hand.
    scrollArea_->setGeometry(rect());
}

bool TForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == scrollArea_)
        return event->type() == QEvent::KeyPress; // the scroll area never scrolls by key
    // FindControl asks the registered controls for their widgets, which must not happen while they
    // are being destroyed.
    if (destroying_)
        return false;
    if (event->type() == QEvent::KeyPress) {
        if (TControl *control = FindControl(watched))
            return KeyPress(*control, *static_cast<QKeyEvent *>(event));
    } else if (event->type() == QEvent::FocusIn) {
        // The event is only noted, not used up, so the control still receives it.
        if (TControl *control = FindControl(watched))
            ControlFocused(*control);
    }
    return QWidget::eventFilter(watched, event);
}
