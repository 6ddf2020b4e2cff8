// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef CMEDIUMNORMALBUTTON_H
#define CMEDIUMNORMALBUTTON_H

#include "CPushButton.h"
#include "CUiResourceChangeHandler.h"
#include "tchost_global.h"

/**
 * @brief The toolkit's standard dialog button: a CPushButton of medium size in
 * the theme's normal button style.
 *
 * Its preferred size is at least "siz_medium_btn_width" by
 * "siz_medium_btn_height"; it restyles itself on theme switches and follows
 * scale changes.
 */
class TCHOST_EXPORT CMediumNormalButton : public CPushButton, public CUiResourceChangeHandler
{
    Q_OBJECT

public:
    /**
     * @p id is the id that click events carry. With @p autoDefault the button
     * becomes the dialog's default button while it has focus, so Enter clicks
     * it (QPushButton::autoDefault).
     */
    CMediumNormalButton(int id, bool autoDefault, QWidget *parent = nullptr);
    ~CMediumNormalButton() override;

    QSize sizeHint() const override;

    void themeChanged() override;
    void scaleChanged() override;
};

#endif // CMEDIUMNORMALBUTTON_H
