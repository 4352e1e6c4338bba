<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see --help)</source>
        <translation>%1: neznáma voľba „%2“ (pozri --help)</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Back</source>
        <translation>Späť</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Dopredu</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Obsah</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomocník</translation>
    </message>
    <message>
        <source>This page of the manual cannot be shown.</source>
        <translation>Túto stránku príručky nemožno zobraziť.</translation>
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
        <translation>Án&amp;o</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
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
        <translation>Použitie: Tavolk [voľby Qt]
          Tavolk --help | --version

Posuvný slovný hlavolam. Ak chcete hrať, spustite ho bez volieb; všetko,
čo dokáže, nájdete na paneli ponúk. Štandardné voľby Qt, napríklad
-platform NÁZOV alebo -style NÁZOV, sa odovzdávajú Qt bez zmeny.

  --help     zobrazí tento text a skončí
  --version  zobrazí verziu a skončí
</translation>
    </message>
    <message>
        <source>Failed to launch help.</source>
        <translation>Pomocníka sa nepodarilo otvoriť.</translation>
    </message>
    <message>
        <source>Your scores and board size could not be saved to
%1

The game goes on, but what changes now may be lost when it ends. Check that the file and its folder can be written and that the disk is not full.</source>
        <translation>Vaše skóre a&#xa0;veľkosť hracej plochy sa nepodarilo uložiť do
%1

Hra pokračuje, ale zmeny vykonané odteraz sa po jej ukončení môžu stratiť. Skontrolujte, či je možné zapisovať do súboru a&#xa0;jeho priečinka a&#xa0;či disk nie je plný.</translation>
    </message>
    <message>
        <source>Your scores and board size cannot be saved: there is no home folder to keep them in.

The game goes on, but what changes now will be lost when it ends.</source>
        <translation>Vaše skóre a&#xa0;veľkosť hracej plochy nemožno uložiť: neexistuje domovský priečinok, kde by sa dali uchovať.

Hra pokračuje, ale zmeny vykonané odteraz sa po jej ukončení stratia.</translation>
    </message>
    <message>
        <source>empty cell</source>
        <translation>prázdne pole</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>riadok %1, stĺpec %2</translation>
    </message>
    <message>
        <source>Board, %1 by %1, %2 at %3</source>
        <translation>Hracia plocha, %1 krát %1, %2: %3</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Riadok %1: %2</translation>
    </message>
    <message>
        <source>Stop Puzzle</source>
        <translation>Vzdať sa</translation>
    </message>
    <message>
        <source>Quit this puzzle?</source>
        <translation>Vzdať tento hlavolam?</translation>
    </message>
    <message>
        <source>The original solution is:</source>
        <translation>Pôvodné riešenie je:</translation>
    </message>
    <message>
        <source>Start Puzzle</source>
        <translation>Nový hlavolam</translation>
    </message>
    <message>
        <source>The word lists could not be loaded.</source>
        <translation>Zoznamy slov sa nepodarilo načítať.</translation>
    </message>
    <message>
        <source>%1 - Yes</source>
        <translation>%1 – slovo</translation>
    </message>
    <message>
        <source>%1 - No</source>
        <translation>%1 – nie je slovo</translation>
    </message>
    <message>
        <source>Congrats, you solved it!</source>
        <translation>Gratulujeme, vyriešili ste to!</translation>
    </message>
    <message>
        <source>The original solution:</source>
        <translation>Pôvodné riešenie:</translation>
    </message>
    <message>
        <source>Your solution:</source>
        <translation>Vaše riešenie:</translation>
    </message>
    <message>
        <source>Solved in: %1</source>
        <translation>Vyriešené za: %1</translation>
    </message>
    <message numerus="yes">
        <source>Puzzles solved: %n</source>
        <translation>
            <numerusform>Vyriešené hlavolamy: %n</numerusform>
            <numerusform>Vyriešené hlavolamy: %n</numerusform>
            <numerusform>Vyriešené hlavolamy: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Puzzles abandoned: %n</source>
        <translation>
            <numerusform>Vzdané hlavolamy: %n</numerusform>
            <numerusform>Vzdané hlavolamy: %n</numerusform>
            <numerusform>Vzdané hlavolamy: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Tavolk, Version %1</source>
        <translation>Tavolk, verzia %1</translation>
    </message>
    <message>
        <source>Tavolk Puzzle Size</source>
        <translation>Tavolk – veľkosť hracej plochy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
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
        <translation>Veľkosť hracej plochy</translation>
    </message>
    <message>
        <source>About Tavolk</source>
        <translation>O aplikácii Tavolk</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 Quenmore</source>
        <translation>Copyright (C) 2026 Quenmore</translation>
    </message>
    <message>
        <source>Made by Quenmore</source>
        <translation>Autor: Quenmore</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavenia</translation>
    </message>
    <message>
        <source>Check for word</source>
        <translation>Overiť slová</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomocník</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ukončiť</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Uplynulý čas</translation>
    </message>
</context>
</TS>
