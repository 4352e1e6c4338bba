<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca">
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see --help)</source>
        <translation>%1: opció desconeguda «%2» (vegeu --help)</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Back</source>
        <translation>Enrere</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Endavant</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contingut</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>This page of the manual cannot be shown.</source>
        <translation>No es pot mostrar aquesta pàgina del manual.</translation>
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
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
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
        <translation>Ús: Tavolk [opcions de Qt]
    Tavolk --help | --version

Un trencaclosques de paraules amb fitxes lliscants. Executeu-lo sense opcions
per jugar; tot el que fa és a la barra de menús. Les opcions habituals de Qt,
com ara -platform NOM o -style NOM, es passen a Qt tal qual.

  --help     mostra aquesta ajuda i surt
  --version  mostra la versió i surt
</translation>
    </message>
    <message>
        <source>Failed to launch help.</source>
        <translation>No s&apos;ha pogut iniciar l&apos;ajuda.</translation>
    </message>
    <message>
        <source>Your scores and board size could not be saved to
%1

The game goes on, but what changes now may be lost when it ends. Check that the file and its folder can be written and that the disk is not full.</source>
        <translation>No s&apos;han pogut desar els vostres resultats ni la mida del tauler a
%1

El joc continua, però els canvis que feu a partir d&apos;ara es podrien perdre en sortir. Comproveu que es pugui escriure al fitxer i a la carpeta que el conté, i que el disc no estigui ple.</translation>
    </message>
    <message>
        <source>Your scores and board size cannot be saved: there is no home folder to keep them in.

The game goes on, but what changes now will be lost when it ends.</source>
        <translation>No es poden desar els vostres resultats ni la mida del tauler: no hi ha cap carpeta personal on desar-los.

El joc continua, però els canvis que feu a partir d&apos;ara es perdran en sortir.</translation>
    </message>
    <message>
        <source>empty cell</source>
        <translation>casella buida</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>fila %1, columna %2</translation>
    </message>
    <message>
        <source>Board, %1 by %1, %2 at %3</source>
        <translation>Tauler de %1 per %1, %2 a la %3</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Fila %1: %2</translation>
    </message>
    <message>
        <source>Stop Puzzle</source>
        <translation>Abandona</translation>
    </message>
    <message>
        <source>Quit this puzzle?</source>
        <translation>Voleu abandonar aquesta partida?</translation>
    </message>
    <message>
        <source>The original solution is:</source>
        <translation>La solució original és:</translation>
    </message>
    <message>
        <source>Start Puzzle</source>
        <translation>Partida nova</translation>
    </message>
    <message>
        <source>The word lists could not be loaded.</source>
        <translation>No s&apos;han pogut carregar les llistes de paraules.</translation>
    </message>
    <message>
        <source>%1 - Yes</source>
        <translation>%1 – és una paraula</translation>
    </message>
    <message>
        <source>%1 - No</source>
        <translation>%1 – no és una paraula</translation>
    </message>
    <message>
        <source>Congrats, you solved it!</source>
        <translation>Enhorabona, l&apos;heu resolt!</translation>
    </message>
    <message>
        <source>The original solution:</source>
        <translation>La solució original:</translation>
    </message>
    <message>
        <source>Your solution:</source>
        <translation>La vostra solució:</translation>
    </message>
    <message>
        <source>Solved in: %1</source>
        <translation>Resolt en: %1</translation>
    </message>
    <message numerus="yes">
        <source>Puzzles solved: %n</source>
        <translation>
            <numerusform>Partides completades: %n</numerusform>
            <numerusform>Partides completades: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Puzzles abandoned: %n</source>
        <translation>
            <numerusform>Partides abandonades: %n</numerusform>
            <numerusform>Partides abandonades: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Tavolk, Version %1</source>
        <translation>Tavolk, versió %1</translation>
    </message>
    <message>
        <source>Tavolk Puzzle Size</source>
        <translation>Tavolk – Mida del tauler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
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
        <translation>Mida del tauler</translation>
    </message>
    <message>
        <source>About Tavolk</source>
        <translation>Quant a Tavolk</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 Quenmore</source>
        <translation>Copyright (C) 2026 Quenmore</translation>
    </message>
    <message>
        <source>Made by Quenmore</source>
        <translation>Un joc de Quenmore</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuració</translation>
    </message>
    <message>
        <source>Check for word</source>
        <translation>Comprova paraules</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Surt</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Temps transcorregut</translation>
    </message>
</context>
</TS>
