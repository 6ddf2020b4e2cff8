// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "CBaseDialog.h"

#include "CStyleSheetCenter.h"
#include "CUiResource.h"

#include <QtGui/QPainter>

CBaseDialog::CBaseDialog(QWidget *parent)
    : CEventWidgetT<QDialog>(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setStyleSheet(CStyleSheetCenter::getStyle(SS_Dialog, nullptr));
}

CBaseDialog::~CBaseDialog() = default;

bool CBaseDialog::checkOK()
{
    return true;
}

void CBaseDialog::onOK()
{
    if (checkOK())
        accept();
}

bool CBaseDialog::handleEvent(int type, int id, int, QString, void *)
{
    if (type == eEventButtonClicked && id == eCloseButtonId) {
        reject();
        return true;
    }
    return false;
}

void CBaseDialog::themeChanged()
{
    setStyleSheet(CStyleSheetCenter::getStyle(SS_Dialog, nullptr));
    update();
}

void CBaseDialog::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    // Without a window frame the dialog draws its own outline; style sheets
    // give QDialog a background but no border.
    QPainter painter(this);
    painter.setPen(CSingletonT<CUiResource>::instance()->color(QStringLiteral("border")));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
