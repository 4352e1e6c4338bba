<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see --help)</source>
        <translation>%1: 알 수 없는 옵션 ‘%2’ (--help 참고)</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>앞으로</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>목차</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>This page of the manual cannot be shown.</source>
        <translation>설명서의 이 페이지를 표시할 수 없습니다.</translation>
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
        <translation>예(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>아니요(&amp;N)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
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
        <translation>사용법: Tavolk [Qt 옵션]
        Tavolk --help | --version

슬라이딩 타일 방식의 단어 퍼즐입니다. 옵션 없이 실행하면 게임을 할 수
있으며, 모든 기능은 메뉴 표시줄에 있습니다. -platform NAME, -style NAME
같은 Qt 표준 옵션은 Qt가 평소처럼 처리합니다.

  --help     이 도움말을 표시하고 끝내기
  --version  버전 정보를 표시하고 끝내기
</translation>
    </message>
    <message>
        <source>Failed to launch help.</source>
        <translation>도움말을 실행할 수 없습니다.</translation>
    </message>
    <message>
        <source>Your scores and board size could not be saved to
%1

The game goes on, but what changes now may be lost when it ends. Check that the file and its folder can be written and that the disk is not full.</source>
        <translation>기록과 게임판 크기를 다음 위치에 저장할 수 없습니다:
%1

게임은 계속되지만, 지금부터 바뀌는 내용은 게임을 끝낼 때 사라질 수 있습니다. 파일과 해당 폴더에 쓸 수 있는지, 디스크가 가득 차지 않았는지 확인하십시오.</translation>
    </message>
    <message>
        <source>Your scores and board size cannot be saved: there is no home folder to keep them in.

The game goes on, but what changes now will be lost when it ends.</source>
        <translation>기록과 게임판 크기를 저장할 수 없습니다. 저장할 홈 폴더가 없습니다.

게임은 계속되지만, 지금부터 바뀌는 내용은 게임을 끝낼 때 사라집니다.</translation>
    </message>
    <message>
        <source>empty cell</source>
        <translation>빈칸</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>%1행 %2열</translation>
    </message>
    <message>
        <source>Board, %1 by %1, %2 at %3</source>
        <translation>가로세로 %1칸 게임판, %2 위치: %3</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>%1행: %2</translation>
    </message>
    <message>
        <source>Stop Puzzle</source>
        <translation>퍼즐 포기</translation>
    </message>
    <message>
        <source>Quit this puzzle?</source>
        <translation>이 퍼즐을 포기하시겠습니까?</translation>
    </message>
    <message>
        <source>The original solution is:</source>
        <translation>원래 정답은 다음과 같습니다:</translation>
    </message>
    <message>
        <source>Start Puzzle</source>
        <translation>퍼즐 시작</translation>
    </message>
    <message>
        <source>The word lists could not be loaded.</source>
        <translation>단어 목록을 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 - Yes</source>
        <translation>%1 – 단어</translation>
    </message>
    <message>
        <source>%1 - No</source>
        <translation>%1 – 단어 아님</translation>
    </message>
    <message>
        <source>Congrats, you solved it!</source>
        <translation>축하합니다! 퍼즐을 풀었습니다!</translation>
    </message>
    <message>
        <source>The original solution:</source>
        <translation>원래 정답:</translation>
    </message>
    <message>
        <source>Your solution:</source>
        <translation>내 풀이:</translation>
    </message>
    <message>
        <source>Solved in: %1</source>
        <translation>걸린 시간: %1</translation>
    </message>
    <message numerus="yes">
        <source>Puzzles solved: %n</source>
        <translation>
            <numerusform>푼 퍼즐: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Puzzles abandoned: %n</source>
        <translation>
            <numerusform>포기한 퍼즐: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Tavolk, Version %1</source>
        <translation>Tavolk 버전 %1</translation>
    </message>
    <message>
        <source>Tavolk Puzzle Size</source>
        <translation>Tavolk – 게임판 크기</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>4 x 4</source>
        <translation>4×4</translation>
    </message>
    <message>
        <source>5 x 5</source>
        <translation>5×5</translation>
    </message>
    <message>
        <source>6 x 6</source>
        <translation>6×6</translation>
    </message>
    <message>
        <source>Puzzle Size</source>
        <translation>게임판 크기</translation>
    </message>
    <message>
        <source>About Tavolk</source>
        <translation>Tavolk 정보</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 Quenmore</source>
        <translation>Copyright (C) 2026 Quenmore</translation>
    </message>
    <message>
        <source>Made by Quenmore</source>
        <translation>만든 이: Quenmore</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Check for word</source>
        <translation>단어 확인</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>끝내기</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>경과 시간</translation>
    </message>
</context>
</TS>
