// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "CCommonDialog.h"

#include <QtGui/QScreen>
#include <QtGui/QGuiApplication>

// Shows a modal dialog centred over its parent's window, or over the primary screen's available
// area if it has no parent. exec() settles the size before it centres, because the position is
// worked out from the size.
CCommonDialog::CCommonDialog(QWidget *parent)
    : CCustomDialog(parent)
{}

CCommonDialog::~CCommonDialog() = default;

int CCommonDialog::exec()
{
    // WA_Resized is set once a size has been given explicitly; such a size is kept.
    if (!testAttribute(Qt::WA_Resized))
        adjustSize();
    centreOverParent();
    return CCustomDialog::exec();
}

void CCommonDialog::centreOverParent()
{
    QRect area;
    if (const QWidget *owner = parentWidget()) {
        const QWidget *ownerWindow = owner->window();
        area = QRect(ownerWindow->mapToGlobal(QPoint(0, 0)), ownerWindow->size());
    } else if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        area = screen->availableGeometry();
    }
    // With neither parent nor screen the area stays empty, and the dialog keeps its position.
    if (area.isEmpty())
        return;
    QRect frame(QPoint(), size());
    frame.moveCenter(area.center());
    move(frame.topLeft());
}
