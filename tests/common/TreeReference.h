// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_TESTS_TREEREFERENCE_H
#define TC_TESTS_TREEREFERENCE_H

// A plain model of the instrument tree, written step by step from the tree's
// rules with no regard for speed: the widget is compared with it after every
// step of the differential test and of the fuzzer. It holds no Qt items, only
// nodes with a text, a state, a data string and children; it reads the same
// host services as the widget.

#include <EStockListFilterType.h>

#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>

#include <memory>
#include <string>
#include <vector>

struct CInstrumentDetail;

namespace TreeReference {

struct Node
{
    QString text;
    int state = 0; // Qt::CheckState as stored
    QString data; // the value under Qt::UserRole + 1, if set
    bool hasData = false;
    Node *parent = nullptr;
    std::vector<Node *> children; // the child list; its entries whose parent is this node are the rows
    bool inModel = false; // changes of nodes outside the model reach no handler
    bool group = false; // made as a market of a build, a category, the contracts node or a section
    QString
        market; // the market key a build's market stands for, an added instrument's market, or a section's name (its contracts' market)
};

/** What a history request would receive: markets and their checked contracts. */
struct HistoryRequest
{
    std::vector<std::string> markets;
    std::vector<std::vector<std::string>> stockLists;
};

class Tree
{
public:
    /** Constructs as the widget does: names read once, first build at once. */
    explicit Tree(bool showInstruments);

    // Operations of the widget.
    void clear();
    void reload() { createTree(); }
    int setFilterID(int filter);
    void checkAll();
    void unCheckAll();
    void setItemChecked(QVector<QString> &keys);
    void recursiveCheck(Node *node, QVector<QString> &keys);
    void addItem(const QVector<std::shared_ptr<CInstrumentDetail>> &records);
    void addData(const QString &text, bool checked);
    QStringList getAddDataList() const;
    /** The keys whose records getAddStockDetailList() returns, in its order. */
    QStringList getAddStockDetailKeys() const;
    void clearAddItem();
    void clearAddData();
    void setCustomMarkets(const QStringList &codes);
    void addItemFutContracts();
    bool reqHistoryFutContracts() const;
    void fillHistroyFutContractsParam(HistoryRequest &request) const;

    // Operations of the item.
    void checkedAll(Node *node);
    void unCheckedAll(Node *node);
    static QStringList checkDataList(const Node *node);
    static QStringList checkTextList(const Node *node);
    static QStringList checkdList(const Node *node);

    // What the user and host code do to single items.
    /** setCheckState on the item: the handler runs if the state changes in the model. */
    void setCheckState(Node *node, int state);
    /** The rows, not markets, categories or sections, that match a search for @p text by themselves, in tree order. */
    std::vector<Node *> searchResults(const QString &text) const;
    /** Each of those set to checked or unchecked, one after the other. */
    void setSearchResultsChecked(const QString &text, bool checked);
    /** A click on the check box: checked becomes unchecked, anything else checked. */
    void click(Node *node);
    /** Another role changes (text or data): the handler runs all the same. */
    void setText(Node *node, const QString &text);
    void setData(Node *node, const QString &data);
    /** An unchecked node appended to @p parent's child list only: no row, no parent, no model. */
    Node *appendToChildListOnly(Node *parent, const QString &text);
    /** @p entry, a node somewhere in the tree, appended to @p parent's child list once more. */
    void appendToChildListAgain(Node *parent, Node *entry);
    /** While the host holds the model's signals no change reaches the handler. */
    void setSignalsHeld(bool held) { m_signalsHeld = held; }

    bool hasModel() const { return m_hasModel; }
    const std::vector<Node *> &topLevel() const { return m_top; }
    /** Every node in the model, pre-order, rows in order. */
    std::vector<Node *> nodes() const;
    /** Builds since construction that a receiver of sigCreateTreeFinsh would see. */
    int buildsFinished() const { return m_buildsFinished; }

private:
    bool isGroup(const Node *node) const;
    static QString marketOf(const Node *node);
    Node *create(const QString &text, int state = 0);
    void appendUnder(Node *parent, Node *child);
    void appendTop(Node *node);
    void removeTop(Node *node);
    void markInModel(Node *node);
    void handler(Node *node);
    void setChildrenThenItem(Node *node, int state);
    void createTree();
    void emptyModel();
    // A later node under a key keeps the map's place; the earlier one is
    // still shown and still reached by the bulk checks and the clears.
    void insertMarket(const QString &key, Node *node);
    void insertAddedItem(const QString &key, Node *node);
    bool allSharingKeyChecked(const QString &key) const;

    std::vector<std::unique_ptr<Node>> m_pool;
    std::vector<Node *> m_top;
    bool m_hasModel = false;
    QMap<QString, Node *> m_marketItems;
    QMap<QString, QString> m_marketNames;
    QMap<QString, Node *> m_addedItems;
    QMap<QString, Node *> m_addedData;
    std::vector<Node *> m_marketsSharingKey;
    QMultiMap<QString, Node *> m_addedItemsSharingKey;
    bool m_hasHistoryContracts = false;
    Node *m_historyRoot = nullptr;
    int m_filterType = 0;
    bool m_showInstruments;
    int m_buildsFinished = 0;
    bool m_signalsHeld = false;
};

} // namespace TreeReference

#endif // TC_TESTS_TREEREFERENCE_H
