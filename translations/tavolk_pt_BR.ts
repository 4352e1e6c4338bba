<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see --help)</source>
        <translation>%1: opção desconhecida “%2” (consulte --help)</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>This page of the manual cannot be shown.</source>
        <translation>Não é possível exibir esta página do manual.</translation>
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
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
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
        <translation>Uso: Tavolk [opções do Qt]
     Tavolk --help | --version

Um quebra-cabeça de palavras com peças deslizantes. Execute-o sem opções
para jogar; tudo o que ele faz está na barra de menus. As opções padrão do
Qt, como -platform NOME ou -style NOME, são repassadas ao Qt sem alteração.

  --help     mostra esta ajuda e sai
  --version  mostra a versão e sai
</translation>
    </message>
    <message>
        <source>Failed to launch help.</source>
        <translation>Não foi possível abrir a ajuda.</translation>
    </message>
    <message>
        <source>Your scores and board size could not be saved to
%1

The game goes on, but what changes now may be lost when it ends. Check that the file and its folder can be written and that the disk is not full.</source>
        <translation>Não foi possível salvar seus resultados e o tamanho do tabuleiro em
%1

O jogo continua, mas as alterações feitas a partir de agora poderão ser perdidas ao sair. Verifique se o arquivo e a pasta dele permitem gravação e se o disco não está cheio.</translation>
    </message>
    <message>
        <source>Your scores and board size cannot be saved: there is no home folder to keep them in.

The game goes on, but what changes now will be lost when it ends.</source>
        <translation>Não é possível salvar seus resultados e o tamanho do tabuleiro: não há uma pasta pessoal onde guardá-los.

O jogo continua, mas as alterações feitas a partir de agora serão perdidas ao sair.</translation>
    </message>
    <message>
        <source>empty cell</source>
        <translation>casa vazia</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>linha %1, coluna %2</translation>
    </message>
    <message>
        <source>Board, %1 by %1, %2 at %3</source>
        <translation>Tabuleiro de %1 por %1, %2 na %3</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Linha %1: %2</translation>
    </message>
    <message>
        <source>Stop Puzzle</source>
        <translation>Abandonar</translation>
    </message>
    <message>
        <source>Quit this puzzle?</source>
        <translation>Abandonar esta partida?</translation>
    </message>
    <message>
        <source>The original solution is:</source>
        <translation>A solução original é:</translation>
    </message>
    <message>
        <source>Start Puzzle</source>
        <translation>Nova partida</translation>
    </message>
    <message>
        <source>The word lists could not be loaded.</source>
        <translation>Não foi possível carregar as listas de palavras.</translation>
    </message>
    <message>
        <source>%1 - Yes</source>
        <translation>%1 – é uma palavra</translation>
    </message>
    <message>
        <source>%1 - No</source>
        <translation>%1 – não é uma palavra</translation>
    </message>
    <message>
        <source>Congrats, you solved it!</source>
        <translation>Parabéns, você resolveu!</translation>
    </message>
    <message>
        <source>The original solution:</source>
        <translation>A solução original:</translation>
    </message>
    <message>
        <source>Your solution:</source>
        <translation>Sua solução:</translation>
    </message>
    <message>
        <source>Solved in: %1</source>
        <translation>Resolvido em: %1</translation>
    </message>
    <message numerus="yes">
        <source>Puzzles solved: %n</source>
        <translation>
            <numerusform>Partidas concluídas: %n</numerusform>
            <numerusform>Partidas concluídas: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Puzzles abandoned: %n</source>
        <translation>
            <numerusform>Partidas abandonadas: %n</numerusform>
            <numerusform>Partidas abandonadas: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Tavolk, Version %1</source>
        <translation>Tavolk, versão %1</translation>
    </message>
    <message>
        <source>Tavolk Puzzle Size</source>
        <translation>Tavolk – Tamanho do tabuleiro</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Tamanho do tabuleiro</translation>
    </message>
    <message>
        <source>About Tavolk</source>
        <translation>Sobre o Tavolk</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 Quenmore</source>
        <translation>Copyright (C) 2026 Quenmore</translation>
    </message>
    <message>
        <source>Made by Quenmore</source>
        <translation>Um jogo de Quenmore</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Check for word</source>
        <translation>Verificar palavras</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Tempo decorrido</translation>
    </message>
</context>
</TS>
