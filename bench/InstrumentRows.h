#ifndef TC_BENCH_INSTRUMENTROWS_H
#define TC_BENCH_INSTRUMENTROWS_H

#include <CMarketNameConfig.h>
#include <StockListQuery.h>
#include <StockTypeCenter.h>
#include <StringConvert.h>

#include <QtCore/QLatin1String>
#include <QtCore/QString>

#include <map>
#include <memory>
#include <string>
#include <vector>

/**
 * The rows that the QTreeWidget and the floor show, read from the host
 * layer's lists and classified with its predicates as the module's build
 * does, handed to a sink as they are found so that no contender pays for a
 * copy of them:
 *
 *   sink.beginMarket(const QString &name, bool hasCategories)
 *   sink.instrument(int category, const QString &text)   // -1 without categories, else 0 stocks, 1 funds, 2 indices
 *   sink.endMarket()
 */
class InstrumentRows
{
public:
    static QString categoryText(int category)
    {
        switch (category) {
        case 0: return QStringLiteral("股票");
        case 1: return QStringLiteral("基金，债券，回购，权证，ETF");
        default: return QStringLiteral("指数");
        }
    }

    /** Code, space, name; built as the module builds it (one allocation beside the name's). */
    static QString text(const std::string &code, const std::string &name)
    {
        const QString decodedName = sToQs(name);
        QString text;
        text.reserve(int(code.size()) + 1 + decodedName.size());
        text.append(QLatin1String(code.data(), int(code.size())));  // the generated codes are ASCII
        text.append(QLatin1Char(' '));
        text.append(decodedName);
        return text;
    }

    template <typename Sink>
    static void visit(Sink &sink)
    {
        static const std::map<std::string, std::string> translated{
            {"SF", "SHFE"}, {"DF", "DCE"}, {"ZF", "CZCE"}, {"IF", "CFFEX"}, {"HKEX", "HKIF"}};
        static const int fundTypes[] = {100016, 100004, 126, 100017, 100015, 100013};
        const QMap<QString, QString> names = getMarketNameConfig()->getDataMap();
        const StockTypeCenter *types = CSingletonT<StockTypeCenter>::instance();

        std::map<std::string, std::vector<std::shared_ptr<CInstrumentDetail>>> lists;
        queryStockList(lists);
        for (const auto &entry : lists) {
            const auto t = translated.find(entry.first);
            const QString key = sToQs(t == translated.end() ? entry.first : t->second);
            const auto name = names.constFind(key);
            if (name == names.constEnd())
                continue;
            const bool hasCategories = key == QLatin1String("SH") || key == QLatin1String("SZ");
            sink.beginMarket(name.value(), hasCategories);
            for (const auto &record : entry.second) {
                int category = -1;
                if (hasCategories) {
                    const std::string &m = record->marketCode;
                    const std::string &c = record->instrumentCode;
                    if (types->isTypedStock(100003, m, c)) {
                        category = 0;
                    } else {
                        for (int type : fundTypes) {
                            if (types->isTypedStock(type, m, c)) {
                                category = 1;
                                break;
                            }
                        }
                        if (category < 0 && isIndexEx(m, c))
                            category = 2;
                        if (category < 0)
                            continue;
                    }
                }
                sink.instrument(category, text(record->instrumentCode, record->instrumentName));
            }
            sink.endMarket();
        }
    }
};

#endif // TC_BENCH_INSTRUMENTROWS_H
