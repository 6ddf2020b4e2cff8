<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_HK" sourcelanguage="zh_CN">
<context>
    <name>CDialogTitleBar</name>
    <message>
        <source>关闭</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>CDragableList</name>
    <message>
        <source>上下方向键选择条目，Ctrl+上下方向键移动条目，拖动条目调整顺序</source>
        <translation>上下方向鍵選擇項目，Ctrl+上下方向鍵移動項目，拖動項目調整次序</translation>
    </message>
</context>
<context>
    <name>TC::CInputFormulaNameDialog</name>
    <message>
        <source>请输入名称:</source>
        <translation>請輸入名稱:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>名称非法(仅包含数字,汉字,英文字母及下划线，长度1-100)</source>
        <translation>名稱非法(僅包含數字,漢字,英文字母及底線，長度1-100)</translation>
    </message>
</context>
<context>
    <name>TC::CScrollDragListWidget</name>
    <message>
        <source>拖放列表</source>
        <translation>拖放列表</translation>
    </message>
    <message>
        <source>可拖动排序的条目</source>
        <translation>可拖動排序的項目</translation>
    </message>
    <message>
        <source>列表滚动条</source>
        <translation>列表捲軸</translation>
    </message>
</context>
<context>
    <name>TC::CStockTreeSearchField</name>
    <message>
        <source>代码、名称或拼音，如 600036、银行、zsyh</source>
        <translation>代號、名稱或拼音，如 600036、銀行、zsyh</translation>
    </message>
    <message>
        <source>搜索品种</source>
        <translation>搜尋產品</translation>
    </message>
    <message>
        <source>勾选搜索到的全部品种 (Ctrl+Enter)</source>
        <translation>剔選搜尋到的全部產品 (Ctrl+Enter)</translation>
    </message>
    <message>
        <source>↑↓ 选择结果，Enter 勾选，Ctrl+Enter 勾选全部，Esc 清除</source>
        <translation>↑↓ 選擇結果，Enter 剔選，Ctrl+Enter 全部剔選，Esc 清除</translation>
    </message>
    <message numerus="yes">
        <source>%n 个匹配</source>
        <translation>
            <numerusform>%n 個相符</numerusform>
        </translation>
    </message>
    <message>
        <source>已全部勾选</source>
        <translation>已全部剔選</translation>
    </message>
    <message numerus="yes">
        <source>%n 个代码未找到</source>
        <translation>
            <numerusform>%n 個代號找不到</numerusform>
        </translation>
    </message>
    <message>
        <source>无匹配</source>
        <translation>沒有相符項目</translation>
    </message>
    <message>
        <source>未找到: %1</source>
        <translation>找不到: %1</translation>
    </message>
    <message numerus="yes">
        <source>勾选 %n 个代码</source>
        <translation>
            <numerusform>剔選 %n 個代號</numerusform>
        </translation>
    </message>
    <message>
        <source>全选结果</source>
        <translation>全選結果</translation>
    </message>
</context>
<context>
    <name>TC::CStockTreeWidget</name>
    <message>
        <source>品种树</source>
        <translation>產品樹</translation>
    </message>
</context>
<context>
    <name>TC::StockTree</name>
    <message>
        <source>过期/退市/申万指数合约</source>
        <translation>過期/除牌/申萬指數合約</translation>
    </message>
    <message>
        <source>股票</source>
        <translation>股票</translation>
    </message>
    <message>
        <source>过期股票</source>
        <translation>過期股票</translation>
    </message>
    <message>
        <source>基金，债券，回购，权证，ETF</source>
        <translation>基金，債券，回購，窩輪，ETF</translation>
    </message>
    <message>
        <source>指数</source>
        <translation>指數</translation>
    </message>
    <message>
        <source>银行间</source>
        <translation>銀行同業</translation>
    </message>
    <message>
        <source>WIND指数</source>
        <translation>WIND指數</translation>
    </message>
</context>
<context>
    <name>TC::StockTreeView</name>
    <message>
        <source>市场</source>
        <translation>市場</translation>
    </message>
    <message>
        <source>品种类别</source>
        <translation>產品類別</translation>
    </message>
    <message>
        <source>品种</source>
        <translation>產品</translation>
    </message>
    <message>
        <source>添加的品种</source>
        <translation>新增的產品</translation>
    </message>
    <message>
        <source>数据条目</source>
        <translation>數據項目</translation>
    </message>
    <message>
        <source>自定义市场</source>
        <translation>自訂市場</translation>
    </message>
    <message>
        <source>历史合约</source>
        <translation>歷史合約</translation>
    </message>
    <message>
        <source>合约分组</source>
        <translation>合約分組</translation>
    </message>
    <message>
        <source>合约</source>
        <translation>合約</translation>
    </message>
    <message>
        <source>勾选</source>
        <translation>剔選</translation>
    </message>
    <message>
        <source>取消勾选</source>
        <translation>取消剔選</translation>
    </message>
    <message>
        <source>全部展开</source>
        <translation>全部展開</translation>
    </message>
    <message>
        <source>全部折叠</source>
        <translation>全部摺疊</translation>
    </message>
    <message>
        <source>复制代码</source>
        <translation>複製代號</translation>
    </message>
    <message>
        <source>粘贴代码并勾选</source>
        <translation>貼上代號並剔選</translation>
    </message>
    <message>
        <source>勾选或取消勾选</source>
        <translation>剔選或取消剔選</translation>
    </message>
    <message>
        <source>勾选或取消勾选此行；此行已选中时作用于所有选中的行</source>
        <translation>剔選或取消剔選此行；此行已選取時作用於所有選取的行</translation>
    </message>
    <message>
        <source>空格键勾选或取消勾选所选的行；Shift 或 Ctrl 加方向键或单击选择多行，Ctrl+A 全选；Ctrl+C 复制所选品种的代码，Ctrl+V 按代码勾选；菜单键打开更多操作</source>
        <translation>空格鍵剔選或取消剔選所選的行；Shift 或 Ctrl 加方向鍵或按一下選取多行，Ctrl+A 全選；Ctrl+C 複製所選產品的代號，Ctrl+V 按代號剔選；選單鍵開啟更多操作</translation>
    </message>
</context>
</TS>
