<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see --help)</source>
        <translation>%1: tuntematon valitsin ”%2” (katso --help)</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Back</source>
        <translation>Takaisin</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Eteenpäin</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sisällys</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ohje</translation>
    </message>
    <message>
        <source>This page of the manual cannot be shown.</source>
        <translation>Tätä ohjekirjan sivua ei voi näyttää.</translation>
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
        <translation>&amp;Kyllä</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ei</translation>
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
        <translation>Käyttö: Tavolk [Qt-valitsimet]
        Tavolk --help | --version

Sanojen liukupalapeli. Pelaa käynnistämällä se ilman valitsimia; kaikki pelin
toiminnot ovat valikkorivillä. Qt:n tavalliset valitsimet, kuten
-platform NIMI tai -style NIMI, välitetään Qt:lle sellaisinaan.

  --help     näytä tämä ohje ja lopeta
  --version  näytä versio ja lopeta
</translation>
    </message>
    <message>
        <source>Failed to launch help.</source>
        <translation>Ohjeen avaaminen epäonnistui.</translation>
    </message>
    <message>
        <source>Your scores and board size could not be saved to
%1

The game goes on, but what changes now may be lost when it ends. Check that the file and its folder can be written and that the disk is not full.</source>
        <translation>Tuloksiasi ja pelilaudan kokoa ei voitu tallentaa tiedostoon
%1

Peli jatkuu, mutta nyt tehtävät muutokset voivat kadota, kun peli suljetaan. Tarkista, että tiedostoon ja sen kansioon voi kirjoittaa ja ettei levy ole täynnä.</translation>
    </message>
    <message>
        <source>Your scores and board size cannot be saved: there is no home folder to keep them in.

The game goes on, but what changes now will be lost when it ends.</source>
        <translation>Tuloksiasi ja pelilaudan kokoa ei voi tallentaa: niiden säilyttämiseen ei ole kotikansiota.

Peli jatkuu, mutta nyt tehtävät muutokset katoavat, kun peli suljetaan.</translation>
    </message>
    <message>
        <source>empty cell</source>
        <translation>tyhjä ruutu</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>rivi %1, sarake %2</translation>
    </message>
    <message>
        <source>Board, %1 by %1, %2 at %3</source>
        <translation>Pelilauta, %1 kertaa %1, %2: %3</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Rivi %1: %2</translation>
    </message>
    <message>
        <source>Stop Puzzle</source>
        <translation>Luovuta pulma</translation>
    </message>
    <message>
        <source>Quit this puzzle?</source>
        <translation>Luovutetaanko tämä pulma?</translation>
    </message>
    <message>
        <source>The original solution is:</source>
        <translation>Alkuperäinen ratkaisu on:</translation>
    </message>
    <message>
        <source>Start Puzzle</source>
        <translation>Aloita pulma</translation>
    </message>
    <message>
        <source>The word lists could not be loaded.</source>
        <translation>Sanalistoja ei voitu ladata.</translation>
    </message>
    <message>
        <source>%1 - Yes</source>
        <translation>%1 – sana</translation>
    </message>
    <message>
        <source>%1 - No</source>
        <translation>%1 – ei sana</translation>
    </message>
    <message>
        <source>Congrats, you solved it!</source>
        <translation>Onnittelut, ratkaisit pulman!</translation>
    </message>
    <message>
        <source>The original solution:</source>
        <translation>Alkuperäinen ratkaisu:</translation>
    </message>
    <message>
        <source>Your solution:</source>
        <translation>Sinun ratkaisusi:</translation>
    </message>
    <message>
        <source>Solved in: %1</source>
        <translation>Ratkaisuaika: %1</translation>
    </message>
    <message numerus="yes">
        <source>Puzzles solved: %n</source>
        <translation>
            <numerusform>Ratkaistut pulmat: %n</numerusform>
            <numerusform>Ratkaistut pulmat: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Puzzles abandoned: %n</source>
        <translation>
            <numerusform>Luovutetut pulmat: %n</numerusform>
            <numerusform>Luovutetut pulmat: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Tavolk, Version %1</source>
        <translation>Tavolk, versio %1</translation>
    </message>
    <message>
        <source>Tavolk Puzzle Size</source>
        <translation>Tavolk – Pelilaudan koko</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peru</translation>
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
        <translation>Pelilaudan koko</translation>
    </message>
    <message>
        <source>About Tavolk</source>
        <translation>Tietoja Tavolkista</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 Quenmore</source>
        <translation>Copyright (C) 2026 Quenmore</translation>
    </message>
    <message>
        <source>Made by Quenmore</source>
        <translation>Tekijä: Quenmore</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Check for word</source>
        <translation>Tarkista sanat</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ohje</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Kulunut aika</translation>
    </message>
</context>
</TS>
