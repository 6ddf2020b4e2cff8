// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// Rows by key: the latest row of a key is what a look-up finds, and every
// row, earlier ones included, is still reached by the walks over all rows.
#include "CSuppleDialogTreeItem.h"
#include "parts/KeyedRows.h"

#include <QtTest/QtTest>

#include <memory>

using namespace TC;

class KeyedRowsTest : public QObject
{
    Q_OBJECT

private slots:
    void latestRowPerKeyAndEveryRowReached_data();
    void latestRowPerKeyAndEveryRowReached();
    void earlierRowsOfAKey();
};

namespace {

// Rows named by their texts, alive for a test.
struct Rows
{
    CSuppleDialogTreeItem *make(const QString &text)
    {
        items.push_back(std::make_unique<CSuppleDialogTreeItem>(text));
        return items.back().get();
    }
    std::vector<std::unique_ptr<CSuppleDialogTreeItem>> items;
};

QString texts(const KeyedRows<QString> &rows)
{
    QStringList list;
    rows.forEach([&list](CSuppleDialogTreeItem *row) { list << row->text(); });
    return list.join(QLatin1Char(' '));
}

} // namespace

void KeyedRowsTest::latestRowPerKeyAndEveryRowReached_data()
{
    QTest::addColumn<QStringList>("inserted"); // "key=row"
    QTest::addColumn<QString>("latest"); // the look-up of each key, in key order: "key=row"
    QTest::addColumn<QString>("all"); // forEach(): the latest in key order, then the earlier ones

    QTest::newRow("distinct keys, in key order") << QStringList{QStringLiteral("b=1"), QStringLiteral("a=2")}
                                                 << QStringLiteral("a=2 b=1") << QStringLiteral("2 1");
    QTest::newRow("a key taken again") << QStringList{QStringLiteral("a=1"), QStringLiteral("a=2")}
                                       << QStringLiteral("a=2") << QStringLiteral("2 1");
    QTest::newRow("taken twice, earlier rows oldest first")
        << QStringList{QStringLiteral("k=1"), QStringLiteral("z=2"), QStringLiteral("k=3"), QStringLiteral("k=4")}
        << QStringLiteral("k=4 z=2") << QStringLiteral("4 2 1 3");
    QTest::newRow("nothing") << QStringList() << QString() << QString();
}

void KeyedRowsTest::latestRowPerKeyAndEveryRowReached()
{
    QFETCH(QStringList, inserted);
    QFETCH(QString, latest);
    QFETCH(QString, all);

    Rows made;
    KeyedRows<QString> rows;
    for (const QString &entry : inserted)
        rows.insert(entry.section(QLatin1Char('='), 0, 0), made.make(entry.section(QLatin1Char('='), 1)));

    QStringList byKey;
    for (auto it = rows.latest().constBegin(); it != rows.latest().constEnd(); ++it) {
        QCOMPARE(rows.value(it.key()), it.value());
        byKey << it.key() + QLatin1Char('=') + it.value()->text();
    }
    QCOMPARE(byKey.join(QLatin1Char(' ')), latest);
    QCOMPARE(texts(rows), all);
    QCOMPARE(rows.isEmpty(), inserted.isEmpty());

    rows.clear();
    QVERIFY(rows.isEmpty());
    QCOMPARE(texts(rows), QString());
}

void KeyedRowsTest::earlierRowsOfAKey()
{
    Rows made;
    KeyedRows<QString> rows;
    CSuppleDialogTreeItem *first = made.make(QStringLiteral("first"));
    CSuppleDialogTreeItem *second = made.make(QStringLiteral("second"));
    CSuppleDialogTreeItem *other = made.make(QStringLiteral("other"));
    rows.insert(QStringLiteral("k"), first);
    rows.insert(QStringLiteral("j"), other);
    rows.insert(QStringLiteral("k"), second);

    QStringList earlierOfK;
    const bool all = rows.allEarlier(QStringLiteral("k"), [&](const CSuppleDialogTreeItem *row) {
        earlierOfK << row->text();
        return true;
    });
    QVERIFY(all);
    QCOMPARE(earlierOfK, QStringList{QStringLiteral("first")});
    // A key of one row has no earlier rows; the test holds for none.
    QVERIFY(rows.allEarlier(QStringLiteral("j"), [](const CSuppleDialogTreeItem *) { return false; }));
    QVERIFY(!rows.allEarlier(QStringLiteral("k"), [](const CSuppleDialogTreeItem *) { return false; }));
    QVERIFY(!rows.contains(QStringLiteral("x")));
    QCOMPARE(rows.value(QStringLiteral("x")), nullptr);
}

QTEST_APPLESS_MAIN(KeyedRowsTest)
#include "tst_keyedrows.moc"
