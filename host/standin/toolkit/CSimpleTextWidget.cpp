// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "CSimpleTextWidget.h"

#include "CUiResource.h"

#include <QtCore/QPointer>
#include <QtCore/QVariant>
#include <QtGui/QAccessible>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

namespace {
constexpr int kHorizontalPadding = 2;
constexpr int kVerticalPadding = 4;
// The buddy lives in a property, so that the class keeps its layout.
constexpr char kBuddyProperty[] = "_tc_buddy";
} // namespace

CSimpleTextWidget::CSimpleTextWidget(bool clickable, int id, const QString &text, QWidget *parent)
    : CBaseWidget(QStringLiteral("simple_text_widget"), false, parent)
    , m_clickable(clickable)
    , m_id(id)
    , m_text(text)
{
    if (m_clickable)
        setCursor(Qt::PointingHandCursor);
}

CSimpleTextWidget::~CSimpleTextWidget() = default;

void CSimpleTextWidget::setText(const QString &text)
{
    // Unchanged text returns early, which spares a relayout and keeps assistive tools from hearing
    // a name change that did not happen.
    if (text == m_text)
        return;
    m_text = text;
    updateGeometry();
    update();
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void CSimpleTextWidget::setBuddy(QWidget *buddy)
{
    // The QPointer makes a deleted buddy read back as null; the same holds when no buddy was ever
    // set, since the missing property converts to an empty pointer.
    setProperty(kBuddyProperty, QVariant::fromValue(QPointer<QWidget>(buddy)));
}

QWidget *CSimpleTextWidget::buddy() const
{
    return property(kBuddyProperty).value<QPointer<QWidget>>().data();
}

void CSimpleTextWidget::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    // Alignment does not enter sizeHint, so a repaint is enough and the layout is left alone.
    update();
}

QSize CSimpleTextWidget::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    // Horizontal padding counts once per side, vertical padding once in total: text 60 wide in a
    // font 15 high gives 64 by 19.
    return QSize(metrics.horizontalAdvance(m_text) + 2 * kHorizontalPadding, metrics.height() + kVerticalPadding);
}

QSize CSimpleTextWidget::minimumSizeHint() const
{
    // Equal to the preferred size, so that layouts do not squeeze the text; eliding matters when
    // the widget is made narrower all the same.
    return sizeHint();
}

void CSimpleTextWidget::paintEvent(QPaintEvent *event)
{
    CBaseWidget::paintEvent(event);
    QPainter painter(this);
    const CUiResource *ui = CSingletonT<CUiResource>::instance();
    painter.setPen(ui->color(m_clickable ? QStringLiteral("highlight") : QStringLiteral("text")));
    // Uses the same side padding as sizeHint, so at the hinted width the whole text fits without
    // an ellipsis.
    const QRect area = rect().adjusted(kHorizontalPadding, 0, -kHorizontalPadding, 0);
    painter.drawText(area, int(m_alignment), fontMetrics().elidedText(m_text, Qt::ElideRight, area.width()));
}

void CSimpleTextWidget::mousePressEvent(QMouseEvent *event)
{
    CBaseWidget::mousePressEvent(event);
    // Keep the press so the release comes here; a plain label lets it pass on.
    if (m_clickable && event->button() == Qt::LeftButton)
        event->accept();
}

void CSimpleTextWidget::mouseReleaseEvent(QMouseEvent *event)
{
    CBaseWidget::mouseReleaseEvent(event);
    // Qt sends the release to the pressed widget even when the pointer has left it, so the
    // position check lets the user cancel a click by dragging away.
    if (m_clickable && event->button() == Qt::LeftButton && rect().contains(event->pos())) {
        event->accept();
        raiseEvent(eEventButtonClicked, m_id);
    }
}

void CSimpleTextWidget::themeChanged()
{
    CBaseWidget::themeChanged();
    // The pen colour is looked up on each paint, so repainting is all it takes to show the new
    // theme.
    update();
}
