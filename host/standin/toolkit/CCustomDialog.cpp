// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "CCustomDialog.h"

#include "CDialogTitleBar.h"

#include <QtWidgets/QVBoxLayout>

CCustomDialog::CCustomDialog(QWidget *parent)
    : CBaseDialog(parent)
    , m_titleBar(new CDialogTitleBar(eCloseButtonId, this))
    , m_frameLayout(new QVBoxLayout(this))
{
    // One pixel all round for the outline that CBaseDialog paints.
    m_frameLayout->setContentsMargins(1, 1, 1, 1);
    m_frameLayout->setSpacing(0);
    m_frameLayout->addWidget(m_titleBar, 0);
}

CCustomDialog::~CCustomDialog() = default;

void CCustomDialog::setTitle(const QString &title)
{
    m_titleBar->setCaption(title);
    setWindowTitle(title);
}

QString CCustomDialog::title() const
{
    return m_titleBar->caption();
}

void CCustomDialog::setInnerWidget(QWidget *widget)
{
    if (widget == m_innerWidget)
        return;
    if (m_innerWidget) {
        m_frameLayout->removeWidget(m_innerWidget);
        // Deferred: the old content may be the sender of the call that got here.
        m_innerWidget->hide();
        m_innerWidget->deleteLater();
    }
    m_innerWidget = widget;
    if (widget)
        m_frameLayout->addWidget(widget, 1);
}
