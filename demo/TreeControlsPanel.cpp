// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "TreeControlsPanel.h"

#include "InstrumentPicker.h"
#include "RetranslatedTexts.h"
#include "TreeReadBack.h"

#include <CInstrumentDetail.h>
#include <CStockTreeWidget.h>
#include <RPCHistoryDataParamD.h>
#include <StringConvert.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {

// Sample input that shows every kind of key: a qualified category, plain
// instrument texts of three markets and one key that names no row.
const char kSampleKeys[] = "SH\n指数\n600030 中信证券\n600036 招商银行\n00700 腾讯控股\n830799 艾融软件";
// Codes with and without names in the host's table, and the two codes the
// tree names itself.
const char kSampleMarkets[] = "SH\nSZ\nBJ\nHK\nSHFE\nINE\nGFEX\nIB\nWI";

// Makes an edit with room for the given number of lines; longer text scrolls. The 12 pixels are
// added for what surrounds the text: with a line spacing of 15, four lines give 4 * 15 + 12 = 72.
// The text is decoded as UTF-8, so the sample constants have to be stored in that encoding.
QPlainTextEdit *createTextField(const char *objectName, const char *text, int lines)
{
    auto *edit = new QPlainTextEdit(QString::fromUtf8(text));
    edit->setObjectName(QLatin1String(objectName));
    // Without this, Tab would be typed into the text and keyboard users could not move on to the
    // next control.
    edit->setTabChangesFocus(true);
    const int lineHeight = edit->fontMetrics().lineSpacing();
    edit->setFixedHeight(lineHeight * lines + 12);
    return edit;
}

QLabel *createResultLabel(const char *objectName)
{
    auto *label = new QLabel;
    label->setObjectName(QLatin1String(objectName));
    label->setWordWrap(true);
    // Lets the user select a result with the mouse and copy it.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

// Stacks five groups of controls that drive the given tree. The handlers share one pattern: call
// the tree, log the call through report(), and emit treeTouched if the tree may have changed.
// m_texts must exist before the builders run, because they register their translated texts with
// it. The handlers use m_tree without a check, so it has to be valid for as long as the panel can
// be used.
TreeControlsPanel::TreeControlsPanel(TC::CStockTreeWidget *tree, QWidget *parent)
    : QWidget(parent)
    , m_tree(tree)
    , m_texts(new RetranslatedTexts(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(createFilterGroup());
    layout->addWidget(createCheckByKeyGroup());
    layout->addWidget(createAddGroup());
    layout->addWidget(createCustomMarketsGroup());
    layout->addWidget(createHistoryGroup());
    layout->addStretch(1);
}

// The text is fixed, usually the name of the call the button makes, while the tooltip comes as a
// function so that its tr() runs again after a change of language. The stored setter keeps the
// plain button pointer, so a button made here must not be deleted while the panel lives on.
QPushButton *TreeControlsPanel::createButton(const QString &text, const char *objectName,
                                             std::function<QString()> toolTip)
{
    auto *button = new QPushButton(text);
    button->setObjectName(QLatin1String(objectName));
    m_texts->add([button, toolTip] { button->setToolTip(toolTip()); });
    return button;
}

// Takes the title as a function for the same reason as createButton() does its tooltip; the group
// likewise has to live as long as the panel.
QGroupBox *TreeControlsPanel::createGroup(std::function<QString()> title)
{
    auto *group = new QGroupBox;
    m_texts->add([group, title] { group->setTitle(title()); });
    return group;
}

// Gives the enumerator's name for the combo box and the log. A value outside the four cases comes
// back as its number, so it still shows up in the log.
QString TreeControlsPanel::filterName(int filter)
{
    switch (filter) {
    case TC::eFilterAll: return QStringLiteral("eFilterAll");
    case TC::eFilterStock: return QStringLiteral("eFilterStock");
    case TC::eFilterStockWithExpired: return QStringLiteral("eFilterStockWithExpired");
    case TC::eFilterStockWithHK: return QStringLiteral("eFilterStockWithHK");
    }
    return QString::number(filter);
}

// The box stores the filter's number as item data and shows a text that may change with the
// language; the handlers go by the data, never by the text.
QWidget *TreeControlsPanel::createFilterGroup()
{
    QGroupBox *group = createGroup([] { return tr("过滤与构建"); });
    auto *grid = new QGridLayout(group);

    m_filterBox = new QComboBox;
    m_filterBox->setObjectName(QStringLiteral("filterBox"));
    m_filterBox->setToolTip(QStringLiteral("setFilterID(), then reload()"));
    for (int filter : {TC::eFilterAll, TC::eFilterStock, TC::eFilterStockWithExpired, TC::eFilterStockWithHK})
        m_filterBox->addItem(filterName(filter), filter);
    m_texts->add([this] {
        // Matched to the items by position, so this array must have the same order and length as
        // the list of filters added above. A filter added there without a description here would
        // read past the end of the array.
        const QString descriptions[] = {tr("全部市场"), tr("沪深股票"), tr("股票+过期股票"), tr("股票+港股")};
        for (int i = 0; i < m_filterBox->count(); ++i)
            m_filterBox->setItemText(i,
                                     descriptions[i] + QStringLiteral(" · ")
                                         + filterName(m_filterBox->itemData(i).toInt()));
    });
    // activated is emitted for a choice by the user, even of the entry already shown, so picking
    // the same filter again rebuilds the tree. It is not emitted by setCurrentIndex(), which is
    // why selectFilter() calls applyFilter() itself.
    connect(m_filterBox, QOverload<int>::of(&QComboBox::activated), this, &TreeControlsPanel::applyFilter);
    grid->addWidget(m_filterBox, 0, 0, 1, 4);

    QPushButton *reload = createButton(QStringLiteral("reload()"), "reloadButton", [] { return tr("重新构建树"); });
    QPushButton *clear = createButton(QStringLiteral("clear()"), "clearButton", [] { return tr("清空树"); });
    QPushButton *checkAll = createButton(QStringLiteral("checkAll()"), "checkAllButton", [] { return tr("全部勾选"); });
    QPushButton *unCheckAll =
        createButton(QStringLiteral("unCheckAll()"), "unCheckAllButton", [] { return tr("全部取消勾选"); });
    grid->addWidget(reload, 1, 0);
    grid->addWidget(clear, 1, 1);
    grid->addWidget(checkAll, 1, 2);
    grid->addWidget(unCheckAll, 1, 3);

    connect(reload, &QPushButton::clicked, this, [this] {
        // Logged ahead of the call, unlike the handlers below, so this line precedes whatever is
        // logged while the tree rebuilds.
        report(QStringLiteral("reload()"));
        m_tree->reload();
        emit treeTouched();
    });
    connect(clear, &QPushButton::clicked, this, [this] {
        m_tree->clear();
        report(QStringLiteral("clear()"));
        emit treeTouched();
    });
    connect(checkAll, &QPushButton::clicked, this, [this] {
        m_tree->checkAll();
        report(QStringLiteral("checkAll()"));
        emit treeTouched();
    });
    connect(unCheckAll, &QPushButton::clicked, this, [this] {
        m_tree->unCheckAll();
        report(QStringLiteral("unCheckAll()"));
        emit treeTouched();
    });
    return group;
}

// The edit shows four lines at a time, so the six sample keys scroll. checkByKeys() reads the text
// at the click; typing alone does nothing to the tree.
QWidget *TreeControlsPanel::createCheckByKeyGroup()
{
    QGroupBox *group = createGroup([] { return tr("按键勾选 · 每行一个键"); });
    auto *layout = new QVBoxLayout(group);
    m_keysEdit = createTextField("checkKeysEdit", kSampleKeys, 4);
    m_texts->add([this] {
        m_keysEdit->setToolTip(tr("行文本，如 \"600000 浦发银行\"；前一行写 SH 或 SZ 限定市场"));
        m_keysEdit->setAccessibleName(tr("要勾选的键"));
    });
    layout->addWidget(m_keysEdit);
    auto *row = new QHBoxLayout;
    QPushButton *check = createButton(QStringLiteral("setItemChecked()"), "setItemCheckedButton",
                                      [] { return tr("勾选这些键所指的行；无此行的键成为新的勾选行"); });
    row->addWidget(check);
    m_newRowsLabel = createResultLabel("newRowsLabel");
    // The stretch gives the label the rest of the row, where a long list of new rows can wrap.
    row->addWidget(m_newRowsLabel, 1);
    layout->addLayout(row);
    connect(check, &QPushButton::clicked, this, &TreeControlsPanel::checkByKeys);
    return group;
}

// Two ways to add a row, one from an instrument record and one from free text, each with its own
// button to remove what it added.
QWidget *TreeControlsPanel::createAddGroup()
{
    QGroupBox *group = createGroup([] { return tr("添加合约与数据"); });
    auto *grid = new QGridLayout(group);

    m_picker = new InstrumentPicker;
    m_picker->setObjectName(QStringLiteral("instrumentPicker"));
    m_texts->add([this] {
        m_picker->setToolTip(tr("输入代码或名称查找"));
        // The box and the line typed into, which has the focus.
        m_picker->setAccessibleName(tr("要添加的合约"));
        m_picker->lineEdit()->setAccessibleName(tr("要添加的合约"));
    });
    QPushButton *addItem =
        createButton(QStringLiteral("addItem()"), "addItemButton", [] { return tr("把所选合约加为勾选的顶层行"); });
    grid->addWidget(m_picker, 0, 0, 1, 2);
    grid->addWidget(addItem, 0, 2);

    // The sample text is set once and not through m_texts, so a change of language does not
    // overwrite what the user has typed.
    m_dataEdit = new QLineEdit(QStringLiteral("自选股 · 银行"));
    m_dataEdit->setObjectName(QStringLiteral("dataEdit"));
    m_dataChecked = new QCheckBox;
    m_dataChecked->setObjectName(QStringLiteral("dataCheckedBox"));
    m_dataChecked->setChecked(true);
    m_texts->add([this] {
        m_dataEdit->setAccessibleName(tr("数据行的文本"));
        m_dataChecked->setText(tr("勾选"));
    });
    QPushButton *addData = createButton(QStringLiteral("addData()"), "addDataButton",
                                        [] { return tr("加一行数据，或设置已有行的勾选状态"); });
    grid->addWidget(m_dataEdit, 1, 0);
    grid->addWidget(m_dataChecked, 1, 1);
    grid->addWidget(addData, 1, 2);

    QPushButton *clearItems = createButton(QStringLiteral("clearAddItem()"), "clearAddItemButton",
                                           [] { return tr("移除 addItem() 加的行"); });
    QPushButton *clearData = createButton(QStringLiteral("clearAddData()"), "clearAddDataButton",
                                          [] { return tr("移除 addData() 加的行"); });
    auto *row = new QHBoxLayout;
    row->addWidget(clearItems);
    row->addWidget(clearData);
    grid->addLayout(row, 2, 0, 1, 3);
    // The first column takes the spare width, so the text inputs grow and the buttons don't.
    grid->setColumnStretch(0, 1);

    connect(addItem, &QPushButton::clicked, this, &TreeControlsPanel::addPickedInstrument);
    connect(addData, &QPushButton::clicked, this, &TreeControlsPanel::addDataEntry);
    connect(clearItems, &QPushButton::clicked, this, [this] {
        m_tree->clearAddItem();
        report(QStringLiteral("clearAddItem()"));
        emit treeTouched();
    });
    connect(clearData, &QPushButton::clicked, this, [this] {
        m_tree->clearAddData();
        report(QStringLiteral("clearAddData()"));
        emit treeTouched();
    });
    return group;
}

// The codes are read when the button is clicked, through the same line rules as the keys.
QWidget *TreeControlsPanel::createCustomMarketsGroup()
{
    QGroupBox *group = createGroup([] { return tr("自定义市场 · 每行一个代码"); });
    auto *layout = new QVBoxLayout(group);
    m_marketsEdit = createTextField("customMarketsEdit", kSampleMarkets, 3);
    m_texts->add([this] { m_marketsEdit->setAccessibleName(tr("自定义市场的代码")); });
    layout->addWidget(m_marketsEdit);
    QPushButton *apply = createButton(QStringLiteral("setCustomMarkets()"), "setCustomMarketsButton",
                                      [] { return tr("以这些市场代码替换整棵树；reload() 恢复"); });
    // Aligned left so that the button keeps its own width instead of filling the group.
    layout->addWidget(apply, 0, Qt::AlignLeft);
    connect(apply, &QPushButton::clicked, this, &TreeControlsPanel::setCustomMarkets);
    return group;
}

// One button shows the expired contracts in the tree, the other asks the tree for a request and
// prints it into the label below.
QWidget *TreeControlsPanel::createHistoryGroup()
{
    QGroupBox *group = createGroup([] { return tr("过期合约与历史数据请求"); });
    auto *layout = new QVBoxLayout(group);
    auto *row = new QHBoxLayout;
    QPushButton *show = createButton(QStringLiteral("addItemFutContracts()"), "addItemFutContractsButton",
                                     [] { return tr("显示 ../config/HistoryContracts.ini 中的合约"); });
    // Created without a text because this button has a translated one, which the setter below
    // writes at once and again on a change of language.
    QPushButton *request = createButton(QString(), "requestHistoryButton", [] {
        return tr("reqHistoryFutContracts() 与 fillHistroyFutContractsParam()");
    });
    m_texts->add([request] { request->setText(tr("请求历史数据")); });
    row->addWidget(show);
    row->addWidget(request);
    layout->addLayout(row);
    m_historyLabel = createResultLabel("historyRequestLabel");
    layout->addWidget(m_historyLabel);
    connect(show, &QPushButton::clicked, this, &TreeControlsPanel::showHistoryContracts);
    connect(request, &QPushButton::clicked, this, &TreeControlsPanel::requestHistory);
    return group;
}

// Splits the text into one key per line, trimming both ends and dropping blank lines: "SH\r\n\n
// 600030 中信证券 " gives "SH" and "600030 中信证券". Order is kept, which matters because a market line
// qualifies the key after it, and repeated lines stay repeated. Empty text gives an empty vector.
QVector<QString> TreeControlsPanel::keysFromText(const QString &text)
{
    QVector<QString> keys;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        // Row texts never end in blanks; a trailing "\r" or space would only
        // make a key miss its row.
        const QString key = line.trimmed();
        if (!key.isEmpty())
            keys.push_back(key);
    }
    return keys;
}

// Market codes follow the rules of keysFromText(): trimmed, without blanks, in the order typed.
QStringList TreeControlsPanel::marketsFromText(const QString &text)
{
    return keysFromText(text).toList();
}

// Empties the two result labels; the inputs and the tree stay as they are.
void TreeControlsPanel::clearResults()
{
    m_newRowsLabel->clear();
    m_historyLabel->clear();
}

// For choosing a filter from code, with the same effect as a choice by the user. A filter that is
// not in the box changes nothing and logs nothing.
void TreeControlsPanel::selectFilter(TC::EStockListFilterType filter)
{
    const int index = m_filterBox->findData(int(filter));
    if (index < 0)
        return;
    m_filterBox->setCurrentIndex(index);
    applyFilter(index);
}

// Expects the index of an existing item. The new filter is set before reload() so that the rebuild
// works with it.
void TreeControlsPanel::applyFilter(int index)
{
    const auto filter = TC::EStockListFilterType(m_filterBox->itemData(index).toInt());
    const TC::EStockListFilterType previous = m_tree->setFilterID(filter);
    // The two-argument arg() fills both places in one pass, so a "%" within a name is never taken
    // for a placeholder.
    report(tr("setFilterID(%1) → 原值 %2; reload()").arg(filterName(filter), filterName(previous)));
    m_tree->reload();
    emit treeTouched();
}

void TreeControlsPanel::checkByKeys()
{
    QVector<QString> keys = keysFromText(m_keysEdit->toPlainText());
    // Counted now because setItemChecked() changes the vector it is given. With the sample text
    // this is 6; if only "830799 艾融软件" is left afterwards, the log still says 6 keys and names
    // that one as the new row.
    const int given = keys.size();
    m_tree->setItemChecked(keys);
    // What is left in the vector became new checked rows at the end of the tree.
    const QStringList newRows = keys.toList();
    m_newRowsLabel->setText(newRows.isEmpty() ? tr("全部匹配，无新行")
                                              : tr("新行: %1").arg(newRows.join(QStringLiteral("、"))));
    report(tr("setItemChecked(%1 个键) → 新行: %2")
               .arg(given)
               .arg(newRows.isEmpty() ? tr("无") : newRows.join(QStringLiteral(", "))));
    emit treeTouched();
}

// Needs a record from the picker. When its text does not settle on one, the attempt is logged and
// the tree stays untouched, so treeTouched is not emitted.
void TreeControlsPanel::addPickedInstrument()
{
    std::shared_ptr<CInstrumentDetail> record = m_picker->currentRecord();
    if (!record) {
        report(tr("addItem: \"%1\" 不是列表中唯一的合约").arg(m_picker->currentText()));
        return;
    }
    // addItem() takes a vector, so the single record is wrapped in one; the vector shares the
    // record with the pointer above rather than copying it.
    QVector<std::shared_ptr<CInstrumentDetail>> details{record};
    m_tree->addItem(details);
    report(tr("addItem(%1 %2, 市场 %3)")
               .arg(sToQs(record->instrumentCode), sToQs(record->instrumentName), sToQs(record->marketCode)));
    emit treeTouched();
}

// Passes the text on exactly as typed, blanks included, unlike the keys and market codes, which
// are trimmed.
void TreeControlsPanel::addDataEntry()
{
    const QString text = m_dataEdit->text();
    const bool checked = m_dataChecked->isChecked();
    m_tree->addData(text, checked);
    report(QStringLiteral("addData(\"%1\", %2)").arg(text, checked ? QStringLiteral("true") : QStringLiteral("false")));
    emit treeTouched();
}

// An empty field is not held back: the tree then gets an empty list.
void TreeControlsPanel::setCustomMarkets()
{
    const QStringList markets = marketsFromText(m_marketsEdit->toPlainText());
    m_tree->setCustomMarkets(markets);
    report(QStringLiteral("setCustomMarkets(%1)").arg(markets.join(QStringLiteral(", "))));
    emit treeTouched();
}

void TreeControlsPanel::showHistoryContracts()
{
    m_tree->addItemFutContracts();
    report(QStringLiteral("addItemFutContracts()"));
    emit treeTouched();
}

// Reads from the tree without changing it, so treeTouched is not emitted. The parameter is filled
// only if the tree wants a request; otherwise it keeps its default state, and that is what
// describeRequest() gets.
void TreeControlsPanel::requestHistory()
{
    RPCHistoryDataParamD param;
    const bool wanted = m_tree->reqHistoryFutContracts();
    if (wanted)
        m_tree->fillHistroyFutContractsParam(param);
    const QStringList lines = TreeReadBack::describeRequest(param);
    const QString answer = wanted ? QStringLiteral("true") : QStringLiteral("false");
    if (!wanted) {
        m_historyLabel->setText(tr("reqHistoryFutContracts() = false：未勾选过期合约"));
    } else {
        QStringList shown;
        for (const QString &line : lines)
            shown << line.toHtmlEscaped();
        // The number is filled in first and the joined lines last, so a "%" and digit within a
        // line can't be mistaken for a placeholder.
        m_historyLabel->setText(tr("reqHistoryFutContracts() = true<br>RPCHistoryDataParamD: %1 个市场<br><b>%2</b>")
                                    .arg(param.markets.size())
                                    .arg(shown.join(QStringLiteral("<br>"))));
    }
    report(QStringLiteral("reqHistoryFutContracts() = %1").arg(answer));
    for (const QString &line : lines)
        report(QStringLiteral("    markets/stockLists  %1").arg(line));
}

// The one way from the handlers to the log: the panel keeps no log itself, and whoever is
// connected to logged decides where the line goes.
void TreeControlsPanel::report(const QString &line)
{
    emit logged(line);
}
