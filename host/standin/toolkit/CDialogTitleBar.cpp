// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "CDialogTitleBar.h"

#include "CPushButton.h"
#include "CSimpleTextWidget.h"
#include "CStyleSheetCenter.h"
#include "CUiResource.h"

#include <TCQtCompat.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QHBoxLayout>

namespace {
constexpr int kCaptionIndent = 8;

// Looked up on each call rather than cached, so scaleChanged() gets the size in force at that
// moment.
int titleBarHeight()
{
    return CSingletonT<CUiResource>::instance()->getSize(QStringLiteral("siz_title_bar_height"));
}
} // namespace

// The caption and button are created in the initialiser list because retranslate() and
// scaleChanged(), both called from the body, dereference the button.
CDialogTitleBar::CDialogTitleBar(int closeButtonId, QWidget *parent)
    : CBaseWidget(QStringLiteral("dialog_title_bar"), false, parent)
    , m_caption(new CSimpleTextWidget(false, 0, QString(), this))
    , m_closeButton(new CPushButton(closeButtonId, this))
{
    // Lets the style sheet paint the bar's background.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(CStyleSheetCenter::getStyle(SS_DialogTitle, nullptr));

    QFont captionFont = m_caption->font();
    captionFont.setBold(true);
    m_caption->setFont(captionFont);

    m_closeButton->setObjectName(QStringLiteral("dialog_close_button"));
    m_closeButton->setText(QString(QChar(0x00D7))); // multiplication sign as the cross
    retranslate();
    // Focus stays with the dialog's content.
    m_closeButton->setFocusPolicy(Qt::NoFocus);

    auto *layout = new QHBoxLayout(this);
    // No right margin: the close button reaches the bar's right edge.
    layout->setContentsMargins(kCaptionIndent, 0, 0, 0);
    layout->setSpacing(0);
    // The stretch of 1 gives the caption all the width that the button leaves.
    layout->addWidget(m_caption, 1);
    layout->addWidget(m_closeButton, 0);
    scaleChanged();
}

CDialogTitleBar::~CDialogTitleBar() = default;

void CDialogTitleBar::setCaption(const QString &caption)
{
    m_caption->setText(caption);
}

QString CDialogTitleBar::caption() const
{
    return m_caption->text();
}

// Remembers which point of the window the pointer took hold of, so the moves can keep that point
// under it. A press at global (510, 310) on a window at (500, 300) stores (10, 10); a pointer at
// (600, 400) then puts the window at (590, 390).
void CDialogTitleBar::mousePressEvent(QMouseEvent *event)
{
    CBaseWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = true;
    m_grabOffset = TCQtCompat::globalPosition(event) - window()->pos();
    event->accept();
}

void CDialogTitleBar::mouseMoveEvent(QMouseEvent *event)
{
    CBaseWidget::mouseMoveEvent(event);
    // The flag alone is not enough: if the release never arrived here, it is still set, and a move
    // without the left button held must not drag the window.
    if (!m_dragging || !(event->buttons() & Qt::LeftButton))
        return;
    window()->move(TCQtCompat::globalPosition(event) - m_grabOffset);
    event->accept();
}

void CDialogTitleBar::mouseReleaseEvent(QMouseEvent *event)
{
    CBaseWidget::mouseReleaseEvent(event);
    // Releasing another button during a drag leaves the drag running.
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
}

void CDialogTitleBar::retranslate()
{
    // The cross is a picture: screen readers say the button's name instead.
    const QString close = QCoreApplication::translate("CDialogTitleBar", "关闭");
    m_closeButton->setAccessibleName(close);
    m_closeButton->setToolTip(close);
}

void CDialogTitleBar::changeEvent(QEvent *event)
{
    CBaseWidget::changeEvent(event);
    // Qt sends LanguageChange when a translator is installed or removed; the strings set earlier
    // do not change by themselves.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void CDialogTitleBar::themeChanged()
{
    CBaseWidget::themeChanged();
    // The sheet set in the constructor is plain text, so a new theme shows only once the sheet is
    // fetched and set again.
    setStyleSheet(CStyleSheetCenter::getStyle(SS_DialogTitle, nullptr));
}

void CDialogTitleBar::scaleChanged()
{
    // One value serves both calls, which keeps the button a square exactly as high as the bar.
    const int height = titleBarHeight();
    setFixedHeight(height);
    m_closeButton->setFixedSize(height, height);
}
