// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef CSIMPLETEXTWIDGET_H
#define CSIMPLETEXTWIDGET_H

#include "CBaseWidget.h"
#include "tchost_global.h"

#include <QtCore/QString>

/**
 * @brief The toolkit's label: one line of text in the theme's text colour.
 *
 * A clickable label raises CEventDeliverer::eEventButtonClicked with its id
 * when the user clicks it with the left button. Text that does not fit is
 * elided at the right.
 */
class TCHOST_EXPORT CSimpleTextWidget : public CBaseWidget
{
    Q_OBJECT

public:
    /**
     * @p clickable: whether a click raises an event carrying @p id. @p text is
     * the text shown.
     */
    CSimpleTextWidget(bool clickable, int id, const QString &text, QWidget *parent = nullptr);
    ~CSimpleTextWidget() override;

    QString text() const { return m_text; }
    void setText(const QString &text);
    /** Where the text sits in the widget; left and vertically centred by default. */
    void setAlignment(Qt::Alignment alignment);
    Qt::Alignment alignment() const { return m_alignment; }
    int id() const { return m_id; }
    /** Whether a click raises an event. */
    bool isClickable() const { return m_clickable; }

    /**
     * Makes the label the label of @p buddy for assistive tools, as
     * QLabel::setBuddy() does: a screen reader names the buddy by this text.
     * Null: none.
     */
    void setBuddy(QWidget *buddy);
    /** The widget that this label labels, or null. */
    QWidget *buddy() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void themeChanged() override;

private:
    bool m_clickable;
    int m_id;
    QString m_text;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

#endif // CSIMPLETEXTWIDGET_H
