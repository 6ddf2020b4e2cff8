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
</TS>
