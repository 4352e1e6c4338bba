<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see --help)</source>
        <translation>%1: nieznana opcja „%2” (zobacz --help)</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Naprzód</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Spis treści</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>This page of the manual cannot be shown.</source>
        <translation>Nie można wyświetlić tej strony podręcznika.</translation>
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
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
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
        <translation>Użycie: Tavolk [opcje Qt]
        Tavolk --help | --version

Słowna łamigłówka z przesuwanymi płytkami. Uruchom ją bez opcji, aby grać;
wszystkie jej polecenia są na pasku menu. Standardowe opcje Qt, takie jak
-platform NAZWA czy -style NAZWA, Qt obsługuje w zwykły sposób.

  --help     wyświetl ten tekst i zakończ
  --version  wyświetl wersję i zakończ
</translation>
    </message>
    <message>
        <source>Failed to launch help.</source>
        <translation>Nie udało się uruchomić pomocy.</translation>
    </message>
    <message>
        <source>Your scores and board size could not be saved to
%1

The game goes on, but what changes now may be lost when it ends. Check that the file and its folder can be written and that the disk is not full.</source>
        <translation>Nie udało się zapisać wyników i rozmiaru planszy w pliku
%1

Gra toczy się dalej, ale to, co zmieni się od teraz, może zostać utracone po jej zamknięciu. Sprawdź, czy plik i jego katalog są dostępne do zapisu i czy dysk nie jest pełny.</translation>
    </message>
    <message>
        <source>Your scores and board size cannot be saved: there is no home folder to keep them in.

The game goes on, but what changes now will be lost when it ends.</source>
        <translation>Nie można zapisać wyników i rozmiaru planszy: brak katalogu domowego, w którym można by je przechowywać.

Gra toczy się dalej, ale to, co zmieni się od teraz, zostanie utracone po jej zamknięciu.</translation>
    </message>
    <message>
        <source>empty cell</source>
        <translation>puste pole</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>wiersz %1, kolumna %2</translation>
    </message>
    <message>
        <source>Board, %1 by %1, %2 at %3</source>
        <translation>Plansza %1 na %1, %2: %3</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Wiersz %1: %2</translation>
    </message>
    <message>
        <source>Stop Puzzle</source>
        <translation>Poddaj się</translation>
    </message>
    <message>
        <source>Quit this puzzle?</source>
        <translation>Poddać się i porzucić tę łamigłówkę?</translation>
    </message>
    <message>
        <source>The original solution is:</source>
        <translation>Pierwotne rozwiązanie to:</translation>
    </message>
    <message>
        <source>Start Puzzle</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>The word lists could not be loaded.</source>
        <translation>Nie udało się wczytać list słów.</translation>
    </message>
    <message>
        <source>%1 - Yes</source>
        <translation>%1 – jest słowem</translation>
    </message>
    <message>
        <source>%1 - No</source>
        <translation>%1 – nie jest słowem</translation>
    </message>
    <message>
        <source>Congrats, you solved it!</source>
        <translation>Gratulacje, łamigłówka rozwiązana!</translation>
    </message>
    <message>
        <source>The original solution:</source>
        <translation>Pierwotne rozwiązanie:</translation>
    </message>
    <message>
        <source>Your solution:</source>
        <translation>Twoje rozwiązanie:</translation>
    </message>
    <message>
        <source>Solved in: %1</source>
        <translation>Czas rozwiązania: %1</translation>
    </message>
    <message numerus="yes">
        <source>Puzzles solved: %n</source>
        <translation>
            <numerusform>Rozwiązane łamigłówki: %n</numerusform>
            <numerusform>Rozwiązane łamigłówki: %n</numerusform>
            <numerusform>Rozwiązane łamigłówki: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Puzzles abandoned: %n</source>
        <translation>
            <numerusform>Porzucone łamigłówki: %n</numerusform>
            <numerusform>Porzucone łamigłówki: %n</numerusform>
            <numerusform>Porzucone łamigłówki: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Tavolk, Version %1</source>
        <translation>Tavolk, wersja %1</translation>
    </message>
    <message>
        <source>Tavolk Puzzle Size</source>
        <translation>Tavolk – rozmiar planszy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>Rozmiar planszy</translation>
    </message>
    <message>
        <source>About Tavolk</source>
        <translation>O programie Tavolk</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 Quenmore</source>
        <translation>Copyright (C) 2026 Quenmore</translation>
    </message>
    <message>
        <source>Made by Quenmore</source>
        <translation>Autor: Quenmore</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Check for word</source>
        <translation>Sprawdź słowa</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Czas gry</translation>
    </message>
</context>
</TS>
