// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "WideShapes.h"

#include "Measure.h"
#include "Report.h"
#include "StateCheck.h"
#include "SyntheticMarket.h"
#include "TreeSubject.h"

#include <CConfigurationPaths.h>
#include <CItemViewHitTest.h>
#include <CMarketDataStore.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QTreeView>

#include <algorithm>
#include <cstdio>

namespace Bench {

namespace {

// Defines benchmark rows in which one change reaches many parents of a single child each, and
// prints how the time per parent differs between two sizes. wideShapes() makes a Scenario for each
// shape and size: setUp loads data and rows, prepare unchecks them, run makes the measured change,
// check compares the states, and tearDown brings the synthetic tree back. marketsRow() and
// sectionsRow() name the scenarios, and printWideShapes() looks the results up by calling them
// again, so names must come from these functions. The first size here is the base of the ratio and
// the second is compared with it.
const int kSizes[] = {10000, 100000};

QString marketsRow(int n)
{
    return QStringLiteral("checkAll, %1 markets of one instrument").arg(n);
}

QString sectionsRow(int n)
{
    return QStringLiteral("click the contracts root, expanded, %1 sections").arg(n);
}

// A new widget of the host's current data (the module reads the market
// names when it is made), shown as the runner shows every subject.
void rebuildShown(Context &c)
{
    c.subject->destroy();
    c.subject->build();
    showSubject(*c.subject);
}

// The data is loaded before the rebuild, since a widget made first would still show the previous
// markets.
void restoreSynthetic(Context &c)
{
    loadSyntheticMarkets(c.facts->instruments);
    rebuildShown(c);
}

// @p n markets "W000000"... shown as "宽0"..., each with one instrument.
void loadWideMarkets(int n)
{
    CMarketDataStore *store = CSingletonT<CMarketDataStore>::instance();
    store->reset();
    QMap<QString, QString> names;
    for (int i = 0; i < n; ++i) {
        // Leading zeros keep the sorted map in numeric order: W000002 comes before W000010, while
        // a plain W2 would sort after W10. Six digits hold this up to 1,000,000 markets.
        const std::string market = QStringLiteral("W%1").arg(i, 6, 10, QLatin1Char('0')).toStdString();
        names.insert(QString::fromStdString(market), QString::fromUtf8("宽") + QString::number(i));
        auto record = std::make_shared<CInstrumentDetail>();
        record->marketCode = market;
        record->instrumentCode = "I" + std::to_string(i);
        record->instrumentName = "名称";
        store->setInstruments(market, {record});
    }
    store->setMarketNames(names);
}

Scenario wideMarkets(int n)
{
    Scenario s{marketsRow(n)};
    s.ownData = true;
    s.setUp = [n](Context &c) {
        loadWideMarkets(n);
        rebuildShown(c);
    };
    // Without this a repeated run would find the tree already checked and have nothing to change.
    s.prepare = [](Context &c) { c.subject->unCheckAll(); };
    s.run = [](Context &c) { c.subject->checkAll(); };
    s.check = [n](Context &c) {
        // Each market gives two rows, itself and its instrument, so 10,000 markets must give
        // 20,000 rows, all checked.
        return checkTree(c.subject->view()->model(), 2 * n,
                         [](const QModelIndex &, const LeafPlace &) { return Qt::Checked; });
    };
    s.tearDown = restoreSynthetic;
    return s;
}

// The contracts file of @p n sections of one contract each, where the reader finds it.
struct ContractsFile
{
    // The directory is deleted together with this object, so the contracts file lasts only as long
    // as a shared pointer to it is held.
    QTemporaryDir dir;
    TreeSubject::Sections sections;
};

std::shared_ptr<ContractsFile> writeContracts(int n)
{
    auto file = std::make_shared<ContractsFile>();
    QDir(file->dir.path()).mkpath(QStringLiteral("bin"));
    QDir(file->dir.path()).mkpath(QStringLiteral("config"));
    QByteArray text;
    for (int i = 0; i < n; ++i) {
        // For i = 7 the file gets the section S7 with stocklist=C7, and the list gets the pair S7
        // and C7. The two must agree, because the module reads the file while the other subjects
        // build from the list.
        const QString name = QStringLiteral("S%1").arg(i);
        const QString code = QStringLiteral("C%1").arg(i);
        file->sections.append({name, {code}});
        text += "[" + name.toLatin1() + "]\nstocklist=" + code.toLatin1() + "\n";
    }
    QFile ini(file->dir.filePath(QStringLiteral("config/HistoryContracts.ini")));
    if (!ini.open(QIODevice::WriteOnly) || ini.write(text) != text.size())
        std::fprintf(stderr, "cannot write the contracts file\n");
    // Closing flushes the buffered text, so the file is complete on disk before the base directory
    // points a reader to it.
    ini.close();
    CConfigurationPaths::setBaseDirectory(file->dir.filePath(QStringLiteral("bin")).toStdString());
    return file;
}

// Holds only while the contracts node is the last top-level row, where addContractsNode() puts it.
// The index is looked up at each use because a plain QModelIndex must not be kept across model
// changes.
QModelIndex contractsRoot(Context &c)
{
    const QAbstractItemModel *model = c.subject->view()->model();
    return model->index(model->rowCount() - 1, 0);
}

Scenario wideSections(int n)
{
    Scenario s{sectionsRow(n)};
    s.ownData = true;
    s.setUp = [n](Context &c) {
        // The file must exist before addContractsNode(), since the module takes its sections from
        // there.
        auto file = writeContracts(n);
        c.subject->addContractsNode(file->sections);
        // Keeps the temporary directory alive after setUp returns; tearDown lets it go.
        c.scratch = file;
        c.subject->view()->expand(contractsRoot(c));
        settle();
    };
    // A click toggles the root, so it has to start unchecked for the click to check it.
    s.prepare = [](Context &c) { c.subject->setAllChildren(contractsRoot(c), false); };
    s.run = [](Context &c) {
        QTreeView *view = c.subject->view();
        const QModelIndex root = contractsRoot(c);
        // The root follows all the market rows and may lie outside the viewport. The indicator's
        // rectangle is taken after scrolling, as its viewport coordinates change with the scroll
        // position.
        view->scrollTo(root);
        const QRect box = CItemViewHitTest::checkIndicatorRect(view, root);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
    };
    s.check = [n](Context &c) {
        const QString root = contractsRootText();
        // The regular rows, one for the root and two for each section: 10,000 sections add 20,001.
        // Only rows under the contracts root may be checked, so a change that spills into the
        // markets fails as well.
        return checkTree(c.subject->view()->model(), c.facts->rows + 1 + 2 * n,
                         [&root](const QModelIndex &, const LeafPlace &place) {
                             return place.top == root ? Qt::Checked : Qt::Unchecked;
                         });
    };
    // The module shows the node again at every build from now on: a new widget.
    s.tearDown = [](Context &c) {
        // The path is reset and the directory released before the rebuild, so that the new widget
        // does not pick up this scenario's contracts.
        CConfigurationPaths::setBaseDirectory(std::string());
        c.scratch.reset();
        rebuildShown(c);
    };
    return s;
}

} // namespace

std::vector<Scenario> wideShapes()
{
    std::vector<Scenario> list;
    for (int n : kSizes)
        list.push_back(wideMarkets(n));
    for (int n : kSizes)
        list.push_back(wideSections(n));
    return list;
}

void printWideShapes(const Results &results, QTextStream &out)
{
    for (const auto &bySize : results) {
        const auto &rows = bySize.second;
        // Results without either shape at the smaller size get no table.
        if (rows.find(marketsRow(kSizes[0])) == rows.end() && rows.find(sectionsRow(kSizes[0])) == rows.end())
            continue;
        out << "\n### Many parents of one child: time per parent, " << kSizes[1] << " against " << kSizes[0]
            << " (call + events; target for the module: 2x at most)\n\n";
        out << "| shape | module | batched floor | floor | QTreeWidget |\n|---|---:|---:|---:|---:|\n";
        // The loop runs over the naming functions themselves, so that each can be asked for both
        // its small and its large row.
        for (const auto &name : {marketsRow, sectionsRow}) {
            const auto small = rows.find(name(kSizes[0]));
            const auto large = rows.find(name(kSizes[1]));
            // A ratio needs both sizes; a shape that has only one is left out.
            if (small == rows.end() || large == rows.end())
                continue;
            out << "| " << name(kSizes[1]) << " |";
            for (const char *subject : {"module", "batched floor", "floor", "QTreeWidget"}) {
                const auto a = small->second.find(QLatin1String(subject));
                const auto b = large->second.find(QLatin1String(subject));
                if (a == small->second.end() || b == large->second.end() || a->second.call.empty()
                    || b->second.call.empty()) {
                    out << " - |";
                    continue;
                }
                // A negative median for the events counts as zero, so it cannot make the call look
                // shorter than it was.
                const double before = median(a->second.call) + std::max(0.0, median(a->second.events));
                const double after = median(b->second.call) + std::max(0.0, median(b->second.events));
                // With 5 before and 60 after, this gives 60 / 5 * 10000 / 100000 = 1.20x: twelve
                // times the time for ten times the parents. Working from left to right keeps it in
                // floating point; kSizes[0] / kSizes[1] on its own would be the integer 0.
                out << " " << QString::number(after / before * kSizes[0] / kSizes[1], 'f', 2) << "x |";
            }
            out << "\n";
        }
    }
}

} // namespace Bench
