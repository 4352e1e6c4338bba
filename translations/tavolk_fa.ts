<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see --help)</source>
        <translation>%1: گزینهٔ ناشناختهٔ «%2» (--help را ببینید)</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Back</source>
        <translation>عقب</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>جلو</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>فهرست مطالب</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>راهنما</translation>
    </message>
    <message>
        <source>This page of the manual cannot be shown.</source>
        <translation>نمایش این صفحه از راهنما ممکن نیست.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>Write RTL for a language written right to left, LTR for any other.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;بله</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;نه</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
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
        <translation>استفاده: Tavolk [گزینه‌های Qt]
         Tavolk --help | --version

پازل کشویی کلمات. برای بازی، آن را بدون گزینه اجرا کنید؛ هر کاری که می‌کند
در نوار منو است. گزینه‌های استاندارد Qt، مانند -platform نام یا -style نام،
بی‌تغییر به Qt سپرده می‌شوند.

  --help     نمایش این متن و خروج
  --version  نمایش نسخه و خروج
</translation>
    </message>
    <message>
        <source>Failed to launch help.</source>
        <translation>اجرای راهنما ناموفق بود.</translation>
    </message>
    <message>
        <source>Your scores and board size could not be saved to
%1

The game goes on, but what changes now may be lost when it ends. Check that the file and its folder can be written and that the disk is not full.</source>
        <translation>ذخیرهٔ نتایج شما و اندازهٔ صفحه در این مسیر ناموفق بود:
%1

بازی ادامه می‌یابد، اما تغییراتی که از این پس رخ می‌دهند ممکن است هنگام بستن آن از دست بروند. بررسی کنید که پرونده و پوشهٔ آن قابل نوشتن باشند و دیسک پر نباشد.</translation>
    </message>
    <message>
        <source>Your scores and board size cannot be saved: there is no home folder to keep them in.

The game goes on, but what changes now will be lost when it ends.</source>
        <translation>نتایج شما و اندازهٔ صفحه را نمی‌توان ذخیره کرد: هیچ پوشهٔ خانگی‌ای برای نگه‌داری آن‌ها وجود ندارد.

بازی ادامه می‌یابد، اما تغییراتی که از این پس رخ می‌دهند هنگام بستن آن از دست می‌روند.</translation>
    </message>
    <message>
        <source>empty cell</source>
        <translation>خانهٔ خالی</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>ردیف %1، ستون %2</translation>
    </message>
    <message>
        <source>Board, %1 by %1, %2 at %3</source>
        <translation>صفحه، %1 در %1، %2 در %3</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>ردیف %1: %2</translation>
    </message>
    <message>
        <source>Stop Puzzle</source>
        <translation>رها کردن پازل</translation>
    </message>
    <message>
        <source>Quit this puzzle?</source>
        <translation>این پازل را رها می‌کنید؟</translation>
    </message>
    <message>
        <source>The original solution is:</source>
        <translation>راه‌حل اصلی این است:</translation>
    </message>
    <message>
        <source>Start Puzzle</source>
        <translation>شروع پازل</translation>
    </message>
    <message>
        <source>The word lists could not be loaded.</source>
        <translation>بارگذاری فهرست‌های کلمات ناموفق بود.</translation>
    </message>
    <message>
        <source>%1 - Yes</source>
        <translation>‏%1 – کلمه است</translation>
    </message>
    <message>
        <source>%1 - No</source>
        <translation>‏%1 – کلمه نیست</translation>
    </message>
    <message>
        <source>Congrats, you solved it!</source>
        <translation>آفرین، پازل را حل کردید!</translation>
    </message>
    <message>
        <source>The original solution:</source>
        <translation>راه‌حل اصلی:</translation>
    </message>
    <message>
        <source>Your solution:</source>
        <translation>راه‌حل شما:</translation>
    </message>
    <message>
        <source>Solved in: %1</source>
        <translation>زمان حل: %1</translation>
    </message>
    <message numerus="yes">
        <source>Puzzles solved: %n</source>
        <translation>
            <numerusform>پازل‌های حل‌شده: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Puzzles abandoned: %n</source>
        <translation>
            <numerusform>پازل‌های رهاشده: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Tavolk, Version %1</source>
        <translation>‏Tavolk، نسخهٔ %1</translation>
    </message>
    <message>
        <source>Tavolk Puzzle Size</source>
        <translation>Tavolk – اندازهٔ صفحه</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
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
        <translation>اندازهٔ صفحه</translation>
    </message>
    <message>
        <source>About Tavolk</source>
        <translation>دربارهٔ Tavolk</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 Quenmore</source>
        <translation>حق نشر © 2026 Quenmore</translation>
    </message>
    <message>
        <source>Made by Quenmore</source>
        <translation>ساختهٔ Quenmore</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>تنظیمات</translation>
    </message>
    <message>
        <source>Check for word</source>
        <translation>بررسی کلمه‌ها</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>راهنما</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>زمان سپری‌شده</translation>
    </message>
</context>
</TS>
