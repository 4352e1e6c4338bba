<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv">
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see --help)</source>
        <translation>%1: nezināma opcija „%2“ (skatiet --help)</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Back</source>
        <translation>Atpakaļ</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Uz priekšu</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Saturs</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Palīdzība</translation>
    </message>
    <message>
        <source>This page of the manual cannot be shown.</source>
        <translation>Šo rokasgrāmatas lapu nevar parādīt.</translation>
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
        <translation>&amp;Jā</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nē</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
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
        <translation>Lietošana: Tavolk [Qt opcijas]
           Tavolk --help | --version

Vārdu mīkla ar bīdāmām plāksnītēm. Lai spēlētu, palaidiet to bez opcijām;
visas tās komandas ir izvēļņu joslā. Qt standarta opcijas, piemēram,
-platform NOSAUKUMS vai -style NOSAUKUMS, Qt apstrādā kā parasti.

  --help     parādīt šo tekstu un iziet
  --version  parādīt versiju un iziet
</translation>
    </message>
    <message>
        <source>Failed to launch help.</source>
        <translation>Neizdevās palaist palīdzību.</translation>
    </message>
    <message>
        <source>Your scores and board size could not be saved to
%1

The game goes on, but what changes now may be lost when it ends. Check that the file and its folder can be written and that the disk is not full.</source>
        <translation>Jūsu rezultātus un laukuma izmēru neizdevās saglabāt failā
%1

Spēle turpinās, bet tas, kas mainīsies no šī brīža, var zust, kad tā beigsies. Pārbaudiet, vai failā un tā mapē var rakstīt un vai disks nav pilns.</translation>
    </message>
    <message>
        <source>Your scores and board size cannot be saved: there is no home folder to keep them in.

The game goes on, but what changes now will be lost when it ends.</source>
        <translation>Jūsu rezultātus un laukuma izmēru nevar saglabāt: nav mājas mapes, kur tos glabāt.

Spēle turpinās, bet tas, kas mainīsies no šī brīža, zudīs, kad tā beigsies.</translation>
    </message>
    <message>
        <source>empty cell</source>
        <translation>tukšā rūtiņa</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>%1. rinda, %2. kolonna</translation>
    </message>
    <message>
        <source>Board, %1 by %1, %2 at %3</source>
        <translation>Laukums %1 reiz %1, %2: %3</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>%1. rinda: %2</translation>
    </message>
    <message>
        <source>Stop Puzzle</source>
        <translation>Padoties</translation>
    </message>
    <message>
        <source>Quit this puzzle?</source>
        <translation>Padoties un pamest šo mīklu?</translation>
    </message>
    <message>
        <source>The original solution is:</source>
        <translation>Sākotnējais atrisinājums ir šāds:</translation>
    </message>
    <message>
        <source>Start Puzzle</source>
        <translation>Jauna mīkla</translation>
    </message>
    <message>
        <source>The word lists could not be loaded.</source>
        <translation>Neizdevās ielādēt vārdu sarakstus.</translation>
    </message>
    <message>
        <source>%1 - Yes</source>
        <translation>%1 – ir vārds</translation>
    </message>
    <message>
        <source>%1 - No</source>
        <translation>%1 – nav vārds</translation>
    </message>
    <message>
        <source>Congrats, you solved it!</source>
        <translation>Apsveicam, mīkla atrisināta!</translation>
    </message>
    <message>
        <source>The original solution:</source>
        <translation>Sākotnējais atrisinājums:</translation>
    </message>
    <message>
        <source>Your solution:</source>
        <translation>Jūsu atrisinājums:</translation>
    </message>
    <message>
        <source>Solved in: %1</source>
        <translation>Atrisināšanas laiks: %1</translation>
    </message>
    <message numerus="yes">
        <source>Puzzles solved: %n</source>
        <translation>
            <numerusform>Atrisinātās mīklas: %n</numerusform>
            <numerusform>Atrisinātās mīklas: %n</numerusform>
            <numerusform>Atrisinātās mīklas: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Puzzles abandoned: %n</source>
        <translation>
            <numerusform>Pamestās mīklas: %n</numerusform>
            <numerusform>Pamestās mīklas: %n</numerusform>
            <numerusform>Pamestās mīklas: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Tavolk, Version %1</source>
        <translation>Tavolk, versija %1</translation>
    </message>
    <message>
        <source>Tavolk Puzzle Size</source>
        <translation>Tavolk – laukuma izmērs</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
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
        <translation>Laukuma izmērs</translation>
    </message>
    <message>
        <source>About Tavolk</source>
        <translation>Par Tavolk</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 Quenmore</source>
        <translation>Copyright (C) 2026 Quenmore</translation>
    </message>
    <message>
        <source>Made by Quenmore</source>
        <translation>Autors: Quenmore</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Iestatījumi</translation>
    </message>
    <message>
        <source>Check for word</source>
        <translation>Pārbaudīt vārdus</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Palīdzība</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Iziet</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Pagājušais laiks</translation>
    </message>
</context>
</TS>
