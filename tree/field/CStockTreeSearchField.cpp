// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "CStockTreeSearchField.h"

#include "CStockTreeWidget.h"
#include "search/SearchQuery.h"

#include <CLineEdit.h>
#include <CMediumNormalButton.h>
#include <CMessageTip.h>
#include <CSimpleTextWidget.h>

#include <LanguageChangeWatcher.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeView>

namespace TC {

namespace {

constexpr int kLineEditId = 0;
constexpr int kCheckButtonId = 0;
constexpr int kTipSeconds = 4;
constexpr int kTipMaxWidth = 360;
// The status keeps room for this many matches, so the line edit does not
// change its width as the count changes.
constexpr int kRoomForMatches = 88888;

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool movesCurrentRow(int key)
{
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
}

QStringList codesOf(const QString &text)
{
    const SearchQuery query(text);
    QStringList codes;
    if (query.isCodeList()) {
        for (const QString &code : query.listItems())
            codes << code;
    }
    return codes;
}

// Line breaks and tabs, which a line edit shows as spaces.
bool breaksLines(const QString &text)
{
    for (const QChar c : text) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t') || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator)
            return true;
    }
    return false;
}

} // namespace

/**
 * The field's state and the keys it takes from its line edit before the line
 * edit sees them.
 */
class CStockTreeSearchFieldPrivate : public QObject
{
public:
    explicit CStockTreeSearchFieldPrivate(CStockTreeSearchField *field);

    void bind(CStockTreeWidget *tree);
    void textEdited(const QString &text);
    void retranslate();
    void showStatus();
    bool searching() const { return tree && !tree->searchText().trimmed().isEmpty(); }
    QString statusText() const;

    /** Whether the field acts on @p event (so that no shortcut takes it first). */
    bool takes(const QKeyEvent *event) const;
    void keyPress(QKeyEvent *event);
    bool toggleCurrentRow();
    QWidget *focusToGiveBack() const;

    CStockTreeSearchField *const q;
    CLineEdit *edit = nullptr;
    CSimpleTextWidget *status = nullptr;
    CMediumNormalButton *checkButton = nullptr;
    /** The bound tree; not owned. */
    QPointer<CStockTreeWidget> tree;
    std::vector<QMetaObject::Connection> treeConnections;
    /** The widget that had the focus before the line edit got it. */
    QPointer<QWidget> previousFocus;
    /** The host's placeholder; empty: the field's own. */
    QString placeholder;
    /** The last check of a list of codes, until the text changes. */
    bool listChecked = false;
    QStringList notFound;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

CStockTreeSearchFieldPrivate::CStockTreeSearchFieldPrivate(CStockTreeSearchField *field)
    : q(field)
{}

void CStockTreeSearchFieldPrivate::bind(CStockTreeWidget *newTree)
{
    for (const QMetaObject::Connection &connection : treeConnections)
        QObject::disconnect(connection);
    treeConnections.clear();
    tree = newTree;
    if (tree) {
        treeConnections.push_back(
            QObject::connect(tree, &CStockTreeWidget::sigSearchMatchCountChanged, q, [this] { showStatus(); }));
        // A search the host sets on the tree shows in the field.
        treeConnections.push_back(
            QObject::connect(tree, &CStockTreeWidget::sigSearchTextChanged, q, [this](const QString &text) {
                if (edit->text() != text)
                    edit->setText(text);
            }));
        // An empty field shows the search the tree has; otherwise the tree
        // takes the field's.
        if (edit->text().isEmpty())
            edit->setText(tree->searchText());
        else
            tree->setSearchText(edit->text());
    }
    showStatus();
}

void CStockTreeSearchFieldPrivate::textEdited(const QString &text)
{
    // A column pasted from a spreadsheet shows as the list it is, its codes
    // separated by commas; the search reads it the same.
    if (breaksLines(text)) {
        const QStringList codes = codesOf(text);
        if (!codes.isEmpty()) {
            edit->setText(codes.join(QStringLiteral(", ")));
            return;
        }
    }
    listChecked = false;
    notFound.clear();
    if (tree)
        tree->setSearchText(text);
    showStatus();
    emit q->sigTextChanged(text);
}

void CStockTreeSearchFieldPrivate::retranslate()
{
    edit->setPlaceholderText(
        placeholder.isEmpty() ? CStockTreeSearchField::tr("代码、名称或拼音，如 600036、银行、zsyh") : placeholder);
    setDefaultAccessibleName(edit, CStockTreeSearchField::tr("搜索品种"));
    checkButton->setToolTip(CStockTreeSearchField::tr("勾选搜索到的全部品种 (Ctrl+Enter)"));
    edit->setToolTip(CStockTreeSearchField::tr("↑↓ 选择结果，Enter 勾选，Ctrl+Enter 勾选全部，Esc 清除"));
    status->setMinimumWidth(
        status->fontMetrics().horizontalAdvance(CStockTreeSearchField::tr("%n 个匹配", nullptr, kRoomForMatches)));
    showStatus();
}

QString CStockTreeSearchFieldPrivate::statusText() const
{
    if (!searching())
        return QString();
    if (listChecked) {
        return notFound.isEmpty() ? CStockTreeSearchField::tr("已全部勾选")
                                  : CStockTreeSearchField::tr("%n 个代码未找到", nullptr, notFound.size());
    }
    const int count = tree->searchMatchCount();
    return count > 0 ? CStockTreeSearchField::tr("%n 个匹配", nullptr, count) : CStockTreeSearchField::tr("无匹配");
}

void CStockTreeSearchFieldPrivate::showStatus()
{
    const QString text = statusText();
    status->setText(text);
    status->setToolTip(listChecked && !notFound.isEmpty()
                           ? CStockTreeSearchField::tr("未找到: %1").arg(notFound.join(QStringLiteral(", ")))
                           : QString());
    // A screen reader hears the count with the field and when it changes.
    if (edit->accessibleDescription() != text)
        edit->setAccessibleDescription(text);
    const int codes = q->codeList().size();
    checkButton->setText(codes > 0 ? CStockTreeSearchField::tr("勾选 %n 个代码", nullptr, codes)
                                   : CStockTreeSearchField::tr("全选结果"));
    checkButton->setEnabled(searching() && (codes > 0 || tree->searchMatchCount() > 0));
}

bool CStockTreeSearchFieldPrivate::takes(const QKeyEvent *event) const
{
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (movesCurrentRow(key))
        return tree != nullptr;
    if (isEnter(key) && modifiers == Qt::ControlModifier)
        return searching();
    if (isEnter(key) && modifiers == Qt::NoModifier)
        return tree && tree->view()->currentIndex().isValid();
    if (key == Qt::Key_Escape && modifiers == Qt::NoModifier)
        return !edit->text().isEmpty() || focusToGiveBack();
    return false;
}

void CStockTreeSearchFieldPrivate::keyPress(QKeyEvent *event)
{
    const int key = event->key();
    if (movesCurrentRow(key)) {
        // The view moves its current row as if it had the focus, which
        // stays here, so the user types on.
        QKeyEvent forwarded(QEvent::KeyPress, key, event->modifiers(), event->text(), event->isAutoRepeat(),
                            ushort(event->count()));
        QCoreApplication::sendEvent(tree->view(), &forwarded);
        // A view takes the focus for a move when no widget of the
        // application has it (a window the window system has not made
        // active still gets keys): it stays here all the same.
        if (q->window()->focusWidget() != edit)
            edit->setFocus(Qt::OtherFocusReason);
    } else if (isEnter(key) && (event->modifiers() & Qt::ControlModifier)) {
        q->checkResults();
    } else if (isEnter(key)) {
        toggleCurrentRow();
    } else if (!edit->text().isEmpty()) {
        q->clear();
    } else if (QWidget *back = focusToGiveBack()) {
        back->setFocus(Qt::ShortcutFocusReason);
    }
}

// As a click on the row's box: through the view's model, so that during a
// search the rules of what the search shows apply.
bool CStockTreeSearchFieldPrivate::toggleCurrentRow()
{
    QTreeView *view = tree->view();
    const QModelIndex current = view->currentIndex();
    const Qt::ItemFlags flags = current.flags();
    if (!view->isEnabled() || !(flags & Qt::ItemIsUserCheckable) || !(flags & Qt::ItemIsEnabled))
        return false;
    const bool checked = current.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    return view->model()->setData(current, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

QWidget *CStockTreeSearchFieldPrivate::focusToGiveBack() const
{
    QWidget *back = previousFocus;
    if (!back || !back->isVisible() || !back->isEnabled() || back->window() != q->window())
        back = tree && tree->view()->isVisible() ? tree->view() : nullptr;
    return back;
}

bool CStockTreeSearchFieldPrivate::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == edit && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (takes(key)) {
            // Accepted, an override gives the key to the field instead of a shortcut.
            if (event->type() == QEvent::KeyPress)
                keyPress(key);
            event->accept();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// --- the field -------------------------------------------------------------------

CStockTreeSearchField::CStockTreeSearchField(QWidget *parent)
    : CStockTreeSearchField(nullptr, parent)
{}

CStockTreeSearchField::CStockTreeSearchField(CStockTreeWidget *tree, QWidget *parent)
    : CBaseWidget(QStringLiteral("stock_tree_search_field"), false, parent)
    , d(new CStockTreeSearchFieldPrivate(this))
{
    d->edit = new CLineEdit(kLineEditId, this, false);
    d->edit->setObjectName(QStringLiteral("stock_tree_search_edit"));
    d->edit->installEventFilter(d.get());
    d->status = new CSimpleTextWidget(false, 0, QString(), this);
    d->status->setObjectName(QStringLiteral("stock_tree_search_status"));
    d->checkButton = new CMediumNormalButton(kCheckButtonId, false, this);
    d->checkButton->setObjectName(QStringLiteral("stock_tree_search_check_all"));
    // A click leaves the focus in the line edit, where the user types on;
    // Tab still reaches the button.
    d->checkButton->setFocusPolicy(Qt::TabFocus);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(d->edit, 1);
    layout->addWidget(d->status, 0);
    layout->addWidget(d->checkButton, 0);
    setFocusProxy(d->edit);

    // Through Qt's signals: a toolkit's line edit need not tell of a text
    // set by the program, which searches as well.
    connect(d->edit, &QLineEdit::textChanged, this, [this](const QString &text) { d->textEdited(text); });
    connect(d->checkButton, &QPushButton::clicked, this, &CStockTreeSearchField::checkResults);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        if (now == d->edit && old && old != d->edit && !isAncestorOf(old))
            d->previousFocus = old;
    });
    new LanguageChangeWatcher(this, [this] { d->retranslate(); });
    d->retranslate();
    setTree(tree);
}

CStockTreeSearchField::~CStockTreeSearchField() = default;

void CStockTreeSearchField::setTree(CStockTreeWidget *tree)
{
    d->bind(tree);
}

CStockTreeWidget *CStockTreeSearchField::tree() const
{
    return d->tree;
}

QString CStockTreeSearchField::text() const
{
    return d->edit->text();
}

void CStockTreeSearchField::setText(const QString &text)
{
    d->edit->setText(text);
}

void CStockTreeSearchField::clear()
{
    d->edit->clear();
}

QString CStockTreeSearchField::placeholderText() const
{
    return d->placeholder;
}

void CStockTreeSearchField::setPlaceholderText(const QString &text)
{
    d->placeholder = text;
    d->retranslate();
}

QString CStockTreeSearchField::statusText() const
{
    return d->statusText();
}

QStringList CStockTreeSearchField::codeList() const
{
    return codesOf(d->edit->text());
}

QStringList CStockTreeSearchField::codesNotFound() const
{
    return d->notFound;
}

QLineEdit *CStockTreeSearchField::lineEdit() const
{
    return d->edit;
}

void CStockTreeSearchField::checkResults()
{
    if (!d->searching())
        return;
    const QStringList codes = codeList();
    if (codes.isEmpty()) {
        d->tree->setSearchResultsChecked(true);
        return;
    }
    // A list checks what its codes name, also rows the search does not
    // show, and tells of the codes that named nothing.
    d->notFound = d->tree->setCodesChecked(codes);
    d->listChecked = true;
    d->showStatus();
    if (!d->notFound.isEmpty())
        CMessageTip::showTip(d->edit, eAlignBottom, tr("未找到: %1").arg(d->notFound.join(QStringLiteral(", "))),
                             kTipSeconds, kTipMaxWidth);
    emit sigCodesNotFound(d->notFound);
}

bool CStockTreeSearchField::handleEvent(int type, int id, int param, QString text, void *data)
{
    // The line edit's and the button's events stop here (the field follows
    // them through their Qt signals): the host hears the field's own signals.
    if ((type == eEventTextChanged && id == kLineEditId) || (type == eEventButtonClicked && id == kCheckButtonId))
        return true;
    return CBaseWidget::handleEvent(type, id, param, text, data);
}

} // namespace TC
