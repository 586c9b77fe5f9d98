<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>There Is No Substitute.</source>
        <translation>Non c&apos;è niente che lo sostituisca.</translation>
    </message>
    <message>
        <source>Written in C++ with Qt 6</source>
        <translation>Scritto in C++ con Qt 6</translation>
    </message>
    <message>
        <source>Clips made with FFmpeg</source>
        <translation>Filmati realizzati con FFmpeg</translation>
    </message>
    <message>
        <source>Designed, drawn and voiced by the Brinefall Sea developers</source>
        <translation>Ideato, disegnato e doppiato dagli sviluppatori di Brinefall Sea</translation>
    </message>
    <message>
        <source>Sound: SDL2_mixer, SoX, Flite</source>
        <translation>Suono: SDL2_mixer, SoX, Flite</translation>
    </message>
</context>
<context>
    <name>Battle</name>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <translation>Vuoi davvero iniziare una nuova partita?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Vuoi davvero uscire?</translation>
    </message>
    <message>
        <source>Brinefall Sea...</source>
        <translation>Brinefall Sea...</translation>
    </message>
    <message>
        <source>It&apos;s %1&apos;s turn.</source>
        <translation>Tocca a %1.</translation>
    </message>
    <message>
        <source>Select your target.</source>
        <translation>Scegli il bersaglio.</translation>
    </message>
    <message>
        <source>You missed.</source>
        <translation>Acqua.</translation>
    </message>
    <message>
        <source>It&apos;s a hit!</source>
        <translation>Colpito!</translation>
    </message>
    <message>
        <source>You&apos;ve sunk a ship!</source>
        <translation>Hai affondato una nave!</translation>
    </message>
    <message>
        <source>%1 missed.</source>
        <translation>%1 ha mancato.</translation>
    </message>
    <message>
        <source>%1 hits a ship!</source>
        <translation>%1 centra una nave!</translation>
    </message>
    <message>
        <source>%1 sunk a ship!</source>
        <translation>%1 ne affonda una!</translation>
    </message>
    <message>
        <source>Congratulations!  You win!!!</source>
        <translation>Congratulazioni!  Hai vinto!!!</translation>
    </message>
    <message>
        <source>You die a pitiful death.</source>
        <translation>Fai una fine miserevole.</translation>
    </message>
    <message>
        <source>The enemy&apos;s Carrier is sunk.</source>
        <translation>La portaerei nemica è affondata.</translation>
    </message>
    <message>
        <source>The enemy&apos;s BattleShip is sunk.</source>
        <translation>La corazzata nemica è affondata.</translation>
    </message>
    <message>
        <source>The enemy&apos;s Cruiser is sunk.</source>
        <translation>L&apos;incrociatore nemico è affondato.</translation>
    </message>
    <message>
        <source>The enemy&apos;s Submarine is sunk.</source>
        <translation>Il sottomarino nemico è affondato.</translation>
    </message>
    <message>
        <source>The enemy&apos;s Destroyer is sunk.</source>
        <translation>Il cacciatorpediniere nemico è giù.</translation>
    </message>
    <message>
        <source>Your Carrier is sunk.</source>
        <translation>La tua portaerei è affondata.</translation>
    </message>
    <message>
        <source>Your BattleShip is sunk.</source>
        <translation>La tua corazzata è affondata.</translation>
    </message>
    <message>
        <source>Your Cruiser is sunk.</source>
        <translation>Il tuo incrociatore è affondato.</translation>
    </message>
    <message>
        <source>Your Submarine is sunk.</source>
        <translation>Il tuo sottomarino è affondato.</translation>
    </message>
    <message>
        <source>Your Destroyer is sunk.</source>
        <translation>Il tuo cacciatorpediniere è giù.</translation>
    </message>
    <message>
        <source>A game was left unfinished. Do you want to go on with it?</source>
        <translation>Una partita è rimasta a metà. Vuoi continuarla?</translation>
    </message>
</context>
<context>
    <name>Countries</name>
    <message>
        <source>US</source>
        <translation>USA</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australia</translation>
    </message>
    <message>
        <source>Britain</source>
        <translation>Gran Bretagna</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Canada</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Cina</translation>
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
        <translation>Francia</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Germania</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>Guatemala</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>Iraq</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Giappone</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Stati Uniti</translation>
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
        <translation>Gioco di battaglia navale</translation>
    </message>
    <message>
        <source>Sink the computer&apos;s fleet before it sinks yours</source>
        <translation>Affonda la flotta del computer prima che affondi la tua</translation>
    </message>
    <message>
        <source>naval;sea;ships;fleet;battle;strategy;</source>
        <extracomment>Words the desktop&apos;s search finds the game by, each followed by a semicolon.</extracomment>
        <translation>navale;mare;navi;flotta;battaglia;strategia;battaglia navale;</translation>
    </message>
    <message>
        <source>Naval battle against a computer opponent</source>
        <translation>Battaglia navale contro il computer</translation>
    </message>
    <message>
        <source>Player profiles with a country to defend and a naval rank that rises with quick wins</source>
        <translation>Profili dei giocatori con un paese da difendere e un grado che sale con le vittorie rapide</translation>
    </message>
    <message>
        <source>A table of the ten best wins</source>
        <translation>Una classifica delle dieci migliori vittorie</translation>
    </message>
    <message>
        <source>Technical notes on every ship of the fleet</source>
        <translation>Note tecniche su ogni nave della flotta</translation>
    </message>
    <message>
        <source>The first release of the game, in English, German, French, Spanish, Italian, Brazilian Portuguese, Dutch, Polish, Russian, Japanese and Simplified Chinese.</source>
        <translation>La prima versione del gioco, in inglese, tedesco, francese, spagnolo, italiano, portoghese brasiliano, olandese, polacco, russo, giapponese e cinese semplificato.</translation>
    </message>
    <message>
        <source>Brinefall Sea is a single-player naval battle game. Place your fleet of five ships by drag and drop, then trade shots with a computer opponent that plays at one of six levels, while two cartoon officers react to every hit, miss and sinking.</source>
        <translation>Brinefall Sea è un gioco di battaglia navale per un giocatore. Disponi la tua flotta di cinque navi trascinandole, poi scambia colpi con un avversario controllato dal computer che gioca a uno di sei livelli, mentre due ufficiali dei cartoni animati reagiscono a ogni colpo a segno, ogni colpo a vuoto e ogni affondamento.</translation>
    </message>
    <message>
        <source>Six levels, from an easy-going opponent to a fair but merciless admiral</source>
        <translation>Sei livelli, da un avversario bonario a un ammiraglio leale ma spietato</translation>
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
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>DifficultyDlg</name>
    <message>
        <source>   &quot;Blessed are the meek...&quot;   (Easy)</source>
        <translation>   &quot;Beati i miti...&quot;   (Facile)</translation>
    </message>
    <message>
        <source>   &quot;No Fear...&quot;  (Intermediate)</source>
        <translation>   &quot;Senza paura...&quot;  (Medio)</translation>
    </message>
    <message>
        <source>   &quot;Know Fear...&quot;  (Difficult)</source>
        <translation>   &quot;Abbi paura...&quot;  (Difficile)</translation>
    </message>
    <message>
        <source>   &quot;Nowhere near fair...&quot;  (Most Difficult)</source>
        <translation>   &quot;Tutt&apos;altro che leale...&quot;  (Difficilissimo)</translation>
    </message>
    <message>
        <source>About to Start Game...</source>
        <translation>La partita sta per iniziare...</translation>
    </message>
    <message>
        <source>Computer Difficulty Level</source>
        <translation>Livello del computer</translation>
    </message>
    <message>
        <source>Would you like to go first?</source>
        <translation>Vuoi sparare per primo?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>   &quot;Fair, but merciless...&quot;  (Expert, plays fair)</source>
        <translation>   &quot;Leale, ma spietato...&quot;  (Esperto, leale)</translation>
    </message>
    <message>
        <source>   &quot;I have studied you...&quot;  (Strongest fair level)</source>
        <translation>   &quot;Ti ho studiato...&quot;  (Il più forte tra i leali)</translation>
    </message>
</context>
<context>
    <name>Discovery</name>
    <message>
        <source>Games on the local network cannot be listed: the system&apos;s message bus is not running.</source>
        <translation>Impossibile elencare le partite della rete locale: il bus dei messaggi del sistema non è attivo.</translation>
    </message>
    <message>
        <source>Games on the local network cannot be listed: Avahi, the service that finds them, is not running.</source>
        <translation>Impossibile elencare le partite della rete locale: Avahi, il servizio che le trova, non è attivo.</translation>
    </message>
    <message>
        <source>The game could not be published on the local network: %1</source>
        <translation>Non è stato possibile annunciare la partita sulla rete locale: %1</translation>
    </message>
    <message>
        <source>Games on the local network cannot be listed: %1</source>
        <translation>Impossibile elencare le partite della rete locale: %1</translation>
    </message>
    <message>
        <source>The game is not announced on the local network: the system&apos;s message bus is not running.</source>
        <translation>La partita non è annunciata sulla rete locale: il bus dei messaggi del sistema non è attivo.</translation>
    </message>
    <message>
        <source>The game is not announced on the local network: Avahi, the service that announces it, is not running.</source>
        <translation>La partita non è annunciata sulla rete locale: Avahi, il servizio che la annuncia, non è attivo.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>the file does not exist</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>è una cartella, non un file</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message numerus="yes">
        <source>the file is cut short: %1 of its %n bytes</source>
        <translation>
            <numerusform>il file è troncato: %1 del suo %n byte</numerusform>
            <numerusform>il file è troncato: %1 dei suoi %n byte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FirstTurnDlg</name>
    <message>
        <source>About to Start Game...</source>
        <translation>La partita sta per iniziare...</translation>
    </message>
    <message>
        <source>Would you like to go first?</source>
        <translation>Vuoi sparare per primo?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Fair &amp;draw</source>
        <translation>Sorteggio &amp;equo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Yes: you fire first. No: %1 does. Fair draw: chance decides, and neither computer can steer it.</source>
        <translation>Sì: spari tu per primo. No: spara %1. Sorteggio equo: decide il caso, e nessun computer può pilotarlo.</translation>
    </message>
</context>
<context>
    <name>FlagForm</name>
    <message>
        <source>Australia</source>
        <translation>Australia</translation>
    </message>
    <message>
        <source>Britain</source>
        <translation>Gran Bretagna</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Canada</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Cina</translation>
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
        <translation>Francia</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Germania</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>Guatemala</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>Iraq</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Giappone</translation>
    </message>
    <message>
        <source>USA</source>
        <translation>USA</translation>
    </message>
    <message>
        <source>Choose your opponent&apos;s country.</source>
        <translation>Scegli il paese del tuo avversario.</translation>
    </message>
    <message>
        <source>Countries</source>
        <translation>Paesi</translation>
    </message>
    <message>
        <source>Choose a country to defend.</source>
        <translation>Scegli un paese da difendere.</translation>
    </message>
    <message>
        <source>Your country: %1.</source>
        <translation>Il tuo paese: %1.</translation>
    </message>
    <message>
        <source>Your opponent&apos;s country: %1.</source>
        <translation>Paese dell&apos;avversario: %1.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Brinefall Sea Help</source>
        <translation>Guida di Brinefall Sea</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;contents&quot;&gt;Brinefall Sea Help&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;contents&quot;&gt;Guida di Brinefall Sea&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Brinefall Sea is a naval battle for one player. You and the computer each hide a fleet of five ships on a board of 10 by 10 squares and take turns firing one shot at a time. The first side to sink the whole enemy fleet wins. There Is No Substitute.</source>
        <translation>Brinefall Sea è una battaglia navale per un giocatore. Tu e il computer nascondete ciascuno una flotta di cinque navi su una griglia di 10 per 10 caselle e sparate a turno, un colpo alla volta. Vince chi affonda per primo tutta la flotta nemica. Non c&apos;è niente che lo sostituisca.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#main&quot;&gt;The main window and how to play&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#main&quot;&gt;La finestra principale e come si gioca&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#players&quot;&gt;Choosing and managing players&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#players&quot;&gt;Scegliere e gestire i giocatori&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#placement&quot;&gt;Placing your ships&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#placement&quot;&gt;Disporre le navi&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#start&quot;&gt;The difficulty levels and the first shot&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#start&quot;&gt;I livelli e il primo colpo&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#scores&quot;&gt;High scores&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#scores&quot;&gt;Classifica&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#keys&quot;&gt;Playing from the keyboard&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#keys&quot;&gt;Giocare con la tastiera&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;main&quot;&gt;The main window and how to play&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;main&quot;&gt;La finestra principale e come si gioca&lt;/a&gt;</translation>
    </message>
    <message>
        <source>To start, choose &lt;b&gt;Game &amp;gt; New&lt;/b&gt; or press the &lt;b&gt;New Game&lt;/b&gt; button (the first of the four buttons at the bottom). The game then takes you through a few steps: choosing a player (once each time the program starts), choosing the countries, placing your ships and choosing the level. When your fleet is complete a bugle sounds, the two boards are drawn and the battle begins.</source>
        <translation>Per cominciare, scegli &lt;b&gt;Partita &amp;gt; Nuova&lt;/b&gt; o premi il pulsante &lt;b&gt;Nuova partita&lt;/b&gt; (il primo dei quattro pulsanti in basso). Il gioco ti guida poi in pochi passi: scegliere un giocatore (una volta a ogni avvio del programma), scegliere i paesi, disporre le navi e scegliere il livello. Quando la flotta è completa suona una tromba, le due griglie vengono disegnate e la battaglia comincia.</translation>
    </message>
    <message>
        <source>The boards</source>
        <translation>Le griglie</translation>
    </message>
    <message>
        <source>The flat grid at the top is the enemy&apos;s water: this is where you fire. Your own fleet lies on the board drawn in perspective below it, so you can watch the computer&apos;s shots land. Your name, country and flag stand on the left, your opponent&apos;s on the right.</source>
        <translation>La griglia piatta in alto sono le acque nemiche: qui spari. La tua flotta sta sulla griglia disegnata in prospettiva sotto, così vedi cadere i colpi del computer. Il tuo nome, il tuo paese e la tua bandiera sono a sinistra, quelli dell&apos;avversario a destra.</translation>
    </message>
    <message>
        <source>Firing</source>
        <translation>Sparare</translation>
    </message>
    <message>
        <source>When it is your turn, the message box says &lt;i&gt;Select your target.&lt;/i&gt; and the mouse pointer turns into a gun sight over the enemy grid. Click a square to fire at it. On the enemy grid a miss is marked with blue rings, the splash of your shell seen from above, and a hit with a red and yellow burst. A square you have already fired at cannot be fired at again: the game beeps and it is still your turn. While the pointer is an arrow or an hourglass it is not your turn, and clicks on the grid do nothing.</source>
        <translation>Quando tocca a te, l&apos;area dei messaggi dice &lt;i&gt;Scegli il bersaglio.&lt;/i&gt; e il puntatore diventa un mirino sopra la griglia nemica. Fai clic su una casella per spararle. Sulla griglia nemica un colpo a vuoto è segnato da anelli blu, lo spruzzo del tuo proiettile visto dall&apos;alto, e un colpo a segno da un&apos;esplosione rossa e gialla. Non si può sparare due volte alla stessa casella: il gioco emette un bip e tocca ancora a te. Finché il puntatore è una freccia o una clessidra non è il tuo turno, e i clic sulla griglia non fanno nulla.</translation>
    </message>
    <message>
        <source>Turns alternate strictly: a hit does not earn another shot. The computer fires at your board after each of your shots, and the message box tells you what happened. On your own board a white splash on the water marks the computer&apos;s miss, and fire and smoke its hit. When a ship of yours is sunk it bursts apart and only dark, burning wreckage stays where it lay.</source>
        <translation>I turni si alternano rigorosamente: un colpo a segno non dà diritto a un altro colpo. Il computer spara sulla tua griglia dopo ogni tuo colpo, e l&apos;area dei messaggi ti dice cosa è successo. Sulla tua griglia uno spruzzo bianco sull&apos;acqua segna il colpo a vuoto del computer, fuoco e fumo il suo colpo a segno. Quando una tua nave affonda salta in pezzi e al suo posto restano solo rottami scuri e fumanti.</translation>
    </message>
    <message>
        <source>The characters</source>
        <translation>I personaggi</translation>
    </message>
    <message>
        <source>Your officer stands at the bottom left, the enemy admiral at the bottom right. They blink and look around while they wait and react to every hit and sinking. Their reactions take a moment; the next turn begins when the reaction has finished. To play faster, switch the reactions off with &lt;b&gt;Options &amp;gt; Animations&lt;/b&gt;.</source>
        <translation>Il tuo ufficiale sta in basso a sinistra, l&apos;ammiraglio nemico in basso a destra. Mentre aspettano sbattono le palpebre e si guardano intorno, e reagiscono a ogni colpo a segno e affondamento. Le loro reazioni durano un momento; il turno seguente inizia quando la reazione è finita. Per giocare più in fretta, spegni le reazioni con &lt;b&gt;Opzioni &amp;gt; Animazioni&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>The two officers speak English in every language of the game: their voices belong to them, like their faces, and tell you nothing the message box does not.</source>
        <translation>I due ufficiali parlano inglese in tutte le lingue del gioco: le voci sono loro, come le facce, e non ti dicono niente che l&apos;area dei messaggi non dica già.</translation>
    </message>
    <message>
        <source>The counters</source>
        <translation>I contatori</translation>
    </message>
    <message>
        <source>Below the play area each side has four counters: &lt;b&gt;Sinks&lt;/b&gt; (enemy ships sunk), &lt;b&gt;Hits&lt;/b&gt;, &lt;b&gt;Misses&lt;/b&gt; and &lt;b&gt;Score&lt;/b&gt;. The score is the number of shots fired, hits and misses together, so a &lt;b&gt;lower score is better&lt;/b&gt;. A fleet has 17 squares, so no game can be won in fewer than 17 shots.</source>
        <translation>Sotto l&apos;area di gioco ogni schieramento ha quattro contatori: &lt;b&gt;Affondate&lt;/b&gt; (navi nemiche affondate), &lt;b&gt;Colpi&lt;/b&gt;, &lt;b&gt;Acqua&lt;/b&gt; e &lt;b&gt;Punti&lt;/b&gt;. Il punteggio è il numero di colpi sparati, a segno e a vuoto insieme, quindi &lt;b&gt;un punteggio più basso è migliore&lt;/b&gt;. Una flotta occupa 17 caselle, perciò nessuna partita si vince con meno di 17 colpi.</translation>
    </message>
    <message>
        <source>The end of a game</source>
        <translation>La fine di una partita</translation>
    </message>
    <message>
        <source>When one fleet is sunk, the loser&apos;s character screams and explodes and GAME OVER appears. If you lost (with sound on), the enemy ships you did not find are shown in green. If you won in fewer than 40 shots you are promoted by one rank (see &lt;a href=&quot;#players&quot;&gt;players&lt;/a&gt;), and a good score enters the &lt;a href=&quot;#scores&quot;&gt;high score table&lt;/a&gt;. &lt;b&gt;New Game&lt;/b&gt; then starts the next game against the same opponent: you go straight to placing your ships.</source>
        <translation>Quando una flotta è affondata, il personaggio di chi perde urla ed esplode e appare FINE PARTITA. Se hai perso (con il suono attivo), le navi nemiche che non hai trovato appaiono in verde. Se vinci con meno di 40 colpi sali di un grado (vedi &lt;a href=&quot;#players&quot;&gt;giocatori&lt;/a&gt;), e un buon punteggio entra in &lt;a href=&quot;#scores&quot;&gt;classifica&lt;/a&gt;. &lt;b&gt;Nuova partita&lt;/b&gt; avvia poi la partita seguente contro lo stesso avversario: passi subito a disporre le navi.</translation>
    </message>
    <message>
        <source>Menus and buttons</source>
        <translation>Menu e pulsanti</translation>
    </message>
    <message>
        <source>&lt;b&gt;Game &amp;gt; New&lt;/b&gt;, &lt;b&gt;New Game&lt;/b&gt; button</source>
        <translation>&lt;b&gt;Partita &amp;gt; Nuova&lt;/b&gt;, pulsante &lt;b&gt;Nuova partita&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Starts a new game. During a game it asks first, because the game in progress is given up.</source>
        <translation>Avvia una nuova partita. Durante una partita chiede prima conferma, perché la partita in corso viene abbandonata.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Game &amp;gt; New Player...&lt;/b&gt;</source>
        <translation>&lt;b&gt;Partita &amp;gt; Nuovo giocatore...&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Starts a new game with another player: the Players dialog opens.</source>
        <translation>Avvia una nuova partita con un altro giocatore: si apre la finestra Giocatori.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Game &amp;gt; Exit&lt;/b&gt;, &lt;b&gt;Exit&lt;/b&gt; button</source>
        <translation>&lt;b&gt;Partita &amp;gt; Esci&lt;/b&gt;, pulsante &lt;b&gt;Esci&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Ends the program; during a game it asks first.</source>
        <translation>Chiude il programma; durante una partita chiede prima conferma.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;gt; Sound...&lt;/b&gt;</source>
        <translation>&lt;b&gt;Opzioni &amp;gt; Suono...&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Switches sound on or off and chooses the &lt;i&gt;Standard&lt;/i&gt; or the sillier &lt;i&gt;Crazy&lt;/i&gt; set of sounds. The choice takes effect at once.</source>
        <translation>Accende o spegne il suono e sceglie la serie &lt;i&gt;Standard&lt;/i&gt; o quella più strampalata &lt;i&gt;Pazza&lt;/i&gt;. La scelta vale subito.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;gt; Animations&lt;/b&gt;</source>
        <translation>&lt;b&gt;Opzioni &amp;gt; Animazioni&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Switches the characters&apos; reactions on (checked) or off.</source>
        <translation>Accende (con il segno di spunta) o spegne le reazioni dei personaggi.</translation>
    </message>
    <message>
        <source>&lt;b&gt;View &amp;gt; Player Profile&lt;/b&gt;, &lt;b&gt;Player Profile&lt;/b&gt; button</source>
        <translation>&lt;b&gt;Visualizza &amp;gt; Profilo giocatore&lt;/b&gt;, pulsante &lt;b&gt;Profilo giocatore&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Shows your name, country, flag and rank (available once the first game has started).</source>
        <translation>Mostra il tuo nome, paese, bandiera e grado (disponibile appena è iniziata la prima partita).</translation>
    </message>
    <message>
        <source>&lt;b&gt;View &amp;gt; High Scores&lt;/b&gt;</source>
        <translation>&lt;b&gt;Visualizza &amp;gt; Classifica&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Shows the &lt;a href=&quot;#scores&quot;&gt;high score table&lt;/a&gt;.</source>
        <translation>Mostra la &lt;a href=&quot;#scores&quot;&gt;classifica&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Technical Notes&lt;/b&gt;</source>
        <translation>&lt;b&gt;Note tecniche&lt;/b&gt;</translation>
    </message>
    <message>
        <source>One page per ship kind: a film of the ship, its specifications, your flag, and a DAMAGE gauge that shows how badly your ship of that kind has been hit in this game. With sound on the gauge counts up with a beep per step and the film plays first; then the lines of the ship&apos;s particulars light up one after another until you press OK. With sound off the page shows a still picture of the ship and the lines light up at once.</source>
        <translation>Una pagina per ogni tipo di nave: un filmato della nave, le sue caratteristiche, la tua bandiera e un indicatore DANNI che mostra quanto è stata colpita in questa partita la tua nave di quel tipo. Con il suono l&apos;indicatore sale con un bip a ogni scatto e prima si vede il filmato; poi le righe dei dati della nave si accendono una dopo l&apos;altra finché premi OK. Senza suono la pagina mostra un&apos;immagine fissa della nave e le righe si accendono tutte insieme.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help &amp;gt; Contents&lt;/b&gt;, &lt;b&gt;Help&lt;/b&gt; button</source>
        <translation>&lt;b&gt;Aiuto &amp;gt; Sommario&lt;/b&gt;, pulsante &lt;b&gt;Aiuto&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Opens this help.</source>
        <translation>Apre questa guida.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help &amp;gt; About...&lt;/b&gt;</source>
        <translation>&lt;b&gt;Aiuto &amp;gt; Informazioni...&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Shows the version and the credits.</source>
        <translation>Mostra la versione e i riconoscimenti.</translation>
    </message>
    <message>
        <source>Settings such as sound, animations and the level are not saved: each run starts with sound on, the Standard sounds, animations on and the Intermediate level.</source>
        <translation>Impostazioni come suono, animazioni e livello non vengono salvate: ogni avvio comincia con il suono acceso, i suoni Standard, le animazioni accese e il livello Medio.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;players&quot;&gt;Choosing and managing players&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;players&quot;&gt;Scegliere e gestire i giocatori&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The game remembers its players from one run to the next: for each one a name, the country that the player defends and a naval rank. The &lt;b&gt;Players&lt;/b&gt; dialog opens when you start the first game of a run, or when you choose &lt;b&gt;Game &amp;gt; New Player...&lt;/b&gt;.</source>
        <translation>Il gioco ricorda i suoi giocatori da un avvio all&apos;altro: per ciascuno un nome, il paese che difende e un grado. La finestra &lt;b&gt;Giocatori&lt;/b&gt; si apre quando inizi la prima partita di un avvio, o quando scegli &lt;b&gt;Partita &amp;gt; Nuovo giocatore...&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Choosing a player</source>
        <translation>Scegliere un giocatore</translation>
    </message>
    <message>
        <source>The list shows every player with name, rank and country. Select a player and press &lt;b&gt;OK&lt;/b&gt;, or double-click the row. Then pick your opponent&apos;s country on the world map.</source>
        <translation>L&apos;elenco mostra ogni giocatore con nome, grado e paese. Seleziona un giocatore e premi &lt;b&gt;OK&lt;/b&gt;, o fai doppio clic sulla riga. Poi scegli il paese dell&apos;avversario sulla carta del mondo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Cancel&lt;/b&gt; closes the dialog without choosing anyone; no game starts.</source>
        <translation>&lt;b&gt;Annulla&lt;/b&gt; chiude la finestra senza scegliere nessuno; nessuna partita comincia.</translation>
    </message>
    <message>
        <source>A new player</source>
        <translation>Un nuovo giocatore</translation>
    </message>
    <message>
        <source>Select &lt;b&gt;New Player&lt;/b&gt; (the first row) and press &lt;b&gt;OK&lt;/b&gt;. Type your name (1 to 20 characters) and press &lt;b&gt;OK&lt;/b&gt; or Enter. On the world map, first click the country you want to defend, then the country of your opponent. The two countries must differ. Each country has its own enemy commander, whose name you will meet in the battle messages. You then go on to &lt;a href=&quot;#placement&quot;&gt;place your ships&lt;/a&gt;. A new player starts as a Cadet.</source>
        <translation>Seleziona &lt;b&gt;Nuovo giocatore&lt;/b&gt; (la prima riga) e premi &lt;b&gt;OK&lt;/b&gt;. Scrivi il tuo nome (da 1 a 20 caratteri) e premi &lt;b&gt;OK&lt;/b&gt; o Invio. Sulla carta del mondo fai clic prima sul paese che vuoi difendere, poi su quello dell&apos;avversario. I due paesi devono essere diversi. Ogni paese ha il suo comandante nemico, il cui nome leggerai nei messaggi della battaglia. Poi passi a &lt;a href=&quot;#placement&quot;&gt;disporre le navi&lt;/a&gt;. Un nuovo giocatore comincia come Mozzo.</translation>
    </message>
    <message>
        <source>The new player is saved as soon as you click the country you defend. If you then close the map without choosing an opponent, the player stays in the list, and the next &lt;b&gt;New Game&lt;/b&gt; asks only for the opponent&apos;s country.</source>
        <translation>Il nuovo giocatore viene salvato appena fai clic sul paese che difendi. Se poi chiudi la carta senza scegliere un avversario, il giocatore resta nell&apos;elenco, e la &lt;b&gt;Nuova partita&lt;/b&gt; seguente chiede solo il paese dell&apos;avversario.</translation>
    </message>
    <message>
        <source>Removing a player</source>
        <translation>Eliminare un giocatore</translation>
    </message>
    <message>
        <source>Select the player and press &lt;b&gt;Remove&lt;/b&gt;. After you confirm, the player is removed from the list for good.</source>
        <translation>Seleziona il giocatore e premi &lt;b&gt;Elimina&lt;/b&gt;. Dopo la conferma il giocatore viene tolto dall&apos;elenco per sempre.</translation>
    </message>
    <message>
        <source>Ranks</source>
        <translation>Gradi</translation>
    </message>
    <message>
        <source>There are seven ranks, from the lowest: Cadet, Petty Officer, Ensign, Lieutenant, Lieutenant Commander, Captain and Admiral. Every game you win in fewer than 40 shots promotes you by one rank, and the new rank is saved at once. An Admiral has nowhere further to climb.</source>
        <translation>Ci sono sette gradi, dal più basso: Mozzo, Sottufficiale, Guardiamarina, Tenente, Capitano di corvetta, Capitano e Ammiraglio. Ogni partita vinta con meno di 40 colpi ti fa salire di un grado, e il nuovo grado viene salvato subito. Un Ammiraglio non può salire oltre.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;placement&quot;&gt;Placing your ships&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;placement&quot;&gt;Disporre le navi&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Before every game you place your five ships on an empty grid:</source>
        <translation>Prima di ogni partita disponi le tue cinque navi su una griglia vuota:</translation>
    </message>
    <message>
        <source>Ship</source>
        <translation>Nave</translation>
    </message>
    <message>
        <source>Squares</source>
        <translation>Caselle</translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation>Portaerei</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Battleship</source>
        <translation>Corazzata</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Cruiser</source>
        <translation>Incrociatore</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Submarine</source>
        <translation>Sottomarino</translation>
    </message>
    <message>
        <source>Destroyer</source>
        <translation>Cacciatorpediniere</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Click a ship in the list on the left. It follows the mouse.</source>
        <translation>Fai clic su una nave nell&apos;elenco a sinistra. Segue il mouse.</translation>
    </message>
    <message>
        <source>Press the &lt;b&gt;right&lt;/b&gt; mouse button to turn the ship between across and up-and-down.</source>
        <translation>Premi il tasto &lt;b&gt;destro&lt;/b&gt; del mouse per girare la nave tra orizzontale e verticale.</translation>
    </message>
    <message>
        <source>Click on the grid to drop it. The ship&apos;s top-left corner snaps to the grid corner nearest the pointer. A ship that would stick out of the grid or lie over another ship is refused with a beep and stays on the mouse: move it and click again.</source>
        <translation>Fai clic sulla griglia per posarla. L&apos;angolo in alto a sinistra della nave si aggancia all&apos;angolo della griglia più vicino al puntatore. Una nave che uscirebbe dalla griglia o starebbe sopra un&apos;altra nave viene rifiutata con un bip e resta sul mouse: spostala e fai di nuovo clic.</translation>
    </message>
    <message>
        <source>To move a ship that is already on the grid, click its picture in the list again: it leaves the grid and follows the mouse, lying across again. Ships may touch each other.</source>
        <translation>Per spostare una nave già sulla griglia, fai di nuovo clic sulla sua immagine nell&apos;elenco: lascia la griglia e segue il mouse, di nuovo orizzontale. Le navi possono toccarsi.</translation>
    </message>
    <message>
        <source>When all five ships are placed, press &lt;b&gt;OK&lt;/b&gt;. If some are still missing the game warns you: &lt;b&gt;OK&lt;/b&gt; in the warning leaves without a game, &lt;b&gt;Cancel&lt;/b&gt; lets you go on placing. &lt;b&gt;Cancel&lt;/b&gt; in the placement dialog gives up the game.</source>
        <translation>Quando tutte e cinque le navi sono disposte, premi &lt;b&gt;OK&lt;/b&gt;. Se ne manca qualcuna il gioco ti avverte: &lt;b&gt;OK&lt;/b&gt; nell&apos;avviso esce senza partita, &lt;b&gt;Annulla&lt;/b&gt; ti lascia continuare. &lt;b&gt;Annulla&lt;/b&gt; nella finestra di disposizione abbandona la partita.</translation>
    </message>
    <message>
        <source>Next comes the choice of the &lt;a href=&quot;#start&quot;&gt;level and the first shot&lt;/a&gt;.</source>
        <translation>Poi viene la scelta del &lt;a href=&quot;#start&quot;&gt;livello e del primo colpo&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;start&quot;&gt;The difficulty levels and the first shot&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;start&quot;&gt;I livelli e il primo colpo&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Just before the battle the game asks how hard the computer should play:</source>
        <translation>Subito prima della battaglia il gioco chiede quanto duramente deve giocare il computer:</translation>
    </message>
    <message>
        <source>&lt;b&gt;&quot;Blessed are the meek...&quot;&lt;/b&gt; (Easy)</source>
        <translation>&lt;b&gt;&quot;Beati i miti...&quot;&lt;/b&gt; (Facile)</translation>
    </message>
    <message>
        <source>The computer fires at random squares and does not follow up its hits.</source>
        <translation>Il computer spara su caselle a caso e non insiste sui colpi a segno.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&quot;No Fear...&quot;&lt;/b&gt; (Intermediate)</source>
        <translation>&lt;b&gt;&quot;Senza paura...&quot;&lt;/b&gt; (Medio)</translation>
    </message>
    <message>
        <source>After a hit the computer tries the neighbouring squares and follows the line of hits until the ship sinks. This is the level at start.</source>
        <translation>Dopo un colpo a segno il computer prova le caselle vicine e segue la linea dei colpi finché la nave affonda. È il livello iniziale.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&quot;Know Fear...&quot;&lt;/b&gt; (Difficult)</source>
        <translation>&lt;b&gt;&quot;Abbi paura...&quot;&lt;/b&gt; (Difficile)</translation>
    </message>
    <message>
        <source>As Intermediate, but the computer searches the board systematically, zone by zone, and then aims at the widest stretches of open water.</source>
        <translation>Come Medio, ma il computer perlustra la griglia con metodo, zona per zona, e poi mira ai tratti più ampi di acqua libera.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&quot;Nowhere near fair...&quot;&lt;/b&gt; (Most Difficult)</source>
        <translation>&lt;b&gt;&quot;Tutt&apos;altro che leale...&quot;&lt;/b&gt; (Difficilissimo)</translation>
    </message>
    <message>
        <source>As Difficult, and every few turns the computer cheats: it fires at a square that it knows holds one of your ships.</source>
        <translation>Come Difficile, e ogni tanto il computer bara: spara a una casella che sa occupata da una delle tue navi.</translation>
    </message>
    <message>
        <source>Then answer &lt;i&gt;Would you like to go first?&lt;/i&gt;: &lt;b&gt;Yes&lt;/b&gt; and you fire the first shot, &lt;b&gt;No&lt;/b&gt; and the computer does. Either way the game starts.</source>
        <translation>Poi rispondi a &lt;i&gt;Vuoi sparare per primo?&lt;/i&gt;: &lt;b&gt;Sì&lt;/b&gt; e spari tu il primo colpo, &lt;b&gt;No&lt;/b&gt; e lo spara il computer. In entrambi i casi la partita comincia.</translation>
    </message>
    <message>
        <source>A level takes effect as soon as you click it, and it stays selected for the following games until you change it. Closing this dialog with its close box keeps the previous choice of who fires first, and the game starts all the same.</source>
        <translation>Un livello vale appena fai clic su di esso, e resta scelto per le partite seguenti finché non lo cambi. Chiudere questa finestra con il pulsante di chiusura mantiene la scelta precedente su chi spara per primo, e la partita comincia lo stesso.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;scores&quot;&gt;High scores&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;scores&quot;&gt;Classifica&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The game keeps the ten best wins. A score is the number of shots you needed to win, so the &lt;b&gt;fewest shots&lt;/b&gt; stand at the top. When two scores are equal, the more recent one stands first.</source>
        <translation>Il gioco tiene le dieci vittorie migliori. Un punteggio è il numero di colpi che ti sono serviti per vincere, quindi i &lt;b&gt;meno colpi&lt;/b&gt; stanno in cima. A parità di punteggio, il più recente viene prima.</translation>
    </message>
    <message>
        <source>After every game you win, your score is offered to the table. If it gets in, the game says &lt;i&gt;You made a new high score!&lt;/i&gt; and shows the table. With ten entries, a new entry pushes the last one out; a score worse than all ten does not get in.</source>
        <translation>Dopo ogni partita vinta il tuo punteggio viene proposto alla classifica. Se entra, il gioco dice &lt;i&gt;Nuovo record!&lt;/i&gt; e mostra la classifica. Con dieci voci, una nuova voce spinge fuori l&apos;ultima; un punteggio peggiore di tutti e dieci non entra.</translation>
    </message>
    <message>
        <source>You can look at the table at any time with &lt;b&gt;View &amp;gt; High Scores&lt;/b&gt;. Each row shows the place, the score, the player&apos;s name and country.</source>
        <translation>Puoi guardare la classifica in ogni momento con &lt;b&gt;Visualizza &amp;gt; Classifica&lt;/b&gt;. Ogni riga mostra il posto, il punteggio, il nome e il paese del giocatore.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#contents&quot;&gt;Back to the contents&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#contents&quot;&gt;Torna al sommario&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;keys&quot;&gt;Playing from the keyboard&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;keys&quot;&gt;Giocare con la tastiera&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Every move of the game can be made with the keys alone.</source>
        <translation>Ogni mossa del gioco si può fare con la sola tastiera.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Arrow keys&lt;/b&gt;</source>
        <translation>&lt;b&gt;Tasti freccia&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Show a yellow frame on the enemy grid, then move it one square at a time. It first appears on the top-left square, or on the square you last fired at in this game, and it stops at the grid&apos;s edges.</source>
        <translation>Mostrano una cornice gialla sulla griglia nemica, poi la spostano di una casella alla volta. Appare prima sulla casella in alto a sinistra, o sull&apos;ultima a cui hai sparato in questa partita, e si ferma ai bordi della griglia.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enter&lt;/b&gt; or &lt;b&gt;Space&lt;/b&gt;</source>
        <translation>&lt;b&gt;Invio&lt;/b&gt; o &lt;b&gt;Spazio&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Fire at the framed square, just as a click on it would: only when it is your turn, and a square already fired at only beeps.</source>
        <translation>Sparano alla casella incorniciata, proprio come un clic: solo quando tocca a te, e su una casella già colpita danno solo un bip.</translation>
    </message>
    <message>
        <source>Moving the mouse over the grid takes the frame away; the next arrow key brings it back. Between games the arrow keys and Space work the buttons as usual.</source>
        <translation>Muovere il mouse sulla griglia toglie la cornice; la freccia seguente la riporta. Tra una partita e l&apos;altra le frecce e Spazio azionano i pulsanti come al solito.</translation>
    </message>
    <message>
        <source>Hold &lt;b&gt;Alt&lt;/b&gt; and press a menu&apos;s underlined letter to open it (&lt;b&gt;Alt+G&lt;/b&gt; Game, &lt;b&gt;Alt+O&lt;/b&gt; Options, &lt;b&gt;Alt+V&lt;/b&gt; View, &lt;b&gt;Alt+T&lt;/b&gt; Technical Notes, &lt;b&gt;Alt+H&lt;/b&gt; Help), then press an item&apos;s underlined letter, or choose it with the arrow keys and Enter. &lt;b&gt;Tab&lt;/b&gt; moves between the four buttons.</source>
        <translation>Tieni premuto &lt;b&gt;Alt&lt;/b&gt; e premi la lettera sottolineata di un menu per aprirlo (&lt;b&gt;Alt+P&lt;/b&gt; Partita, &lt;b&gt;Alt+O&lt;/b&gt; Opzioni, &lt;b&gt;Alt+V&lt;/b&gt; Visualizza, &lt;b&gt;Alt+T&lt;/b&gt; Note tecniche, &lt;b&gt;Alt+A&lt;/b&gt; Aiuto), poi la lettera sottolineata di una voce, o sceglila con le frecce e Invio. &lt;b&gt;Tab&lt;/b&gt; passa tra i quattro pulsanti.</translation>
    </message>
    <message>
        <source>Placing your ships</source>
        <translation>Disporre le navi</translation>
    </message>
    <message>
        <source>&lt;b&gt;1&lt;/b&gt; to &lt;b&gt;5&lt;/b&gt;, or &lt;b&gt;C&lt;/b&gt;, &lt;b&gt;B&lt;/b&gt;, &lt;b&gt;R&lt;/b&gt;, &lt;b&gt;S&lt;/b&gt;, &lt;b&gt;D&lt;/b&gt;</source>
        <translation>&lt;b&gt;1&lt;/b&gt; fino a &lt;b&gt;5&lt;/b&gt;, o &lt;b&gt;C&lt;/b&gt;, &lt;b&gt;B&lt;/b&gt;, &lt;b&gt;R&lt;/b&gt;, &lt;b&gt;S&lt;/b&gt;, &lt;b&gt;D&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Pick up the Carrier, Battleship, Cruiser, Submarine or Destroyer. A ship already on the grid comes up where it lay; another one comes up where you last held a ship with the keys (the top-left square at first).</source>
        <translation>Prendono la portaerei, la corazzata, l&apos;incrociatore, il sottomarino o il cacciatorpediniere (C, B, R, S, D dai loro nomi inglesi). Una nave già sulla griglia si solleva dov&apos;era; un&apos;altra compare dove hai tenuto una nave con la tastiera l&apos;ultima volta (all&apos;inizio, la casella in alto a sinistra).</translation>
    </message>
    <message>
        <source>Move the ship one square, up to the grid&apos;s edges.</source>
        <translation>Spostano la nave di una casella, fino ai bordi della griglia.</translation>
    </message>
    <message>
        <source>&lt;b&gt;R&lt;/b&gt; or the &lt;b&gt;menu key&lt;/b&gt;</source>
        <translation>&lt;b&gt;R&lt;/b&gt; o il &lt;b&gt;tasto menu&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Turn the ship you hold. (With no ship held, R picks up the Cruiser.)</source>
        <translation>Girano la nave che tieni. (Senza nave, R prende l&apos;incrociatore.)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enter&lt;/b&gt;</source>
        <translation>&lt;b&gt;Invio&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Drop the ship. A ship that would stick out or lie over another one is refused with a beep and stays with you. With no ship held, Enter is &lt;b&gt;OK&lt;/b&gt;.</source>
        <translation>Posa la nave. Una nave che uscirebbe o starebbe sopra un&apos;altra viene rifiutata con un bip e resta a te. Senza nave, Invio vale &lt;b&gt;OK&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Escape&lt;/b&gt;</source>
        <translation>&lt;b&gt;Esc&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Put the ship you hold back in the list. With no ship held, Escape is &lt;b&gt;Cancel&lt;/b&gt;.</source>
        <translation>Rimette nell&apos;elenco la nave che tieni. Senza nave, Esc vale &lt;b&gt;Annulla&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alt+O&lt;/b&gt;, &lt;b&gt;Alt+C&lt;/b&gt; and &lt;b&gt;Alt+H&lt;/b&gt; press OK, Cancel and Help.</source>
        <translation>&lt;b&gt;Alt+O&lt;/b&gt;, &lt;b&gt;Alt+A&lt;/b&gt; e &lt;b&gt;Alt+I&lt;/b&gt; premono OK, Annulla e Aiuto.</translation>
    </message>
    <message>
        <source>Choosing the countries</source>
        <translation>Scegliere i paesi</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tab&lt;/b&gt; and &lt;b&gt;Shift+Tab&lt;/b&gt; move between the twelve country buttons in the order of the map. &lt;b&gt;Left&lt;/b&gt; and &lt;b&gt;Right&lt;/b&gt; do the same, row after row, and &lt;b&gt;Up&lt;/b&gt; and &lt;b&gt;Down&lt;/b&gt; move a row up or down. &lt;b&gt;Enter&lt;/b&gt; or &lt;b&gt;Space&lt;/b&gt; chooses the country.</source>
        <translation>&lt;b&gt;Tab&lt;/b&gt; e &lt;b&gt;Maiusc+Tab&lt;/b&gt; passano tra i dodici pulsanti dei paesi nell&apos;ordine della carta. &lt;b&gt;Sinistra&lt;/b&gt; e &lt;b&gt;Destra&lt;/b&gt; fanno lo stesso, riga dopo riga, e &lt;b&gt;Su&lt;/b&gt; e &lt;b&gt;Giù&lt;/b&gt; salgono o scendono di una riga. &lt;b&gt;Invio&lt;/b&gt; o &lt;b&gt;Spazio&lt;/b&gt; sceglie il paese.</translation>
    </message>
    <message>
        <source>The other windows</source>
        <translation>Le altre finestre</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tab&lt;/b&gt; moves between the controls, and the arrow keys choose a player in the list or a level or sound setting among the round buttons. &lt;b&gt;Enter&lt;/b&gt; presses OK (Yes in the start dialog), &lt;b&gt;Escape&lt;/b&gt; the window&apos;s cancel button (No in the start dialog, OK in the high score window), and &lt;b&gt;Alt&lt;/b&gt; with a button&apos;s underlined letter presses that button.</source>
        <translation>&lt;b&gt;Tab&lt;/b&gt; passa da un controllo all&apos;altro, e le frecce scelgono un giocatore nell&apos;elenco o un livello o un&apos;impostazione del suono tra i pulsanti rotondi. &lt;b&gt;Invio&lt;/b&gt; preme OK (Sì nella finestra d&apos;inizio), &lt;b&gt;Esc&lt;/b&gt; il pulsante di annullamento della finestra (No nella finestra d&apos;inizio, OK in quella della classifica), e &lt;b&gt;Alt&lt;/b&gt; con la lettera sottolineata di un pulsante preme quel pulsante.</translation>
    </message>
    <message>
        <source>You can also drag a ship: press the mouse button on it in the list, move it onto the grid with the button held down and let go. It drops where you let go, just as a click there would drop it; if it does not fit, it beeps and stays on the mouse.</source>
        <translation>Puoi anche trascinare una nave: premi il tasto del mouse su di essa nell&apos;elenco, portala sulla griglia tenendo premuto e lascia andare. Si posa dove lasci, proprio come farebbe un clic in quel punto; se non ci sta, il gioco emette un bip e la nave resta sul mouse.</translation>
    </message>
    <message>
        <source>To have the fleet placed for you, press &lt;b&gt;Random&lt;/b&gt; (or &lt;b&gt;Alt+R&lt;/b&gt;): every ship you have not placed yourself, the one you are holding too, is laid on the grid by chance, every possible arrangement being equally likely. Press it again for a new arrangement; the ships you placed yourself stay where they are. You can still move any ship afterwards as above. With all five placed by yourself there is nothing left to lay, and Random only beeps.</source>
        <translation>Per far disporre la flotta al gioco, premi &lt;b&gt;Casuale&lt;/b&gt; (o &lt;b&gt;Alt+C&lt;/b&gt;): ogni nave che non hai disposto tu, anche quella che tieni in mano, viene posata a caso sulla griglia, e ogni disposizione possibile è ugualmente probabile. Premilo di nuovo per una nuova disposizione; le navi che hai disposto tu restano dove sono. Dopo puoi spostare qualunque nave come sopra. Se le hai disposte tutte e cinque tu, non resta niente da posare e Casuale emette solo un bip.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alt+R&lt;/b&gt; presses Random, which places the ships you have not placed yourself.</source>
        <translation>&lt;b&gt;Alt+C&lt;/b&gt; preme Casuale, che dispone le navi che non hai disposto tu.</translation>
    </message>
    <message>
        <source>To erase the whole table, press the &lt;b&gt;Scores&lt;/b&gt; button and confirm. This cannot be undone. &lt;b&gt;OK&lt;/b&gt; or Escape closes the window.</source>
        <translation>Per cancellare tutta la classifica premi il pulsante &lt;b&gt;Azzera&lt;/b&gt; e conferma. Non si può annullare. &lt;b&gt;OK&lt;/b&gt; o Esc chiude la finestra.</translation>
    </message>
    <message>
        <source>With &lt;b&gt;Ships May Not Touch&lt;/b&gt; checked in the &lt;b&gt;Options&lt;/b&gt; menu, no two ships may lie next to each other, side by side, end to end or even corner to corner: a ship dropped next to another is refused with a beep, as one lying over another is, and the message under the grid says why. &lt;b&gt;Random&lt;/b&gt; keeps the rule too, and beeps if the ships you placed leave the others no room.</source>
        <translation>Con &lt;b&gt;Navi non a contatto&lt;/b&gt; spuntato nel menu &lt;b&gt;Opzioni&lt;/b&gt;, nessuna nave può stare accanto a un&apos;altra, né fianco a fianco, né di punta, né di spigolo: una nave lasciata accanto a un&apos;altra viene rifiutata con un bip, come una sovrapposta a un&apos;altra, e il messaggio sotto la griglia dice perché. Anche &lt;b&gt;Casuale&lt;/b&gt; rispetta la regola, ed emette un bip se le navi che hai piazzato non lasciano spazio alle altre.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&quot;Fair, but merciless...&quot;&lt;/b&gt; (Expert, plays fair)</source>
        <translation>&lt;b&gt;&quot;Leale, ma spietato...&quot;&lt;/b&gt; (Esperto, leale)</translation>
    </message>
    <message>
        <source>The computer never looks at your board. Before every shot it considers every way your fleet could lie that fits what its shots have shown so far (each miss, each hit, and which ship each sinking shot sank) and fires at the square most likely to hold a ship. Unlike &quot;Nowhere near fair...&quot;, it never peeks.</source>
        <translation>Il computer non guarda mai la tua griglia. Prima di ogni colpo considera ogni disposizione della tua flotta compatibile con quanto i suoi colpi hanno mostrato finora (ogni colpo a vuoto, ogni colpo a segno e quale nave ha affondato ogni colpo che ne ha affondata una) e spara sulla casella che più probabilmente ospita una nave. A differenza di &quot;Tutt&apos;altro che leale...&quot;, non sbircia mai.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&quot;I have studied you...&quot;&lt;/b&gt; (Strongest fair level)</source>
        <translation>&lt;b&gt;&quot;Ti ho studiato...&quot;&lt;/b&gt; (Il più forte tra i leali)</translation>
    </message>
    <message>
        <source>As Expert, and it also remembers how you placed your fleet in your finished games (it sees your fleet at GAME OVER, as you see it): where you like your ships, whether you let them touch, whether you lay the same fleet again. What a few games show counts for little, so against a player who places at random it plays as Expert, and against a player with habits it finds the fleet sooner. The strongest level that plays fair. Each player&apos;s record is kept apart and removed with the player.</source>
        <translation>Come Esperto, e in più ricorda come hai piazzato la tua flotta nelle partite finite (vede la tua flotta al GAME OVER, come la vedi tu): dove ti piace mettere le navi, se le lasci toccarsi, se rimetti la stessa flotta. Quello che mostrano poche partite conta poco, perciò contro un giocatore che piazza a caso gioca come Esperto, e contro un giocatore con le sue abitudini trova prima la flotta. Il livello più forte che gioca lealmente. Ogni giocatore ha la sua registrazione, eliminata insieme al giocatore.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ships May Not Touch&lt;/b&gt; in the &lt;b&gt;Options&lt;/b&gt; menu is the rule that no two ships lie next to each other, not even at a corner. It holds for your fleet, for &lt;b&gt;Random&lt;/b&gt; and for the computer&apos;s fleet at every level, and the two fair levels know it. It stays as you set it for the following games; a change takes effect with the next game.</source>
        <translation>&lt;b&gt;Navi non a contatto&lt;/b&gt;, nel menu &lt;b&gt;Opzioni&lt;/b&gt;, è la regola per cui nessuna nave sta accanto a un&apos;altra, nemmeno di spigolo. Vale per la tua flotta, per &lt;b&gt;Casuale&lt;/b&gt; e per la flotta del computer a ogni livello, e i due livelli leali la conoscono. Resta come l&apos;hai impostata per le partite seguenti; una modifica vale dalla partita successiva.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#network&quot;&gt;Playing a friend across the network&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#network&quot;&gt;Giocare contro un amico in rete&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;network&quot;&gt;Playing a friend across the network&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;network&quot;&gt;Giocare contro un amico in rete&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Choose &lt;b&gt;Game &amp;gt; Network Game...&lt;/b&gt; on both computers. One player hosts, the other joins.</source>
        <translation>Scegliete &lt;b&gt;Partita &amp;gt; Partita in rete...&lt;/b&gt; su entrambi i computer. Un giocatore ospita, l&apos;altro si unisce.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Host a game&lt;/b&gt;: keep the port or type another, then press &lt;b&gt;Start hosting&lt;/b&gt;. The window shows this computer&apos;s addresses; the game is also announced on the local network. Wait for the other player.</source>
        <translation>&lt;b&gt;Ospitare&lt;/b&gt;: lasciate la porta o scrivetene un&apos;altra, poi premete &lt;b&gt;Inizia a ospitare&lt;/b&gt;. La finestra mostra gli indirizzi di questo computer; la partita è annunciata anche sulla rete locale. Attendete l&apos;altro giocatore.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Join a game&lt;/b&gt;: the games hosted on the local network appear in the list; pick one and press &lt;b&gt;Connect&lt;/b&gt;. If the list is empty (the window says why), type the host&apos;s name or address and the port it shows.</source>
        <translation>&lt;b&gt;Unirsi&lt;/b&gt;: le partite ospitate sulla rete locale compaiono nell&apos;elenco; sceglietene una e premete &lt;b&gt;Connetti&lt;/b&gt;. Se l&apos;elenco è vuoto (la finestra dice perché), scrivete il nome o l&apos;indirizzo dell&apos;host e la porta che mostra.</translation>
    </message>
    <message>
        <source>Both screens then show a code of six digits. Read it to each other. Press &lt;b&gt;Same code&lt;/b&gt; only when both codes are the same. A different code means that another computer stands between you and could read or change the game: press &lt;b&gt;Different code&lt;/b&gt;, and no game is played.</source>
        <translation>Entrambi gli schermi mostrano poi un codice di sei cifre. Leggetelo l&apos;uno all&apos;altro. Premete &lt;b&gt;Stesso codice&lt;/b&gt; solo se i due codici sono uguali. Un codice diverso vuol dire che un altro computer si trova tra voi e potrebbe leggere o cambiare la partita: premete &lt;b&gt;Codice diverso&lt;/b&gt; e non si gioca.</translation>
    </message>
    <message>
        <source>Then place your fleet as usual. The host answers &lt;i&gt;Would you like to go first?&lt;/i&gt; with &lt;b&gt;Yes&lt;/b&gt;, &lt;b&gt;No&lt;/b&gt; or &lt;b&gt;Fair draw&lt;/b&gt;, where chance decides and neither computer can steer it; the other player is told. The battle runs as against the computer.</source>
        <translation>Poi schierate la flotta come al solito. L&apos;host risponde a &lt;i&gt;Vuoi sparare per primo?&lt;/i&gt; con &lt;b&gt;Sì&lt;/b&gt;, &lt;b&gt;No&lt;/b&gt; o &lt;b&gt;Sorteggio equo&lt;/b&gt;, in cui decide il caso e nessun computer può pilotarlo; l&apos;altro giocatore ne è informato. La battaglia si svolge come contro il computer.</translation>
    </message>
    <message>
        <source>Nobody can cheat unseen: before the first shot each computer seals its fleet, and at GAME OVER both fleets are shown and every answer is checked. A false answer or an illegal fleet is shown in plain words, and the game counts for nobody. Only fair games count, in a tally of their own; they never enter the high score table.</source>
        <translation>Nessuno può barare senza che si veda: prima del primo colpo ogni computer sigilla la sua flotta, e a GAME OVER entrambe le flotte sono mostrate e ogni risposta è verificata. Una risposta falsa o una flotta irregolare è segnalata a chiare lettere, e la partita non conta per nessuno. Contano solo le partite leali, in un conteggio a parte; non entrano mai nella tabella dei record.</translation>
    </message>
    <message>
        <source>If the connection drops, the game waits a minute for it to come back and then goes on by itself; otherwise it ends without a result.</source>
        <translation>Se la connessione cade, la partita aspetta un minuto che torni e poi prosegue da sola; altrimenti finisce senza risultato.</translation>
    </message>
    <message>
        <source>&lt;b&gt;H&lt;/b&gt;</source>
        <translation>&lt;b&gt;H&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Read your own board: the keys go to it, on the square the enemy fired at last, and the arrow keys move from square to square, each told by a screen reader. &lt;b&gt;H&lt;/b&gt; or &lt;b&gt;Escape&lt;/b&gt; goes back to the enemy grid, with the frame where you left it.</source>
        <translation>Leggere il proprio campo: i tasti passano lì, sulla casella dove il nemico ha sparato per ultimo, e le frecce vanno di casella in casella, ognuna annunciata dal lettore di schermo. &lt;b&gt;H&lt;/b&gt; o &lt;b&gt;Esc&lt;/b&gt; torna alla griglia nemica, con la cornice dove l&apos;avevi lasciata.</translation>
    </message>
    <message>
        <source>The list of &lt;b&gt;Topics&lt;/b&gt; beside this text leads to each part of the help, and &lt;b&gt;Alt+K&lt;/b&gt; goes straight to &lt;a href=&quot;#keys&quot;&gt;playing from the keyboard&lt;/a&gt;, where the keys of this window are told too.</source>
        <translation>L&apos;elenco degli &lt;b&gt;Argomenti&lt;/b&gt; accanto a questo testo porta a ogni parte della guida, e &lt;b&gt;Alt+T&lt;/b&gt; va direttamente a &lt;a href=&quot;#keys&quot;&gt;giocare con la tastiera&lt;/a&gt;, dove sono descritti anche i tasti di questa finestra.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help &amp;gt; Keys&lt;/b&gt;</source>
        <translation>&lt;b&gt;Aiuto &amp;gt; Tasti&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Opens this help at &lt;a href=&quot;#keys&quot;&gt;playing from the keyboard&lt;/a&gt;.</source>
        <translation>Apre questa guida a &lt;a href=&quot;#keys&quot;&gt;giocare con la tastiera&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Reading this help</source>
        <translation>Leggere questa guida</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alt+T&lt;/b&gt;</source>
        <translation>&lt;b&gt;Alt+A&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Go to the list of topics. &lt;b&gt;Up&lt;/b&gt; and &lt;b&gt;Down&lt;/b&gt; choose a topic and show it; &lt;b&gt;Enter&lt;/b&gt; goes on to read it.</source>
        <translation>Andare all&apos;elenco degli argomenti. &lt;b&gt;Su&lt;/b&gt; e &lt;b&gt;Giù&lt;/b&gt; scelgono un argomento e lo mostrano; &lt;b&gt;Invio&lt;/b&gt; passa a leggerlo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl+Down&lt;/b&gt;, &lt;b&gt;Ctrl+Up&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ctrl+Giù&lt;/b&gt;, &lt;b&gt;Ctrl+Su&lt;/b&gt;</translation>
    </message>
    <message>
        <source>In the text, go to the next or the previous topic. The arrow keys read the text line by line.</source>
        <translation>Nel testo, andare all&apos;argomento successivo o precedente. I tasti freccia leggono il testo riga per riga.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alt+K&lt;/b&gt;, &lt;b&gt;Alt+N&lt;/b&gt;, &lt;b&gt;Alt+B&lt;/b&gt;</source>
        <translation>&lt;b&gt;Alt+T&lt;/b&gt;, &lt;b&gt;Alt+S&lt;/b&gt;, &lt;b&gt;Alt+I&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Go to this chapter, to the contents, or back to where you were.</source>
        <translation>Andare a questo capitolo, al sommario, o tornare dove si era.</translation>
    </message>
    <message>
        <source>Close the help.</source>
        <translation>Chiudere la guida.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Brinefall Sea Help</source>
        <translation>Guida di Brinefall Sea</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Co&amp;ntents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>Cannot open the help file %1: %2.</source>
        <translation>Impossibile aprire il file della guida %1: %2.</translation>
    </message>
    <message>
        <source>&amp;Topics</source>
        <translation>&amp;Argomenti</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Argomenti</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Tasti</translation>
    </message>
</context>
<context>
    <name>HighScoreForm</name>
    <message>
        <source>High Scores</source>
        <translation>Classifica</translation>
    </message>
    <message>
        <source>Place   Score       Name                                       Country</source>
        <extracomment>The column headings, each at the left edge of its column below: spaces line them up.</extracomment>
        <translation>Posto   Punti       Nome                                       Paese</translation>
    </message>
    <message>
        <source>&amp;Scores</source>
        <translation>A&amp;zzera</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently erase all high scores?</source>
        <translation>Vuoi davvero cancellare per sempre tutta la classifica?</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4 shots</source>
        <extracomment>A row of the table as a screen reader says it: its place, name, country and score.</extracomment>
        <translation>%1, %2, %3, %4 colpi</translation>
    </message>
</context>
<context>
    <name>HomeBoard</name>
    <message>
        <source>Your fleet</source>
        <translation>La tua flotta</translation>
    </message>
    <message>
        <source>open water</source>
        <translation>acqua libera</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>miss</source>
        <translation>acqua</translation>
    </message>
    <message>
        <source>hit</source>
        <translation>colpito</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Your ships and the opponent&apos;s shots at them. The arrow keys move, H goes back to the target grid.</source>
        <translation>Le tue navi e i colpi dell&apos;avversario su di esse. Le frecce spostano, H torna alla griglia di tiro.</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Brinefall Sea cannot find the folder for your players and high scores: neither XDG_DATA_HOME nor HOME is set.</source>
        <translation>Brinefall Sea non trova la cartella dei tuoi giocatori e punteggi: non sono impostati né XDG_DATA_HOME né HOME.</translation>
    </message>
    <message>
        <source>Brinefall Sea keeps your players and high scores in the folder

%1

but that is a file, not a folder.</source>
        <translation>Brinefall Sea tiene i tuoi giocatori e punteggi nella cartella

%1

ma quello è un file, non una cartella.</translation>
    </message>
    <message>
        <source>Brinefall Sea keeps your players and high scores in the folder

%1

but it cannot make that folder: %2.</source>
        <translation>Brinefall Sea tiene i tuoi giocatori e punteggi nella cartella

%1

ma non riesce a creare quella cartella: %2.</translation>
    </message>
    <message>
        <source>Brinefall Sea keeps your players and high scores in the folder

%1

but it may not open that folder: Permission denied.</source>
        <translation>Brinefall Sea tiene i tuoi giocatori e punteggi nella cartella

%1

ma non ha il permesso di aprire quella cartella: permesso negato.</translation>
    </message>
    <message>
        <source>Brinefall Sea keeps your players and high scores in the folder

%1

but that folder is read-only.</source>
        <translation>Brinefall Sea tiene i tuoi giocatori e punteggi nella cartella

%1

ma quella cartella è di sola lettura.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>GAME</source>
        <translation>FINE</translation>
    </message>
    <message>
        <source>OVER</source>
        <translation>PARTITA</translation>
    </message>
    <message>
        <source>Sinks:</source>
        <translation>Affondate:</translation>
    </message>
    <message>
        <source>Hits:</source>
        <translation>Colpi:</translation>
    </message>
    <message>
        <source>Misses:</source>
        <translation>Acqua:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Punti:</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Player Profile</source>
        <translation>Profilo giocatore</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Brinefall Sea...</source>
        <translation>Brinefall Sea...</translation>
    </message>
    <message>
        <source>There Is No Substitute.</source>
        <translation>Non c&apos;è niente che lo sostituisca.</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partita</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuova</translation>
    </message>
    <message>
        <source>New &amp;Player…</source>
        <translation>Nuovo &amp;giocatore…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Sound…</source>
        <translation>&amp;Suono…</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>&amp;Animazioni</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Player Profile</source>
        <translation>&amp;Profilo giocatore</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Classifica</translation>
    </message>
    <message>
        <source>&amp;Technical Notes</source>
        <translation>Note &amp;tecniche</translation>
    </message>
    <message>
        <source>&amp;Carrier</source>
        <translation>&amp;Portaerei</translation>
    </message>
    <message>
        <source>&amp;BattleShip</source>
        <translation>&amp;Corazzata</translation>
    </message>
    <message>
        <source>C&amp;ruiser</source>
        <translation>&amp;Incrociatore</translation>
    </message>
    <message>
        <source>&amp;Submarine</source>
        <translation>&amp;Sottomarino</translation>
    </message>
    <message>
        <source>&amp;Destroyer</source>
        <translation>Cacciatorpe&amp;diniere</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>&amp;About…</source>
        <translation>&amp;Informazioni…</translation>
    </message>
    <message>
        <source>Brinefall Sea</source>
        <translation>Brinefall Sea</translation>
    </message>
    <message>
        <source>Your officer</source>
        <translation>Il tuo ufficiale</translation>
    </message>
    <message>
        <source>The opponent&apos;s admiral</source>
        <translation>L&apos;ammiraglio avversario</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messaggi</translation>
    </message>
    <message>
        <source>Your sinks: %1</source>
        <translation>Tue navi affondate: %1</translation>
    </message>
    <message>
        <source>Your hits: %1</source>
        <translation>Tuoi colpi a segno: %1</translation>
    </message>
    <message>
        <source>Your misses: %1</source>
        <translation>Tuoi colpi a vuoto: %1</translation>
    </message>
    <message>
        <source>Your score: %1</source>
        <translation>Tuo punteggio: %1</translation>
    </message>
    <message>
        <source>Opponent&apos;s sinks: %1</source>
        <translation>Navi affondate dall&apos;avversario: %1</translation>
    </message>
    <message>
        <source>Opponent&apos;s hits: %1</source>
        <translation>Colpi a segno dell&apos;avversario: %1</translation>
    </message>
    <message>
        <source>Opponent&apos;s misses: %1</source>
        <translation>Colpi a vuoto dell&apos;avversario: %1</translation>
    </message>
    <message>
        <source>Opponent&apos;s score: %1</source>
        <translation>Punteggio dell&apos;avversario: %1</translation>
    </message>
    <message>
        <source>GAME OVER. Your score: %1.</source>
        <translation>FINE PARTITA. Tuo punteggio: %1.</translation>
    </message>
    <message>
        <source>Ne&amp;twork Game…</source>
        <translation>Partita in &amp;rete…</translation>
    </message>
    <message>
        <source>Carrier afloat</source>
        <translation>Portaerei a galla</translation>
    </message>
    <message>
        <source>BattleShip afloat</source>
        <translation>Corazzata a galla</translation>
    </message>
    <message>
        <source>Cruiser afloat</source>
        <translation>Incrociatore a galla</translation>
    </message>
    <message>
        <source>Submarine afloat</source>
        <translation>Sottomarino a galla</translation>
    </message>
    <message>
        <source>Destroyer afloat</source>
        <translation>Cacciatorpediniere a galla</translation>
    </message>
    <message>
        <source>Carrier sunk</source>
        <translation>Portaerei affondata</translation>
    </message>
    <message>
        <source>BattleShip sunk</source>
        <translation>Corazzata affondata</translation>
    </message>
    <message>
        <source>Cruiser sunk</source>
        <translation>Incrociatore affondato</translation>
    </message>
    <message>
        <source>Submarine sunk</source>
        <translation>Sottomarino affondato</translation>
    </message>
    <message>
        <source>Destroyer sunk</source>
        <translation>Cacciatorpediniere affondato</translation>
    </message>
    <message>
        <source>Enemy fleet: %1</source>
        <translation>Flotta nemica: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Ships May Not &amp;Touch</source>
        <translation>Navi non a &amp;contatto</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Tasti</translation>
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
        <translation>Impossibile aprire il filmato %1: %2</translation>
    </message>
    <message>
        <source>the video libraries cannot be loaded: %1.</source>
        <translation>le librerie video non si possono caricare: %1.</translation>
    </message>
    <message>
        <source>no picture could be decoded.</source>
        <translation>non è stato possibile decodificare nessuna immagine.</translation>
    </message>
    <message>
        <source>the video libraries lack %1</source>
        <translation>alle librerie video manca %1</translation>
    </message>
    <message>
        <source>Cannot load the picture %1: %2.</source>
        <translation>Impossibile caricare l&apos;immagine %1: %2.</translation>
    </message>
    <message>
        <source>Cannot open the sound file %1: %2.</source>
        <translation>Impossibile aprire il file audio %1: %2.</translation>
    </message>
    <message>
        <source>Cannot open the sound output: %1.</source>
        <translation>Impossibile aprire l&apos;uscita audio: %1.</translation>
    </message>
    <message>
        <source>its pictures are %1 x %2, larger than any clip of the game.</source>
        <translation>le sue immagini sono %1 x %2, più grandi di qualunque filmato del gioco.</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Waiting for another copy of Brinefall Sea to finish saving...</source>
        <translation>In attesa che un&apos;altra copia di Brinefall Sea finisca di salvare...</translation>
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
        <translation>Scrivi il tuo nome:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message>
        <source>it holds no key and certificate that belong together</source>
        <translation>non contiene una chiave e un certificato che vadano insieme</translation>
    </message>
    <message>
        <source>the encryption library could not make a key</source>
        <translation>la libreria di cifratura non ha potuto creare una chiave</translation>
    </message>
    <message>
        <source>the counts of record %1 are not whole numbers</source>
        <translation>i conteggi del record %1 non sono numeri interi</translation>
    </message>
    <message>
        <source>The other computer does not answer.</source>
        <translation>L&apos;altro computer non risponde.</translation>
    </message>
    <message>
        <source>The other computer is not the one this game started with.</source>
        <translation>L&apos;altro computer non è quello con cui è iniziata la partita.</translation>
    </message>
    <message>
        <source>The %1 lies neither across nor down.</source>
        <translation>%1 non è né in orizzontale né in verticale.</translation>
    </message>
    <message>
        <source>The %1 lies partly off the board.</source>
        <translation>%1 esce in parte dal tabellone.</translation>
    </message>
    <message>
        <source>The %1 and the %2 share the cell %3.</source>
        <translation>%1 e %2 occupano entrambi la casella %3.</translation>
    </message>
    <message>
        <source>%1 said the shot at %2 hit a ship, but it fell into open water.</source>
        <translation>%1 ha detto che il colpo in %2 aveva colpito una nave, ma è finito in acqua.</translation>
    </message>
    <message>
        <source>%1 said the shot at %2 missed, but it hit their %3.</source>
        <translation>%1 ha detto che il colpo in %2 era andato a vuoto, ma ha colpito: %3.</translation>
    </message>
    <message>
        <source>%1 said the shot at %2 sank their %3, but it only hit their %4.</source>
        <translation>%1 ha detto che il colpo in %2 aveva affondato: %3. Ha solo colpito: %4.</translation>
    </message>
    <message>
        <source>%1 said the shot at %2 only hit a ship, but it sank their %3.</source>
        <translation>%1 ha detto che il colpo in %2 aveva solo colpito una nave, ma ha affondato: %3.</translation>
    </message>
    <message>
        <source>%1 said the shot at %2 sank their %3, but it sank their %4.</source>
        <translation>%1 ha detto che il colpo in %2 aveva affondato: %3. In realtà ha affondato: %4.</translation>
    </message>
    <message>
        <source>The game ends without a result.</source>
        <translation>La partita finisce senza risultato.</translation>
    </message>
    <message>
        <source>The other player</source>
        <translation>L’altro giocatore</translation>
    </message>
    <message>
        <source>The other copy of the game speaks version %1 of the network game, this copy version %2. Both players need the same version of the game.</source>
        <translation>Il gioco dall’altra parte parla la versione %1 del gioco in rete, questo la versione %2. Entrambi i giocatori devono avere la stessa versione del gioco.</translation>
    </message>
    <message>
        <source>The connection did not come back within a minute.</source>
        <translation>La connessione non è tornata entro un minuto.</translation>
    </message>
    <message>
        <source>The other copy of the game stopped answering.</source>
        <translation>Il gioco dall’altra parte non risponde più.</translation>
    </message>
    <message>
        <source>The connection to the other copy of the game was lost.</source>
        <translation>La connessione con il gioco dall’altra parte si è interrotta.</translation>
    </message>
    <message>
        <source>The other copy of the game sent a message that cannot be read.</source>
        <translation>Il gioco dall’altra parte ha inviato un messaggio illeggibile.</translation>
    </message>
    <message>
        <source>The other copy of the game sent a message longer than 64 KiB.</source>
        <translation>Il gioco dall’altra parte ha inviato un messaggio più lungo di 64 KiB.</translation>
    </message>
    <message>
        <source>The other copy of the game sent a message out of order.</source>
        <translation>Il gioco dall’altra parte ha inviato un messaggio fuori ordine.</translation>
    </message>
    <message>
        <source>The other copy of the game fired out of turn.</source>
        <translation>Il gioco dall’altra parte ha sparato fuori turno.</translation>
    </message>
    <message>
        <source>The other copy of the game answered a shot that was never fired.</source>
        <translation>Il gioco dall’altra parte ha risposto a un colpo mai sparato.</translation>
    </message>
    <message>
        <source>The other copy of the game went on playing after GAME OVER.</source>
        <translation>Il gioco dall’altra parte ha continuato a giocare dopo GAME OVER.</translation>
    </message>
    <message>
        <source>The other copy of the game sent messages too fast.</source>
        <translation>Il gioco dall’altra parte ha inviato messaggi troppo in fretta.</translation>
    </message>
    <message>
        <source>The other copy of the game skipped or repeated a message.</source>
        <translation>Il gioco dall’altra parte ha saltato o ripetuto un messaggio.</translation>
    </message>
    <message>
        <source>The other copy of the game fired at a cell it had fired at before.</source>
        <translation>Il gioco dall’altra parte ha sparato su una casella già colpita.</translation>
    </message>
    <message>
        <source>The other copy of the game changed its part of the code after it had promised it.</source>
        <translation>Il gioco dall’altra parte ha cambiato la sua parte del codice dopo averla promessa.</translation>
    </message>
    <message>
        <source>The other copy of the game tried to resume another game.</source>
        <translation>Il gioco dall’altra parte ha cercato di riprendere un’altra partita.</translation>
    </message>
    <message>
        <source>The game counts for nobody.</source>
        <translation>La partita non conta per nessuno.</translation>
    </message>
    <message>
        <source>%1 left before showing their fleet.</source>
        <translation>%1 se n’è andato/a senza mostrare la sua flotta.</translation>
    </message>
    <message>
        <source>%1 left the game.</source>
        <translation>%1 ha lasciato la partita.</translation>
    </message>
    <message>
        <source>The other copy of the game speaks another version of the network game. Both players need the same version of the game.</source>
        <translation>Il gioco dall’altra parte parla un’altra versione del gioco in rete. Entrambi i giocatori devono avere la stessa versione del gioco.</translation>
    </message>
    <message>
        <source>The other copy of the game found fault with this copy&apos;s messages.</source>
        <translation>Il gioco dall’altra parte ha trovato un errore nei messaggi di questo gioco.</translation>
    </message>
    <message>
        <source>The codes differ: no game was started.</source>
        <translation>I codici sono diversi: nessuna partita è stata avviata.</translation>
    </message>
    <message>
        <source>%1 saw another code on their screen: someone may be listening in between. No game was started.</source>
        <translation>%1 ha visto un altro codice sul suo schermo: forse qualcuno ascolta nel mezzo. Nessuna partita è stata avviata.</translation>
    </message>
    <message>
        <source>%1&apos;s draw for the first turn is not the one they had promised.</source>
        <translation>Il sorteggio di %1 per il primo turno non è quello promesso.</translation>
    </message>
    <message>
        <source>%1 said the shot at %2 sank a ship they had lost before.</source>
        <translation>%1 ha detto che il colpo in %2 aveva affondato una nave già persa.</translation>
    </message>
    <message>
        <source>%1&apos;s answers up to the shot at %2 cannot all be true of any fleet.</source>
        <translation>Le risposte di %1 fino al colpo in %2 non possono essere tutte vere per nessuna flotta.</translation>
    </message>
    <message>
        <source>The fleet %1 showed at the end is not the one they had committed to.</source>
        <translation>La flotta che %1 ha mostrato alla fine non è quella promessa.</translation>
    </message>
    <message>
        <source>%1&apos;s fleet breaks the placement rules: %2</source>
        <translation>La flotta di %1 viola le regole di posizionamento: %2</translation>
    </message>
    <message>
        <source>The other computer closed the connection.</source>
        <translation>L&apos;altro computer ha chiuso la connessione.</translation>
    </message>
</context>
<context>
    <name>NetworkDlg</name>
    <message>
        <source>Network Game</source>
        <translation>Partita in rete</translation>
    </message>
    <message>
        <source>H&amp;ost a game</source>
        <translation>&amp;Ospitare</translation>
    </message>
    <message>
        <source>&amp;Join a game</source>
        <translation>&amp;Unirsi</translation>
    </message>
    <message>
        <source>Host or join</source>
        <translation>Ospitare o unirsi</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aiu&amp;to</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Porta:</translation>
    </message>
    <message>
        <source>&amp;Start hosting</source>
        <translation>In&amp;izia a ospitare</translation>
    </message>
    <message>
        <source>The other player joins at one of this computer&apos;s addresses:</source>
        <translation>L&apos;altro giocatore si unisce a uno degli indirizzi di questo computer:</translation>
    </message>
    <message>
        <source>&amp;Games on the local network:</source>
        <translation>Partite della rete &amp;locale:</translation>
    </message>
    <message>
        <source>Host &amp;name or address:</source>
        <translation>&amp;Nome o indirizzo dell&apos;host:</translation>
    </message>
    <message>
        <source>Po&amp;rt:</source>
        <translation>Po&amp;rta:</translation>
    </message>
    <message>
        <source>Conn&amp;ect</source>
        <translation>&amp;Connetti</translation>
    </message>
    <message>
        <source>The code of this game:</source>
        <translation>Il codice di questa partita:</translation>
    </message>
    <message>
        <source>Sa&amp;me code</source>
        <translation>Stesso &amp;codice</translation>
    </message>
    <message>
        <source>&amp;Different code</source>
        <translation>Codice &amp;diverso</translation>
    </message>
    <message>
        <source>(none: this computer is on no network)</source>
        <translation>(nessuno: questo computer non è in alcuna rete)</translation>
    </message>
    <message>
        <source>Does %1&apos;s screen show the same code? Read it to each other.</source>
        <translation>Lo schermo di %1 mostra lo stesso codice? Leggetelo l&apos;uno all&apos;altro.</translation>
    </message>
    <message>
        <source>Waiting for %1 to answer…</source>
        <translation>In attesa della risposta di %1…</translation>
    </message>
    <message>
        <source>%1 (%2, port %3)</source>
        <translation>%1 (%2, porta %3)</translation>
    </message>
    <message>
        <source>Type the other computer&apos;s address below.</source>
        <translation>Scrivete qui sotto l&apos;indirizzo dell&apos;altro computer.</translation>
    </message>
    <message>
        <source>No game found yet. Games hosted on this network appear here.</source>
        <translation>Nessuna partita trovata finora. Le partite ospitate su questa rete compaiono qui.</translation>
    </message>
    <message>
        <source>Type the other computer&apos;s name or address first.</source>
        <translation>Scrivete prima il nome o l&apos;indirizzo dell&apos;altro computer.</translation>
    </message>
</context>
<context>
    <name>NetworkPlay</name>
    <message>
        <source>the other player</source>
        <translation>l&apos;altro giocatore</translation>
    </message>
    <message>
        <source>Leave the game in progress to play across the network?</source>
        <translation>Lasciare la partita in corso per giocare in rete?</translation>
    </message>
    <message>
        <source>This computer cannot host a game on port %1: %2</source>
        <translation>Questo computer non può ospitare una partita sulla porta %1: %2</translation>
    </message>
    <message>
        <source>Waiting for the other player to join on port %1.</source>
        <translation>In attesa che l&apos;altro giocatore si unisca sulla porta %1.</translation>
    </message>
    <message>
        <source>Connecting to %1, port %2…</source>
        <translation>Connessione a %1, porta %2…</translation>
    </message>
    <message>
        <source>Could not reach %1: %2</source>
        <translation>Impossibile raggiungere %1: %2</translation>
    </message>
    <message>
        <source>The fair draw says: you fire first.</source>
        <translation>Il sorteggio equo dice: spari tu per primo.</translation>
    </message>
    <message>
        <source>The fair draw says: %1 fires first.</source>
        <translation>Il sorteggio equo dice: %1 spara per primo.</translation>
    </message>
    <message>
        <source>%1 lets you fire first.</source>
        <translation>%1 ti lascia sparare per primo.</translation>
    </message>
    <message>
        <source>%1 chose to fire first.</source>
        <translation>%1 ha scelto di sparare per primo.</translation>
    </message>
    <message>
        <source>The connection to %1 is lost: %2
The game waits up to a minute for it to come back.</source>
        <translation>La connessione con %1 è persa: %2
La partita aspetta fino a un minuto che torni.</translation>
    </message>
    <message>
        <source>&amp;Leave the Game</source>
        <translation>&amp;Lascia la partita</translation>
    </message>
    <message>
        <source>The game ends without a result.</source>
        <translation>La partita finisce senza risultato.</translation>
    </message>
    <message>
        <source>The enemy is placing ships…</source>
        <translation>Il nemico sta schierando le navi…</translation>
    </message>
</context>
<context>
    <name>Opponents</name>
    <message>
        <source>Cadet</source>
        <translation>Mozzo</translation>
    </message>
    <message>
        <source>Petty Officer</source>
        <translation>Sottufficiale</translation>
    </message>
    <message>
        <source>Ensign</source>
        <translation>Guardiamarina</translation>
    </message>
    <message>
        <source>Lieutenant</source>
        <translation>Tenente</translation>
    </message>
    <message>
        <source>Lieutenant Commander</source>
        <translation>Cap. di corvetta</translation>
    </message>
    <message>
        <source>Captain</source>
        <translation>Capitano</translation>
    </message>
    <message>
        <source>Admiral</source>
        <translation>Ammiraglio</translation>
    </message>
    <message>
        <source>Commodore</source>
        <translation>Commodoro</translation>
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
        <translation>%1 deve essere 1, 2 o 3, non &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--scale needs a value: 1, 2 or 3</source>
        <translation>--scale vuole un valore: 1, 2 o 3</translation>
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
Una battaglia navale contro il computer.

  --scale N  mostra la finestra N volte più grande (N = 1, 2 o 3), con immagini
             disegnate per quella misura; letto anche da BRINEFALL_SCALE. Senza,
             il gioco segue il fattore di scala del desktop. Su Wayland resta
             il fattore di scala del compositor, e N lo moltiplica.
  --help     mostra questo aiuto ed esce
</translation>
    </message>
    <message>
        <source>At scale %1 the window (%2) does not fit on this screen (%3); choose a smaller scale.</source>
        <translation>Alla scala %1 la finestra (%2) non entra in questo schermo (%3); scegli una scala più piccola.</translation>
    </message>
    <message numerus="yes">
        <source>%1 x %n pixels</source>
        <translation>
            <numerusform>%1 x %n pixel</numerusform>
            <numerusform>%1 x %n pixel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 x %n pixels free</source>
        <translation>
            <numerusform>%1 x %n pixel libero</numerusform>
            <numerusform>%1 x %n pixel liberi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayArea</name>
    <message>
        <source>Your opponent&apos;s ships are in green.</source>
        <translation>Le navi del tuo avversario sono in verde.</translation>
    </message>
</context>
<context>
    <name>PlayerDialog</name>
    <message>
        <source>Players</source>
        <translation>Giocatori</translation>
    </message>
    <message>
        <source>Select a Player:</source>
        <translation>Scegli un giocatore:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Grado</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Paese</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;iuto</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>Nuovo giocatore</translation>
    </message>
    <message>
        <source>Player country is not recognized.  Please select a different player.</source>
        <translation>Il paese del giocatore non è riconosciuto.  Scegli un altro giocatore.</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently remove this player?</source>
        <translation>Vuoi davvero eliminare per sempre questo giocatore?</translation>
    </message>
    <message>
        <source>This player has been changed or removed.  Please select a player again.</source>
        <translation>Questo giocatore è stato cambiato o eliminato.  Scegli di nuovo un giocatore.</translation>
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
        <translation>Profilo giocatore</translation>
    </message>
    <message>
        <source>Ltn. Commander</source>
        <translation>Cap. di corvetta</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Nome: %1</translation>
    </message>
    <message>
        <source>Country: %1</source>
        <translation>Paese: %1</translation>
    </message>
    <message>
        <source>Rank: %1</source>
        <translation>Grado: %1</translation>
    </message>
</context>
<context>
    <name>Ranks</name>
    <message>
        <source>Cadet</source>
        <translation>Mozzo</translation>
    </message>
    <message>
        <source>Petty Officer</source>
        <translation>Sottufficiale</translation>
    </message>
    <message>
        <source>Ensign</source>
        <translation>Guardiamarina</translation>
    </message>
    <message>
        <source>Lieutenant</source>
        <translation>Tenente</translation>
    </message>
    <message>
        <source>Lieutenant Commander</source>
        <translation>Capitano di corvetta</translation>
    </message>
    <message>
        <source>Captain</source>
        <translation>Capitano</translation>
    </message>
    <message>
        <source>Admiral</source>
        <translation>Ammiraglio</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>Player 2 cannot fight for the same country as Player 1. Please choose a different country.</source>
        <translation>Il giocatore 2 non può combattere per lo stesso paese del giocatore 1. Scegli un altro paese.</translation>
    </message>
    <message>
        <source>File not found: badguys.txt.  Creating file and using default name for Player 2.</source>
        <translation>File non trovato: badguys.txt.  Creo il file e uso il nome predefinito per il giocatore 2.</translation>
    </message>
    <message>
        <source>There are no names in the badguys.txt text file.  Using default name for Player 2.</source>
        <translation>Non ci sono nomi nel file di testo badguys.txt.  Uso il nome predefinito per il giocatore 2.</translation>
    </message>
    <message>
        <source>the score of entry %1 is not a whole number</source>
        <translation>il punteggio della voce %1 non è un numero intero</translation>
    </message>
    <message>
        <source>You made a new high score!</source>
        <translation>Nuovo record!</translation>
    </message>
    <message>
        <source>The high score file does not exist. About to create.</source>
        <translation>Il file della classifica non esiste. Sto per crearlo.</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>impossibile creare %1: %2</translation>
    </message>
    <message>
        <source>the new file may not be on disk: %1</source>
        <translation>il nuovo file potrebbe non essere sul disco: %1</translation>
    </message>
    <message>
        <source>line %1 is not plain text (it holds a control character)</source>
        <translation>la riga %1 non è testo semplice (contiene un carattere di controllo)</translation>
    </message>
    <message>
        <source>line %1 would hold a control character</source>
        <translation>la riga %1 conterrebbe un carattere di controllo</translation>
    </message>
    <message>
        <source>Could not read %1: %2.</source>
        <translation>Impossibile leggere %1: %2.</translation>
    </message>
    <message>
        <source>Could not write %1: %2.</source>
        <translation>Impossibile scrivere %1: %2.</translation>
    </message>
    <message>
        <source>%1; it could not be kept aside: %2</source>
        <translation>%1; non è stato possibile metterlo da parte: %2</translation>
    </message>
    <message>
        <source>%1. It is kept as %2, but a new file could not be started: %3</source>
        <translation>%1. È conservato come %2, ma non è stato possibile iniziare un nuovo file: %3</translation>
    </message>
    <message>
        <source>%1. It is kept as %2 and a new, empty %3 is started</source>
        <translation>%1. È conservato come %2 e si inizia un nuovo %3 vuoto</translation>
    </message>
    <message>
        <source>Congratulations!  You have been promoted to %1.</source>
        <translation>Congratulazioni!  Sei stato promosso %1.</translation>
    </message>
    <message>
        <source>The player profiles file does not exist. About to create.</source>
        <translation>Il file dei profili dei giocatori non esiste. Sto per crearlo.</translation>
    </message>
    <message>
        <source>it holds more fleets than the game keeps</source>
        <translation>contiene più flotte di quante il gioco ne conservi</translation>
    </message>
    <message>
        <source>line %1 is not a fleet</source>
        <translation>la riga %1 non è una flotta</translation>
    </message>
    <message>
        <source>line %1 is not a rule</source>
        <translation>la riga %1 non è una regola</translation>
    </message>
    <message>
        <source>the game left unfinished was kept by another version of Brinefall Sea</source>
        <translation>la partita a metà è stata salvata da un’altra versione di Brinefall Sea</translation>
    </message>
    <message>
        <source>the game left unfinished is damaged</source>
        <translation>la partita a metà è danneggiata</translation>
    </message>
    <message>
        <source>the game left unfinished was played by %1, who is no longer a player</source>
        <translation>la partita a metà era di %1, che non è più un giocatore</translation>
    </message>
    <message numerus="yes">
        <source>it is larger than %n bytes</source>
        <translation>
            <numerusform>è più grande di %n byte</numerusform>
            <numerusform>è più grande di %n byte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line %1 is longer than %n bytes</source>
        <translation>
            <numerusform>la riga %1 è più lunga di %n byte</numerusform>
            <numerusform>la riga %1 è più lunga di %n byte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShipNotes</name>
    <message>
        <source>Carrier</source>
        <translation>Portaerei</translation>
    </message>
    <message>
        <source>Displacement:  74000 tons light, 92377 tons full load</source>
        <translation>Dislocamento:  74000 t leggera, 92377 t a pieno carico</translation>
    </message>
    <message>
        <source>Length:           1040 feet (317.2 m) waterline</source>
        <translation>Lunghezza:       1040 piedi (317,2 m) al galleggiamento</translation>
    </message>
    <message>
        <source>                      1101.5 feet (335.8 m) overall</source>
        <translation>                           1101,5 piedi (335,8 m) fuori tutto</translation>
    </message>
    <message>
        <source>Beam:             133 feet (40.5 m)</source>
        <translation>Larghezza:        133 piedi (40,5 m)</translation>
    </message>
    <message>
        <source>Draft:              39 feet (11.9 m)</source>
        <translation>Pescaggio:        39 piedi (11,9 m)</translation>
    </message>
    <message>
        <source>Flight Deck:     248.3 feet (75.7 m)</source>
        <translation>Ponte di volo:   248,3 piedi (75,7 m)</translation>
    </message>
    <message>
        <source>Max. Speed:    30+ knots</source>
        <translation>Velocità max:    30+ nodi</translation>
    </message>
    <message>
        <source>Propulsion:      Steam turbines (Westinghouse), 4 shafts, 28000 shp</source>
        <translation>Propulsione:     turbine a vapore (Westinghouse), 4 assi, 28000 shp</translation>
    </message>
    <message>
        <source>Reactors:        8 pressurized-water A2W (Westinghouse)</source>
        <translation>Reattori:            8 ad acqua pressurizzata A2W (Westinghouse)</translation>
    </message>
    <message>
        <source>BattleShip</source>
        <translation>Corazzata</translation>
    </message>
    <message>
        <source>Displacement:  17,709 tons full load</source>
        <translation>Dislocamento:  17.709 t a pieno carico</translation>
    </message>
    <message>
        <source>Dimensions:     452.5 x 80.5 x 25 feet</source>
        <translation>Dimensioni:      452,5 x 80,5 x 25 piedi</translation>
    </message>
    <message>
        <source>Propulsion:      Reciprocating engines, 12 boilers, 2 shafts</source>
        <translation>Propulsione:     motrici alternative, 12 caldaie, 2 assi</translation>
    </message>
    <message>
        <source>                      16,500 hp, 18.0 knots</source>
        <translation>                           16.500 hp, 18,0 nodi</translation>
    </message>
    <message>
        <source>Crew:              1000</source>
        <translation>Equipaggio:      1000</translation>
    </message>
    <message>
        <source>Armament:       4 dual 12/45, 22 3/50, 2 3pound, 2 21 inch TT</source>
        <translation>Armamento:      4 binati 12/45, 22 da 3/50, 2 da 3 libbre, 2 LS da 21 pollici</translation>
    </message>
    <message>
        <source>Armor:             9-11 inch belt, 2 inch deck, 4-10 inch barbettes</source>
        <translation>Corazza:            cintura 9-11 poll., ponte 2 poll., barbette 4-10 poll.</translation>
    </message>
    <message>
        <source>                      3-12 inch turrets, 2-11.5 inch TT</source>
        <translation>                           torri 3-12 poll., LS 2-11,5 poll.</translation>
    </message>
    <message>
        <source>Cruiser</source>
        <translation>Incrociatore</translation>
    </message>
    <message>
        <source>Displacement:  15540 tons light, 17525 tons full load</source>
        <translation>Dislocamento:  15540 t leggera, 17525 t a pieno carico</translation>
    </message>
    <message>
        <source>Beam:             73.25 feet (22.35 m)</source>
        <translation>Larghezza:        73,25 piedi (22,35 m)</translation>
    </message>
    <message>
        <source>Draft:              31.2 feet (9.5 m)</source>
        <translation>Pescaggio:        31,2 piedi (9,5 m)</translation>
    </message>
    <message>
        <source>Max. Speed:    35.5 knots</source>
        <translation>Velocità max:    35,5 nodi</translation>
    </message>
    <message>
        <source>Propulsion:      4 steam turbines (GE), 80000 shp, 2 shafts</source>
        <translation>Propulsione:     4 turbine a vapore (GE), 80000 shp, 2 assi</translation>
    </message>
    <message>
        <source>Reactors:        2 pressurized-water C1W (Westinghouse)</source>
        <translation>Reattori:            2 ad acqua pressurizzata C1W (Westinghouse)</translation>
    </message>
    <message>
        <source>Armament:       2 20-mm Phalanx CIWS Mk 16 (2 multi-barrel)</source>
        <translation>Armamento:      2 Phalanx CIWS Mk 16 da 20 mm (2 multicanna)</translation>
    </message>
    <message>
        <source>                      8 Tomahawk TASM/TLAM (2 quad ABL Mk 143)</source>
        <translation>                           8 Tomahawk TASM/TLAM (2 ABL quadrupli Mk 143)</translation>
    </message>
    <message>
        <source>Submarine</source>
        <translation>Sottomarino</translation>
    </message>
    <message>
        <source>Displacement:     6080 tons standard, 6927 tons submerged</source>
        <translation>Dislocamento:                  6080 t standard, 6927 t in immersione</translation>
    </message>
    <message>
        <source>Beam &amp; Draft:       33, 32 feet (10.1, 9.75 m)</source>
        <translation>Larghezza e pescaggio:  33, 32 piedi (10,1, 9,75 m)</translation>
    </message>
    <message>
        <source>Max. Speed:       30+ knots submerged</source>
        <translation>Velocità max:                    30+ nodi in immersione</translation>
    </message>
    <message>
        <source>Propulsion:         2 steam turbines, 30000 shp, 1 shaft</source>
        <translation>Propulsione:                     2 turbine a vapore, 30000 shp, 1 asse</translation>
    </message>
    <message>
        <source>Reactors:           1 pressurized-water S6G (GE)</source>
        <translation>Reattori:                            1 ad acqua pressurizzata S6G (GE)</translation>
    </message>
    <message>
        <source>                         12-vertical launch tubes for Tomahawk SSM</source>
        <translation>                                           12 tubi di lancio verticale per Tomahawk</translation>
    </message>
    <message>
        <source>                         4 21-inch (533-mm) torpedo tubes Mk 67</source>
        <translation>                                           4 tubi lanciasiluri da 21 poll. (533 mm) Mk 67</translation>
    </message>
    <message>
        <source>Destroyer</source>
        <translation>Cacciatorpediniere</translation>
    </message>
    <message>
        <source>Length:           529 ft (161.25 m) waterline, 563.2 ft (171.7 m) overall</source>
        <translation>Lunghezza:       529 ft (161,25 m) galleggiamento, 563,2 ft (171,7 m) f.t.</translation>
    </message>
    <message>
        <source>Beam:             55 feet (16.8 m)</source>
        <translation>Larghezza:        55 piedi (16,8 m)</translation>
    </message>
    <message>
        <source>Draft:              29 feet (8.8 m)</source>
        <translation>Pescaggio:        29 piedi (8,8 m)</translation>
    </message>
    <message>
        <source>Max. Speed:    32.5 knots</source>
        <translation>Velocità max:    32,5 nodi</translation>
    </message>
    <message>
        <source>Propulsion:      4 gas turbines (GE LM 2500); 80000 shp, 2 shafts</source>
        <translation>Propulsione:     4 turbine a gas (GE LM 2500); 80000 shp, 2 assi</translation>
    </message>
    <message>
        <source>Armament:       1 8-tube NATO Sea Sparrow launcher MK 29</source>
        <translation>Armamento:      1 lanciatore NATO Sea Sparrow MK 29 a 8 tubi</translation>
    </message>
    <message>
        <source>                      8 Harpoon SSM (2 quad canisters Mk 141)</source>
        <translation>                           8 Harpoon SSM (2 contenitori quadrupli Mk 141)</translation>
    </message>
    <message>
        <source>                      6 12.75-inch (324-mm) torpedo tubes Mk 32 (2 triple)</source>
        <translation>                           6 tubi lanciasiluri da 12,75 poll. (324 mm) Mk 32 (2 tripli)</translation>
    </message>
    <message>
        <source>Length:           720.75 feet (219.75 m)</source>
        <translation>Lunghezza:       720,75 piedi (219,75 m)</translation>
    </message>
    <message>
        <source>Length:              360 feet (109.7 m) overall</source>
        <translation>Lunghezza:                       360 piedi (109,7 m) fuori tutto</translation>
    </message>
    <message>
        <source>Armament:          Harpoon and Tomahawk SSMs</source>
        <translation>Armamento:                     missili SSM Harpoon e Tomahawk</translation>
    </message>
    <message>
        <source>Displacement:  5916 tons light, 8040 tons full load</source>
        <translation>Dislocamento:  5916 t leggera, 8040 t a pieno carico</translation>
    </message>
</context>
<context>
    <name>ShipPlaceDlg</name>
    <message>
        <source>Ship Placement</source>
        <translation>Disposizione delle navi</translation>
    </message>
    <message>
        <source>(5 slots)</source>
        <translation>(5 caselle)</translation>
    </message>
    <message>
        <source>(4 slots)</source>
        <translation>(4 caselle)</translation>
    </message>
    <message>
        <source>(3 slots)</source>
        <translation>(3 caselle)</translation>
    </message>
    <message>
        <source>(2 slots)</source>
        <translation>(2 caselle)</translation>
    </message>
    <message>
        <source>Right mouse button changes direction of ship.</source>
        <translation>Il tasto destro cambia la direzione della nave.</translation>
    </message>
    <message>
        <source>Click        when finished placing ships.</source>
        <extracomment>The blue word OK is drawn over the gap of blanks.</extracomment>
        <translation>Premi        quando hai disposto le navi.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;iuto</translation>
    </message>
    <message>
        <source>&amp;Random</source>
        <extracomment>Lays the ships not placed by hand at random. Its access key must differ from those of OK, Cancel and Help.</extracomment>
        <translation>&amp;Casuale</translation>
    </message>
    <message>
        <source>Placement grid</source>
        <translation>Griglia di disposizione</translation>
    </message>
    <message>
        <source>down</source>
        <translation>verticale</translation>
    </message>
    <message>
        <source>across</source>
        <translation>orizzontale</translation>
    </message>
    <message>
        <source>%1, %2, off the grid</source>
        <translation>%1, %2, fuori dalla griglia</translation>
    </message>
    <message>
        <source>%1, %2, at %3</source>
        <translation>%1, %2, in %3</translation>
    </message>
    <message>
        <source>%1 back on the palette</source>
        <translation>%1 di nuovo nell&apos;elenco</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Rifiutata: %1</translation>
    </message>
    <message>
        <source>Placed: %1</source>
        <translation>Disposta: %1</translation>
    </message>
    <message>
        <source>Ships may not touch, not even at a corner.</source>
        <translation>Le navi non possono toccarsi, nemmeno di spigolo.</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n slots</source>
        <translation>
            <numerusform>%1, %n casella</numerusform>
            <numerusform>%1, %n caselle</numerusform>
        </translation>
    </message>
    <message>
        <source>Click or drag a ship onto the grid below.</source>
        <translation>Fai clic o trascina una nave sulla griglia.</translation>
    </message>
    <message>
        <source>Keys: 1 to 5 take a ship, arrows move it, R turns it, Enter drops it.</source>
        <extracomment>Under the placement grid. The keys are named as the help names them; 1 to 5 are the digit keys, R and Enter the keys themselves. Keep it to one line about as long as the English.</extracomment>
        <translation>Tasti: da 1 a 5 prendono una nave, frecce la spostano, R la gira, Invio la posa.</translation>
    </message>
    <message>
        <source>Not all ships have been placed!  If you choose OK, all ships will have to be placed again before playing.</source>
        <translation>Non tutte le navi sono state disposte!  Se scegli OK, dovrai disporle tutte di nuovo prima di giocare.</translation>
    </message>
</context>
<context>
    <name>Ships</name>
    <message>
        <source>Carrier</source>
        <translation>Portaerei</translation>
    </message>
    <message>
        <source>Battleship</source>
        <translation>Corazzata</translation>
    </message>
    <message>
        <source>Cruiser</source>
        <translation>Incrociatore</translation>
    </message>
    <message>
        <source>Submarine</source>
        <translation>Sottomarino</translation>
    </message>
    <message>
        <source>Destroyer</source>
        <translation>Caccia</translation>
    </message>
</context>
<context>
    <name>ShotWords</name>
    <message>
        <source>Miss.</source>
        <translation>Mancato.</translation>
    </message>
    <message>
        <source>Hit.</source>
        <translation>Colpito.</translation>
    </message>
    <message>
        <source>%1 misses at %2.</source>
        <translation>%1 manca il colpo in %2.</translation>
    </message>
    <message>
        <source>%1 hits your %2 at %3.</source>
        <translation>%1 colpisce in %3: %2.</translation>
    </message>
    <message>
        <source>%1 sinks your %2 at %3.</source>
        <translation>%1 affonda in %3: %2.</translation>
    </message>
    <message>
        <source>%1 sunk!</source>
        <extracomment>The player&apos;s own shot sank the enemy&apos;s ship %1, told as briefly as &quot;Hit.&quot;: the opponent&apos;s shots are told with their name and &quot;your&quot;, so this needs neither.</extracomment>
        <translation>Affondato: %1!</translation>
    </message>
</context>
<context>
    <name>SoundDialog</name>
    <message>
        <source>Sounds</source>
        <translation>Suoni</translation>
    </message>
    <message>
        <source>Sound Features</source>
        <translation>Funzioni audio</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Sound On</source>
        <translation>Suono attivo</translation>
    </message>
    <message>
        <source>Sound Off</source>
        <translation>Suono spento</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stile</translation>
    </message>
    <message>
        <source>Crazy</source>
        <translation>Pazza</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
</context>
<context>
    <name>TargetGrid</name>
    <message>
        <source>Target grid</source>
        <translation>Griglia di tiro</translation>
    </message>
    <message>
        <source>miss</source>
        <translation>acqua</translation>
    </message>
    <message>
        <source>ship not found</source>
        <translation>nave non trovata</translation>
    </message>
    <message>
        <source>not fired</source>
        <translation>non colpita</translation>
    </message>
    <message>
        <source>hit</source>
        <translation>colpito</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Your shots at the opponent&apos;s fleet. The arrow keys aim, Enter fires, H reads your fleet.</source>
        <translation>I tuoi colpi sulla flotta avversaria. Le frecce mirano, Invio spara, H legge la tua flotta.</translation>
    </message>
    <message>
        <source>%1 was fired at before.</source>
        <translation>%1 è già stata colpita da un tiro.</translation>
    </message>
</context>
<context>
    <name>TechNoteDlg</name>
    <message>
        <source>DAMAGE</source>
        <translation>DANNI</translation>
    </message>
</context>
</TS>
