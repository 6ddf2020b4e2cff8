<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_HK" sourcelanguage="zh_CN">
<context>
    <name>DemoMainWindow</name>
    <message>
        <source>正在启动…</source>
        <translation>正在啟動…</translation>
    </message>
    <message>
        <source>选择品种</source>
        <translation>選擇產品</translation>
    </message>
    <message>
        <source>TCWidgets 演示 · 选择品种</source>
        <translation>TCWidgets 示範 · 選擇產品</translation>
    </message>
    <message>
        <source>接口面板</source>
        <translation>介面面板</translation>
    </message>
    <message>
        <source>逐一调用选择树的每个接口，查看信号与读回结果</source>
        <translation>逐一調用選擇樹的每個介面，查看信號與讀回結果</translation>
    </message>
    <message>
        <source>交易员选择品种的界面</source>
        <translation>交易員選擇產品的介面</translation>
    </message>
    <message>
        <source>深色主题</source>
        <translation>深色主題</translation>
    </message>
    <message>
        <source>切换浅色/深色主题：经由工具包通知，每个控件自行换样式</source>
        <translation>切換淺色/深色主題：經由工具包通知，每個控件自行換樣式</translation>
    </message>
    <message>
        <source>界面语言：选择品种树、拖放列表、命名对话框与本演示随之切换</source>
        <translation>介面語言：選擇產品樹、拖放列表、命名對話框與本示範隨之切換</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>介面語言</translation>
    </message>
</context>
<context>
    <name>PickerPage</name>
    <message>
        <source>拖动条目调整顺序；滚轮滚动，拖到上下边缘自动滚动，Esc 取消拖动</source>
        <translation>拖動項目調整次序；滾輪捲動，拖到上下邊緣自動捲動，Esc 取消拖動</translation>
    </message>
    <message>
        <source>已选品种</source>
        <translation>已選產品</translation>
    </message>
    <message>
        <source>品种树</source>
        <translation>產品樹</translation>
    </message>
    <message>
        <source>保存为…</source>
        <translation>另存為…</translation>
    </message>
    <message>
        <source>为当前所选品种命名并保存</source>
        <translation>為目前所選產品命名並儲存</translation>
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
        <translation>採用所選產品及其次序</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>清除勾选，放弃本次选择</source>
        <translation>清除剔選，放棄本次選擇</translation>
    </message>
    <message>
        <source>已选品种 %1 个</source>
        <translation>已選產品 %1 個</translation>
    </message>
    <message>
        <source>选择品种: 已选 %1 个</source>
        <translation>選擇產品: 已選 %1 個</translation>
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
        <translation>%1 · %2 個產品</translation>
    </message>
    <message>
        <source>已保存 “%1”</source>
        <translation>已儲存「%1」</translation>
    </message>
    <message>
        <source>已确定 %1 个品种</source>
        <translation>已確定 %1 個產品</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>还没有选择品种。
在左侧勾选品种，或在搜索框输入代码、名称或拼音，用 ↑↓ 选中结果后按 Enter 勾选。</source>
        <translation>尚未選擇產品。
在左側剔選產品，或在搜尋框輸入代號、名稱或拼音，用 ↑↓ 選取結果後按 Enter 剔選。</translation>
    </message>
    <message>
        <source>没有与“%1”相符的品种。请检查代码，或改用名称、拼音首字母（如 zsyh）；按 Esc 清除搜索。</source>
        <translation>沒有與「%1」相符的產品。請檢查代號，或改用名稱、拼音首字母（如 zsyh）；按 Esc 清除搜尋。</translation>
    </message>
</context>
</TS>
