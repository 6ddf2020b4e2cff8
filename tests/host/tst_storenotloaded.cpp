// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// A host that builds a tree before it loads any instrument data hears of it
// once; a host that loaded data and emptied the store again hears nothing.
// The warning is once per process, so each case is a process of its own:
// this file is built twice, once with TC_DATA_GIVEN_FIRST (0 or 1).
#include <CMarketDataStore.h>
#include <CStockTreeWidget.h>

#include <QtTest/QtTest>

namespace {

QStringList warnings;

void recordWarning(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("tchost:")))
        warnings << message;
}

} // namespace

class StoreNotLoadedTest : public QObject
{
    Q_OBJECT

private slots:
    void treesOnAnEmptyStore();
};

void StoreNotLoadedTest::treesOnAnEmptyStore()
{
    CMarketDataStore *store = CSingletonT<CMarketDataStore>::instance();
    if (TC_DATA_GIVEN_FIRST) {
        QVERIFY(store->loadData(QByteArrayLiteral(R"({"markets": {"SH": []}})")));
        store->clearInstruments();
    }
    QVERIFY(store->instrumentLists().empty());

    const QtMessageHandler previous = qInstallMessageHandler(recordWarning);
    {
        TC::CStockTreeWidget first;
        TC::CStockTreeWidget second;
        second.reload();
    }
    qInstallMessageHandler(previous);
    if (TC_DATA_GIVEN_FIRST) {
        QCOMPARE(warnings, QStringList());
    } else {
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(QLatin1String("loadFile")), qPrintable(warnings.first()));
    }
}

QTEST_MAIN(StoreNotLoadedTest)
#include "tst_storenotloaded.moc"
