// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// Damaged and hostile input to the instrument tree: bad instrument lists,
// damaged or huge contract files, and a key vector of a million entries.
// Every case ends without a crash, keeps whatever part of the input is usable
// and behaves as the rules for well-formed input say. docs/robustness.md
// lists the outcomes.
#include "ContractsFile.h"
#include "TreeFixture.h"

#include <RPCHistoryDataParamD.h>

#include <QtTest/QAbstractItemModelTester>

using namespace TreeFixture;
using TC::CStockTreeWidget;

namespace {

// The added node's caption, without the check mark that outlines put before it. Both big-file
// tests compare the last top-level row with it.
const char kRootText[] = "过期/退市/申万指数合约";

// The array length N counts the literal's closing NUL, so N - 1 keeps each byte written, embedded
// NULs included. QByteArray built from a plain char pointer would stop at the first NUL and drop
// the part the NUL case is about.
template<int N> QByteArray bytes(const char (&literal)[N])
{
    return QByteArray(literal, N - 1);
}

// The request as "MARKET:code,code" per entry.
QStringList describe(const RPCHistoryDataParamD &param)
{
    // Entry i of markets belongs to entry i of stockLists. If stockLists is the shorter one, at()
    // throws instead of reading past its end. A request with no markets gives an empty list, which
    // is what the cases without contracts expect.
    QStringList entries;
    for (size_t i = 0; i < param.markets.size(); ++i) {
        QStringList codes;
        for (const std::string &code : param.stockLists.at(i))
            codes << QString::fromStdString(code);
        entries << QString::fromStdString(param.markets.at(i)) + QLatin1Char(':') + codes.join(QLatin1Char(','));
    }
    return entries;
}

// @p text as UTF-16 little-endian with a byte-order mark, as Windows editors save it.
QByteArray utf16le(const QString &text)
{
    // The mark FF FE comes first, then the low byte of each unit before the high one: '[' (U+005B)
    // is stored as 5B 00. ASCII text therefore has a zero byte after each character, which a
    // reader taking the file as UTF-8 would stumble over.
    QByteArray bytes("\xff\xfe");
    for (const QChar c : text)
        bytes.append(char(c.unicode() & 0xff)).append(char(c.unicode() >> 8));
    return bytes;
}

// Gives null for an empty model, since item(-1) finds nothing. The contracts node and added
// instruments go in after the markets, so the tests find the newest one here.
QStandardItem *lastRow(QStandardItemModel *model)
{
    return model->item(model->rowCount() - 1);
}

// "[name]\nstocklist=<prefix>0,<prefix>1,..." with @p codes codes, each item
// written as @p separator says ("%1," for plain codes).
QByteArray section(const QByteArray &name, int codes, const char *prefix = "c", const char *separator = ",")
{
    QByteArray text = "[" + name + "]\nstocklist=";
    // Ten bytes per code is only an estimate to save reallocations; a longer prefix or separator
    // still works, as the array grows.
    text.reserve(text.size() + codes * 10);
    // The separator also follows the last code: two codes in section a give
    // "[a]\nstocklist=c0,c1,\n". The empty item at the end must not count as a contract, or the
    // cases that sit exactly on the limit would be off by one.
    for (int i = 0; i < codes; ++i)
        text.append(prefix).append(QByteArray::number(i)).append(separator);
    return text + '\n';
}

// The shown node as "sections/contracts, last: <text of the last row below it>".
QString describeCut(const QStandardItem *root)
{
    // Sections and contracts are counted apart because both use up the node's rows. The text is
    // overwritten on each pass, so the final section decides it: its last contract, or its own
    // name when it has none. A root with no sections gives "0/0, last: ".
    int contracts = 0;
    QString last;
    for (int s = 0; s < root->rowCount(); ++s) {
        const QStandardItem *section = root->child(s);
        contracts += section->rowCount();
        last = section->rowCount() ? section->child(section->rowCount() - 1)->text() : section->text();
    }
    return QStringLiteral("%1/%2, last: %3").arg(root->rowCount()).arg(contracts).arg(last);
}

// The warning the host's reader gives for a file past the node's limit.
void expectCutWarning(const QString &what)
{
    // Must be called before the step that warns. One call covers one message, and QtTest fails the
    // test if that message never comes. The text is escaped because section names in it stand in
    // square brackets, which a pattern would read as a character class; only the folder before
    // /config/ is left open.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^Configuration: .*/config/HistoryContracts\\.ini: ")
                                            + QRegularExpression::escape(what) + QLatin1Char('$')));
}

using Markets = std::vector<std::string>;
using Lists = std::vector<CMarketDataStore::InstrumentList>;

} // namespace

// QtTest can carry a type in addColumn and QFETCH only when it is a known metatype. The macro
// specializes a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Markets)
Q_DECLARE_METATYPE(Lists)

class TreeBadInputTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this before each test function and again before each data row, so a case may
    // empty or replace the store's instruments without affecting the next one.
    void init() { loadStandardData(); }

    void badInstrumentListsBuildWhatIsUsable_data();
    void badInstrumentListsBuildWhatIsUsable();
    void rowsWithLineBreaksWorkLikeAnyOther();
    void addItemSkipsNullAndDuplicateRecords();
    void damagedContractFilesShowWhatIsReadable_data();
    void damagedContractFilesShowWhatIsReadable();
    void hundredMegabyteContractsFileLosesNothing();
    void contractsPastTheNodesLimitAreLeftOutWithAWarning_data();
    void contractsPastTheNodesLimitAreLeftOutWithAWarning();
    void tenMillionContractsAreCutWithAWarning();
    void millionKeysCheckWhatTheyNameAndAddTheRest();
};

void TreeBadInputTest::badInstrumentListsBuildWhatIsUsable_data()
{
    QTest::addColumn<Markets>("markets");
    QTest::addColumn<Lists>("lists");
    QTest::addColumn<QString>("expected");

    // HK records hang straight below their market, while SH gets three type groups, shown even
    // when empty. The nulls stand before, between and after usable records, so skipping must work
    // at both ends of a list.
    QTest::newRow("null records are skipped")
        << Markets{"HK", "SH"}
        << Lists{{nullptr, record("HK", "00700", "腾讯控股"), nullptr},
                 {nullptr, nullptr, record("SH", "600000", "浦发银行")}}
        << u("[ ] 香港\n  [ ] 00700 腾讯控股\n[ ] 上海\n  [ ] 股票\n    [ ] 600000 浦发银行\n"
             "  [ ] 基金，债券，回购，权证，ETF\n  [ ] 指数");
    // The market node comes from the market code, not from its records, so it appears even when no
    // record is usable.
    QTest::newRow("a list of null records only") << Markets{"HK"} << Lists{{nullptr, nullptr}} << u("[ ] 香港");
    // The market a list is stored under decides where its records go: 00700 has an empty market
    // code of its own and still lands below HK. X1 is stored under the empty code and gets no row.
    QTest::newRow("empty market code: no market node, nothing else lost")
        << Markets{"", "HK"} << Lists{{record("", "X1", "无市场")}, {record("", "00700", "腾讯控股")}}
        << u("[ ] 香港\n  [ ] 00700 腾讯控股");
    // Rows are not merged by code: the second 600000 keeps its own name and stands after the
    // first. Adding records through addItem differs, as there a repeated record is skipped.
    QTest::newRow("duplicate codes give a row each")
        << Markets{"HK", "SH"}
        << Lists{{record("HK", "00700", "腾讯控股"), record("HK", "00700", "腾讯控股")},
                 {record("SH", "600000", "浦发银行"), record("SH", "600000", "重复")}}
        << u("[ ] 香港\n  [ ] 00700 腾讯控股\n  [ ] 00700 腾讯控股\n[ ] 上海\n  [ ] 股票\n    [ ] 600000 浦发银行\n"
             "    [ ] 600000 重复\n  [ ] 基金，债券，回购，权证，ETF\n  [ ] 指数");
    // The outline prints names raw, so a line break in a name also breaks the expected text. The
    // name made only of a line break still follows its code and one blank.
    QTest::newRow("line breaks in names are kept")
        << Markets{"HK"} << Lists{{record("HK", "00700", "腾讯\n控股"), record("HK", "09988", "\r\n")}}
        << u("[ ] 香港\n  [ ] 00700 腾讯\n控股\n  [ ] 09988 \r\n");
}

void TreeBadInputTest::badInstrumentListsBuildWhatIsUsable()
{
    QFETCH(Markets, markets);
    QFETCH(Lists, lists);
    // The store is one object shared by the whole process. The standard instruments are cleared
    // first, or their markets would show up in the outline as well.
    CMarketDataStore *store = CSingletonT<CMarketDataStore>::instance();
    store->clearInstruments();
    for (size_t i = 0; i < markets.size(); ++i) {
        // Only SH records get a type, which places them in the stock group. The null test has to
        // come first, as some lists hold null records on purpose.
        for (const auto &r : lists[i]) {
            if (r && r->marketCode == "SH")
                store->setTypes(r->marketCode, r->instrumentCode, {kStock});
        }
        store->setInstruments(markets[i], lists[i]);
    }

    // Nothing here asks for a build, so the tree takes its rows from the store when constructed;
    // the store has to be filled before this line.
    CStockTreeWidget tree;
    QAbstractItemModelTester tester(model(tree), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QTEST(outline(model(tree)), "expected");
    tree.checkAll();
    // No unchecked mark may remain after checkAll, not even on groups or markets without
    // instruments.
    QVERIFY(!outline(model(tree)).contains(QStringLiteral("[ ]")));
    // A reload builds from the same store and drops the checks, so the outline must equal the
    // first, unchecked one.
    tree.reload();
    QTEST(outline(model(tree)), "expected");
}

void TreeBadInputTest::rowsWithLineBreaksWorkLikeAnyOther()
{
    setMarket("HK", {{"00700", "腾讯\n控股", {}}, {"09988", "阿里\r\n巴巴", {}}});
    CStockTreeWidget tree;
    QAbstractItemModelTester tester(model(tree), QAbstractItemModelTester::FailureReportingMode::QtTest);
    showForClicks(tree);
    auto *hk = node(model(tree), {u("香港")});
    // One of two instruments is clicked, so the market becomes partly checked. The lists below
    // then tell the two forms apart: the bare code, and the full row text with its line break.
    clickCheckBox(view(tree), find(model(tree), {u("香港"), u("00700 腾讯\n控股")}));
    QCOMPARE(hk->checkState(), Qt::PartiallyChecked);
    QCOMPARE(hk->checkdList(), QList<QString>{QStringLiteral("00700")});
    QCOMPARE(hk->checkTextList(), QList<QString>{u("00700 腾讯\n控股")});

    // A key with the line break names the row; without it, it names nothing.
    QVector<QString> keys{u("09988 阿里\r\n巴巴"), u("00700 腾讯控股")};
    // The vector is changed in place: keys that name a row are taken out, and those left over are
    // added as checked top-level rows. The 09988 key completes the market, as 00700 is already
    // checked, and the key without the break stays behind and becomes the last row.
    tree.setItemChecked(keys);
    QCOMPARE(hk->checkState(), Qt::Checked);
    QCOMPARE(keys, QVector<QString>{u("00700 腾讯控股")});
    QCOMPARE(lastRow(model(tree))->text(), u("00700 腾讯控股"));
}

void TreeBadInputTest::addItemSkipsNullAndDuplicateRecords()
{
    CStockTreeWidget tree;
    QAbstractItemModelTester tester(model(tree), QAbstractItemModelTester::FailureReportingMode::QtTest);
    const int markets = model(tree)->rowCount();
    // Six entries with two usable instruments: two nulls, and a second record for each code under
    // a new name. The first record of each pair wins. The empty market code does not keep X1 out
    // here, unlike in a market's list.
    QVector<std::shared_ptr<CInstrumentDetail>> records{
        nullptr, record("SH", "600000", "浦发\n银行"), record("SH", "600000", "重复"),
        nullptr, record("", "X1", "无市场"),           record("", "X1", "again")};
    // The spy must exist before addItem to see its signals. Two signals mean one insertion per new
    // row and none for a skipped record.
    QSignalSpy inserted(model(tree), &QAbstractItemModel::rowsInserted);
    tree.addItem(records);
    QCOMPARE(inserted.count(), 2);
    // Counting starts at the old number of top-level rows, so only the added ones are compared.
    QCOMPARE(topLevelTexts(model(tree), markets), (QStringList{u("600000 浦发\n银行"), u("X1 无市场")}));
    QCOMPARE(records.size(), 6); // the caller's list is untouched

    // Read back through the data center, which knows the standard SH record only.
    const auto details = tree.getAddStockDetailList();
    // X1 is missing because the store has no such instrument, and the name is the store's "浦发银行",
    // not the one with a line break that was passed in and is still shown in the row.
    QCOMPARE(details.size(), 1);
    QCOMPARE(details.first()->instrumentName, std::string("浦发银行"));
    tree.clearAddItem();
    QCOMPARE(model(tree)->rowCount(), markets);
}

void TreeBadInputTest::damagedContractFilesShowWhatIsReadable_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("node");
    QTest::addColumn<QStringList>("request");
    QTest::addColumn<int>("warnings");

    const QString root = u("[ ] 过期/退市/申万指数合约");
    // The content "<missing>" is a marker for the test body, which then writes no file at all. An
    // empty array does write a file, of zero length. Both leave the node in place without sections
    // and give no warning.
    QTest::newRow("missing file") << QByteArray("<missing>") << root << QStringList() << 0;
    QTest::newRow("empty file") << QByteArray() << root << QStringList() << 0;
    // Sections are shown and requested in upper case. Bytes that form neither a section nor a key
    // are passed over, but control bytes inside the list are kept as a contract of their own.
    QTest::newRow("binary bytes around the sections")
        << QByteArray("\x01\x02\xfe\xff\x80\n[sw]\nstocklist=801010,\x01\x02\n\x9f\xc0\xc1\n[dce]\nstocklist=m1\n")
        << root + u("\n  [ ] SW\n    [ ] 801010\n    [ ] \x01\x02\n  [ ] DCE\n    [ ] m1")
        << QStringList{u("SW:801010,\x01\x02"), u("DCE:m1")} << 0;
    // This needs bytes(), as the content has a NUL in the middle. What follows the NUL on its
    // line, here 801030, is lost with one warning; the next line is read as usual, so DCE is
    // whole.
    QTest::newRow("NUL byte ends its line")
        << bytes("[sw]\nstocklist=801010,801020\0,801030\n[dce]\nstocklist=m1\n")
        << root + u("\n  [ ] SW\n    [ ] 801010\n    [ ] 801020\n  [ ] DCE\n    [ ] m1")
        << QStringList{u("SW:801010,801020"), u("DCE:m1")} << 1;
    QTest::newRow("Latin-1 bytes become U+FFFD")
        << QByteArray("[caf\xe9]\nstocklist=x\xe9,y\n")
        << root + u("\n  [ ] CAF\xEF\xBF\xBD\n    [ ] x\xEF\xBF\xBD\n    [ ] y")
        << QStringList{u("CAF\xEF\xBF\xBD:x\xEF\xBF\xBD,y")} << 0;
    QTest::newRow("UTF-16 with byte-order mark")
        << utf16le(u("[sw]\r\nstocklist=801010, 801020\r\n")) << root + u("\n  [ ] SW\n    [ ] 801010\n    [ ] 801020")
        << QStringList{u("SW:801010,801020")} << 0;
    // Without its closing bracket the line still opens a section. If it were skipped, m1 would be
    // filed under SHFE and requested from the wrong market.
    QTest::newRow("section line with no end keeps its contracts apart")
        << QByteArray("[shfe]\nstocklist=cu1\n[dce\nstocklist=m1\n")
        << root + u("\n  [ ] SHFE\n    [ ] cu1\n  [ ] DCE\n    [ ] m1") << QStringList{u("SHFE:cu1"), u("DCE:m1")} << 1;
    // 500000 + 499999 commas and the one after 801020 make exactly a million, with two codes
    // between them. Empty items leave no rows.
    QTest::newRow("a million commas") << "[sw]\nstocklist=" + QByteArray(500000, ',') + "801010"
            + QByteArray(499999, ',') + "801020,\n"
                                      << root + u("\n  [ ] SW\n    [ ] 801010\n    [ ] 801020")
                                      << QStringList{u("SW:801010,801020")} << 0;
    // Blanks are dropped inside an item too, so "8010 10" becomes 801010, while an item of blanks
    // alone disappears.
    QTest::newRow("a million commas between blanks")
        << "[sw]\nstocklist=" + QByteArray(" ,\t").repeated(1000000) + "8010 10" + QByteArray(", ").repeated(1000)
            + "\n"
        << root + u("\n  [ ] SW\n    [ ] 801010") << QStringList{u("SW:801010")} << 0;
    // A section without contracts keeps its row in the tree but does not enter the request, even
    // when it is checked.
    QTest::newRow("commas and blanks only")
        << QByteArray("[sw]\nstocklist= , ,\t,\n") << root + u("\n  [ ] SW") << QStringList() << 0;
}

void TreeBadInputTest::damagedContractFilesShowWhatIsReadable()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, node);
    QFETCH(int, warnings);
    ContractsFile file;
    if (content != "<missing>")
        QVERIFY(file.write(content));
    CStockTreeWidget tree;
    QAbstractItemModelTester tester(model(tree), QAbstractItemModelTester::FailureReportingMode::QtTest);
    const int markets = model(tree)->rowCount();

    // Each call takes up one message, so the loop registers as many as the row expects, before the
    // file is read.
    for (int i = 0; i < warnings; ++i)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Configuration: ")));
    tree.addItemFutContracts();
    QCOMPARE(model(tree)->rowCount(), markets + 1);
    QCOMPARE(outlineOf(lastRow(model(tree))), node);

    // This checks the markets as well, yet the request must hold contracts from the file's
    // sections only.
    tree.checkAll();
    RPCHistoryDataParamD param;
    tree.fillHistroyFutContractsParam(param);
    QTEST(describe(param), "request");
}

void TreeBadInputTest::hundredMegabyteContractsFileLosesNothing()
{
    ContractsFile file;
    QStringList codes;
    // 100000 codes, c0 to c99999. With the other sections the node comes to 3 + 2 + 100000 + 1 =
    // 100006 rows, below the limit of 200000, so nothing may be cut.
    for (int i = 0; i < 100000; ++i)
        codes << QStringLiteral("c%1").arg(i);
    {
        // The inner block closes the file, which flushes it, before the tree reads it.
        QFile out(file.path());
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("[shfe]\nstocklist=cu1,cu2\n");
        // Each filler line is 1 + 1022 + 1 = 1024 bytes and starts with a semicolon, so it adds no
        // section or contract; 1024 of them make 1 MiB. Fifty blocks go on each side of the long
        // section, so losing the place in either half would show in the sections after it.
        const QByteArray megabyte = (';' + QByteArray(1022, 'x') + '\n').repeated(1024);
        for (int i = 0; i < 50; ++i)
            out.write(megabyte);
        out.write("[many]\nstocklist=" + codes.join(QLatin1Char(',')).toUtf8() + "\n");
        for (int i = 0; i < 50; ++i)
            out.write(megabyte);
        out.write("[sw]\nstocklist=801010\n");
        QVERIFY(out.size() >= 100 * 1024 * 1024);
    }

    CStockTreeWidget tree;
    QAbstractItemModelTester tester(model(tree), QAbstractItemModelTester::FailureReportingMode::QtTest);
    tree.addItemFutContracts();
    // The cast also checks that the last row is the contracts node and not, say, a market; QVERIFY
    // stops the test before a null pointer is used.
    auto *root = dynamic_cast<TC::CSuppleDialogTreeItem *>(lastRow(model(tree)));
    QVERIFY(root);
    QCOMPARE(root->text(), u(kRootText));
    QCOMPARE(root->rowCount(), 3);
    QCOMPARE(root->child(0)->text(), QStringLiteral("SHFE"));
    QCOMPARE(root->child(0)->rowCount(), 2);
    QCOMPARE(root->child(1)->text(), QStringLiteral("MANY"));
    QCOMPARE(root->child(1)->rowCount(), 100000);
    QCOMPARE(root->child(1)->child(99999)->text(), QStringLiteral("c99999"));
    QCOMPARE(root->child(2)->text(), QStringLiteral("SW"));
    QCOMPARE(root->child(2)->child(0)->text(), QStringLiteral("801010"));

    // Checking the long section checks all its contracts, and every one of
    // them, like the contract behind them, reaches the request.
    showForClicks(tree);
    clickCheckBox(view(tree), root->child(1));
    QCOMPARE(root->child(1)->checkState(), Qt::Checked);
    QCOMPARE(root->child(1)->child(99999)->checkState(), Qt::Checked);
    QCOMPARE(root->checkState(), Qt::PartiallyChecked);
    // Set on the item itself rather than by a click, so the request has to follow the item's state
    // however it was changed. SHFE stays unchecked and must be absent below.
    root->child(2)->child(0)->setCheckState(Qt::Checked);
    RPCHistoryDataParamD param;
    tree.fillHistroyFutContractsParam(param);
    QCOMPARE(param.markets, (Markets{"MANY", "SW"}));
    QCOMPARE(param.stockLists.at(0).size(), size_t(100000));
    QCOMPARE(param.stockLists.at(0).front(), std::string("c0"));
    QCOMPARE(param.stockLists.at(0).back(), std::string("c99999"));
    // Markets is just a vector of strings, used here to compare a list of codes.
    QCOMPARE(param.stockLists.at(1), Markets{"801010"});
}

void TreeBadInputTest::contractsPastTheNodesLimitAreLeftOutWithAWarning_data()
{
    // The node holds 200,000 rows below it, sections and contracts together,
    // in the file's order.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("warning");
    // One section row and 199999 contract rows make exactly 200000, so there is no warning.
    QTest::newRow("one section up to the limit") << section("a", 199999) << u("1/199999, last: c199998") << QString();
    QTest::newRow("one contract past it")
        << section("a", 200000) << u("1/199999, last: c199998")
        << u("1 sections and 200000 contracts, more than the 200000 rows an instrument tree shows: "
             "1 contracts and 0 sections left out, from section [a] on");
    // Section a takes 1 + 199998 rows, and the row of b is number 200000. Its five contracts,
    // section c and the two contracts in it are left out: 7 contracts and 1 section. The warning
    // names b, the first section with anything missing, though its own row is shown. It spells the
    // name as in the file, while the tree shows upper case.
    QTest::newRow("the sections after a full one")
        << section("a", 199998) + section("b", 5) + section("c", 2) << u("2/199998, last: B")
        << u("3 sections and 200005 contracts, more than the 200000 rows an instrument tree shows: "
             "7 contracts and 1 sections left out, from section [b] on");
    QByteArray empties;
    // One section more than the limit, s0 to s200000, and no contracts: the last one alone is left
    // out.
    for (int i = 0; i < 200001; ++i)
        empties += "[s" + QByteArray::number(i) + "]\n";
    QTest::newRow("empty sections are rows too")
        << empties << u("200000/0, last: S199999")
        << u("200001 sections and 0 contracts, more than the 200000 rows an instrument tree shows: "
             "0 contracts and 1 sections left out, from section [s200000] on");
    // Blank items (ASCII and U+3000) make no row, and count for nothing.
    QTest::newRow("blank items are no rows")
        << section("a", 199999, "c", ", ,\t,\xe3\x80\x80,") << u("1/199999, last: c199998") << QString();
    // Each item is U+3000, "c", a space and the number; both blanks go, which leaves c0, c1 and so
    // on. The literal is split because "c" is a hex digit and would otherwise be read as part of
    // the \x80 escape.
    QTest::newRow("codes with a blank inside")
        << section("a", 200000,
                   "\xe3\x80\x80"
                   "c ")
        << u("1/199999, last: c199998")
        << u("1 sections and 200000 contracts, more than the 200000 rows an instrument tree shows: "
             "1 contracts and 0 sections left out, from section [a] on");
}

void TreeBadInputTest::contractsPastTheNodesLimitAreLeftOutWithAWarning()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, warning);
    ContractsFile file;
    QVERIFY(file.write(content));
    CStockTreeWidget tree;
    // An empty warning column means the file fits, so no message is registered.
    if (!warning.isEmpty())
        expectCutWarning(warning);
    tree.addItemFutContracts();
    QTEST(describeCut(lastRow(model(tree))), "shown");

    // Every row that is shown works: checked by the whole node, in the request.
    tree.checkAll();
    RPCHistoryDataParamD param;
    tree.fillHistroyFutContractsParam(param);
    size_t requested = 0;
    for (const auto &codes : param.stockLists)
        requested += codes.size();
    // Takes the contract count out of the summary: "2/199998, last: B" is cut after the slash and
    // then at the comma, giving 199998. The request must hold that many codes, no matter how many
    // sections they are spread over.
    QCOMPARE(QString::number(requested),
             describeCut(lastRow(model(tree))).section(QLatin1Char('/'), 1).section(QLatin1Char(','), 0, 0));
}

void TreeBadInputTest::tenMillionContractsAreCutWithAWarning()
{
    // One section of ten million short codes, 89 MB: the node takes what it
    // holds and leaves the rest of the value unread.
    ContractsFile file;
    {
        QFile out(file.path());
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("[shfe]\nstocklist=cu1,cu2\n[many]\nstocklist=");
        // The codes are written in pieces of about 1 MiB, so the test never holds the whole value
        // in memory. What remains after the loop is written together with the last section.
        QByteArray chunk;
        for (int i = 0; i < 10000000; ++i) {
            chunk.append('c').append(QByteArray::number(i)).append(',');
            if (chunk.size() > (1 << 20)) {
                out.write(chunk);
                chunk.clear();
            }
        }
        out.write(chunk + "\n[sw]\nstocklist=801010\n");
        // The numbers have 68,888,890 digits in all; a "c" and a comma for each code add
        // 20,000,000 bytes, which gives about 88.9 million.
        QVERIFY(out.size() > 88 * 1000 * 1000);
    }

    CStockTreeWidget tree;
    QAbstractItemModelTester tester(model(tree), QAbstractItemModelTester::FailureReportingMode::QtTest);
    const int markets = model(tree)->rowCount();
    // The file has 2 + 10000000 + 1 contracts in 3 sections. The 200000 rows shown are the
    // sections SHFE and MANY and 199998 contracts: cu1, cu2 and c0 to c199995. That leaves 9800005
    // contracts and the section sw.
    expectCutWarning(u("3 sections and 10000003 contracts, more than the 200000 rows an instrument tree shows: "
                       "9800005 contracts and 1 sections left out, from section [many] on"));
    tree.addItemFutContracts();
    QCOMPARE(model(tree)->rowCount(), markets + 1);
    QStandardItem *root = lastRow(model(tree));
    QCOMPARE(root->text(), u(kRootText));
    QCOMPARE(describeCut(root), u("2/199998, last: c199995"));
    QCOMPARE(root->child(0)->rowCount(), 2);
    QCOMPARE(root->child(1)->child(0)->text(), QStringLiteral("c0"));

    // The tree goes on working with what it holds: a click on the long
    // section checks it all, and the request names every shown contract.
    showForClicks(tree);
    clickCheckBox(view(tree), root->child(1));
    QCOMPARE(root->child(1)->checkState(), Qt::Checked);
    QCOMPARE(root->checkState(), Qt::PartiallyChecked);
    RPCHistoryDataParamD param;
    tree.fillHistroyFutContractsParam(param);
    QCOMPARE(param.markets, Markets{"MANY"});
    // 199998 contracts are shown, less the two of SHFE, which was not clicked.
    QCOMPARE(param.stockLists.at(0).size(), size_t(199996));
    QCOMPARE(param.stockLists.at(0).back(), std::string("c199995"));

    // A build reads the file again, and cuts it again.
    expectCutWarning(u("3 sections and 10000003 contracts, more than the 200000 rows an instrument tree shows: "
                       "9800005 contracts and 1 sections left out, from section [many] on"));
    tree.reload();
    QCOMPARE(describeCut(lastRow(model(tree))), u("2/199998, last: c199995"));
}

void TreeBadInputTest::millionKeysCheckWhatTheyNameAndAddTheRest()
{
    CStockTreeWidget tree;
    // The model tester checks the whole model again after every inserted or
    // removed row, which would make a million of them quadratic: it checks the
    // model before and after each bulk step instead.
    auto tester =
        std::make_unique<QAbstractItemModelTester>(model(tree), QAbstractItemModelTester::FailureReportingMode::QtTest);
    const int markets = model(tree)->rowCount();

    // Three of the million keys name rows of the standard data; the other 999997 name nothing.
    const int unknown = 1000000 - 3;
    QVector<QString> keys;
    keys.reserve(1000000);
    keys << QStringLiteral("SZ") << u("股票");
    // Padding to seven digits gives all these keys the same length. The index ends at 999996,
    // hence K0999996 as the last one.
    for (int i = 0; i < unknown; ++i)
        keys << QStringLiteral("K%1 unknown").arg(i, 7, 10, QLatin1Char('0'));
    keys << u("00700 腾讯控股"); // the very last key still finds its row
    QCOMPARE(keys.size(), 1000000);

    tester.reset();
    tree.setItemChecked(keys);
    tester =
        std::make_unique<QAbstractItemModelTester>(model(tree), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The three keys that found a row are gone from the vector. The rest keep their order, which
    // the first and last key show.
    QCOMPARE(keys.size(), unknown);
    QCOMPARE(keys.first(), QStringLiteral("K0000000 unknown"));
    QCOMPARE(keys.last(), QStringLiteral("K0999996 unknown"));
    // Only the first three paths are compared, because the added rows are checked too and would
    // fill the rest of the list.
    QCOMPARE(checkedPaths(model(tree)).mid(0, 3),
             (QStringList{u("香港/00700 腾讯控股"), u("深圳/股票"), u("深圳/股票/000001 平安银行")}));
    QCOMPARE(model(tree)->rowCount(), markets + unknown);
    QCOMPARE(lastRow(model(tree))->text(), QStringLiteral("K0999996 unknown"));
    QCOMPARE(lastRow(model(tree))->checkState(), Qt::Checked);

    // The added rows are ordinary added instruments: unknown to the data center, removed as a group.
    QVERIFY(tree.getAddStockDetailList().isEmpty());
    tester.reset();
    tree.clearAddItem();
    tester =
        std::make_unique<QAbstractItemModelTester>(model(tree), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model(tree)->rowCount(), markets);
}

// The macro's main function creates the application object that widgets need. The moc output is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TreeBadInputTest)
#include "tst_treebadinput.moc"
