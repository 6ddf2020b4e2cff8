#include "TreeDifferential.h"

#include "TreeScenario.h"

#include <CInstrumentDetail.h>
#include <CMarketDataStore.h>
#include <CStockTreeWidget.h>
#include <CSuppleDialogTreeItem.h>
#include <RPCHistoryDataParamD.h>

#include <QtGui/QStandardItemModel>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTreeView>

namespace TreeReference {

namespace {

QString pathText(const RowPath &path)
{
    QStringList parts;
    for (int row : path)
        parts << QString::number(row);
    return QLatin1Char('[') + parts.join(QLatin1Char(',')) + QLatin1Char(']');
}

QString keysText(const QVector<QString> &keys)
{
    QStringList quoted;
    for (const QString &key : keys)
        quoted << QLatin1Char('"') + key + QLatin1Char('"');
    return QLatin1Char('{') + quoted.join(QStringLiteral(", ")) + QLatin1Char('}');
}

// The same outline as ReferenceStockTree::outline(), from the model's rows.
void describeRows(const QStandardItem *parent, int depth, QStringList &lines)
{
    for (int r = 0; r < parent->rowCount(); ++r) {
        const QStandardItem *child = parent->child(r);
        lines << QString(depth * 2, QLatin1Char(' ')) + QString::number(int(child->checkState())) + QLatin1Char(' ')
                + child->text();
        describeRows(child, depth + 1, lines);
    }
}

QString widgetOutline(const QStandardItemModel *model)
{
    if (!model)
        return QStringLiteral("<no model>");
    QStringList lines;
    describeRows(model->invisibleRootItem(), 0, lines);
    return lines.join(QLatin1Char('\n'));
}

// A node whose child list does not mirror its rows, or empty.
QString childListMismatch(const QStandardItem *parent)
{
    for (int r = 0; r < parent->rowCount(); ++r) {
        auto *item = dynamic_cast<const TC::CSuppleDialogTreeItem *>(parent->child(r));
        if (!item)
            return QStringLiteral("a row that is not a tree node: ") + parent->child(r)->text();
        if (item->children().size() != item->rowCount())
            return QStringLiteral("child list and rows differ in size under ") + item->text();
        for (int c = 0; c < item->rowCount(); ++c) {
            if (static_cast<const QStandardItem *>(item->children().at(c)) != item->child(c))
                return QStringLiteral("child list and rows differ under ") + item->text();
        }
        const QString below = childListMismatch(item);
        if (!below.isEmpty())
            return below;
    }
    return QString();
}

QString recordsText(const QVector<std::shared_ptr<CInstrumentDetail>> &records)
{
    QStringList keys;
    for (const auto &r : records)
        keys << QString::fromStdString(r->marketCode + "/" + r->instrumentCode);
    return keys.join(QLatin1Char(','));
}

QString paramText(const RPCHistoryDataParamD &param)
{
    QStringList parts;
    for (size_t i = 0; i < param.markets.size(); ++i) {
        QStringList codes;
        for (const std::string &code : param.stockLists[i])
            codes << QString::fromStdString(code);
        parts << QString::fromStdString(param.markets[i]) + QLatin1Char(':') + codes.join(QLatin1Char(','));
    }
    return parts.join(QLatin1Char(';'));
}

class CheckBoxProbe : public QStyledItemDelegate
{
public:
    void init(QStyleOptionViewItem *option, const QModelIndex &index) const { initStyleOption(option, index); }
};

} // namespace

TreeDifferential::TreeDifferential(ChoiceSource &choices, const Options &options)
    : m_choices(choices)
    , m_options(options)
{
    const bool showInstruments = m_choices.below(6) != 0;
    m_widget = std::make_unique<TC::CStockTreeWidget>(nullptr, showInstruments);
    m_reference = std::make_unique<ReferenceStockTree>(showInstruments);
    m_finished = std::make_unique<QSignalSpy>(m_widget.get(), &TC::CStockTreeWidget::sigCreateTreeFinsh);
    m_clicked = std::make_unique<QSignalSpy>(m_widget.get(), &TC::CStockTreeWidget::sigItemClicked);
    m_finishedBase = m_reference->createFinishedCount();  // the constructor's build reached no receiver
    if (m_options.mouseClicks) {
        m_widget->resize(420, 2000);
        m_widget->show();
        if (!QTest::qWaitForWindowExposed(m_widget.get()))
            m_failure = QStringLiteral("the widget was not shown");
    }
    m_log << QStringLiteral("construct(showInstruments=%1)").arg(showInstruments);
    watchModel();
    if (m_failure.isEmpty())
        m_failure = compare(QStringLiteral("construct"));
}

TreeDifferential::~TreeDifferential()
{
    m_tester.reset();
}

QStandardItemModel *TreeDifferential::model() const
{
    return qobject_cast<QStandardItemModel *>(m_widget->findChild<QTreeView *>()->model());
}

void TreeDifferential::watchModel()
{
    // The model is made by the first build that receives instruments, or by
    // setCustomMarkets, and then kept.
    QStandardItemModel *current = model();
    if (current && current != m_watchedModel) {
        m_tester = std::make_unique<QAbstractItemModelTester>(current, m_options.testerMode);
        m_watchedModel = current;
    }
}

QStandardItem *TreeDifferential::widgetItem(const RowPath &path) const
{
    QStandardItemModel *m = model();
    if (!m || path.isEmpty())
        return nullptr;
    QStandardItem *item = m->item(path.first());
    for (int i = 1; item && i < path.size(); ++i)
        item = item->child(path[i]);
    return item;
}

RowPath TreeDifferential::randomPath()
{
    const std::vector<RowPath> paths = m_reference->rowPaths();
    if (paths.empty())
        return RowPath();
    return paths[m_choices.below(quint32(paths.size()))];
}

QString TreeDifferential::randomText()
{
    const std::vector<RowPath> paths = m_reference->rowPaths();
    if (!paths.empty() && m_choices.below(3) != 0) {
        QStandardItem *item = widgetItem(paths[m_choices.below(quint32(paths.size()))]);
        if (item)
            return item->text();
    }
    const QStringList &extra = TreeScenario::extraTexts();
    return extra[int(m_choices.below(quint32(extra.size())))];
}

QVector<QString> TreeDifferential::randomKeys()
{
    QVector<QString> keys;
    const quint32 count = m_choices.below(9);
    for (quint32 i = 0; i < count; ++i) {
        switch (m_choices.below(10)) {
        case 0:
        case 1:
            // A qualified key: "SH" or "SZ" directly before a text.
            keys << (m_choices.below(2) ? QStringLiteral("SH") : QStringLiteral("SZ"));
            keys << randomText();
            break;
        case 2:
            keys << (m_choices.below(2) ? QStringLiteral("SH") : QStringLiteral("SZ"));
            break;
        case 3:
            if (!keys.isEmpty()) {
                keys << keys[int(m_choices.below(quint32(keys.size())))];
                break;
            }
            Q_FALLTHROUGH();
        default:
            keys << randomText();
            break;
        }
    }
    return keys;
}

void TreeDifferential::click(const RowPath &path)
{
    QStandardItem *item = widgetItem(path);
    if (!item)
        return;
    if (!m_options.mouseClicks) {
        // What the view's delegate does with a click on the check box.
        const Qt::CheckState next = item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked;
        model()->setData(item->index(), int(next), Qt::CheckStateRole);
        return;
    }
    QTreeView *view = m_widget->findChild<QTreeView *>();
    const QModelIndex index = item->index();
    for (QModelIndex p = index.parent(); p.isValid(); p = p.parent())
        view->expand(p);
    view->scrollTo(index);
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.rect = view->visualRect(index);
    CheckBoxProbe().init(&option, index);
    const QRect box = view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
    ++m_expectedClicks;
}

void TreeDifferential::randomOperation()
{
    CMarketDataStore *store = CSingletonT<CMarketDataStore>::instance();
    switch (m_choices.below(23)) {
    case 0:
    case 1:
    case 2:
    case 3: {
        const RowPath path = randomPath();
        m_log << QStringLiteral("click %1").arg(pathText(path));
        click(path);
        m_reference->click(path);
        break;
    }
    case 4: {
        const RowPath path = randomPath();
        int state = int(m_choices.below(3));
        if (state == Qt::PartiallyChecked && !m_options.partialFromCode)
            state = Qt::Checked;
        m_partialSet = m_partialSet || state == Qt::PartiallyChecked;
        m_log << QStringLiteral("setCheckState %1 %2").arg(pathText(path)).arg(state);
        if (QStandardItem *item = widgetItem(path))
            item->setCheckState(Qt::CheckState(state));
        m_reference->setCheckState(path, state);
        break;
    }
    case 5:
    case 6: {
        const RowPath path = randomPath();
        const bool check = m_choices.below(2);
        m_log << QStringLiteral("%1 %2").arg(check ? QStringLiteral("checkedAll") : QStringLiteral("unCheckedAll"),
                                              pathText(path));
        if (auto *node = dynamic_cast<TC::CSuppleDialogTreeItem *>(widgetItem(path)))
            check ? node->checkedAll() : node->unCheckedAll();
        check ? m_reference->checkedAll(path) : m_reference->unCheckedAll(path);
        break;
    }
    case 7:
        m_log << QStringLiteral("checkAll");
        m_widget->checkAll();
        m_reference->checkAll();
        break;
    case 8:
        m_log << QStringLiteral("unCheckAll");
        m_widget->unCheckAll();
        m_reference->unCheckAll();
        break;
    case 9:
    case 10:
    case 11: {
        m_widgetKeys = randomKeys();
        m_referenceKeys = m_widgetKeys;
        m_log << QStringLiteral("setItemChecked %1").arg(keysText(m_widgetKeys));
        m_widget->setItemChecked(m_widgetKeys);
        m_reference->setItemChecked(m_referenceKeys);
        break;
    }
    case 12: {
        QVector<std::shared_ptr<CInstrumentDetail>> records;
        const quint32 count = m_choices.below(5);
        for (quint32 i = 0; i < count; ++i) {
            const quint32 kind = m_choices.below(10);
            const auto &lists = store->instrumentLists();
            if (kind < 5 && !lists.empty()) {
                auto list = lists.begin();
                std::advance(list, m_choices.below(quint32(lists.size())));
                if (!list->second.empty())
                    records << list->second[m_choices.below(quint32(list->second.size()))];
            } else if (kind < 8) {
                auto record = std::make_shared<CInstrumentDetail>();
                record->marketCode = m_choices.below(2) ? "SH" : "NEW";
                record->instrumentCode = m_choices.below(2) ? "600000" : "777777";
                record->instrumentName = m_choices.below(2) ? "新的" : "";
                records << record;
            } else if (kind < 9 && !records.isEmpty()) {
                records << records[int(m_choices.below(quint32(records.size())))];
            } else {
                records << nullptr;
            }
        }
        m_log << QStringLiteral("addItem %1 records").arg(records.size());
        m_widget->addItem(records);
        m_reference->addItem(records);
        break;
    }
    case 13:
    case 14: {
        const QString text = randomText();
        const bool checked = m_choices.below(2);
        m_log << QStringLiteral("addData \"%1\" %2").arg(text).arg(checked);
        m_widget->addData(text, checked);
        m_reference->addData(text, checked);
        break;
    }
    case 15:
        m_log << QStringLiteral("reload");
        m_widget->reload();
        m_reference->reload();
        break;
    case 16: {
        static const int filters[] = {0, 1, 2, 3, 7};
        const int filter = filters[m_choices.below(5)];
        m_log << QStringLiteral("setFilterID %1 + reload").arg(filter);
        const int before = int(m_widget->setFilterID(TC::EStockListFilterType(filter)));
        if (before != int(m_reference->setFilterID(TC::EStockListFilterType(filter)))) {
            m_log << QStringLiteral("setFilterID returned different previous filters");
            m_failure = m_log.join(QLatin1Char('\n'));
        }
        m_widget->reload();
        m_reference->reload();
        break;
    }
    case 17:
        m_log << QStringLiteral("clear");
        m_widget->clear();
        m_reference->clear();
        m_partialSet = false;
        break;
    case 18: {
        QStringList codes;
        const quint32 count = m_choices.below(4);
        const QStringList &pool = TreeScenario::customMarketCodes();
        for (quint32 i = 0; i < count; ++i)
            codes << pool[int(m_choices.below(quint32(pool.size())))];
        m_log << QStringLiteral("setCustomMarkets %1").arg(codes.join(QLatin1Char(',')));
        m_widget->setCustomMarkets(codes);
        m_reference->setCustomMarkets(codes);
        m_partialSet = false;
        break;
    }
    case 19:
        m_log << QStringLiteral("addItemFutContracts");
        m_widget->addItemFutContracts();
        m_reference->addItemFutContracts();
        break;
    case 20:
        if (m_choices.below(2)) {
            m_log << QStringLiteral("clearAddItem");
            m_widget->clearAddItem();
            m_reference->clearAddItem();
        } else {
            m_log << QStringLiteral("clearAddData");
            m_widget->clearAddData();
            m_reference->clearAddData();
        }
        break;
    case 21: {
        const RowPath path = randomPath();
        const QString text = randomText();
        m_log << QStringLiteral("setText %1 \"%2\"").arg(pathText(path), text);
        if (QStandardItem *item = widgetItem(path))
            item->setText(text);
        m_reference->setText(path, text);
        break;
    }
    default:
        // The host's lists change under the widget; the next build sees them.
        m_log << QStringLiteral("host lists emptied or shortened + reload");
        if (m_choices.below(3) == 0) {
            store->clearInstruments();
        } else if (!store->instrumentLists().empty()) {
            const auto first = store->instrumentLists().begin();
            auto list = first->second;
            if (!list.empty())
                list.pop_back();
            store->setInstruments(first->first, list);
        }
        m_widget->reload();
        m_reference->reload();
        break;
    }
}

bool TreeDifferential::step()
{
    if (!m_failure.isEmpty())
        return false;
    m_widgetKeys.clear();
    m_referenceKeys.clear();
    const int builds = m_reference->createFinishedCount();
    randomOperation();
    // A build replaces every row (a reload with empty host lists builds nothing).
    if (m_reference->createFinishedCount() != builds)
        m_partialSet = false;
    watchModel();
    if (m_failure.isEmpty())
        m_failure = compare(m_log.last());
    return m_failure.isEmpty();
}

QString TreeDifferential::compare(const QString &operation)
{
    QStringList differences;
    const QString widgetRows = widgetOutline(model());
    const QString referenceRows = m_reference->outline();
    if (widgetRows != referenceRows)
        differences << QStringLiteral("rows differ\n--- widget:\n%1\n--- rules:\n%2").arg(widgetRows, referenceRows);
    if (QStandardItemModel *m = model()) {
        const QString mismatch = childListMismatch(m->invisibleRootItem());
        if (!mismatch.isEmpty())
            differences << mismatch;
    }
    if (m_widgetKeys != m_referenceKeys)
        differences << QStringLiteral("key vector on return: widget %1, rules %2")
                           .arg(keysText(m_widgetKeys), keysText(m_referenceKeys));
    if (m_widget->getAddDataList() != m_reference->getAddDataList())
        differences << QStringLiteral("getAddDataList differs");
    const QString widgetRecords = recordsText(m_widget->getAddStockDetailList());
    const QString referenceRecords = recordsText(m_reference->getAddStockDetailList());
    if (widgetRecords != referenceRecords)
        differences << QStringLiteral("getAddStockDetailList: widget %1, rules %2").arg(widgetRecords, referenceRecords);
    if (m_widget->reqHistoryFutContracts() != m_reference->reqHistoryFutContracts())
        differences << QStringLiteral("reqHistoryFutContracts differs");
    RPCHistoryDataParamD widgetParam;
    RPCHistoryDataParamD referenceParam;
    m_widget->fillHistroyFutContractsParam(widgetParam);
    m_reference->fillHistroyFutContractsParam(referenceParam);
    if (paramText(widgetParam) != paramText(referenceParam))
        differences << QStringLiteral("fillHistroyFutContractsParam: widget %1, rules %2")
                           .arg(paramText(widgetParam), paramText(referenceParam));
    if (widgetRows == referenceRows) {
        // The child lists mirror the rows (checked above), so a row without
        // rows has empty check lists on both sides.
        for (const RowPath &path : m_reference->rowPaths()) {
            auto *node = dynamic_cast<TC::CSuppleDialogTreeItem *>(widgetItem(path));
            if (!node || node->rowCount() == 0)
                continue;
            if (node->checkTextList() != m_reference->checkTextList(path)
                || node->checkdList() != m_reference->checkdList(path)
                || node->checkDataList() != m_reference->checkDataList(path)) {
                differences << QStringLiteral("check lists of %1 differ").arg(pathText(path));
                break;
            }
        }
    }
    if (m_finished->count() != m_reference->createFinishedCount() - m_finishedBase)
        differences << QStringLiteral("sigCreateTreeFinsh: widget %1, rules %2")
                           .arg(m_finished->count())
                           .arg(m_reference->createFinishedCount() - m_finishedBase);
    if (m_clicked->count() != m_expectedClicks)
        differences << QStringLiteral("sigItemClicked: widget %1, clicks %2").arg(m_clicked->count()).arg(m_expectedClicks);
    if (!m_partialSet) {
        const QString violation = consistencyViolation(model());
        if (!violation.isEmpty())
            differences << QStringLiteral("check states inconsistent: ") + violation;
    }
    if (differences.isEmpty())
        return QString();
    return QStringLiteral("after %1:\n%2\n--- operations:\n%3")
        .arg(operation, differences.join(QLatin1Char('\n')), log());
}

namespace {

QString violationBelow(const QStandardItem *parent)
{
    for (int r = 0; r < parent->rowCount(); ++r) {
        auto *item = dynamic_cast<const TC::CSuppleDialogTreeItem *>(parent->child(r));
        if (!item)
            continue;
        const QList<TC::CSuppleDialogTreeItem *> &children = item->children();
        if (!children.isEmpty()) {
            int checked = 0;
            int partial = 0;
            for (const TC::CSuppleDialogTreeItem *child : children) {
                checked += child->checkState() == Qt::Checked;
                partial += child->checkState() == Qt::PartiallyChecked;
            }
            const Qt::CheckState expected = checked == children.size() ? Qt::Checked
                : (checked == 0 && partial == 0)                      ? Qt::Unchecked
                                                                       : Qt::PartiallyChecked;
            if (item->checkState() != expected)
                return QStringLiteral("%1 is %2, its children make it %3")
                    .arg(item->text())
                    .arg(int(item->checkState()))
                    .arg(int(expected));
        }
        const QString below = violationBelow(item);
        if (!below.isEmpty())
            return below;
    }
    return QString();
}

} // namespace

QString TreeDifferential::consistencyViolation(QStandardItemModel *model)
{
    return model ? violationBelow(model->invisibleRootItem()) : QString();
}

} // namespace TreeReference
