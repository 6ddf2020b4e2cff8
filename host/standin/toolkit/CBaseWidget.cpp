// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "CBaseWidget.h"

#include "CUiResource.h"

#include <QtGui/QPainter>

// Gives a widget an optional background in the theme's colour and an active state. setActive()
// passes real changes on to onActive(), which here only asks for a repaint. paintEvent() fills the
// background when the constructor's flag asked for it, and themeChanged() repaints under the same
// condition. The mouse, focus, move and resize handlers just pass the event on to QWidget.
CBaseWidget::CBaseWidget(const QString &name, bool paintBackground, QWidget *parent)
    : CEventWidgetT<QWidget>(parent)
    , m_paintBackground(paintBackground)
{
    setObjectName(name);
}

CBaseWidget::~CBaseWidget() = default;

void CBaseWidget::setActive(bool active)
{
    if (active == m_active)
        return;
    // Set before the call, so onActive() already sees the new state.
    m_active = active;
    onActive(active);
}

void CBaseWidget::onActive(bool)
{
    update();
}

QRect CBaseWidget::getMaskRect() const
{
    return rect();
}

void CBaseWidget::paintBackgroud(QPainter *painter)
{
    // The colour is looked up at each paint, so a theme change needs only a repaint.
    painter->fillRect(rect(), CSingletonT<CUiResource>::instance()->color(QStringLiteral("background")));
}

void CBaseWidget::paintEvent(QPaintEvent *event)
{
    if (m_paintBackground) {
        // The inner block ends this painter before the base class handles the event; a widget
        // takes one active painter at a time.
        QPainter painter(this);
        paintBackgroud(&painter);
    }
    QWidget::paintEvent(event);
}

void CBaseWidget::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
}
void CBaseWidget::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
}
void CBaseWidget::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
}
void CBaseWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    QWidget::mouseDoubleClickEvent(event);
}
void CBaseWidget::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
}
void CBaseWidget::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
}
void CBaseWidget::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
}
void CBaseWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
}

void CBaseWidget::themeChanged()
{
    if (m_paintBackground)
        update();
}
