// SPDX-License-Identifier: MIT
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// What a screen reader reads of an edit box (TEdit): the role, states and
// text interfaces of Qt's own line edit, and its name as Qt gives it (the
// text of the label that names the box, which also stays the box's label
// relation), with the whole text as one run of attributes. Qt 6.4 gives
// each character of a line edit an empty run of attributes, and Orca, which
// speaks a text run by run, then leaves the box's value out of what it says
// as the box takes the focus.
//
// A factory for QAccessible::installFactory: an interface for a TEdit, else
// none.
QAccessibleInterface *EditAccessible(const QString &className, QObject *object);
