// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef CMESSAGETIP_H
#define CMESSAGETIP_H

#include "CUiResourceChangeHandler.h"
#include "EAlign.h"
#include "tchost_global.h"

#include <QtCore/QTimer>
#include <QtWidgets/QLabel>

/**
 * @brief The toolkit's transient tip: a small window with a message that
 * appears next to a widget and disappears by itself.
 *
 * There is one tip window at a time; each showTip() replaces the message and
 * moves the tip to the new widget. The tip belongs to the anchor's window and
 * goes with it. It never takes the keyboard focus, so the user can go on
 * typing while it is shown; a click on it hides it.
 */
class TCHOST_EXPORT CMessageTip : public QLabel, public CUiResourceChangeHandler
{
    Q_OBJECT

public:
    ~CMessageTip() override;

    /**
     * Shows @p text next to @p anchor for @p seconds seconds (a value of 0 or
     * less keeps it until hideTip() or the next tip). @p align places it:
     * eAlignBottom below the anchor, eAlignTop above it, and with neither of
     * them beside it (eAlignLeft on the left, otherwise on the right); along
     * the anchor, eAlignRight lines up the right edges, eAlignHCenter centres
     * the tip, otherwise the left edges line up. A text wider than
     * @p maxWidth pixels wraps (0 or less: no limit). The tip stays on the
     * anchor's screen. A null @p anchor shows nothing.
     */
    static void showTip(QWidget *anchor, QFlags<EAlign> align, QString text, int seconds, int maxWidth);

    /** Hides the tip if one is shown. */
    static void hideTip();

    void themeChanged() override;

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    explicit CMessageTip(QWidget *owner);

    void fitText(int maxWidth);
    void placeAt(QWidget *anchor, QFlags<EAlign> align);

    QTimer m_hideTimer;
};

#endif // CMESSAGETIP_H
