// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TESTS_EVENTRECORDER_H
#define TESTS_EVENTRECORDER_H

#include <CBaseWidget.h>

#include <QtCore/QStringList>

/**
 * A window that writes down every toolkit event reaching it, one
 * "type/id/text" line per event, so a test can compare the whole sequence.
 */
class EventRecorder : public CBaseWidget
{
public:
    explicit EventRecorder(QWidget *parent = nullptr)
        : CBaseWidget(QStringLiteral("event_recorder"), false, parent)
    {}

    bool handleEvent(int type, int id, int, QString text, void *) override
    {
        events << QStringLiteral("%1/%2/%3").arg(type).arg(id).arg(text);
        return true;
    }

    QStringList events;
};

#endif // TESTS_EVENTRECORDER_H
