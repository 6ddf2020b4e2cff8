// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_CSTOCKTREESEARCHFIELD_H
#define TC_CSTOCKTREESEARCHFIELD_H

#include "tcwidgets_global.h"

#include <CBaseWidget.h>

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

class QLineEdit;

namespace TC {

class CStockTreeSearchFieldPrivate;
class CStockTreeWidget;

/**
 * @brief The search field of a CStockTreeWidget: a line edit whose text is
 * the tree's search, the number of matches beside it, and a button that
 * checks them all.
 *
 * The host places it where it wants it (above the tree, usually) and binds
 * it to one tree with the constructor or setTree(); the tree keeps its view
 * as its only child. Typing searches (CStockTreeWidget::setSearchText()).
 * Keys while the focus is in the field:
 *
 * | key | what it does |
 * |---|---|
 * | Up, Down, Page Up, Page Down | move the tree's current row through the shown rows; the focus stays in the field |
 * | Enter | checks the current row, or unchecks it if it is checked (as a click on its box does) |
 * | Ctrl+Enter | checks every shown result (the button does the same); for a list of codes, every instrument the list names |
 * | Esc | clears the search; in an empty field, gives the focus back to the widget that had it before the field, or to the tree's view |
 *
 * Beside the line edit the field says how many instruments match, or that
 * none does; with the search cleared it says nothing. A list of codes pasted
 * into it (one per line, or separated by tabs or commas, as a spreadsheet's
 * column is copied) searches for all of them, and the field offers to check
 * them all; checking them tells which codes named no instrument
 * (sigCodesNotFound()).
 *
 * Its texts follow the installed catalogs (TC::installTranslations()).
 */
class TCWIDGETS_EXPORT CStockTreeSearchField : public CBaseWidget
{
    Q_OBJECT
    /** The text of the line edit, which is the bound tree's search text. */
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY sigTextChanged USER true)
    /** The grey hint of the empty line edit; empty: the field's own, in the current language. */
    Q_PROPERTY(QString placeholderText READ placeholderText WRITE setPlaceholderText)

public:
    /** A field bound to no tree yet; setTree() binds it. */
    explicit CStockTreeSearchField(QWidget *parent = nullptr);
    /** A field bound to @p tree. */
    explicit CStockTreeSearchField(CStockTreeWidget *tree, QWidget *parent = nullptr);
    ~CStockTreeSearchField() override;

    /**
     * Binds the field to @p tree (null: to none) and gives it the field's
     * text as its search. The field does not own the tree; a tree that is
     * destroyed leaves the field bound to none.
     */
    void setTree(CStockTreeWidget *tree);
    /** The bound tree, or null. */
    CStockTreeWidget *tree() const;

    /** The line edit's text. */
    QString text() const;
    /** The host's grey hint of the empty line edit; empty while the field shows its own. */
    QString placeholderText() const;
    /** Sets the grey hint of the empty line edit; an empty @p text gives back the field's own. */
    void setPlaceholderText(const QString &text);

    /** What the field says beside the line edit: the number of matches, "no match", or nothing. */
    QString statusText() const;
    /**
     * The codes of the text, when it is a list of codes (at least two, as
     * pasted from a spreadsheet); empty otherwise.
     */
    QStringList codeList() const;
    /** The codes that named no instrument when a list of codes was last checked. */
    QStringList codesNotFound() const;

    /** The line edit, for a host that styles it or puts it in a tab order. */
    QLineEdit *lineEdit() const;

public Q_SLOTS:
    /** Sets the line edit's text, and with it the tree's search. */
    void setText(const QString &text);
    /** Empties the line edit and ends the search. */
    void clear();
    /**
     * What Ctrl+Enter and the button do: checks every instrument the search
     * shows (CStockTreeWidget::setSearchResultsChecked()), or for a list of
     * codes every instrument the list names, and tells which codes named
     * none (sigCodesNotFound()). Nothing happens while no search is on.
     */
    void checkResults();

Q_SIGNALS:
    /** The text changed to @p text, typed or set. */
    void sigTextChanged(const QString &text);
    /** A list of codes was checked; @p codes named no instrument (empty: every code did). */
    void sigCodesNotFound(const QStringList &codes);

protected:
    /**
     * Keeps the toolkit events of the field's own line edit and button from
     * travelling on to the host; other events go to CBaseWidget.
     */
    bool handleEvent(int type, int id, int param, QString text, void *data) override;

private:
    const std::unique_ptr<CStockTreeSearchFieldPrivate> d;
};

} // namespace TC

#endif // TC_CSTOCKTREESEARCHFIELD_H
