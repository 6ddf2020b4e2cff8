<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>DemoMainWindow</name>
    <message>
        <source>正在启动…</source>
        <translation>Starting…</translation>
    </message>
    <message>
        <source>选择品种</source>
        <translation>Pick Instruments</translation>
    </message>
    <message>
        <source>TCWidgets 演示 · 选择品种</source>
        <translation>TCWidgets demo · Pick Instruments</translation>
    </message>
    <message>
        <source>接口面板</source>
        <translation>API Panel</translation>
    </message>
    <message>
        <source>逐一调用选择树的每个接口，查看信号与读回结果</source>
        <translation>Call each operation of the instrument tree and watch its signals and read-backs</translation>
    </message>
    <message>
        <source>交易员选择品种的界面</source>
        <translation>Where a trader picks instruments</translation>
    </message>
    <message>
        <source>深色主题</source>
        <translation>Dark theme</translation>
    </message>
    <message>
        <source>切换浅色/深色主题：经由工具包通知，每个控件自行换样式</source>
        <translation>Switch between the light and the dark theme: the toolkit tells every widget, which restyles itself</translation>
    </message>
    <message>
        <source>界面语言：选择品种树、拖放列表、命名对话框与本演示随之切换</source>
        <translation>Language: the instrument tree, the drag list, the name dialog and this demo switch with it</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>DemoStartup</name>
    <message>
        <source>数据 %1: %2 个市场列表, %3 个合约</source>
        <translation>Data %1: %2 market lists, %3 instruments</translation>
    </message>
    <message>
        <source>正在读取数据文件 %1 …</source>
        <translation>Reading the data file %1 …</translation>
    </message>
    <message>
        <source> · 正在建立选择树 …</source>
        <translation> · Building the instrument tree …</translation>
    </message>
</context>
<context>
    <name>DragListColumn</name>
    <message>
        <source> 条</source>
        <translation> entries</translation>
    </message>
    <message>
        <source>列表条目数；滚动条在面板下次改变大小时更新</source>
        <translation>Number of entries; the scroll bar follows when the panel is next resized</translation>
    </message>
    <message>
        <source>列表条目数</source>
        <translation>Number of entries</translation>
    </message>
    <message>
        <source>滚动条的状态</source>
        <translation>State of the scroll bar</translation>
    </message>
    <message>
        <source>拖放列表</source>
        <translation>Drag list</translation>
    </message>
    <message>
        <source>TC::CScrollDragListWidget：拖动条目排序，滚动条随面板高度与内容高度变化</source>
        <translation>TC::CScrollDragListWidget: drag entries to reorder them; the scroll bar follows the panel&apos;s height and the content&apos;s</translation>
    </message>
    <message>
        <source>CDragableList: %1 条, totalHeight() = %2</source>
        <translation>CDragableList: %1 entries, totalHeight() = %2</translation>
    </message>
    <message>
        <source>面板高 %1 · 内容高 %2
</source>
        <translation>Panel %1 high · content %2 high
</translation>
    </message>
    <message>
        <source>滚动条显示: 内容高 &gt; 面板高 − 92 = %1
范围 %2–%3 · 页步 %4 · 值 %5</source>
        <translation>Scroll bar shown: content height &gt; panel height − 92 = %1
range %2–%3 · page step %4 · value %5</translation>
    </message>
    <message>
        <source>滚动条隐藏: 内容高 ≤ 面板高 − 92 = %1</source>
        <translation>Scroll bar hidden: content height ≤ panel height − 92 = %1</translation>
    </message>
</context>
<context>
    <name>FormulaNameLauncher</name>
    <message>
        <source>命名公式…</source>
        <translation>Name a Formula…</translation>
    </message>
    <message>
        <source>公式名称: —</source>
        <translation>Formula name: —</translation>
    </message>
    <message>
        <source>公式名称: %1</source>
        <translation>Formula name: %1</translation>
    </message>
    <message>
        <source>公式名称: 已取消</source>
        <translation>Formula name: cancelled</translation>
    </message>
    <message>
        <source>新建公式</source>
        <translation>New Formula</translation>
    </message>
</context>
<context>
    <name>IntegratorPage</name>
    <message>
        <source>调用与信号</source>
        <translation>Calls and signals</translation>
    </message>
    <message>
        <source>调用与信号记录</source>
        <translation>Log of calls and signals</translation>
    </message>
</context>
<context>
    <name>PickedInstruments</name>
    <message>
        <source>移除</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>移到最前</source>
        <translation>Move to Top</translation>
    </message>
    <message>
        <source>移到最后</source>
        <translation>Move to Bottom</translation>
    </message>
</context>
<context>
    <name>PickerPage</name>
    <message>
        <source>拖动条目调整顺序；滚轮滚动，拖到上下边缘自动滚动，Esc 取消拖动</source>
        <translation>Drag an entry to change the order; the wheel scrolls, dragging to the top or bottom edge scrolls on its own, Esc cancels the drag</translation>
    </message>
    <message>
        <source>已选品种</source>
        <translation>Picked instruments</translation>
    </message>
    <message>
        <source>品种树</source>
        <translation>Instrument tree</translation>
    </message>
    <message>
        <source>保存为…</source>
        <translation>Save as…</translation>
    </message>
    <message>
        <source>为当前所选品种命名并保存</source>
        <translation>Name the picked instruments and save them</translation>
    </message>
    <message>
        <source>已保存的选择</source>
        <translation>Saved selections</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>采用所选品种及其顺序</source>
        <translation>Use the picked instruments in this order</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>清除勾选，放弃本次选择</source>
        <translation>Clear the checks and drop this selection</translation>
    </message>
    <message>
        <source>已选品种 %1 个</source>
        <translation>%1 instruments picked</translation>
    </message>
    <message>
        <source>选择品种: 已选 %1 个</source>
        <translation>Pick Instruments: %1 picked</translation>
    </message>
    <message>
        <source> · 已保存 %1 组</source>
        <translation> · %1 saved</translation>
    </message>
    <message>
        <source>保存选择</source>
        <translation>Save Selection</translation>
    </message>
    <message>
        <source>自选%1</source>
        <translation>Watchlist%1</translation>
    </message>
    <message>
        <source>%1 · %2 个品种</source>
        <translation>%1 · %2 instruments</translation>
    </message>
    <message>
        <source>已保存 “%1”</source>
        <translation>Saved “%1”</translation>
    </message>
    <message>
        <source>已确定 %1 个品种</source>
        <translation>%1 instruments accepted</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>还没有选择品种。
在左侧勾选品种，或在搜索框输入代码、名称或拼音，用 ↑↓ 选中结果后按 Enter 勾选。</source>
        <translation>Nothing picked yet.
Check instruments on the left, or type a code, a name or its pinyin into the search field, choose a result with ↑↓ and press Enter to check it.</translation>
    </message>
    <message>
        <source>没有与“%1”相符的品种。请检查代码，或改用名称、拼音首字母（如 zsyh）；按 Esc 清除搜索。</source>
        <translation>No instrument matches “%1”. Check the code, or try the name or its pinyin initials (e.g. zsyh); Esc clears the search.</translation>
    </message>
</context>
<context>
    <name>TreeControlsPanel</name>
    <message>
        <source>过滤与构建</source>
        <translation>Filter and build</translation>
    </message>
    <message>
        <source>全部市场</source>
        <translation>All markets</translation>
    </message>
    <message>
        <source>沪深股票</source>
        <translation>Shanghai and Shenzhen stocks</translation>
    </message>
    <message>
        <source>股票+过期股票</source>
        <translation>Stocks + expired stocks</translation>
    </message>
    <message>
        <source>股票+港股</source>
        <translation>Stocks + Hong Kong stocks</translation>
    </message>
    <message>
        <source>重新构建树</source>
        <translation>Build the tree anew</translation>
    </message>
    <message>
        <source>清空树</source>
        <translation>Empty the tree</translation>
    </message>
    <message>
        <source>全部勾选</source>
        <translation>Check everything</translation>
    </message>
    <message>
        <source>全部取消勾选</source>
        <translation>Uncheck everything</translation>
    </message>
    <message>
        <source>按键勾选 · 每行一个键</source>
        <translation>Check by key · one key per line</translation>
    </message>
    <message>
        <source>行文本，如 &quot;600000 浦发银行&quot;；前一行写 SH 或 SZ 限定市场</source>
        <translation>Row texts such as &quot;600000 浦发银行&quot;; SH or SZ on the line before restricts the key to that market</translation>
    </message>
    <message>
        <source>要勾选的键</source>
        <translation>Keys to check</translation>
    </message>
    <message>
        <source>勾选这些键所指的行；无此行的键成为新的勾选行</source>
        <translation>Checks the rows these keys name; a key that names no row becomes a new checked row</translation>
    </message>
    <message>
        <source>添加合约与数据</source>
        <translation>Add instruments and data</translation>
    </message>
    <message>
        <source>输入代码或名称查找</source>
        <translation>Type a code or a name to find it</translation>
    </message>
    <message>
        <source>要添加的合约</source>
        <translation>Instrument to add</translation>
    </message>
    <message>
        <source>把所选合约加为勾选的顶层行</source>
        <translation>Adds the chosen instrument as a checked top-level row</translation>
    </message>
    <message>
        <source>数据行的文本</source>
        <translation>Text of the data row</translation>
    </message>
    <message>
        <source>勾选</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>加一行数据，或设置已有行的勾选状态</source>
        <translation>Adds a data row, or sets the check state of the row there is</translation>
    </message>
    <message>
        <source>移除 addItem() 加的行</source>
        <translation>Removes the rows addItem() added</translation>
    </message>
    <message>
        <source>移除 addData() 加的行</source>
        <translation>Removes the rows addData() added</translation>
    </message>
    <message>
        <source>自定义市场 · 每行一个代码</source>
        <translation>Custom markets · one code per line</translation>
    </message>
    <message>
        <source>自定义市场的代码</source>
        <translation>Codes of the custom markets</translation>
    </message>
    <message>
        <source>以这些市场代码替换整棵树；reload() 恢复</source>
        <translation>Replaces the whole tree by these market codes; reload() brings it back</translation>
    </message>
    <message>
        <source>过期合约与历史数据请求</source>
        <translation>Expired contracts and the history request</translation>
    </message>
    <message>
        <source>显示 ../config/HistoryContracts.ini 中的合约</source>
        <translation>Shows the contracts of ../config/HistoryContracts.ini</translation>
    </message>
    <message>
        <source>reqHistoryFutContracts() 与 fillHistroyFutContractsParam()</source>
        <translation>reqHistoryFutContracts() and fillHistroyFutContractsParam()</translation>
    </message>
    <message>
        <source>请求历史数据</source>
        <translation>Request History</translation>
    </message>
    <message>
        <source>setFilterID(%1) → 原值 %2; reload()</source>
        <translation>setFilterID(%1) → was %2; reload()</translation>
    </message>
    <message>
        <source>全部匹配，无新行</source>
        <translation>All matched, no new rows</translation>
    </message>
    <message>
        <source>新行: %1</source>
        <translation>New rows: %1</translation>
    </message>
    <message>
        <source>setItemChecked(%1 个键) → 新行: %2</source>
        <translation>setItemChecked(%1 keys) → new rows: %2</translation>
    </message>
    <message>
        <source>无</source>
        <translation>none</translation>
    </message>
    <message>
        <source>addItem: &quot;%1&quot; 不是列表中唯一的合约</source>
        <translation>addItem: &quot;%1&quot; is not one instrument of the lists</translation>
    </message>
    <message>
        <source>addItem(%1 %2, 市场 %3)</source>
        <translation>addItem(%1 %2, market %3)</translation>
    </message>
    <message>
        <source>reqHistoryFutContracts() = false：未勾选过期合约</source>
        <translation>reqHistoryFutContracts() = false: no expired contract checked</translation>
    </message>
    <message>
        <source>reqHistoryFutContracts() = true&lt;br&gt;RPCHistoryDataParamD: %1 个市场&lt;br&gt;&lt;b&gt;%2&lt;/b&gt;</source>
        <translation>reqHistoryFutContracts() = true&lt;br&gt;RPCHistoryDataParamD: %1 markets&lt;br&gt;&lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>TreeReadBack</name>
    <message>
        <source>顶层行: %1</source>
        <translation>Top-level rows: %1</translation>
    </message>
</context>
<context>
    <name>TreeSignalMonitor</name>
    <message>
        <source>信号 sigCreateTreeFinsh (第 %1 次)</source>
        <translation>Signal sigCreateTreeFinsh (#%1)</translation>
    </message>
    <message>
        <source>信号 sigItemClicked (第 %1 次) 行: %2</source>
        <translation>Signal sigItemClicked (#%1) row: %2</translation>
    </message>
    <message>
        <source>建树 %1 次 · sigCreateTreeFinsh ×%2 · sigItemClicked ×%3 · 最近: %4 ┃ 读回 %5</source>
        <translation>Builds %1 · sigCreateTreeFinsh ×%2 · sigItemClicked ×%3 · latest: %4 ┃ read back %5</translation>
    </message>
</context>
</TS>
