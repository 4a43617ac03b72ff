// SPDX-License-Identifier: MIT
#include "controls/Announcer.h"

#include "controls/Cp1251.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QWidget>

namespace {

// The notification as a screen reader sees it: a child of the window that
// the window does not list, with no place on the screen of its own.
class AnnouncementAccessible : public QAccessibleObject
{
public:
    explicit AnnouncementAccessible(TAnnouncer &announcer)
        : QAccessibleObject(&announcer), announcer_(announcer)
    {}

    QAccessible::Role role() const override { return QAccessible::Notification; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? announcer_.Text() : QString();
    }
    QAccessible::State state() const override { return {}; }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(&announcer_.Window());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QRect rect() const override { return {}; }

private:
    TAnnouncer &announcer_;
};

} // namespace

TAnnouncer::TAnnouncer(QWidget &window) : QObject(&window), window_(window) {}

void TAnnouncer::Announce(std::string_view text)
{
    if (!QAccessible::isActive())
        return;
    text_ = ToQString(text);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(this);
    if (!accessible) {
        accessible = new AnnouncementAccessible(*this);
        QAccessible::registerAccessibleInterface(accessible); // the cache owns it now
    }
    // Orca speaks a notification when it starts showing: hidden first, so
    // that the same text twice in a row is spoken twice.
    QAccessibleEvent hide(accessible, QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&hide);
    QAccessibleEvent show(accessible, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&show);
}
