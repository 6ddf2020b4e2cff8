// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "CPushButton.h"

// Turns Qt's clicked signal into the toolkit's eEventButtonClicked event with the id given at
// construction, and keeps the help text as the tool tip.
CPushButton::CPushButton(int id, QWidget *parent)
    : CEventWidgetT<QPushButton>(parent)
    , m_id(id)
{
    connect(this, &QAbstractButton::clicked, this, [this] { raiseEvent(eEventButtonClicked, m_id); });
}

CPushButton::~CPushButton() = default;

QString CPushButton::helpText() const
{
    return toolTip();
}

void CPushButton::setHelpText(const QString &text)
{
    setToolTip(text);
}
