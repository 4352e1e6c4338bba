<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see --help)</source>
        <translation>%1: ukendt tilvalg »%2« (se --help)</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Back</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Frem</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Indhold</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>This page of the manual cannot be shown.</source>
        <translation>Denne side i håndbogen kan ikke vises.</translation>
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
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nej</translation>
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
        <translation>Brug: Tavolk [Qt-tilvalg]
      Tavolk --help | --version

Et skydepuslespil med ord. Start det uden tilvalg for at spille; alt, hvad
det kan, findes i menulinjen. Qt&apos;s almindelige tilvalg, såsom -platform NAVN
eller -style NAVN, videregives uændret til Qt.

  --help     vis denne tekst og afslut
  --version  vis versionen og afslut
</translation>
    </message>
    <message>
        <source>Failed to launch help.</source>
        <translation>Hjælpen kunne ikke startes.</translation>
    </message>
    <message>
        <source>Your scores and board size could not be saved to
%1

The game goes on, but what changes now may be lost when it ends. Check that the file and its folder can be written and that the disk is not full.</source>
        <translation>Dine resultater og brætstørrelsen kunne ikke gemmes i
%1

Spillet fortsætter, men det, der ændres nu, kan gå tabt, når det afsluttes. Kontrollér, at der kan skrives til filen og dens mappe, og at disken ikke er fuld.</translation>
    </message>
    <message>
        <source>Your scores and board size cannot be saved: there is no home folder to keep them in.

The game goes on, but what changes now will be lost when it ends.</source>
        <translation>Dine resultater og brætstørrelsen kan ikke gemmes: Der er ingen hjemmemappe at gemme dem i.

Spillet fortsætter, men det, der ændres nu, går tabt, når det afsluttes.</translation>
    </message>
    <message>
        <source>empty cell</source>
        <translation>tomt felt</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>række %1, kolonne %2</translation>
    </message>
    <message>
        <source>Board, %1 by %1, %2 at %3</source>
        <translation>Bræt, %1 gange %1, %2 i %3</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Række %1: %2</translation>
    </message>
    <message>
        <source>Stop Puzzle</source>
        <translation>Opgiv puslespil</translation>
    </message>
    <message>
        <source>Quit this puzzle?</source>
        <translation>Opgiv dette puslespil?</translation>
    </message>
    <message>
        <source>The original solution is:</source>
        <translation>Den oprindelige løsning er:</translation>
    </message>
    <message>
        <source>Start Puzzle</source>
        <translation>Start puslespil</translation>
    </message>
    <message>
        <source>The word lists could not be loaded.</source>
        <translation>Ordlisterne kunne ikke indlæses.</translation>
    </message>
    <message>
        <source>%1 - Yes</source>
        <translation>%1 – ord</translation>
    </message>
    <message>
        <source>%1 - No</source>
        <translation>%1 – ikke et ord</translation>
    </message>
    <message>
        <source>Congrats, you solved it!</source>
        <translation>Tillykke, du har løst det!</translation>
    </message>
    <message>
        <source>The original solution:</source>
        <translation>Den oprindelige løsning:</translation>
    </message>
    <message>
        <source>Your solution:</source>
        <translation>Din løsning:</translation>
    </message>
    <message>
        <source>Solved in: %1</source>
        <translation>Løst på: %1</translation>
    </message>
    <message numerus="yes">
        <source>Puzzles solved: %n</source>
        <translation>
            <numerusform>Løste puslespil: %n</numerusform>
            <numerusform>Løste puslespil: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Puzzles abandoned: %n</source>
        <translation>
            <numerusform>Opgivne puslespil: %n</numerusform>
            <numerusform>Opgivne puslespil: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Tavolk, Version %1</source>
        <translation>Tavolk, version %1</translation>
    </message>
    <message>
        <source>Tavolk Puzzle Size</source>
        <translation>Tavolk – Brætstørrelse</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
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
        <translation>Brætstørrelse</translation>
    </message>
    <message>
        <source>About Tavolk</source>
        <translation>Om Tavolk</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 Quenmore</source>
        <translation>Copyright (C) 2026 Quenmore</translation>
    </message>
    <message>
        <source>Made by Quenmore</source>
        <translation>Lavet af Quenmore</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Check for word</source>
        <translation>Tjek ord</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Forløbet tid</translation>
    </message>
</context>
</TS>
