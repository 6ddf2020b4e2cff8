// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef EALIGN_H
#define EALIGN_H

#include <QtCore/QFlags>
#include <QtCore/qnamespace.h>

/**
 * Where a toolkit popup (such as CMessageTip) is placed relative to the
 * widget it belongs to. The values are Qt's alignment flags, so they combine
 * in a QFlags<EAlign>: eAlignBottom (64) below the widget, eAlignTop above it,
 * eAlignLeft / eAlignRight / eAlignHCenter for the horizontal placement.
 */
enum EAlign {
    eAlignLeft = Qt::AlignLeft,
    eAlignRight = Qt::AlignRight,
    eAlignHCenter = Qt::AlignHCenter,
    eAlignTop = Qt::AlignTop,
    eAlignBottom = Qt::AlignBottom,
    eAlignVCenter = Qt::AlignVCenter,
    eAlignCenter = Qt::AlignCenter
};

Q_DECLARE_OPERATORS_FOR_FLAGS(QFlags<EAlign>)

#endif // EALIGN_H
