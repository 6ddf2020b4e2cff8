// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "CMediumNormalButton.h"

#include "CStyleSheetCenter.h"
#include "CUiResource.h"

// A push button with a themed style sheet and a lower bound on its preferred size, both drawn from
// shared toolkit resources. A theme change rebuilds the sheet, while a scale change only makes the
// layout ask for sizeHint again.
CMediumNormalButton::CMediumNormalButton(int id, bool autoDefault, QWidget *parent)
    : CPushButton(id, parent)
{
    setObjectName(QStringLiteral("medium_normal_button"));
    setAutoDefault(autoDefault);
    setStyleSheet(CStyleSheetCenter::getStyle(SS_PushButton, nullptr));
}

CMediumNormalButton::~CMediumNormalButton() = default;

QSize CMediumNormalButton::sizeHint() const
{
    const CUiResource *ui = CSingletonT<CUiResource>::instance();
    // expandedTo takes the larger value in each dimension, so a long caption can still widen the
    // button past the resource width.
    return CPushButton::sizeHint().expandedTo(QSize(ui->getSize(QStringLiteral("siz_medium_btn_width")),
                                                    ui->getSize(QStringLiteral("siz_medium_btn_height"))));
}

void CMediumNormalButton::themeChanged()
{
    setStyleSheet(CStyleSheetCenter::getStyle(SS_PushButton, nullptr));
}

void CMediumNormalButton::scaleChanged()
{
    updateGeometry();
}
