// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "CLineEdit.h"

#include "CStyleSheetCenter.h"
#include "CUiResource.h"

#include <QtGui/QPainter>

namespace {
constexpr int kFrameRadius = 3;
}

CLineEdit::CLineEdit(int id, QWidget *parent, bool password)
    : CEventWidgetT<QLineEdit>(parent)
    , m_id(id)
{
    setObjectName(QStringLiteral("line_edit"));
    if (password)
        setEchoMode(QLineEdit::Password);
    applyTheme();

    // textChanged rather than textEdited: a text set by the program is
    // reported too, so owners see every content the edit ever shows.
    connect(this, &QLineEdit::textChanged, this,
            [this](const QString &text) { raiseEvent(eEventTextChanged, m_id, 0, text); });
}

CLineEdit::~CLineEdit() = default;

void CLineEdit::themeChanged()
{
    applyTheme();
}

void CLineEdit::applyTheme()
{
    // An own style sheet, so the edit looks the same whatever style sheets its
    // surroundings carry; it keeps the style's panel transparent for the
    // nine-grid background.
    setStyleSheet(CStyleSheetCenter::getStyle(SS_LineEdit, nullptr));
    setBackgroundColor(CSingletonT<CUiResource>::instance()->color(QStringLiteral("background")));
    updateFrame();
}

void CLineEdit::updateFrame()
{
    const CUiResource *ui = CSingletonT<CUiResource>::instance();
    const QString border = hasFocus() ? QStringLiteral("highlight") : QStringLiteral("border");
    setBackgroundFrame(ui->color(QStringLiteral("background")), ui->color(border), kFrameRadius);
    update();
}

void CLineEdit::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        paintBackground(&painter, rect());
    }
    QLineEdit::paintEvent(event);
}

void CLineEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    updateFrame();
}

void CLineEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    updateFrame();
}
