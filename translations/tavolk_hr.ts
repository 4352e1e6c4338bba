<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr">
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see --help)</source>
        <translation>%1: nepoznata opcija „%2” (vidi --help)</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Back</source>
        <translation>Natrag</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Naprijed</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sadržaj</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoć</translation>
    </message>
    <message>
        <source>This page of the manual cannot be shown.</source>
        <translation>Ova se stranica priručnika ne može prikazati.</translation>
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
        <translation>&amp;Da</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ne</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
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
        <translation>Uporaba: Tavolk [opcije Qt-a]
         Tavolk --help | --version

Klizna slagalica s riječima. Za igru je pokrenite bez opcija; sve njezine
naredbe nalaze se na traci izbornika. Standardne opcije Qt-a, poput
-platform NAZIV ili -style NAZIV, prosljeđuju se Qt-u nepromijenjene.

  --help     prikaži ovaj tekst i izađi
  --version  prikaži verziju i izađi
</translation>
    </message>
    <message>
        <source>Failed to launch help.</source>
        <translation>Pokretanje pomoći nije uspjelo.</translation>
    </message>
    <message>
        <source>Your scores and board size could not be saved to
%1

The game goes on, but what changes now may be lost when it ends. Check that the file and its folder can be written and that the disk is not full.</source>
        <translation>Vaši rezultati i veličina ploče nisu se mogli spremiti u
%1

Igra se nastavlja, ali ono što se od sada promijeni može se izgubiti pri njezinu zatvaranju. Provjerite može li se pisati u datoteku i njezinu mapu te ima li na disku slobodnog mjesta.</translation>
    </message>
    <message>
        <source>Your scores and board size cannot be saved: there is no home folder to keep them in.

The game goes on, but what changes now will be lost when it ends.</source>
        <translation>Vaši rezultati i veličina ploče ne mogu se spremiti: ne postoji osobna mapa u kojoj bi se čuvali.

Igra se nastavlja, ali ono što se od sada promijeni bit će izgubljeno pri njezinu zatvaranju.</translation>
    </message>
    <message>
        <source>empty cell</source>
        <translation>prazno polje</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>redak %1, stupac %2</translation>
    </message>
    <message>
        <source>Board, %1 by %1, %2 at %3</source>
        <translation>Ploča, %1 puta %1, %2: %3</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Redak %1: %2</translation>
    </message>
    <message>
        <source>Stop Puzzle</source>
        <translation>Odustani od igre</translation>
    </message>
    <message>
        <source>Quit this puzzle?</source>
        <translation>Odustati od ove slagalice?</translation>
    </message>
    <message>
        <source>The original solution is:</source>
        <translation>Izvorno rješenje glasi:</translation>
    </message>
    <message>
        <source>Start Puzzle</source>
        <translation>Nova slagalica</translation>
    </message>
    <message>
        <source>The word lists could not be loaded.</source>
        <translation>Popisi riječi nisu se mogli učitati.</translation>
    </message>
    <message>
        <source>%1 - Yes</source>
        <translation>%1 – riječ</translation>
    </message>
    <message>
        <source>%1 - No</source>
        <translation>%1 – nije riječ</translation>
    </message>
    <message>
        <source>Congrats, you solved it!</source>
        <translation>Čestitamo, riješili ste slagalicu!</translation>
    </message>
    <message>
        <source>The original solution:</source>
        <translation>Izvorno rješenje:</translation>
    </message>
    <message>
        <source>Your solution:</source>
        <translation>Vaše rješenje:</translation>
    </message>
    <message>
        <source>Solved in: %1</source>
        <translation>Riješeno za: %1</translation>
    </message>
    <message numerus="yes">
        <source>Puzzles solved: %n</source>
        <translation>
            <numerusform>Riješene slagalice: %n</numerusform>
            <numerusform>Riješene slagalice: %n</numerusform>
            <numerusform>Riješene slagalice: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Puzzles abandoned: %n</source>
        <translation>
            <numerusform>Napuštene slagalice: %n</numerusform>
            <numerusform>Napuštene slagalice: %n</numerusform>
            <numerusform>Napuštene slagalice: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Tavolk, Version %1</source>
        <translation>Tavolk, verzija %1</translation>
    </message>
    <message>
        <source>Tavolk Puzzle Size</source>
        <translation>Tavolk – veličina ploče</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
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
        <translation>Veličina ploče</translation>
    </message>
    <message>
        <source>About Tavolk</source>
        <translation>O programu Tavolk</translation>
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
        <translation>Postavke</translation>
    </message>
    <message>
        <source>Check for word</source>
        <translation>Provjeri riječi</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoć</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Izađi</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Proteklo vrijeme</translation>
    </message>
</context>
</TS>
