<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see --help)</source>
        <translation>%1: unbekannte Option „%2“ (siehe --help)</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>This page of the manual cannot be shown.</source>
        <translation>Diese Seite des Handbuchs kann nicht angezeigt werden.</translation>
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
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Tavolk</name>
    <message>
        <source>Failed to launch help.</source>
        <translation>Die Hilfe konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Your scores and board size could not be saved to
%1

The game goes on, but what changes now may be lost when it ends. Check that the file and its folder can be written and that the disk is not full.</source>
        <translation>Ihre Ergebnisse und die Spielfeldgröße konnten nicht in
%1
gespeichert werden.

Das Spiel geht weiter, aber was sich jetzt ändert, kann beim Beenden verloren gehen. Prüfen Sie, ob die Datei und ihr Ordner beschreibbar sind und ob der Datenträger voll ist.</translation>
    </message>
    <message>
        <source>Your scores and board size cannot be saved: there is no home folder to keep them in.

The game goes on, but what changes now will be lost when it ends.</source>
        <translation>Ihre Ergebnisse und die Spielfeldgröße können nicht gespeichert werden: Es gibt keinen persönlichen Ordner, in dem sie abgelegt werden könnten.

Das Spiel geht weiter, aber was sich jetzt ändert, geht beim Beenden verloren.</translation>
    </message>
    <message>
        <source>empty cell</source>
        <translation>leeres Feld</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>Board, %1 by %1, %2 at %3</source>
        <translation>Spielfeld, %1 mal %1, %2 in %3</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Stop Puzzle</source>
        <translation>Rätsel aufgeben</translation>
    </message>
    <message>
        <source>Quit this puzzle?</source>
        <translation>Dieses Rätsel aufgeben?</translation>
    </message>
    <message>
        <source>The original solution is:</source>
        <translation>Die ursprüngliche Lösung lautet:</translation>
    </message>
    <message>
        <source>Start Puzzle</source>
        <translation>Rätsel starten</translation>
    </message>
    <message>
        <source>The word lists could not be loaded.</source>
        <translation>Die Wortlisten konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>Congrats, you solved it!</source>
        <translation>Glückwunsch, Sie haben es gelöst!</translation>
    </message>
    <message>
        <source>The original solution:</source>
        <translation>Die ursprüngliche Lösung:</translation>
    </message>
    <message>
        <source>Your solution:</source>
        <translation>Ihre Lösung:</translation>
    </message>
    <message>
        <source>Solved in: %1</source>
        <translation>Gelöst in: %1</translation>
    </message>
    <message numerus="yes">
        <source>Puzzles solved: %n</source>
        <translation>
            <numerusform>Gelöste Rätsel: %n</numerusform>
            <numerusform>Gelöste Rätsel: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Puzzles abandoned: %n</source>
        <translation>
            <numerusform>Aufgegebene Rätsel: %n</numerusform>
            <numerusform>Aufgegebene Rätsel: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Tavolk Puzzle Size</source>
        <translation>Tavolk – Spielfeldgröße</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Spielfeldgröße</translation>
    </message>
    <message>
        <source>About Tavolk</source>
        <translation>Über Tavolk</translation>
    </message>
    <message>
        <source>Tavolk, Version %1</source>
        <translation>Tavolk, Version %1</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 Quenmore</source>
        <translation>Copyright (C) 2026 Quenmore</translation>
    </message>
    <message>
        <source>Made by Quenmore</source>
        <translation>Ein Spiel von Quenmore</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Check for word</source>
        <translation>Wörter prüfen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Verstrichene Zeit</translation>
    </message>
    <message>
        <source>Usage: Tavolk [Qt options]
       Tavolk --help | --version

A sliding-tile word puzzle. Start it without options to play; everything
it does is on its menu bar. Qt&apos;s standard options, such as -platform NAME
or -style NAME, are taken as Qt takes them.

  --help     show this text and exit
  --version  show the version and exit
</source>
        <translation>Aufruf: Tavolk [Qt-Optionen]
        Tavolk --help | --version

Ein Schiebepuzzle mit Wörtern. Starten Sie es ohne Optionen, um zu spielen;
alles, was es kann, steht in seiner Menüleiste. Die üblichen Qt-Optionen wie
-platform NAME oder -style NAME werden unverändert an Qt weitergegeben.

  --help     diese Hilfe anzeigen und beenden
  --version  Versionsinformation anzeigen und beenden
</translation>
    </message>
    <message>
        <source>%1 - Yes</source>
        <translation>%1 – Wort</translation>
    </message>
    <message>
        <source>%1 - No</source>
        <translation>%1 – kein Wort</translation>
    </message>
</context>
</TS>
