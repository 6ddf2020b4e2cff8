<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
<context>
    <name>DemoMainWindow</name>
    <message>
        <source>正在启动…</source>
        <translation>正在啟動…</translation>
    </message>
    <message>
        <source>选择品种</source>
        <translation>選擇商品</translation>
    </message>
    <message>
        <source>TCWidgets 演示 · 选择品种</source>
        <translation>TCWidgets 示範 · 選擇商品</translation>
    </message>
    <message>
        <source>接口面板</source>
        <translation>介面面板</translation>
    </message>
    <message>
        <source>逐一调用选择树的每个接口，查看信号与读回结果</source>
        <translation>逐一呼叫選擇樹的每個介面，查看訊號與讀回結果</translation>
    </message>
    <message>
        <source>交易员选择品种的界面</source>
        <translation>交易員選擇商品的畫面</translation>
    </message>
    <message>
        <source>深色主题</source>
        <translation>深色主題</translation>
    </message>
    <message>
        <source>切换浅色/深色主题：经由工具包通知，每个控件自行换样式</source>
        <translation>切換淺色/深色主題：經由工具包通知，每個控制項自行換樣式</translation>
    </message>
    <message>
        <source>界面语言：选择品种树、拖放列表、命名对话框与本演示随之切换</source>
        <translation>介面語言：選擇商品樹、拖放清單、命名對話方塊與本示範隨之切換</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>介面語言</translation>
    </message>
</context>
<context>
    <name>DemoStartup</name>
    <message>
        <source>数据 %1: %2 个市场列表, %3 个合约</source>
        <translation>資料 %1: %2 個市場清單, %3 個合約</translation>
    </message>
    <message>
        <source>正在读取数据文件 %1 …</source>
        <translation>正在讀取資料檔 %1 …</translation>
    </message>
    <message>
        <source> · 正在建立选择树 …</source>
        <translation> · 正在建立選擇樹 …</translation>
    </message>
</context>
<context>
    <name>DragListColumn</name>
    <message>
        <source> 条</source>
        <translation> 筆</translation>
    </message>
    <message>
        <source>列表条目数；滚动条在面板下次改变大小时更新</source>
        <translation>清單項目數；捲軸在面板下次改變大小時更新</translation>
    </message>
    <message>
        <source>列表条目数</source>
        <translation>清單項目數</translation>
    </message>
    <message>
        <source>滚动条的状态</source>
        <translation>捲軸的狀態</translation>
    </message>
    <message>
        <source>拖放列表</source>
        <translation>拖放清單</translation>
    </message>
    <message>
        <source>TC::CScrollDragListWidget：拖动条目排序，滚动条随面板高度与内容高度变化</source>
        <translation>TC::CScrollDragListWidget：拖曳項目排序，捲軸隨面板高度與內容高度變化</translation>
    </message>
    <message>
        <source>CDragableList: %1 条, totalHeight() = %2</source>
        <translation>CDragableList: %1 筆, totalHeight() = %2</translation>
    </message>
    <message>
        <source>面板高 %1 · 内容高 %2
</source>
        <translation>面板高 %1 · 內容高 %2
</translation>
    </message>
    <message>
        <source>滚动条显示: 内容高 &gt; 面板高 − 92 = %1
范围 %2–%3 · 页步 %4 · 值 %5</source>
        <translation>捲軸顯示: 內容高 &gt; 面板高 − 92 = %1
範圍 %2–%3 · 頁步 %4 · 值 %5</translation>
    </message>
    <message>
        <source>滚动条隐藏: 内容高 ≤ 面板高 − 92 = %1</source>
        <translation>捲軸隱藏: 內容高 ≤ 面板高 − 92 = %1</translation>
    </message>
</context>
<context>
    <name>FormulaNameLauncher</name>
    <message>
        <source>命名公式…</source>
        <translation>命名公式…</translation>
    </message>
    <message>
        <source>公式名称: —</source>
        <translation>公式名稱: —</translation>
    </message>
    <message>
        <source>公式名称: %1</source>
        <translation>公式名稱: %1</translation>
    </message>
    <message>
        <source>公式名称: 已取消</source>
        <translation>公式名稱: 已取消</translation>
    </message>
    <message>
        <source>新建公式</source>
        <translation>新增公式</translation>
    </message>
</context>
<context>
    <name>IntegratorPage</name>
    <message>
        <source>调用与信号</source>
        <translation>呼叫與訊號</translation>
    </message>
    <message>
        <source>调用与信号记录</source>
        <translation>呼叫與訊號紀錄</translation>
    </message>
</context>
<context>
    <name>PickedInstruments</name>
    <message>
        <source>移除</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>移到最前</source>
        <translation>移到最前</translation>
    </message>
    <message>
        <source>移到最后</source>
        <translation>移到最後</translation>
    </message>
</context>
<context>
    <name>PickerPage</name>
    <message>
        <source>拖动条目调整顺序；滚轮滚动，拖到上下边缘自动滚动，Esc 取消拖动</source>
        <translation>拖曳項目調整順序；滾輪捲動，拖到上下邊緣自動捲動，Esc 取消拖曳</translation>
    </message>
    <message>
        <source>已选品种</source>
        <translation>已選商品</translation>
    </message>
    <message>
        <source>品种树</source>
        <translation>商品樹</translation>
    </message>
    <message>
        <source>保存为…</source>
        <translation>另存為…</translation>
    </message>
    <message>
        <source>为当前所选品种命名并保存</source>
        <translation>為目前所選商品命名並儲存</translation>
    </message>
    <message>
        <source>已保存的选择</source>
        <translation>已儲存的選擇</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>采用所选品种及其顺序</source>
        <translation>採用所選商品及其順序</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>清除勾选，放弃本次选择</source>
        <translation>清除勾選，放棄本次選擇</translation>
    </message>
    <message>
        <source>已选品种 %1 个</source>
        <translation>已選商品 %1 個</translation>
    </message>
    <message>
        <source>选择品种: 已选 %1 个</source>
        <translation>選擇商品: 已選 %1 個</translation>
    </message>
    <message>
        <source> · 已保存 %1 组</source>
        <translation> · 已儲存 %1 組</translation>
    </message>
    <message>
        <source>保存选择</source>
        <translation>儲存選擇</translation>
    </message>
    <message>
        <source>自选%1</source>
        <translation>自選%1</translation>
    </message>
    <message>
        <source>%1 · %2 个品种</source>
        <translation>%1 · %2 個商品</translation>
    </message>
    <message>
        <source>已保存 “%1”</source>
        <translation>已儲存「%1」</translation>
    </message>
    <message>
        <source>已确定 %1 个品种</source>
        <translation>已確定 %1 個商品</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>还没有选择品种。
在左侧勾选品种，或在搜索框输入代码、名称或拼音，用 ↑↓ 选中结果后按 Enter 勾选。</source>
        <translation>尚未選擇商品。
在左側勾選商品，或在搜尋框輸入代碼、名稱或拼音，用 ↑↓ 選取結果後按 Enter 勾選。</translation>
    </message>
    <message>
        <source>没有与“%1”相符的品种。请检查代码，或改用名称、拼音首字母（如 zsyh）；按 Esc 清除搜索。</source>
        <translation>沒有與「%1」相符的商品。請檢查代碼，或改用名稱、拼音首字母（如 zsyh）；按 Esc 清除搜尋。</translation>
    </message>
</context>
<context>
    <name>TreeControlsPanel</name>
    <message>
        <source>过滤与构建</source>
        <translation>篩選與建構</translation>
    </message>
    <message>
        <source>全部市场</source>
        <translation>全部市場</translation>
    </message>
    <message>
        <source>沪深股票</source>
        <translation>滬深股票</translation>
    </message>
    <message>
        <source>股票+过期股票</source>
        <translation>股票+過期股票</translation>
    </message>
    <message>
        <source>股票+港股</source>
        <translation>股票+港股</translation>
    </message>
    <message>
        <source>重新构建树</source>
        <translation>重新建構樹</translation>
    </message>
    <message>
        <source>清空树</source>
        <translation>清空樹</translation>
    </message>
    <message>
        <source>全部勾选</source>
        <translation>全部勾選</translation>
    </message>
    <message>
        <source>全部取消勾选</source>
        <translation>全部取消勾選</translation>
    </message>
    <message>
        <source>按键勾选 · 每行一个键</source>
        <translation>依鍵勾選 · 每行一個鍵</translation>
    </message>
    <message>
        <source>行文本，如 &quot;600000 浦发银行&quot;；前一行写 SH 或 SZ 限定市场</source>
        <translation>列文字，如 &quot;600000 浦发银行&quot;；前一行寫 SH 或 SZ 限定市場</translation>
    </message>
    <message>
        <source>要勾选的键</source>
        <translation>要勾選的鍵</translation>
    </message>
    <message>
        <source>勾选这些键所指的行；无此行的键成为新的勾选行</source>
        <translation>勾選這些鍵所指的列；無此列的鍵成為新的勾選列</translation>
    </message>
    <message>
        <source>添加合约与数据</source>
        <translation>新增合約與資料</translation>
    </message>
    <message>
        <source>输入代码或名称查找</source>
        <translation>輸入代號或名稱查詢</translation>
    </message>
    <message>
        <source>要添加的合约</source>
        <translation>要新增的合約</translation>
    </message>
    <message>
        <source>把所选合约加为勾选的顶层行</source>
        <translation>把所選合約加為勾選的頂層列</translation>
    </message>
    <message>
        <source>数据行的文本</source>
        <translation>資料列的文字</translation>
    </message>
    <message>
        <source>勾选</source>
        <translation>勾選</translation>
    </message>
    <message>
        <source>加一行数据，或设置已有行的勾选状态</source>
        <translation>加一列資料，或設定已有列的勾選狀態</translation>
    </message>
    <message>
        <source>移除 addItem() 加的行</source>
        <translation>移除 addItem() 加的列</translation>
    </message>
    <message>
        <source>移除 addData() 加的行</source>
        <translation>移除 addData() 加的列</translation>
    </message>
    <message>
        <source>自定义市场 · 每行一个代码</source>
        <translation>自訂市場 · 每行一個代號</translation>
    </message>
    <message>
        <source>自定义市场的代码</source>
        <translation>自訂市場的代號</translation>
    </message>
    <message>
        <source>以这些市场代码替换整棵树；reload() 恢复</source>
        <translation>以這些市場代號取代整棵樹；reload() 恢復</translation>
    </message>
    <message>
        <source>过期合约与历史数据请求</source>
        <translation>過期合約與歷史資料請求</translation>
    </message>
    <message>
        <source>显示 ../config/HistoryContracts.ini 中的合约</source>
        <translation>顯示 ../config/HistoryContracts.ini 中的合約</translation>
    </message>
    <message>
        <source>reqHistoryFutContracts() 与 fillHistroyFutContractsParam()</source>
        <translation>reqHistoryFutContracts() 與 fillHistroyFutContractsParam()</translation>
    </message>
    <message>
        <source>请求历史数据</source>
        <translation>請求歷史資料</translation>
    </message>
    <message>
        <source>setFilterID(%1) → 原值 %2; reload()</source>
        <translation>setFilterID(%1) → 原值 %2; reload()</translation>
    </message>
    <message>
        <source>全部匹配，无新行</source>
        <translation>全部相符，無新列</translation>
    </message>
    <message>
        <source>新行: %1</source>
        <translation>新列: %1</translation>
    </message>
    <message>
        <source>setItemChecked(%1 个键) → 新行: %2</source>
        <translation>setItemChecked(%1 個鍵) → 新列: %2</translation>
    </message>
    <message>
        <source>无</source>
        <translation>無</translation>
    </message>
    <message>
        <source>addItem: &quot;%1&quot; 不是列表中唯一的合约</source>
        <translation>addItem: &quot;%1&quot; 不是清單中唯一的合約</translation>
    </message>
    <message>
        <source>addItem(%1 %2, 市场 %3)</source>
        <translation>addItem(%1 %2, 市場 %3)</translation>
    </message>
    <message>
        <source>reqHistoryFutContracts() = false：未勾选过期合约</source>
        <translation>reqHistoryFutContracts() = false：未勾選過期合約</translation>
    </message>
    <message>
        <source>reqHistoryFutContracts() = true&lt;br&gt;RPCHistoryDataParamD: %1 个市场&lt;br&gt;&lt;b&gt;%2&lt;/b&gt;</source>
        <translation>reqHistoryFutContracts() = true&lt;br&gt;RPCHistoryDataParamD: %1 個市場&lt;br&gt;&lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>TreeReadBack</name>
    <message>
        <source>顶层行: %1</source>
        <translation>頂層列: %1</translation>
    </message>
</context>
<context>
    <name>TreeSignalMonitor</name>
    <message>
        <source>信号 sigCreateTreeFinsh (第 %1 次)</source>
        <translation>訊號 sigCreateTreeFinsh (第 %1 次)</translation>
    </message>
    <message>
        <source>信号 sigItemClicked (第 %1 次) 行: %2</source>
        <translation>訊號 sigItemClicked (第 %1 次) 列: %2</translation>
    </message>
    <message>
        <source>建树 %1 次 · sigCreateTreeFinsh ×%2 · sigItemClicked ×%3 · 最近: %4 ┃ 读回 %5</source>
        <translation>建樹 %1 次 · sigCreateTreeFinsh ×%2 · sigItemClicked ×%3 · 最近: %4 ┃ 讀回 %5</translation>
    </message>
</context>
</TS>
