<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see --help)</source>
        <translation>%1：未知选项“%2”（请参阅 --help）</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Back</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>This page of the manual cannot be shown.</source>
        <translation>无法显示手册的这一页。</translation>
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
        <translation>确定</translation>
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
        <translation>用法：Tavolk [Qt 选项]
      Tavolk --help | --version

滑块单词拼图游戏。不带选项启动即可开始游戏；所有功能都在菜单栏中。
Qt 的标准选项（如 -platform NAME 或 -style NAME）照常由 Qt 处理。

  --help     显示此帮助并退出
  --version  显示版本信息并退出
</translation>
    </message>
    <message>
        <source>Failed to launch help.</source>
        <translation>无法启动帮助。</translation>
    </message>
    <message>
        <source>Your scores and board size could not be saved to
%1

The game goes on, but what changes now may be lost when it ends. Check that the file and its folder can be written and that the disk is not full.</source>
        <translation>无法将成绩和棋盘大小保存到以下位置：
%1

游戏会继续进行，但此后的更改可能会在游戏结束时丢失。请检查该文件及其所在文件夹是否可写，以及磁盘是否已满。</translation>
    </message>
    <message>
        <source>Your scores and board size cannot be saved: there is no home folder to keep them in.

The game goes on, but what changes now will be lost when it ends.</source>
        <translation>无法保存成绩和棋盘大小：没有可用来存放它们的主文件夹。

游戏会继续进行，但此后的更改会在游戏结束时丢失。</translation>
    </message>
    <message>
        <source>empty cell</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>第 %1 行，第 %2 列</translation>
    </message>
    <message>
        <source>Board, %1 by %1, %2 at %3</source>
        <translation>%1 行 %1 列的棋盘，%2位于%3</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>Stop Puzzle</source>
        <translation>放弃拼图</translation>
    </message>
    <message>
        <source>Quit this puzzle?</source>
        <translation>要放弃这个拼图吗？</translation>
    </message>
    <message>
        <source>The original solution is:</source>
        <translation>原本的答案是：</translation>
    </message>
    <message>
        <source>Start Puzzle</source>
        <translation>开始拼图</translation>
    </message>
    <message>
        <source>The word lists could not be loaded.</source>
        <translation>无法加载单词列表。</translation>
    </message>
    <message>
        <source>%1 - Yes</source>
        <translation>%1：是单词</translation>
    </message>
    <message>
        <source>%1 - No</source>
        <translation>%1：不是单词</translation>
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
        <translation>用时：%1</translation>
    </message>
    <message numerus="yes">
        <source>Puzzles solved: %n</source>
        <translation>
            <numerusform>已完成的拼图：%n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Puzzles abandoned: %n</source>
        <translation>
            <numerusform>已放弃的拼图：%n</numerusform>
        </translation>
    </message>
    <message>
        <source>Tavolk, Version %1</source>
        <translation>Tavolk 版本 %1</translation>
    </message>
    <message>
        <source>Tavolk Puzzle Size</source>
        <translation>Tavolk – 棋盘大小</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>棋盘大小</translation>
    </message>
    <message>
        <source>About Tavolk</source>
        <translation>关于 Tavolk</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 Quenmore</source>
        <translation>Copyright (C) 2026 Quenmore</translation>
    </message>
    <message>
        <source>Made by Quenmore</source>
        <translation>由 Quenmore 制作</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Check for word</source>
        <translation>检查单词</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>已用时间</translation>
    </message>
</context>
</TS>
