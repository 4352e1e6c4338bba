<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see --help)</source>
        <translation>%1: невідомий параметр «%2» (див. --help)</translation>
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
        <translation>Вперед</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Зміст</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>This page of the manual cannot be shown.</source>
        <translation>Не вдалося показати цю сторінку посібника.</translation>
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
        <translation>Т&amp;ак</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ні</translation>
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
        <translation>Використання: Tavolk [параметри Qt]
              Tavolk --help | --version

Словесна головоломка з пересувними фішками. Запустіть її без параметрів,
щоб грати; усі її команди — на панелі меню. Стандартні параметри Qt,
як-от -platform НАЗВА чи -style НАЗВА, Qt обробляє як завжди.

  --help     показати цю довідку і вийти
  --version  показати версію і вийти
</translation>
    </message>
    <message>
        <source>Failed to launch help.</source>
        <translation>Не вдалося запустити довідку.</translation>
    </message>
    <message>
        <source>Your scores and board size could not be saved to
%1

The game goes on, but what changes now may be lost when it ends. Check that the file and its folder can be written and that the disk is not full.</source>
        <translation>Не вдалося зберегти ваші результати і розмір поля у файл
%1

Гра триває, але все, що зміниться відтепер, може бути втрачено після її закриття. Перевірте, чи файл і його тека доступні для запису та чи не заповнений диск.</translation>
    </message>
    <message>
        <source>Your scores and board size cannot be saved: there is no home folder to keep them in.

The game goes on, but what changes now will be lost when it ends.</source>
        <translation>Неможливо зберегти ваші результати і розмір поля: немає домашньої теки, де їх можна зберігати.

Гра триває, але все, що зміниться відтепер, буде втрачено після її закриття.</translation>
    </message>
    <message>
        <source>empty cell</source>
        <translation>порожня клітинка</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>рядок %1, стовпчик %2</translation>
    </message>
    <message>
        <source>Board, %1 by %1, %2 at %3</source>
        <translation>Поле %1 на %1, %2: %3</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Рядок %1: %2</translation>
    </message>
    <message>
        <source>Stop Puzzle</source>
        <translation>Здатися</translation>
    </message>
    <message>
        <source>Quit this puzzle?</source>
        <translation>Здатися й покинути цю головоломку?</translation>
    </message>
    <message>
        <source>The original solution is:</source>
        <translation>Початковий розв’язок був таким:</translation>
    </message>
    <message>
        <source>Start Puzzle</source>
        <translation>Нова гра</translation>
    </message>
    <message>
        <source>The word lists could not be loaded.</source>
        <translation>Не вдалося завантажити списки слів.</translation>
    </message>
    <message>
        <source>%1 - Yes</source>
        <translation>%1 — слово</translation>
    </message>
    <message>
        <source>%1 - No</source>
        <translation>%1 — не слово</translation>
    </message>
    <message>
        <source>Congrats, you solved it!</source>
        <translation>Вітаємо, головоломку розв’язано!</translation>
    </message>
    <message>
        <source>The original solution:</source>
        <translation>Початковий розв’язок:</translation>
    </message>
    <message>
        <source>Your solution:</source>
        <translation>Ваш розв’язок:</translation>
    </message>
    <message>
        <source>Solved in: %1</source>
        <translation>Час розв’язання: %1</translation>
    </message>
    <message numerus="yes">
        <source>Puzzles solved: %n</source>
        <translation>
            <numerusform>Розв’язано головоломок: %n</numerusform>
            <numerusform>Розв’язано головоломок: %n</numerusform>
            <numerusform>Розв’язано головоломок: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Puzzles abandoned: %n</source>
        <translation>
            <numerusform>Покинуто головоломок: %n</numerusform>
            <numerusform>Покинуто головоломок: %n</numerusform>
            <numerusform>Покинуто головоломок: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Tavolk, Version %1</source>
        <translation>Tavolk, версія %1</translation>
    </message>
    <message>
        <source>Tavolk Puzzle Size</source>
        <translation>Tavolk — розмір поля</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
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
        <translation>Розмір поля</translation>
    </message>
    <message>
        <source>About Tavolk</source>
        <translation>Про Tavolk</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 Quenmore</source>
        <translation>Copyright (C) 2026 Quenmore</translation>
    </message>
    <message>
        <source>Made by Quenmore</source>
        <translation>Розробник: Quenmore</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Check for word</source>
        <translation>Перевірити слова</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Минуло часу</translation>
    </message>
</context>
</TS>
