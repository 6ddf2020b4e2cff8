<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>CDialogTitleBar</name>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>CDragableList</name>
    <message>
        <source>上下方向键选择条目，Ctrl+上下方向键移动条目，拖动条目调整顺序</source>
        <translation>Up and Down select an entry, Ctrl+Up and Ctrl+Down move it, dragging an entry changes the order</translation>
    </message>
</context>
<context>
    <name>TC::CInputFormulaNameDialog</name>
    <message>
        <source>请输入名称:</source>
        <translation>Enter a name:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>名称非法(仅包含数字,汉字,英文字母及下划线，长度1-100)</source>
        <translation>Invalid name (only digits, Chinese characters, English letters and underscores, 1 to 100 characters)</translation>
    </message>
</context>
<context>
    <name>TC::CScrollDragListWidget</name>
    <message>
        <source>拖放列表</source>
        <translation>Drag list</translation>
    </message>
    <message>
        <source>可拖动排序的条目</source>
        <translation>Reorderable entries</translation>
    </message>
    <message>
        <source>列表滚动条</source>
        <translation>List scroll bar</translation>
    </message>
</context>
<context>
    <name>TC::CStockTreeSearchField</name>
    <message>
        <source>代码、名称或拼音，如 600036、银行、zsyh</source>
        <translation>Code, name or pinyin, e.g. 600036, 银行, zsyh</translation>
    </message>
    <message>
        <source>搜索品种</source>
        <translation>Search instruments</translation>
    </message>
    <message>
        <source>勾选搜索到的全部品种 (Ctrl+Enter)</source>
        <translation>Check every instrument found (Ctrl+Enter)</translation>
    </message>
    <message>
        <source>↑↓ 选择结果，Enter 勾选，Ctrl+Enter 勾选全部，Esc 清除</source>
        <translation>↑↓ choose a result, Enter checks it, Ctrl+Enter checks all, Esc clears</translation>
    </message>
    <message numerus="yes">
        <source>%n 个匹配</source>
        <translation>
            <numerusform>%n match</numerusform>
            <numerusform>%n matches</numerusform>
        </translation>
    </message>
    <message>
        <source>已全部勾选</source>
        <translation>All checked</translation>
    </message>
    <message numerus="yes">
        <source>%n 个代码未找到</source>
        <translation>
            <numerusform>%n code not found</numerusform>
            <numerusform>%n codes not found</numerusform>
        </translation>
    </message>
    <message>
        <source>无匹配</source>
        <translation>No match</translation>
    </message>
    <message>
        <source>未找到: %1</source>
        <translation>Not found: %1</translation>
    </message>
    <message numerus="yes">
        <source>勾选 %n 个代码</source>
        <translation>
            <numerusform>Check %n code</numerusform>
            <numerusform>Check %n codes</numerusform>
        </translation>
    </message>
    <message>
        <source>全选结果</source>
        <translation>Check all</translation>
    </message>
</context>
<context>
    <name>TC::CStockTreeWidget</name>
    <message>
        <source>品种树</source>
        <translation>Instrument tree</translation>
    </message>
</context>
<context>
    <name>TC::StockTree</name>
    <message>
        <source>过期/退市/申万指数合约</source>
        <translation>Expired, Delisted and Shenwan Index Contracts</translation>
    </message>
    <message>
        <source>股票</source>
        <translation>Stocks</translation>
    </message>
    <message>
        <source>过期股票</source>
        <translation>Expired Stocks</translation>
    </message>
    <message>
        <source>基金，债券，回购，权证，ETF</source>
        <translation>Funds, Bonds, Repos, Warrants, ETFs</translation>
    </message>
    <message>
        <source>指数</source>
        <translation>Indices</translation>
    </message>
    <message>
        <source>银行间</source>
        <translation>Interbank</translation>
    </message>
    <message>
        <source>WIND指数</source>
        <translation>Wind Indices</translation>
    </message>
</context>
<context>
    <name>TC::StockTreeView</name>
    <message>
        <source>市场</source>
        <translation>Market</translation>
    </message>
    <message>
        <source>品种类别</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>品种</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <source>添加的品种</source>
        <translation>Added instrument</translation>
    </message>
    <message>
        <source>数据条目</source>
        <translation>Data entry</translation>
    </message>
    <message>
        <source>自定义市场</source>
        <translation>Custom market</translation>
    </message>
    <message>
        <source>历史合约</source>
        <translation>Expired contracts</translation>
    </message>
    <message>
        <source>合约分组</source>
        <translation>Contract group</translation>
    </message>
    <message>
        <source>合约</source>
        <translation>Contract</translation>
    </message>
    <message>
        <source>勾选</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>取消勾选</source>
        <translation>Uncheck</translation>
    </message>
    <message>
        <source>全部展开</source>
        <translation>Expand All</translation>
    </message>
    <message>
        <source>全部折叠</source>
        <translation>Collapse All</translation>
    </message>
    <message>
        <source>复制代码</source>
        <translation>Copy Codes</translation>
    </message>
    <message>
        <source>粘贴代码并勾选</source>
        <translation>Paste Codes and Check</translation>
    </message>
    <message>
        <source>勾选或取消勾选</source>
        <translation>Check or uncheck</translation>
    </message>
    <message>
        <source>勾选或取消勾选此行；此行已选中时作用于所有选中的行</source>
        <translation>Checks or unchecks this row; on a selected row, every selected row</translation>
    </message>
    <message>
        <source>空格键勾选或取消勾选所选的行；Shift 或 Ctrl 加方向键或单击选择多行，Ctrl+A 全选；Ctrl+C 复制所选品种的代码，Ctrl+V 按代码勾选；菜单键打开更多操作</source>
        <translation>Space checks or unchecks the selected rows; Shift or Ctrl with the arrow keys or a click selects several rows, Ctrl+A all of them; Ctrl+C copies the codes of the selected instruments, Ctrl+V checks instruments by their codes; the menu key opens more actions</translation>
    </message>
</context>
</TS>
