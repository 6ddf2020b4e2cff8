// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "TreeReference.h"

#include <CInstrumentDetail.h>
#include <CMarketNameConfig.h>
#include <Configuration.h>
#include <DataCenter.h>
#include <StockListQuery.h>
#include <StockTypeCenter.h>
#include <StringConvert.h>

#include <algorithm>
#include <map>

namespace TreeReference {

namespace {

// The model's nodes are kept in m_pool for the life of the Tree, so dropping one from m_top or
// from a map leaves no dangling pointer. createTree() and the add functions make nodes, record
// them in maps for the bulk checks, and show them through m_top. State changes go through
// setCheckState(), which calls handler() for nodes in the model; handler() calls back for children
// and parent until nothing differs. A child list may hold entries whose parent is another node or
// none: bulk checks reach them, but row walks such as nodes() skip them.
constexpr int kUnchecked = 0;
constexpr int kPartial = 1;
constexpr int kChecked = 2;

// Codes without an entry here pass through unchanged, so "SF" becomes "SHFE" while "SH" stays
// "SH". createTree() looks the result up in the market names.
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

// The predicates receive the record's strings converted to QString and back.
std::string roundTrip(const std::string &text)
{
    return sToQs(text).toUtf8().toStdString();
}

// split() keeps empty parts, so first() is valid even for an empty text. "600000 ABC" gives
// "600000"; a leading space gives an empty word.
QString firstWord(const QString &text)
{
    return text.split(QLatin1Char(' ')).first();
}

} // namespace

Tree::Tree(bool showInstruments)
    : m_showInstruments(showInstruments)
{
    // The names must be in place before createTree(), which skips each market without one. With no
    // configuration the map stays empty and a build shows no markets.
    if (const CMarketNameConfig *names = getMarketNameConfig())
        m_marketNames = names->getDataMap();
    createTree();
    m_buildsFinished = 0; // the constructor's build signals before anyone can listen
}

// The new node is outside the model and in no list. Callers may keep the pointer, because growth
// of m_pool moves the unique_ptrs and not the nodes.
Node *Tree::create(const QString &text, int state)
{
    m_pool.push_back(std::make_unique<Node>());
    Node *node = m_pool.back().get();
    node->text = text;
    node->state = state;
    return node;
}

// This does not set inModel. Build a subtree first and then pass its root to appendTop(), or call
// markInModel() afterwards.
void Tree::appendUnder(Node *parent, Node *child)
{
    child->parent = parent;
    parent->children.push_back(child);
}

void Tree::markInModel(Node *node)
{
    node->inModel = true;
    for (Node *child : node->children) {
        // Entries that are not rows of this node are left alone; one listed a second time is
        // marked through its own parent if that is in the model.
        if (child->parent == node)
            markInModel(child);
    }
}

Node *Tree::appendToChildListOnly(Node *parent, const QString &text)
{
    Node *node = create(text);
    parent->children.push_back(node);
    return node;
}

void Tree::appendToChildListAgain(Node *parent, Node *entry)
{
    parent->children.push_back(entry);
}

void Tree::appendTop(Node *node)
{
    markInModel(node);
    m_top.push_back(node);
}

// The node must be in m_top, since erasing the end iterator is undefined. emptyModel() clears
// m_top and the maps together, which keeps this true for the clear functions.
void Tree::removeTop(Node *node)
{
    m_top.erase(std::find(m_top.begin(), m_top.end(), node));
    node->inModel = false;
}

// The change handler, as stated: down for a checked or unchecked node, then
// the parent from its children, first to first differing.
void Tree::handler(Node *node)
{
    const int state = node->state;
    // A partial state is not pushed down, because it only sums up children that differ.
    if (state != kPartial) {
        for (size_t i = 0; i < node->children.size(); ++i)
            setCheckState(node->children[i], state);
    }
    Node *parent = node->parent;
    // This stops the climb while a parent is pushing its own state down. Without it, checking P
    // with unchecked children A and B would check A, find B still unchecked and turn P partial
    // halfway.
    if (!parent || parent->state == state)
        return;
    // With A and B unchecked, checking A finds B different and makes the parent partial; checking
    // B then finds all equal and makes it checked. A partial child gives a partial parent whatever
    // its siblings are.
    int parentState = state;
    for (size_t i = 0; i < parent->children.size(); ++i) {
        if (parent->children[i]->state != state) {
            parentState = kPartial;
            break;
        }
    }
    setCheckState(parent, parentState);
}

void Tree::setCheckState(Node *node, int state)
{
    // The early return ends the mutual recursion with handler(). The new state is stored before
    // the handler runs, since the handler reads it from the node. Outside the model, or with
    // signals held, only this one node changes.
    if (node->state == state)
        return;
    node->state = state;
    if (node->inModel && !m_signalsHeld)
        handler(node);
}

void Tree::click(Node *node)
{
    setCheckState(node, node->state == kChecked ? kUnchecked : kChecked);
}

void Tree::setText(Node *node, const QString &text)
{
    if (node->text == text)
        return;
    node->text = text;
    // The handler can alter other nodes even though the state is the same: a checked node pushes
    // its state again to a child that was unchecked while signals were held.
    if (node->inModel && !m_signalsHeld)
        handler(node);
}

void Tree::setData(Node *node, const QString &data)
{
    // hasData separates an unset value from an empty one, so the first setData() with an empty
    // string still counts as a change.
    if (node->hasData && node->data == data)
        return;
    node->data = data;
    node->hasData = true;
    if (node->inModel && !m_signalsHeld)
        handler(node);
}

// This sets direct entries of the child list only; deeper levels follow through the handler, so
// they change only in the model with signals free. The last call matters for a node without
// children or outside the model, where no child's handler updates it.
void Tree::setChildrenThenItem(Node *node, int state)
{
    for (size_t i = 0; i < node->children.size(); ++i)
        setCheckState(node->children[i], state);
    setCheckState(node, state);
}

void Tree::checkedAll(Node *node)
{
    setChildrenThenItem(node, kChecked);
}

void Tree::unCheckedAll(Node *node)
{
    setChildrenThenItem(node, kUnchecked);
}

// Only direct children that are fully checked count; a partial child is left out. A checked child
// without data adds an empty string, so positions still match checkTextList().
QStringList Tree::checkDataList(const Node *node)
{
    QStringList result;
    for (const Node *child : node->children) {
        if (child->state == kChecked)
            result << child->data;
    }
    return result;
}

QStringList Tree::checkTextList(const Node *node)
{
    QStringList result;
    for (const Node *child : node->children) {
        if (child->state == kChecked)
            result << child->text;
    }
    return result;
}

QStringList Tree::checkdList(const Node *node)
{
    QStringList result;
    for (const Node *child : node->children) {
        if (child->state == kChecked)
            result << firstWord(child->text);
    }
    return result;
}

// m_hasModel and m_hasHistoryContracts are left as they are: rows can still be added after
// clear(), and the next createTree() adds the contracts node again.
void Tree::emptyModel()
{
    m_marketItems.clear();
    m_addedData.clear();
    m_historyRoot = nullptr;
    for (Node *node : m_top)
        node->inModel = false;
    m_top.clear();
    m_addedItems.clear();
    m_marketsSharingKey.clear();
    m_addedItemsSharingKey.clear();
}

// If the lists hold both "SF" and "SHFE", both get the key "SHFE". "SF" sorts first, so its node
// moves to m_marketsSharingKey when the second one takes the map entry.
void Tree::insertMarket(const QString &key, Node *node)
{
    if (Node *earlier = m_marketItems.value(key))
        m_marketsSharingKey.push_back(earlier);
    m_marketItems.insert(key, node);
}

// Repeated keys come from setItemChecked(), where two texts can share a first word; addItem()
// skips a key that is present.
void Tree::insertAddedItem(const QString &key, Node *node)
{
    if (Node *earlier = m_addedItems.value(key))
        m_addedItemsSharingKey.insert(key, earlier);
    m_addedItems.insert(key, node);
}

bool Tree::allSharingKeyChecked(const QString &key) const
{
    // Equal keys are adjacent in a QMultiMap, so the walk ends at the first other key. A key with
    // no earlier nodes gives true.
    for (auto it = m_addedItemsSharingKey.constFind(key); it != m_addedItemsSharingKey.constEnd() && it.key() == key;
         ++it) {
        if (it.value()->state != kChecked)
            return false;
    }
    return true;
}

void Tree::clear()
{
    emptyModel();
}

// The rows stay as they are until the next createTree() reads the new filter.
int Tree::setFilterID(int filter)
{
    const int previous = m_filterType;
    m_filterType = filter;
    return previous;
}

void Tree::createTree()
{
    std::map<std::string, std::vector<std::shared_ptr<CInstrumentDetail>>> lists;
    queryStockList(lists);
    // An empty query keeps the current rows and counts no finished build.
    if (lists.empty())
        return;
    m_hasModel = true;
    emptyModel();

    const QString stock = QString::fromUtf8("股票");
    const QString expired = QString::fromUtf8("过期股票");
    const QString fund = QString::fromUtf8("基金，债券，回购，权证，ETF");
    const QString index = QString::fromUtf8("指数");
    const bool stockFilter = m_filterType == 1 || m_filterType == 2 || m_filterType == 3;
    const int fundTypes[] = {100016, 100004, 126, 100017, 100015, 100013};
    const StockTypeCenter *types = CSingletonT<StockTypeCenter>::instance();

    for (const auto &entry : lists) {
        const QString key = sToQs(toMarketKey(entry.first));
        if (key.isEmpty() || !m_marketNames.contains(key))
            continue;
        const bool isStockMarket = key == QLatin1String("SH") || key == QLatin1String("SZ");
        // Filters 1, 2 and 3 keep SH and SZ, and 3 also keeps HK. Other filter values drop no
        // market here.
        if (stockFilter && !isStockMarket && !(key == QLatin1String("HK") && m_filterType == 3))
            continue;
        Node *market = create(m_marketNames.value(key));
        market->group = true;
        market->market = key;
        Node *stockNode = nullptr;
        Node *fundNode = nullptr;
        Node *indexNode = nullptr;
        if (isStockMarket) {
            stockNode = create(stock);
            stockNode->group = true;
            appendUnder(market, stockNode);
            if (m_filterType == 2) {
                // This category stays empty: the placement below chooses only among the stock,
                // fund and index nodes.
                appendUnder(market, create(expired));
                market->children.back()->group = true;
            }
            if (!stockFilter) {
                fundNode = create(fund);
                fundNode->group = true;
                appendUnder(market, fundNode);
                indexNode = create(index);
                indexNode->group = true;
                appendUnder(market, indexNode);
            }
        }
        if (m_showInstruments) {
            for (const auto &record : entry.second) {
                if (!record)
                    continue;
                const QString text = sToQs(record->instrumentCode) + QLatin1Char(' ') + sToQs(record->instrumentName);
                Node *parent = market;
                if (isStockMarket) {
                    const std::string m = roundTrip(record->marketCode);
                    const std::string c = roundTrip(record->instrumentCode);
                    bool isFund = false;
                    for (int type : fundTypes)
                        isFund = isFund || types->isTypedStock(type, m, c);
                    // The order decides where a record goes when several tests hold: stock wins
                    // over fund, and fund over index.
                    if (types->isTypedStock(100003, m, c))
                        parent = stockNode;
                    else if (isFund)
                        parent = fundNode;
                    else if (isIndexEx(m, c))
                        parent = indexNode;
                    else
                        parent = nullptr;
                }
                // The parent is null when no test matched, or when the chosen category was not
                // made under a stock filter; such records get no row.
                if (parent)
                    appendUnder(parent, create(text));
            }
        }
        // The subtree is complete by now, so appendTop() marks all of its rows as in the model.
        insertMarket(key, market);
        appendTop(market);
    }
    // emptyModel() has reset m_historyRoot, so the contracts node is made anew and goes after the
    // markets.
    if (m_hasHistoryContracts)
        addItemFutContracts();
    ++m_buildsFinished;
}

// The maps are walked instead of m_top, so changes come in key order within each group. A new
// collection of top nodes must be added both here and in unCheckAll().
void Tree::checkAll()
{
    for (Node *node : qAsConst(m_marketItems))
        checkedAll(node);
    for (Node *node : m_marketsSharingKey)
        checkedAll(node);
    for (Node *node : qAsConst(m_addedItems))
        checkedAll(node);
    for (Node *node : qAsConst(m_addedItemsSharingKey))
        checkedAll(node);
    for (Node *node : qAsConst(m_addedData))
        checkedAll(node);
    if (m_hasHistoryContracts && m_historyRoot)
        checkedAll(m_historyRoot);
}

void Tree::unCheckAll()
{
    for (Node *node : qAsConst(m_marketItems))
        unCheckedAll(node);
    for (Node *node : m_marketsSharingKey)
        unCheckedAll(node);
    for (Node *node : qAsConst(m_addedItems))
        unCheckedAll(node);
    for (Node *node : qAsConst(m_addedItemsSharingKey))
        unCheckedAll(node);
    for (Node *node : qAsConst(m_addedData))
        unCheckedAll(node);
    if (m_hasHistoryContracts && m_historyRoot)
        unCheckedAll(m_historyRoot);
}

// recursiveCheck() removes each key it uses. What is left becomes checked top rows and also stays
// in the caller's vector, including an "SH" or "SZ" whose following key was not found.
void Tree::setItemChecked(QVector<QString> &keys)
{
    if (!m_hasModel)
        return;
    const std::vector<Node *> top = m_top;
    for (Node *node : top)
        recursiveCheck(node, keys);
    if (keys.isEmpty())
        return;
    for (const QString &key : qAsConst(keys)) {
        Node *node = create(key, kChecked);
        appendTop(node);
        insertAddedItem(firstWord(key), node);
    }
}

void Tree::recursiveCheck(Node *node, QVector<QString> &keys)
{
    if (!node)
        return;
    const QString text = node->text;
    // A node whose text is among the keys is not descended into, even if the market prefix then
    // rules it out. Each use removes one key, so with equal texts the first node in tree order
    // takes it.
    if (!keys.contains(text)) {
        for (size_t i = 0; i < node->children.size(); ++i)
            recursiveCheck(node->children[i], keys);
        return;
    }
    QString market;
    for (int i = 0; i < keys.size(); ++i) {
        const QString key = keys.at(i);
        // A market code qualifies only the key right after it. For the keys "SH", "股票", the stock
        // category under SH matches at index 1 and both keys go; the one under SZ has another
        // parent text and stays unchecked.
        if (key == QLatin1String("SH") || key == QLatin1String("SZ")) {
            market = m_marketNames.value(key);
            continue;
        }
        if (key == text) {
            if (!market.isEmpty()) {
                if (node->parent && node->parent->text == market) {
                    // The later index goes first so that i - 1 still points at the market code. A
                    // non-empty market means the previous key set it, so i is at least 1.
                    keys.remove(i);
                    keys.remove(i - 1);
                    setCheckState(node, kChecked);
                    return;
                }
            } else {
                keys.remove(i);
                setCheckState(node, kChecked);
                return;
            }
        }
        market.clear();
    }
}

void Tree::addItem(const QVector<std::shared_ptr<CInstrumentDetail>> &records)
{
    if (!m_hasModel)
        return;
    for (const auto &record : records) {
        if (!record)
            continue;
        const QString key = sToQs(kqStockKey(record->marketCode, record->instrumentCode));
        // A known key is skipped without touching its node, so an added row that was unchecked
        // stays unchecked.
        if (m_addedItems.contains(key))
            continue;
        Node *node = create(sToQs(record->instrumentCode) + QLatin1Char(' ') + sToQs(record->instrumentName), kChecked);
        // The record's market: a search for "00700.HK" finds the row.
        node->market = sToQs(record->marketCode);
        appendTop(node);
        m_addedItems.insert(key, node);
    }
}

void Tree::addData(const QString &text, bool checked)
{
    if (!m_hasModel)
        return;
    const int state = checked ? kChecked : kUnchecked;
    // An existing row changes through setCheckState(), so the handler runs; a new one is created
    // with its state and triggers nothing.
    if (Node *existing = m_addedData.value(text)) {
        setCheckState(existing, state);
        return;
    }
    Node *node = create(text, state);
    appendTop(node);
    m_addedData.insert(text, node);
}

QStringList Tree::getAddDataList() const
{
    QStringList texts;
    for (auto it = m_addedData.constBegin(); it != m_addedData.constEnd(); ++it) {
        if (it.value()->state == kChecked)
            texts << it.key();
    }
    return texts;
}

QStringList Tree::getAddStockDetailKeys() const
{
    QStringList keys;
    const DataCenter *center = CManualSingletonT<DataCenter>::instance();
    for (auto it = m_addedItems.constBegin(); it != m_addedItems.constEnd(); ++it) {
        // Every node under the key must be checked, and the data center must know the key. Keys
        // made by setItemChecked() are first words of texts and may have no record.
        if (it.value()->state == kChecked && allSharingKeyChecked(it.key())
            && center->getInstrument(it.key().toUtf8().toStdString()))
            keys << it.key();
    }
    return keys;
}

void Tree::clearAddItem()
{
    if (m_hasModel) {
        for (Node *node : qAsConst(m_addedItems))
            removeTop(node);
        for (Node *node : qAsConst(m_addedItemsSharingKey))
            removeTop(node);
    }
    m_addedItems.clear();
    m_addedItemsSharingKey.clear();
}

void Tree::clearAddData()
{
    if (m_hasModel) {
        for (Node *node : qAsConst(m_addedData))
            removeTop(node);
    }
    m_addedData.clear();
}

// The rows follow the order of the codes. They are not marked as groups, so a search can return
// them, and neither the contracts node nor the build count is touched.
void Tree::setCustomMarkets(const QStringList &codes)
{
    m_hasModel = true;
    emptyModel();
    for (const QString &code : codes) {
        QString text = code;
        if (m_marketNames.contains(code))
            text += QLatin1Char(' ') + m_marketNames.value(code);
        else if (code == QLatin1String("IB"))
            text += QLatin1Char(' ') + QString::fromUtf8("银行间");
        if (code == QLatin1String("WI"))
            text += QLatin1Char(' ') + QString::fromUtf8("WIND指数");
        Node *node = create(text);
        insertMarket(code, node);
        appendTop(node);
    }
}

// The flag makes later builds repeat this call. The new nodes start unchecked, so checks made on a
// replaced contracts node are lost.
void Tree::addItemFutContracts()
{
    m_hasHistoryContracts = true;
    // One node at a time: a node already shown is replaced in its row.
    Node *shown = m_historyRoot && m_historyRoot->inModel ? m_historyRoot : nullptr;
    m_historyRoot = create(QString::fromUtf8("过期/退市/申万指数合约"));
    m_historyRoot->group = true;
    Configuration reader("../config/HistoryContracts.ini", true);
    reader.load(std::string());
    for (const std::string &name : reader.getSections()) {
        if (!m_showInstruments)
            continue;
        Node *section = create(sToQs(name).toUpper());
        section->group = true;
        section->market = section->text;
        // simplified() turns tabs and line breaks into spaces, which are then all removed: "a1,
        // b2," becomes "a1,b2," and yields two codes, the empty last part being skipped.
        QString value = sToQs(reader.read(name, "stocklist")).simplified();
        value.replace(QLatin1String(" "), QString());
        for (const QString &code : value.split(QLatin1Char(','), Qt::SkipEmptyParts))
            appendUnder(section, create(code));
        appendUnder(m_historyRoot, section);
    }
    if (shown) {
        markInModel(m_historyRoot);
        *std::find(m_top.begin(), m_top.end(), shown) = m_historyRoot;
        shown->inModel = false;
    } else if (m_hasModel) {
        appendTop(m_historyRoot);
    }
}

bool Tree::reqHistoryFutContracts() const
{
    if (!m_hasHistoryContracts || !m_historyRoot)
        return false;
    // Without instruments the contracts node has no sections, so its own check box decides.
    if (!m_showInstruments)
        return m_historyRoot->state == kChecked;
    // The request reads the rows, not the child lists.
    for (const Node *section : m_historyRoot->children) {
        for (const Node *contract : section->children) {
            if (section->parent == m_historyRoot && contract->parent == section && contract->state == kChecked)
                return true;
        }
    }
    return false;
}

void Tree::fillHistroyFutContractsParam(HistoryRequest &request) const
{
    if (!m_hasHistoryContracts || !m_historyRoot)
        return;
    for (const Node *section : m_historyRoot->children) {
        if (section->parent != m_historyRoot)
            continue;
        std::vector<std::string> codes;
        for (const Node *contract : section->children) {
            if (contract->parent == section && contract->state == kChecked)
                codes.push_back(contract->text.toUtf8().toStdString());
        }
        // Both vectors of the request grow together, so index i of one belongs to index i of the
        // other. A section without checked contracts is left out of both.
        if (codes.empty())
            continue;
        request.markets.push_back(section->text.toUpper().toUtf8().toStdString());
        request.stockLists.push_back(std::move(codes));
    }
}

std::vector<Node *> Tree::nodes() const
{
    std::vector<Node *> result;
    // Pushing in reverse makes the stack pop in row order: A with rows a1 and a2, followed by B,
    // gives A, a1, a2, B.
    std::vector<Node *> stack(m_top.rbegin(), m_top.rend());
    while (!stack.empty()) {
        Node *node = stack.back();
        stack.pop_back();
        result.push_back(node);
        for (auto child = node->children.rbegin(); child != node->children.rend(); ++child) {
            if ((*child)->parent == node)
                stack.push_back(*child);
        }
    }
    return result;
}

} // namespace TreeReference
