<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see --help)</source>
        <translation>%1: bilinmeyen seçenek “%2” (bkz. --help)</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>İçindekiler</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>This page of the manual cannot be shown.</source>
        <translation>Kılavuzun bu sayfası gösterilemiyor.</translation>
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
        <translation>&amp;Evet</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Hayır</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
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
        <translation>Kullanım: Tavolk [Qt seçenekleri]
          Tavolk --help | --version

Kaydırmalı harf taşlarıyla oynanan bir kelime bulmacası. Oynamak için
seçeneksiz başlatın; yaptığı her şey menü çubuğundadır. -platform AD veya
-style AD gibi standart Qt seçenekleri Qt&apos;ye olduğu gibi iletilir.

  --help     bu metni göster ve çık
  --version  sürümü göster ve çık
</translation>
    </message>
    <message>
        <source>Failed to launch help.</source>
        <translation>Yardım başlatılamadı.</translation>
    </message>
    <message>
        <source>Your scores and board size could not be saved to
%1

The game goes on, but what changes now may be lost when it ends. Check that the file and its folder can be written and that the disk is not full.</source>
        <translation>Sonuçlarınız ve tahta boyutu şuraya kaydedilemedi:
%1

Oyun sürüyor, ancak bundan sonraki değişiklikler oyun kapandığında kaybolabilir. Dosyanın ve klasörünün yazılabilir olduğunu ve diskin dolu olmadığını denetleyin.</translation>
    </message>
    <message>
        <source>Your scores and board size cannot be saved: there is no home folder to keep them in.

The game goes on, but what changes now will be lost when it ends.</source>
        <translation>Sonuçlarınız ve tahta boyutu kaydedilemiyor: bunları saklayacak bir ev klasörü yok.

Oyun sürüyor, ancak bundan sonraki değişiklikler oyun kapandığında kaybolacak.</translation>
    </message>
    <message>
        <source>empty cell</source>
        <translation>boş hücre</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>satır %1, sütun %2</translation>
    </message>
    <message>
        <source>Board, %1 by %1, %2 at %3</source>
        <translation>Tahta, %1 × %1, %2: %3</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Satır %1: %2</translation>
    </message>
    <message>
        <source>Stop Puzzle</source>
        <translation>Pes Et</translation>
    </message>
    <message>
        <source>Quit this puzzle?</source>
        <translation>Bu bulmacadan vazgeçilsin mi?</translation>
    </message>
    <message>
        <source>The original solution is:</source>
        <translation>Asıl çözüm şuydu:</translation>
    </message>
    <message>
        <source>Start Puzzle</source>
        <translation>Bulmaca Başlat</translation>
    </message>
    <message>
        <source>The word lists could not be loaded.</source>
        <translation>Kelime listeleri yüklenemedi.</translation>
    </message>
    <message>
        <source>%1 - Yes</source>
        <translation>%1 – kelime</translation>
    </message>
    <message>
        <source>%1 - No</source>
        <translation>%1 – kelime değil</translation>
    </message>
    <message>
        <source>Congrats, you solved it!</source>
        <translation>Tebrikler, bulmacayı çözdünüz!</translation>
    </message>
    <message>
        <source>The original solution:</source>
        <translation>Asıl çözüm:</translation>
    </message>
    <message>
        <source>Your solution:</source>
        <translation>Çözümünüz:</translation>
    </message>
    <message>
        <source>Solved in: %1</source>
        <translation>Çözüm süresi: %1</translation>
    </message>
    <message numerus="yes">
        <source>Puzzles solved: %n</source>
        <translation>
            <numerusform>Çözülen bulmacalar: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Puzzles abandoned: %n</source>
        <translation>
            <numerusform>Vazgeçilen bulmacalar: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Tavolk, Version %1</source>
        <translation>Tavolk, sürüm %1</translation>
    </message>
    <message>
        <source>Tavolk Puzzle Size</source>
        <translation>Tavolk – Tahta Boyutu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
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
        <translation>Tahta Boyutu</translation>
    </message>
    <message>
        <source>About Tavolk</source>
        <translation>Tavolk Hakkında</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 Quenmore</source>
        <translation>Telif Hakkı (C) 2026 Quenmore</translation>
    </message>
    <message>
        <source>Made by Quenmore</source>
        <translation>Quenmore tarafından geliştirildi</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Check for word</source>
        <translation>Kelimeleri Denetle</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Geçen süre</translation>
    </message>
</context>
</TS>
