// SPDX-License-Identifier: MIT
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// What a screen reader reads of an edit box (TEdit): the role, states and
// text interfaces of Qt's own line edit, with no name but the one it is
// given (its label names it through the label relation) and the whole text
// as one run of attributes. Qt 6.4 gives each character of a line edit an empty run of
// attributes, and Orca, which speaks a text run by run, then leaves the
// box's value out of what it says as the box takes the focus.
//
// A factory for QAccessible::installFactory: an interface for a TEdit, else
// none.
QAccessibleInterface *EditAccessible(const QString &className, QObject *object);
