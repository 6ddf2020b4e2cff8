// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "DragListColumn.h"

#include "RetranslatedTexts.h"

#include <CDragableList.h>
#include <CInstrumentDetail.h>
#include <CScrollDragListWidget.h>
#include <CStandScrollBar.h>
#include <StockListQuery.h>
#include <StringConvert.h>

#include <QtCore/QEvent>
#include <QtCore/QSignalBlocker>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace {

// Turns the host's instrument lists into text entries once, then fills a draggable list with as
// many of them as a spin box asks for, while a label reports the panel's height and its scroll
// bar's state. Resizes, bar movement, reordering, refills and new translations all end in
// refreshSoon(), whose timer leads to refresh() and describeBar(). The constructor makes the
// widgets first, connects them next and fills the list last, since fill() and describeBar() reach
// the list and the bar through m_panel.
QStringList instrumentEntries()
{
    std::map<std::string, std::vector<std::shared_ptr<CInstrumentDetail>>> lists;
    queryStockList(lists);
    // Stocks first, as in a watch list; then the futures exchanges.
    std::vector<std::string> order;
    for (const char *code : {"SH", "SZ", "HK"})
        order.emplace_back(code);
    // The map runs in key order, so the remaining markets follow sorted by code; the search keeps
    // the three fixed ones from being listed twice.
    for (const auto &market : lists)
        if (std::find(order.begin(), order.end(), market.first) == order.end())
            order.push_back(market.first);
    QStringList entries;
    for (const std::string &code : order) {
        // For a fixed code that the host did not deliver, operator[] creates an empty vector, so
        // that market simply adds no entries.
        for (const auto &record : lists[code]) {
            if (record)
                entries << QStringLiteral("%1 %2 · %3")
                               .arg(sToQs(record->instrumentCode), sToQs(record->instrumentName),
                                    sToQs(record->marketCode));
        }
    }
    return entries;
}

} // namespace

DragListColumn::DragListColumn(QWidget *parent)
    : QWidget(parent)
    , m_entries(instrumentEntries())
{
    m_panel = new TC::CScrollDragListWidget;
    m_panel->setObjectName(QStringLiteral("dragListPanel"));
    m_panel->setMinimumHeight(40);

    m_barInfo = new QLabel;
    m_barInfo->setObjectName(QStringLiteral("dragListBarInfo"));
    m_barInfo->setWordWrap(true);
    m_barInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_barInfo->setMargin(4);

    // Dragging the handle changes the panel's height: the bar appears,
    // disappears and changes its range as the panel fits it on each resize.
    m_splitter = new QSplitter(Qt::Vertical);
    m_splitter->setObjectName(QStringLiteral("dragListSplitter"));
    m_splitter->addWidget(m_panel);
    m_splitter->addWidget(m_barInfo);
    // Neither the panel nor the figures can be dragged shut; the panel stops at its minimum height
    // of 40.
    m_splitter->setChildrenCollapsible(false);
    m_splitter->setStretchFactor(0, 1);

    m_countBox = new QSpinBox;
    m_countBox->setObjectName(QStringLiteral("dragListCountBox"));
    // The upper limit is the number of entries read, so the box cannot ask for more than fill()
    // can deliver.
    m_countBox->setRange(0, m_entries.size());

    auto *title = new QLabel;
    auto *texts = new RetranslatedTexts(this);
    texts->add([this, title] {
        const QString suffix = tr(" 条");
        m_countBox->setSuffix(suffix);
        // The suffix differs in width between languages, so the room for four digits is measured
        // again with each translation.
        m_countBox->setMinimumWidth(m_countBox->fontMetrics().horizontalAdvance(QStringLiteral("0000") + suffix) + 40);
        m_countBox->setToolTip(tr("列表条目数；滚动条在面板下次改变大小时更新"));
        m_countBox->setAccessibleName(tr("列表条目数"));
        m_barInfo->setAccessibleName(tr("滚动条的状态"));
        title->setText(tr("拖放列表"));
        title->setToolTip(tr("TC::CScrollDragListWidget：拖动条目排序，滚动条随面板高度与内容高度变化"));
        // The bar's figures are translated text too, and only a new describeBar() call brings them
        // into the new language.
        refreshSoon();
    });
    auto *header = new QHBoxLayout;
    header->addWidget(title, 1);
    header->addWidget(m_countBox);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(header);
    layout->addWidget(m_splitter, 1);

    // Calling start() on a running timer restarts it, so a burst of requests, as while the
    // splitter is dragged, ends in one refresh once control is back in the event loop.
    m_refreshTimer.setSingleShot(true);
    m_refreshTimer.setInterval(0);
    connect(&m_refreshTimer, &QTimer::timeout, this, &DragListColumn::refresh);
    m_panel->installEventFilter(this);
    // Without a bar in the panel there is nothing to connect, and describeBar() then reports it as
    // hidden.
    if (CStandScrollBar *bar = scrollBar())
        connect(bar, &QAbstractSlider::valueChanged, this, &DragListColumn::refreshSoon);
    connect(list(), &CDragableList::sigItemMoved, this, [this](int from, int to) {
        emit logged(QStringLiteral("CDragableList::sigItemMoved(%1, %2): %3").arg(from).arg(to).arg(list()->item(to)));
        refreshSoon();
    });
    connect(m_countBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &DragListColumn::fill);

    {
        // Unblocked, setValue() would run fill() through valueChanged and the call below would
        // fill again. That call is still needed: with no entries the value stays 0 and no signal
        // would come.
        const QSignalBlocker blocker(m_countBox);
        m_countBox->setValue(m_entries.size());
    }
    fill(m_entries.size());
}

CDragableList *DragListColumn::list() const
{
    return m_panel->getDragListWidget();
}

CStandScrollBar *DragListColumn::scrollBar() const
{
    return m_panel->findChild<CStandScrollBar *>();
}

// A count beyond the entries stops at the last one, and a count of zero or less leaves the list
// empty.
void DragListColumn::fill(int count)
{
    CDragableList *entries = list();
    entries->clear();
    for (int i = 0; i < count && i < m_entries.size(); ++i)
        entries->addItem(m_entries.at(i));
    emit logged(tr("CDragableList: %1 条, totalHeight() = %2").arg(entries->count()).arg(entries->totalHeight()));
    refreshSoon();
}

QString DragListColumn::describeBar() const
{
    const CStandScrollBar *bar = scrollBar();
    const int height = m_panel->height();
    const int content = list()->totalHeight();
    QString text = tr("面板高 %1 · 内容高 %2\n").arg(height).arg(content);
    // The branch follows the bar's own state, not a comparison of the two heights; 92 only enters
    // the printed limit, so a panel 400 high prints 308. isVisibleTo() ignores whether the panel
    // itself is on screen.
    if (bar && bar->isVisibleTo(m_panel))
        text += tr("滚动条显示: 内容高 > 面板高 − 92 = %1\n范围 %2–%3 · 页步 %4 · 值 %5")
                    .arg(height - 92)
                    .arg(bar->minimum())
                    .arg(bar->maximum())
                    .arg(bar->pageStep())
                    .arg(bar->value());
    else
        text += tr("滚动条隐藏: 内容高 ≤ 面板高 − 92 = %1").arg(height - 92);
    return text;
}

bool DragListColumn::eventFilter(QObject *watched, QEvent *event)
{
    // The panel fits its bar in its own resize handler, after this filter.
    if (watched == m_panel && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        refreshSoon();
    return QWidget::eventFilter(watched, event);
}

void DragListColumn::refreshSoon()
{
    m_refreshTimer.start();
}

void DragListColumn::refresh()
{
    // The text goes in first, because heightForWidth() measures the text the label holds now. A
    // larger minimum height can take room from the panel, whose resize then asks for another
    // refresh.
    m_barInfo->setText(describeBar());
    // The figures wrap in a narrow column: the splitter keeps room for all lines.
    m_barInfo->setMinimumHeight(m_barInfo->heightForWidth(qMax(1, m_barInfo->width())));
}
