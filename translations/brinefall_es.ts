<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>There Is No Substitute.</source>
        <translation>No hay sustituto.</translation>
    </message>
    <message>
        <source>Written in C++ with Qt 6</source>
        <translation>Escrito en C++ con Qt 6</translation>
    </message>
    <message>
        <source>Clips made with FFmpeg</source>
        <translation>Vídeos hechos con FFmpeg</translation>
    </message>
    <message>
        <source>Designed, drawn and voiced by the Brinefall Sea developers</source>
        <translation>Diseñado, dibujado y con voces de los desarrolladores de Brinefall Sea</translation>
    </message>
    <message>
        <source>Sound: SDL2_mixer, SoX, Flite</source>
        <translation>Sonido: SDL2_mixer, SoX, Flite</translation>
    </message>
</context>
<context>
    <name>Battle</name>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <translation>¿Seguro que quiere empezar una partida nueva?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>¿Seguro que quiere salir?</translation>
    </message>
    <message>
        <source>Brinefall Sea...</source>
        <translation>Brinefall Sea...</translation>
    </message>
    <message>
        <source>It&apos;s %1&apos;s turn.</source>
        <translation>Turno de %1.</translation>
    </message>
    <message>
        <source>Select your target.</source>
        <translation>Elija su blanco.</translation>
    </message>
    <message>
        <source>You missed.</source>
        <translation>Agua.</translation>
    </message>
    <message>
        <source>It&apos;s a hit!</source>
        <translation>¡Tocado!</translation>
    </message>
    <message>
        <source>You&apos;ve sunk a ship!</source>
        <translation>¡Ha hundido un barco!</translation>
    </message>
    <message>
        <source>%1 missed.</source>
        <translation>%1 ha fallado.</translation>
    </message>
    <message>
        <source>%1 hits a ship!</source>
        <translation>¡%1 toca un barco!</translation>
    </message>
    <message>
        <source>%1 sunk a ship!</source>
        <translation>¡%1 hunde un barco!</translation>
    </message>
    <message>
        <source>Congratulations!  You win!!!</source>
        <translation>¡Enhorabuena!  ¡¡¡Ha ganado!!!</translation>
    </message>
    <message>
        <source>You die a pitiful death.</source>
        <translation>Muere usted de forma lamentable.</translation>
    </message>
    <message>
        <source>The enemy&apos;s Carrier is sunk.</source>
        <translation>El portaaviones enemigo, hundido.</translation>
    </message>
    <message>
        <source>The enemy&apos;s BattleShip is sunk.</source>
        <translation>El acorazado enemigo, hundido.</translation>
    </message>
    <message>
        <source>The enemy&apos;s Cruiser is sunk.</source>
        <translation>El crucero enemigo, hundido.</translation>
    </message>
    <message>
        <source>The enemy&apos;s Submarine is sunk.</source>
        <translation>El submarino enemigo, hundido.</translation>
    </message>
    <message>
        <source>The enemy&apos;s Destroyer is sunk.</source>
        <translation>El destructor enemigo, hundido.</translation>
    </message>
    <message>
        <source>Your Carrier is sunk.</source>
        <translation>Tu portaaviones está hundido.</translation>
    </message>
    <message>
        <source>Your BattleShip is sunk.</source>
        <translation>Tu acorazado está hundido.</translation>
    </message>
    <message>
        <source>Your Cruiser is sunk.</source>
        <translation>Tu crucero está hundido.</translation>
    </message>
    <message>
        <source>Your Submarine is sunk.</source>
        <translation>Tu submarino está hundido.</translation>
    </message>
    <message>
        <source>Your Destroyer is sunk.</source>
        <translation>Tu destructor está hundido.</translation>
    </message>
    <message>
        <source>A game was left unfinished. Do you want to go on with it?</source>
        <translation>Quedó una partida sin terminar. ¿Quieres continuarla?</translation>
    </message>
</context>
<context>
    <name>Countries</name>
    <message>
        <source>US</source>
        <translation>EE. UU.</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australia</translation>
    </message>
    <message>
        <source>Britain</source>
        <translation>Gran Bretaña</translation>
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
        <translation>Francia</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Alemania</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>Guatemala</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>Irak</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japón</translation>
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
        <translation>Juego de batalla naval</translation>
    </message>
    <message>
        <source>Sink the computer&apos;s fleet before it sinks yours</source>
        <translation>Hunda la flota del ordenador antes de que hunda la suya</translation>
    </message>
    <message>
        <source>naval;sea;ships;fleet;battle;strategy;</source>
        <extracomment>Words the desktop&apos;s search finds the game by, each followed by a semicolon.</extracomment>
        <translation>naval;mar;barcos;flota;batalla;estrategia;hundir la flota;</translation>
    </message>
    <message>
        <source>Naval battle against a computer opponent</source>
        <translation>Batalla naval contra el ordenador</translation>
    </message>
    <message>
        <source>Player profiles with a country to defend and a naval rank that rises with quick wins</source>
        <translation>Perfiles de jugador con un país que defender y un rango naval que sube con las victorias rápidas</translation>
    </message>
    <message>
        <source>A table of the ten best wins</source>
        <translation>Una tabla de las diez mejores victorias</translation>
    </message>
    <message>
        <source>Technical notes on every ship of the fleet</source>
        <translation>Notas técnicas sobre cada barco de la flota</translation>
    </message>
    <message>
        <source>The first release of the game, in English, German, French, Spanish, Italian, Brazilian Portuguese, Dutch, Polish, Russian, Japanese and Simplified Chinese.</source>
        <translation>La primera versión del juego, en inglés, alemán, francés, español, italiano, portugués de Brasil, neerlandés, polaco, ruso, japonés y chino simplificado.</translation>
    </message>
    <message>
        <source>Brinefall Sea is a single-player naval battle game. Place your fleet of five ships by drag and drop, then trade shots with a computer opponent that plays at one of six levels, while two cartoon officers react to every hit, miss and sinking.</source>
        <translation>Brinefall Sea es un juego de batalla naval para un jugador. Coloque su flota de cinco barcos arrastrando y soltando, y luego intercambie disparos con un adversario del ordenador que juega en uno de seis niveles, mientras dos oficiales de dibujos animados reaccionan a cada tocado, cada agua y cada hundimiento.</translation>
    </message>
    <message>
        <source>Six levels, from an easy-going opponent to a fair but merciless admiral</source>
        <translation>Seis niveles, desde un adversario despreocupado hasta un almirante justo pero implacable</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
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
        <translation>   «Dichosos los mansos...»   (Fácil)</translation>
    </message>
    <message>
        <source>   &quot;No Fear...&quot;  (Intermediate)</source>
        <translation>   «Sin miedo...»  (Intermedio)</translation>
    </message>
    <message>
        <source>   &quot;Know Fear...&quot;  (Difficult)</source>
        <translation>   «Conoce el miedo...»  (Difícil)</translation>
    </message>
    <message>
        <source>   &quot;Nowhere near fair...&quot;  (Most Difficult)</source>
        <translation>   «Nada de juego limpio...»  (Muy difícil)</translation>
    </message>
    <message>
        <source>About to Start Game...</source>
        <translation>La partida va a empezar...</translation>
    </message>
    <message>
        <source>Computer Difficulty Level</source>
        <translation>Nivel del ordenador</translation>
    </message>
    <message>
        <source>Would you like to go first?</source>
        <translation>¿Quiere disparar primero?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>   &quot;Fair, but merciless...&quot;  (Expert, plays fair)</source>
        <translation>   «Justo, pero implacable...»  (Experto, limpio)</translation>
    </message>
    <message>
        <source>   &quot;I have studied you...&quot;  (Strongest fair level)</source>
        <translation>   «Le he estudiado...»  (Máximo sin trampas)</translation>
    </message>
</context>
<context>
    <name>Discovery</name>
    <message>
        <source>Games on the local network cannot be listed: the system&apos;s message bus is not running.</source>
        <translation>No se pueden listar las partidas de la red local: el bus de mensajes del sistema no está en marcha.</translation>
    </message>
    <message>
        <source>Games on the local network cannot be listed: Avahi, the service that finds them, is not running.</source>
        <translation>No se pueden listar las partidas de la red local: Avahi, el servicio que las encuentra, no está en marcha.</translation>
    </message>
    <message>
        <source>The game could not be published on the local network: %1</source>
        <translation>No se pudo anunciar la partida en la red local: %1</translation>
    </message>
    <message>
        <source>Games on the local network cannot be listed: %1</source>
        <translation>No se pueden listar las partidas de la red local: %1</translation>
    </message>
    <message>
        <source>The game is not announced on the local network: the system&apos;s message bus is not running.</source>
        <translation>La partida no se anuncia en la red local: el bus de mensajes del sistema no está en marcha.</translation>
    </message>
    <message>
        <source>The game is not announced on the local network: Avahi, the service that announces it, is not running.</source>
        <translation>La partida no se anuncia en la red local: Avahi, el servicio que la anuncia, no está en marcha.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>the file does not exist</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message numerus="yes">
        <source>the file is cut short: %1 of its %n bytes</source>
        <translation>
            <numerusform>el archivo está cortado: %1 de su %n byte</numerusform>
            <numerusform>el archivo está cortado: %1 de sus %n bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FirstTurnDlg</name>
    <message>
        <source>About to Start Game...</source>
        <translation>La partida va a empezar...</translation>
    </message>
    <message>
        <source>Would you like to go first?</source>
        <translation>¿Quiere disparar primero?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Fair &amp;draw</source>
        <translation>Sorteo &amp;justo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>Yes: you fire first. No: %1 does. Fair draw: chance decides, and neither computer can steer it.</source>
        <translation>Sí: usted dispara primero. No: lo hace %1. Sorteo justo: decide el azar, y ningún ordenador puede influir en él.</translation>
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
        <translation>Gran Bretaña</translation>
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
        <translation>Francia</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Alemania</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>Guatemala</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>Irak</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japón</translation>
    </message>
    <message>
        <source>USA</source>
        <translation>EE. UU.</translation>
    </message>
    <message>
        <source>Choose your opponent&apos;s country.</source>
        <translation>Elija el país de su adversario.</translation>
    </message>
    <message>
        <source>Countries</source>
        <translation>Países</translation>
    </message>
    <message>
        <source>Choose a country to defend.</source>
        <translation>Elija un país que defender.</translation>
    </message>
    <message>
        <source>Your country: %1.</source>
        <translation>Su país: %1.</translation>
    </message>
    <message>
        <source>Your opponent&apos;s country: %1.</source>
        <translation>País del adversario: %1.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Brinefall Sea Help</source>
        <translation>Ayuda de Brinefall Sea</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;contents&quot;&gt;Brinefall Sea Help&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;contents&quot;&gt;Ayuda de Brinefall Sea&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Brinefall Sea is a naval battle for one player. You and the computer each hide a fleet of five ships on a board of 10 by 10 squares and take turns firing one shot at a time. The first side to sink the whole enemy fleet wins. There Is No Substitute.</source>
        <translation>Brinefall Sea es una batalla naval para un jugador. Usted y el ordenador esconden cada uno una flota de cinco barcos en un tablero de 10 por 10 casillas y disparan por turnos, un disparo cada vez. Gana el primer bando que hunde toda la flota enemiga. No hay sustituto.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#main&quot;&gt;The main window and how to play&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#main&quot;&gt;La ventana principal y cómo jugar&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#players&quot;&gt;Choosing and managing players&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#players&quot;&gt;Elegir y gestionar jugadores&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#placement&quot;&gt;Placing your ships&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#placement&quot;&gt;Colocar sus barcos&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#start&quot;&gt;The difficulty levels and the first shot&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#start&quot;&gt;Los niveles y el primer disparo&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#scores&quot;&gt;High scores&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#scores&quot;&gt;Mejores puntuaciones&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#keys&quot;&gt;Playing from the keyboard&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#keys&quot;&gt;Jugar con el teclado&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;main&quot;&gt;The main window and how to play&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;main&quot;&gt;La ventana principal y cómo jugar&lt;/a&gt;</translation>
    </message>
    <message>
        <source>To start, choose &lt;b&gt;Game &amp;gt; New&lt;/b&gt; or press the &lt;b&gt;New Game&lt;/b&gt; button (the first of the four buttons at the bottom). The game then takes you through a few steps: choosing a player (once each time the program starts), choosing the countries, placing your ships and choosing the level. When your fleet is complete a bugle sounds, the two boards are drawn and the battle begins.</source>
        <translation>Para empezar, elija &lt;b&gt;Juego &amp;gt; Nueva&lt;/b&gt; o pulse el botón &lt;b&gt;Nueva partida&lt;/b&gt; (el primero de los cuatro botones de abajo). El juego le lleva entonces por unos pasos: elegir un jugador (una vez cada vez que se inicia el programa), elegir los países, colocar sus barcos y elegir el nivel. Cuando su flota está completa suena una corneta, se dibujan los dos tableros y empieza la batalla.</translation>
    </message>
    <message>
        <source>The boards</source>
        <translation>Los tableros</translation>
    </message>
    <message>
        <source>The flat grid at the top is the enemy&apos;s water: this is where you fire. Your own fleet lies on the board drawn in perspective below it, so you can watch the computer&apos;s shots land. Your name, country and flag stand on the left, your opponent&apos;s on the right.</source>
        <translation>La cuadrícula plana de arriba son las aguas enemigas: ahí es donde dispara. Su propia flota está en el tablero dibujado en perspectiva debajo, para que vea caer los disparos del ordenador. Su nombre, su país y su bandera están a la izquierda; los de su adversario, a la derecha.</translation>
    </message>
    <message>
        <source>Firing</source>
        <translation>Disparar</translation>
    </message>
    <message>
        <source>When it is your turn, the message box says &lt;i&gt;Select your target.&lt;/i&gt; and the mouse pointer turns into a gun sight over the enemy grid. Click a square to fire at it. On the enemy grid a miss is marked with blue rings, the splash of your shell seen from above, and a hit with a red and yellow burst. A square you have already fired at cannot be fired at again: the game beeps and it is still your turn. While the pointer is an arrow or an hourglass it is not your turn, and clicks on the grid do nothing.</source>
        <translation>Cuando es su turno, el cuadro de mensajes dice &lt;i&gt;Elija su blanco.&lt;/i&gt; y el puntero se convierte en una mira sobre la cuadrícula enemiga. Haga clic en una casilla para disparar. En la cuadrícula enemiga, un fallo se marca con anillos azules, la salpicadura de su proyectil vista desde arriba, y un tocado con un estallido rojo y amarillo. No se puede disparar dos veces a la misma casilla: el juego pita y sigue siendo su turno. Mientras el puntero es una flecha o un reloj de arena no es su turno, y los clics en la cuadrícula no hacen nada.</translation>
    </message>
    <message>
        <source>Turns alternate strictly: a hit does not earn another shot. The computer fires at your board after each of your shots, and the message box tells you what happened. On your own board a white splash on the water marks the computer&apos;s miss, and fire and smoke its hit. When a ship of yours is sunk it bursts apart and only dark, burning wreckage stays where it lay.</source>
        <translation>Los turnos se alternan estrictamente: un tocado no da otro disparo. El ordenador dispara a su tablero tras cada uno de sus disparos, y el cuadro de mensajes le dice qué ha pasado. En su propio tablero una salpicadura blanca sobre el agua marca el fallo del ordenador, y el fuego y el humo su tocado. Cuando uno de sus barcos se hunde, salta en pedazos y solo queda un pecio oscuro y humeante donde estaba.</translation>
    </message>
    <message>
        <source>The characters</source>
        <translation>Los personajes</translation>
    </message>
    <message>
        <source>Your officer stands at the bottom left, the enemy admiral at the bottom right. They blink and look around while they wait and react to every hit and sinking. Their reactions take a moment; the next turn begins when the reaction has finished. To play faster, switch the reactions off with &lt;b&gt;Options &amp;gt; Animations&lt;/b&gt;.</source>
        <translation>Su oficial está abajo a la izquierda, el almirante enemigo abajo a la derecha. Parpadean y miran a su alrededor mientras esperan, y reaccionan a cada tocado y hundimiento. Sus reacciones llevan un momento; el turno siguiente empieza cuando la reacción ha terminado. Para jugar más rápido, desactive las reacciones con &lt;b&gt;Opciones &amp;gt; Animaciones&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>The two officers speak English in every language of the game: their voices belong to them, like their faces, and tell you nothing the message box does not.</source>
        <translation>Los dos oficiales hablan inglés en todos los idiomas del juego: sus voces son suyas, como sus caras, y no le dicen nada que el cuadro de mensajes no diga.</translation>
    </message>
    <message>
        <source>The counters</source>
        <translation>Los contadores</translation>
    </message>
    <message>
        <source>Below the play area each side has four counters: &lt;b&gt;Sinks&lt;/b&gt; (enemy ships sunk), &lt;b&gt;Hits&lt;/b&gt;, &lt;b&gt;Misses&lt;/b&gt; and &lt;b&gt;Score&lt;/b&gt;. The score is the number of shots fired, hits and misses together, so a &lt;b&gt;lower score is better&lt;/b&gt;. A fleet has 17 squares, so no game can be won in fewer than 17 shots.</source>
        <translation>Bajo la zona de juego, cada bando tiene cuatro contadores: &lt;b&gt;Hundidos&lt;/b&gt; (barcos enemigos hundidos), &lt;b&gt;Tocados&lt;/b&gt;, &lt;b&gt;Agua&lt;/b&gt; y &lt;b&gt;Puntos&lt;/b&gt;. La puntuación es el número de disparos, tocados y fallos juntos, así que &lt;b&gt;cuanto más baja, mejor&lt;/b&gt;. Una flota ocupa 17 casillas, así que ninguna partida se gana en menos de 17 disparos.</translation>
    </message>
    <message>
        <source>The end of a game</source>
        <translation>El final de una partida</translation>
    </message>
    <message>
        <source>When one fleet is sunk, the loser&apos;s character screams and explodes and GAME OVER appears. If you lost (with sound on), the enemy ships you did not find are shown in green. If you won in fewer than 40 shots you are promoted by one rank (see &lt;a href=&quot;#players&quot;&gt;players&lt;/a&gt;), and a good score enters the &lt;a href=&quot;#scores&quot;&gt;high score table&lt;/a&gt;. &lt;b&gt;New Game&lt;/b&gt; then starts the next game against the same opponent: you go straight to placing your ships.</source>
        <translation>Cuando se hunde una flota, el personaje del perdedor grita y explota y aparece FIN DEL JUEGO. Si ha perdido (con el sonido activado), los barcos enemigos que no encontró se muestran en verde. Si gana en menos de 40 disparos asciende un rango (vea &lt;a href=&quot;#players&quot;&gt;jugadores&lt;/a&gt;), y una buena puntuación entra en la &lt;a href=&quot;#scores&quot;&gt;tabla de mejores puntuaciones&lt;/a&gt;. &lt;b&gt;Nueva partida&lt;/b&gt; empieza entonces la siguiente contra el mismo adversario: pasa directamente a colocar sus barcos.</translation>
    </message>
    <message>
        <source>Menus and buttons</source>
        <translation>Menús y botones</translation>
    </message>
    <message>
        <source>&lt;b&gt;Game &amp;gt; New&lt;/b&gt;, &lt;b&gt;New Game&lt;/b&gt; button</source>
        <translation>&lt;b&gt;Juego &amp;gt; Nueva&lt;/b&gt;, botón &lt;b&gt;Nueva partida&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Starts a new game. During a game it asks first, because the game in progress is given up.</source>
        <translation>Empieza una partida nueva. Durante una partida pregunta antes, porque se abandona la partida en curso.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Game &amp;gt; New Player...&lt;/b&gt;</source>
        <translation>&lt;b&gt;Juego &amp;gt; Nuevo jugador...&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Starts a new game with another player: the Players dialog opens.</source>
        <translation>Empieza una partida nueva con otro jugador: se abre el diálogo Jugadores.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Game &amp;gt; Exit&lt;/b&gt;, &lt;b&gt;Exit&lt;/b&gt; button</source>
        <translation>&lt;b&gt;Juego &amp;gt; Salir&lt;/b&gt;, botón &lt;b&gt;Salir&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Ends the program; during a game it asks first.</source>
        <translation>Cierra el programa; durante una partida pregunta antes.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;gt; Sound...&lt;/b&gt;</source>
        <translation>&lt;b&gt;Opciones &amp;gt; Sonido...&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Switches sound on or off and chooses the &lt;i&gt;Standard&lt;/i&gt; or the sillier &lt;i&gt;Crazy&lt;/i&gt; set of sounds. The choice takes effect at once.</source>
        <translation>Activa o desactiva el sonido y elige el juego de sonidos &lt;i&gt;Estándar&lt;/i&gt; o el más disparatado &lt;i&gt;Loco&lt;/i&gt;. La elección vale al instante.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;gt; Animations&lt;/b&gt;</source>
        <translation>&lt;b&gt;Opciones &amp;gt; Animaciones&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Switches the characters&apos; reactions on (checked) or off.</source>
        <translation>Activa (marcado) o desactiva las reacciones de los personajes.</translation>
    </message>
    <message>
        <source>&lt;b&gt;View &amp;gt; Player Profile&lt;/b&gt;, &lt;b&gt;Player Profile&lt;/b&gt; button</source>
        <translation>&lt;b&gt;Ver &amp;gt; Perfil del jugador&lt;/b&gt;, botón &lt;b&gt;Perfil del jugador&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Shows your name, country, flag and rank (available once the first game has started).</source>
        <translation>Muestra su nombre, país, bandera y rango (disponible en cuanto ha empezado la primera partida).</translation>
    </message>
    <message>
        <source>&lt;b&gt;View &amp;gt; High Scores&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ver &amp;gt; Mejores puntuaciones&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Shows the &lt;a href=&quot;#scores&quot;&gt;high score table&lt;/a&gt;.</source>
        <translation>Muestra la &lt;a href=&quot;#scores&quot;&gt;tabla de mejores puntuaciones&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Technical Notes&lt;/b&gt;</source>
        <translation>&lt;b&gt;Notas técnicas&lt;/b&gt;</translation>
    </message>
    <message>
        <source>One page per ship kind: a film of the ship, its specifications, your flag, and a DAMAGE gauge that shows how badly your ship of that kind has been hit in this game. With sound on the gauge counts up with a beep per step and the film plays first; then the lines of the ship&apos;s particulars light up one after another until you press OK. With sound off the page shows a still picture of the ship and the lines light up at once.</source>
        <translation>Una página por tipo de barco: un vídeo del barco, sus características, su bandera y un indicador de DAÑOS que muestra cuánto ha sido tocado su barco de ese tipo en esta partida. Con sonido, el indicador sube con un pitido por paso y primero se ve el vídeo; luego las líneas de los datos del barco se encienden una tras otra hasta que pulse Aceptar. Sin sonido, la página muestra una imagen fija del barco y las líneas se encienden de golpe.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help &amp;gt; Contents&lt;/b&gt;, &lt;b&gt;Help&lt;/b&gt; button</source>
        <translation>&lt;b&gt;Ayuda &amp;gt; Contenido&lt;/b&gt;, botón &lt;b&gt;Ayuda&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Opens this help.</source>
        <translation>Abre esta ayuda.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help &amp;gt; About...&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ayuda &amp;gt; Acerca de...&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Shows the version and the credits.</source>
        <translation>Muestra la versión y los créditos.</translation>
    </message>
    <message>
        <source>Settings such as sound, animations and the level are not saved: each run starts with sound on, the Standard sounds, animations on and the Intermediate level.</source>
        <translation>Los ajustes como el sonido, las animaciones y el nivel no se guardan: cada inicio empieza con sonido, los sonidos Estándar, animaciones y el nivel Intermedio.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;players&quot;&gt;Choosing and managing players&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;players&quot;&gt;Elegir y gestionar jugadores&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The game remembers its players from one run to the next: for each one a name, the country that the player defends and a naval rank. The &lt;b&gt;Players&lt;/b&gt; dialog opens when you start the first game of a run, or when you choose &lt;b&gt;Game &amp;gt; New Player...&lt;/b&gt;.</source>
        <translation>El juego recuerda a sus jugadores de un inicio a otro: de cada uno, un nombre, el país que defiende y un rango naval. El diálogo &lt;b&gt;Jugadores&lt;/b&gt; se abre al empezar la primera partida de cada inicio, o al elegir &lt;b&gt;Juego &amp;gt; Nuevo jugador...&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Choosing a player</source>
        <translation>Elegir un jugador</translation>
    </message>
    <message>
        <source>The list shows every player with name, rank and country. Select a player and press &lt;b&gt;OK&lt;/b&gt;, or double-click the row. Then pick your opponent&apos;s country on the world map.</source>
        <translation>La lista muestra cada jugador con su nombre, rango y país. Seleccione un jugador y pulse &lt;b&gt;Aceptar&lt;/b&gt;, o haga doble clic en la fila. Luego elija el país de su adversario en el mapa del mundo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Cancel&lt;/b&gt; closes the dialog without choosing anyone; no game starts.</source>
        <translation>&lt;b&gt;Cancelar&lt;/b&gt; cierra el diálogo sin elegir a nadie; no empieza ninguna partida.</translation>
    </message>
    <message>
        <source>A new player</source>
        <translation>Un jugador nuevo</translation>
    </message>
    <message>
        <source>Select &lt;b&gt;New Player&lt;/b&gt; (the first row) and press &lt;b&gt;OK&lt;/b&gt;. Type your name (1 to 20 characters) and press &lt;b&gt;OK&lt;/b&gt; or Enter. On the world map, first click the country you want to defend, then the country of your opponent. The two countries must differ. Each country has its own enemy commander, whose name you will meet in the battle messages. You then go on to &lt;a href=&quot;#placement&quot;&gt;place your ships&lt;/a&gt;. A new player starts as a Cadet.</source>
        <translation>Seleccione &lt;b&gt;Nuevo jugador&lt;/b&gt; (la primera fila) y pulse &lt;b&gt;Aceptar&lt;/b&gt;. Escriba su nombre (de 1 a 20 caracteres) y pulse &lt;b&gt;Aceptar&lt;/b&gt; o Intro. En el mapa del mundo, haga clic primero en el país que quiere defender y luego en el de su adversario. Los dos países deben ser distintos. Cada país tiene su propio comandante enemigo, cuyo nombre leerá en los mensajes de la batalla. Después pasa a &lt;a href=&quot;#placement&quot;&gt;colocar sus barcos&lt;/a&gt;. Un jugador nuevo empieza como Guardiamarina.</translation>
    </message>
    <message>
        <source>The new player is saved as soon as you click the country you defend. If you then close the map without choosing an opponent, the player stays in the list, and the next &lt;b&gt;New Game&lt;/b&gt; asks only for the opponent&apos;s country.</source>
        <translation>El jugador nuevo se guarda en cuanto hace clic en el país que defiende. Si luego cierra el mapa sin elegir adversario, el jugador sigue en la lista, y la siguiente &lt;b&gt;Nueva partida&lt;/b&gt; solo pregunta el país del adversario.</translation>
    </message>
    <message>
        <source>Removing a player</source>
        <translation>Quitar un jugador</translation>
    </message>
    <message>
        <source>Select the player and press &lt;b&gt;Remove&lt;/b&gt;. After you confirm, the player is removed from the list for good.</source>
        <translation>Seleccione el jugador y pulse &lt;b&gt;Quitar&lt;/b&gt;. Tras confirmar, el jugador sale de la lista para siempre.</translation>
    </message>
    <message>
        <source>Ranks</source>
        <translation>Rangos</translation>
    </message>
    <message>
        <source>There are seven ranks, from the lowest: Cadet, Petty Officer, Ensign, Lieutenant, Lieutenant Commander, Captain and Admiral. Every game you win in fewer than 40 shots promotes you by one rank, and the new rank is saved at once. An Admiral has nowhere further to climb.</source>
        <translation>Hay siete rangos, del más bajo: Guardiamarina, Suboficial, Alférez de fragata, Teniente de navío, Capitán de corbeta, Capitán de navío y Almirante. Cada partida que gana en menos de 40 disparos le asciende un rango, y el rango nuevo se guarda al instante. Un Almirante ya no puede subir más.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;placement&quot;&gt;Placing your ships&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;placement&quot;&gt;Colocar sus barcos&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Before every game you place your five ships on an empty grid:</source>
        <translation>Antes de cada partida coloca sus cinco barcos en una cuadrícula vacía:</translation>
    </message>
    <message>
        <source>Ship</source>
        <translation>Barco</translation>
    </message>
    <message>
        <source>Squares</source>
        <translation>Casillas</translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation>Portaaviones</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Battleship</source>
        <translation>Acorazado</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Cruiser</source>
        <translation>Crucero</translation>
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
        <translation>Destructor</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Click a ship in the list on the left. It follows the mouse.</source>
        <translation>Haga clic en un barco de la lista de la izquierda. Seguirá al ratón.</translation>
    </message>
    <message>
        <source>Press the &lt;b&gt;right&lt;/b&gt; mouse button to turn the ship between across and up-and-down.</source>
        <translation>Pulse el botón &lt;b&gt;derecho&lt;/b&gt; del ratón para girar el barco entre horizontal y vertical.</translation>
    </message>
    <message>
        <source>Click on the grid to drop it. The ship&apos;s top-left corner snaps to the grid corner nearest the pointer. A ship that would stick out of the grid or lie over another ship is refused with a beep and stays on the mouse: move it and click again.</source>
        <translation>Haga clic en la cuadrícula para soltarlo. La esquina superior izquierda del barco se ajusta a la esquina de la cuadrícula más cercana al puntero. Un barco que se saldría de la cuadrícula o quedaría sobre otro se rechaza con un pitido y sigue en el ratón: muévalo y vuelva a hacer clic.</translation>
    </message>
    <message>
        <source>To move a ship that is already on the grid, click its picture in the list again: it leaves the grid and follows the mouse, lying across again. Ships may touch each other.</source>
        <translation>Para mover un barco que ya está en la cuadrícula, haga clic otra vez en su imagen de la lista: deja la cuadrícula y sigue al ratón, de nuevo en horizontal. Los barcos pueden tocarse.</translation>
    </message>
    <message>
        <source>When all five ships are placed, press &lt;b&gt;OK&lt;/b&gt;. If some are still missing the game warns you: &lt;b&gt;OK&lt;/b&gt; in the warning leaves without a game, &lt;b&gt;Cancel&lt;/b&gt; lets you go on placing. &lt;b&gt;Cancel&lt;/b&gt; in the placement dialog gives up the game.</source>
        <translation>Cuando los cinco barcos estén colocados, pulse &lt;b&gt;Aceptar&lt;/b&gt;. Si falta alguno, el juego le avisa: &lt;b&gt;Aceptar&lt;/b&gt; en el aviso sale sin partida, &lt;b&gt;Cancelar&lt;/b&gt; le deja seguir colocando. &lt;b&gt;Cancelar&lt;/b&gt; en el diálogo de colocación abandona la partida.</translation>
    </message>
    <message>
        <source>Next comes the choice of the &lt;a href=&quot;#start&quot;&gt;level and the first shot&lt;/a&gt;.</source>
        <translation>Después viene la elección del &lt;a href=&quot;#start&quot;&gt;nivel y del primer disparo&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;start&quot;&gt;The difficulty levels and the first shot&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;start&quot;&gt;Los niveles y el primer disparo&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Just before the battle the game asks how hard the computer should play:</source>
        <translation>Justo antes de la batalla, el juego pregunta con qué dureza debe jugar el ordenador:</translation>
    </message>
    <message>
        <source>&lt;b&gt;&quot;Blessed are the meek...&quot;&lt;/b&gt; (Easy)</source>
        <translation>&lt;b&gt;«Dichosos los mansos...»&lt;/b&gt; (Fácil)</translation>
    </message>
    <message>
        <source>The computer fires at random squares and does not follow up its hits.</source>
        <translation>El ordenador dispara a casillas al azar y no sigue sus tocados.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&quot;No Fear...&quot;&lt;/b&gt; (Intermediate)</source>
        <translation>&lt;b&gt;«Sin miedo...»&lt;/b&gt; (Intermedio)</translation>
    </message>
    <message>
        <source>After a hit the computer tries the neighbouring squares and follows the line of hits until the ship sinks. This is the level at start.</source>
        <translation>Tras un tocado, el ordenador prueba las casillas vecinas y sigue la línea de tocados hasta hundir el barco. Es el nivel inicial.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&quot;Know Fear...&quot;&lt;/b&gt; (Difficult)</source>
        <translation>&lt;b&gt;«Conoce el miedo...»&lt;/b&gt; (Difícil)</translation>
    </message>
    <message>
        <source>As Intermediate, but the computer searches the board systematically, zone by zone, and then aims at the widest stretches of open water.</source>
        <translation>Como Intermedio, pero el ordenador rastrea el tablero con método, zona por zona, y luego apunta a las mayores extensiones de agua libre.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&quot;Nowhere near fair...&quot;&lt;/b&gt; (Most Difficult)</source>
        <translation>&lt;b&gt;«Nada de juego limpio...»&lt;/b&gt; (Muy difícil)</translation>
    </message>
    <message>
        <source>As Difficult, and every few turns the computer cheats: it fires at a square that it knows holds one of your ships.</source>
        <translation>Como Difícil, y cada pocos turnos el ordenador hace trampa: dispara a una casilla que sabe que tiene uno de sus barcos.</translation>
    </message>
    <message>
        <source>Then answer &lt;i&gt;Would you like to go first?&lt;/i&gt;: &lt;b&gt;Yes&lt;/b&gt; and you fire the first shot, &lt;b&gt;No&lt;/b&gt; and the computer does. Either way the game starts.</source>
        <translation>Luego responda a &lt;i&gt;¿Quiere disparar primero?&lt;/i&gt;: &lt;b&gt;Sí&lt;/b&gt; y dispara usted primero, &lt;b&gt;No&lt;/b&gt; y lo hace el ordenador. En ambos casos empieza la partida.</translation>
    </message>
    <message>
        <source>A level takes effect as soon as you click it, and it stays selected for the following games until you change it. Closing this dialog with its close box keeps the previous choice of who fires first, and the game starts all the same.</source>
        <translation>Un nivel vale en cuanto hace clic en él, y sigue elegido en las partidas siguientes hasta que lo cambie. Cerrar este diálogo con su botón de cierre mantiene la elección anterior de quién dispara primero, y la partida empieza igualmente.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;scores&quot;&gt;High scores&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;scores&quot;&gt;Mejores puntuaciones&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The game keeps the ten best wins. A score is the number of shots you needed to win, so the &lt;b&gt;fewest shots&lt;/b&gt; stand at the top. When two scores are equal, the more recent one stands first.</source>
        <translation>El juego guarda las diez mejores victorias. Una puntuación es el número de disparos que necesitó para ganar, así que los &lt;b&gt;menos disparos&lt;/b&gt; están arriba. Con dos puntuaciones iguales, la más reciente va primero.</translation>
    </message>
    <message>
        <source>After every game you win, your score is offered to the table. If it gets in, the game says &lt;i&gt;You made a new high score!&lt;/i&gt; and shows the table. With ten entries, a new entry pushes the last one out; a score worse than all ten does not get in.</source>
        <translation>Tras cada partida que gana, su puntuación se ofrece a la tabla. Si entra, el juego dice &lt;i&gt;¡Nueva mejor puntuación!&lt;/i&gt; y muestra la tabla. Con diez entradas, una nueva empuja fuera a la última; una puntuación peor que las diez no entra.</translation>
    </message>
    <message>
        <source>You can look at the table at any time with &lt;b&gt;View &amp;gt; High Scores&lt;/b&gt;. Each row shows the place, the score, the player&apos;s name and country.</source>
        <translation>Puede ver la tabla en cualquier momento con &lt;b&gt;Ver &amp;gt; Mejores puntuaciones&lt;/b&gt;. Cada fila muestra el puesto, la puntuación, el nombre y el país del jugador.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#contents&quot;&gt;Back to the contents&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#contents&quot;&gt;Volver al contenido&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;keys&quot;&gt;Playing from the keyboard&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;keys&quot;&gt;Jugar con el teclado&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Every move of the game can be made with the keys alone.</source>
        <translation>Todo el juego se puede jugar solo con el teclado.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Arrow keys&lt;/b&gt;</source>
        <translation>&lt;b&gt;Flechas&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Show a yellow frame on the enemy grid, then move it one square at a time. It first appears on the top-left square, or on the square you last fired at in this game, and it stops at the grid&apos;s edges.</source>
        <translation>Muestran un marco amarillo en la cuadrícula enemiga y luego lo mueven casilla a casilla. Aparece primero en la casilla superior izquierda, o en la última a la que disparó en esta partida, y se detiene en los bordes de la cuadrícula.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enter&lt;/b&gt; or &lt;b&gt;Space&lt;/b&gt;</source>
        <translation>&lt;b&gt;Intro&lt;/b&gt; o &lt;b&gt;Espacio&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Fire at the framed square, just as a click on it would: only when it is your turn, and a square already fired at only beeps.</source>
        <translation>Disparan a la casilla enmarcada, igual que un clic: solo cuando es su turno, y una casilla ya disparada solo pita.</translation>
    </message>
    <message>
        <source>Moving the mouse over the grid takes the frame away; the next arrow key brings it back. Between games the arrow keys and Space work the buttons as usual.</source>
        <translation>Mover el ratón sobre la cuadrícula quita el marco; la siguiente flecha lo devuelve. Entre partidas, las flechas y Espacio manejan los botones como siempre.</translation>
    </message>
    <message>
        <source>Hold &lt;b&gt;Alt&lt;/b&gt; and press a menu&apos;s underlined letter to open it (&lt;b&gt;Alt+G&lt;/b&gt; Game, &lt;b&gt;Alt+O&lt;/b&gt; Options, &lt;b&gt;Alt+V&lt;/b&gt; View, &lt;b&gt;Alt+T&lt;/b&gt; Technical Notes, &lt;b&gt;Alt+H&lt;/b&gt; Help), then press an item&apos;s underlined letter, or choose it with the arrow keys and Enter. &lt;b&gt;Tab&lt;/b&gt; moves between the four buttons.</source>
        <translation>Mantenga &lt;b&gt;Alt&lt;/b&gt; y pulse la letra subrayada de un menú para abrirlo (&lt;b&gt;Alt+J&lt;/b&gt; Juego, &lt;b&gt;Alt+O&lt;/b&gt; Opciones, &lt;b&gt;Alt+V&lt;/b&gt; Ver, &lt;b&gt;Alt+T&lt;/b&gt; Notas técnicas, &lt;b&gt;Alt+A&lt;/b&gt; Ayuda), luego la letra subrayada de una orden, o elíjala con las flechas e Intro. &lt;b&gt;Tab&lt;/b&gt; pasa de uno a otro de los cuatro botones.</translation>
    </message>
    <message>
        <source>Placing your ships</source>
        <translation>Colocar sus barcos</translation>
    </message>
    <message>
        <source>&lt;b&gt;1&lt;/b&gt; to &lt;b&gt;5&lt;/b&gt;, or &lt;b&gt;C&lt;/b&gt;, &lt;b&gt;B&lt;/b&gt;, &lt;b&gt;R&lt;/b&gt;, &lt;b&gt;S&lt;/b&gt;, &lt;b&gt;D&lt;/b&gt;</source>
        <translation>&lt;b&gt;1&lt;/b&gt; a &lt;b&gt;5&lt;/b&gt;, o &lt;b&gt;C&lt;/b&gt;, &lt;b&gt;B&lt;/b&gt;, &lt;b&gt;R&lt;/b&gt;, &lt;b&gt;S&lt;/b&gt;, &lt;b&gt;D&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Pick up the Carrier, Battleship, Cruiser, Submarine or Destroyer. A ship already on the grid comes up where it lay; another one comes up where you last held a ship with the keys (the top-left square at first).</source>
        <translation>Cogen el portaaviones, el acorazado, el crucero, el submarino o el destructor (C, B, R, S, D por sus nombres en inglés). Un barco que ya está en la cuadrícula se levanta donde estaba; otro aparece donde tuvo un barco con el teclado la última vez (al principio, la casilla superior izquierda).</translation>
    </message>
    <message>
        <source>Move the ship one square, up to the grid&apos;s edges.</source>
        <translation>Mueven el barco una casilla, hasta los bordes de la cuadrícula.</translation>
    </message>
    <message>
        <source>&lt;b&gt;R&lt;/b&gt; or the &lt;b&gt;menu key&lt;/b&gt;</source>
        <translation>&lt;b&gt;R&lt;/b&gt; o la &lt;b&gt;tecla de menú&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Turn the ship you hold. (With no ship held, R picks up the Cruiser.)</source>
        <translation>Giran el barco que tiene. (Sin barco, R coge el crucero.)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enter&lt;/b&gt;</source>
        <translation>&lt;b&gt;Intro&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Drop the ship. A ship that would stick out or lie over another one is refused with a beep and stays with you. With no ship held, Enter is &lt;b&gt;OK&lt;/b&gt;.</source>
        <translation>Suelta el barco. Un barco que se saldría o quedaría sobre otro se rechaza con un pitido y sigue con usted. Sin barco, Intro es &lt;b&gt;Aceptar&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Escape&lt;/b&gt;</source>
        <translation>&lt;b&gt;Escape&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Put the ship you hold back in the list. With no ship held, Escape is &lt;b&gt;Cancel&lt;/b&gt;.</source>
        <translation>Devuelve a la lista el barco que tiene. Sin barco, Escape es &lt;b&gt;Cancelar&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alt+O&lt;/b&gt;, &lt;b&gt;Alt+C&lt;/b&gt; and &lt;b&gt;Alt+H&lt;/b&gt; press OK, Cancel and Help.</source>
        <translation>&lt;b&gt;Alt+A&lt;/b&gt;, &lt;b&gt;Alt+C&lt;/b&gt; y &lt;b&gt;Alt+U&lt;/b&gt; pulsan Aceptar, Cancelar y Ayuda.</translation>
    </message>
    <message>
        <source>Choosing the countries</source>
        <translation>Elegir los países</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tab&lt;/b&gt; and &lt;b&gt;Shift+Tab&lt;/b&gt; move between the twelve country buttons in the order of the map. &lt;b&gt;Left&lt;/b&gt; and &lt;b&gt;Right&lt;/b&gt; do the same, row after row, and &lt;b&gt;Up&lt;/b&gt; and &lt;b&gt;Down&lt;/b&gt; move a row up or down. &lt;b&gt;Enter&lt;/b&gt; or &lt;b&gt;Space&lt;/b&gt; chooses the country.</source>
        <translation>&lt;b&gt;Tab&lt;/b&gt; y &lt;b&gt;Mayús+Tab&lt;/b&gt; pasan por los doce botones de países en el orden del mapa. &lt;b&gt;Izquierda&lt;/b&gt; y &lt;b&gt;Derecha&lt;/b&gt; hacen lo mismo, fila tras fila, y &lt;b&gt;Arriba&lt;/b&gt; y &lt;b&gt;Abajo&lt;/b&gt; suben o bajan una fila. &lt;b&gt;Intro&lt;/b&gt; o &lt;b&gt;Espacio&lt;/b&gt; elige el país.</translation>
    </message>
    <message>
        <source>The other windows</source>
        <translation>Las demás ventanas</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tab&lt;/b&gt; moves between the controls, and the arrow keys choose a player in the list or a level or sound setting among the round buttons. &lt;b&gt;Enter&lt;/b&gt; presses OK (Yes in the start dialog), &lt;b&gt;Escape&lt;/b&gt; the window&apos;s cancel button (No in the start dialog, OK in the high score window), and &lt;b&gt;Alt&lt;/b&gt; with a button&apos;s underlined letter presses that button.</source>
        <translation>&lt;b&gt;Tab&lt;/b&gt; pasa de un control a otro, y las flechas eligen un jugador de la lista o un nivel o ajuste de sonido entre los botones redondos. &lt;b&gt;Intro&lt;/b&gt; pulsa Aceptar (Sí en el diálogo de inicio), &lt;b&gt;Escape&lt;/b&gt; el botón de cancelar de la ventana (No en el diálogo de inicio, Aceptar en la ventana de puntuaciones), y &lt;b&gt;Alt&lt;/b&gt; con la letra subrayada de un botón pulsa ese botón.</translation>
    </message>
    <message>
        <source>You can also drag a ship: press the mouse button on it in the list, move it onto the grid with the button held down and let go. It drops where you let go, just as a click there would drop it; if it does not fit, it beeps and stays on the mouse.</source>
        <translation>También puede arrastrar un barco: pulse el botón del ratón sobre él en la lista, llévelo a la cuadrícula con el botón pulsado y suéltelo. Queda donde lo suelta, igual que si hiciera clic allí; si no cabe, el juego pita y el barco sigue en el ratón.</translation>
    </message>
    <message>
        <source>To have the fleet placed for you, press &lt;b&gt;Random&lt;/b&gt; (or &lt;b&gt;Alt+R&lt;/b&gt;): every ship you have not placed yourself, the one you are holding too, is laid on the grid by chance, every possible arrangement being equally likely. Press it again for a new arrangement; the ships you placed yourself stay where they are. You can still move any ship afterwards as above. With all five placed by yourself there is nothing left to lay, and Random only beeps.</source>
        <translation>Para que el juego coloque la flota por usted, pulse &lt;b&gt;Azar&lt;/b&gt; (o &lt;b&gt;Alt+R&lt;/b&gt;): cada barco que no haya colocado usted, también el que tenga en la mano, se pone en la cuadrícula al azar, con todas las disposiciones posibles igual de probables. Púlselo otra vez para otra disposición; los barcos que colocó usted se quedan donde están. Después puede mover cualquier barco como arriba. Si colocó usted los cinco, no queda nada que poner y Azar solo pita.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alt+R&lt;/b&gt; presses Random, which places the ships you have not placed yourself.</source>
        <translation>&lt;b&gt;Alt+R&lt;/b&gt; pulsa Azar, que coloca los barcos que no haya colocado usted.</translation>
    </message>
    <message>
        <source>To erase the whole table, press the &lt;b&gt;Scores&lt;/b&gt; button and confirm. This cannot be undone. &lt;b&gt;OK&lt;/b&gt; or Escape closes the window.</source>
        <translation>Para borrar toda la tabla, pulse el botón &lt;b&gt;Borrar&lt;/b&gt; y confirme. No se puede deshacer. &lt;b&gt;Aceptar&lt;/b&gt; o Escape cierra la ventana.</translation>
    </message>
    <message>
        <source>With &lt;b&gt;Ships May Not Touch&lt;/b&gt; checked in the &lt;b&gt;Options&lt;/b&gt; menu, no two ships may lie next to each other, side by side, end to end or even corner to corner: a ship dropped next to another is refused with a beep, as one lying over another is, and the message under the grid says why. &lt;b&gt;Random&lt;/b&gt; keeps the rule too, and beeps if the ships you placed leave the others no room.</source>
        <translation>Con &lt;b&gt;Barcos sin tocarse&lt;/b&gt; marcado en el menú &lt;b&gt;Opciones&lt;/b&gt;, ningún barco puede quedar junto a otro, ni costado con costado, ni extremo con extremo, ni siquiera esquina con esquina: un barco soltado junto a otro se rechaza con un pitido, como uno que se superpone a otro, y el mensaje bajo la cuadrícula dice por qué. &lt;b&gt;Azar&lt;/b&gt; también respeta la regla y pita si los barcos que ha colocado no dejan sitio a los demás.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&quot;Fair, but merciless...&quot;&lt;/b&gt; (Expert, plays fair)</source>
        <translation>&lt;b&gt;«Justo, pero implacable...»&lt;/b&gt; (Experto, limpio)</translation>
    </message>
    <message>
        <source>The computer never looks at your board. Before every shot it considers every way your fleet could lie that fits what its shots have shown so far (each miss, each hit, and which ship each sinking shot sank) and fires at the square most likely to hold a ship. Unlike &quot;Nowhere near fair...&quot;, it never peeks.</source>
        <translation>El ordenador nunca mira su tablero. Antes de cada disparo considera todas las posiciones de su flota que encajan con lo que sus disparos han mostrado hasta ahora (cada fallo, cada impacto y qué barco hundió cada disparo que hundió uno) y dispara a la casilla con más probabilidades de tener un barco. A diferencia de «Nada de juego limpio...», nunca mira.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&quot;I have studied you...&quot;&lt;/b&gt; (Strongest fair level)</source>
        <translation>&lt;b&gt;«Le he estudiado...»&lt;/b&gt; (Máximo sin trampas)</translation>
    </message>
    <message>
        <source>As Expert, and it also remembers how you placed your fleet in your finished games (it sees your fleet at GAME OVER, as you see it): where you like your ships, whether you let them touch, whether you lay the same fleet again. What a few games show counts for little, so against a player who places at random it plays as Expert, and against a player with habits it finds the fleet sooner. The strongest level that plays fair. Each player&apos;s record is kept apart and removed with the player.</source>
        <translation>Como Experto, y además recuerda cómo colocó usted su flota en sus partidas terminadas (ve su flota en el GAME OVER, como usted la ve): dónde le gusta poner sus barcos, si deja que se toquen, si vuelve a usar la misma flota. Lo que muestran pocas partidas cuenta poco, así que contra un jugador que coloca al azar juega como Experto, y contra un jugador con costumbres encuentra antes la flota. El nivel más fuerte que juega limpio. Cada jugador tiene su propio registro, que se borra con el jugador.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ships May Not Touch&lt;/b&gt; in the &lt;b&gt;Options&lt;/b&gt; menu is the rule that no two ships lie next to each other, not even at a corner. It holds for your fleet, for &lt;b&gt;Random&lt;/b&gt; and for the computer&apos;s fleet at every level, and the two fair levels know it. It stays as you set it for the following games; a change takes effect with the next game.</source>
        <translation>&lt;b&gt;Barcos sin tocarse&lt;/b&gt;, en el menú &lt;b&gt;Opciones&lt;/b&gt;, es la regla de que ningún barco quede junto a otro, ni siquiera por una esquina. Vale para su flota, para &lt;b&gt;Azar&lt;/b&gt; y para la flota del ordenador en todos los niveles, y los dos niveles que juegan limpio la conocen. Se mantiene como la deje para las partidas siguientes; un cambio surte efecto en la próxima partida.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#network&quot;&gt;Playing a friend across the network&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#network&quot;&gt;Jugar contra un amigo por la red&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;network&quot;&gt;Playing a friend across the network&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;network&quot;&gt;Jugar contra un amigo por la red&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Choose &lt;b&gt;Game &amp;gt; Network Game...&lt;/b&gt; on both computers. One player hosts, the other joins.</source>
        <translation>Elija &lt;b&gt;Juego &amp;gt; Partida en red...&lt;/b&gt; en los dos ordenadores. Un jugador la aloja y el otro se une.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Host a game&lt;/b&gt;: keep the port or type another, then press &lt;b&gt;Start hosting&lt;/b&gt;. The window shows this computer&apos;s addresses; the game is also announced on the local network. Wait for the other player.</source>
        <translation>&lt;b&gt;Alojar&lt;/b&gt;: deje el puerto o escriba otro y pulse &lt;b&gt;Empezar a alojar&lt;/b&gt;. La ventana muestra las direcciones de este ordenador; la partida también se anuncia en la red local. Espere al otro jugador.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Join a game&lt;/b&gt;: the games hosted on the local network appear in the list; pick one and press &lt;b&gt;Connect&lt;/b&gt;. If the list is empty (the window says why), type the host&apos;s name or address and the port it shows.</source>
        <translation>&lt;b&gt;Unirse&lt;/b&gt;: las partidas alojadas en la red local aparecen en la lista; elija una y pulse &lt;b&gt;Conectar&lt;/b&gt;. Si la lista está vacía (la ventana dice por qué), escriba el nombre o la dirección del anfitrión y el puerto que muestra.</translation>
    </message>
    <message>
        <source>Both screens then show a code of six digits. Read it to each other. Press &lt;b&gt;Same code&lt;/b&gt; only when both codes are the same. A different code means that another computer stands between you and could read or change the game: press &lt;b&gt;Different code&lt;/b&gt;, and no game is played.</source>
        <translation>Las dos pantallas muestran entonces un código de seis cifras. Léanselo el uno al otro. Pulse &lt;b&gt;Mismo código&lt;/b&gt; solo si los dos códigos son iguales. Un código distinto significa que otro ordenador está entre ustedes y podría leer o cambiar la partida: pulse &lt;b&gt;Código distinto&lt;/b&gt; y no se juega.</translation>
    </message>
    <message>
        <source>Then place your fleet as usual. The host answers &lt;i&gt;Would you like to go first?&lt;/i&gt; with &lt;b&gt;Yes&lt;/b&gt;, &lt;b&gt;No&lt;/b&gt; or &lt;b&gt;Fair draw&lt;/b&gt;, where chance decides and neither computer can steer it; the other player is told. The battle runs as against the computer.</source>
        <translation>Luego coloque su flota como siempre. El anfitrión responde a &lt;i&gt;¿Quiere disparar primero?&lt;/i&gt; con &lt;b&gt;Sí&lt;/b&gt;, &lt;b&gt;No&lt;/b&gt; o &lt;b&gt;Sorteo justo&lt;/b&gt;, en el que decide el azar y ningún ordenador puede influir; el otro jugador recibe el aviso. La batalla transcurre como contra el ordenador.</translation>
    </message>
    <message>
        <source>Nobody can cheat unseen: before the first shot each computer seals its fleet, and at GAME OVER both fleets are shown and every answer is checked. A false answer or an illegal fleet is shown in plain words, and the game counts for nobody. Only fair games count, in a tally of their own; they never enter the high score table.</source>
        <translation>Nadie puede hacer trampa sin que se vea: antes del primer disparo cada ordenador sella su flota, y en GAME OVER se muestran ambas flotas y se comprueba cada respuesta. Una respuesta falsa o una flota ilegal se indica con claridad, y la partida no cuenta para nadie. Solo cuentan las partidas limpias, en un recuento propio; nunca entran en la tabla de récords.</translation>
    </message>
    <message>
        <source>If the connection drops, the game waits a minute for it to come back and then goes on by itself; otherwise it ends without a result.</source>
        <translation>Si la conexión se corta, la partida espera un minuto a que vuelva y luego sigue sola; si no, termina sin resultado.</translation>
    </message>
    <message>
        <source>&lt;b&gt;H&lt;/b&gt;</source>
        <translation>&lt;b&gt;H&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Read your own board: the keys go to it, on the square the enemy fired at last, and the arrow keys move from square to square, each told by a screen reader. &lt;b&gt;H&lt;/b&gt; or &lt;b&gt;Escape&lt;/b&gt; goes back to the enemy grid, with the frame where you left it.</source>
        <translation>Leer su propio tablero: las teclas pasan a él, en la casilla donde disparó el enemigo por última vez, y las flechas van de casilla en casilla, cada una anunciada por el lector de pantalla. &lt;b&gt;H&lt;/b&gt; o &lt;b&gt;Escape&lt;/b&gt; vuelve a la cuadrícula enemiga, con el marco donde lo dejó.</translation>
    </message>
    <message>
        <source>The list of &lt;b&gt;Topics&lt;/b&gt; beside this text leads to each part of the help, and &lt;b&gt;Alt+K&lt;/b&gt; goes straight to &lt;a href=&quot;#keys&quot;&gt;playing from the keyboard&lt;/a&gt;, where the keys of this window are told too.</source>
        <translation>La lista de &lt;b&gt;Temas&lt;/b&gt; junto a este texto lleva a cada parte de la ayuda, y &lt;b&gt;Alt+L&lt;/b&gt; va directamente a &lt;a href=&quot;#keys&quot;&gt;jugar con el teclado&lt;/a&gt;, donde también se explican las teclas de esta ventana.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help &amp;gt; Keys&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ayuda &amp;gt; Teclas&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Opens this help at &lt;a href=&quot;#keys&quot;&gt;playing from the keyboard&lt;/a&gt;.</source>
        <translation>Abre esta ayuda en &lt;a href=&quot;#keys&quot;&gt;jugar con el teclado&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Reading this help</source>
        <translation>Leer esta ayuda</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alt+T&lt;/b&gt;</source>
        <translation>&lt;b&gt;Alt+T&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Go to the list of topics. &lt;b&gt;Up&lt;/b&gt; and &lt;b&gt;Down&lt;/b&gt; choose a topic and show it; &lt;b&gt;Enter&lt;/b&gt; goes on to read it.</source>
        <translation>Ir a la lista de temas. &lt;b&gt;Arriba&lt;/b&gt; y &lt;b&gt;Abajo&lt;/b&gt; eligen un tema y lo muestran; &lt;b&gt;Intro&lt;/b&gt; pasa a leerlo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl+Down&lt;/b&gt;, &lt;b&gt;Ctrl+Up&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ctrl+Abajo&lt;/b&gt;, &lt;b&gt;Ctrl+Arriba&lt;/b&gt;</translation>
    </message>
    <message>
        <source>In the text, go to the next or the previous topic. The arrow keys read the text line by line.</source>
        <translation>En el texto, ir al tema siguiente o al anterior. Las flechas leen el texto línea a línea.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alt+K&lt;/b&gt;, &lt;b&gt;Alt+N&lt;/b&gt;, &lt;b&gt;Alt+B&lt;/b&gt;</source>
        <translation>&lt;b&gt;Alt+L&lt;/b&gt;, &lt;b&gt;Alt+C&lt;/b&gt;, &lt;b&gt;Alt+A&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Go to this chapter, to the contents, or back to where you were.</source>
        <translation>Ir a este capítulo, al contenido o volver a donde estaba.</translation>
    </message>
    <message>
        <source>Close the help.</source>
        <translation>Cerrar la ayuda.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Brinefall Sea Help</source>
        <translation>Ayuda de Brinefall Sea</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>C&amp;errar</translation>
    </message>
    <message>
        <source>Co&amp;ntents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>Cannot open the help file %1: %2.</source>
        <translation>No se puede abrir el archivo de ayuda %1: %2.</translation>
    </message>
    <message>
        <source>&amp;Topics</source>
        <translation>&amp;Temas</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Temas</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>Tec&amp;las</translation>
    </message>
</context>
<context>
    <name>HighScoreForm</name>
    <message>
        <source>High Scores</source>
        <translation>Mejores puntuaciones</translation>
    </message>
    <message>
        <source>Place   Score       Name                                       Country</source>
        <extracomment>The column headings, each at the left edge of its column below: spaces line them up.</extracomment>
        <translation>Pos.    Puntos      Nombre                                     País</translation>
    </message>
    <message>
        <source>&amp;Scores</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently erase all high scores?</source>
        <translation>¿Seguro que quiere borrar para siempre todas las mejores puntuaciones?</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4 shots</source>
        <extracomment>A row of the table as a screen reader says it: its place, name, country and score.</extracomment>
        <translation>%1, %2, %3, %4 disparos</translation>
    </message>
</context>
<context>
    <name>HomeBoard</name>
    <message>
        <source>Your fleet</source>
        <translation>Su flota</translation>
    </message>
    <message>
        <source>open water</source>
        <translation>agua libre</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>miss</source>
        <translation>agua</translation>
    </message>
    <message>
        <source>hit</source>
        <translation>tocado</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Your ships and the opponent&apos;s shots at them. The arrow keys move, H goes back to the target grid.</source>
        <translation>Sus barcos y los disparos del adversario contra ellos. Las flechas mueven, H vuelve a la cuadrícula de tiro.</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Brinefall Sea cannot find the folder for your players and high scores: neither XDG_DATA_HOME nor HOME is set.</source>
        <translation>Brinefall Sea no encuentra la carpeta de sus jugadores y puntuaciones: no están definidas ni XDG_DATA_HOME ni HOME.</translation>
    </message>
    <message>
        <source>Brinefall Sea keeps your players and high scores in the folder

%1

but that is a file, not a folder.</source>
        <translation>Brinefall Sea guarda sus jugadores y puntuaciones en la carpeta

%1

pero eso es un archivo, no una carpeta.</translation>
    </message>
    <message>
        <source>Brinefall Sea keeps your players and high scores in the folder

%1

but it cannot make that folder: %2.</source>
        <translation>Brinefall Sea guarda sus jugadores y puntuaciones en la carpeta

%1

pero no puede crear esa carpeta: %2.</translation>
    </message>
    <message>
        <source>Brinefall Sea keeps your players and high scores in the folder

%1

but it may not open that folder: Permission denied.</source>
        <translation>Brinefall Sea guarda sus jugadores y puntuaciones en la carpeta

%1

pero no tiene permiso para abrir esa carpeta: permiso denegado.</translation>
    </message>
    <message>
        <source>Brinefall Sea keeps your players and high scores in the folder

%1

but that folder is read-only.</source>
        <translation>Brinefall Sea guarda sus jugadores y puntuaciones en la carpeta

%1

pero esa carpeta es de solo lectura.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>GAME</source>
        <translation>FIN DEL</translation>
    </message>
    <message>
        <source>OVER</source>
        <translation>JUEGO</translation>
    </message>
    <message>
        <source>Sinks:</source>
        <translation>Hundidos:</translation>
    </message>
    <message>
        <source>Hits:</source>
        <translation>Tocados:</translation>
    </message>
    <message>
        <source>Misses:</source>
        <translation>Agua:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Puntos:</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Player Profile</source>
        <translation>Perfil del jugador</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Brinefall Sea...</source>
        <translation>Brinefall Sea...</translation>
    </message>
    <message>
        <source>There Is No Substitute.</source>
        <translation>No hay sustituto.</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nueva</translation>
    </message>
    <message>
        <source>New &amp;Player…</source>
        <translation>Nuevo &amp;jugador…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Sound…</source>
        <translation>&amp;Sonido…</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>&amp;Animaciones</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Player Profile</source>
        <translation>&amp;Perfil del jugador</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Mejores puntuaciones</translation>
    </message>
    <message>
        <source>&amp;Technical Notes</source>
        <translation>Notas &amp;técnicas</translation>
    </message>
    <message>
        <source>&amp;Carrier</source>
        <translation>&amp;Portaaviones</translation>
    </message>
    <message>
        <source>&amp;BattleShip</source>
        <translation>&amp;Acorazado</translation>
    </message>
    <message>
        <source>C&amp;ruiser</source>
        <translation>&amp;Crucero</translation>
    </message>
    <message>
        <source>&amp;Submarine</source>
        <translation>&amp;Submarino</translation>
    </message>
    <message>
        <source>&amp;Destroyer</source>
        <translation>&amp;Destructor</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;About…</source>
        <translation>&amp;Acerca de…</translation>
    </message>
    <message>
        <source>Brinefall Sea</source>
        <translation>Brinefall Sea</translation>
    </message>
    <message>
        <source>Your officer</source>
        <translation>Su oficial</translation>
    </message>
    <message>
        <source>The opponent&apos;s admiral</source>
        <translation>El almirante adversario</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>Your sinks: %1</source>
        <translation>Sus hundidos: %1</translation>
    </message>
    <message>
        <source>Your hits: %1</source>
        <translation>Sus tocados: %1</translation>
    </message>
    <message>
        <source>Your misses: %1</source>
        <translation>Sus fallos: %1</translation>
    </message>
    <message>
        <source>Your score: %1</source>
        <translation>Su puntuación: %1</translation>
    </message>
    <message>
        <source>Opponent&apos;s sinks: %1</source>
        <translation>Hundidos del adversario: %1</translation>
    </message>
    <message>
        <source>Opponent&apos;s hits: %1</source>
        <translation>Tocados del adversario: %1</translation>
    </message>
    <message>
        <source>Opponent&apos;s misses: %1</source>
        <translation>Fallos del adversario: %1</translation>
    </message>
    <message>
        <source>Opponent&apos;s score: %1</source>
        <translation>Puntuación del adversario: %1</translation>
    </message>
    <message>
        <source>GAME OVER. Your score: %1.</source>
        <translation>FIN DEL JUEGO. Su puntuación: %1.</translation>
    </message>
    <message>
        <source>Ne&amp;twork Game…</source>
        <translation>Partida en &amp;red…</translation>
    </message>
    <message>
        <source>Carrier afloat</source>
        <translation>Portaaviones a flote</translation>
    </message>
    <message>
        <source>BattleShip afloat</source>
        <translation>Acorazado a flote</translation>
    </message>
    <message>
        <source>Cruiser afloat</source>
        <translation>Crucero a flote</translation>
    </message>
    <message>
        <source>Submarine afloat</source>
        <translation>Submarino a flote</translation>
    </message>
    <message>
        <source>Destroyer afloat</source>
        <translation>Destructor a flote</translation>
    </message>
    <message>
        <source>Carrier sunk</source>
        <translation>Portaaviones hundido</translation>
    </message>
    <message>
        <source>BattleShip sunk</source>
        <translation>Acorazado hundido</translation>
    </message>
    <message>
        <source>Cruiser sunk</source>
        <translation>Crucero hundido</translation>
    </message>
    <message>
        <source>Submarine sunk</source>
        <translation>Submarino hundido</translation>
    </message>
    <message>
        <source>Destroyer sunk</source>
        <translation>Destructor hundido</translation>
    </message>
    <message>
        <source>Enemy fleet: %1</source>
        <translation>Flota enemiga: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Ships May Not &amp;Touch</source>
        <translation>Barcos sin &amp;tocarse</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Teclas</translation>
    </message>
    <message>
        <source>Ready.</source>
        <extracomment>Heard through a screen reader when the player may fire again after the opponent&apos;s hit: one word.</extracomment>
        <translation>Listo.</translation>
    </message>
</context>
<context>
    <name>Media</name>
    <message>
        <source>Cannot open the clip %1: %2</source>
        <translation>No se puede abrir el vídeo %1: %2</translation>
    </message>
    <message>
        <source>the video libraries cannot be loaded: %1.</source>
        <translation>no se pueden cargar las bibliotecas de vídeo: %1.</translation>
    </message>
    <message>
        <source>no picture could be decoded.</source>
        <translation>no se pudo descodificar ninguna imagen.</translation>
    </message>
    <message>
        <source>the video libraries lack %1</source>
        <translation>a las bibliotecas de vídeo les falta %1</translation>
    </message>
    <message>
        <source>Cannot load the picture %1: %2.</source>
        <translation>No se puede cargar la imagen %1: %2.</translation>
    </message>
    <message>
        <source>Cannot open the sound file %1: %2.</source>
        <translation>No se puede abrir el archivo de sonido %1: %2.</translation>
    </message>
    <message>
        <source>Cannot open the sound output: %1.</source>
        <translation>No se puede abrir la salida de sonido: %1.</translation>
    </message>
    <message>
        <source>its pictures are %1 x %2, larger than any clip of the game.</source>
        <translation>sus imágenes miden %1 x %2, más que cualquier vídeo del juego.</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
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
        <translation>Esperando a que otra copia de Brinefall Sea termine de guardar...</translation>
    </message>
</context>
<context>
    <name>NameDlg</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Escriba su nombre:</translation>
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
        <translation>no contiene una clave y un certificado que vayan juntos</translation>
    </message>
    <message>
        <source>the encryption library could not make a key</source>
        <translation>la biblioteca de cifrado no pudo crear una clave</translation>
    </message>
    <message>
        <source>the counts of record %1 are not whole numbers</source>
        <translation>los recuentos del registro %1 no son números enteros</translation>
    </message>
    <message>
        <source>The other computer does not answer.</source>
        <translation>El otro ordenador no responde.</translation>
    </message>
    <message>
        <source>The other computer is not the one this game started with.</source>
        <translation>El otro ordenador no es con el que empezó esta partida.</translation>
    </message>
    <message>
        <source>The %1 lies neither across nor down.</source>
        <translation>%1 no está ni en horizontal ni en vertical.</translation>
    </message>
    <message>
        <source>The %1 lies partly off the board.</source>
        <translation>%1 se sale en parte del tablero.</translation>
    </message>
    <message>
        <source>The %1 and the %2 share the cell %3.</source>
        <translation>%1 y %2 ocupan ambos la casilla %3.</translation>
    </message>
    <message>
        <source>%1 said the shot at %2 hit a ship, but it fell into open water.</source>
        <translation>%1 dijo que el disparo a %2 había tocado un barco, pero cayó al agua.</translation>
    </message>
    <message>
        <source>%1 said the shot at %2 missed, but it hit their %3.</source>
        <translation>%1 dijo que el disparo a %2 había fallado, pero tocó: %3.</translation>
    </message>
    <message>
        <source>%1 said the shot at %2 sank their %3, but it only hit their %4.</source>
        <translation>%1 dijo que el disparo a %2 había hundido: %3. Solo tocó: %4.</translation>
    </message>
    <message>
        <source>%1 said the shot at %2 only hit a ship, but it sank their %3.</source>
        <translation>%1 dijo que el disparo a %2 solo había tocado un barco, pero hundió: %3.</translation>
    </message>
    <message>
        <source>%1 said the shot at %2 sank their %3, but it sank their %4.</source>
        <translation>%1 dijo que el disparo a %2 había hundido: %3. En realidad hundió: %4.</translation>
    </message>
    <message>
        <source>The game ends without a result.</source>
        <translation>La partida termina sin resultado.</translation>
    </message>
    <message>
        <source>The other player</source>
        <translation>El otro jugador</translation>
    </message>
    <message>
        <source>The other copy of the game speaks version %1 of the network game, this copy version %2. Both players need the same version of the game.</source>
        <translation>El juego del otro lado habla la versión %1 del juego en red, este la versión %2. Los dos jugadores necesitan la misma versión del juego.</translation>
    </message>
    <message>
        <source>The connection did not come back within a minute.</source>
        <translation>La conexión no volvió en un minuto.</translation>
    </message>
    <message>
        <source>The other copy of the game stopped answering.</source>
        <translation>El juego del otro lado ha dejado de responder.</translation>
    </message>
    <message>
        <source>The connection to the other copy of the game was lost.</source>
        <translation>Se ha perdido la conexión con el juego del otro lado.</translation>
    </message>
    <message>
        <source>The other copy of the game sent a message that cannot be read.</source>
        <translation>El juego del otro lado ha enviado un mensaje ilegible.</translation>
    </message>
    <message>
        <source>The other copy of the game sent a message longer than 64 KiB.</source>
        <translation>El juego del otro lado ha enviado un mensaje de más de 64 KiB.</translation>
    </message>
    <message>
        <source>The other copy of the game sent a message out of order.</source>
        <translation>El juego del otro lado ha enviado un mensaje fuera de orden.</translation>
    </message>
    <message>
        <source>The other copy of the game fired out of turn.</source>
        <translation>El juego del otro lado ha disparado fuera de su turno.</translation>
    </message>
    <message>
        <source>The other copy of the game answered a shot that was never fired.</source>
        <translation>El juego del otro lado ha respondido a un disparo que nunca se hizo.</translation>
    </message>
    <message>
        <source>The other copy of the game went on playing after GAME OVER.</source>
        <translation>El juego del otro lado siguió jugando después de GAME OVER.</translation>
    </message>
    <message>
        <source>The other copy of the game sent messages too fast.</source>
        <translation>El juego del otro lado ha enviado mensajes demasiado rápido.</translation>
    </message>
    <message>
        <source>The other copy of the game skipped or repeated a message.</source>
        <translation>El juego del otro lado se ha saltado o repetido un mensaje.</translation>
    </message>
    <message>
        <source>The other copy of the game fired at a cell it had fired at before.</source>
        <translation>El juego del otro lado ha disparado a una casilla a la que ya había disparado.</translation>
    </message>
    <message>
        <source>The other copy of the game changed its part of the code after it had promised it.</source>
        <translation>El juego del otro lado cambió su parte del código después de haberla prometido.</translation>
    </message>
    <message>
        <source>The other copy of the game tried to resume another game.</source>
        <translation>El juego del otro lado intentó reanudar otra partida.</translation>
    </message>
    <message>
        <source>The game counts for nobody.</source>
        <translation>La partida no cuenta para nadie.</translation>
    </message>
    <message>
        <source>%1 left before showing their fleet.</source>
        <translation>%1 se fue sin mostrar su flota.</translation>
    </message>
    <message>
        <source>%1 left the game.</source>
        <translation>%1 ha abandonado la partida.</translation>
    </message>
    <message>
        <source>The other copy of the game speaks another version of the network game. Both players need the same version of the game.</source>
        <translation>El juego del otro lado habla otra versión del juego en red. Los dos jugadores necesitan la misma versión del juego.</translation>
    </message>
    <message>
        <source>The other copy of the game found fault with this copy&apos;s messages.</source>
        <translation>El juego del otro lado encontró un fallo en los mensajes de este juego.</translation>
    </message>
    <message>
        <source>The codes differ: no game was started.</source>
        <translation>Los códigos no coinciden: no se ha empezado ninguna partida.</translation>
    </message>
    <message>
        <source>%1 saw another code on their screen: someone may be listening in between. No game was started.</source>
        <translation>%1 vio otro código en su pantalla: puede que alguien esté escuchando en medio. No se ha empezado ninguna partida.</translation>
    </message>
    <message>
        <source>%1&apos;s draw for the first turn is not the one they had promised.</source>
        <translation>El sorteo de %1 para el primer turno no es el que había prometido.</translation>
    </message>
    <message>
        <source>%1 said the shot at %2 sank a ship they had lost before.</source>
        <translation>%1 dijo que el disparo a %2 había hundido un barco que ya había perdido.</translation>
    </message>
    <message>
        <source>%1&apos;s answers up to the shot at %2 cannot all be true of any fleet.</source>
        <translation>Las respuestas de %1 hasta el disparo a %2 no pueden ser todas ciertas para ninguna flota.</translation>
    </message>
    <message>
        <source>The fleet %1 showed at the end is not the one they had committed to.</source>
        <translation>La flota que %1 mostró al final no es la que había comprometido.</translation>
    </message>
    <message>
        <source>%1&apos;s fleet breaks the placement rules: %2</source>
        <translation>La flota de %1 incumple las reglas de colocación: %2</translation>
    </message>
    <message>
        <source>The other computer closed the connection.</source>
        <translation>El otro ordenador cerró la conexión.</translation>
    </message>
</context>
<context>
    <name>NetworkDlg</name>
    <message>
        <source>Network Game</source>
        <translation>Partida en red</translation>
    </message>
    <message>
        <source>H&amp;ost a game</source>
        <translation>&amp;Alojar</translation>
    </message>
    <message>
        <source>&amp;Join a game</source>
        <translation>&amp;Unirse</translation>
    </message>
    <message>
        <source>Host or join</source>
        <translation>Alojar o unirse</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Puerto:</translation>
    </message>
    <message>
        <source>&amp;Start hosting</source>
        <translation>Empe&amp;zar a alojar</translation>
    </message>
    <message>
        <source>The other player joins at one of this computer&apos;s addresses:</source>
        <translation>El otro jugador se une en una de las direcciones de este ordenador:</translation>
    </message>
    <message>
        <source>&amp;Games on the local network:</source>
        <translation>Partidas de la red &amp;local:</translation>
    </message>
    <message>
        <source>Host &amp;name or address:</source>
        <translation>&amp;Nombre o dirección del anfitrión:</translation>
    </message>
    <message>
        <source>Po&amp;rt:</source>
        <translation>Pue&amp;rto:</translation>
    </message>
    <message>
        <source>Conn&amp;ect</source>
        <translation>&amp;Conectar</translation>
    </message>
    <message>
        <source>The code of this game:</source>
        <translation>El código de esta partida:</translation>
    </message>
    <message>
        <source>Sa&amp;me code</source>
        <translation>&amp;Mismo código</translation>
    </message>
    <message>
        <source>&amp;Different code</source>
        <translation>Código &amp;distinto</translation>
    </message>
    <message>
        <source>(none: this computer is on no network)</source>
        <translation>(ninguna: este ordenador no está en ninguna red)</translation>
    </message>
    <message>
        <source>Does %1&apos;s screen show the same code? Read it to each other.</source>
        <translation>¿La pantalla de %1 muestra el mismo código? Léanselo el uno al otro.</translation>
    </message>
    <message>
        <source>Waiting for %1 to answer…</source>
        <translation>Esperando la respuesta de %1…</translation>
    </message>
    <message>
        <source>%1 (%2, port %3)</source>
        <translation>%1 (%2, puerto %3)</translation>
    </message>
    <message>
        <source>Type the other computer&apos;s address below.</source>
        <translation>Escriba abajo la dirección del otro ordenador.</translation>
    </message>
    <message>
        <source>No game found yet. Games hosted on this network appear here.</source>
        <translation>Aún no se ha encontrado ninguna partida. Las partidas alojadas en esta red aparecen aquí.</translation>
    </message>
    <message>
        <source>Type the other computer&apos;s name or address first.</source>
        <translation>Escriba primero el nombre o la dirección del otro ordenador.</translation>
    </message>
</context>
<context>
    <name>NetworkPlay</name>
    <message>
        <source>the other player</source>
        <translation>el otro jugador</translation>
    </message>
    <message>
        <source>Leave the game in progress to play across the network?</source>
        <translation>¿Dejar la partida en curso para jugar por la red?</translation>
    </message>
    <message>
        <source>This computer cannot host a game on port %1: %2</source>
        <translation>Este ordenador no puede alojar una partida en el puerto %1: %2</translation>
    </message>
    <message>
        <source>Waiting for the other player to join on port %1.</source>
        <translation>Esperando a que el otro jugador se una en el puerto %1.</translation>
    </message>
    <message>
        <source>Connecting to %1, port %2…</source>
        <translation>Conectando con %1, puerto %2…</translation>
    </message>
    <message>
        <source>Could not reach %1: %2</source>
        <translation>No se pudo llegar a %1: %2</translation>
    </message>
    <message>
        <source>The fair draw says: you fire first.</source>
        <translation>El sorteo justo dice: usted dispara primero.</translation>
    </message>
    <message>
        <source>The fair draw says: %1 fires first.</source>
        <translation>El sorteo justo dice: %1 dispara primero.</translation>
    </message>
    <message>
        <source>%1 lets you fire first.</source>
        <translation>%1 le deja disparar primero.</translation>
    </message>
    <message>
        <source>%1 chose to fire first.</source>
        <translation>%1 eligió disparar primero.</translation>
    </message>
    <message>
        <source>The connection to %1 is lost: %2
The game waits up to a minute for it to come back.</source>
        <translation>Se ha perdido la conexión con %1: %2
La partida espera hasta un minuto a que vuelva.</translation>
    </message>
    <message>
        <source>&amp;Leave the Game</source>
        <translation>&amp;Dejar la partida</translation>
    </message>
    <message>
        <source>The game ends without a result.</source>
        <translation>La partida termina sin resultado.</translation>
    </message>
    <message>
        <source>The enemy is placing ships…</source>
        <translation>El enemigo coloca sus barcos…</translation>
    </message>
</context>
<context>
    <name>Opponents</name>
    <message>
        <source>Cadet</source>
        <translation>Guardiamarina</translation>
    </message>
    <message>
        <source>Petty Officer</source>
        <translation>Suboficial</translation>
    </message>
    <message>
        <source>Ensign</source>
        <translation>Alférez</translation>
    </message>
    <message>
        <source>Lieutenant</source>
        <translation>Teniente</translation>
    </message>
    <message>
        <source>Lieutenant Commander</source>
        <translation>Cap. de corbeta</translation>
    </message>
    <message>
        <source>Captain</source>
        <translation>Capitán</translation>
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
        <translation>%1 debe ser 1, 2 o 3, no &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--scale needs a value: 1, 2 or 3</source>
        <translation>--scale necesita un valor: 1, 2 o 3</translation>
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
Una batalla naval contra el ordenador.

  --scale N  muestra la ventana N veces más grande (N = 1, 2 o 3), con imágenes
             dibujadas para ese tamaño; también se lee de BRINEFALL_SCALE. Sin
             ella, el juego sigue el factor de escala del escritorio. En
             Wayland se mantiene la escala del compositor y N la multiplica.
  --help     muestra esta ayuda y sale
</translation>
    </message>
    <message>
        <source>At scale %1 the window (%2) does not fit on this screen (%3); choose a smaller scale.</source>
        <translation>A escala %1 la ventana (%2) no cabe en esta pantalla (%3); elija una escala menor.</translation>
    </message>
    <message numerus="yes">
        <source>%1 x %n pixels</source>
        <translation>
            <numerusform>%1 x %n píxel</numerusform>
            <numerusform>%1 x %n píxeles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 x %n pixels free</source>
        <translation>
            <numerusform>%1 x %n píxel libre</numerusform>
            <numerusform>%1 x %n píxeles libres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayArea</name>
    <message>
        <source>Your opponent&apos;s ships are in green.</source>
        <translation>Los barcos de su adversario están en verde.</translation>
    </message>
</context>
<context>
    <name>PlayerDialog</name>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>Select a Player:</source>
        <translation>Elija un jugador:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rango</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>Nuevo jugador</translation>
    </message>
    <message>
        <source>Player country is not recognized.  Please select a different player.</source>
        <translation>No se reconoce el país del jugador.  Elija otro jugador.</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently remove this player?</source>
        <translation>¿Seguro que quiere quitar para siempre a este jugador?</translation>
    </message>
    <message>
        <source>This player has been changed or removed.  Please select a player again.</source>
        <translation>Este jugador ha cambiado o ya no existe.  Elija un jugador otra vez.</translation>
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
        <translation>Perfil del jugador</translation>
    </message>
    <message>
        <source>Ltn. Commander</source>
        <translation>Cap. de corbeta</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Nombre: %1</translation>
    </message>
    <message>
        <source>Country: %1</source>
        <translation>País: %1</translation>
    </message>
    <message>
        <source>Rank: %1</source>
        <translation>Rango: %1</translation>
    </message>
</context>
<context>
    <name>Ranks</name>
    <message>
        <source>Cadet</source>
        <translation>Guardiamarina</translation>
    </message>
    <message>
        <source>Petty Officer</source>
        <translation>Suboficial</translation>
    </message>
    <message>
        <source>Ensign</source>
        <translation>Alférez de fragata</translation>
    </message>
    <message>
        <source>Lieutenant</source>
        <translation>Teniente de navío</translation>
    </message>
    <message>
        <source>Lieutenant Commander</source>
        <translation>Capitán de corbeta</translation>
    </message>
    <message>
        <source>Captain</source>
        <translation>Capitán de navío</translation>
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
        <translation>El jugador 2 no puede luchar por el mismo país que el jugador 1. Elija otro país.</translation>
    </message>
    <message>
        <source>File not found: badguys.txt.  Creating file and using default name for Player 2.</source>
        <translation>No se encuentra el archivo badguys.txt.  Se crea el archivo y se usa el nombre por defecto para el jugador 2.</translation>
    </message>
    <message>
        <source>There are no names in the badguys.txt text file.  Using default name for Player 2.</source>
        <translation>No hay nombres en el archivo de texto badguys.txt.  Se usa el nombre por defecto para el jugador 2.</translation>
    </message>
    <message>
        <source>the score of entry %1 is not a whole number</source>
        <translation>la puntuación de la entrada %1 no es un número entero</translation>
    </message>
    <message>
        <source>You made a new high score!</source>
        <translation>¡Nueva mejor puntuación!</translation>
    </message>
    <message>
        <source>The high score file does not exist. About to create.</source>
        <translation>El archivo de mejores puntuaciones no existe. Se va a crear.</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>no se puede crear %1: %2</translation>
    </message>
    <message>
        <source>the new file may not be on disk: %1</source>
        <translation>puede que el archivo nuevo no esté en el disco: %1</translation>
    </message>
    <message>
        <source>line %1 is not plain text (it holds a control character)</source>
        <translation>la línea %1 no es texto simple (tiene un carácter de control)</translation>
    </message>
    <message>
        <source>line %1 would hold a control character</source>
        <translation>la línea %1 tendría un carácter de control</translation>
    </message>
    <message>
        <source>Could not read %1: %2.</source>
        <translation>No se pudo leer %1: %2.</translation>
    </message>
    <message>
        <source>Could not write %1: %2.</source>
        <translation>No se pudo escribir %1: %2.</translation>
    </message>
    <message>
        <source>%1; it could not be kept aside: %2</source>
        <translation>%1; no se pudo apartar: %2</translation>
    </message>
    <message>
        <source>%1. It is kept as %2, but a new file could not be started: %3</source>
        <translation>%1. Se guarda como %2, pero no se pudo empezar un archivo nuevo: %3</translation>
    </message>
    <message>
        <source>%1. It is kept as %2 and a new, empty %3 is started</source>
        <translation>%1. Se guarda como %2 y se empieza un %3 nuevo y vacío</translation>
    </message>
    <message>
        <source>Congratulations!  You have been promoted to %1.</source>
        <translation>¡Enhorabuena!  Ha ascendido a %1.</translation>
    </message>
    <message>
        <source>The player profiles file does not exist. About to create.</source>
        <translation>El archivo de perfiles de jugadores no existe. Se va a crear.</translation>
    </message>
    <message>
        <source>it holds more fleets than the game keeps</source>
        <translation>contiene más flotas de las que guarda el juego</translation>
    </message>
    <message>
        <source>line %1 is not a fleet</source>
        <translation>la línea %1 no es una flota</translation>
    </message>
    <message>
        <source>line %1 is not a rule</source>
        <translation>la línea %1 no es una regla</translation>
    </message>
    <message>
        <source>the game left unfinished was kept by another version of Brinefall Sea</source>
        <translation>la partida sin terminar la guardó otra versión de Brinefall Sea</translation>
    </message>
    <message>
        <source>the game left unfinished is damaged</source>
        <translation>la partida sin terminar está dañada</translation>
    </message>
    <message>
        <source>the game left unfinished was played by %1, who is no longer a player</source>
        <translation>la partida sin terminar era de %1, que ya no es jugador</translation>
    </message>
    <message numerus="yes">
        <source>it is larger than %n bytes</source>
        <translation>
            <numerusform>ocupa más de %n byte</numerusform>
            <numerusform>ocupa más de %n bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line %1 is longer than %n bytes</source>
        <translation>
            <numerusform>la línea %1 ocupa más de %n byte</numerusform>
            <numerusform>la línea %1 ocupa más de %n bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShipNotes</name>
    <message>
        <source>Carrier</source>
        <translation>Portaaviones</translation>
    </message>
    <message>
        <source>Displacement:  74000 tons light, 92377 tons full load</source>
        <translation>Desplazamiento:     74000 t en rosca, 92377 t a plena carga</translation>
    </message>
    <message>
        <source>Length:           1040 feet (317.2 m) waterline</source>
        <translation>Eslora:                     1040 pies (317,2 m) en flotación</translation>
    </message>
    <message>
        <source>                      1101.5 feet (335.8 m) overall</source>
        <translation>                                 1101,5 pies (335,8 m) total</translation>
    </message>
    <message>
        <source>Beam:             133 feet (40.5 m)</source>
        <translation>Manga:                     133 pies (40,5 m)</translation>
    </message>
    <message>
        <source>Draft:              39 feet (11.9 m)</source>
        <translation>Calado:                    39 pies (11,9 m)</translation>
    </message>
    <message>
        <source>Flight Deck:     248.3 feet (75.7 m)</source>
        <translation>Cubierta de vuelo:  248,3 pies (75,7 m)</translation>
    </message>
    <message>
        <source>Max. Speed:    30+ knots</source>
        <translation>Velocidad máx.:      30+ nudos</translation>
    </message>
    <message>
        <source>Propulsion:      Steam turbines (Westinghouse), 4 shafts, 28000 shp</source>
        <translation>Propulsión:             turbinas de vapor (Westinghouse), 4 ejes, 28000 shp</translation>
    </message>
    <message>
        <source>Reactors:        8 pressurized-water A2W (Westinghouse)</source>
        <translation>Reactores:               8 de agua a presión A2W (Westinghouse)</translation>
    </message>
    <message>
        <source>BattleShip</source>
        <translation>Acorazado</translation>
    </message>
    <message>
        <source>Displacement:  17,709 tons full load</source>
        <translation>Desplazamiento:  17 709 t a plena carga</translation>
    </message>
    <message>
        <source>Dimensions:     452.5 x 80.5 x 25 feet</source>
        <translation>Dimensiones:       452,5 x 80,5 x 25 pies</translation>
    </message>
    <message>
        <source>Propulsion:      Reciprocating engines, 12 boilers, 2 shafts</source>
        <translation>Propulsión:          máquinas alternativas, 12 calderas, 2 ejes</translation>
    </message>
    <message>
        <source>                      16,500 hp, 18.0 knots</source>
        <translation>                               16 500 hp, 18,0 nudos</translation>
    </message>
    <message>
        <source>Crew:              1000</source>
        <translation>Dotación:              1000</translation>
    </message>
    <message>
        <source>Armament:       4 dual 12/45, 22 3/50, 2 3pound, 2 21 inch TT</source>
        <translation>Armamento:         4 dobles 12/45, 22 de 3/50, 2 de 3 lb, 2 TT de 21 pulg.</translation>
    </message>
    <message>
        <source>Armor:             9-11 inch belt, 2 inch deck, 4-10 inch barbettes</source>
        <translation>Blindaje:               cintura 9-11 pulg., cubierta 2 pulg., barbetas 4-10 pulg.</translation>
    </message>
    <message>
        <source>                      3-12 inch turrets, 2-11.5 inch TT</source>
        <translation>                               torres 3-12 pulg., TT 2-11,5 pulg.</translation>
    </message>
    <message>
        <source>Cruiser</source>
        <translation>Crucero</translation>
    </message>
    <message>
        <source>Displacement:  15540 tons light, 17525 tons full load</source>
        <translation>Desplazamiento:  15540 t en rosca, 17525 t a plena carga</translation>
    </message>
    <message>
        <source>Beam:             73.25 feet (22.35 m)</source>
        <translation>Manga:                  73,25 pies (22,35 m)</translation>
    </message>
    <message>
        <source>Draft:              31.2 feet (9.5 m)</source>
        <translation>Calado:                 31,2 pies (9,5 m)</translation>
    </message>
    <message>
        <source>Max. Speed:    35.5 knots</source>
        <translation>Velocidad máx.:   35,5 nudos</translation>
    </message>
    <message>
        <source>Propulsion:      4 steam turbines (GE), 80000 shp, 2 shafts</source>
        <translation>Propulsión:          4 turbinas de vapor (GE), 80000 shp, 2 ejes</translation>
    </message>
    <message>
        <source>Reactors:        2 pressurized-water C1W (Westinghouse)</source>
        <translation>Reactores:            2 de agua a presión C1W (Westinghouse)</translation>
    </message>
    <message>
        <source>Armament:       2 20-mm Phalanx CIWS Mk 16 (2 multi-barrel)</source>
        <translation>Armamento:         2 Phalanx CIWS Mk 16 de 20 mm (2 multicañón)</translation>
    </message>
    <message>
        <source>                      8 Tomahawk TASM/TLAM (2 quad ABL Mk 143)</source>
        <translation>                               8 Tomahawk TASM/TLAM (2 ABL cuádruples Mk 143)</translation>
    </message>
    <message>
        <source>Submarine</source>
        <translation>Submarino</translation>
    </message>
    <message>
        <source>Displacement:     6080 tons standard, 6927 tons submerged</source>
        <translation>Desplazamiento:   6080 t estándar, 6927 t en inmersión</translation>
    </message>
    <message>
        <source>Beam &amp; Draft:       33, 32 feet (10.1, 9.75 m)</source>
        <translation>Manga y calado:   33, 32 pies (10,1, 9,75 m)</translation>
    </message>
    <message>
        <source>Max. Speed:       30+ knots submerged</source>
        <translation>Velocidad máx.:    30+ nudos en inmersión</translation>
    </message>
    <message>
        <source>Propulsion:         2 steam turbines, 30000 shp, 1 shaft</source>
        <translation>Propulsión:           2 turbinas de vapor, 30000 shp, 1 eje</translation>
    </message>
    <message>
        <source>Reactors:           1 pressurized-water S6G (GE)</source>
        <translation>Reactores:             1 de agua a presión S6G (GE)</translation>
    </message>
    <message>
        <source>                         12-vertical launch tubes for Tomahawk SSM</source>
        <translation>                               12 tubos de lanzamiento vertical para Tomahawk</translation>
    </message>
    <message>
        <source>                         4 21-inch (533-mm) torpedo tubes Mk 67</source>
        <translation>                               4 tubos lanzatorpedos de 21 pulg. (533 mm) Mk 67</translation>
    </message>
    <message>
        <source>Destroyer</source>
        <translation>Destructor</translation>
    </message>
    <message>
        <source>Length:           529 ft (161.25 m) waterline, 563.2 ft (171.7 m) overall</source>
        <translation>Eslora:                  529 pies (161,25 m) flotación, 563,2 pies (171,7 m) total</translation>
    </message>
    <message>
        <source>Beam:             55 feet (16.8 m)</source>
        <translation>Manga:                  55 pies (16,8 m)</translation>
    </message>
    <message>
        <source>Draft:              29 feet (8.8 m)</source>
        <translation>Calado:                 29 pies (8,8 m)</translation>
    </message>
    <message>
        <source>Max. Speed:    32.5 knots</source>
        <translation>Velocidad máx.:   32,5 nudos</translation>
    </message>
    <message>
        <source>Propulsion:      4 gas turbines (GE LM 2500); 80000 shp, 2 shafts</source>
        <translation>Propulsión:          4 turbinas de gas (GE LM 2500); 80000 shp, 2 ejes</translation>
    </message>
    <message>
        <source>Armament:       1 8-tube NATO Sea Sparrow launcher MK 29</source>
        <translation>Armamento:         1 lanzador OTAN Sea Sparrow MK 29 de 8 tubos</translation>
    </message>
    <message>
        <source>                      8 Harpoon SSM (2 quad canisters Mk 141)</source>
        <translation>                               8 Harpoon SSM (2 contenedores cuádruples Mk 141)</translation>
    </message>
    <message>
        <source>                      6 12.75-inch (324-mm) torpedo tubes Mk 32 (2 triple)</source>
        <translation>                               6 tubos lanzatorpedos 12,75 pulg. (324 mm) Mk 32 (2 x 3)</translation>
    </message>
    <message>
        <source>Length:           720.75 feet (219.75 m)</source>
        <translation>Eslora:                  720,75 pies (219,75 m)</translation>
    </message>
    <message>
        <source>Length:              360 feet (109.7 m) overall</source>
        <translation>Eslora:                   360 pies (109,7 m) total</translation>
    </message>
    <message>
        <source>Armament:          Harpoon and Tomahawk SSMs</source>
        <translation>Armamento:          misiles SSM Harpoon y Tomahawk</translation>
    </message>
    <message>
        <source>Displacement:  5916 tons light, 8040 tons full load</source>
        <translation>Desplazamiento:  5916 t en rosca, 8040 t a plena carga</translation>
    </message>
</context>
<context>
    <name>ShipPlaceDlg</name>
    <message>
        <source>Ship Placement</source>
        <translation>Colocación de barcos</translation>
    </message>
    <message>
        <source>(5 slots)</source>
        <translation>(5 casillas)</translation>
    </message>
    <message>
        <source>(4 slots)</source>
        <translation>(4 casillas)</translation>
    </message>
    <message>
        <source>(3 slots)</source>
        <translation>(3 casillas)</translation>
    </message>
    <message>
        <source>(2 slots)</source>
        <translation>(2 casillas)</translation>
    </message>
    <message>
        <source>Right mouse button changes direction of ship.</source>
        <translation>El botón derecho cambia la dirección del barco.</translation>
    </message>
    <message>
        <source>Click        when finished placing ships.</source>
        <extracomment>The blue word OK is drawn over the gap of blanks.</extracomment>
        <translation>Pulse              al terminar de colocar los barcos.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Random</source>
        <extracomment>Lays the ships not placed by hand at random. Its access key must differ from those of OK, Cancel and Help.</extracomment>
        <translation>Aza&amp;r</translation>
    </message>
    <message>
        <source>Placement grid</source>
        <translation>Cuadrícula de colocación</translation>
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
        <translation>%1, %2, fuera de la cuadrícula</translation>
    </message>
    <message>
        <source>%1, %2, at %3</source>
        <translation>%1, %2, en %3</translation>
    </message>
    <message>
        <source>%1 back on the palette</source>
        <translation>%1 de vuelta en la lista</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Rechazado: %1</translation>
    </message>
    <message>
        <source>Placed: %1</source>
        <translation>Colocado: %1</translation>
    </message>
    <message>
        <source>Ships may not touch, not even at a corner.</source>
        <translation>Los barcos no pueden tocarse, ni siquiera por una esquina.</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n slots</source>
        <translation>
            <numerusform>%1, %n casilla</numerusform>
            <numerusform>%1, %n casillas</numerusform>
        </translation>
    </message>
    <message>
        <source>Click or drag a ship onto the grid below.</source>
        <translation>Pulse o arrastre un barco a la cuadrícula.</translation>
    </message>
    <message>
        <source>Keys: 1 to 5 take a ship, arrows move it, R turns it, Enter drops it.</source>
        <extracomment>Under the placement grid. The keys are named as the help names them; 1 to 5 are the digit keys, R and Enter the keys themselves. Keep it to one line about as long as the English.</extracomment>
        <translation>Teclas: 1 a 5 toman un barco, flechas lo mueven, R lo gira, Intro lo suelta.</translation>
    </message>
    <message>
        <source>Not all ships have been placed!  If you choose OK, all ships will have to be placed again before playing.</source>
        <translation>¡No ha colocado todos los barcos!  Si elige Aceptar, tendrá que volver a colocarlos todos antes de jugar.</translation>
    </message>
</context>
<context>
    <name>Ships</name>
    <message>
        <source>Carrier</source>
        <translation>Portaaviones</translation>
    </message>
    <message>
        <source>Battleship</source>
        <translation>Acorazado</translation>
    </message>
    <message>
        <source>Cruiser</source>
        <translation>Crucero</translation>
    </message>
    <message>
        <source>Submarine</source>
        <translation>Submarino</translation>
    </message>
    <message>
        <source>Destroyer</source>
        <translation>Destructor</translation>
    </message>
</context>
<context>
    <name>ShotWords</name>
    <message>
        <source>Miss.</source>
        <translation>Agua.</translation>
    </message>
    <message>
        <source>Hit.</source>
        <translation>Tocado.</translation>
    </message>
    <message>
        <source>%1 misses at %2.</source>
        <translation>%1 falla en %2.</translation>
    </message>
    <message>
        <source>%1 hits your %2 at %3.</source>
        <translation>%1 toca tu %2 en %3.</translation>
    </message>
    <message>
        <source>%1 sinks your %2 at %3.</source>
        <translation>%1 hunde tu %2 en %3.</translation>
    </message>
    <message>
        <source>%1 sunk!</source>
        <extracomment>The player&apos;s own shot sank the enemy&apos;s ship %1, told as briefly as &quot;Hit.&quot;: the opponent&apos;s shots are told with their name and &quot;your&quot;, so this needs neither.</extracomment>
        <translation>¡%1 hundido!</translation>
    </message>
</context>
<context>
    <name>SoundDialog</name>
    <message>
        <source>Sounds</source>
        <translation>Sonidos</translation>
    </message>
    <message>
        <source>Sound Features</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Sound On</source>
        <translation>Sonido sí</translation>
    </message>
    <message>
        <source>Sound Off</source>
        <translation>Sonido no</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Crazy</source>
        <translation>Loco</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
</context>
<context>
    <name>TargetGrid</name>
    <message>
        <source>Target grid</source>
        <translation>Cuadrícula de tiro</translation>
    </message>
    <message>
        <source>miss</source>
        <translation>agua</translation>
    </message>
    <message>
        <source>ship not found</source>
        <translation>barco no encontrado</translation>
    </message>
    <message>
        <source>not fired</source>
        <translation>sin disparar</translation>
    </message>
    <message>
        <source>hit</source>
        <translation>tocado</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Your shots at the opponent&apos;s fleet. The arrow keys aim, Enter fires, H reads your fleet.</source>
        <translation>Sus disparos a la flota adversaria. Las flechas apuntan, Intro dispara, H lee su flota.</translation>
    </message>
    <message>
        <source>%1 was fired at before.</source>
        <translation>%1 ya recibió un disparo.</translation>
    </message>
</context>
<context>
    <name>TechNoteDlg</name>
    <message>
        <source>DAMAGE</source>
        <translation>DAÑOS</translation>
    </message>
</context>
</TS>
