<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg">
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see --help)</source>
        <translation>%1: непозната опция „%2“ (вижте --help)</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Напред</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Съдържание</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Помощ</translation>
    </message>
    <message>
        <source>This page of the manual cannot be shown.</source>
        <translation>Тази страница от ръководството не може да бъде показана.</translation>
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
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Не</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Добре</translation>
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
        <translation>Употреба: Tavolk [опции на Qt]
          Tavolk --help | --version

Пъзел с думи от плъзгащи се плочки. Стартирайте го без опции, за да играете;
всичките му команди са в лентата с менюта. Стандартните опции на Qt, като
-platform ИМЕ или -style ИМЕ, се обработват от Qt по обичайния начин.

  --help     показване на този текст и изход
  --version  показване на версията и изход
</translation>
    </message>
    <message>
        <source>Failed to launch help.</source>
        <translation>Помощта не можа да бъде стартирана.</translation>
    </message>
    <message>
        <source>Your scores and board size could not be saved to
%1

The game goes on, but what changes now may be lost when it ends. Check that the file and its folder can be written and that the disk is not full.</source>
        <translation>Резултатите и размерът на полето не можаха да бъдат записани в
%1

Играта продължава, но промените отсега нататък може да се загубят при затварянето ѝ. Проверете дали файлът и папката му са достъпни за запис и дали дискът не е пълен.</translation>
    </message>
    <message>
        <source>Your scores and board size cannot be saved: there is no home folder to keep them in.

The game goes on, but what changes now will be lost when it ends.</source>
        <translation>Резултатите и размерът на полето не могат да бъдат записани: няма домашна папка, в която да се пазят.

Играта продължава, но промените отсега нататък ще се загубят при затварянето ѝ.</translation>
    </message>
    <message>
        <source>empty cell</source>
        <translation>празна клетка</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>ред %1, колона %2</translation>
    </message>
    <message>
        <source>Board, %1 by %1, %2 at %3</source>
        <translation>Поле %1 на %1, %2: %3</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Ред %1: %2</translation>
    </message>
    <message>
        <source>Stop Puzzle</source>
        <translation>Откажи се</translation>
    </message>
    <message>
        <source>Quit this puzzle?</source>
        <translation>Да се откажете ли от този пъзел?</translation>
    </message>
    <message>
        <source>The original solution is:</source>
        <translation>Първоначалното решение е:</translation>
    </message>
    <message>
        <source>Start Puzzle</source>
        <translation>Нов пъзел</translation>
    </message>
    <message>
        <source>The word lists could not be loaded.</source>
        <translation>Списъците с думи не можаха да бъдат заредени.</translation>
    </message>
    <message>
        <source>%1 - Yes</source>
        <translation>%1 — дума</translation>
    </message>
    <message>
        <source>%1 - No</source>
        <translation>%1 — не е дума</translation>
    </message>
    <message>
        <source>Congrats, you solved it!</source>
        <translation>Поздравления, пъзелът е решен!</translation>
    </message>
    <message>
        <source>The original solution:</source>
        <translation>Първоначалното решение:</translation>
    </message>
    <message>
        <source>Your solution:</source>
        <translation>Вашето решение:</translation>
    </message>
    <message>
        <source>Solved in: %1</source>
        <translation>Време за решаване: %1</translation>
    </message>
    <message numerus="yes">
        <source>Puzzles solved: %n</source>
        <translation>
            <numerusform>Решени пъзели: %n</numerusform>
            <numerusform>Решени пъзели: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Puzzles abandoned: %n</source>
        <translation>
            <numerusform>Изоставени пъзели: %n</numerusform>
            <numerusform>Изоставени пъзели: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Tavolk, Version %1</source>
        <translation>Tavolk, версия %1</translation>
    </message>
    <message>
        <source>Tavolk Puzzle Size</source>
        <translation>Tavolk — размер на полето</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Добре</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>4 x 4</source>
        <translation>4 × 4</translation>
    </message>
    <message>
        <source>5 x 5</source>
        <translation>5 × 5</translation>
    </message>
    <message>
        <source>6 x 6</source>
        <translation>6 × 6</translation>
    </message>
    <message>
        <source>Puzzle Size</source>
        <translation>Размер на полето</translation>
    </message>
    <message>
        <source>About Tavolk</source>
        <translation>Относно Tavolk</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 Quenmore</source>
        <translation>Copyright (C) 2026 Quenmore</translation>
    </message>
    <message>
        <source>Made by Quenmore</source>
        <translation>Създадено от Quenmore</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Check for word</source>
        <translation>Провери думите</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Помощ</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Изход</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Изминало време</translation>
    </message>
</context>
</TS>
