<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>There Is No Substitute.</source>
        <translation>Não há substituto.</translation>
    </message>
    <message>
        <source>Written in C++ with Qt 6</source>
        <translation>Escrito em C++ com Qt 6</translation>
    </message>
    <message>
        <source>Clips made with FFmpeg</source>
        <translation>Vídeos feitos com FFmpeg</translation>
    </message>
    <message>
        <source>Designed, drawn and voiced by the Brinefall Sea developers</source>
        <translation>Criado, desenhado e dublado pelos desenvolvedores do Brinefall Sea</translation>
    </message>
    <message>
        <source>Sound: SDL2_mixer, SoX, Flite</source>
        <translation>Som: SDL2_mixer, SoX, Flite</translation>
    </message>
</context>
<context>
    <name>Battle</name>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <translation>Tem certeza de que quer começar um novo jogo?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Tem certeza de que quer sair?</translation>
    </message>
    <message>
        <source>Brinefall Sea...</source>
        <translation>Brinefall Sea...</translation>
    </message>
    <message>
        <source>It&apos;s %1&apos;s turn.</source>
        <translation>Vez de %1.</translation>
    </message>
    <message>
        <source>Select your target.</source>
        <translation>Escolha o alvo.</translation>
    </message>
    <message>
        <source>You missed.</source>
        <translation>Água.</translation>
    </message>
    <message>
        <source>It&apos;s a hit!</source>
        <translation>Acertou!</translation>
    </message>
    <message>
        <source>You&apos;ve sunk a ship!</source>
        <translation>Você afundou um navio!</translation>
    </message>
    <message>
        <source>%1 missed.</source>
        <translation>%1 errou.</translation>
    </message>
    <message>
        <source>%1 hits a ship!</source>
        <translation>%1 acerta um navio!</translation>
    </message>
    <message>
        <source>%1 sunk a ship!</source>
        <translation>%1 afunda um navio!</translation>
    </message>
    <message>
        <source>Congratulations!  You win!!!</source>
        <translation>Parabéns!  Você venceu!!!</translation>
    </message>
    <message>
        <source>You die a pitiful death.</source>
        <translation>Você tem uma morte lastimável.</translation>
    </message>
    <message>
        <source>The enemy&apos;s Carrier is sunk.</source>
        <translation>O porta-aviões inimigo afundou.</translation>
    </message>
    <message>
        <source>The enemy&apos;s BattleShip is sunk.</source>
        <translation>O encouraçado inimigo afundou.</translation>
    </message>
    <message>
        <source>The enemy&apos;s Cruiser is sunk.</source>
        <translation>O cruzador inimigo afundou.</translation>
    </message>
    <message>
        <source>The enemy&apos;s Submarine is sunk.</source>
        <translation>O submarino inimigo afundou.</translation>
    </message>
    <message>
        <source>The enemy&apos;s Destroyer is sunk.</source>
        <translation>O destróier inimigo afundou.</translation>
    </message>
    <message>
        <source>Your Carrier is sunk.</source>
        <translation>Seu porta-aviões afundou.</translation>
    </message>
    <message>
        <source>Your BattleShip is sunk.</source>
        <translation>Seu encouraçado afundou.</translation>
    </message>
    <message>
        <source>Your Cruiser is sunk.</source>
        <translation>Seu cruzador afundou.</translation>
    </message>
    <message>
        <source>Your Submarine is sunk.</source>
        <translation>Seu submarino afundou.</translation>
    </message>
    <message>
        <source>Your Destroyer is sunk.</source>
        <translation>Seu destróier afundou.</translation>
    </message>
    <message>
        <source>A game was left unfinished. Do you want to go on with it?</source>
        <translation>Uma partida ficou inacabada. Deseja continuá-la?</translation>
    </message>
</context>
<context>
    <name>Countries</name>
    <message>
        <source>US</source>
        <translation>EUA</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Austrália</translation>
    </message>
    <message>
        <source>Britain</source>
        <translation>Grã-Bretanha</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Canadá</translation>
    </message>
    <message>
        <source>China</source>
        <translation>China</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>Cuba</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>El Salvador</translation>
    </message>
    <message>
        <source>France</source>
        <translation>França</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Alemanha</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>Guatemala</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>Iraque</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japão</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Estados Unidos</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Brinefall Sea</source>
        <extracomment>The game&apos;s name, in the desktop&apos;s menus and software centres.</extracomment>
        <translation>Brinefall Sea</translation>
    </message>
    <message>
        <source>Naval Battle Game</source>
        <translation>Jogo de batalha naval</translation>
    </message>
    <message>
        <source>Sink the computer&apos;s fleet before it sinks yours</source>
        <translation>Afunde a frota do computador antes que ele afunde a sua</translation>
    </message>
    <message>
        <source>naval;sea;ships;fleet;battle;strategy;</source>
        <extracomment>Words the desktop&apos;s search finds the game by, each followed by a semicolon.</extracomment>
        <translation>naval;mar;navios;frota;batalha;estratégia;batalha naval;</translation>
    </message>
    <message>
        <source>Naval battle against a computer opponent</source>
        <translation>Batalha naval contra o computador</translation>
    </message>
    <message>
        <source>Player profiles with a country to defend and a naval rank that rises with quick wins</source>
        <translation>Perfis de jogador com um país a defender e uma patente naval que sobe com vitórias rápidas</translation>
    </message>
    <message>
        <source>A table of the ten best wins</source>
        <translation>Uma tabela das dez melhores vitórias</translation>
    </message>
    <message>
        <source>Technical notes on every ship of the fleet</source>
        <translation>Notas técnicas sobre cada navio da frota</translation>
    </message>
    <message>
        <source>The first release of the game, in English, German, French, Spanish, Italian, Brazilian Portuguese, Dutch, Polish, Russian, Japanese and Simplified Chinese.</source>
        <translation>A primeira versão do jogo, em inglês, alemão, francês, espanhol, italiano, português do Brasil, neerlandês, polonês, russo, japonês e chinês simplificado.</translation>
    </message>
    <message>
        <source>Brinefall Sea is a single-player naval battle game. Place your fleet of five ships by drag and drop, then trade shots with a computer opponent that plays at one of six levels, while two cartoon officers react to every hit, miss and sinking.</source>
        <translation>Brinefall Sea é um jogo de batalha naval para um jogador. Posicione sua frota de cinco navios arrastando e soltando, depois troque tiros com um adversário do computador que joga em um de seis níveis, enquanto dois oficiais de desenho animado reagem a cada acerto, cada erro e cada naufrágio.</translation>
    </message>
    <message>
        <source>Six levels, from an easy-going opponent to a fair but merciless admiral</source>
        <translation>Seis níveis, de um adversário bonachão a um almirante justo, mas impiedoso</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>DifficultyDlg</name>
    <message>
        <source>   &quot;Blessed are the meek...&quot;   (Easy)</source>
        <translation>   &quot;Felizes os mansos...&quot;   (Fácil)</translation>
    </message>
    <message>
        <source>   &quot;No Fear...&quot;  (Intermediate)</source>
        <translation>   &quot;Sem medo...&quot;  (Intermediário)</translation>
    </message>
    <message>
        <source>   &quot;Know Fear...&quot;  (Difficult)</source>
        <translation>   &quot;Tenha medo...&quot;  (Difícil)</translation>
    </message>
    <message>
        <source>   &quot;Nowhere near fair...&quot;  (Most Difficult)</source>
        <translation>   &quot;Nada de jogo limpo...&quot;  (Muito difícil)</translation>
    </message>
    <message>
        <source>About to Start Game...</source>
        <translation>O jogo vai começar...</translation>
    </message>
    <message>
        <source>Computer Difficulty Level</source>
        <translation>Nível do computador</translation>
    </message>
    <message>
        <source>Would you like to go first?</source>
        <translation>Quer atirar primeiro?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>   &quot;Fair, but merciless...&quot;  (Expert, plays fair)</source>
        <translation>   &quot;Justo, mas impiedoso...&quot;  (Mestre, joga limpo)</translation>
    </message>
    <message>
        <source>   &quot;I have studied you...&quot;  (Strongest fair level)</source>
        <translation>   &quot;Eu estudei você...&quot;  (Mais forte sem trapaça)</translation>
    </message>
</context>
<context>
    <name>Discovery</name>
    <message>
        <source>Games on the local network cannot be listed: the system&apos;s message bus is not running.</source>
        <translation>Não é possível listar os jogos da rede local: o barramento de mensagens do sistema não está em execução.</translation>
    </message>
    <message>
        <source>Games on the local network cannot be listed: Avahi, the service that finds them, is not running.</source>
        <translation>Não é possível listar os jogos da rede local: o Avahi, o serviço que os encontra, não está em execução.</translation>
    </message>
    <message>
        <source>The game could not be published on the local network: %1</source>
        <translation>Não foi possível anunciar o jogo na rede local: %1</translation>
    </message>
    <message>
        <source>Games on the local network cannot be listed: %1</source>
        <translation>Não é possível listar os jogos da rede local: %1</translation>
    </message>
    <message>
        <source>The game is not announced on the local network: the system&apos;s message bus is not running.</source>
        <translation>O jogo não é anunciado na rede local: o barramento de mensagens do sistema não está em execução.</translation>
    </message>
    <message>
        <source>The game is not announced on the local network: Avahi, the service that announces it, is not running.</source>
        <translation>O jogo não é anunciado na rede local: o Avahi, o serviço que o anuncia, não está em execução.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>the file does not exist</source>
        <translation>o arquivo não existe</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>é uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message numerus="yes">
        <source>the file is cut short: %1 of its %n bytes</source>
        <translation>
            <numerusform>o arquivo está cortado: %1 do seu %n byte</numerusform>
            <numerusform>o arquivo está cortado: %1 dos seus %n bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FirstTurnDlg</name>
    <message>
        <source>About to Start Game...</source>
        <translation>O jogo vai começar...</translation>
    </message>
    <message>
        <source>Would you like to go first?</source>
        <translation>Quer atirar primeiro?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>Fair &amp;draw</source>
        <translation>Sorteio &amp;justo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>Yes: you fire first. No: %1 does. Fair draw: chance decides, and neither computer can steer it.</source>
        <translation>Sim: você atira primeiro. Não: %1 atira. Sorteio justo: o acaso decide, e nenhum computador pode influenciá-lo.</translation>
    </message>
</context>
<context>
    <name>FlagForm</name>
    <message>
        <source>Australia</source>
        <translation>Austrália</translation>
    </message>
    <message>
        <source>Britain</source>
        <translation>Grã-Bretanha</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Canadá</translation>
    </message>
    <message>
        <source>China</source>
        <translation>China</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>Cuba</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>El Salvador</translation>
    </message>
    <message>
        <source>France</source>
        <translation>França</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Alemanha</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>Guatemala</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>Iraque</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japão</translation>
    </message>
    <message>
        <source>USA</source>
        <translation>EUA</translation>
    </message>
    <message>
        <source>Choose your opponent&apos;s country.</source>
        <translation>Escolha o país do seu adversário.</translation>
    </message>
    <message>
        <source>Countries</source>
        <translation>Países</translation>
    </message>
    <message>
        <source>Choose a country to defend.</source>
        <translation>Escolha um país para defender.</translation>
    </message>
    <message>
        <source>Your country: %1.</source>
        <translation>Seu país: %1.</translation>
    </message>
    <message>
        <source>Your opponent&apos;s country: %1.</source>
        <translation>País do adversário: %1.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Brinefall Sea Help</source>
        <translation>Ajuda do Brinefall Sea</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;contents&quot;&gt;Brinefall Sea Help&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;contents&quot;&gt;Ajuda do Brinefall Sea&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Brinefall Sea is a naval battle for one player. You and the computer each hide a fleet of five ships on a board of 10 by 10 squares and take turns firing one shot at a time. The first side to sink the whole enemy fleet wins. There Is No Substitute.</source>
        <translation>Brinefall Sea é uma batalha naval para um jogador. Você e o computador escondem cada um uma frota de cinco navios num tabuleiro de 10 por 10 casas e atiram em turnos, um tiro de cada vez. O primeiro lado a afundar toda a frota inimiga vence. Não há substituto.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#main&quot;&gt;The main window and how to play&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#main&quot;&gt;A janela principal e como jogar&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#players&quot;&gt;Choosing and managing players&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#players&quot;&gt;Escolher e gerenciar jogadores&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#placement&quot;&gt;Placing your ships&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#placement&quot;&gt;Posicionar seus navios&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#start&quot;&gt;The difficulty levels and the first shot&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#start&quot;&gt;Os níveis e o primeiro tiro&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#scores&quot;&gt;High scores&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#scores&quot;&gt;Recordes&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#keys&quot;&gt;Playing from the keyboard&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#keys&quot;&gt;Jogar pelo teclado&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;main&quot;&gt;The main window and how to play&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;main&quot;&gt;A janela principal e como jogar&lt;/a&gt;</translation>
    </message>
    <message>
        <source>To start, choose &lt;b&gt;Game &amp;gt; New&lt;/b&gt; or press the &lt;b&gt;New Game&lt;/b&gt; button (the first of the four buttons at the bottom). The game then takes you through a few steps: choosing a player (once each time the program starts), choosing the countries, placing your ships and choosing the level. When your fleet is complete a bugle sounds, the two boards are drawn and the battle begins.</source>
        <translation>Para começar, escolha &lt;b&gt;Jogo &amp;gt; Novo&lt;/b&gt; ou aperte o botão &lt;b&gt;Novo jogo&lt;/b&gt; (o primeiro dos quatro botões embaixo). O jogo então leva você por alguns passos: escolher um jogador (uma vez a cada vez que o programa inicia), escolher os países, posicionar seus navios e escolher o nível. Quando sua frota está completa, soa um clarim, os dois tabuleiros são desenhados e a batalha começa.</translation>
    </message>
    <message>
        <source>The boards</source>
        <translation>Os tabuleiros</translation>
    </message>
    <message>
        <source>The flat grid at the top is the enemy&apos;s water: this is where you fire. Your own fleet lies on the board drawn in perspective below it, so you can watch the computer&apos;s shots land. Your name, country and flag stand on the left, your opponent&apos;s on the right.</source>
        <translation>A grade plana em cima são as águas inimigas: é ali que você atira. Sua própria frota fica no tabuleiro desenhado em perspectiva embaixo, para você ver os tiros do computador caírem. Seu nome, país e bandeira ficam à esquerda; os do adversário, à direita.</translation>
    </message>
    <message>
        <source>Firing</source>
        <translation>Atirar</translation>
    </message>
    <message>
        <source>When it is your turn, the message box says &lt;i&gt;Select your target.&lt;/i&gt; and the mouse pointer turns into a gun sight over the enemy grid. Click a square to fire at it. On the enemy grid a miss is marked with blue rings, the splash of your shell seen from above, and a hit with a red and yellow burst. A square you have already fired at cannot be fired at again: the game beeps and it is still your turn. While the pointer is an arrow or an hourglass it is not your turn, and clicks on the grid do nothing.</source>
        <translation>Quando é a sua vez, a caixa de mensagens diz &lt;i&gt;Escolha o alvo.&lt;/i&gt; e o ponteiro vira uma mira sobre a grade inimiga. Clique numa casa para atirar nela. Na grade inimiga, um erro é marcado com anéis azuis, o respingo do seu projétil visto de cima, e um acerto com uma explosão vermelha e amarela. Não dá para atirar duas vezes na mesma casa: o jogo apita e continua sendo a sua vez. Enquanto o ponteiro é uma seta ou uma ampulheta, não é a sua vez, e cliques na grade não fazem nada.</translation>
    </message>
    <message>
        <source>Turns alternate strictly: a hit does not earn another shot. The computer fires at your board after each of your shots, and the message box tells you what happened. On your own board a white splash on the water marks the computer&apos;s miss, and fire and smoke its hit. When a ship of yours is sunk it bursts apart and only dark, burning wreckage stays where it lay.</source>
        <translation>Os turnos se alternam estritamente: um acerto não dá direito a outro tiro. O computador atira no seu tabuleiro depois de cada tiro seu, e a caixa de mensagens conta o que aconteceu. No seu próprio tabuleiro, um respingo branco na água marca o erro do computador, e fogo e fumaça o acerto. Quando um navio seu afunda, ele explode em pedaços e só restam destroços escuros e fumegantes onde estava.</translation>
    </message>
    <message>
        <source>The characters</source>
        <translation>Os personagens</translation>
    </message>
    <message>
        <source>Your officer stands at the bottom left, the enemy admiral at the bottom right. They blink and look around while they wait and react to every hit and sinking. Their reactions take a moment; the next turn begins when the reaction has finished. To play faster, switch the reactions off with &lt;b&gt;Options &amp;gt; Animations&lt;/b&gt;.</source>
        <translation>Seu oficial fica embaixo à esquerda, o almirante inimigo embaixo à direita. Eles piscam e olham em volta enquanto esperam, e reagem a cada acerto e naufrágio. As reações levam um momento; o turno seguinte começa quando a reação termina. Para jogar mais rápido, desligue as reações em &lt;b&gt;Opções &amp;gt; Animações&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>The two officers speak English in every language of the game: their voices belong to them, like their faces, and tell you nothing the message box does not.</source>
        <translation>Os dois oficiais falam inglês em todos os idiomas do jogo: as vozes são deles, como os rostos, e não dizem nada que a caixa de mensagens já não diga.</translation>
    </message>
    <message>
        <source>The counters</source>
        <translation>Os contadores</translation>
    </message>
    <message>
        <source>Below the play area each side has four counters: &lt;b&gt;Sinks&lt;/b&gt; (enemy ships sunk), &lt;b&gt;Hits&lt;/b&gt;, &lt;b&gt;Misses&lt;/b&gt; and &lt;b&gt;Score&lt;/b&gt;. The score is the number of shots fired, hits and misses together, so a &lt;b&gt;lower score is better&lt;/b&gt;. A fleet has 17 squares, so no game can be won in fewer than 17 shots.</source>
        <translation>Abaixo da área de jogo, cada lado tem quatro contadores: &lt;b&gt;Afundados&lt;/b&gt; (navios inimigos afundados), &lt;b&gt;Acertos&lt;/b&gt;, &lt;b&gt;Erros&lt;/b&gt; e &lt;b&gt;Pontos&lt;/b&gt;. A pontuação é o número de tiros disparados, acertos e erros juntos, então &lt;b&gt;quanto menor, melhor&lt;/b&gt;. Uma frota ocupa 17 casas, então nenhum jogo se vence com menos de 17 tiros.</translation>
    </message>
    <message>
        <source>The end of a game</source>
        <translation>O fim de um jogo</translation>
    </message>
    <message>
        <source>When one fleet is sunk, the loser&apos;s character screams and explodes and GAME OVER appears. If you lost (with sound on), the enemy ships you did not find are shown in green. If you won in fewer than 40 shots you are promoted by one rank (see &lt;a href=&quot;#players&quot;&gt;players&lt;/a&gt;), and a good score enters the &lt;a href=&quot;#scores&quot;&gt;high score table&lt;/a&gt;. &lt;b&gt;New Game&lt;/b&gt; then starts the next game against the same opponent: you go straight to placing your ships.</source>
        <translation>Quando uma frota afunda, o personagem de quem perdeu grita e explode e aparece FIM DE JOGO. Se você perdeu (com o som ligado), os navios inimigos que você não achou aparecem em verde. Se você vencer com menos de 40 tiros, sobe uma patente (veja &lt;a href=&quot;#players&quot;&gt;jogadores&lt;/a&gt;), e uma boa pontuação entra na &lt;a href=&quot;#scores&quot;&gt;tabela de recordes&lt;/a&gt;. &lt;b&gt;Novo jogo&lt;/b&gt; então começa o jogo seguinte contra o mesmo adversário: você vai direto para o posicionamento dos navios.</translation>
    </message>
    <message>
        <source>Menus and buttons</source>
        <translation>Menus e botões</translation>
    </message>
    <message>
        <source>&lt;b&gt;Game &amp;gt; New&lt;/b&gt;, &lt;b&gt;New Game&lt;/b&gt; button</source>
        <translation>&lt;b&gt;Jogo &amp;gt; Novo&lt;/b&gt;, botão &lt;b&gt;Novo jogo&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Starts a new game. During a game it asks first, because the game in progress is given up.</source>
        <translation>Começa um novo jogo. Durante um jogo, pergunta antes, porque o jogo em andamento é abandonado.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Game &amp;gt; New Player...&lt;/b&gt;</source>
        <translation>&lt;b&gt;Jogo &amp;gt; Novo jogador...&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Starts a new game with another player: the Players dialog opens.</source>
        <translation>Começa um novo jogo com outro jogador: abre a janela Jogadores.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Game &amp;gt; Exit&lt;/b&gt;, &lt;b&gt;Exit&lt;/b&gt; button</source>
        <translation>&lt;b&gt;Jogo &amp;gt; Sair&lt;/b&gt;, botão &lt;b&gt;Sair&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Ends the program; during a game it asks first.</source>
        <translation>Fecha o programa; durante um jogo, pergunta antes.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;gt; Sound...&lt;/b&gt;</source>
        <translation>&lt;b&gt;Opções &amp;gt; Som...&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Switches sound on or off and chooses the &lt;i&gt;Standard&lt;/i&gt; or the sillier &lt;i&gt;Crazy&lt;/i&gt; set of sounds. The choice takes effect at once.</source>
        <translation>Liga ou desliga o som e escolhe o conjunto de sons &lt;i&gt;Padrão&lt;/i&gt; ou o mais maluco &lt;i&gt;Doido&lt;/i&gt;. A escolha vale na hora.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;gt; Animations&lt;/b&gt;</source>
        <translation>&lt;b&gt;Opções &amp;gt; Animações&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Switches the characters&apos; reactions on (checked) or off.</source>
        <translation>Liga (marcado) ou desliga as reações dos personagens.</translation>
    </message>
    <message>
        <source>&lt;b&gt;View &amp;gt; Player Profile&lt;/b&gt;, &lt;b&gt;Player Profile&lt;/b&gt; button</source>
        <translation>&lt;b&gt;Exibir &amp;gt; Perfil do jogador&lt;/b&gt;, botão &lt;b&gt;Perfil do jogador&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Shows your name, country, flag and rank (available once the first game has started).</source>
        <translation>Mostra seu nome, país, bandeira e patente (disponível assim que o primeiro jogo começa).</translation>
    </message>
    <message>
        <source>&lt;b&gt;View &amp;gt; High Scores&lt;/b&gt;</source>
        <translation>&lt;b&gt;Exibir &amp;gt; Recordes&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Shows the &lt;a href=&quot;#scores&quot;&gt;high score table&lt;/a&gt;.</source>
        <translation>Mostra a &lt;a href=&quot;#scores&quot;&gt;tabela de recordes&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Technical Notes&lt;/b&gt;</source>
        <translation>&lt;b&gt;Notas técnicas&lt;/b&gt;</translation>
    </message>
    <message>
        <source>One page per ship kind: a film of the ship, its specifications, your flag, and a DAMAGE gauge that shows how badly your ship of that kind has been hit in this game. With sound on the gauge counts up with a beep per step and the film plays first; then the lines of the ship&apos;s particulars light up one after another until you press OK. With sound off the page shows a still picture of the ship and the lines light up at once.</source>
        <translation>Uma página por tipo de navio: um vídeo do navio, suas especificações, sua bandeira e um medidor de DANOS que mostra o quanto seu navio desse tipo foi atingido neste jogo. Com som, o medidor sobe com um bipe a cada passo e o vídeo passa primeiro; depois as linhas dos dados do navio acendem uma após a outra até você apertar OK. Sem som, a página mostra uma imagem parada do navio e as linhas acendem de uma vez.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help &amp;gt; Contents&lt;/b&gt;, &lt;b&gt;Help&lt;/b&gt; button</source>
        <translation>&lt;b&gt;Ajuda &amp;gt; Conteúdo&lt;/b&gt;, botão &lt;b&gt;Ajuda&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Opens this help.</source>
        <translation>Abre esta ajuda.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help &amp;gt; About...&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ajuda &amp;gt; Sobre...&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Shows the version and the credits.</source>
        <translation>Mostra a versão e os créditos.</translation>
    </message>
    <message>
        <source>Settings such as sound, animations and the level are not saved: each run starts with sound on, the Standard sounds, animations on and the Intermediate level.</source>
        <translation>Configurações como som, animações e nível não são salvas: cada execução começa com som ligado, os sons Padrão, animações ligadas e o nível Intermediário.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;players&quot;&gt;Choosing and managing players&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;players&quot;&gt;Escolher e gerenciar jogadores&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The game remembers its players from one run to the next: for each one a name, the country that the player defends and a naval rank. The &lt;b&gt;Players&lt;/b&gt; dialog opens when you start the first game of a run, or when you choose &lt;b&gt;Game &amp;gt; New Player...&lt;/b&gt;.</source>
        <translation>O jogo lembra seus jogadores de uma execução para outra: de cada um, um nome, o país que defende e uma patente naval. A janela &lt;b&gt;Jogadores&lt;/b&gt; abre quando você começa o primeiro jogo de uma execução, ou quando escolhe &lt;b&gt;Jogo &amp;gt; Novo jogador...&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Choosing a player</source>
        <translation>Escolher um jogador</translation>
    </message>
    <message>
        <source>The list shows every player with name, rank and country. Select a player and press &lt;b&gt;OK&lt;/b&gt;, or double-click the row. Then pick your opponent&apos;s country on the world map.</source>
        <translation>A lista mostra cada jogador com nome, patente e país. Selecione um jogador e aperte &lt;b&gt;OK&lt;/b&gt;, ou dê um clique duplo na linha. Depois escolha o país do adversário no mapa-múndi.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Cancel&lt;/b&gt; closes the dialog without choosing anyone; no game starts.</source>
        <translation>&lt;b&gt;Cancelar&lt;/b&gt; fecha a janela sem escolher ninguém; nenhum jogo começa.</translation>
    </message>
    <message>
        <source>A new player</source>
        <translation>Um novo jogador</translation>
    </message>
    <message>
        <source>Select &lt;b&gt;New Player&lt;/b&gt; (the first row) and press &lt;b&gt;OK&lt;/b&gt;. Type your name (1 to 20 characters) and press &lt;b&gt;OK&lt;/b&gt; or Enter. On the world map, first click the country you want to defend, then the country of your opponent. The two countries must differ. Each country has its own enemy commander, whose name you will meet in the battle messages. You then go on to &lt;a href=&quot;#placement&quot;&gt;place your ships&lt;/a&gt;. A new player starts as a Cadet.</source>
        <translation>Selecione &lt;b&gt;Novo jogador&lt;/b&gt; (a primeira linha) e aperte &lt;b&gt;OK&lt;/b&gt;. Digite seu nome (de 1 a 20 caracteres) e aperte &lt;b&gt;OK&lt;/b&gt; ou Enter. No mapa-múndi, clique primeiro no país que quer defender, depois no do adversário. Os dois países têm de ser diferentes. Cada país tem o seu comandante inimigo, cujo nome você verá nas mensagens da batalha. Depois você vai &lt;a href=&quot;#placement&quot;&gt;posicionar seus navios&lt;/a&gt;. Um novo jogador começa como Grumete.</translation>
    </message>
    <message>
        <source>The new player is saved as soon as you click the country you defend. If you then close the map without choosing an opponent, the player stays in the list, and the next &lt;b&gt;New Game&lt;/b&gt; asks only for the opponent&apos;s country.</source>
        <translation>O novo jogador é salvo assim que você clica no país que defende. Se depois fechar o mapa sem escolher um adversário, o jogador continua na lista, e o próximo &lt;b&gt;Novo jogo&lt;/b&gt; pergunta só o país do adversário.</translation>
    </message>
    <message>
        <source>Removing a player</source>
        <translation>Remover um jogador</translation>
    </message>
    <message>
        <source>Select the player and press &lt;b&gt;Remove&lt;/b&gt;. After you confirm, the player is removed from the list for good.</source>
        <translation>Selecione o jogador e aperte &lt;b&gt;Remover&lt;/b&gt;. Depois de confirmar, o jogador sai da lista para sempre.</translation>
    </message>
    <message>
        <source>Ranks</source>
        <translation>Patentes</translation>
    </message>
    <message>
        <source>There are seven ranks, from the lowest: Cadet, Petty Officer, Ensign, Lieutenant, Lieutenant Commander, Captain and Admiral. Every game you win in fewer than 40 shots promotes you by one rank, and the new rank is saved at once. An Admiral has nowhere further to climb.</source>
        <translation>Há sete patentes, da mais baixa: Grumete, Suboficial, Segundo-tenente, Primeiro-tenente, Capitão-tenente, Comandante e Almirante. Cada jogo vencido com menos de 40 tiros sobe você uma patente, e a nova patente é salva na hora. Um Almirante não tem mais para onde subir.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;placement&quot;&gt;Placing your ships&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;placement&quot;&gt;Posicionar seus navios&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Before every game you place your five ships on an empty grid:</source>
        <translation>Antes de cada jogo você posiciona seus cinco navios numa grade vazia:</translation>
    </message>
    <message>
        <source>Ship</source>
        <translation>Navio</translation>
    </message>
    <message>
        <source>Squares</source>
        <translation>Casas</translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation>Porta-aviões</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Battleship</source>
        <translation>Encouraçado</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Cruiser</source>
        <translation>Cruzador</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Submarine</source>
        <translation>Submarino</translation>
    </message>
    <message>
        <source>Destroyer</source>
        <translation>Destróier</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Click a ship in the list on the left. It follows the mouse.</source>
        <translation>Clique num navio da lista à esquerda. Ele segue o mouse.</translation>
    </message>
    <message>
        <source>Press the &lt;b&gt;right&lt;/b&gt; mouse button to turn the ship between across and up-and-down.</source>
        <translation>Aperte o botão &lt;b&gt;direito&lt;/b&gt; do mouse para girar o navio entre horizontal e vertical.</translation>
    </message>
    <message>
        <source>Click on the grid to drop it. The ship&apos;s top-left corner snaps to the grid corner nearest the pointer. A ship that would stick out of the grid or lie over another ship is refused with a beep and stays on the mouse: move it and click again.</source>
        <translation>Clique na grade para soltá-lo. O canto superior esquerdo do navio se encaixa no canto da grade mais próximo do ponteiro. Um navio que sairia da grade ou ficaria sobre outro é recusado com um bipe e continua no mouse: mova-o e clique de novo.</translation>
    </message>
    <message>
        <source>To move a ship that is already on the grid, click its picture in the list again: it leaves the grid and follows the mouse, lying across again. Ships may touch each other.</source>
        <translation>Para mover um navio que já está na grade, clique de novo na imagem dele na lista: ele sai da grade e segue o mouse, de novo na horizontal. Os navios podem se encostar.</translation>
    </message>
    <message>
        <source>When all five ships are placed, press &lt;b&gt;OK&lt;/b&gt;. If some are still missing the game warns you: &lt;b&gt;OK&lt;/b&gt; in the warning leaves without a game, &lt;b&gt;Cancel&lt;/b&gt; lets you go on placing. &lt;b&gt;Cancel&lt;/b&gt; in the placement dialog gives up the game.</source>
        <translation>Quando os cinco navios estiverem posicionados, aperte &lt;b&gt;OK&lt;/b&gt;. Se faltar algum, o jogo avisa: &lt;b&gt;OK&lt;/b&gt; no aviso sai sem jogo, &lt;b&gt;Cancelar&lt;/b&gt; deixa você continuar posicionando. &lt;b&gt;Cancelar&lt;/b&gt; na janela de posicionamento abandona o jogo.</translation>
    </message>
    <message>
        <source>Next comes the choice of the &lt;a href=&quot;#start&quot;&gt;level and the first shot&lt;/a&gt;.</source>
        <translation>Depois vem a escolha do &lt;a href=&quot;#start&quot;&gt;nível e do primeiro tiro&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;start&quot;&gt;The difficulty levels and the first shot&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;start&quot;&gt;Os níveis e o primeiro tiro&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Just before the battle the game asks how hard the computer should play:</source>
        <translation>Logo antes da batalha, o jogo pergunta com que força o computador deve jogar:</translation>
    </message>
    <message>
        <source>&lt;b&gt;&quot;Blessed are the meek...&quot;&lt;/b&gt; (Easy)</source>
        <translation>&lt;b&gt;&quot;Felizes os mansos...&quot;&lt;/b&gt; (Fácil)</translation>
    </message>
    <message>
        <source>The computer fires at random squares and does not follow up its hits.</source>
        <translation>O computador atira em casas ao acaso e não persegue seus acertos.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&quot;No Fear...&quot;&lt;/b&gt; (Intermediate)</source>
        <translation>&lt;b&gt;&quot;Sem medo...&quot;&lt;/b&gt; (Intermediário)</translation>
    </message>
    <message>
        <source>After a hit the computer tries the neighbouring squares and follows the line of hits until the ship sinks. This is the level at start.</source>
        <translation>Depois de um acerto, o computador tenta as casas vizinhas e segue a linha de acertos até o navio afundar. É o nível inicial.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&quot;Know Fear...&quot;&lt;/b&gt; (Difficult)</source>
        <translation>&lt;b&gt;&quot;Tenha medo...&quot;&lt;/b&gt; (Difícil)</translation>
    </message>
    <message>
        <source>As Intermediate, but the computer searches the board systematically, zone by zone, and then aims at the widest stretches of open water.</source>
        <translation>Como o Intermediário, mas o computador vasculha o tabuleiro com método, zona por zona, e depois mira nos maiores trechos de água livre.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&quot;Nowhere near fair...&quot;&lt;/b&gt; (Most Difficult)</source>
        <translation>&lt;b&gt;&quot;Nada de jogo limpo...&quot;&lt;/b&gt; (Muito difícil)</translation>
    </message>
    <message>
        <source>As Difficult, and every few turns the computer cheats: it fires at a square that it knows holds one of your ships.</source>
        <translation>Como o Difícil, e a cada poucos turnos o computador trapaceia: atira numa casa que ele sabe que tem um navio seu.</translation>
    </message>
    <message>
        <source>Then answer &lt;i&gt;Would you like to go first?&lt;/i&gt;: &lt;b&gt;Yes&lt;/b&gt; and you fire the first shot, &lt;b&gt;No&lt;/b&gt; and the computer does. Either way the game starts.</source>
        <translation>Depois responda a &lt;i&gt;Quer atirar primeiro?&lt;/i&gt;: &lt;b&gt;Sim&lt;/b&gt; e você dá o primeiro tiro, &lt;b&gt;Não&lt;/b&gt; e o computador dá. De qualquer forma o jogo começa.</translation>
    </message>
    <message>
        <source>A level takes effect as soon as you click it, and it stays selected for the following games until you change it. Closing this dialog with its close box keeps the previous choice of who fires first, and the game starts all the same.</source>
        <translation>Um nível vale assim que você clica nele, e continua escolhido nos jogos seguintes até você mudar. Fechar esta janela pelo botão de fechar mantém a escolha anterior de quem atira primeiro, e o jogo começa do mesmo jeito.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;scores&quot;&gt;High scores&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;scores&quot;&gt;Recordes&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The game keeps the ten best wins. A score is the number of shots you needed to win, so the &lt;b&gt;fewest shots&lt;/b&gt; stand at the top. When two scores are equal, the more recent one stands first.</source>
        <translation>O jogo guarda as dez melhores vitórias. Uma pontuação é o número de tiros de que você precisou para vencer, então os &lt;b&gt;menos tiros&lt;/b&gt; ficam no topo. Com duas pontuações iguais, a mais recente fica na frente.</translation>
    </message>
    <message>
        <source>After every game you win, your score is offered to the table. If it gets in, the game says &lt;i&gt;You made a new high score!&lt;/i&gt; and shows the table. With ten entries, a new entry pushes the last one out; a score worse than all ten does not get in.</source>
        <translation>Depois de cada jogo vencido, sua pontuação é oferecida à tabela. Se entrar, o jogo diz &lt;i&gt;Você fez um novo recorde!&lt;/i&gt; e mostra a tabela. Com dez entradas, uma nova empurra a última para fora; uma pontuação pior que as dez não entra.</translation>
    </message>
    <message>
        <source>You can look at the table at any time with &lt;b&gt;View &amp;gt; High Scores&lt;/b&gt;. Each row shows the place, the score, the player&apos;s name and country.</source>
        <translation>Você pode ver a tabela a qualquer momento em &lt;b&gt;Exibir &amp;gt; Recordes&lt;/b&gt;. Cada linha mostra a posição, a pontuação, o nome e o país do jogador.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#contents&quot;&gt;Back to the contents&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#contents&quot;&gt;Voltar ao conteúdo&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;keys&quot;&gt;Playing from the keyboard&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;keys&quot;&gt;Jogar pelo teclado&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Every move of the game can be made with the keys alone.</source>
        <translation>Todo lance do jogo pode ser feito só com o teclado.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Arrow keys&lt;/b&gt;</source>
        <translation>&lt;b&gt;Setas&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Show a yellow frame on the enemy grid, then move it one square at a time. It first appears on the top-left square, or on the square you last fired at in this game, and it stops at the grid&apos;s edges.</source>
        <translation>Mostram uma moldura amarela na grade inimiga e depois a movem uma casa por vez. Ela aparece primeiro na casa superior esquerda, ou na última casa em que você atirou neste jogo, e para nas bordas da grade.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enter&lt;/b&gt; or &lt;b&gt;Space&lt;/b&gt;</source>
        <translation>&lt;b&gt;Enter&lt;/b&gt; ou &lt;b&gt;Espaço&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Fire at the framed square, just as a click on it would: only when it is your turn, and a square already fired at only beeps.</source>
        <translation>Atiram na casa emoldurada, como um clique faria: só quando é a sua vez, e numa casa já atingida só apitam.</translation>
    </message>
    <message>
        <source>Moving the mouse over the grid takes the frame away; the next arrow key brings it back. Between games the arrow keys and Space work the buttons as usual.</source>
        <translation>Mover o mouse sobre a grade tira a moldura; a próxima seta a traz de volta. Entre os jogos, as setas e o Espaço acionam os botões como sempre.</translation>
    </message>
    <message>
        <source>Hold &lt;b&gt;Alt&lt;/b&gt; and press a menu&apos;s underlined letter to open it (&lt;b&gt;Alt+G&lt;/b&gt; Game, &lt;b&gt;Alt+O&lt;/b&gt; Options, &lt;b&gt;Alt+V&lt;/b&gt; View, &lt;b&gt;Alt+T&lt;/b&gt; Technical Notes, &lt;b&gt;Alt+H&lt;/b&gt; Help), then press an item&apos;s underlined letter, or choose it with the arrow keys and Enter. &lt;b&gt;Tab&lt;/b&gt; moves between the four buttons.</source>
        <translation>Segure &lt;b&gt;Alt&lt;/b&gt; e aperte a letra sublinhada de um menu para abri-lo (&lt;b&gt;Alt+J&lt;/b&gt; Jogo, &lt;b&gt;Alt+O&lt;/b&gt; Opções, &lt;b&gt;Alt+E&lt;/b&gt; Exibir, &lt;b&gt;Alt+T&lt;/b&gt; Notas técnicas, &lt;b&gt;Alt+A&lt;/b&gt; Ajuda), depois a letra sublinhada de um item, ou escolha-o com as setas e Enter. &lt;b&gt;Tab&lt;/b&gt; passa entre os quatro botões.</translation>
    </message>
    <message>
        <source>Placing your ships</source>
        <translation>Posicionar seus navios</translation>
    </message>
    <message>
        <source>&lt;b&gt;1&lt;/b&gt; to &lt;b&gt;5&lt;/b&gt;, or &lt;b&gt;C&lt;/b&gt;, &lt;b&gt;B&lt;/b&gt;, &lt;b&gt;R&lt;/b&gt;, &lt;b&gt;S&lt;/b&gt;, &lt;b&gt;D&lt;/b&gt;</source>
        <translation>&lt;b&gt;1&lt;/b&gt; a &lt;b&gt;5&lt;/b&gt;, ou &lt;b&gt;C&lt;/b&gt;, &lt;b&gt;B&lt;/b&gt;, &lt;b&gt;R&lt;/b&gt;, &lt;b&gt;S&lt;/b&gt;, &lt;b&gt;D&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Pick up the Carrier, Battleship, Cruiser, Submarine or Destroyer. A ship already on the grid comes up where it lay; another one comes up where you last held a ship with the keys (the top-left square at first).</source>
        <translation>Pegam o porta-aviões, o encouraçado, o cruzador, o submarino ou o destróier (C, B, R, S, D pelos nomes em inglês). Um navio que já está na grade sobe de onde estava; outro aparece onde você segurou um navio pelo teclado da última vez (no começo, a casa superior esquerda).</translation>
    </message>
    <message>
        <source>Move the ship one square, up to the grid&apos;s edges.</source>
        <translation>Movem o navio uma casa, até as bordas da grade.</translation>
    </message>
    <message>
        <source>&lt;b&gt;R&lt;/b&gt; or the &lt;b&gt;menu key&lt;/b&gt;</source>
        <translation>&lt;b&gt;R&lt;/b&gt; ou a &lt;b&gt;tecla de menu&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Turn the ship you hold. (With no ship held, R picks up the Cruiser.)</source>
        <translation>Giram o navio que você segura. (Sem navio, R pega o cruzador.)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enter&lt;/b&gt;</source>
        <translation>&lt;b&gt;Enter&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Drop the ship. A ship that would stick out or lie over another one is refused with a beep and stays with you. With no ship held, Enter is &lt;b&gt;OK&lt;/b&gt;.</source>
        <translation>Solta o navio. Um navio que sairia da grade ou ficaria sobre outro é recusado com um bipe e continua com você. Sem navio, Enter é &lt;b&gt;OK&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Escape&lt;/b&gt;</source>
        <translation>&lt;b&gt;Esc&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Put the ship you hold back in the list. With no ship held, Escape is &lt;b&gt;Cancel&lt;/b&gt;.</source>
        <translation>Devolve à lista o navio que você segura. Sem navio, Esc é &lt;b&gt;Cancelar&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alt+O&lt;/b&gt;, &lt;b&gt;Alt+C&lt;/b&gt; and &lt;b&gt;Alt+H&lt;/b&gt; press OK, Cancel and Help.</source>
        <translation>&lt;b&gt;Alt+O&lt;/b&gt;, &lt;b&gt;Alt+C&lt;/b&gt; e &lt;b&gt;Alt+A&lt;/b&gt; apertam OK, Cancelar e Ajuda.</translation>
    </message>
    <message>
        <source>Choosing the countries</source>
        <translation>Escolher os países</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tab&lt;/b&gt; and &lt;b&gt;Shift+Tab&lt;/b&gt; move between the twelve country buttons in the order of the map. &lt;b&gt;Left&lt;/b&gt; and &lt;b&gt;Right&lt;/b&gt; do the same, row after row, and &lt;b&gt;Up&lt;/b&gt; and &lt;b&gt;Down&lt;/b&gt; move a row up or down. &lt;b&gt;Enter&lt;/b&gt; or &lt;b&gt;Space&lt;/b&gt; chooses the country.</source>
        <translation>&lt;b&gt;Tab&lt;/b&gt; e &lt;b&gt;Shift+Tab&lt;/b&gt; passam pelos doze botões de países na ordem do mapa. &lt;b&gt;Esquerda&lt;/b&gt; e &lt;b&gt;Direita&lt;/b&gt; fazem o mesmo, linha após linha, e &lt;b&gt;Cima&lt;/b&gt; e &lt;b&gt;Baixo&lt;/b&gt; sobem ou descem uma linha. &lt;b&gt;Enter&lt;/b&gt; ou &lt;b&gt;Espaço&lt;/b&gt; escolhe o país.</translation>
    </message>
    <message>
        <source>The other windows</source>
        <translation>As outras janelas</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tab&lt;/b&gt; moves between the controls, and the arrow keys choose a player in the list or a level or sound setting among the round buttons. &lt;b&gt;Enter&lt;/b&gt; presses OK (Yes in the start dialog), &lt;b&gt;Escape&lt;/b&gt; the window&apos;s cancel button (No in the start dialog, OK in the high score window), and &lt;b&gt;Alt&lt;/b&gt; with a button&apos;s underlined letter presses that button.</source>
        <translation>&lt;b&gt;Tab&lt;/b&gt; passa entre os controles, e as setas escolhem um jogador na lista ou um nível ou configuração de som entre os botões redondos. &lt;b&gt;Enter&lt;/b&gt; aperta OK (Sim na janela de início), &lt;b&gt;Esc&lt;/b&gt; o botão de cancelar da janela (Não na janela de início, OK na janela de recordes), e &lt;b&gt;Alt&lt;/b&gt; com a letra sublinhada de um botão aperta esse botão.</translation>
    </message>
    <message>
        <source>You can also drag a ship: press the mouse button on it in the list, move it onto the grid with the button held down and let go. It drops where you let go, just as a click there would drop it; if it does not fit, it beeps and stays on the mouse.</source>
        <translation>Você também pode arrastar um navio: aperte o botão do mouse sobre ele na lista, leve-o até a grade com o botão apertado e solte. Ele fica onde você soltar, como um clique ali faria; se não couber, o jogo apita e ele continua no mouse.</translation>
    </message>
    <message>
        <source>To have the fleet placed for you, press &lt;b&gt;Random&lt;/b&gt; (or &lt;b&gt;Alt+R&lt;/b&gt;): every ship you have not placed yourself, the one you are holding too, is laid on the grid by chance, every possible arrangement being equally likely. Press it again for a new arrangement; the ships you placed yourself stay where they are. You can still move any ship afterwards as above. With all five placed by yourself there is nothing left to lay, and Random only beeps.</source>
        <translation>Para o jogo posicionar a frota por você, aperte &lt;b&gt;Aleatório&lt;/b&gt; (ou &lt;b&gt;Alt+R&lt;/b&gt;): cada navio que você não posicionou, inclusive o que está segurando, é colocado na grade ao acaso, com todas as disposições possíveis igualmente prováveis. Aperte de novo para outra disposição; os navios que você mesmo posicionou ficam onde estão. Depois você ainda pode mover qualquer navio como acima. Se você posicionou os cinco, não sobra nada para colocar e Aleatório só apita.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alt+R&lt;/b&gt; presses Random, which places the ships you have not placed yourself.</source>
        <translation>&lt;b&gt;Alt+R&lt;/b&gt; aperta Aleatório, que posiciona os navios que você não posicionou.</translation>
    </message>
    <message>
        <source>To erase the whole table, press the &lt;b&gt;Scores&lt;/b&gt; button and confirm. This cannot be undone. &lt;b&gt;OK&lt;/b&gt; or Escape closes the window.</source>
        <translation>Para apagar a tabela inteira, aperte o botão &lt;b&gt;Apagar&lt;/b&gt; e confirme. Não dá para desfazer. &lt;b&gt;OK&lt;/b&gt; ou Esc fecha a janela.</translation>
    </message>
    <message>
        <source>With &lt;b&gt;Ships May Not Touch&lt;/b&gt; checked in the &lt;b&gt;Options&lt;/b&gt; menu, no two ships may lie next to each other, side by side, end to end or even corner to corner: a ship dropped next to another is refused with a beep, as one lying over another is, and the message under the grid says why. &lt;b&gt;Random&lt;/b&gt; keeps the rule too, and beeps if the ships you placed leave the others no room.</source>
        <translation>Com &lt;b&gt;Navios sem se tocar&lt;/b&gt; marcado no menu &lt;b&gt;Opções&lt;/b&gt;, nenhum navio pode ficar ao lado de outro, nem lado a lado, nem ponta com ponta, nem mesmo canto com canto: um navio solto ao lado de outro é recusado com um bipe, como um que fique sobre outro, e a mensagem sob a grade diz por quê. &lt;b&gt;Aleatório&lt;/b&gt; também segue a regra, e bipa se os navios que você posicionou não deixam lugar para os outros.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&quot;Fair, but merciless...&quot;&lt;/b&gt; (Expert, plays fair)</source>
        <translation>&lt;b&gt;&quot;Justo, mas impiedoso...&quot;&lt;/b&gt; (Mestre, joga limpo)</translation>
    </message>
    <message>
        <source>The computer never looks at your board. Before every shot it considers every way your fleet could lie that fits what its shots have shown so far (each miss, each hit, and which ship each sinking shot sank) and fires at the square most likely to hold a ship. Unlike &quot;Nowhere near fair...&quot;, it never peeks.</source>
        <translation>O computador nunca olha o seu tabuleiro. Antes de cada tiro ele considera todas as posições da sua frota que combinam com o que os tiros dele mostraram até agora (cada erro, cada acerto e qual navio cada tiro que afundou afundou) e atira na casa com mais chance de ter um navio. Ao contrário de &quot;Nada de jogo limpo...&quot;, ele nunca espia.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&quot;I have studied you...&quot;&lt;/b&gt; (Strongest fair level)</source>
        <translation>&lt;b&gt;&quot;Eu estudei você...&quot;&lt;/b&gt; (Mais forte sem trapaça)</translation>
    </message>
    <message>
        <source>As Expert, and it also remembers how you placed your fleet in your finished games (it sees your fleet at GAME OVER, as you see it): where you like your ships, whether you let them touch, whether you lay the same fleet again. What a few games show counts for little, so against a player who places at random it plays as Expert, and against a player with habits it finds the fleet sooner. The strongest level that plays fair. Each player&apos;s record is kept apart and removed with the player.</source>
        <translation>Como Mestre, e além disso lembra como você posicionou sua frota nas partidas terminadas (ele vê sua frota no GAME OVER, como você a vê): onde você gosta de pôr seus navios, se deixa que se toquem, se repete a mesma frota. O que poucas partidas mostram conta pouco, então contra um jogador que posiciona ao acaso ele joga como Mestre, e contra um jogador com hábitos encontra a frota mais cedo. O nível mais forte que joga limpo. Cada jogador tem seu próprio registro, removido junto com o jogador.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ships May Not Touch&lt;/b&gt; in the &lt;b&gt;Options&lt;/b&gt; menu is the rule that no two ships lie next to each other, not even at a corner. It holds for your fleet, for &lt;b&gt;Random&lt;/b&gt; and for the computer&apos;s fleet at every level, and the two fair levels know it. It stays as you set it for the following games; a change takes effect with the next game.</source>
        <translation>&lt;b&gt;Navios sem se tocar&lt;/b&gt;, no menu &lt;b&gt;Opções&lt;/b&gt;, é a regra de que nenhum navio fica ao lado de outro, nem mesmo pelo canto. Vale para a sua frota, para &lt;b&gt;Aleatório&lt;/b&gt; e para a frota do computador em todos os níveis, e os dois níveis que jogam limpo a conhecem. Ela fica como você a deixar nas partidas seguintes; uma mudança vale a partir da próxima partida.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#network&quot;&gt;Playing a friend across the network&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#network&quot;&gt;Jogar contra um amigo pela rede&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;network&quot;&gt;Playing a friend across the network&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;network&quot;&gt;Jogar contra um amigo pela rede&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Choose &lt;b&gt;Game &amp;gt; Network Game...&lt;/b&gt; on both computers. One player hosts, the other joins.</source>
        <translation>Escolha &lt;b&gt;Jogo &amp;gt; Jogo em rede...&lt;/b&gt; nos dois computadores. Um jogador hospeda, o outro entra.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Host a game&lt;/b&gt;: keep the port or type another, then press &lt;b&gt;Start hosting&lt;/b&gt;. The window shows this computer&apos;s addresses; the game is also announced on the local network. Wait for the other player.</source>
        <translation>&lt;b&gt;Hospedar&lt;/b&gt;: mantenha a porta ou digite outra e pressione &lt;b&gt;Começar a hospedar&lt;/b&gt;. A janela mostra os endereços deste computador; o jogo também é anunciado na rede local. Aguarde o outro jogador.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Join a game&lt;/b&gt;: the games hosted on the local network appear in the list; pick one and press &lt;b&gt;Connect&lt;/b&gt;. If the list is empty (the window says why), type the host&apos;s name or address and the port it shows.</source>
        <translation>&lt;b&gt;Entrar&lt;/b&gt;: os jogos hospedados na rede local aparecem na lista; escolha um e pressione &lt;b&gt;Conectar&lt;/b&gt;. Se a lista estiver vazia (a janela diz por quê), digite o nome ou endereço do anfitrião e a porta que ele mostra.</translation>
    </message>
    <message>
        <source>Both screens then show a code of six digits. Read it to each other. Press &lt;b&gt;Same code&lt;/b&gt; only when both codes are the same. A different code means that another computer stands between you and could read or change the game: press &lt;b&gt;Different code&lt;/b&gt;, and no game is played.</source>
        <translation>As duas telas mostram então um código de seis dígitos. Leiam-no um para o outro. Pressione &lt;b&gt;Mesmo código&lt;/b&gt; só quando os dois códigos forem iguais. Um código diferente significa que outro computador está entre vocês e poderia ler ou alterar o jogo: pressione &lt;b&gt;Código diferente&lt;/b&gt;, e não há jogo.</translation>
    </message>
    <message>
        <source>Then place your fleet as usual. The host answers &lt;i&gt;Would you like to go first?&lt;/i&gt; with &lt;b&gt;Yes&lt;/b&gt;, &lt;b&gt;No&lt;/b&gt; or &lt;b&gt;Fair draw&lt;/b&gt;, where chance decides and neither computer can steer it; the other player is told. The battle runs as against the computer.</source>
        <translation>Depois posicione sua frota como de costume. O anfitrião responde a &lt;i&gt;Quer atirar primeiro?&lt;/i&gt; com &lt;b&gt;Sim&lt;/b&gt;, &lt;b&gt;Não&lt;/b&gt; ou &lt;b&gt;Sorteio justo&lt;/b&gt;, em que o acaso decide e nenhum computador pode influenciá-lo; o outro jogador é avisado. A batalha corre como contra o computador.</translation>
    </message>
    <message>
        <source>Nobody can cheat unseen: before the first shot each computer seals its fleet, and at GAME OVER both fleets are shown and every answer is checked. A false answer or an illegal fleet is shown in plain words, and the game counts for nobody. Only fair games count, in a tally of their own; they never enter the high score table.</source>
        <translation>Ninguém pode trapacear sem ser visto: antes do primeiro tiro cada computador lacra sua frota, e no GAME OVER as duas frotas são mostradas e cada resposta é conferida. Uma resposta falsa ou uma frota ilegal é apontada com clareza, e o jogo não conta para ninguém. Só jogos limpos contam, num placar próprio; eles nunca entram na tabela de recordes.</translation>
    </message>
    <message>
        <source>If the connection drops, the game waits a minute for it to come back and then goes on by itself; otherwise it ends without a result.</source>
        <translation>Se a conexão cair, o jogo espera um minuto que ela volte e então continua sozinho; senão termina sem resultado.</translation>
    </message>
    <message>
        <source>&lt;b&gt;H&lt;/b&gt;</source>
        <translation>&lt;b&gt;H&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Read your own board: the keys go to it, on the square the enemy fired at last, and the arrow keys move from square to square, each told by a screen reader. &lt;b&gt;H&lt;/b&gt; or &lt;b&gt;Escape&lt;/b&gt; goes back to the enemy grid, with the frame where you left it.</source>
        <translation>Ler o seu próprio tabuleiro: as teclas passam para ele, na casa onde o inimigo atirou por último, e as setas vão de casa em casa, cada uma anunciada pelo leitor de tela. &lt;b&gt;H&lt;/b&gt; ou &lt;b&gt;Esc&lt;/b&gt; volta à grade inimiga, com a moldura onde você a deixou.</translation>
    </message>
    <message>
        <source>The list of &lt;b&gt;Topics&lt;/b&gt; beside this text leads to each part of the help, and &lt;b&gt;Alt+K&lt;/b&gt; goes straight to &lt;a href=&quot;#keys&quot;&gt;playing from the keyboard&lt;/a&gt;, where the keys of this window are told too.</source>
        <translation>A lista de &lt;b&gt;Tópicos&lt;/b&gt; ao lado deste texto leva a cada parte da ajuda, e &lt;b&gt;Alt+E&lt;/b&gt; vai direto para &lt;a href=&quot;#keys&quot;&gt;jogar pelo teclado&lt;/a&gt;, onde as teclas desta janela também são explicadas.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help &amp;gt; Keys&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ajuda &amp;gt; Teclas&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Opens this help at &lt;a href=&quot;#keys&quot;&gt;playing from the keyboard&lt;/a&gt;.</source>
        <translation>Abre esta ajuda em &lt;a href=&quot;#keys&quot;&gt;jogar pelo teclado&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Reading this help</source>
        <translation>Ler esta ajuda</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alt+T&lt;/b&gt;</source>
        <translation>&lt;b&gt;Alt+T&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Go to the list of topics. &lt;b&gt;Up&lt;/b&gt; and &lt;b&gt;Down&lt;/b&gt; choose a topic and show it; &lt;b&gt;Enter&lt;/b&gt; goes on to read it.</source>
        <translation>Ir para a lista de tópicos. &lt;b&gt;Cima&lt;/b&gt; e &lt;b&gt;Baixo&lt;/b&gt; escolhem um tópico e o mostram; &lt;b&gt;Enter&lt;/b&gt; passa a lê-lo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl+Down&lt;/b&gt;, &lt;b&gt;Ctrl+Up&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ctrl+Baixo&lt;/b&gt;, &lt;b&gt;Ctrl+Cima&lt;/b&gt;</translation>
    </message>
    <message>
        <source>In the text, go to the next or the previous topic. The arrow keys read the text line by line.</source>
        <translation>No texto, ir para o tópico seguinte ou o anterior. As setas leem o texto linha por linha.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alt+K&lt;/b&gt;, &lt;b&gt;Alt+N&lt;/b&gt;, &lt;b&gt;Alt+B&lt;/b&gt;</source>
        <translation>&lt;b&gt;Alt+E&lt;/b&gt;, &lt;b&gt;Alt+C&lt;/b&gt;, &lt;b&gt;Alt+V&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Go to this chapter, to the contents, or back to where you were.</source>
        <translation>Ir para este capítulo, para o conteúdo ou de volta para onde você estava.</translation>
    </message>
    <message>
        <source>Close the help.</source>
        <translation>Fechar a ajuda.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Brinefall Sea Help</source>
        <translation>Ajuda do Brinefall Sea</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Co&amp;ntents</source>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <source>Cannot open the help file %1: %2.</source>
        <translation>Não é possível abrir o arquivo de ajuda %1: %2.</translation>
    </message>
    <message>
        <source>&amp;Topics</source>
        <translation>&amp;Tópicos</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Tópicos</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>T&amp;eclas</translation>
    </message>
</context>
<context>
    <name>HighScoreForm</name>
    <message>
        <source>High Scores</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>Place   Score       Name                                       Country</source>
        <extracomment>The column headings, each at the left edge of its column below: spaces line them up.</extracomment>
        <translation>Pos.    Pontos      Nome                                       País</translation>
    </message>
    <message>
        <source>&amp;Scores</source>
        <translation>A&amp;pagar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently erase all high scores?</source>
        <translation>Tem certeza de que quer apagar para sempre todos os recordes?</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4 shots</source>
        <extracomment>A row of the table as a screen reader says it: its place, name, country and score.</extracomment>
        <translation>%1, %2, %3, %4 tiros</translation>
    </message>
</context>
<context>
    <name>HomeBoard</name>
    <message>
        <source>Your fleet</source>
        <translation>Sua frota</translation>
    </message>
    <message>
        <source>open water</source>
        <translation>água livre</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>miss</source>
        <translation>erro</translation>
    </message>
    <message>
        <source>hit</source>
        <translation>acerto</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Your ships and the opponent&apos;s shots at them. The arrow keys move, H goes back to the target grid.</source>
        <translation>Seus navios e os tiros do adversário neles. As setas movem, H volta à grade de tiro.</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Brinefall Sea cannot find the folder for your players and high scores: neither XDG_DATA_HOME nor HOME is set.</source>
        <translation>O Brinefall Sea não encontra a pasta dos seus jogadores e recordes: nem XDG_DATA_HOME nem HOME estão definidos.</translation>
    </message>
    <message>
        <source>Brinefall Sea keeps your players and high scores in the folder

%1

but that is a file, not a folder.</source>
        <translation>O Brinefall Sea guarda seus jogadores e recordes na pasta

%1

mas isso é um arquivo, não uma pasta.</translation>
    </message>
    <message>
        <source>Brinefall Sea keeps your players and high scores in the folder

%1

but it cannot make that folder: %2.</source>
        <translation>O Brinefall Sea guarda seus jogadores e recordes na pasta

%1

mas não consegue criar essa pasta: %2.</translation>
    </message>
    <message>
        <source>Brinefall Sea keeps your players and high scores in the folder

%1

but it may not open that folder: Permission denied.</source>
        <translation>O Brinefall Sea guarda seus jogadores e recordes na pasta

%1

mas não tem permissão para abrir essa pasta: permissão negada.</translation>
    </message>
    <message>
        <source>Brinefall Sea keeps your players and high scores in the folder

%1

but that folder is read-only.</source>
        <translation>O Brinefall Sea guarda seus jogadores e recordes na pasta

%1

mas essa pasta é somente leitura.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>GAME</source>
        <translation>FIM DE</translation>
    </message>
    <message>
        <source>OVER</source>
        <translation>JOGO</translation>
    </message>
    <message>
        <source>Sinks:</source>
        <translation>Afundados:</translation>
    </message>
    <message>
        <source>Hits:</source>
        <translation>Acertos:</translation>
    </message>
    <message>
        <source>Misses:</source>
        <translation>Erros:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Pontos:</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Player Profile</source>
        <translation>Perfil do jogador</translation>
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
        <source>Brinefall Sea...</source>
        <translation>Brinefall Sea...</translation>
    </message>
    <message>
        <source>There Is No Substitute.</source>
        <translation>Não há substituto.</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>New &amp;Player…</source>
        <translation>Novo &amp;jogador…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Sound…</source>
        <translation>&amp;Som…</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>&amp;Animações</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Exibir</translation>
    </message>
    <message>
        <source>&amp;Player Profile</source>
        <translation>&amp;Perfil do jogador</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Recordes</translation>
    </message>
    <message>
        <source>&amp;Technical Notes</source>
        <translation>Notas &amp;técnicas</translation>
    </message>
    <message>
        <source>&amp;Carrier</source>
        <translation>&amp;Porta-aviões</translation>
    </message>
    <message>
        <source>&amp;BattleShip</source>
        <translation>&amp;Encouraçado</translation>
    </message>
    <message>
        <source>C&amp;ruiser</source>
        <translation>&amp;Cruzador</translation>
    </message>
    <message>
        <source>&amp;Submarine</source>
        <translation>&amp;Submarino</translation>
    </message>
    <message>
        <source>&amp;Destroyer</source>
        <translation>&amp;Destróier</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <source>&amp;About…</source>
        <translation>&amp;Sobre…</translation>
    </message>
    <message>
        <source>Brinefall Sea</source>
        <translation>Brinefall Sea</translation>
    </message>
    <message>
        <source>Your officer</source>
        <translation>Seu oficial</translation>
    </message>
    <message>
        <source>The opponent&apos;s admiral</source>
        <translation>O almirante adversário</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensagens</translation>
    </message>
    <message>
        <source>Your sinks: %1</source>
        <translation>Seus afundados: %1</translation>
    </message>
    <message>
        <source>Your hits: %1</source>
        <translation>Seus acertos: %1</translation>
    </message>
    <message>
        <source>Your misses: %1</source>
        <translation>Seus erros: %1</translation>
    </message>
    <message>
        <source>Your score: %1</source>
        <translation>Sua pontuação: %1</translation>
    </message>
    <message>
        <source>Opponent&apos;s sinks: %1</source>
        <translation>Afundados do adversário: %1</translation>
    </message>
    <message>
        <source>Opponent&apos;s hits: %1</source>
        <translation>Acertos do adversário: %1</translation>
    </message>
    <message>
        <source>Opponent&apos;s misses: %1</source>
        <translation>Erros do adversário: %1</translation>
    </message>
    <message>
        <source>Opponent&apos;s score: %1</source>
        <translation>Pontuação do adversário: %1</translation>
    </message>
    <message>
        <source>GAME OVER. Your score: %1.</source>
        <translation>FIM DE JOGO. Sua pontuação: %1.</translation>
    </message>
    <message>
        <source>Ne&amp;twork Game…</source>
        <translation>Jogo em &amp;rede…</translation>
    </message>
    <message>
        <source>Carrier afloat</source>
        <translation>Porta-aviões flutuando</translation>
    </message>
    <message>
        <source>BattleShip afloat</source>
        <translation>Encouraçado flutuando</translation>
    </message>
    <message>
        <source>Cruiser afloat</source>
        <translation>Cruzador flutuando</translation>
    </message>
    <message>
        <source>Submarine afloat</source>
        <translation>Submarino flutuando</translation>
    </message>
    <message>
        <source>Destroyer afloat</source>
        <translation>Destróier flutuando</translation>
    </message>
    <message>
        <source>Carrier sunk</source>
        <translation>Porta-aviões afundado</translation>
    </message>
    <message>
        <source>BattleShip sunk</source>
        <translation>Encouraçado afundado</translation>
    </message>
    <message>
        <source>Cruiser sunk</source>
        <translation>Cruzador afundado</translation>
    </message>
    <message>
        <source>Submarine sunk</source>
        <translation>Submarino afundado</translation>
    </message>
    <message>
        <source>Destroyer sunk</source>
        <translation>Destróier afundado</translation>
    </message>
    <message>
        <source>Enemy fleet: %1</source>
        <translation>Frota inimiga: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Ships May Not &amp;Touch</source>
        <translation>Navios sem se &amp;tocar</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Teclas</translation>
    </message>
    <message>
        <source>Ready.</source>
        <extracomment>Heard through a screen reader when the player may fire again after the opponent&apos;s hit: one word.</extracomment>
        <translation>Pronto.</translation>
    </message>
</context>
<context>
    <name>Media</name>
    <message>
        <source>Cannot open the clip %1: %2</source>
        <translation>Não é possível abrir o vídeo %1: %2</translation>
    </message>
    <message>
        <source>the video libraries cannot be loaded: %1.</source>
        <translation>as bibliotecas de vídeo não podem ser carregadas: %1.</translation>
    </message>
    <message>
        <source>no picture could be decoded.</source>
        <translation>nenhuma imagem pôde ser decodificada.</translation>
    </message>
    <message>
        <source>the video libraries lack %1</source>
        <translation>falta %1 às bibliotecas de vídeo</translation>
    </message>
    <message>
        <source>Cannot load the picture %1: %2.</source>
        <translation>Não é possível carregar a imagem %1: %2.</translation>
    </message>
    <message>
        <source>Cannot open the sound file %1: %2.</source>
        <translation>Não é possível abrir o arquivo de som %1: %2.</translation>
    </message>
    <message>
        <source>Cannot open the sound output: %1.</source>
        <translation>Não é possível abrir a saída de som: %1.</translation>
    </message>
    <message>
        <source>its pictures are %1 x %2, larger than any clip of the game.</source>
        <translation>suas imagens têm %1 x %2, maiores que qualquer vídeo do jogo.</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Waiting for another copy of Brinefall Sea to finish saving...</source>
        <translation>Aguardando outra cópia do Brinefall Sea terminar de salvar...</translation>
    </message>
</context>
<context>
    <name>NameDlg</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Digite seu nome:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message>
        <source>it holds no key and certificate that belong together</source>
        <translation>ele não contém uma chave e um certificado que combinem</translation>
    </message>
    <message>
        <source>the encryption library could not make a key</source>
        <translation>a biblioteca de criptografia não conseguiu criar uma chave</translation>
    </message>
    <message>
        <source>the counts of record %1 are not whole numbers</source>
        <translation>as contagens do registro %1 não são números inteiros</translation>
    </message>
    <message>
        <source>The other computer does not answer.</source>
        <translation>O outro computador não responde.</translation>
    </message>
    <message>
        <source>The other computer is not the one this game started with.</source>
        <translation>O outro computador não é aquele com que este jogo começou.</translation>
    </message>
    <message>
        <source>The %1 lies neither across nor down.</source>
        <translation>%1 não está nem na horizontal nem na vertical.</translation>
    </message>
    <message>
        <source>The %1 lies partly off the board.</source>
        <translation>%1 fica em parte fora do tabuleiro.</translation>
    </message>
    <message>
        <source>The %1 and the %2 share the cell %3.</source>
        <translation>%1 e %2 ocupam ambos a casa %3.</translation>
    </message>
    <message>
        <source>%1 said the shot at %2 hit a ship, but it fell into open water.</source>
        <translation>%1 disse que o tiro em %2 acertou um navio, mas ele caiu na água.</translation>
    </message>
    <message>
        <source>%1 said the shot at %2 missed, but it hit their %3.</source>
        <translation>%1 disse que o tiro em %2 errou, mas ele acertou: %3.</translation>
    </message>
    <message>
        <source>%1 said the shot at %2 sank their %3, but it only hit their %4.</source>
        <translation>%1 disse que o tiro em %2 afundou: %3. Ele só acertou: %4.</translation>
    </message>
    <message>
        <source>%1 said the shot at %2 only hit a ship, but it sank their %3.</source>
        <translation>%1 disse que o tiro em %2 só acertou um navio, mas ele afundou: %3.</translation>
    </message>
    <message>
        <source>%1 said the shot at %2 sank their %3, but it sank their %4.</source>
        <translation>%1 disse que o tiro em %2 afundou: %3. Na verdade afundou: %4.</translation>
    </message>
    <message>
        <source>The game ends without a result.</source>
        <translation>A partida termina sem resultado.</translation>
    </message>
    <message>
        <source>The other player</source>
        <translation>O outro jogador</translation>
    </message>
    <message>
        <source>The other copy of the game speaks version %1 of the network game, this copy version %2. Both players need the same version of the game.</source>
        <translation>O jogo do outro lado fala a versão %1 do jogo em rede, este a versão %2. Os dois jogadores precisam da mesma versão do jogo.</translation>
    </message>
    <message>
        <source>The connection did not come back within a minute.</source>
        <translation>A conexão não voltou dentro de um minuto.</translation>
    </message>
    <message>
        <source>The other copy of the game stopped answering.</source>
        <translation>O jogo do outro lado parou de responder.</translation>
    </message>
    <message>
        <source>The connection to the other copy of the game was lost.</source>
        <translation>A conexão com o jogo do outro lado caiu.</translation>
    </message>
    <message>
        <source>The other copy of the game sent a message that cannot be read.</source>
        <translation>O jogo do outro lado enviou uma mensagem ilegível.</translation>
    </message>
    <message>
        <source>The other copy of the game sent a message longer than 64 KiB.</source>
        <translation>O jogo do outro lado enviou uma mensagem maior que 64 KiB.</translation>
    </message>
    <message>
        <source>The other copy of the game sent a message out of order.</source>
        <translation>O jogo do outro lado enviou uma mensagem fora de ordem.</translation>
    </message>
    <message>
        <source>The other copy of the game fired out of turn.</source>
        <translation>O jogo do outro lado atirou fora da sua vez.</translation>
    </message>
    <message>
        <source>The other copy of the game answered a shot that was never fired.</source>
        <translation>O jogo do outro lado respondeu a um tiro que nunca foi dado.</translation>
    </message>
    <message>
        <source>The other copy of the game went on playing after GAME OVER.</source>
        <translation>O jogo do outro lado continuou jogando depois de GAME OVER.</translation>
    </message>
    <message>
        <source>The other copy of the game sent messages too fast.</source>
        <translation>O jogo do outro lado enviou mensagens rápido demais.</translation>
    </message>
    <message>
        <source>The other copy of the game skipped or repeated a message.</source>
        <translation>O jogo do outro lado pulou ou repetiu uma mensagem.</translation>
    </message>
    <message>
        <source>The other copy of the game fired at a cell it had fired at before.</source>
        <translation>O jogo do outro lado atirou numa casa em que já tinha atirado.</translation>
    </message>
    <message>
        <source>The other copy of the game changed its part of the code after it had promised it.</source>
        <translation>O jogo do outro lado mudou sua parte do código depois de tê-la prometido.</translation>
    </message>
    <message>
        <source>The other copy of the game tried to resume another game.</source>
        <translation>O jogo do outro lado tentou retomar outra partida.</translation>
    </message>
    <message>
        <source>The game counts for nobody.</source>
        <translation>A partida não conta para ninguém.</translation>
    </message>
    <message>
        <source>%1 left before showing their fleet.</source>
        <translation>%1 saiu sem mostrar sua frota.</translation>
    </message>
    <message>
        <source>%1 left the game.</source>
        <translation>%1 saiu da partida.</translation>
    </message>
    <message>
        <source>The other copy of the game speaks another version of the network game. Both players need the same version of the game.</source>
        <translation>O jogo do outro lado fala outra versão do jogo em rede. Os dois jogadores precisam da mesma versão do jogo.</translation>
    </message>
    <message>
        <source>The other copy of the game found fault with this copy&apos;s messages.</source>
        <translation>O jogo do outro lado encontrou uma falha nas mensagens deste jogo.</translation>
    </message>
    <message>
        <source>The codes differ: no game was started.</source>
        <translation>Os códigos são diferentes: nenhuma partida foi iniciada.</translation>
    </message>
    <message>
        <source>%1 saw another code on their screen: someone may be listening in between. No game was started.</source>
        <translation>%1 viu outro código na tela: talvez alguém esteja escutando no meio. Nenhuma partida foi iniciada.</translation>
    </message>
    <message>
        <source>%1&apos;s draw for the first turn is not the one they had promised.</source>
        <translation>O sorteio de %1 para a primeira vez não é o que tinha prometido.</translation>
    </message>
    <message>
        <source>%1 said the shot at %2 sank a ship they had lost before.</source>
        <translation>%1 disse que o tiro em %2 afundou um navio que já tinha perdido.</translation>
    </message>
    <message>
        <source>%1&apos;s answers up to the shot at %2 cannot all be true of any fleet.</source>
        <translation>As respostas de %1 até o tiro em %2 não podem ser todas verdadeiras para nenhuma frota.</translation>
    </message>
    <message>
        <source>The fleet %1 showed at the end is not the one they had committed to.</source>
        <translation>A frota que %1 mostrou no fim não é a que tinha se comprometido a usar.</translation>
    </message>
    <message>
        <source>%1&apos;s fleet breaks the placement rules: %2</source>
        <translation>A frota de %1 viola as regras de posicionamento: %2</translation>
    </message>
    <message>
        <source>The other computer closed the connection.</source>
        <translation>O outro computador fechou a conexão.</translation>
    </message>
</context>
<context>
    <name>NetworkDlg</name>
    <message>
        <source>Network Game</source>
        <translation>Jogo em rede</translation>
    </message>
    <message>
        <source>H&amp;ost a game</source>
        <translation>&amp;Hospedar</translation>
    </message>
    <message>
        <source>&amp;Join a game</source>
        <translation>&amp;Entrar</translation>
    </message>
    <message>
        <source>Host or join</source>
        <translation>Hospedar ou entrar</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Situação</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Porta:</translation>
    </message>
    <message>
        <source>&amp;Start hosting</source>
        <translation>&amp;Começar a hospedar</translation>
    </message>
    <message>
        <source>The other player joins at one of this computer&apos;s addresses:</source>
        <translation>O outro jogador entra por um dos endereços deste computador:</translation>
    </message>
    <message>
        <source>&amp;Games on the local network:</source>
        <translation>Jogos da rede &amp;local:</translation>
    </message>
    <message>
        <source>Host &amp;name or address:</source>
        <translation>&amp;Nome ou endereço do anfitrião:</translation>
    </message>
    <message>
        <source>Po&amp;rt:</source>
        <translation>Po&amp;rta:</translation>
    </message>
    <message>
        <source>Conn&amp;ect</source>
        <translation>&amp;Conectar</translation>
    </message>
    <message>
        <source>The code of this game:</source>
        <translation>O código deste jogo:</translation>
    </message>
    <message>
        <source>Sa&amp;me code</source>
        <translation>&amp;Mesmo código</translation>
    </message>
    <message>
        <source>&amp;Different code</source>
        <translation>Código &amp;diferente</translation>
    </message>
    <message>
        <source>(none: this computer is on no network)</source>
        <translation>(nenhum: este computador não está em rede)</translation>
    </message>
    <message>
        <source>Does %1&apos;s screen show the same code? Read it to each other.</source>
        <translation>A tela de %1 mostra o mesmo código? Leiam-no um para o outro.</translation>
    </message>
    <message>
        <source>Waiting for %1 to answer…</source>
        <translation>Aguardando a resposta de %1…</translation>
    </message>
    <message>
        <source>%1 (%2, port %3)</source>
        <translation>%1 (%2, porta %3)</translation>
    </message>
    <message>
        <source>Type the other computer&apos;s address below.</source>
        <translation>Digite abaixo o endereço do outro computador.</translation>
    </message>
    <message>
        <source>No game found yet. Games hosted on this network appear here.</source>
        <translation>Nenhum jogo encontrado ainda. Os jogos hospedados nesta rede aparecem aqui.</translation>
    </message>
    <message>
        <source>Type the other computer&apos;s name or address first.</source>
        <translation>Digite primeiro o nome ou o endereço do outro computador.</translation>
    </message>
</context>
<context>
    <name>NetworkPlay</name>
    <message>
        <source>the other player</source>
        <translation>o outro jogador</translation>
    </message>
    <message>
        <source>Leave the game in progress to play across the network?</source>
        <translation>Deixar o jogo em andamento para jogar pela rede?</translation>
    </message>
    <message>
        <source>This computer cannot host a game on port %1: %2</source>
        <translation>Este computador não pode hospedar um jogo na porta %1: %2</translation>
    </message>
    <message>
        <source>Waiting for the other player to join on port %1.</source>
        <translation>Aguardando o outro jogador entrar na porta %1.</translation>
    </message>
    <message>
        <source>Connecting to %1, port %2…</source>
        <translation>Conectando a %1, porta %2…</translation>
    </message>
    <message>
        <source>Could not reach %1: %2</source>
        <translation>Não foi possível alcançar %1: %2</translation>
    </message>
    <message>
        <source>The fair draw says: you fire first.</source>
        <translation>O sorteio justo diz: você atira primeiro.</translation>
    </message>
    <message>
        <source>The fair draw says: %1 fires first.</source>
        <translation>O sorteio justo diz: %1 atira primeiro.</translation>
    </message>
    <message>
        <source>%1 lets you fire first.</source>
        <translation>%1 deixa você atirar primeiro.</translation>
    </message>
    <message>
        <source>%1 chose to fire first.</source>
        <translation>%1 escolheu atirar primeiro.</translation>
    </message>
    <message>
        <source>The connection to %1 is lost: %2
The game waits up to a minute for it to come back.</source>
        <translation>A conexão com %1 foi perdida: %2
O jogo espera até um minuto que ela volte.</translation>
    </message>
    <message>
        <source>&amp;Leave the Game</source>
        <translation>&amp;Deixar o jogo</translation>
    </message>
    <message>
        <source>The game ends without a result.</source>
        <translation>O jogo termina sem resultado.</translation>
    </message>
    <message>
        <source>The enemy is placing ships…</source>
        <translation>O inimigo posiciona os navios…</translation>
    </message>
</context>
<context>
    <name>Opponents</name>
    <message>
        <source>Cadet</source>
        <translation>Grumete</translation>
    </message>
    <message>
        <source>Petty Officer</source>
        <translation>Suboficial</translation>
    </message>
    <message>
        <source>Ensign</source>
        <translation>Guarda-marinha</translation>
    </message>
    <message>
        <source>Lieutenant</source>
        <translation>Tenente</translation>
    </message>
    <message>
        <source>Lieutenant Commander</source>
        <translation>Cap.-tenente</translation>
    </message>
    <message>
        <source>Captain</source>
        <translation>Capitão</translation>
    </message>
    <message>
        <source>Admiral</source>
        <translation>Almirante</translation>
    </message>
    <message>
        <source>Commodore</source>
        <translation>Comodoro</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>An opponent&apos;s rank (%1) and name (%2), as in &quot;Admiral Buck Brannock&quot;; put them in your language&apos;s order.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>%1 must be 1, 2 or 3, not &apos;%2&apos;</source>
        <translation>%1 deve ser 1, 2 ou 3, não &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--scale needs a value: 1, 2 or 3</source>
        <translation>--scale precisa de um valor: 1, 2 ou 3</translation>
    </message>
    <message>
        <source>Usage: brinefall-sea [--scale N]
A naval battle against the computer.

  --scale N  show the window N times as large (N = 1, 2 or 3), with pictures
             drawn for that size; also read from BRINEFALL_SCALE. Without it
             the game follows the desktop&apos;s scale factor. On Wayland the
             compositor&apos;s own scale factor stays, and N multiplies it.
  --help     show this help and exit
</source>
        <translation>Uso: brinefall-sea [--scale N]
Uma batalha naval contra o computador.

  --scale N  mostra a janela N vezes maior (N = 1, 2 ou 3), com imagens
             desenhadas para esse tamanho; também lido de BRINEFALL_SCALE. Sem
             ela, o jogo segue o fator de escala da área de trabalho. No
             Wayland a escala do compositor continua, e N a multiplica.
  --help     mostra esta ajuda e sai
</translation>
    </message>
    <message>
        <source>At scale %1 the window (%2) does not fit on this screen (%3); choose a smaller scale.</source>
        <translation>Na escala %1 a janela (%2) não cabe nesta tela (%3); escolha uma escala menor.</translation>
    </message>
    <message numerus="yes">
        <source>%1 x %n pixels</source>
        <translation>
            <numerusform>%1 x %n pixel</numerusform>
            <numerusform>%1 x %n pixels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 x %n pixels free</source>
        <translation>
            <numerusform>%1 x %n pixel livre</numerusform>
            <numerusform>%1 x %n pixels livres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayArea</name>
    <message>
        <source>Your opponent&apos;s ships are in green.</source>
        <translation>Os navios do seu adversário estão em verde.</translation>
    </message>
</context>
<context>
    <name>PlayerDialog</name>
    <message>
        <source>Players</source>
        <translation>Jogadores</translation>
    </message>
    <message>
        <source>Select a Player:</source>
        <translation>Escolha um jogador:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Patente</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>Novo jogador</translation>
    </message>
    <message>
        <source>Player country is not recognized.  Please select a different player.</source>
        <translation>O país do jogador não é reconhecido.  Escolha outro jogador.</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently remove this player?</source>
        <translation>Tem certeza de que quer remover este jogador para sempre?</translation>
    </message>
    <message>
        <source>This player has been changed or removed.  Please select a player again.</source>
        <translation>Este jogador foi alterado ou removido.  Escolha um jogador de novo.</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
</context>
<context>
    <name>PlayerProfileDlg</name>
    <message>
        <source>Player Profile</source>
        <translation>Perfil do jogador</translation>
    </message>
    <message>
        <source>Ltn. Commander</source>
        <translation>Capitão-tenente</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Nome: %1</translation>
    </message>
    <message>
        <source>Country: %1</source>
        <translation>País: %1</translation>
    </message>
    <message>
        <source>Rank: %1</source>
        <translation>Patente: %1</translation>
    </message>
</context>
<context>
    <name>Ranks</name>
    <message>
        <source>Cadet</source>
        <translation>Grumete</translation>
    </message>
    <message>
        <source>Petty Officer</source>
        <translation>Suboficial</translation>
    </message>
    <message>
        <source>Ensign</source>
        <translation>Segundo-tenente</translation>
    </message>
    <message>
        <source>Lieutenant</source>
        <translation>Primeiro-tenente</translation>
    </message>
    <message>
        <source>Lieutenant Commander</source>
        <translation>Capitão-tenente</translation>
    </message>
    <message>
        <source>Captain</source>
        <translation>Comandante</translation>
    </message>
    <message>
        <source>Admiral</source>
        <translation>Almirante</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>Player 2 cannot fight for the same country as Player 1. Please choose a different country.</source>
        <translation>O jogador 2 não pode lutar pelo mesmo país que o jogador 1. Escolha outro país.</translation>
    </message>
    <message>
        <source>File not found: badguys.txt.  Creating file and using default name for Player 2.</source>
        <translation>Arquivo não encontrado: badguys.txt.  Criando o arquivo e usando o nome padrão para o jogador 2.</translation>
    </message>
    <message>
        <source>There are no names in the badguys.txt text file.  Using default name for Player 2.</source>
        <translation>Não há nomes no arquivo de texto badguys.txt.  Usando o nome padrão para o jogador 2.</translation>
    </message>
    <message>
        <source>the score of entry %1 is not a whole number</source>
        <translation>a pontuação da entrada %1 não é um número inteiro</translation>
    </message>
    <message>
        <source>You made a new high score!</source>
        <translation>Você fez um novo recorde!</translation>
    </message>
    <message>
        <source>The high score file does not exist. About to create.</source>
        <translation>O arquivo de recordes não existe. Ele será criado.</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>não é possível criar %1: %2</translation>
    </message>
    <message>
        <source>the new file may not be on disk: %1</source>
        <translation>o novo arquivo pode não estar no disco: %1</translation>
    </message>
    <message>
        <source>line %1 is not plain text (it holds a control character)</source>
        <translation>a linha %1 não é texto simples (contém um caractere de controle)</translation>
    </message>
    <message>
        <source>line %1 would hold a control character</source>
        <translation>a linha %1 conteria um caractere de controle</translation>
    </message>
    <message>
        <source>Could not read %1: %2.</source>
        <translation>Não foi possível ler %1: %2.</translation>
    </message>
    <message>
        <source>Could not write %1: %2.</source>
        <translation>Não foi possível gravar %1: %2.</translation>
    </message>
    <message>
        <source>%1; it could not be kept aside: %2</source>
        <translation>%1; não foi possível guardá-lo à parte: %2</translation>
    </message>
    <message>
        <source>%1. It is kept as %2, but a new file could not be started: %3</source>
        <translation>%1. Ele foi guardado como %2, mas não foi possível começar um novo arquivo: %3</translation>
    </message>
    <message>
        <source>%1. It is kept as %2 and a new, empty %3 is started</source>
        <translation>%1. Ele foi guardado como %2 e um novo %3 vazio foi começado</translation>
    </message>
    <message>
        <source>Congratulations!  You have been promoted to %1.</source>
        <translation>Parabéns!  Você foi promovido a %1.</translation>
    </message>
    <message>
        <source>The player profiles file does not exist. About to create.</source>
        <translation>O arquivo de perfis de jogadores não existe. Ele será criado.</translation>
    </message>
    <message>
        <source>it holds more fleets than the game keeps</source>
        <translation>contém mais frotas do que o jogo guarda</translation>
    </message>
    <message>
        <source>line %1 is not a fleet</source>
        <translation>a linha %1 não é uma frota</translation>
    </message>
    <message>
        <source>line %1 is not a rule</source>
        <translation>a linha %1 não é uma regra</translation>
    </message>
    <message>
        <source>the game left unfinished was kept by another version of Brinefall Sea</source>
        <translation>a partida inacabada foi guardada por outra versão do Brinefall Sea</translation>
    </message>
    <message>
        <source>the game left unfinished is damaged</source>
        <translation>a partida inacabada está danificada</translation>
    </message>
    <message>
        <source>the game left unfinished was played by %1, who is no longer a player</source>
        <translation>a partida inacabada era de %1, que não é mais um jogador</translation>
    </message>
    <message numerus="yes">
        <source>it is larger than %n bytes</source>
        <translation>
            <numerusform>ele tem mais de %n byte</numerusform>
            <numerusform>ele tem mais de %n bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line %1 is longer than %n bytes</source>
        <translation>
            <numerusform>a linha %1 tem mais de %n byte</numerusform>
            <numerusform>a linha %1 tem mais de %n bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShipNotes</name>
    <message>
        <source>Carrier</source>
        <translation>Porta-aviões</translation>
    </message>
    <message>
        <source>Displacement:  74000 tons light, 92377 tons full load</source>
        <translation>Deslocamento:     74000 t leve, 92377 t carregado</translation>
    </message>
    <message>
        <source>Length:           1040 feet (317.2 m) waterline</source>
        <translation>Comprimento:       1040 pés (317,2 m) na linha d&apos;água</translation>
    </message>
    <message>
        <source>                      1101.5 feet (335.8 m) overall</source>
        <translation>                               1101,5 pés (335,8 m) total</translation>
    </message>
    <message>
        <source>Beam:             133 feet (40.5 m)</source>
        <translation>Boca:                     133 pés (40,5 m)</translation>
    </message>
    <message>
        <source>Draft:              39 feet (11.9 m)</source>
        <translation>Calado:                  39 pés (11,9 m)</translation>
    </message>
    <message>
        <source>Flight Deck:     248.3 feet (75.7 m)</source>
        <translation>Convoo:                 248,3 pés (75,7 m)</translation>
    </message>
    <message>
        <source>Max. Speed:    30+ knots</source>
        <translation>Velocidade máx.:  30+ nós</translation>
    </message>
    <message>
        <source>Propulsion:      Steam turbines (Westinghouse), 4 shafts, 28000 shp</source>
        <translation>Propulsão:            turbinas a vapor (Westinghouse), 4 eixos, 28000 shp</translation>
    </message>
    <message>
        <source>Reactors:        8 pressurized-water A2W (Westinghouse)</source>
        <translation>Reatores:               8 de água pressurizada A2W (Westinghouse)</translation>
    </message>
    <message>
        <source>BattleShip</source>
        <translation>Encouraçado</translation>
    </message>
    <message>
        <source>Displacement:  17,709 tons full load</source>
        <translation>Deslocamento:  17.709 t carregado</translation>
    </message>
    <message>
        <source>Dimensions:     452.5 x 80.5 x 25 feet</source>
        <translation>Dimensões:       452,5 x 80,5 x 25 pés</translation>
    </message>
    <message>
        <source>Propulsion:      Reciprocating engines, 12 boilers, 2 shafts</source>
        <translation>Propulsão:         máquinas alternativas, 12 caldeiras, 2 eixos</translation>
    </message>
    <message>
        <source>                      16,500 hp, 18.0 knots</source>
        <translation>                            16.500 hp, 18,0 nós</translation>
    </message>
    <message>
        <source>Crew:              1000</source>
        <translation>Tripulação:         1000</translation>
    </message>
    <message>
        <source>Armament:       4 dual 12/45, 22 3/50, 2 3pound, 2 21 inch TT</source>
        <translation>Armamento:       4 duplos 12/45, 22 de 3/50, 2 de 3 libras, 2 TT de 21 pol.</translation>
    </message>
    <message>
        <source>Armor:             9-11 inch belt, 2 inch deck, 4-10 inch barbettes</source>
        <translation>Blindagem:        cinturão 9-11 pol., convés 2 pol., barbetas 4-10 pol.</translation>
    </message>
    <message>
        <source>                      3-12 inch turrets, 2-11.5 inch TT</source>
        <translation>                            torres 3-12 pol., TT 2-11,5 pol.</translation>
    </message>
    <message>
        <source>Cruiser</source>
        <translation>Cruzador</translation>
    </message>
    <message>
        <source>Displacement:  15540 tons light, 17525 tons full load</source>
        <translation>Deslocamento:     15540 t leve, 17525 t carregado</translation>
    </message>
    <message>
        <source>Beam:             73.25 feet (22.35 m)</source>
        <translation>Boca:                     73,25 pés (22,35 m)</translation>
    </message>
    <message>
        <source>Draft:              31.2 feet (9.5 m)</source>
        <translation>Calado:                  31,2 pés (9,5 m)</translation>
    </message>
    <message>
        <source>Max. Speed:    35.5 knots</source>
        <translation>Velocidade máx.:  35,5 nós</translation>
    </message>
    <message>
        <source>Propulsion:      4 steam turbines (GE), 80000 shp, 2 shafts</source>
        <translation>Propulsão:            4 turbinas a vapor (GE), 80000 shp, 2 eixos</translation>
    </message>
    <message>
        <source>Reactors:        2 pressurized-water C1W (Westinghouse)</source>
        <translation>Reatores:               2 de água pressurizada C1W (Westinghouse)</translation>
    </message>
    <message>
        <source>Armament:       2 20-mm Phalanx CIWS Mk 16 (2 multi-barrel)</source>
        <translation>Armamento:          2 Phalanx CIWS Mk 16 de 20 mm (2 multicanos)</translation>
    </message>
    <message>
        <source>                      8 Tomahawk TASM/TLAM (2 quad ABL Mk 143)</source>
        <translation>                               8 Tomahawk TASM/TLAM (2 ABL quádruplos Mk 143)</translation>
    </message>
    <message>
        <source>Submarine</source>
        <translation>Submarino</translation>
    </message>
    <message>
        <source>Displacement:     6080 tons standard, 6927 tons submerged</source>
        <translation>Deslocamento:     6080 t padrão, 6927 t submerso</translation>
    </message>
    <message>
        <source>Beam &amp; Draft:       33, 32 feet (10.1, 9.75 m)</source>
        <translation>Boca e calado:      33, 32 pés (10,1, 9,75 m)</translation>
    </message>
    <message>
        <source>Max. Speed:       30+ knots submerged</source>
        <translation>Velocidade máx.:  30+ nós submerso</translation>
    </message>
    <message>
        <source>Propulsion:         2 steam turbines, 30000 shp, 1 shaft</source>
        <translation>Propulsão:            2 turbinas a vapor, 30000 shp, 1 eixo</translation>
    </message>
    <message>
        <source>Reactors:           1 pressurized-water S6G (GE)</source>
        <translation>Reatores:               1 de água pressurizada S6G (GE)</translation>
    </message>
    <message>
        <source>                         12-vertical launch tubes for Tomahawk SSM</source>
        <translation>                               12 tubos de lançamento vertical para Tomahawk</translation>
    </message>
    <message>
        <source>                         4 21-inch (533-mm) torpedo tubes Mk 67</source>
        <translation>                               4 tubos lança-torpedos de 21 pol. (533 mm) Mk 67</translation>
    </message>
    <message>
        <source>Destroyer</source>
        <translation>Destróier</translation>
    </message>
    <message>
        <source>Length:           529 ft (161.25 m) waterline, 563.2 ft (171.7 m) overall</source>
        <translation>Comprimento:       529 pés (161,25 m) linha d&apos;água, 563,2 pés (171,7 m) total</translation>
    </message>
    <message>
        <source>Beam:             55 feet (16.8 m)</source>
        <translation>Boca:                     55 pés (16,8 m)</translation>
    </message>
    <message>
        <source>Draft:              29 feet (8.8 m)</source>
        <translation>Calado:                  29 pés (8,8 m)</translation>
    </message>
    <message>
        <source>Max. Speed:    32.5 knots</source>
        <translation>Velocidade máx.:  32,5 nós</translation>
    </message>
    <message>
        <source>Propulsion:      4 gas turbines (GE LM 2500); 80000 shp, 2 shafts</source>
        <translation>Propulsão:            4 turbinas a gás (GE LM 2500); 80000 shp, 2 eixos</translation>
    </message>
    <message>
        <source>Armament:       1 8-tube NATO Sea Sparrow launcher MK 29</source>
        <translation>Armamento:          1 lançador OTAN Sea Sparrow MK 29 de 8 tubos</translation>
    </message>
    <message>
        <source>                      8 Harpoon SSM (2 quad canisters Mk 141)</source>
        <translation>                               8 Harpoon SSM (2 contêineres quádruplos Mk 141)</translation>
    </message>
    <message>
        <source>                      6 12.75-inch (324-mm) torpedo tubes Mk 32 (2 triple)</source>
        <translation>                               6 tubos lança-torpedos 12,75 pol. (324 mm) Mk 32 (2 x 3)</translation>
    </message>
    <message>
        <source>Length:           720.75 feet (219.75 m)</source>
        <translation>Comprimento:       720,75 pés (219,75 m)</translation>
    </message>
    <message>
        <source>Length:              360 feet (109.7 m) overall</source>
        <translation>Comprimento:       360 pés (109,7 m) total</translation>
    </message>
    <message>
        <source>Armament:          Harpoon and Tomahawk SSMs</source>
        <translation>Armamento:          mísseis SSM Harpoon e Tomahawk</translation>
    </message>
    <message>
        <source>Displacement:  5916 tons light, 8040 tons full load</source>
        <translation>Deslocamento:     5916 t leve, 8040 t carregado</translation>
    </message>
</context>
<context>
    <name>ShipPlaceDlg</name>
    <message>
        <source>Ship Placement</source>
        <translation>Posicionamento dos navios</translation>
    </message>
    <message>
        <source>(5 slots)</source>
        <translation>(5 casas)</translation>
    </message>
    <message>
        <source>(4 slots)</source>
        <translation>(4 casas)</translation>
    </message>
    <message>
        <source>(3 slots)</source>
        <translation>(3 casas)</translation>
    </message>
    <message>
        <source>(2 slots)</source>
        <translation>(2 casas)</translation>
    </message>
    <message>
        <source>Right mouse button changes direction of ship.</source>
        <translation>O botão direito muda a direção do navio.</translation>
    </message>
    <message>
        <source>Click        when finished placing ships.</source>
        <extracomment>The blue word OK is drawn over the gap of blanks.</extracomment>
        <translation>Clique        quando terminar.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>&amp;Random</source>
        <extracomment>Lays the ships not placed by hand at random. Its access key must differ from those of OK, Cancel and Help.</extracomment>
        <translation>Aleató&amp;rio</translation>
    </message>
    <message>
        <source>Placement grid</source>
        <translation>Grade de posicionamento</translation>
    </message>
    <message>
        <source>down</source>
        <translation>vertical</translation>
    </message>
    <message>
        <source>across</source>
        <translation>horizontal</translation>
    </message>
    <message>
        <source>%1, %2, off the grid</source>
        <translation>%1, %2, fora da grade</translation>
    </message>
    <message>
        <source>%1, %2, at %3</source>
        <translation>%1, %2, em %3</translation>
    </message>
    <message>
        <source>%1 back on the palette</source>
        <translation>%1 de volta à lista</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Recusado: %1</translation>
    </message>
    <message>
        <source>Placed: %1</source>
        <translation>Posicionado: %1</translation>
    </message>
    <message>
        <source>Ships may not touch, not even at a corner.</source>
        <translation>Os navios não podem se tocar, nem mesmo pelo canto.</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n slots</source>
        <translation>
            <numerusform>%1, %n casa</numerusform>
            <numerusform>%1, %n casas</numerusform>
        </translation>
    </message>
    <message>
        <source>Click or drag a ship onto the grid below.</source>
        <translation>Clique ou arraste um navio até a grade abaixo.</translation>
    </message>
    <message>
        <source>Keys: 1 to 5 take a ship, arrows move it, R turns it, Enter drops it.</source>
        <extracomment>Under the placement grid. The keys are named as the help names them; 1 to 5 are the digit keys, R and Enter the keys themselves. Keep it to one line about as long as the English.</extracomment>
        <translation>Teclas: 1 a 5 pegam um navio, setas o movem, R o gira, Enter o solta.</translation>
    </message>
    <message>
        <source>Not all ships have been placed!  If you choose OK, all ships will have to be placed again before playing.</source>
        <translation>Nem todos os navios foram posicionados!  Se escolher OK, todos terão de ser posicionados de novo antes de jogar.</translation>
    </message>
</context>
<context>
    <name>Ships</name>
    <message>
        <source>Carrier</source>
        <translation>Porta-aviões</translation>
    </message>
    <message>
        <source>Battleship</source>
        <translation>Encouraçado</translation>
    </message>
    <message>
        <source>Cruiser</source>
        <translation>Cruzador</translation>
    </message>
    <message>
        <source>Submarine</source>
        <translation>Submarino</translation>
    </message>
    <message>
        <source>Destroyer</source>
        <translation>Destróier</translation>
    </message>
</context>
<context>
    <name>ShotWords</name>
    <message>
        <source>Miss.</source>
        <translation>Errou.</translation>
    </message>
    <message>
        <source>Hit.</source>
        <translation>Acertou.</translation>
    </message>
    <message>
        <source>%1 misses at %2.</source>
        <translation>%1 erra em %2.</translation>
    </message>
    <message>
        <source>%1 hits your %2 at %3.</source>
        <translation>%1 acerta seu %2 em %3.</translation>
    </message>
    <message>
        <source>%1 sinks your %2 at %3.</source>
        <translation>%1 afunda seu %2 em %3.</translation>
    </message>
    <message>
        <source>%1 sunk!</source>
        <extracomment>The player&apos;s own shot sank the enemy&apos;s ship %1, told as briefly as &quot;Hit.&quot;: the opponent&apos;s shots are told with their name and &quot;your&quot;, so this needs neither.</extracomment>
        <translation>%1 afundado!</translation>
    </message>
</context>
<context>
    <name>SoundDialog</name>
    <message>
        <source>Sounds</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>Sound Features</source>
        <translation>Recursos de som</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Sound On</source>
        <translation>Som ligado</translation>
    </message>
    <message>
        <source>Sound Off</source>
        <translation>Sem som</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Crazy</source>
        <translation>Doido</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
</context>
<context>
    <name>TargetGrid</name>
    <message>
        <source>Target grid</source>
        <translation>Grade de tiro</translation>
    </message>
    <message>
        <source>miss</source>
        <translation>erro</translation>
    </message>
    <message>
        <source>ship not found</source>
        <translation>navio não encontrado</translation>
    </message>
    <message>
        <source>not fired</source>
        <translation>sem tiro</translation>
    </message>
    <message>
        <source>hit</source>
        <translation>acerto</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Your shots at the opponent&apos;s fleet. The arrow keys aim, Enter fires, H reads your fleet.</source>
        <translation>Seus tiros na frota adversária. As setas miram, Enter atira, H lê a sua frota.</translation>
    </message>
    <message>
        <source>%1 was fired at before.</source>
        <translation>%1 já recebeu um tiro.</translation>
    </message>
</context>
<context>
    <name>TechNoteDlg</name>
    <message>
        <source>DAMAGE</source>
        <translation>DANOS</translation>
    </message>
</context>
</TS>
