// SPDX-License-Identifier: MIT
// The layer on a small form of its own: the scaling arithmetic and widths
// given in design pixels, what an edit box hands over and its font merging,
// captions that make no accelerator, a handler that throws, what
// accessibility sees (an edit box's text interface too), and the automatic
// scroll bars.
#include "controls/Button.h"
#include "controls/CheckBox.h"
#include "controls/Cp1251.h"
#include "controls/Edit.h"
#include "controls/Form.h"
#include "controls/Label.h"
#include "controls/Scaling.h"

#include <QAccessible>
#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <memory>
#include <stdexcept>
#include <utility>

namespace {
// A button and a check box near the top, an edit box far to the right and
// below, out of view while the window is small.
class SmallForm : public TForm
{
public:
    // The member initialisers run after the TForm base is built and before the constructor body,
    // so the form can be passed to its controls and the body can place them.
    TButton *button = new TButton(*this);
    TCheckBox *checkBox = new TCheckBox(*this);
    TLabel *label = new TLabel(*this);
    TEdit *far = new TEdit(*this);

    SmallForm()
    {
        // The outer size is 8 wider and 27 higher than the client area; the scrolling tests depend
        // on the client area being smaller than the controls' extent.
        SetBounds(100, 50, 208, 127); // a client area of 200 x 100
        button->SetBounds(8, 8, 75, 25);
        button->SetFont("Times New Roman", 13);
        button->SetTabOrder(0);
        checkBox->SetBounds(8, 40, 120, 17);
        checkBox->SetTabOrder(1);
        label->SetBounds(8, 64, 50, 15);
        // Its right edge at 300 + 80 = 380 and its bottom edge at 200 + 17 = 217 set the form's
        // scroll range. Moving or resizing it changes what scrollBarsFollowTheRange expects.
        far->SetBounds(300, 200, 80, 17);
        // Being last in the tab order, it is what Shift+Tab reaches from the button, which is
        // first. focusScrollsIntoView relies on this wrap.
        far->SetTabOrder(2);
        // Called last, when bounds, fonts and tab order are all set.
        Loaded();
    }
};
} // namespace

class TestControls : public QObject
{
    Q_OBJECT
    std::unique_ptr<SmallForm> form;

    // Whether the whole control shows in the scroll area's viewport.
    bool InView(const TControl &control) const
    {
        const QWidget *viewport = form->ScrollBox()->viewport();
        // The control's rectangle is moved into viewport coordinates, which takes the present
        // scroll position into account. A control that is only partly visible counts as out of
        // view.
        const QRect shown(control.Widget().mapTo(viewport, QPoint(0, 0)), control.Widget().size());
        return viewport->rect().contains(shown);
    }

private slots:
    void init()
    {
        form = std::make_unique<SmallForm>();
        form->Show();
        // Focus and key handling need an active window. If it does not become active in time, the
        // check fails and the test function is not run.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    void cleanup() { form.reset(); }

    // An edge is multiplied by density / 96 and rounded to the nearest integer, with halves going
    // away from zero. At 120, 97 gives 121.25 and so 121, while 2 gives 2.5 and so 3; the negative
    // rows mirror the positive ones.
    void scaleEdge_data()
    {
        QTest::addColumn<int>("edge");
        QTest::addColumn<int>("density");
        QTest::addColumn<int>("scaled");
        QTest::newRow("96 keeps") << 333 << 96 << 333;
        QTest::newRow("120: 121.25 down") << 97 << 120 << 121;
        QTest::newRow("120: 2.5 away from zero") << 2 << 120 << 3;
        QTest::newRow("120: -2.5 away from zero") << -2 << 120 << -3;
        QTest::newRow("144: 1.5 up") << 1 << 144 << 2;
        QTest::newRow("72: 0.75 up") << 1 << 72 << 1;
        QTest::newRow("72: 1.5 up") << 2 << 72 << 2;
        QTest::newRow("72: -0.75") << -1 << 72 << -1;
    }

    void scaleEdge()
    {
        QFETCH(int, edge);
        QFETCH(int, density);
        QFETCH(int, scaled);
        QCOMPARE(ScaleEdge(edge, density), scaled);
    }

    // The expected heights come from three roundings. At 120, a height of 13 is 13 * 72 / 120 =
    // 7.8, so 8 points; scaled by 120 / 96 that is 10 points; and 10 * 120 / 72 = 16.67 gives 17
    // pixels. Scaling 13 directly would give 16.25, so the order of the steps matters.
    void scaleFontHeight_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("density");
        QTest::addColumn<int>("scaled");
        QTest::newRow("13 at 96") << 13 << 96 << 13;
        QTest::newRow("11 at 96") << 11 << 96 << 11;
        QTest::newRow("13 at 120: 8 points, 10 points, 17 px") << 13 << 120 << 17;
        QTest::newRow("11 at 120: 7 points, 9 points, 15 px") << 11 << 120 << 15;
        QTest::newRow("13 at 144: 6.5 up to 7, 10.5 up to 11") << 13 << 144 << 22;
    }

    void scaleFontHeight()
    {
        QFETCH(int, height);
        QFETCH(int, density);
        QFETCH(int, scaled);
        QCOMPARE(ScaleFontHeight(height, density), scaled);
    }

    // A width in design pixels scales as the form's own width did: the
    // form opened 208 wide at x = 100 (at 144 dpi 150 to 462) comes back to
    // the same width; a plain width stays as given.
    void designWidthScalesAsTheLayout_data()
    {
        QTest::addColumn<int>("density");
        QTest::addColumn<int>("opened");
        QTest::addColumn<int>("wider");
        QTest::newRow("96 keeps") << 96 << 208 << 301;
        QTest::newRow("120: the right edge 501.25 down") << 120 << 260 << 376;
        QTest::newRow("144: the right edge 601.5 up") << 144 << 312 << 452;
    }

    void designWidthScalesAsTheLayout()
    {
        QFETCH(int, density);
        QFETCH(int, opened);
        QFETCH(int, wider);
        form.reset();
        OverrideDisplayDensity(density);
        form = std::make_unique<SmallForm>();
        OverrideDisplayDensity(0);
        QCOMPARE(form->Width(), opened);
        const int height = form->Height();
        form->SetDesignWidth(301);
        QCOMPARE(form->Width(), wider);
        form->SetDesignWidth(208);
        QCOMPARE(form->Width(), opened);
        QCOMPARE(QPoint(form->Left(), form->Top()), QPoint(100, 50));
        QCOMPARE(form->Height(), height);
        form->SetWidth(301);
        QCOMPARE(form->Width(), 301);
    }

    // The first column is what the box holds, the second what Text() hands over: cut at 255
    // characters, with "?" for a character outside code page 1251.
    void editHandsOverAtMost255_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("read");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("cyrillic") << "Граница"
                                  << "Граница";
        QTest::newRow("255 exactly") << QString(255, 'x') << QString(255, 'x');
        // The 254 spaces and the "7" fill the 255 characters exactly, so the 45 nines are dropped
        // and leading blanks are seen to count towards the limit.
        QTest::newRow("300 cut to 255")
            << QString(254, ' ') + "7" + QString(45, '9') << QString(254, ' ') + "7";
        QTest::newRow("not in 1251") << QString::fromUtf8("a\u4e2db") << "a?b";
    }

    void editHandsOverAtMost255()
    {
        QFETCH(QString, typed);
        QFETCH(QString, read);
        form->far->setText(typed); // as if typed: the box sets no length limit
        QCOMPARE(ToQString(form->far->Text()), read);
    }

    void settingTheSameTextChangesNothing()
    {
        form->far->SetText("12345");
        // The selection serves as the witness: writing a text into the box drops it. Start 1 and
        // length 2 select "23", which must survive the second, equal SetText and vanish with the
        // different one.
        form->far->setSelection(1, 2);
        form->far->SetText("12345");
        QCOMPARE(form->far->selectedText(), QStringLiteral("23"));
        form->far->SetText("123");
        QVERIFY(!form->far->hasSelectedText());
    }

    // The box draws in its face alone while the face has every character
    // typed into it; a character it lacks brings in Qt's fallback fonts, so
    // that character is drawn and not shown as an empty box.
    void editMergesFontsOnlyForCharactersTheFaceLacks()
    {
        TEdit &edit = *form->far;
        edit.SetFont("Times New Roman", 13);
        // Merging is on when the NoFontMerging flag is absent from the font's style strategy. The
        // lambda reads the font anew at each call, since the edit box replaces it.
        const auto merging = [&] { return !(edit.font().styleStrategy() & QFont::NoFontMerging); };
        QVERIFY(!merging());
        edit.insert(QString::fromUtf8("Ёж $1F 12 € № «»")); // as typed at the caret
        QVERIFY(!merging());
        edit.insert(QString(QChar(0x4E00))); // a CJK ideograph, in no Liberation face
        QVERIFY(merging());
        // Switching the strategy must leave the size set by SetFont as it was.
        QCOMPARE(edit.font().pixelSize(), 13);
        edit.clear();
        QVERIFY(merging()); // merging stays on once it was needed
    }

    // Only the part of the text that changed is checked against the face,
    // wherever in the text that part is and however the text changed.
    void editFindsALackingCharacterWhereverItComes_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("merges");
        const QString ideograph(QChar(0x4E00));
        const QString longText = QString(300, QLatin1Char('7'));
        QTest::newRow("typed at the end") << "12345"
                                          << "12345" + ideograph << true;
        QTest::newRow("inserted in the middle") << "12345"
                                                << "12" + ideograph + "345" << true;
        QTest::newRow("replacing a character") << "12345"
                                               << "12" + ideograph + "45" << true;
        QTest::newRow("at the start of a long text") << longText << ideograph + longText << true;
        QTest::newRow("between equal characters")
            << longText << "777" + ideograph + longText << true;
        QTest::newRow("a covered text replaced") << "12345"
                                                 << "$FF" << false;
        QTest::newRow("the same text again") << "Ёж"
                                             << "Ёж" << false;
    }

    void editFindsALackingCharacterWhereverItComes()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(bool, merges);
        TEdit &edit = *form->far;
        edit.SetFont("Times New Roman", 13);
        edit.setText(before);
        edit.setText(after);
        QCOMPARE(!(edit.font().styleStrategy() & QFont::NoFontMerging), merges);
    }

    void captionsMakeNoAccelerator()
    {
        // Qt buttons normally read "&G" as a request for the shortcut Alt+G. Here the ampersand is
        // plain text.
        form->button->SetCaption("&Go");
        form->checkBox->SetCaption("&Check");
        QVERIFY(form->button->shortcut().isEmpty());
        QVERIFY(form->checkBox->shortcut().isEmpty());
        int clicks = 0;
        form->button->OnClick = [&clicks] { ++clicks; };
        // The focus is put on the edit box, so that a click or a changed mark after Alt+G or Alt+C
        // could only come from an accelerator.
        form->FocusControl(*form->far);
        QTest::keyClick(form->far, Qt::Key_G, Qt::AltModifier);
        QTest::keyClick(form->far, Qt::Key_C, Qt::AltModifier);
        QCOMPARE(clicks, 0);
        QVERIFY(!form->checkBox->Checked());
        QCOMPARE(form->button->Caption(), std::string("&Go"));
        QAccessibleInterface *button = QAccessible::queryAccessibleInterface(form->button);
        QVERIFY(button);
        // Assistive tools get the caption with its ampersand too, the same text that Caption()
        // returns.
        QCOMPARE(button->text(QAccessible::Name), QStringLiteral("&Go"));
    }

    void accessibility()
    {
        // Captions are code page 1251 texts, so the Cyrillic literal passes through FromQString;
        // the accessible name comes back as Unicode.
        form->label->SetCaption(FromQString(QStringLiteral("Результат:")));
        form->checkBox->SetCaption("Bound");
        QAccessibleInterface *label = QAccessible::queryAccessibleInterface(form->label);
        QVERIFY(label);
        QCOMPARE(label->text(QAccessible::Name), QStringLiteral("Результат:"));
        form->label->SetEnabled(false);
        QVERIFY(label->state().disabled);
        QAccessibleInterface *check = QAccessible::queryAccessibleInterface(form->checkBox);
        QCOMPARE(check->role(), QAccessible::CheckBox);
        QVERIFY(!check->state().checked);
        QTest::mouseClick(form->checkBox, Qt::LeftButton);
        // The same interface object is asked again after the click, so it must report the live
        // state and not one noted at the query.
        QVERIFY(check->state().checked);
        QCOMPARE(QAccessible::queryAccessibleInterface(form->button)->role(), QAccessible::Button);
    }

    // An edit box as a screen reader reads it: its name and its label, its
    // text as one run (Orca leaves out text in runs of no length), its
    // selection, and editing through the interface.
    void editBoxText()
    {
        QAccessibleInterface *box = QAccessible::queryAccessibleInterface(form->far);
        QVERIFY(box && box->textInterface() && box->editableTextInterface());
        QCOMPARE(box->text(QAccessible::Name), QString()); // no label names it yet
        form->label->SetCaption(FromQString(QStringLiteral("Результат:")));
        form->label->SetFocusControl(*form->far);
        form->far->SetText("31");
        QCOMPARE(box->role(), QAccessible::EditableText);
        QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Результат:"));
        // The name follows the label's text; a name given to the box wins.
        form->label->SetCaption("Bound:");
        QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Bound:"));
        form->far->setAccessibleName(QStringLiteral("Own"));
        QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Own"));
        form->far->setAccessibleName(QString());
        QCOMPARE(box->text(QAccessible::Value), QStringLiteral("31"));
        QVERIFY(box->state().editable && !box->state().multiLine);
        const auto labelledBy = box->relations(QAccessible::Label);
        QCOMPARE(labelledBy.size(), 1);
        QCOMPARE(labelledBy.first().first->object(), form->label);

        QAccessibleTextInterface *text = box->textInterface();
        for (int offset : {0, 1, 2}) {
            int start = -2, end = -2;
            text->attributes(offset, &start, &end);
            QCOMPARE(std::pair(start, end), std::pair(0, 2));
        }
        QCOMPARE(text->characterCount(), 2);
        QCOMPARE(text->text(1, 2), QStringLiteral("1"));
        QCOMPARE(text->selectionCount(), 0);
        form->far->selectAll();
        int start = -1, end = -1;
        text->selection(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(0, 2));
        QCOMPARE(text->cursorPosition(), 2);
        box->editableTextInterface()->replaceText(0, 1, QStringLiteral("2"));
        QCOMPARE(form->far->Text(), std::string("21"));
        box->editableTextInterface()->insertText(2, QStringLiteral("0"));
        box->editableTextInterface()->deleteText(0, 1);
        QCOMPARE(form->far->Text(), std::string("10"));
    }

    void throwingHandlerStaysInside()
    {
        int runs = 0;
        // The handler counts before it throws, so the count of 2 shows that both the click and the
        // Return key reached it and that the first exception did not stop the second run.
        form->button->OnClick = [&runs] {
            ++runs;
            throw std::runtime_error("handler failed");
        };
        QTest::mouseClick(form->button, Qt::LeftButton);
        QTest::keyClick(form->button, Qt::Key_Return);
        QCOMPARE(runs, 2);
        // The exception must not leave the button stuck in its pressed look.
        QVERIFY(!form->button->isDown());
        QVERIFY(form->isVisible());
    }

    void checkBoxClickEventAfterTheMark()
    {
        QList<bool> marks;
        // Notes the mark as the handler sees it. The box starts unchecked, so the click must
        // record true and the space key false; a handler run before the change would record them
        // the other way round.
        form->checkBox->OnClick = [&] { marks << form->checkBox->Checked(); };
        // The box is 120 wide and 17 high, so this point is still inside it: the whole width takes
        // clicks, not just the mark and the caption.
        QTest::mouseClick(form->checkBox, Qt::LeftButton, {}, QPoint(110, 8)); // right of caption
        form->FocusControl(*form->checkBox);
        QTest::keyClick(form->checkBox, Qt::Key_Space);
        QCOMPARE(marks, QList<bool>({true, false}));
    }

    void scrollBarsFollowTheRange()
    {
        const QScrollArea *box = form->ScrollBox();
        // The range reaches to the right and bottom edges of the edit box: 300 + 80 by 200 + 17.
        QCOMPARE(form->ScrollRange(), QSize(380, 217));
        QVERIFY(box->horizontalScrollBar()->isVisible());
        QVERIFY(box->verticalScrollBar()->isVisible());
        // Hidden controls count too.
        form->far->Hide();
        QCOMPARE(form->ScrollRange(), QSize(380, 217));
        form->far->Show();
        // Both sizes now exceed the range of 380 x 217 with room for the frame, so neither bar is
        // needed.
        form->SetWidth(500);
        form->SetHeight(300);
        // The bars may go only after further events are processed, so the check is repeated for a
        // while instead of made once.
        QTRY_VERIFY(!box->horizontalScrollBar()->isVisible());
        QTRY_VERIFY2(!box->verticalScrollBar()->isVisible(),
                     qPrintable(QStringLiteral("viewport %1 x %2")
                                    .arg(box->viewport()->width())
                                    .arg(box->viewport()->height())));
        // With nothing left to scroll, the edit box sits at the very position given in SetBounds.
        QCOMPARE(form->far->mapTo(form.get(), QPoint(0, 0)), QPoint(300, 200));
    }

    void focusScrollsIntoView()
    {
        QCOMPARE(form->far->mapTo(form.get(), QPoint(0, 0)), QPoint(300, 200));
        QVERIFY(!InView(*form->far));
        // Shift+Tab from the first control wraps round to the last one, the edit box, which lies
        // outside the visible part.
        QTest::keyClick(form->button, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), form->far);
        QVERIFY(InView(*form->far));
        // The window is too small to show both controls whole, so bringing one into view moves the
        // other out; the Tab that follows wraps forward and scrolls back.
        QVERIFY(!InView(*form->button));
        QTest::keyClick(form->far, Qt::Key_Tab);
        QVERIFY(InView(*form->button));
    }

    void keysNeverScrollTheWindow()
    {
        // The contents are higher than the viewport, so there is room to scroll and a bar value of
        // 0 afterwards means that the keys were not passed on to the scroll area.
        form->FocusControl(*form->button);
        for (Qt::Key key : {Qt::Key_PageDown, Qt::Key_End, Qt::Key_Down})
            QTest::keyClick(form->button, key);
        QCOMPARE(form->ScrollBox()->verticalScrollBar()->value(), 0);
    }
};

// Creates the QApplication that widgets need before the tests run.
QTEST_MAIN(TestControls)
#include "tests/controls/tst_controls.moc"
