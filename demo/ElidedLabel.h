// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TCDEMO_ELIDEDLABEL_H
#define TCDEMO_ELIDEDLABEL_H

#include <QtWidgets/QLabel>

/**
 * A one-line label that shortens a text too long for its width with an
 * ellipsis ("…") at the end, and shows the whole text as its tooltip.
 */
class ElidedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget *parent = nullptr);

    void setFullText(const QString &text);
    QString fullText() const { return m_fullText; }

    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void elide();

    QString m_fullText;
};

#endif // TCDEMO_ELIDEDLABEL_H
