<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see --help)</source>
        <translation>%1: opción desconocida «%2» (consulte --help)</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>This page of the manual cannot be shown.</source>
        <translation>No se puede mostrar esta página del manual.</translation>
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
        <translation>Aceptar</translation>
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
        <translation>Uso: Tavolk [opciones de Qt]
     Tavolk --help | --version

Un rompecabezas de palabras con fichas deslizantes. Ejecútelo sin opciones
para jugar; todo se hace desde su barra de menús. Las opciones habituales
de Qt, como -platform NOMBRE o -style NOMBRE, se pasan a Qt tal cual.

  --help     muestra esta ayuda y sale
  --version  muestra la versión y sale
</translation>
    </message>
    <message>
        <source>Failed to launch help.</source>
        <translation>No se pudo iniciar la ayuda.</translation>
    </message>
    <message>
        <source>Your scores and board size could not be saved to
%1

The game goes on, but what changes now may be lost when it ends. Check that the file and its folder can be written and that the disk is not full.</source>
        <translation>No se han podido guardar sus resultados ni el tamaño del tablero en
%1

El juego continúa, pero los cambios que haga a partir de ahora podrían perderse al salir. Compruebe que se puede escribir en el archivo y en su carpeta, y que el disco no está lleno.</translation>
    </message>
    <message>
        <source>Your scores and board size cannot be saved: there is no home folder to keep them in.

The game goes on, but what changes now will be lost when it ends.</source>
        <translation>No se pueden guardar sus resultados ni el tamaño del tablero: no hay ninguna carpeta personal donde guardarlos.

El juego continúa, pero los cambios que haga a partir de ahora se perderán al salir.</translation>
    </message>
    <message>
        <source>empty cell</source>
        <translation>casilla vacía</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>fila %1, columna %2</translation>
    </message>
    <message>
        <source>Board, %1 by %1, %2 at %3</source>
        <translation>Tablero de %1 por %1, %2 en la %3</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Fila %1: %2</translation>
    </message>
    <message>
        <source>Stop Puzzle</source>
        <translation>Abandonar</translation>
    </message>
    <message>
        <source>Quit this puzzle?</source>
        <translation>¿Abandonar esta partida?</translation>
    </message>
    <message>
        <source>The original solution is:</source>
        <translation>La solución original es:</translation>
    </message>
    <message>
        <source>Start Puzzle</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>The word lists could not be loaded.</source>
        <translation>No se pudieron cargar las listas de palabras.</translation>
    </message>
    <message>
        <source>%1 - Yes</source>
        <translation>%1 – es una palabra</translation>
    </message>
    <message>
        <source>%1 - No</source>
        <translation>%1 – no es una palabra</translation>
    </message>
    <message>
        <source>Congrats, you solved it!</source>
        <translation>¡Felicidades, lo ha resuelto!</translation>
    </message>
    <message>
        <source>The original solution:</source>
        <translation>La solución original:</translation>
    </message>
    <message>
        <source>Your solution:</source>
        <translation>Su solución:</translation>
    </message>
    <message>
        <source>Solved in: %1</source>
        <translation>Resuelto en: %1</translation>
    </message>
    <message numerus="yes">
        <source>Puzzles solved: %n</source>
        <translation>
            <numerusform>Partidas completadas: %n</numerusform>
            <numerusform>Partidas completadas: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Puzzles abandoned: %n</source>
        <translation>
            <numerusform>Partidas abandonadas: %n</numerusform>
            <numerusform>Partidas abandonadas: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Tavolk, Version %1</source>
        <translation>Tavolk, versión %1</translation>
    </message>
    <message>
        <source>Tavolk Puzzle Size</source>
        <translation>Tavolk – Tamaño del tablero</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Tamaño del tablero</translation>
    </message>
    <message>
        <source>About Tavolk</source>
        <translation>Acerca de Tavolk</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 Quenmore</source>
        <translation>Copyright (C) 2026 Quenmore</translation>
    </message>
    <message>
        <source>Made by Quenmore</source>
        <translation>Un juego de Quenmore</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Check for word</source>
        <translation>Comprobar palabras</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Tiempo transcurrido</translation>
    </message>
</context>
</TS>
