// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TESTS_ACCESSIBILITYRECORDER_H
#define TESTS_ACCESSIBILITYRECORDER_H

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtGui/QAccessible>

#include <algorithm>

/**
 * Whether Qt's accessibility is on, as it is while a screen reader listens.
 * Qt sends accessibility events only then: headless (offscreen) it never is,
 * under tests/common/run-with-atspi.sh (which sets TC_EXPECT_ACCESSIBILITY)
 * Qt's bridge switches it on within moments of the start.
 */
inline bool accessibilityIsOn()
{
    if (qEnvironmentVariableIsSet("TC_EXPECT_ACCESSIBILITY")) {
        const QDeadlineTimer deadline(5000);
        while (!QAccessible::isActive() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return QAccessible::isActive();
}

/** Skips a test that reads accessibility events where Qt sends none; fails under the AT-SPI runner. */
#define TC_REQUIRE_ACCESSIBILITY_EVENTS()                                                                              \
    do {                                                                                                               \
        if (!accessibilityIsOn()) {                                                                                    \
            if (qEnvironmentVariableIsSet("TC_EXPECT_ACCESSIBILITY"))                                                  \
                QFAIL("Qt's accessibility bridge did not come up on the AT-SPI bus");                                  \
            QSKIP(                                                                                                     \
                "Qt sends accessibility events only to a listening bridge: the *_atspi run of this test checks them"); \
        }                                                                                                              \
    } while (false)

/**
 * Listens as an assistive tool's bridge does, once Qt's accessibility is on
 * (accessibilityIsOn()): every event reaches it. An event is kept with the
 * interface it is about (the child, for an event on a list's entry).
 */
class AccessibilityRecorder
{
public:
    struct Event
    {
        QAccessible::Event type;
        QAccessible::Role role; ///< of the interface the event is about
        QString name; ///< that interface's name when the event was sent
        int child; ///< the child index the event carries, or -1
        QObject *object; ///< the object of the event (the list for an entry)
    };

    AccessibilityRecorder()
    {
        instance() = this;
        m_previous = QAccessible::installUpdateHandler(&AccessibilityRecorder::record);
    }
    ~AccessibilityRecorder()
    {
        QAccessible::installUpdateHandler(m_previous);
        instance() = nullptr;
    }
    AccessibilityRecorder(const AccessibilityRecorder &) = delete;
    AccessibilityRecorder &operator=(const AccessibilityRecorder &) = delete;

    QList<Event> events() const { return m_events; }
    void clear() { m_events.clear(); }

    /** The events of @p type, in the order sent. */
    QList<Event> of(QAccessible::Event type) const
    {
        QList<Event> found;
        std::copy_if(m_events.cbegin(), m_events.cend(), std::back_inserter(found),
                     [type](const Event &event) { return event.type == type; });
        return found;
    }

private:
    static AccessibilityRecorder *&instance()
    {
        static AccessibilityRecorder *recorder = nullptr;
        return recorder;
    }

    static void record(QAccessibleEvent *event)
    {
        AccessibilityRecorder *self = instance();
        if (!self)
            return;
        QAccessibleInterface *iface = event->accessibleInterface();
        self->m_events.append({event->type(), iface ? iface->role() : QAccessible::NoRole,
                               iface ? iface->text(QAccessible::Name) : QString(), event->child(), event->object()});
    }

    QAccessible::UpdateHandler m_previous = nullptr;
    QList<Event> m_events;
};

#endif // TESTS_ACCESSIBILITYRECORDER_H
