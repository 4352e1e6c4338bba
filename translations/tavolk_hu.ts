<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see --help)</source>
        <translation>%1: ismeretlen kapcsoló: „%2” (lásd: --help)</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Back</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Előre</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Tartalom</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>This page of the manual cannot be shown.</source>
        <translation>A kézikönyv ezen oldala nem jeleníthető meg.</translation>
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
        <translation>&amp;Igen</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nem</translation>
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
        <translation>Használat: Tavolk [Qt-kapcsolók]
           Tavolk --help | --version

Tologatós szókirakó. A játékhoz indítsa kapcsolók nélkül; minden funkciója
a menüsorban érhető el. A Qt szabványos kapcsolóit, például -platform NÉV
vagy -style NÉV, változatlanul a Qt kapja meg.

  --help     ennek a súgónak a megjelenítése és kilépés
  --version  a verzió megjelenítése és kilépés
</translation>
    </message>
    <message>
        <source>Failed to launch help.</source>
        <translation>Nem sikerült elindítani a súgót.</translation>
    </message>
    <message>
        <source>Your scores and board size could not be saved to
%1

The game goes on, but what changes now may be lost when it ends. Check that the file and its folder can be written and that the disk is not full.</source>
        <translation>Az eredményeit és a táblaméretet nem sikerült menteni ide:
%1

A játék folytatódik, de ami ezután változik, kilépéskor elveszhet. Ellenőrizze, hogy a fájl és a mappája írható-e, és hogy nincs-e tele a lemez.</translation>
    </message>
    <message>
        <source>Your scores and board size cannot be saved: there is no home folder to keep them in.

The game goes on, but what changes now will be lost when it ends.</source>
        <translation>Az eredményei és a táblaméret nem menthetők: nincs saját mappa, ahol tárolni lehetne őket.

A játék folytatódik, de ami ezután változik, kilépéskor elvész.</translation>
    </message>
    <message>
        <source>empty cell</source>
        <translation>üres mező</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>%1. sor, %2. oszlop</translation>
    </message>
    <message>
        <source>Board, %1 by %1, %2 at %3</source>
        <translation>Tábla, %1 × %1, %2: %3</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>%1. sor: %2</translation>
    </message>
    <message>
        <source>Stop Puzzle</source>
        <translation>Feladás</translation>
    </message>
    <message>
        <source>Quit this puzzle?</source>
        <translation>Feladja ezt a rejtvényt?</translation>
    </message>
    <message>
        <source>The original solution is:</source>
        <translation>Az eredeti megoldás a következő:</translation>
    </message>
    <message>
        <source>Start Puzzle</source>
        <translation>Új rejtvény</translation>
    </message>
    <message>
        <source>The word lists could not be loaded.</source>
        <translation>Nem sikerült betölteni a szólistákat.</translation>
    </message>
    <message>
        <source>%1 - Yes</source>
        <translation>%1 – szó</translation>
    </message>
    <message>
        <source>%1 - No</source>
        <translation>%1 – nem szó</translation>
    </message>
    <message>
        <source>Congrats, you solved it!</source>
        <translation>Gratulálunk, megoldotta!</translation>
    </message>
    <message>
        <source>The original solution:</source>
        <translation>Az eredeti megoldás:</translation>
    </message>
    <message>
        <source>Your solution:</source>
        <translation>Az Ön megoldása:</translation>
    </message>
    <message>
        <source>Solved in: %1</source>
        <translation>Megoldási idő: %1</translation>
    </message>
    <message numerus="yes">
        <source>Puzzles solved: %n</source>
        <translation>
            <numerusform>Megoldott rejtvények: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Puzzles abandoned: %n</source>
        <translation>
            <numerusform>Feladott rejtvények: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Tavolk, Version %1</source>
        <translation>Tavolk, verzió: %1</translation>
    </message>
    <message>
        <source>Tavolk Puzzle Size</source>
        <translation>Tavolk – táblaméret</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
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
        <translation>Táblaméret</translation>
    </message>
    <message>
        <source>About Tavolk</source>
        <translation>A Tavolk névjegye</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 Quenmore</source>
        <translation>Copyright (C) 2026 Quenmore</translation>
    </message>
    <message>
        <source>Made by Quenmore</source>
        <translation>Készítette: Quenmore</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Check for word</source>
        <translation>Szavak ellenőrzése</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Eltelt idő</translation>
    </message>
</context>
</TS>
