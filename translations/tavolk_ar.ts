<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see --help)</source>
        <translation>%1: خيار غير معروف «%2» (انظر --help)</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>تقدّم</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>المحتويات</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>This page of the manual cannot be shown.</source>
        <translation>تعذّر عرض هذه الصفحة من الدليل.</translation>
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
        <translation>&amp;نعم</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;لا</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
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
        <translation>الاستخدام: Tavolk [خيارات Qt]
           Tavolk --help | --version

لغز كلمات بالقطع المنزلقة. شغّله دون خيارات لتلعب؛ كل ما يفعله تجده في شريط
القوائم. أما خيارات Qt القياسية، مثل -platform الاسم أو -style الاسم، فتُمرَّر
إلى Qt كما هي.

  --help     يعرض هذا النص ثم يخرج
  --version  يعرض الإصدار ثم يخرج
</translation>
    </message>
    <message>
        <source>Failed to launch help.</source>
        <translation>تعذّر تشغيل المساعدة.</translation>
    </message>
    <message>
        <source>Your scores and board size could not be saved to
%1

The game goes on, but what changes now may be lost when it ends. Check that the file and its folder can be written and that the disk is not full.</source>
        <translation>تعذّر حفظ نتائجك وحجم اللوحة في
%1

تستمر اللعبة، لكن ما يتغيّر من الآن فصاعدًا قد يضيع عند إغلاقها. تأكّد من إمكانية الكتابة في الملف ومجلده ومن أن القرص غير ممتلئ.</translation>
    </message>
    <message>
        <source>Your scores and board size cannot be saved: there is no home folder to keep them in.

The game goes on, but what changes now will be lost when it ends.</source>
        <translation>لا يمكن حفظ نتائجك وحجم اللوحة: لا يوجد مجلد منزل لحفظها فيه.

تستمر اللعبة، لكن ما يتغيّر من الآن فصاعدًا سيضيع عند إغلاقها.</translation>
    </message>
    <message>
        <source>empty cell</source>
        <translation>خانة فارغة</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>الصف %1، العمود %2</translation>
    </message>
    <message>
        <source>Board, %1 by %1, %2 at %3</source>
        <translation>اللوحة، %1 في %1، %2 عند %3</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>الصف %1: %2</translation>
    </message>
    <message>
        <source>Stop Puzzle</source>
        <translation>تخلَّ عن اللغز</translation>
    </message>
    <message>
        <source>Quit this puzzle?</source>
        <translation>أتريد التخلي عن هذا اللغز؟</translation>
    </message>
    <message>
        <source>The original solution is:</source>
        <translation>الحل الأصلي هو:</translation>
    </message>
    <message>
        <source>Start Puzzle</source>
        <translation>ابدأ لغزًا</translation>
    </message>
    <message>
        <source>The word lists could not be loaded.</source>
        <translation>تعذّر تحميل قوائم الكلمات.</translation>
    </message>
    <message>
        <source>%1 - Yes</source>
        <translation>‏%1 – كلمة</translation>
    </message>
    <message>
        <source>%1 - No</source>
        <translation>‏%1 – ليست كلمة</translation>
    </message>
    <message>
        <source>Congrats, you solved it!</source>
        <translation>تهانينا، لقد حللت اللغز!</translation>
    </message>
    <message>
        <source>The original solution:</source>
        <translation>الحل الأصلي:</translation>
    </message>
    <message>
        <source>Your solution:</source>
        <translation>حلّك:</translation>
    </message>
    <message>
        <source>Solved in: %1</source>
        <translation>مدة الحل: %1</translation>
    </message>
    <message numerus="yes">
        <source>Puzzles solved: %n</source>
        <translation>
            <numerusform>الألغاز المحلولة: %n</numerusform>
            <numerusform>الألغاز المحلولة: %n</numerusform>
            <numerusform>الألغاز المحلولة: %n</numerusform>
            <numerusform>الألغاز المحلولة: %n</numerusform>
            <numerusform>الألغاز المحلولة: %n</numerusform>
            <numerusform>الألغاز المحلولة: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Puzzles abandoned: %n</source>
        <translation>
            <numerusform>الألغاز المتروكة: %n</numerusform>
            <numerusform>الألغاز المتروكة: %n</numerusform>
            <numerusform>الألغاز المتروكة: %n</numerusform>
            <numerusform>الألغاز المتروكة: %n</numerusform>
            <numerusform>الألغاز المتروكة: %n</numerusform>
            <numerusform>الألغاز المتروكة: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Tavolk, Version %1</source>
        <translation>‏Tavolk، الإصدار %1</translation>
    </message>
    <message>
        <source>Tavolk Puzzle Size</source>
        <translation>Tavolk – حجم اللوحة</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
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
        <translation>حجم اللوحة</translation>
    </message>
    <message>
        <source>About Tavolk</source>
        <translation>عن Tavolk</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 Quenmore</source>
        <translation>حقوق النشر © 2026 Quenmore</translation>
    </message>
    <message>
        <source>Made by Quenmore</source>
        <translation>من تطوير Quenmore</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Check for word</source>
        <translation>تحقّق من الكلمات</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>الوقت المنقضي</translation>
    </message>
</context>
</TS>
