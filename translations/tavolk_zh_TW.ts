<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see --help)</source>
        <translation>%1：未知的選項「%2」（請參閱 --help）</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Back</source>
        <translation>上一頁</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>下一頁</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>目錄</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>This page of the manual cannot be shown.</source>
        <translation>無法顯示使用手冊的這一頁。</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>Write RTL for a language written right to left, LTR for any other.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>Tavolk</name>
    <message>
        <source>Usage: Tavolk [Qt options]
       Tavolk --help | --version

A sliding-tile word puzzle. Start it without options to play; everything
it does is on its menu bar. Qt&apos;s standard options, such as -platform NAME
or -style NAME, are taken as Qt takes them.

  --help     show this text and exit
  --version  show the version and exit
</source>
        <translation>用法：Tavolk [Qt 選項]
      Tavolk --help | --version

滑塊單字拼圖遊戲。不加選項啟動即可開始遊戲；所有功能都在選單列中。
Qt 的標準選項（如 -platform NAME 或 -style NAME）照常由 Qt 處理。

  --help     顯示此說明並離開
  --version  顯示版本資訊並離開
</translation>
    </message>
    <message>
        <source>Failed to launch help.</source>
        <translation>無法啟動說明。</translation>
    </message>
    <message>
        <source>Your scores and board size could not be saved to
%1

The game goes on, but what changes now may be lost when it ends. Check that the file and its folder can be written and that the disk is not full.</source>
        <translation>無法將成績與棋盤大小儲存至以下位置：
%1

遊戲會繼續進行，但之後的變更可能會在遊戲結束時遺失。請確認該檔案及其資料夾可以寫入，且磁碟空間未滿。</translation>
    </message>
    <message>
        <source>Your scores and board size cannot be saved: there is no home folder to keep them in.

The game goes on, but what changes now will be lost when it ends.</source>
        <translation>無法儲存成績與棋盤大小：沒有可存放它們的個人資料夾。

遊戲會繼續進行，但之後的變更會在遊戲結束時遺失。</translation>
    </message>
    <message>
        <source>empty cell</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>第 %1 列，第 %2 欄</translation>
    </message>
    <message>
        <source>Board, %1 by %1, %2 at %3</source>
        <translation>%1 列 %1 欄的棋盤，%2位於%3</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>第 %1 列：%2</translation>
    </message>
    <message>
        <source>Stop Puzzle</source>
        <translation>放棄拼圖</translation>
    </message>
    <message>
        <source>Quit this puzzle?</source>
        <translation>要放棄這個拼圖嗎？</translation>
    </message>
    <message>
        <source>The original solution is:</source>
        <translation>原本的答案是：</translation>
    </message>
    <message>
        <source>Start Puzzle</source>
        <translation>開始拼圖</translation>
    </message>
    <message>
        <source>The word lists could not be loaded.</source>
        <translation>無法載入單字清單。</translation>
    </message>
    <message>
        <source>%1 - Yes</source>
        <translation>%1：是單字</translation>
    </message>
    <message>
        <source>%1 - No</source>
        <translation>%1：不是單字</translation>
    </message>
    <message>
        <source>Congrats, you solved it!</source>
        <translation>恭喜，您完成了！</translation>
    </message>
    <message>
        <source>The original solution:</source>
        <translation>原本的答案：</translation>
    </message>
    <message>
        <source>Your solution:</source>
        <translation>您的答案：</translation>
    </message>
    <message>
        <source>Solved in: %1</source>
        <translation>耗時：%1</translation>
    </message>
    <message numerus="yes">
        <source>Puzzles solved: %n</source>
        <translation>
            <numerusform>已完成的拼圖：%n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Puzzles abandoned: %n</source>
        <translation>
            <numerusform>已放棄的拼圖：%n</numerusform>
        </translation>
    </message>
    <message>
        <source>Tavolk, Version %1</source>
        <translation>Tavolk 版本 %1</translation>
    </message>
    <message>
        <source>Tavolk Puzzle Size</source>
        <translation>Tavolk – 棋盤大小</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>4 x 4</source>
        <translation>4×4</translation>
    </message>
    <message>
        <source>5 x 5</source>
        <translation>5×5</translation>
    </message>
    <message>
        <source>6 x 6</source>
        <translation>6×6</translation>
    </message>
    <message>
        <source>Puzzle Size</source>
        <translation>棋盤大小</translation>
    </message>
    <message>
        <source>About Tavolk</source>
        <translation>關於 Tavolk</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 Quenmore</source>
        <translation>Copyright (C) 2026 Quenmore</translation>
    </message>
    <message>
        <source>Made by Quenmore</source>
        <translation>由 Quenmore 製作</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Check for word</source>
        <translation>檢查單字</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>離開</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>經過時間</translation>
    </message>
</context>
</TS>
