// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef CLINEEDIT_H
#define CLINEEDIT_H

#include "CEventWidgetT.h"
#include "CJiuGongBackgroundPainter.h"
#include "CUiResourceChangeHandler.h"
#include "tchost_global.h"

#include <QtWidgets/QLineEdit>

/**
 * @brief The toolkit's line edit: a QLineEdit on a nine-grid frame in the
 * theme's colours (style sheet SS_LineEdit) that reports its text as toolkit
 * events.
 *
 * Every change of the text, by the user or by setText(), raises
 * CEventDeliverer::eEventTextChanged with the edit's id and the new text, so
 * the enclosing dialog or panel handles it in its handleEvent(). The frame is
 * drawn in the highlight colour while the edit has focus.
 */
class TCHOST_EXPORT CLineEdit : public CEventWidgetT<QLineEdit>,
                                public CJiuGongBackgroundPainter,
                                public CUiResourceChangeHandler
{
    Q_OBJECT

public:
    /**
     * @p id is the id that the text events carry. With @p password the text
     * is masked (QLineEdit::Password).
     */
    CLineEdit(int id, QWidget *parent = nullptr, bool password = false);
    ~CLineEdit() override;

    int id() const { return m_id; }

    void themeChanged() override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void applyTheme();
    void updateFrame();

    int m_id;
};

#endif // CLINEEDIT_H
