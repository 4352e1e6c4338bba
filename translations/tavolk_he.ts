<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see --help)</source>
        <translation>%1: אפשרות לא מוכרת &quot;%2&quot; (ראו --help)</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Back</source>
        <translation>אחורה</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>קדימה</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>תוכן עניינים</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>עזרה</translation>
    </message>
    <message>
        <source>This page of the manual cannot be shown.</source>
        <translation>לא ניתן להציג עמוד זה של המדריך.</translation>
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
        <translation>&amp;כן</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;לא</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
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
        <translation>שימוש: Tavolk [אפשרויות Qt]
       Tavolk --help | --version

פאזל הזזה של מילים. כדי לשחק יש להפעיל אותו ללא אפשרויות; כל מה שהוא עושה
נמצא בסרגל התפריטים. אפשרויות Qt הרגילות, כמו -platform שם או -style שם,
מועברות ל־Qt כפי שהן.

  --help     הצגת טקסט זה ויציאה
  --version  הצגת הגרסה ויציאה
</translation>
    </message>
    <message>
        <source>Failed to launch help.</source>
        <translation>הפעלת העזרה נכשלה.</translation>
    </message>
    <message>
        <source>Your scores and board size could not be saved to
%1

The game goes on, but what changes now may be lost when it ends. Check that the file and its folder can be written and that the disk is not full.</source>
        <translation>לא ניתן היה לשמור את התוצאות שלך ואת גודל הלוח בקובץ
%1

המשחק ממשיך, אך שינויים מעתה עלולים ללכת לאיבוד כשהוא ייסגר. יש לוודא שאפשר לכתוב לקובץ ולתיקייה שלו ושהכונן אינו מלא.</translation>
    </message>
    <message>
        <source>Your scores and board size cannot be saved: there is no home folder to keep them in.

The game goes on, but what changes now will be lost when it ends.</source>
        <translation>לא ניתן לשמור את התוצאות שלך ואת גודל הלוח: אין תיקיית בית לשמור אותם בה.

המשחק ממשיך, אך שינויים מעתה יאבדו כשהוא ייסגר.</translation>
    </message>
    <message>
        <source>empty cell</source>
        <translation>משבצת ריקה</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>שורה %1, עמודה %2</translation>
    </message>
    <message>
        <source>Board, %1 by %1, %2 at %3</source>
        <translation>לוח, %1 על %1, %2 ב%3</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>שורה %1: %2</translation>
    </message>
    <message>
        <source>Stop Puzzle</source>
        <translation>ויתור על הפאזל</translation>
    </message>
    <message>
        <source>Quit this puzzle?</source>
        <translation>לוותר על הפאזל הזה?</translation>
    </message>
    <message>
        <source>The original solution is:</source>
        <translation>הפתרון המקורי הוא:</translation>
    </message>
    <message>
        <source>Start Puzzle</source>
        <translation>התחלת פאזל</translation>
    </message>
    <message>
        <source>The word lists could not be loaded.</source>
        <translation>לא ניתן היה לטעון את רשימות המילים.</translation>
    </message>
    <message>
        <source>%1 - Yes</source>
        <translation>‏%1 – מילה</translation>
    </message>
    <message>
        <source>%1 - No</source>
        <translation>‏%1 – לא מילה</translation>
    </message>
    <message>
        <source>Congrats, you solved it!</source>
        <translation>כל הכבוד, פתרת את הפאזל!</translation>
    </message>
    <message>
        <source>The original solution:</source>
        <translation>הפתרון המקורי:</translation>
    </message>
    <message>
        <source>Your solution:</source>
        <translation>הפתרון שלך:</translation>
    </message>
    <message>
        <source>Solved in: %1</source>
        <translation>זמן הפתרון: %1</translation>
    </message>
    <message numerus="yes">
        <source>Puzzles solved: %n</source>
        <translation>
            <numerusform>פאזלים שפתרת: %n</numerusform>
            <numerusform>פאזלים שפתרת: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Puzzles abandoned: %n</source>
        <translation>
            <numerusform>פאזלים שוויתרת עליהם: %n</numerusform>
            <numerusform>פאזלים שוויתרת עליהם: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Tavolk, Version %1</source>
        <translation>‏Tavolk, גרסה %1</translation>
    </message>
    <message>
        <source>Tavolk Puzzle Size</source>
        <translation>Tavolk – גודל הלוח</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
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
        <translation>גודל הלוח</translation>
    </message>
    <message>
        <source>About Tavolk</source>
        <translation>על אודות Tavolk</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 Quenmore</source>
        <translation>זכויות יוצרים © 2026 Quenmore</translation>
    </message>
    <message>
        <source>Made by Quenmore</source>
        <translation>משחק מאת Quenmore</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>הגדרות</translation>
    </message>
    <message>
        <source>Check for word</source>
        <translation>בדיקת מילים</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>עזרה</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>יציאה</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>זמן שחלף</translation>
    </message>
</context>
</TS>
