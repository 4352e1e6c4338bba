<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see --help)</source>
        <translation>%1: neznámá volba „%2“ (viz --help)</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vpřed</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Obsah</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>This page of the manual cannot be shown.</source>
        <translation>Tuto stránku příručky nelze zobrazit.</translation>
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
        <translation>&amp;Ano</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ne</translation>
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
        <translation>Použití: Tavolk [volby Qt]
         Tavolk --help | --version

Posuvný slovní hlavolam. Ke hře jej spusťte bez voleb; vše, co umí, najdete
v panelu nabídek. Standardní volby Qt, například -platform NÁZEV
nebo -style NÁZEV, se předávají Qt beze změny.

  --help     zobrazí tento text a skončí
  --version  zobrazí verzi a skončí
</translation>
    </message>
    <message>
        <source>Failed to launch help.</source>
        <translation>Nápovědu se nepodařilo otevřít.</translation>
    </message>
    <message>
        <source>Your scores and board size could not be saved to
%1

The game goes on, but what changes now may be lost when it ends. Check that the file and its folder can be written and that the disk is not full.</source>
        <translation>Vaše skóre a&#xa0;velikost hrací plochy se nepodařilo uložit do
%1

Hra pokračuje, ale změny provedené od této chvíle mohou být po jejím ukončení ztraceny. Zkontrolujte, zda lze do souboru a&#xa0;jeho složky zapisovat a&#xa0;zda není disk plný.</translation>
    </message>
    <message>
        <source>Your scores and board size cannot be saved: there is no home folder to keep them in.

The game goes on, but what changes now will be lost when it ends.</source>
        <translation>Vaše skóre a&#xa0;velikost hrací plochy nelze uložit: neexistuje domovská složka, ve které by se daly uchovat.

Hra pokračuje, ale změny provedené od této chvíle budou po jejím ukončení ztraceny.</translation>
    </message>
    <message>
        <source>empty cell</source>
        <translation>prázdné pole</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>řádek %1, sloupec %2</translation>
    </message>
    <message>
        <source>Board, %1 by %1, %2 at %3</source>
        <translation>Hrací plocha, %1 krát %1, %2: %3</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Řádek %1: %2</translation>
    </message>
    <message>
        <source>Stop Puzzle</source>
        <translation>Vzdát se</translation>
    </message>
    <message>
        <source>Quit this puzzle?</source>
        <translation>Vzdát tento hlavolam?</translation>
    </message>
    <message>
        <source>The original solution is:</source>
        <translation>Původní řešení je:</translation>
    </message>
    <message>
        <source>Start Puzzle</source>
        <translation>Nový hlavolam</translation>
    </message>
    <message>
        <source>The word lists could not be loaded.</source>
        <translation>Seznamy slov se nepodařilo načíst.</translation>
    </message>
    <message>
        <source>%1 - Yes</source>
        <translation>%1 – slovo</translation>
    </message>
    <message>
        <source>%1 - No</source>
        <translation>%1 – není slovo</translation>
    </message>
    <message>
        <source>Congrats, you solved it!</source>
        <translation>Gratulujeme, vyřešili jste to!</translation>
    </message>
    <message>
        <source>The original solution:</source>
        <translation>Původní řešení:</translation>
    </message>
    <message>
        <source>Your solution:</source>
        <translation>Vaše řešení:</translation>
    </message>
    <message>
        <source>Solved in: %1</source>
        <translation>Vyřešeno za: %1</translation>
    </message>
    <message numerus="yes">
        <source>Puzzles solved: %n</source>
        <translation>
            <numerusform>Vyřešené hlavolamy: %n</numerusform>
            <numerusform>Vyřešené hlavolamy: %n</numerusform>
            <numerusform>Vyřešené hlavolamy: %n</numerusform>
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
        <translation>Tavolk, verze %1</translation>
    </message>
    <message>
        <source>Tavolk Puzzle Size</source>
        <translation>Tavolk – velikost hrací plochy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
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
        <translation>Velikost hrací plochy</translation>
    </message>
    <message>
        <source>About Tavolk</source>
        <translation>O aplikaci Tavolk</translation>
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
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Check for word</source>
        <translation>Ověřit slova</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Uplynulý čas</translation>
    </message>
</context>
</TS>
