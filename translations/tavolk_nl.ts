<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see --help)</source>
        <translation>%1: onbekende optie “%2” (zie --help)</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vooruit</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>This page of the manual cannot be shown.</source>
        <translation>Deze pagina van de handleiding kan niet worden weergegeven.</translation>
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
        <translation>&amp;Nee</translation>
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
        <translation>Gebruik: Tavolk [Qt-opties]
         Tavolk --help | --version

Een schuifpuzzel met woorden. Start zonder opties om te spelen; alles wat het
spel kan, staat in de menubalk. De standaardopties van Qt, zoals
-platform NAAM of -style NAAM, worden ongewijzigd aan Qt doorgegeven.

  --help     deze tekst tonen en afsluiten
  --version  de versie tonen en afsluiten
</translation>
    </message>
    <message>
        <source>Failed to launch help.</source>
        <translation>De handleiding kon niet worden geopend.</translation>
    </message>
    <message>
        <source>Your scores and board size could not be saved to
%1

The game goes on, but what changes now may be lost when it ends. Check that the file and its folder can be written and that the disk is not full.</source>
        <translation>Je scores en de bordgrootte konden niet worden opgeslagen in
%1

Het spel gaat door, maar wat nu verandert, kan verloren gaan wanneer het spel wordt afgesloten. Controleer of er naar het bestand en de map geschreven kan worden en of de schijf niet vol is.</translation>
    </message>
    <message>
        <source>Your scores and board size cannot be saved: there is no home folder to keep them in.

The game goes on, but what changes now will be lost when it ends.</source>
        <translation>Je scores en de bordgrootte kunnen niet worden opgeslagen: er is geen persoonlijke map om ze in te bewaren.

Het spel gaat door, maar wat nu verandert, gaat verloren wanneer het spel wordt afgesloten.</translation>
    </message>
    <message>
        <source>empty cell</source>
        <translation>leeg vak</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>rij %1, kolom %2</translation>
    </message>
    <message>
        <source>Board, %1 by %1, %2 at %3</source>
        <translation>Bord, %1 bij %1, %2 op %3</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Rij %1: %2</translation>
    </message>
    <message>
        <source>Stop Puzzle</source>
        <translation>Opgeven</translation>
    </message>
    <message>
        <source>Quit this puzzle?</source>
        <translation>Deze puzzel opgeven?</translation>
    </message>
    <message>
        <source>The original solution is:</source>
        <translation>De oorspronkelijke oplossing is:</translation>
    </message>
    <message>
        <source>Start Puzzle</source>
        <translation>Puzzel starten</translation>
    </message>
    <message>
        <source>The word lists could not be loaded.</source>
        <translation>De woordenlijsten konden niet worden geladen.</translation>
    </message>
    <message>
        <source>%1 - Yes</source>
        <translation>%1 – woord</translation>
    </message>
    <message>
        <source>%1 - No</source>
        <translation>%1 – geen woord</translation>
    </message>
    <message>
        <source>Congrats, you solved it!</source>
        <translation>Gefeliciteerd, je hebt hem opgelost!</translation>
    </message>
    <message>
        <source>The original solution:</source>
        <translation>De oorspronkelijke oplossing:</translation>
    </message>
    <message>
        <source>Your solution:</source>
        <translation>Jouw oplossing:</translation>
    </message>
    <message>
        <source>Solved in: %1</source>
        <translation>Opgelost in: %1</translation>
    </message>
    <message numerus="yes">
        <source>Puzzles solved: %n</source>
        <translation>
            <numerusform>Opgeloste puzzels: %n</numerusform>
            <numerusform>Opgeloste puzzels: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Puzzles abandoned: %n</source>
        <translation>
            <numerusform>Opgegeven puzzels: %n</numerusform>
            <numerusform>Opgegeven puzzels: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Tavolk, Version %1</source>
        <translation>Tavolk, versie %1</translation>
    </message>
    <message>
        <source>Tavolk Puzzle Size</source>
        <translation>Tavolk – Bordgrootte</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>Bordgrootte</translation>
    </message>
    <message>
        <source>About Tavolk</source>
        <translation>Over Tavolk</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 Quenmore</source>
        <translation>Copyright (C) 2026 Quenmore</translation>
    </message>
    <message>
        <source>Made by Quenmore</source>
        <translation>Gemaakt door Quenmore</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Check for word</source>
        <translation>Woordcontrole</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Verstreken tijd</translation>
    </message>
</context>
</TS>
