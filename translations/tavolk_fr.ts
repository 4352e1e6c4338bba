<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see --help)</source>
        <translation>%1&#xa0;: option inconnue «&#xa0;%2&#xa0;» (voir --help)</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>This page of the manual cannot be shown.</source>
        <translation>Cette page du manuel ne peut pas être affichée.</translation>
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
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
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
        <translation>Impossible de lancer l’aide.</translation>
    </message>
    <message>
        <source>Your scores and board size could not be saved to
%1

The game goes on, but what changes now may be lost when it ends. Check that the file and its folder can be written and that the disk is not full.</source>
        <translation>Vos scores et la taille du plateau n’ont pas pu être enregistrés dans
%1

Le jeu continue, mais les changements à venir risquent d’être perdus à sa fermeture. Vérifiez que le fichier et son dossier sont accessibles en écriture et que le disque n’est pas plein.</translation>
    </message>
    <message>
        <source>Your scores and board size cannot be saved: there is no home folder to keep them in.

The game goes on, but what changes now will be lost when it ends.</source>
        <translation>Vos scores et la taille du plateau ne peuvent pas être enregistrés&#xa0;: il n’y a pas de dossier personnel où les conserver.

Le jeu continue, mais les changements à venir seront perdus à sa fermeture.</translation>
    </message>
    <message>
        <source>empty cell</source>
        <translation>case vide</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>Board, %1 by %1, %2 at %3</source>
        <translation>Plateau, %1 sur %1, %2 en %3</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Stop Puzzle</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Quit this puzzle?</source>
        <translation>Abandonner ce puzzle&#x202f;?</translation>
    </message>
    <message>
        <source>The original solution is:</source>
        <translation>La solution d’origine est&#xa0;:</translation>
    </message>
    <message>
        <source>Start Puzzle</source>
        <translation>Nouveau puzzle</translation>
    </message>
    <message>
        <source>The word lists could not be loaded.</source>
        <translation>Les listes de mots n’ont pas pu être chargées.</translation>
    </message>
    <message>
        <source>Congrats, you solved it!</source>
        <translation>Bravo, vous l’avez résolu&#x202f;!</translation>
    </message>
    <message>
        <source>The original solution:</source>
        <translation>La solution d’origine&#xa0;:</translation>
    </message>
    <message>
        <source>Your solution:</source>
        <translation>Votre solution&#xa0;:</translation>
    </message>
    <message>
        <source>Solved in: %1</source>
        <translation>Résolu en&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>Puzzles solved: %n</source>
        <translation>
            <numerusform>Puzzles résolus&#xa0;: %n</numerusform>
            <numerusform>Puzzles résolus&#xa0;: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Puzzles abandoned: %n</source>
        <translation>
            <numerusform>Puzzles abandonnés&#xa0;: %n</numerusform>
            <numerusform>Puzzles abandonnés&#xa0;: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Tavolk Puzzle Size</source>
        <translation>Tavolk – Taille du plateau</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Taille du plateau</translation>
    </message>
    <message>
        <source>About Tavolk</source>
        <translation>À propos de Tavolk</translation>
    </message>
    <message>
        <source>Tavolk, Version %1</source>
        <translation>Tavolk, version %1</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 Quenmore</source>
        <translation>Copyright (C) 2026 Quenmore</translation>
    </message>
    <message>
        <source>Made by Quenmore</source>
        <translation>Un jeu de Quenmore</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Check for word</source>
        <translation>Vérifier les mots</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Temps écoulé</translation>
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
        <translation>Utilisation&#xa0;: Tavolk [options de Qt]
              Tavolk --help | --version

Un taquin de mots. Lancez-le sans option pour jouer&#x202f;; toutes ses commandes
sont dans la barre de menus. Les options habituelles de Qt, comme
-platform NOM ou -style NOM, sont transmises telles quelles à Qt.

  --help     afficher cette aide et quitter
  --version  afficher la version et quitter
</translation>
    </message>
    <message>
        <source>%1 - Yes</source>
        <translation>%1 – mot valide</translation>
    </message>
    <message>
        <source>%1 - No</source>
        <translation>%1 – pas un mot</translation>
    </message>
</context>
</TS>
