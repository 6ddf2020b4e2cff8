// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// tcbench-searchmatcher: the search's matcher alone over the rows of a data
// file (instruments as "code name" with their market, and the markets and
// categories as group rows): the time per row of one pass over all of them,
// for the old entry point (matches(text, nameStart)) and
// for match() with the row's market and group flag, run interleaved; the
// time of matchedRanges() per matching row; the time to make a query. A
// third pass does what the tree's index does: the quick look at each row's
// signature (SearchQuery::mayMatch()), then match() for the rows it passes.
// After each timed pass the counts are checked against an untimed one.
//
//   tcbench-searchmatcher [--count 200000] [--rounds 7] [--data instruments.json]
#include "search/SearchQuery.h"

#include <QtCore/QCommandLineParser>
#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

QString u(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// The tree's market keys of the list codes that differ.
QString marketKey(const QString &listCode)
{
    static const char *const aliases[][2] = {{"SF", "SHFE"}, {"DF", "DCE"}, {"ZF", "CZCE"}, {"IF", "CFFEX"}};
    for (const auto &alias : aliases) {
        if (listCode == QLatin1String(alias[0]))
            return QLatin1String(alias[1]);
    }
    return listCode;
}

struct Rows
{
    std::u16string text; // all folded texts, one after another
    std::vector<size_t> begin; // where each row's text begins; one more for the end
    std::vector<int> nameStart;
    std::vector<std::u16string> marketKeys;
    std::vector<int> market; // index into marketKeys
    std::vector<bool> group;
    std::vector<quint64> signature; // SearchQuery::rowSignature(), as the tree's index keeps it

    void add(const QString &shown, int marketIndex, bool isGroup)
    {
        begin.push_back(text.size());
        TC::appendFolded(shown, text);
        nameStart.push_back(TC::SearchQuery::nameStart(shown));
        signature.push_back(TC::SearchQuery::rowSignature(std::u16string_view(text).substr(begin.back())));
        market.push_back(marketIndex);
        group.push_back(isGroup);
    }
    int size() const { return int(nameStart.size()); }
    std::u16string_view textOf(int i) const
    {
        const size_t end = size_t(i) + 1 < begin.size() ? begin[size_t(i) + 1] : text.size();
        return std::u16string_view(text.data() + begin[size_t(i)], end - begin[size_t(i)]);
    }
    TC::SearchRow row(int i) const
    {
        return {textOf(i), nameStart[size_t(i)], marketKeys[size_t(market[size_t(i)])], group[size_t(i)]};
    }
};

bool load(const QString &path, Rows *rows)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return false;
    }
    const QJsonObject data = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonObject names = data.value(QStringLiteral("marketNames")).toObject();
    const QJsonObject markets = data.value(QStringLiteral("markets")).toObject();
    rows->marketKeys.push_back(std::u16string());
    for (auto m = markets.begin(); m != markets.end(); ++m) {
        const QString key = marketKey(m.key());
        const int index = int(rows->marketKeys.size());
        rows->marketKeys.push_back(key.toStdU16String());
        rows->add(names.value(key).toString(key), index, true);
        if (key == QLatin1String("SH") || key == QLatin1String("SZ")) {
            for (const char *category : {"股票", "基金，债券，回购，权证，ETF", "指数"})
                rows->add(u(category), index, true);
        }
        for (const QJsonValue &v : m.value().toArray()) {
            const QJsonObject o = v.toObject();
            rows->add(o.value(QStringLiteral("code")).toString() + QLatin1Char(' ')
                          + o.value(QStringLiteral("name")).toString(),
                      index, false);
        }
    }
    return rows->size() > 0;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

struct Counts
{
    int old = 0;
    int matched = 0;
    int quick = 0;
    bool operator==(const Counts &o) const { return old == o.old && matched == o.matched && quick == o.quick; }
};

int countOld(const TC::SearchQuery &query, const Rows &rows)
{
    int count = 0;
    for (int i = 0; i < rows.size(); ++i)
        count += query.matches(rows.textOf(i), rows.nameStart[size_t(i)]);
    return count;
}

int countMatched(const TC::SearchQuery &query, const Rows &rows)
{
    int count = 0;
    for (int i = 0; i < rows.size(); ++i)
        count += bool(query.match(rows.row(i)));
    return count;
}

// What the tree's index does: the quick look first, then match() for the rows it passes.
int countQuick(const TC::SearchQuery &query, const Rows &rows)
{
    int count = 0;
    for (int i = 0; i < rows.size(); ++i)
        count += query.mayMatch(rows.signature[size_t(i)]) && bool(query.match(rows.row(i)));
    return count;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("count"), QStringLiteral("Instruments to generate."), QStringLiteral("n"),
                      QStringLiteral("200000")});
    parser.addOption({QStringLiteral("rounds"), QStringLiteral("Passes per query and entry point."),
                      QStringLiteral("n"), QStringLiteral("7")});
    parser.addOption(
        {QStringLiteral("data"), QStringLiteral("Data file instead of a generated one."), QStringLiteral("file")});
    parser.addOption({QStringLiteral("query"), QStringLiteral("A query instead of the usual ones (repeatable)."),
                      QStringLiteral("text")});
    parser.process(app);
    const int rounds = std::max(1, parser.value(QStringLiteral("rounds")).toInt());

    QString path = parser.value(QStringLiteral("data"));
    QTemporaryDir dir;
    if (path.isEmpty()) {
        path = dir.filePath(QStringLiteral("instruments.json"));
        const int rc = QProcess::execute(QStringLiteral("python3"),
                                         {QStringLiteral(TC_SOURCE_DIR "/scripts/gen-instruments.py"),
                                          parser.value(QStringLiteral("count")), QStringLiteral("-o"), path});
        if (rc != 0) {
            std::fprintf(stderr, "gen-instruments.py failed\n");
            return 2;
        }
    }
    Rows rows;
    if (!load(path, &rows))
        return 2;

    QStringList queries = parser.values(QStringLiteral("query"));
    if (queries.isEmpty()) {
        for (const char *text : {"6", "600036", "银行", "z", "zsyh", "yh", "zs yh", "yinhang", "招银", "中國平安",
                                 "600000.SH", "0700.HK", "xyz", "zhaoshang", "600000\n600036\n000001"})
            queries << u(text);
    }
    std::printf("%d rows, %d rounds; ns per row, medians\n\n", rows.size(), rounds);
    std::printf("| query | matches (old entry) | old entry | matches (match) | match | quick look, then match | "
                "query made | ranges per match |\n|---|---:|---:|---:|---:|---:|---:|---:|\n");
    bool failed = false;
    for (const QString &typed : qAsConst(queries)) {
        const QByteArray shown = typed.toUtf8().replace('\n', "\\n");
        const char *text = shown.constData();
        QElapsedTimer made;
        made.start();
        const TC::SearchQuery query(typed);
        const double madeUs = double(made.nsecsElapsed()) / 1e3;
        const Counts expected{countOld(query, rows), countMatched(query, rows), countMatched(query, rows)};
        std::vector<double> oldNs, matchNs, quickNs;
        for (int round = 0; round < rounds; ++round) {
            // Interleaved: one pass of each entry point, each checked after it is timed.
            Counts got;
            QElapsedTimer timer;
            timer.start();
            got.old = countOld(query, rows);
            oldNs.push_back(double(timer.nsecsElapsed()) / rows.size());
            timer.start();
            got.matched = countMatched(query, rows);
            matchNs.push_back(double(timer.nsecsElapsed()) / rows.size());
            timer.start();
            got.quick = countQuick(query, rows);
            quickNs.push_back(double(timer.nsecsElapsed()) / rows.size());
            if (!(got == expected)) {
                std::fprintf(stderr, "%s: counts changed between passes\n", text);
                failed = true;
            }
        }
        // Every row the old entry finds, match() finds, at a rank up to a spelling from the start.
        std::vector<int> matching;
        for (int i = 0; i < rows.size(); ++i) {
            const TC::SearchRow r = rows.row(i);
            const TC::SearchMatch m = query.match(r);
            if (m)
                matching.push_back(i);
            const TC::SearchRow plain{r.text, r.nameStart, {}, false};
            if (query.matches(r.text, r.nameStart)
                && !(query.match(plain) && query.match(plain).rank <= TC::SearchRank::SpelledFromStart)) {
                std::fprintf(stderr, "%s: the old entry and match() disagree on row %d\n", text, i);
                failed = true;
            }
        }
        // Ranges as for painting: a screenful of matches at a time.
        const int painted = std::min<int>(int(matching.size()), 50);
        double rangesNs = 0;
        if (painted > 0) {
            std::vector<double> runs;
            for (int round = 0; round < rounds; ++round) {
                QElapsedTimer timer;
                timer.start();
                size_t total = 0;
                for (int k = 0; k < painted; ++k)
                    total += query.matchedRanges(rows.row(matching[size_t(k)])).size();
                runs.push_back(double(timer.nsecsElapsed()) / painted);
                if (total == 0) {
                    std::fprintf(stderr, "%s: matches without ranges\n", text);
                    failed = true;
                }
            }
            rangesNs = median(runs);
        }
        std::printf("| %s | %d | %.1f | %d | %.1f | %.1f | %.0f us | %.0f |\n", text, expected.old, median(oldNs),
                    expected.matched, median(matchNs), median(quickNs), madeUs, rangesNs);
    }
    return failed ? 1 : 0;
}
