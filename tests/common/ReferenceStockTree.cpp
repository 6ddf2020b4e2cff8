/*
 * Builds a tree of checkable text rows from the host's instrument lists and keeps the check states
 * consistent as they change. build() and setCustomMarkets() replace the rows through emptyModel();
 * addItem(), addData() and setItemChecked() append top-level rows and record them in maps, which
 * checkAll() and the clear functions work from. State changes go through setNodeState(), which for
 * rows in the model calls itemChanged() to pass the state to children and parent, again through
 * setNodeState(). Nodes live in m_nodes until the tree is destroyed, so rows, child lists and maps
 * hold plain pointers.
 */
#include "ReferenceStockTree.h"

#include <CInstrumentDetail.h>
#include <CMarketNameConfig.h>
#include <Configuration.h>
#include <DataCenter.h>
#include <RPCHistoryDataParamD.h>
#include <StockListQuery.h>
#include <StockTypeCenter.h>
#include <StringConvert.h>

#include <algorithm>
#include <map>
#include <string>

namespace TreeReference {

// One row. inModel, on a top-level node, tells whether changes in its subtree
// reach the change handler: the expired-contracts node built while there is
// no model is in none, so its changes are reported to nobody.
struct ReferenceStockTree::Node
{
    QString text;
    int state = 0;
    // Null for a top-level node; the climbs to the top row end on this.
    Node *parent = nullptr;
    std::vector<Node *> children;
    // Child nodes keep false even when their row is in the model, so read this on the topmost
    // ancestor, never on the node itself.
    bool inModel = false;
};

namespace {

// The three values equal Qt::Unchecked, Qt::PartiallyChecked and Qt::Checked, so states can be
// compared with the widget's as plain numbers.
const int kUnchecked = 0;
const int kPartial = 1;
const int kChecked = 2;

QString u(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Translates a list's market code to the key used in m_marketNames, for example "SF" to "SHFE"; a
// code without a translation is its own key.
std::string toMarketKey(const std::string &code)
{
    if (code == "SF")
        return "SHFE";
    if (code == "DF")
        return "DCE";
    if (code == "ZF")
        return "CZCE";
    if (code == "IF")
        return "CFFEX";
    if (code == "HKEX")
        return "HKIF";
    return code;
}

// Passes the text through QString and back, so the type lookups get the bytes that a QString-based
// caller would send.
std::string roundTrip(const std::string &text)
{
    return sToQs(text).toUtf8().toStdString();
}

QString firstWord(const QString &text)
{
    // split() without SkipEmptyParts gives at least one part, so first() is valid even for an
    // empty text. "600000 ABC" gives "600000"; a leading space gives an empty word.
    return text.split(QLatin1Char(' ')).first();
}

} // namespace

ReferenceStockTree::ReferenceStockTree(bool showInstruments)
    : m_showInstruments(showInstruments)
{
    // The names must be in place before build(), which drops every market that has no entry here.
    // Without a configuration the map stays empty and no market gets a row.
    if (const CMarketNameConfig *names = getMarketNameConfig())
        m_marketNames = names->getDataMap();
    build();
}

// Defaulted here and not in the header, because destroying the unique_ptrs in m_nodes needs the
// complete Node type.
ReferenceStockTree::~ReferenceStockTree() = default;

ReferenceStockTree::Node *ReferenceStockTree::newNode(const QString &text, int state)
{
    // The node is owned from here on but belongs to no row yet; the caller places it. Growth of
    // m_nodes moves the unique_ptrs, not the nodes, so earlier pointers stay valid.
    m_nodes.push_back(std::make_unique<Node>());
    Node *node = m_nodes.back().get();
    node->text = text;
    node->state = state;
    return node;
}

void ReferenceStockTree::appendUnder(Node *parent, Node *child)
{
    // Both links are set together, since states travel up by parent and down by children. The
    // parent's own state is not recomputed.
    child->parent = parent;
    parent->children.push_back(child);
}

// Follows one row number per level: {2, 0, 5} is child 5 of child 0 of top-level row 2. An empty
// path or a number out of range gives null, which the callers treat as nothing to do.
ReferenceStockTree::Node *ReferenceStockTree::nodeAt(const RowPath &path) const
{
    if (path.isEmpty() || path.first() < 0 || path.first() >= int(m_rows.size()))
        return nullptr;
    Node *node = m_rows[size_t(path.first())];
    for (int i = 1; i < path.size(); ++i) {
        if (path[i] < 0 || path[i] >= int(node->children.size()))
            return nullptr;
        node = node->children[size_t(path[i])];
    }
    return node;
}

// --- the change handler --------------------------------------------------

void ReferenceStockTree::setNodeState(Node *node, int state)
{
    // The item model reports a change only when the value differs, and only
    // for items that are in the model.
    if (node->state == state)
        return;
    // The new state is stored before the handler runs. A child that is updated from here then
    // finds its parent already equal and stops, and the equality test above ends the mutual
    // recursion.
    node->state = state;
    const Node *top = node;
    while (top->parent)
        top = top->parent;
    if (top->inModel)
        itemChanged(node);
}

// Spreads a change both ways. With children A and B unchecked, checking A finds B different and
// makes the parent partial; checking B then finds all equal and makes the parent checked.
// Unchecking A later makes it partial again.
void ReferenceStockTree::itemChanged(Node *node)
{
    const int s = node->state;
    // A partial state says nothing about the single children, so it goes up but never down.
    // Without this test, checking one child would turn its siblings partial.
    if (s != kPartial) {
        for (size_t i = 0; i < node->children.size(); ++i)
            setNodeState(node->children[i], s);
    }
    Node *parent = node->parent;
    if (!parent || parent->state == s)
        return;
    // If s is partial the parent becomes partial whatever the siblings hold, as both outcomes of
    // the loop are the same value.
    int parentState = s;
    for (size_t i = 0; i < parent->children.size(); ++i) {
        if (parent->children[i]->state != s) {
            parentState = kPartial;
            break;
        }
    }
    setNodeState(parent, parentState);
}

// Sets the children before the node. For a row in the model the handler carries each change
// further down; for a node outside it no handler runs, so only the node and its direct children
// change.
void ReferenceStockTree::checkedAllOf(Node *node, int state)
{
    for (size_t i = 0; i < node->children.size(); ++i)
        setNodeState(node->children[i], state);
    // Needed for a node without children, and for one whose children already had the state;
    // otherwise the handler has usually brought the node here already.
    setNodeState(node, state);
}

// --- the build -------------------------------------------------------------

void ReferenceStockTree::emptyModel()
{
    // Only the references go; the nodes stay allocated in m_nodes. m_hasHistoryContracts is kept
    // on purpose of the next build(), which makes the expired-contracts node anew.
    m_marketItems.clear();
    m_addedData.clear();
    m_historyRoot = nullptr;
    if (m_hasModel)
        m_rows.clear();
    m_addedItems.clear();
}

void ReferenceStockTree::build()
{
    std::map<std::string, std::vector<std::shared_ptr<CInstrumentDetail>>> lists;
    queryStockList(lists);
    // With no lists at all the old rows, maps and finish count stay as they are.
    if (lists.empty())
        return;
    m_hasModel = true;
    emptyModel();

    const int filter = int(m_filterType);
    // Filters 1, 2 and 3 keep the SH and SZ markets and leave out their fund and index groups.
    // Filter 2 adds one more, empty group, and filter 3 also lets HK through.
    const bool stockFilter = filter == 1 || filter == 2 || filter == 3;
    const StockTypeCenter *types = CSingletonT<StockTypeCenter>::instance();
    const int fundTypes[] = {100016, 100004, 126, 100017, 100015, 100013};

    for (const auto &entry : lists) {
        const QString key = sToQs(toMarketKey(entry.first));
        // A market without a configured name is left out together with its records.
        if (key.isEmpty() || !m_marketNames.contains(key))
            continue;
        const QString name = m_marketNames.value(key);
        const bool isStockMarket = key == QLatin1String("SH") || key == QLatin1String("SZ");
        if (stockFilter && !isStockMarket && !(key == QLatin1String("HK") && filter == 3))
            continue;
        const bool fundsAndIndices = !stockFilter;

        Node *market = newNode(name);
        market->inModel = true;
        Node *stocks = nullptr;
        Node *funds = nullptr;
        Node *indices = nullptr;
        if (isStockMarket) {
            stocks = newNode(u("股票"));
            appendUnder(market, stocks);
            if (filter == 2)
                appendUnder(market, newNode(u("过期股票")));
            if (fundsAndIndices) {
                funds = newNode(u("基金，债券，回购，权证，ETF"));
                appendUnder(market, funds);
                indices = newNode(u("指数"));
                appendUnder(market, indices);
            }
        }
        if (m_showInstruments) {
            for (const auto &record : entry.second) {
                if (!record)
                    continue;
                const QString text = sToQs(record->instrumentCode) + QLatin1Char(' ') + sToQs(record->instrumentName);
                const std::string marketCode = roundTrip(record->marketCode);
                const std::string code = roundTrip(record->instrumentCode);
                Node *parent = nullptr;
                // Markets other than SH and SZ have no groups, so their records hang directly
                // under the market row.
                if (!isStockMarket) {
                    parent = market;
                } else if (types->isTypedStock(100003, marketCode, code)) {
                    parent = stocks;
                } else {
                    bool fund = false;
                    for (int type : fundTypes) {
                        if (types->isTypedStock(type, marketCode, code)) {
                            fund = true;
                            break;
                        }
                    }
                    // The type tests run in a fixed order: stock, fund, index. Under a stock
                    // filter funds and indices are null, so such a record ends with no parent and
                    // gets no row.
                    if (fund)
                        parent = funds;
                    else if (isIndexEx(marketCode, code))
                        parent = indices;
                }
                if (parent)
                    appendUnder(parent, newNode(text));
            }
        }
        m_marketItems[key] = market;
        m_rows.push_back(market);
    }
    // emptyModel() dropped the expired-contracts node, so once requested it is made again in each
    // build, after the market rows.
    if (m_hasHistoryContracts)
        addItemFutContracts();
    ++m_createFinished;
}

// --- the widget's operations ---------------------------------------------

void ReferenceStockTree::clear()
{
    emptyModel();
}

void ReferenceStockTree::reload()
{
    build();
}

TC::EStockListFilterType ReferenceStockTree::setFilterID(TC::EStockListFilterType filter)
{
    // Only stores the filter; the rows change at the next reload().
    const TC::EStockListFilterType previous = m_filterType;
    m_filterType = filter;
    return previous;
}

void ReferenceStockTree::checkAll()
{
    for (Node *node : m_marketItems)
        checkedAllOf(node, kChecked);
    for (Node *node : m_addedItems)
        checkedAllOf(node, kChecked);
    for (Node *node : m_addedData)
        checkedAllOf(node, kChecked);
    if (m_hasHistoryContracts && m_historyRoot)
        checkedAllOf(m_historyRoot, kChecked);
}

void ReferenceStockTree::unCheckAll()
{
    for (Node *node : m_marketItems)
        checkedAllOf(node, kUnchecked);
    for (Node *node : m_addedItems)
        checkedAllOf(node, kUnchecked);
    for (Node *node : m_addedData)
        checkedAllOf(node, kUnchecked);
    if (m_hasHistoryContracts && m_historyRoot)
        checkedAllOf(m_historyRoot, kUnchecked);
}

// Checks the rows that the keys name and removes those keys from the caller's list. What is left
// over stays in the list and also becomes new, checked top-level rows.
void ReferenceStockTree::setItemChecked(QVector<QString> &keys)
{
    if (!m_hasModel)
        return;
    const size_t rows = m_rows.size();
    for (size_t row = 0; row < rows; ++row)
        recursiveCheck(m_rows[row], keys);
    if (keys.isEmpty())
        return;
    for (const QString &key : qAsConst(keys)) {
        Node *node = newNode(key, kChecked);
        node->inModel = true;
        m_rows.push_back(node);
        // Filed under the first word only, which getAddStockDetailList() later uses as the
        // instrument key.
        m_addedItems[firstWord(key)] = node;
    }
}

// Looks for a key equal to the row's text. "SH" or "SZ" in front of a key limits it to rows
// directly under that market: {"SH", "指数"} checks the index group of SH and not that of SZ. Once a
// row's text is among the keys, its children are not searched, whether or not the market fits.
void ReferenceStockTree::recursiveCheck(Node *node, QVector<QString> &keys)
{
    const QString t = node->text;
    if (!keys.contains(t)) {
        for (size_t i = 0; i < node->children.size(); ++i)
            recursiveCheck(node->children[i], keys);
        return;
    }
    QString m;
    for (int i = 0; i < keys.size(); ++i) {
        const QString e = keys[i];
        if (e == QLatin1String("SH") || e == QLatin1String("SZ")) {
            // The widget only looks the name up; it adds no entry.
            m = m_marketNames.value(e);
            continue;
        }
        if (e == t) {
            if (!m.isEmpty()) {
                if (node->parent && node->parent->text == m) {
                    // The later index goes first; removing i - 1 first would shift the matched
                    // key.
                    keys.remove(i);
                    keys.remove(i - 1);
                    setNodeState(node, kChecked);
                    return;
                }
            } else {
                keys.remove(i);
                setNodeState(node, kChecked);
                return;
            }
        }
        // A market code applies only to the key right after it.
        m.clear();
    }
}

void ReferenceStockTree::addItem(const QVector<std::shared_ptr<CInstrumentDetail>> &details)
{
    if (!m_hasModel)
        return;
    for (const auto &record : details) {
        if (!record)
            continue;
        // The same key finds the record again in getAddStockDetailList(); a record already added
        // is skipped and its row keeps its state.
        const QString key = sToQs(kqStockKey(record->marketCode, record->instrumentCode));
        if (m_addedItems.contains(key))
            continue;
        Node *node = newNode(sToQs(record->instrumentCode) + QLatin1Char(' ') + sToQs(record->instrumentName), kChecked);
        node->inModel = true;
        m_rows.push_back(node);
        m_addedItems[key] = node;
    }
}

void ReferenceStockTree::addData(const QString &text, bool checked)
{
    if (!m_hasModel)
        return;
    const int state = checked ? kChecked : kUnchecked;
    // A known text gets no second row; only its state is updated, through the change handler.
    if (m_addedData.contains(text)) {
        setNodeState(m_addedData.value(text), state);
        return;
    }
    Node *node = newNode(text, state);
    node->inModel = true;
    m_rows.push_back(node);
    m_addedData[text] = node;
}

QList<QString> ReferenceStockTree::getAddDataList() const
{
    QList<QString> texts;
    // QMap iterates by key, so the texts come out sorted and not in the order they were added.
    for (auto it = m_addedData.begin(); it != m_addedData.end(); ++it) {
        if (it.value()->state == kChecked)
            texts.append(it.key());
    }
    return texts;
}

QVector<std::shared_ptr<CInstrumentDetail>> ReferenceStockTree::getAddStockDetailList() const
{
    QVector<std::shared_ptr<CInstrumentDetail>> records;
    const DataCenter *center = CManualSingletonT<DataCenter>::instance();
    for (auto it = m_addedItems.begin(); it != m_addedItems.end(); ++it) {
        if (it.value()->state != kChecked)
            continue;
        // An instrument that the data center does not return is left out of the result.
        if (auto record = center->getInstrument(it.key().toUtf8().toStdString()))
            records.append(record);
    }
    return records;
}

void ReferenceStockTree::clearAddItem()
{
    if (m_hasModel) {
        // erase() needs a real hit, as erasing end() is undefined. It holds because a node enters
        // this map together with m_rows, and emptyModel() clears both.
        for (Node *node : qAsConst(m_addedItems))
            m_rows.erase(std::find(m_rows.begin(), m_rows.end(), node));
    }
    m_addedItems.clear();
}

void ReferenceStockTree::clearAddData()
{
    if (m_hasModel) {
        for (Node *node : qAsConst(m_addedData))
            m_rows.erase(std::find(m_rows.begin(), m_rows.end(), node));
    }
    m_addedData.clear();
}

void ReferenceStockTree::setCustomMarkets(const QStringList &markets)
{
    // This makes a model even if no build() has succeeded, so the add functions work afterwards.
    // The finish count does not change.
    m_hasModel = true;
    emptyModel();
    for (const QString &code : markets) {
        QString text = code;
        if (m_marketNames.contains(code))
            text += QLatin1Char(' ') + m_marketNames.value(code);
        else if (code == QLatin1String("IB"))
            text += QLatin1Char(' ') + u("银行间");
        // A separate test, not part of the chain above: a WI that also has a configured name gets
        // both texts.
        if (code == QLatin1String("WI"))
            text += QLatin1Char(' ') + u("WIND指数");
        Node *node = newNode(text);
        node->inModel = true;
        m_marketItems[code] = node;
        m_rows.push_back(node);
    }
}

void ReferenceStockTree::addItemFutContracts()
{
    m_hasHistoryContracts = true;
    m_historyRoot = newNode(u("过期/退市/申万指数合约"));
    // Before there is a model the node is kept aside; it can be checked and queried, but its
    // changes do not spread.
    m_historyRoot->inModel = m_hasModel;
    Configuration reader("../config/HistoryContracts.ini", true);
    reader.load(std::string());
    for (const std::string &name : reader.getSections()) {
        // With instruments hidden the node gets no sections, which is why reqHistoryFutContracts()
        // then reads the node's own state.
        if (!m_showInstruments)
            continue;
        Node *section = newNode(sToQs(name).toUpper());
        // All white space is removed before the split, so "a1, b2 ,,c3" gives a1, b2 and c3.
        QString value = sToQs(reader.read(name, "stocklist")).simplified();
        value.replace(QLatin1String(" "), QString());
        const QStringList codes = value.split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (const QString &code : codes)
            appendUnder(section, newNode(code));
        appendUnder(m_historyRoot, section);
    }
    if (m_hasModel)
        m_rows.push_back(m_historyRoot);
}

bool ReferenceStockTree::reqHistoryFutContracts() const
{
    if (!m_hasHistoryContracts || !m_historyRoot)
        return false;
    if (!m_showInstruments)
        return m_historyRoot->state == kChecked;
    // Only the contracts count here; the state of a section is not looked at.
    for (const Node *section : m_historyRoot->children) {
        for (const Node *contract : section->children) {
            if (contract->state == kChecked)
                return true;
        }
    }
    return false;
}

// Appends one market and one code list per section with a checked contract, so equal indexes in
// markets and stockLists belong together. Sections with none are skipped in both.
void ReferenceStockTree::fillHistroyFutContractsParam(RPCHistoryDataParamD &param) const
{
    if (!m_hasHistoryContracts || !m_historyRoot)
        return;
    for (const Node *section : m_historyRoot->children) {
        std::vector<std::string> codes;
        for (const Node *contract : section->children) {
            if (contract->state == kChecked)
                codes.push_back(contract->text.toUtf8().toStdString());
        }
        if (codes.empty())
            continue;
        param.markets.push_back(section->text.toUpper().toUtf8().toStdString());
        param.stockLists.push_back(codes);
    }
}

// --- single nodes -----------------------------------------------------------

void ReferenceStockTree::click(const RowPath &path)
{
    if (Node *node = nodeAt(path))
        setNodeState(node, node->state == kChecked ? kUnchecked : kChecked);
}

void ReferenceStockTree::setCheckState(const RowPath &path, int state)
{
    if (Node *node = nodeAt(path))
        setNodeState(node, state);
}

void ReferenceStockTree::setText(const RowPath &path, const QString &text)
{
    Node *node = nodeAt(path);
    if (!node || node->text == text)
        return;
    // The handler runs although the state is the same, so a new text can change the parent: if
    // setCheckState() made a parent partial over unchecked children, renaming one child makes it
    // unchecked again.
    node->text = text;
    const Node *top = node;
    while (top->parent)
        top = top->parent;
    if (top->inModel)
        itemChanged(node);
}

void ReferenceStockTree::checkedAll(const RowPath &path)
{
    if (Node *node = nodeAt(path))
        checkedAllOf(node, kChecked);
}

void ReferenceStockTree::unCheckedAll(const RowPath &path)
{
    if (Node *node = nodeAt(path))
        checkedAllOf(node, kUnchecked);
}

QList<QString> ReferenceStockTree::checkDataList(const RowPath &path) const
{
    QList<QString> result;
    if (const Node *node = nodeAt(path)) {
        // Direct children only, and partial ones do not count; the result has one empty string per
        // checked child, so its length is what carries meaning.
        for (const Node *child : node->children) {
            if (child->state == kChecked)
                result.append(QString());  // the tree stores no data under role 257
        }
    }
    return result;
}

QList<QString> ReferenceStockTree::checkTextList(const RowPath &path) const
{
    QList<QString> result;
    if (const Node *node = nodeAt(path)) {
        for (const Node *child : node->children) {
            if (child->state == kChecked)
                result.append(child->text);
        }
    }
    return result;
}

QList<QString> ReferenceStockTree::checkdList(const RowPath &path) const
{
    QList<QString> result;
    if (const Node *node = nodeAt(path)) {
        for (const Node *child : node->children) {
            if (child->state == kChecked)
                result.append(firstWord(child->text));
        }
    }
    return result;
}

// --- what is shown ----------------------------------------------------------

void ReferenceStockTree::describe(const Node *node, int depth, QStringList &lines) const
{
    lines << QString(depth * 2, QLatin1Char(' ')) + QString::number(node->state) + QLatin1Char(' ') + node->text;
    for (const Node *child : node->children)
        describe(child, depth + 1, lines);
}

QString ReferenceStockTree::outline() const
{
    // Keeps a missing model apart from an empty one, whose outline is an empty string.
    if (!m_hasModel)
        return QStringLiteral("<no model>");
    QStringList lines;
    for (const Node *row : m_rows)
        describe(row, 0, lines);
    return lines.join(QLatin1Char('\n'));
}

// One path is shared by the whole recursion: each child's number is appended and removed again,
// and push_back() stores a copy. Parents come before children, in the same order as the lines of
// outline().
void ReferenceStockTree::collectPaths(const Node *node, RowPath &path, std::vector<RowPath> &paths) const
{
    paths.push_back(path);
    for (size_t i = 0; i < node->children.size(); ++i) {
        path.append(int(i));
        collectPaths(node->children[i], path, paths);
        path.removeLast();
    }
}

std::vector<RowPath> ReferenceStockTree::rowPaths() const
{
    std::vector<RowPath> paths;
    if (!m_hasModel)
        return paths;
    for (size_t row = 0; row < m_rows.size(); ++row) {
        // Braces make a path with the single element row; parentheses would make a path of that
        // length filled with zeros.
        RowPath path{int(row)};
        collectPaths(m_rows[row], path, paths);
    }
    return paths;
}

} // namespace TreeReference
