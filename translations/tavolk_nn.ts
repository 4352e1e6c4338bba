<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nn">
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see --help)</source>
        <translation>%1: ukjent val «%2» (sjå --help)</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Back</source>
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Fram</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Innhald</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>This page of the manual cannot be shown.</source>
        <translation>Denne sida i handboka kan ikkje visast.</translation>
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
        <translation>&amp;Nei</translation>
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
        <translation>Bruk: Tavolk [Qt-val]
      Tavolk --help | --version

Eit skyvepuslespel med ord. Start det utan val for å spele; alt det kan gjere,
finst i menylinja. Dei vanlege Qt-vala, som -platform NAMN eller -style NAMN,
blir sende vidare til Qt slik dei er.

  --help     vis denne teksten og avslutt
  --version  vis versjonen og avslutt
</translation>
    </message>
    <message>
        <source>Failed to launch help.</source>
        <translation>Klarte ikkje å starte hjelpa.</translation>
    </message>
    <message>
        <source>Your scores and board size could not be saved to
%1

The game goes on, but what changes now may be lost when it ends. Check that the file and its folder can be written and that the disk is not full.</source>
        <translation>Resultata dine og brettstorleiken kunne ikkje lagrast i
%1

Spelet held fram, men det som blir endra no, kan gå tapt når spelet blir avslutta. Sjekk at det går an å skrive til fila og mappa ho ligg i, og at disken ikkje er full.</translation>
    </message>
    <message>
        <source>Your scores and board size cannot be saved: there is no home folder to keep them in.

The game goes on, but what changes now will be lost when it ends.</source>
        <translation>Resultata dine og brettstorleiken kan ikkje lagrast: Det finst inga heimemappe å ha dei i.

Spelet held fram, men det som blir endra no, går tapt når spelet blir avslutta.</translation>
    </message>
    <message>
        <source>empty cell</source>
        <translation>tom rute</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>rad %1, kolonne %2</translation>
    </message>
    <message>
        <source>Board, %1 by %1, %2 at %3</source>
        <translation>Brett, %1 gonger %1, %2 på %3</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Rad %1: %2</translation>
    </message>
    <message>
        <source>Stop Puzzle</source>
        <translation>Gje opp puslespel</translation>
    </message>
    <message>
        <source>Quit this puzzle?</source>
        <translation>Gje opp dette puslespelet?</translation>
    </message>
    <message>
        <source>The original solution is:</source>
        <translation>Den opphavlege løysinga er:</translation>
    </message>
    <message>
        <source>Start Puzzle</source>
        <translation>Start puslespel</translation>
    </message>
    <message>
        <source>The word lists could not be loaded.</source>
        <translation>Ordlistene kunne ikkje lastast inn.</translation>
    </message>
    <message>
        <source>%1 - Yes</source>
        <translation>%1 – ord</translation>
    </message>
    <message>
        <source>%1 - No</source>
        <translation>%1 – ikkje eit ord</translation>
    </message>
    <message>
        <source>Congrats, you solved it!</source>
        <translation>Gratulerer, du løyste det!</translation>
    </message>
    <message>
        <source>The original solution:</source>
        <translation>Den opphavlege løysinga:</translation>
    </message>
    <message>
        <source>Your solution:</source>
        <translation>Løysinga di:</translation>
    </message>
    <message>
        <source>Solved in: %1</source>
        <translation>Løyst på: %1</translation>
    </message>
    <message numerus="yes">
        <source>Puzzles solved: %n</source>
        <translation>
            <numerusform>Løyste puslespel: %n</numerusform>
            <numerusform>Løyste puslespel: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Puzzles abandoned: %n</source>
        <translation>
            <numerusform>Oppgjevne puslespel: %n</numerusform>
            <numerusform>Oppgjevne puslespel: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Tavolk, Version %1</source>
        <translation>Tavolk, versjon %1</translation>
    </message>
    <message>
        <source>Tavolk Puzzle Size</source>
        <translation>Tavolk – Brettstorleik</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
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
        <translation>Brettstorleik</translation>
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
        <translation>Laga av Quenmore</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Innstillingar</translation>
    </message>
    <message>
        <source>Check for word</source>
        <translation>Sjekk ord</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Brukt tid</translation>
    </message>
</context>
</TS>
