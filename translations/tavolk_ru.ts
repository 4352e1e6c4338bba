<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see --help)</source>
        <translation>%1: неизвестный параметр «%2» (см. --help)</translation>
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
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Содержание</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>This page of the manual cannot be shown.</source>
        <translation>Не удаётся показать эту страницу руководства.</translation>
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
        <translation>&amp;Нет</translation>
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
        <translation>Использование: Tavolk [параметры Qt]
               Tavolk --help | --version

Словесная головоломка со сдвигаемыми фишками. Запустите её без параметров,
чтобы играть; все её команды — в строке меню. Стандартные параметры Qt,
например -platform ИМЯ или -style ИМЯ, Qt обрабатывает как обычно.

  --help     показать эту справку и выйти
  --version  показать версию и выйти
</translation>
    </message>
    <message>
        <source>Failed to launch help.</source>
        <translation>Не удалось запустить справку.</translation>
    </message>
    <message>
        <source>Your scores and board size could not be saved to
%1

The game goes on, but what changes now may be lost when it ends. Check that the file and its folder can be written and that the disk is not full.</source>
        <translation>Не удалось сохранить ваши результаты и размер поля в файл
%1

Игра продолжается, но всё, что изменится с этого момента, может быть потеряно после её закрытия. Проверьте, что файл и его папка доступны для записи и что диск не заполнен.</translation>
    </message>
    <message>
        <source>Your scores and board size cannot be saved: there is no home folder to keep them in.

The game goes on, but what changes now will be lost when it ends.</source>
        <translation>Невозможно сохранить ваши результаты и размер поля: нет домашней папки, где их можно хранить.

Игра продолжается, но всё, что изменится с этого момента, будет потеряно после её закрытия.</translation>
    </message>
    <message>
        <source>empty cell</source>
        <translation>пустая клетка</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>строка %1, столбец %2</translation>
    </message>
    <message>
        <source>Board, %1 by %1, %2 at %3</source>
        <translation>Поле %1 на %1, %2: %3</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Строка %1: %2</translation>
    </message>
    <message>
        <source>Stop Puzzle</source>
        <translation>Сдаться</translation>
    </message>
    <message>
        <source>Quit this puzzle?</source>
        <translation>Сдаться и бросить эту головоломку?</translation>
    </message>
    <message>
        <source>The original solution is:</source>
        <translation>Исходное решение было таким:</translation>
    </message>
    <message>
        <source>Start Puzzle</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>The word lists could not be loaded.</source>
        <translation>Не удалось загрузить списки слов.</translation>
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
        <translation>Поздравляем, головоломка решена!</translation>
    </message>
    <message>
        <source>The original solution:</source>
        <translation>Исходное решение:</translation>
    </message>
    <message>
        <source>Your solution:</source>
        <translation>Ваше решение:</translation>
    </message>
    <message>
        <source>Solved in: %1</source>
        <translation>Время решения: %1</translation>
    </message>
    <message numerus="yes">
        <source>Puzzles solved: %n</source>
        <translation>
            <numerusform>Решено головоломок: %n</numerusform>
            <numerusform>Решено головоломок: %n</numerusform>
            <numerusform>Решено головоломок: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Puzzles abandoned: %n</source>
        <translation>
            <numerusform>Брошено головоломок: %n</numerusform>
            <numerusform>Брошено головоломок: %n</numerusform>
            <numerusform>Брошено головоломок: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Tavolk, Version %1</source>
        <translation>Tavolk, версия %1</translation>
    </message>
    <message>
        <source>Tavolk Puzzle Size</source>
        <translation>Tavolk — размер поля</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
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
        <translation>Размер поля</translation>
    </message>
    <message>
        <source>About Tavolk</source>
        <translation>О программе Tavolk</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 Quenmore</source>
        <translation>Copyright (C) 2026 Quenmore</translation>
    </message>
    <message>
        <source>Made by Quenmore</source>
        <translation>Разработчик: Quenmore</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Check for word</source>
        <translation>Проверить слова</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Прошло времени</translation>
    </message>
</context>
</TS>
