// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// The tree's own rows in the catalog's language: the categories, the
// expired-contracts node and the fixed names of the custom markets IB and WI
// show the catalog's texts, in trees already open and in new ones, while the
// keys a host passes and reads back stay the Chinese texts: setItemChecked
// with 股票 (also after the SH qualifier), checkTextList() and checkdList().
// With no catalog every text is the Chinese one.
#include "ContractsFile.h"
#include "TreeSuite.h"

#include <TCTranslations.h>

#include <QtGui/QAccessible>

using namespace TreeFixture;

namespace {

bool catalogsBuilt()
{
    return QFileInfo::exists(TC::translationDirectories().value(0) + QStringLiteral("/tcwidgets_en.qm"));
}

/** The texts of the rows a catalog translates, in one list: SH's categories, the contracts node. */
QStringList fixedTexts(QStandardItemModel *model)
{
    QStringList texts;
    const QStandardItem *sh = find(model, {u("上海")});
    for (int r = 0; r < sh->rowCount(); ++r)
        texts << sh->child(r)->text();
    texts << model->item(model->rowCount() - 1)->text();
    return texts;
}

const QStringList kChinese{u("股票"), u("基金，债券，回购，权证，ETF"), u("指数"), u("过期/退市/申万指数合约")};

} // namespace

class TreeTranslationsTest : public QObject, private TreeSuite
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void openTreesFollowTheLanguage_data();
    void openTreesFollowTheLanguage();
    void customMarketsNamesAreTranslated();
    void keysStayChinese();
    void aHostsTextIsKept();

private:
    ContractsFile m_contracts;
};

void TreeTranslationsTest::init()
{
    QVERIFY(m_contracts.write(QByteArrayLiteral("[shfe]\nstocklist=cu2401\n")));
    buildStandardTree();
    m_tree->addItemFutContracts();
}

void TreeTranslationsTest::cleanup()
{
    dropTree();
    QVERIFY(!TC::installTranslations(QLocale(QLocale::Chinese, QLocale::China)));
    QCoreApplication::processEvents();
}

void TreeTranslationsTest::openTreesFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("treeName");
    QTest::addColumn<QString>("kind");
    QTest::newRow("en") << u("en")
                        << QStringList{u("Stocks"), u("Funds, Bonds, Repos, Warrants, ETFs"), u("Indices"),
                                       u("Expired, Delisted and Shenwan Index Contracts")}
                        << u("Instrument tree") << u("Category");
    QTest::newRow("zh_TW") << u(
        "zh_TW") << QStringList{u("股票"), u("基金，債券，附買回，權證，ETF"), u("指數"), u("過期/下市/申萬指數合約")}
                           << u("商品樹") << u("商品類別");
    QTest::newRow("zh_HK") << u(
        "zh_HK") << QStringList{u("股票"), u("基金，債券，回購，窩輪，ETF"), u("指數"), u("過期/除牌/申萬指數合約")}
                           << u("產品樹") << u("產品類別");
}

void TreeTranslationsTest::openTreesFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, texts);
    QFETCH(QString, treeName);
    QFETCH(QString, kind);
    if (!catalogsBuilt())
        QSKIP("The catalogs were not built (Qt's lrelease was not found)");
    QCOMPARE(fixedTexts(m_model), kChinese);
    QCOMPARE(m_tree->accessibleName(), u("品种树"));

    QVERIFY(TC::installTranslations(QLocale(language)));
    QCoreApplication::processEvents(); // the change reaches windows as a posted event
    QCOMPARE(fixedTexts(m_model), texts);
    QCOMPARE(m_tree->accessibleName(), treeName);
    QCOMPARE(QAccessible::queryAccessibleInterface(m_tree->view())->text(QAccessible::Name), treeName);
    m_tree->view()->expand(find(m_model, {u("港期所")})->index());
    m_tree->view()->expand(find(m_model, {u("上海")})->index());
    QCOMPARE(QAccessible::queryAccessibleInterface(m_tree->view())
                 ->tableInterface()
                 ->cellAt(5, 0)
                 ->text(QAccessible::Description),
             kind);
    // Instruments and market names are the host's: not translated.
    QCOMPARE(find(m_model, {u("上海")})->child(0)->child(0)->text(), u("600000 浦发银行"));

    // A new build comes in the language too.
    m_tree->reload();
    QCOMPARE(fixedTexts(m_model), texts);

    // Back to no catalog: exactly the Chinese texts.
    QVERIFY(!TC::installTranslations(QLocale(QLocale::Chinese, QLocale::China)));
    QCoreApplication::processEvents();
    QCOMPARE(fixedTexts(m_model), kChinese);
    QCOMPARE(m_tree->accessibleName(), u("品种树"));
}

void TreeTranslationsTest::customMarketsNamesAreTranslated()
{
    if (!catalogsBuilt())
        QSKIP("The catalogs were not built (Qt's lrelease was not found)");
    CSingletonT<CMarketDataStore>::instance()->setMarketNames(
        {{QStringLiteral("SH"), u("上海")}, {QStringLiteral("WI"), u("万得")}});
    makeTree();
    m_tree->setCustomMarkets({QStringLiteral("IB"), QStringLiteral("WI"), QStringLiteral("SH")});
    QCOMPARE(topLevelTexts(m_model), (QStringList{u("IB 银行间"), u("WI 万得 WIND指数"), u("SH 上海")}));
    QVERIFY(TC::installTranslations(QLocale(QStringLiteral("en"))));
    QCoreApplication::processEvents();
    QCOMPARE(topLevelTexts(m_model), (QStringList{u("IB Interbank"), u("WI 万得 Wind Indices"), u("SH 上海")}));
    // Keyed by the Chinese text still.
    QVector<QString> keys{u("WI 万得 WIND指数")};
    m_tree->setItemChecked(keys);
    QVERIFY(keys.isEmpty());
    QCOMPARE(m_model->item(1)->checkState(), Qt::Checked);
}

void TreeTranslationsTest::keysStayChinese()
{
    if (!catalogsBuilt())
        QSKIP("The catalogs were not built (Qt's lrelease was not found)");
    QVERIFY(TC::installTranslations(QLocale(QStringLiteral("en"))));
    QCoreApplication::processEvents();
    QCOMPARE(find(m_model, {u("深圳")})->child(0)->text(), u("Stocks"));

    QVector<QString> keys{u("SZ"), u("股票"), u("基金，债券，回购，权证，ETF"), u("Stocks")};
    m_tree->setItemChecked(keys);
    // The Chinese keys name the rows, the English text names none (and becomes a row of its own).
    QCOMPARE(keys, QVector<QString>{u("Stocks")});
    QCOMPARE(find(m_model, {u("深圳"), u("Stocks")})->checkState(), Qt::Checked);
    QCOMPARE(find(m_model, {u("上海"), u("Funds, Bonds, Repos, Warrants, ETFs")})->checkState(), Qt::Checked);
    QCOMPARE(find(m_model, {u("上海"), u("Stocks")})->checkState(), Qt::Unchecked);

    // Read back as keys: in the host's words, whatever the user reads.
    auto *sh = node(m_model, {u("上海")});
    auto *sz = node(m_model, {u("深圳")});
    QCOMPARE(sz->checkTextList(), QList<QString>{u("股票")});
    QCOMPARE(sh->checkTextList(), QList<QString>{u("基金，债券，回购，权证，ETF")});
    QCOMPARE(sh->checkdList(), QList<QString>{u("基金，债券，回购，权证，ETF")});
    QCOMPARE(sz->checkdList(), QList<QString>{u("股票")});
    // The search finds the rows by what they show: both index categories
    // (groups: shown, not counted as instruments).
    m_tree->setSearchText(u("Indices"));
    QCOMPARE(m_tree->searchMatchCount(), 0);
    const QAbstractItemModel *shown = m_tree->view()->model();
    QStringList found;
    for (int r = 0; r < shown->rowCount(); ++r) {
        const QModelIndex market = shown->index(r, 0);
        for (int c = 0; c < shown->rowCount(market); ++c)
            found << market.data().toString() + QLatin1Char('/') + shown->index(c, 0, market).data().toString();
    }
    QCOMPARE(found, (QStringList{u("上海/Indices"), u("深圳/Indices")}));
}

void TreeTranslationsTest::aHostsTextIsKept()
{
    if (!catalogsBuilt())
        QSKIP("The catalogs were not built (Qt's lrelease was not found)");
    QStandardItem *stocks = find(m_model, {u("上海"), u("股票")});
    stocks->setText(u("A股"));
    QVERIFY(TC::installTranslations(QLocale(QStringLiteral("en"))));
    QCoreApplication::processEvents();
    QCOMPARE(stocks->text(), u("A股"));
    QCOMPARE(find(m_model, {u("深圳")})->child(0)->text(), u("Stocks"));
    // It is known by the host's text now.
    QVector<QString> keys{u("A股")};
    m_tree->setItemChecked(keys);
    QVERIFY(keys.isEmpty());
    QCOMPARE(stocks->checkState(), Qt::Checked);
    QCOMPARE(node(m_model, {u("上海")})->checkTextList(), QList<QString>{u("A股")});
}

QTEST_MAIN(TreeTranslationsTest)
#include "tst_treetranslations.moc"
