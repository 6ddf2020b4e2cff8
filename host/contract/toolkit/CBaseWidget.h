// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef CBASEWIDGET_H
#define CBASEWIDGET_H

#include "CEventWidgetT.h"
#include "CUiResourceChangeHandler.h"
#include "tchost_global.h"

#include <QtCore/QRect>
#include <QtWidgets/QWidget>

class QPainter;

/**
 * @brief The toolkit's base of every widget: a QWidget that receives toolkit
 * events and theme notifications.
 *
 * The name becomes the object name. With @p paintBackground true the widget
 * fills itself with the theme's background through paintBackgroud(). Its
 * handleEvent() handles nothing, so events of children pass through it to the
 * enclosing deliverer. Subclasses that override an event handler call this
 * class's handler first.
 */
class TCHOST_EXPORT CBaseWidget : public CEventWidgetT<QWidget>, public CUiResourceChangeHandler
{
    Q_OBJECT

public:
    explicit CBaseWidget(const QString &name = QString(), bool paintBackground = false, QWidget *parent = nullptr);
    ~CBaseWidget() override;

    /** Marks the widget active or inactive (for example the focused panel of a window). */
    virtual void setActive(bool active);
    bool isActive() const { return m_active; }
    /** Called when the active state changes. */
    virtual void onActive(bool active);
    /** The area that the toolkit's overlays must leave free; the whole widget by default. */
    virtual QRect getMaskRect() const;
    /** Paints the background; called from paintEvent when background painting is on. */
    virtual void paintBackgroud(QPainter *painter);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void themeChanged() override;

private:
    bool m_paintBackground;
    bool m_active = false;
};

#endif // CBASEWIDGET_H
