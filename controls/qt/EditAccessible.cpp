// SPDX-License-Identifier: MIT
#include "controls/EditAccessible.h"

#include "controls/Edit.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>

namespace {

// Lets assistive tools read and change a TEdit by passing each request on to the line edit, so no
// copy of its text, caret or selection is kept here. The factory at the end makes the object, and
// Qt then gets the two text interfaces through interface_cast. Positions count QString characters,
// and an end is exclusive, so a range from 2 to 5 becomes a start of 2 and a length of 3 for the
// line edit.
class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface
{
public:
    explicit LineEditAccessible(QLineEdit *edit)
        : QAccessibleWidget(edit, QAccessible::EditableText)
    {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast must come before the pointer turns into void *: with several base classes each
        // one lies at its own address, and Qt casts the result straight back to the interface.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Value:
            return Edit()->text();
        default:
            return QAccessibleWidget::text(t);
        }
    }
    void setText(QAccessible::Text t, const QString &text) override
    {
        // The value of a read-only box is never set here; that request goes to the base class like
        // those for other kinds of text.
        if (t == QAccessible::Value && !Edit()->isReadOnly())
            Edit()->setText(text);
        else
            QAccessibleWidget::setText(t, text);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = Edit()->isReadOnly();
        state.editable = !state.readOnly;
        state.selectableText = true;
        return state;
    }

    // The text interface.
    void selection(int index, int *start, int *end) const override
    {
        *start = *end = 0;
        // Three characters selected from position 2 give 2 and 5. With no selection, or an index
        // other than 0, both stay 0.
        if (index == 0 && Edit()->hasSelectedText()) {
            *start = Edit()->selectionStart();
            *end = *start + static_cast<int>(Edit()->selectedText().size());
        }
    }
    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    // A line edit has one selection at most, so adding one replaces the one before.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index == 0)
            Edit()->deselect();
    }
    void setSelection(int index, int start, int end) override
    {
        if (index == 0)
            Edit()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
    QString text(int start, int end) const override
    {
        return Edit()->text().mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(Edit()->text().size()); }
    QRect characterRect(int offset) const override
    {
        const QLineEdit &edit = *Edit();
        const QFontMetrics metrics = edit.fontMetrics();
        const QString shown = edit.text();
        const QMargins margins = edit.textMargins();
        const int x = margins.left() + metrics.horizontalAdvance(shown.left(offset));
        const int width = metrics.horizontalAdvance(shown.mid(offset, 1));
        // Centres a rectangle of the font's height: a box 21 high with a font 13 high gives a top
        // of 4.
        const QRect local(x, (edit.height() - metrics.height()) / 2, width, metrics.height());
        return QRect(edit.mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int end) override
    {
        // The line edit scrolls to keep its caret visible, so going to the end first and the start
        // last leaves the start in view, with the caret there.
        Edit()->setCursorPosition(end);
        Edit()->setCursorPosition(start);
    }
    QString attributes(int offset, int *start, int *end) const override
    {
        // One run, with no attributes of its own, over the whole text.
        const int count = characterCount();
        // An offset equal to the count is accepted: it is the caret's place after the last
        // character, and the only one in an empty text.
        if (offset < 0 || offset > count) {
            *start = *end = -1;
            return {};
        }
        *start = 0;
        *end = count;
        return {};
    }

    // The editable text interface.
    void deleteText(int start, int end) override
    {
        // text() returns a copy, so the change reaches the box only through setText.
        Edit()->setText(Edit()->text().remove(start, end - start));
    }
    void insertText(int offset, const QString &text) override
    {
        Edit()->setText(Edit()->text().insert(offset, text));
    }
    void replaceText(int start, int end, const QString &text) override
    {
        // Replacing 2 to 4 of "abcdef" with "X" gives "abXef".
        Edit()->setText(Edit()->text().replace(start, end - start, text));
    }

private:
    QLineEdit *Edit() const { return static_cast<QLineEdit *>(widget()); }
};

} // namespace

QAccessibleInterface *EditAccessible(const QString &, QObject *object)
{
    // The object's real type decides, not the class name passed in.
    if (auto *edit = dynamic_cast<TEdit *>(object))
        return new LineEditAccessible(edit);
    return nullptr;
}
