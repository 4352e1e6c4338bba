<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gd">
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see --help)</source>
        <translation>%1: roghainn neo-aithnichte “%2” (faic --help)</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Back</source>
        <translation>Air ais</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Air adhart</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Clàr-innse</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Cobhair</translation>
    </message>
    <message>
        <source>This page of the manual cannot be shown.</source>
        <translation>Cha ghabh an duilleag seo dhen leabhar-làimhe a shealltainn.</translation>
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
        <translation>&amp;Tha</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Chan eil</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Ceart ma-thà</translation>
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
        <translation>Cleachdadh: Tavolk [roghainnean Qt]
            Tavolk --help | --version

Tòimhseachan fhaclan le leacagan sleamhnach. Cuir gu dol e gun roghainn sam
bith airson cluich; tha gach rud a nì e air bàr a&apos; chlàir-thaice. Thèid
roghainnean àbhaisteach Qt, mar -platform AINM no -style AINM, a chur gu Qt
mar a tha iad.

  --help     seall an teacsa seo is fàg an-seo
  --version  seall an tionndadh is fàg an-seo
</translation>
    </message>
    <message>
        <source>Failed to launch help.</source>
        <translation>Cha b&apos; urrainn dhuinn a&apos; chobhair a chur gu dol.</translation>
    </message>
    <message>
        <source>Your scores and board size could not be saved to
%1

The game goes on, but what changes now may be lost when it ends. Check that the file and its folder can be written and that the disk is not full.</source>
        <translation>Cha b&apos; urrainn dhuinn na sgòran agad is meud a&apos; bhùird a shàbhaladh san fhaidhle
%1

Leanaidh an geama air adhart ach dh&apos;fhaoidte gun tèid na dh&apos;atharraicheas tu a-nis air chall nuair a dhùineas tu e. Dèan cinnteach gun gabh sgrìobhadh san fhaidhle is sa phasgan aige agus nach eil an diosg làn.</translation>
    </message>
    <message>
        <source>Your scores and board size cannot be saved: there is no home folder to keep them in.

The game goes on, but what changes now will be lost when it ends.</source>
        <translation>Cha ghabh na sgòran agad is meud a&apos; bhùird a shàbhaladh: chan eil pasgan dachaigh ann airson an cumail.

Leanaidh an geama air adhart ach thèid na dh&apos;atharraicheas tu a-nis air chall nuair a dhùineas tu e.</translation>
    </message>
    <message>
        <source>empty cell</source>
        <translation>àite falamh</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>ràgh %1, colbh %2</translation>
    </message>
    <message>
        <source>Board, %1 by %1, %2 at %3</source>
        <translation>Bòrd, %1 air %1, %2 aig %3</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Ràgh %1: %2</translation>
    </message>
    <message>
        <source>Stop Puzzle</source>
        <translation>Leig seachad</translation>
    </message>
    <message>
        <source>Quit this puzzle?</source>
        <translation>A bheil thu airson an tòimhseachan seo a leigeil seachad?</translation>
    </message>
    <message>
        <source>The original solution is:</source>
        <translation>Seo am fuasgladh tùsail:</translation>
    </message>
    <message>
        <source>Start Puzzle</source>
        <translation>Tòimhseachan ùr</translation>
    </message>
    <message>
        <source>The word lists could not be loaded.</source>
        <translation>Cha b&apos; urrainn dhuinn na liostaichean fhaclan a luchdadh.</translation>
    </message>
    <message>
        <source>%1 - Yes</source>
        <translation>%1 – facal</translation>
    </message>
    <message>
        <source>%1 - No</source>
        <translation>%1 – chan e facal</translation>
    </message>
    <message>
        <source>Congrats, you solved it!</source>
        <translation>Meal do naidheachd, dh&apos;fhuasgail thu e!</translation>
    </message>
    <message>
        <source>The original solution:</source>
        <translation>Am fuasgladh tùsail:</translation>
    </message>
    <message>
        <source>Your solution:</source>
        <translation>Am fuasgladh agad:</translation>
    </message>
    <message>
        <source>Solved in: %1</source>
        <translation>Ùine an fhuasglaidh: %1</translation>
    </message>
    <message numerus="yes">
        <source>Puzzles solved: %n</source>
        <translation>
            <numerusform>Tòimhseachain air am fuasgladh: %n</numerusform>
            <numerusform>Tòimhseachain air am fuasgladh: %n</numerusform>
            <numerusform>Tòimhseachain air am fuasgladh: %n</numerusform>
            <numerusform>Tòimhseachain air am fuasgladh: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Puzzles abandoned: %n</source>
        <translation>
            <numerusform>Tòimhseachain air an leigeil seachad: %n</numerusform>
            <numerusform>Tòimhseachain air an leigeil seachad: %n</numerusform>
            <numerusform>Tòimhseachain air an leigeil seachad: %n</numerusform>
            <numerusform>Tòimhseachain air an leigeil seachad: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Tavolk, Version %1</source>
        <translation>Tavolk, tionndadh %1</translation>
    </message>
    <message>
        <source>Tavolk Puzzle Size</source>
        <translation>Tavolk – Meud a&apos; bhùird</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Ceart ma-thà</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Sguir dheth</translation>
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
        <translation>Meud a&apos; bhùird</translation>
    </message>
    <message>
        <source>About Tavolk</source>
        <translation>Mu Tavolk</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 Quenmore</source>
        <translation>Còir-lethbhreac (C) 2026 Quenmore</translation>
    </message>
    <message>
        <source>Made by Quenmore</source>
        <translation>Air a dhèanamh le Quenmore</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Roghainnean</translation>
    </message>
    <message>
        <source>Check for word</source>
        <translation>Dearbh faclan</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Cobhair</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Fàg</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Ùine a dh&apos;fhalbh</translation>
    </message>
</context>
</TS>
