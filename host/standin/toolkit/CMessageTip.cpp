// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "CMessageTip.h"

#include "CStyleSheetCenter.h"
#include "CUiResource.h"

#include <QtCore/QPointer>
#include <QtGui/QAccessible>
#include <QtGui/QMouseEvent>
#include <QtGui/QScreen>

namespace {

// All callers share one tip. The QPointer turns null when the owner window destroys the tip with
// its children, and showTip then creates a new one.
QPointer<CMessageTip> &currentTip()
{
    static QPointer<CMessageTip> tip;
    return tip;
}

constexpr Qt::WindowFlags kTipFlags = Qt::ToolTip | Qt::FramelessWindowHint;

// Moves the tip inside the screen horizontally; vertically it changes sides
// (above instead of below and vice versa) rather than cover the anchor.
QRect keepOnScreen(QRect tip, const QRect &anchor, const QRect &screen, bool vertical)
{
    // An empty rectangle stands for an unknown screen and leaves the position as it is.
    if (screen.isEmpty())
        return tip;
    if (tip.right() > screen.right())
        tip.moveRight(screen.right());
    // Checked after the right edge, so a tip wider than the screen keeps the start of its text
    // visible.
    if (tip.left() < screen.left())
        tip.moveLeft(screen.left());
    if (vertical) {
        // The gap to the anchor is mirrored: with an anchor from 100 to 119 and the tip's top at
        // 124, the gap is 5 and the tip's bottom moves to 95.
        if (tip.bottom() > screen.bottom())
            tip.moveBottom(anchor.top() - (tip.top() - anchor.bottom()));
        else if (tip.top() < screen.top())
            tip.moveTop(anchor.bottom() + (anchor.top() - tip.bottom()));
    }
    return tip;
}

} // namespace

CMessageTip::CMessageTip(QWidget *owner)
    : QLabel(owner, kTipFlags)
{
    setObjectName(QStringLiteral("message_tip"));
    // Together with the focus policy this leaves keyboard input in the window the user is working
    // in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setTextFormat(Qt::PlainText);
    setStyleSheet(CStyleSheetCenter::getStyle(SS_MessageTip, nullptr));
    m_hideTimer.setSingleShot(true);
    connect(&m_hideTimer, &QTimer::timeout, this, &QWidget::hide);
}

CMessageTip::~CMessageTip() = default;

void CMessageTip::showTip(QWidget *anchor, QFlags<EAlign> align, QString text, int seconds, int maxWidth)
{
    if (!anchor)
        return;
    QWidget *owner = anchor->window();
    CMessageTip *tip = currentTip();
    if (!tip) {
        tip = new CMessageTip(owner);
        currentTip() = tip;
    } else if (tip->parentWidget() != owner) {
        // The flags must be passed again, because setParent without them would turn the tip into
        // an ordinary child widget.
        tip->setParent(owner, kTipFlags);
    }

    // Read after the reparenting: setParent hides the widget, so a tip that changed windows counts
    // as newly shown.
    const bool wasShown = tip->isVisible();
    tip->setText(text);
    // The size has to be settled before placeAt, which computes the position from size().
    tip->fitText(maxWidth);
    tip->placeAt(anchor, align);
    tip->show();
    // A window that has just appeared is on top already.
    if (wasShown)
        tip->raise();
    // Starting a running timer restarts it, so a new message gets its full time. Zero or a
    // negative value keeps the tip up until it is hidden by other means.
    if (seconds > 0)
        tip->m_hideTimer.start(seconds * 1000);
    else
        tip->m_hideTimer.stop();
    // A message that pops up is announced as QMessageBox announces itself.
    QAccessibleEvent alert(tip, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void CMessageTip::hideTip()
{
    if (CMessageTip *tip = currentTip()) {
        tip->m_hideTimer.stop();
        tip->hide();
    }
}

void CMessageTip::fitText(int maxWidth)
{
    // The tip is reused, so wrapping left over from an earlier message is undone before sizeHint
    // measures the unwrapped text.
    setWordWrap(false);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    QSize size = sizeHint();
    // A limit of zero or less means none. With a limit of 200, a hint 350 wide becomes 200 wide
    // and as high as the wrapped text needs.
    if (maxWidth > 0 && size.width() > maxWidth) {
        setWordWrap(true);
        size = QSize(maxWidth, heightForWidth(maxWidth));
    }
    resize(size);
}

void CMessageTip::placeAt(QWidget *anchor, QFlags<EAlign> align)
{
    const int margin = CSingletonT<CUiResource>::instance()->getSize(QStringLiteral("siz_tip_margin"));
    const QRect target(anchor->mapToGlobal(QPoint(0, 0)), anchor->size());
    QRect tip(QPoint(), size());

    // Without a top or bottom flag the tip goes beside the anchor: left if asked for, otherwise
    // right.
    const bool vertical = align & (eAlignTop | eAlignBottom);
    if (vertical) {
        // QRect::bottom() is the last row inside the rectangle, hence the extra 1: an anchor at
        // 100 with height 20 ends at 119, and a margin of 4 puts the tip at 124.
        if (align & eAlignBottom)
            tip.moveTop(target.bottom() + 1 + margin);
        else
            tip.moveBottom(target.top() - 1 - margin);
        if (align & eAlignRight)
            tip.moveRight(target.right());
        else if (align & eAlignHCenter)
            tip.moveLeft(target.center().x() - tip.width() / 2);
        else
            tip.moveLeft(target.left());
    } else {
        if (align & eAlignLeft)
            tip.moveRight(target.left() - 1 - margin);
        else
            tip.moveLeft(target.right() + 1 + margin);
        tip.moveTop(target.center().y() - tip.height() / 2);
    }

    const QScreen *screen = anchor->screen();
    move(keepOnScreen(tip, target, screen ? screen->availableGeometry() : QRect(), vertical).topLeft());
}

void CMessageTip::themeChanged()
{
    setStyleSheet(CStyleSheetCenter::getStyle(SS_MessageTip, nullptr));
}

void CMessageTip::mousePressEvent(QMouseEvent *event)
{
    QLabel::mousePressEvent(event);
    event->accept();
    hideTip();
}
