<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see --help)</source>
        <translation>%1: opzione sconosciuta «%2» (vedere --help)</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommario</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>This page of the manual cannot be shown.</source>
        <translation>Impossibile mostrare questa pagina del manuale.</translation>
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
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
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
        <translation>Uso: Tavolk [opzioni di Qt]
     Tavolk --help | --version

Un puzzle di parole a tessere scorrevoli. Avviarlo senza opzioni per giocare;
tutto ciò che fa si trova nella barra dei menu. Le opzioni standard di Qt,
come -platform NOME o -style NOME, vengono passate a Qt così come sono.

  --help     mostra questo aiuto ed esce
  --version  mostra la versione ed esce
</translation>
    </message>
    <message>
        <source>Failed to launch help.</source>
        <translation>Impossibile avviare la guida.</translation>
    </message>
    <message>
        <source>Your scores and board size could not be saved to
%1

The game goes on, but what changes now may be lost when it ends. Check that the file and its folder can be written and that the disk is not full.</source>
        <translation>Impossibile salvare i risultati e le dimensioni della griglia in
%1

Il gioco continua, ma le modifiche da ora in poi potrebbero andare perse all&apos;uscita. Verificare che il file e la sua cartella siano scrivibili e che il disco non sia pieno.</translation>
    </message>
    <message>
        <source>Your scores and board size cannot be saved: there is no home folder to keep them in.

The game goes on, but what changes now will be lost when it ends.</source>
        <translation>Impossibile salvare i risultati e le dimensioni della griglia: non esiste una cartella personale in cui conservarli.

Il gioco continua, ma le modifiche da ora in poi andranno perse all&apos;uscita.</translation>
    </message>
    <message>
        <source>empty cell</source>
        <translation>casella vuota</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>riga %1, colonna %2</translation>
    </message>
    <message>
        <source>Board, %1 by %1, %2 at %3</source>
        <translation>Griglia %1 per %1, %2 nella %3</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Riga %1: %2</translation>
    </message>
    <message>
        <source>Stop Puzzle</source>
        <translation>Abbandona</translation>
    </message>
    <message>
        <source>Quit this puzzle?</source>
        <translation>Abbandonare questo puzzle?</translation>
    </message>
    <message>
        <source>The original solution is:</source>
        <translation>La soluzione originale è:</translation>
    </message>
    <message>
        <source>Start Puzzle</source>
        <translation>Avvia puzzle</translation>
    </message>
    <message>
        <source>The word lists could not be loaded.</source>
        <translation>Impossibile caricare gli elenchi di parole.</translation>
    </message>
    <message>
        <source>%1 - Yes</source>
        <translation>%1 – è una parola</translation>
    </message>
    <message>
        <source>%1 - No</source>
        <translation>%1 – non è una parola</translation>
    </message>
    <message>
        <source>Congrats, you solved it!</source>
        <translation>Complimenti, l&apos;hai risolto!</translation>
    </message>
    <message>
        <source>The original solution:</source>
        <translation>La soluzione originale:</translation>
    </message>
    <message>
        <source>Your solution:</source>
        <translation>La tua soluzione:</translation>
    </message>
    <message>
        <source>Solved in: %1</source>
        <translation>Risolto in: %1</translation>
    </message>
    <message numerus="yes">
        <source>Puzzles solved: %n</source>
        <translation>
            <numerusform>Puzzle risolti: %n</numerusform>
            <numerusform>Puzzle risolti: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Puzzles abandoned: %n</source>
        <translation>
            <numerusform>Puzzle abbandonati: %n</numerusform>
            <numerusform>Puzzle abbandonati: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Tavolk, Version %1</source>
        <translation>Tavolk, versione %1</translation>
    </message>
    <message>
        <source>Tavolk Puzzle Size</source>
        <translation>Tavolk – Dimensioni griglia</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Dimensioni griglia</translation>
    </message>
    <message>
        <source>About Tavolk</source>
        <translation>Informazioni su Tavolk</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 Quenmore</source>
        <translation>Copyright (C) 2026 Quenmore</translation>
    </message>
    <message>
        <source>Made by Quenmore</source>
        <translation>Un gioco di Quenmore</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Check for word</source>
        <translation>Verifica parole</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Tempo trascorso</translation>
    </message>
</context>
</TS>
