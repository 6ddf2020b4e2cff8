#ifndef TC_TESTS_REFERENCESTOCKTREE_H
#define TC_TESTS_REFERENCESTOCKTREE_H

// A plain model of the instrument tree's rules, written step by step with no
// regard for speed: the oracle that the differential test and the fuzzer
// compare CStockTreeWidget with. It asks the same host services as the widget
// (instrument lists, names, types, keys, data center, configuration reader)
// and keeps what the widget keeps: the rows with their texts and check
// states, the child lists, the three maps and the expired-contracts node.
//
// Nodes are named by their row path from the top level (row numbers, one per
// level), which names the same node in the widget's model.

#include <EStockListFilterType.h>

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>

#include <memory>
#include <vector>

struct CInstrumentDetail;
struct RPCHistoryDataParamD;

namespace TreeReference {

using RowPath = QVector<int>;

class ReferenceStockTree
{
public:
    explicit ReferenceStockTree(bool showInstruments = true);
    ~ReferenceStockTree();
    ReferenceStockTree(const ReferenceStockTree &) = delete;
    ReferenceStockTree &operator=(const ReferenceStockTree &) = delete;

    // The widget's public operations.
    void clear();
    void reload();
    TC::EStockListFilterType setFilterID(TC::EStockListFilterType filter);
    void checkAll();
    void unCheckAll();
    void setItemChecked(QVector<QString> &keys);
    void addItem(const QVector<std::shared_ptr<CInstrumentDetail>> &details);
    void addData(const QString &text, bool checked);
    QList<QString> getAddDataList() const;
    QVector<std::shared_ptr<CInstrumentDetail>> getAddStockDetailList() const;
    void clearAddItem();
    void clearAddData();
    void setCustomMarkets(const QStringList &markets);
    void addItemFutContracts();
    bool reqHistoryFutContracts() const;
    void fillHistroyFutContractsParam(RPCHistoryDataParamD &param) const;

    // What a user or the host does to one node.
    /** A click on the check box: checked becomes unchecked, anything else checked. */
    void click(const RowPath &path);
    void setCheckState(const RowPath &path, int state);
    /** The host changes a row's text: like any data change, it reaches the change handler. */
    void setText(const RowPath &path, const QString &text);
    void checkedAll(const RowPath &path);
    void unCheckedAll(const RowPath &path);
    QList<QString> checkDataList(const RowPath &path) const;
    QList<QString> checkTextList(const RowPath &path) const;
    QList<QString> checkdList(const RowPath &path) const;

    // What the widget shows.
    bool hasModel() const { return m_hasModel; }
    /** Every row, depth first: "<indent><state> <text>", two spaces per level. */
    QString outline() const;
    /** The row paths of every row, depth first. */
    std::vector<RowPath> rowPaths() const;
    /** How many times the widget would have emitted sigCreateTreeFinsh. */
    int createFinishedCount() const { return m_createFinished; }

private:
    struct Node;

    Node *newNode(const QString &text, int state = 0);
    Node *nodeAt(const RowPath &path) const;
    void appendUnder(Node *parent, Node *child);
    void emptyModel();
    void build();

    void setNodeState(Node *node, int state);
    void itemChanged(Node *node);
    void checkedAllOf(Node *node, int state);
    void recursiveCheck(Node *node, QVector<QString> &keys);
    void describe(const Node *node, int depth, QStringList &lines) const;
    void collectPaths(const Node *node, RowPath &path, std::vector<RowPath> &paths) const;

    std::vector<std::unique_ptr<Node>> m_nodes;  // every node ever made
    std::vector<Node *> m_rows;                  // the model's top-level rows
    QMap<QString, Node *> m_marketItems;
    QMap<QString, QString> m_marketNames;
    QMap<QString, Node *> m_addedItems;
    QMap<QString, Node *> m_addedData;
    bool m_hasModel = false;
    bool m_hasHistoryContracts = false;
    Node *m_historyRoot = nullptr;
    TC::EStockListFilterType m_filterType = TC::eFilterAll;
    bool m_showInstruments;
    int m_createFinished = 0;
};

} // namespace TreeReference

#endif // TC_TESTS_REFERENCESTOCKTREE_H
