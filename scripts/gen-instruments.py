#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The TCWidgets authors
# SPDX-License-Identifier: MIT
"""Writes a synthetic instrument data file for the demo host, benchmarks and
stress tests, in the format that CMarketDataStore::loadFile reads.

    python3 scripts/gen-instruments.py COUNT [--seed N] [-o FILE]

COUNT instruments are spread over the markets in the proportions of a real
terminal: SH 35 %, SZ 35 %, HK 15 % and futures 15 % (SF, DF, ZF, IF). SH and
SZ are split into stocks (type 100003), funds, bonds, repos and ETFs (the
fund-like types) and indices (index flag). Codes are unique per market and
follow each market's usual shape; names are built from common syllables.
The same COUNT and seed always give the same bytes.
"""

import argparse
import json
import random
import sys

STOCK = 100003
FUND_TYPES = [100016, 100004, 126, 100017, 100015, 100013]

# Share of all instruments per market list (futures split over four exchanges).
MARKET_SHARES = [
    ("SH", 0.35),
    ("SZ", 0.35),
    ("HK", 0.15),
    ("SF", 0.15 * 0.35),
    ("DF", 0.15 * 0.30),
    ("ZF", 0.15 * 0.20),
    ("IF", 0.15 * 0.15),
]
# Within SH and SZ: stocks, fund-like instruments, indices.
KIND_SHARES = [("stock", 0.70), ("fund", 0.20), ("index", 0.10)]

MARKET_NAMES = {
    "SH": "上海证券交易所", "SZ": "深圳证券交易所", "BJ": "北京证券交易所", "HK": "香港联交所",
    "SHFE": "上海期货交易所", "DCE": "大连商品交易所", "CZCE": "郑州商品交易所",
    "CFFEX": "中国金融期货交易所", "INE": "上海国际能源交易中心", "GFEX": "广州期货交易所",
}

# Six-digit code bands per market and kind, used in this order; they never
# overlap, so codes are unique per market. Past the bands, codes get a seventh
# digit in front that differs per kind.
CODE_BANDS = {
    ("SH", "stock"): ([(600000, 700000)], "1"),
    ("SH", "fund"): ([(510000, 600000), (500000, 510000)], "2"),
    ("SH", "index"): ([(1, 100000)], "3"),
    ("SZ", "stock"): ([(1, 159000), (300000, 399000)], "1"),
    ("SZ", "fund"): ([(159000, 300000)], "2"),
    ("SZ", "index"): ([(399000, 400000)], "3"),
}
HK_CODE_WIDTH = 5

SYLLABLES = ("华 中 国 海 天 金 通 新 东 方 长 江 南 北 兴 安 宏 达 信 恒 泰 盛 远 鑫 银 光 明 联 "
             "创 科 电 能 源 汽 医 药 生 物 化 工 建 材 城 港 航 钢 铝 煤 油 气 水 农 牧 食 品 酒 "
             "茶 文 旅 传 媒 网 云 数 智 芯 微 通 讯 仪 器 机 械 船 舶 铁 路 物 流 地 产 投 资").split()
STOCK_SUFFIXES = ("股份 科技 集团 电子 医药 能源 银行 证券 控股 实业 新材 智能 生物 环保 制造 传媒").split()
# Name endings of the fund-like types: funds, bonds, repos, warrants, ETFs, LOFs.
FUND_SUFFIXES = {100016: ("成长", "精选", "价值", "红利"), 100004: ("转债", "债"), 126: ("回购",),
                 100017: ("认购", "认沽"), 100015: ("ETF",), 100013: ("LOF",)}
INDEX_SUFFIXES = ("指数 综指 成指 100 300 500 1000 红利 价值 成长").split()
HK_SUFFIXES = ("控股 集团 国际 实业 地产 发展 -W -SW 科技 银行").split()

FUTURES_PRODUCTS = {
    "SF": [("cu", "沪铜"), ("al", "沪铝"), ("zn", "沪锌"), ("pb", "沪铅"), ("ni", "沪镍"), ("sn", "沪锡"),
           ("au", "沪金"), ("ag", "沪银"), ("rb", "螺纹钢"), ("hc", "热卷"), ("ss", "不锈钢"), ("ru", "橡胶"),
           ("bu", "沥青"), ("fu", "燃油"), ("sp", "纸浆"), ("ao", "氧化铝")],
    "DF": [("a", "豆一"), ("b", "豆二"), ("m", "豆粕"), ("y", "豆油"), ("p", "棕榈油"), ("c", "玉米"),
           ("cs", "淀粉"), ("jd", "鸡蛋"), ("lh", "生猪"), ("i", "铁矿石"), ("j", "焦炭"), ("jm", "焦煤"),
           ("l", "塑料"), ("v", "PVC"), ("pp", "聚丙烯"), ("eg", "乙二醇"), ("eb", "苯乙烯"), ("pg", "液化气")],
    "ZF": [("SR", "白糖"), ("CF", "棉花"), ("TA", "PTA"), ("MA", "甲醇"), ("FG", "玻璃"), ("SA", "纯碱"),
           ("RM", "菜粕"), ("OI", "菜油"), ("AP", "苹果"), ("CJ", "红枣"), ("UR", "尿素"), ("SF", "硅铁"),
           ("SM", "锰硅"), ("PK", "花生"), ("SH", "烧碱")],
    "IF": [("IF", "沪深300股指"), ("IH", "上证50股指"), ("IC", "中证500股指"), ("IM", "中证1000股指"),
           ("TS", "二债"), ("TF", "五债"), ("T", "十债"), ("TL", "三十债")],
}


def split_counts(total, shares):
    """Largest-remainder split of total over shares, so the parts add up exactly."""
    raw = [total * share for _, share in shares]
    counts = [int(r) for r in raw]
    by_remainder = sorted(range(len(shares)), key=lambda i: (raw[i] - counts[i], -i), reverse=True)
    for i in by_remainder[: total - sum(counts)]:
        counts[i] += 1
    return {name: c for (name, _), c in zip(shares, counts)}


def chinese_name(rng, suffixes):
    return "".join(rng.choice(SYLLABLES) for _ in range(2)) + rng.choice(suffixes)


def numbered_codes(market, kind, count):
    bands, overflow_digit = CODE_BANDS[(market, kind)]
    codes = []
    for start, stop in bands:
        codes.extend("%06d" % n for n in range(start, min(stop, start + count - len(codes))))
    codes.extend(overflow_digit + "%06d" % n for n in range(count - len(codes)))
    return codes


def hk_codes(count):
    return ["%0*d" % (HK_CODE_WIDTH, n) for n in range(1, count + 1)]


def contract_month(market, month):
    """The year-and-month part of a contract code, @p month counted from January 2001.

    Zhengzhou writes one digit of the year while it stays unique (2001 to
    2009), the other exchanges two; past two digits the year is written in
    full. Product codes are letters only, so codes stay unique per market."""
    year, mon = 1 + month // 12, 1 + month % 12
    if market == "ZF" and year < 10:
        return "%d%02d" % (year, mon)
    return "%02d%02d" % (year, mon)


def futures_contracts(market, count):
    """Contracts month by month, every product of the exchange in each month."""
    products = FUTURES_PRODUCTS[market]
    contracts = []
    month = 0
    while len(contracts) < count:
        stamp = contract_month(market, month)
        for code, name in products[: count - len(contracts)]:
            contracts.append({"code": code + stamp, "name": name + stamp})
        month += 1
    return contracts


def stock_market(rng, market, count):
    kinds = split_counts(count, KIND_SHARES)
    records = []
    for code in numbered_codes(market, "stock", kinds["stock"]):
        records.append({"code": code, "name": chinese_name(rng, STOCK_SUFFIXES), "types": [STOCK]})
    for code in numbered_codes(market, "fund", kinds["fund"]):
        fund_type = rng.choice(FUND_TYPES)
        records.append({"code": code, "name": chinese_name(rng, FUND_SUFFIXES[fund_type]),
                        "types": [fund_type]})
    for code in numbered_codes(market, "index", kinds["index"]):
        records.append({"code": code, "name": chinese_name(rng, INDEX_SUFFIXES), "index": True})
    return records


def generate(count, seed):
    rng = random.Random(seed)
    per_market = split_counts(count, MARKET_SHARES)
    markets = {}
    for market, _ in MARKET_SHARES:
        n = per_market[market]
        if market in ("SH", "SZ"):
            markets[market] = stock_market(rng, market, n)
        elif market == "HK":
            markets[market] = [{"code": code, "name": chinese_name(rng, HK_SUFFIXES)}
                               for code in hk_codes(n)]
        else:
            markets[market] = futures_contracts(market, n)
    return {"marketNames": MARKET_NAMES, "markets": markets}


def write(data, out):
    # One record per line: readable, diffable, and still fast to parse.
    out.write('{\n  "marketNames": %s,\n  "markets": {\n'
              % json.dumps(data["marketNames"], ensure_ascii=False, sort_keys=True))
    markets = list(data["markets"].items())
    for i, (market, records) in enumerate(markets):
        separator = "," if i + 1 < len(markets) else ""
        if not records:
            out.write('    %s: []%s\n' % (json.dumps(market), separator))
            continue
        out.write('    %s: [\n' % json.dumps(market))
        out.write(",\n".join("      " + json.dumps(r, ensure_ascii=False) for r in records))
        out.write('\n    ]%s\n' % separator)
    out.write("  }\n}\n")


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("count", type=int, help="number of instruments")
    parser.add_argument("--seed", type=int, default=1, help="random seed (default 1)")
    parser.add_argument("-o", "--output", help="output file (default: standard output)")
    args = parser.parse_args(argv)
    if args.count < 0:
        parser.error("count must not be negative")
    data = generate(args.count, args.seed)
    if args.output:
        with open(args.output, "w", encoding="utf-8", newline="\n") as out:
            write(data, out)
    else:
        sys.stdout.reconfigure(encoding="utf-8")
        write(data, sys.stdout)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
