<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see --help)</source>
        <translation>%1: 不明なオプション「%2」です（--help を参照）</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>進む</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>目次</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>This page of the manual cannot be shown.</source>
        <translation>マニュアルのこのページは表示できません。</translation>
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
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>使用法: Tavolk [Qt オプション]
        Tavolk --help | --version

スライド式の単語パズルです。オプションを付けずに起動するとプレイできます。
すべての操作はメニューバーにあります。-platform NAME や -style NAME など、
Qt の標準オプションは通常どおり Qt が処理します。

  --help     このヘルプを表示して終了する
  --version  バージョン情報を表示して終了する
</translation>
    </message>
    <message>
        <source>Failed to launch help.</source>
        <translation>ヘルプを起動できませんでした。</translation>
    </message>
    <message>
        <source>Your scores and board size could not be saved to
%1

The game goes on, but what changes now may be lost when it ends. Check that the file and its folder can be written and that the disk is not full.</source>
        <translation>成績と盤面サイズを次の場所に保存できませんでした：
%1

ゲームは続行しますが、今後の変更は終了時に失われる可能性があります。ファイルとそのフォルダーに書き込みできるか、ディスクがいっぱいになっていないかを確認してください。</translation>
    </message>
    <message>
        <source>Your scores and board size cannot be saved: there is no home folder to keep them in.

The game goes on, but what changes now will be lost when it ends.</source>
        <translation>成績と盤面サイズを保存できません：保存先のホームフォルダーがありません。

ゲームは続行しますが、今後の変更は終了時に失われます。</translation>
    </message>
    <message>
        <source>empty cell</source>
        <translation>空きマス</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>%1 行目、%2 列目</translation>
    </message>
    <message>
        <source>Board, %1 by %1, %2 at %3</source>
        <translation>%1 行 %1 列の盤面、%2は %3</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>%1 行目：%2</translation>
    </message>
    <message>
        <source>Stop Puzzle</source>
        <translation>パズルを中止</translation>
    </message>
    <message>
        <source>Quit this puzzle?</source>
        <translation>このパズルを中止しますか？</translation>
    </message>
    <message>
        <source>The original solution is:</source>
        <translation>元の正解は次のとおりです：</translation>
    </message>
    <message>
        <source>Start Puzzle</source>
        <translation>パズルを開始</translation>
    </message>
    <message>
        <source>The word lists could not be loaded.</source>
        <translation>単語リストを読み込めませんでした。</translation>
    </message>
    <message>
        <source>%1 - Yes</source>
        <translation>%1：単語です</translation>
    </message>
    <message>
        <source>%1 - No</source>
        <translation>%1：単語ではありません</translation>
    </message>
    <message>
        <source>Congrats, you solved it!</source>
        <translation>おめでとうございます！解けました！</translation>
    </message>
    <message>
        <source>The original solution:</source>
        <translation>元の正解：</translation>
    </message>
    <message>
        <source>Your solution:</source>
        <translation>あなたの解答：</translation>
    </message>
    <message>
        <source>Solved in: %1</source>
        <translation>所要時間：%1</translation>
    </message>
    <message numerus="yes">
        <source>Puzzles solved: %n</source>
        <translation>
            <numerusform>解いたパズル：%n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Puzzles abandoned: %n</source>
        <translation>
            <numerusform>中止したパズル：%n</numerusform>
        </translation>
    </message>
    <message>
        <source>Tavolk, Version %1</source>
        <translation>Tavolk バージョン %1</translation>
    </message>
    <message>
        <source>Tavolk Puzzle Size</source>
        <translation>Tavolk – 盤面サイズ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>盤面サイズ</translation>
    </message>
    <message>
        <source>About Tavolk</source>
        <translation>Tavolk について</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 Quenmore</source>
        <translation>Copyright (C) 2026 Quenmore</translation>
    </message>
    <message>
        <source>Made by Quenmore</source>
        <translation>制作：Quenmore</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Check for word</source>
        <translation>単語を確認</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>経過時間</translation>
    </message>
</context>
</TS>
