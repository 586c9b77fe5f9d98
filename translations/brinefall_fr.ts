<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>There Is No Substitute.</source>
        <translation>Rien ne le remplace.</translation>
    </message>
    <message>
        <source>Written in C++ with Qt 6</source>
        <translation>Écrit en C++ avec Qt 6</translation>
    </message>
    <message>
        <source>Clips made with FFmpeg</source>
        <translation>Films réalisés avec FFmpeg</translation>
    </message>
    <message>
        <source>Designed, drawn and voiced by the Brinefall Sea developers</source>
        <translation>Conçu, dessiné et doublé par les développeurs de Brinefall Sea</translation>
    </message>
    <message>
        <source>Sound: SDL2_mixer, SoX, Flite</source>
        <translation>Son : SDL2_mixer, SoX, Flite</translation>
    </message>
</context>
<context>
    <name>Battle</name>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <translation>Voulez-vous vraiment commencer une nouvelle partie ?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
        <source>Brinefall Sea...</source>
        <translation>Brinefall Sea...</translation>
    </message>
    <message>
        <source>It&apos;s %1&apos;s turn.</source>
        <translation>À %1 de jouer.</translation>
    </message>
    <message>
        <source>Select your target.</source>
        <translation>Choisissez votre cible.</translation>
    </message>
    <message>
        <source>You missed.</source>
        <translation>Raté.</translation>
    </message>
    <message>
        <source>It&apos;s a hit!</source>
        <translation>Touché !</translation>
    </message>
    <message>
        <source>You&apos;ve sunk a ship!</source>
        <translation>Vous avez coulé un navire !</translation>
    </message>
    <message>
        <source>%1 missed.</source>
        <translation>%1 a raté.</translation>
    </message>
    <message>
        <source>%1 hits a ship!</source>
        <translation>%1 touche au but !</translation>
    </message>
    <message>
        <source>%1 sunk a ship!</source>
        <translation>%1 en coule un !</translation>
    </message>
    <message>
        <source>Congratulations!  You win!!!</source>
        <translation>Félicitations !  Vous avez gagné !!!</translation>
    </message>
    <message>
        <source>You die a pitiful death.</source>
        <translation>Vous périssez misérablement.</translation>
    </message>
    <message>
        <source>The enemy&apos;s Carrier is sunk.</source>
        <translation>Le porte-avions ennemi est coulé.</translation>
    </message>
    <message>
        <source>The enemy&apos;s BattleShip is sunk.</source>
        <translation>Le cuirassé ennemi est coulé.</translation>
    </message>
    <message>
        <source>The enemy&apos;s Cruiser is sunk.</source>
        <translation>Le croiseur ennemi est coulé.</translation>
    </message>
    <message>
        <source>The enemy&apos;s Submarine is sunk.</source>
        <translation>Le sous-marin ennemi est coulé.</translation>
    </message>
    <message>
        <source>The enemy&apos;s Destroyer is sunk.</source>
        <translation>Le destroyer ennemi est coulé.</translation>
    </message>
    <message>
        <source>Your Carrier is sunk.</source>
        <translation>Votre porte-avions est coulé.</translation>
    </message>
    <message>
        <source>Your BattleShip is sunk.</source>
        <translation>Votre cuirassé est coulé.</translation>
    </message>
    <message>
        <source>Your Cruiser is sunk.</source>
        <translation>Votre croiseur est coulé.</translation>
    </message>
    <message>
        <source>Your Submarine is sunk.</source>
        <translation>Votre sous-marin est coulé.</translation>
    </message>
    <message>
        <source>Your Destroyer is sunk.</source>
        <translation>Votre destroyer est coulé.</translation>
    </message>
    <message>
        <source>A game was left unfinished. Do you want to go on with it?</source>
        <translation>Une partie est restée inachevée. Voulez-vous la reprendre ?</translation>
    </message>
</context>
<context>
    <name>Countries</name>
    <message>
        <source>US</source>
        <translation>É.-U.</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australie</translation>
    </message>
    <message>
        <source>Britain</source>
        <translation>Royaume-Uni</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Canada</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Chine</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>Cuba</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>Salvador</translation>
    </message>
    <message>
        <source>France</source>
        <translation>France</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Allemagne</translation>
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
        <translation>Japon</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>États-Unis</translation>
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
        <translation>Jeu de bataille navale</translation>
    </message>
    <message>
        <source>Sink the computer&apos;s fleet before it sinks yours</source>
        <translation>Coulez la flotte de l&apos;ordinateur avant qu&apos;elle ne coule la vôtre</translation>
    </message>
    <message>
        <source>naval;sea;ships;fleet;battle;strategy;</source>
        <extracomment>Words the desktop&apos;s search finds the game by, each followed by a semicolon.</extracomment>
        <translation>naval;navale;mer;navires;flotte;bataille;stratégie;</translation>
    </message>
    <message>
        <source>Naval battle against a computer opponent</source>
        <translation>Bataille navale contre l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Player profiles with a country to defend and a naval rank that rises with quick wins</source>
        <translation>Des profils de joueur avec un pays à défendre et un grade qui monte avec les victoires rapides</translation>
    </message>
    <message>
        <source>A table of the ten best wins</source>
        <translation>Un tableau des dix meilleures victoires</translation>
    </message>
    <message>
        <source>Technical notes on every ship of the fleet</source>
        <translation>Des notes techniques sur chaque navire de la flotte</translation>
    </message>
    <message>
        <source>The first release of the game, in English, German, French, Spanish, Italian, Brazilian Portuguese, Dutch, Polish, Russian, Japanese and Simplified Chinese.</source>
        <translation>La première version du jeu, en anglais, allemand, français, espagnol, italien, portugais du Brésil, néerlandais, polonais, russe, japonais et chinois simplifié.</translation>
    </message>
    <message>
        <source>Brinefall Sea is a single-player naval battle game. Place your fleet of five ships by drag and drop, then trade shots with a computer opponent that plays at one of six levels, while two cartoon officers react to every hit, miss and sinking.</source>
        <translation>Brinefall Sea est un jeu de bataille navale pour un joueur. Placez votre flotte de cinq navires par glisser-déposer, puis échangez des tirs avec un adversaire informatique qui joue à l&apos;un de six niveaux, tandis que deux officiers de dessin animé réagissent à chaque coup au but, chaque tir manqué et chaque naufrage.</translation>
    </message>
    <message>
        <source>Six levels, from an easy-going opponent to a fair but merciless admiral</source>
        <translation>Six niveaux, d&apos;un adversaire débonnaire à un amiral loyal mais sans pitié</translation>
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
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>DifficultyDlg</name>
    <message>
        <source>   &quot;Blessed are the meek...&quot;   (Easy)</source>
        <translation>   « Heureux les doux... »   (Facile)</translation>
    </message>
    <message>
        <source>   &quot;No Fear...&quot;  (Intermediate)</source>
        <translation>   « Sans peur... »  (Moyen)</translation>
    </message>
    <message>
        <source>   &quot;Know Fear...&quot;  (Difficult)</source>
        <translation>   « Gare à vous... »  (Difficile)</translation>
    </message>
    <message>
        <source>   &quot;Nowhere near fair...&quot;  (Most Difficult)</source>
        <translation>   « Loin d&apos;être loyal... »  (Très difficile)</translation>
    </message>
    <message>
        <source>About to Start Game...</source>
        <translation>La partie va commencer...</translation>
    </message>
    <message>
        <source>Computer Difficulty Level</source>
        <translation>Niveau de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Would you like to go first?</source>
        <translation>Tirer le premier ?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>   &quot;Fair, but merciless...&quot;  (Expert, plays fair)</source>
        <translation>   « Loyal, mais sans pitié... »  (Expert, joue loyal)</translation>
    </message>
    <message>
        <source>   &quot;I have studied you...&quot;  (Strongest fair level)</source>
        <translation>   « Je vous ai étudié... »  (Le plus fort des loyaux)</translation>
    </message>
</context>
<context>
    <name>Discovery</name>
    <message>
        <source>Games on the local network cannot be listed: the system&apos;s message bus is not running.</source>
        <translation>Impossible de lister les parties du réseau local : le bus de messages du système ne fonctionne pas.</translation>
    </message>
    <message>
        <source>Games on the local network cannot be listed: Avahi, the service that finds them, is not running.</source>
        <translation>Impossible de lister les parties du réseau local : Avahi, le service qui les trouve, ne fonctionne pas.</translation>
    </message>
    <message>
        <source>The game could not be published on the local network: %1</source>
        <translation>La partie n&apos;a pas pu être annoncée sur le réseau local : %1</translation>
    </message>
    <message>
        <source>Games on the local network cannot be listed: %1</source>
        <translation>Impossible de lister les parties du réseau local : %1</translation>
    </message>
    <message>
        <source>The game is not announced on the local network: the system&apos;s message bus is not running.</source>
        <translation>La partie n&apos;est pas annoncée sur le réseau local : le bus de messages du système ne fonctionne pas.</translation>
    </message>
    <message>
        <source>The game is not announced on the local network: Avahi, the service that announces it, is not running.</source>
        <translation>La partie n&apos;est pas annoncée sur le réseau local : Avahi, le service qui l&apos;annonce, ne fonctionne pas.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>the file does not exist</source>
        <translation>le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c&apos;est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message numerus="yes">
        <source>the file is cut short: %1 of its %n bytes</source>
        <translation>
            <numerusform>le fichier est tronqué : %1 de son %n octet</numerusform>
            <numerusform>le fichier est tronqué : %1 de ses %n octets</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FirstTurnDlg</name>
    <message>
        <source>About to Start Game...</source>
        <translation>La partie va commencer...</translation>
    </message>
    <message>
        <source>Would you like to go first?</source>
        <translation>Tirer le premier ?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>Fair &amp;draw</source>
        <translation>&amp;Tirage équitable</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Yes: you fire first. No: %1 does. Fair draw: chance decides, and neither computer can steer it.</source>
        <translation>Oui : vous tirez le premier. Non : %1 tire le premier. Tirage équitable : le hasard décide, et aucun ordinateur ne peut l&apos;influencer.</translation>
    </message>
</context>
<context>
    <name>FlagForm</name>
    <message>
        <source>Australia</source>
        <translation>Australie</translation>
    </message>
    <message>
        <source>Britain</source>
        <translation>Royaume-Uni</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Canada</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Chine</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>Cuba</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>Salvador</translation>
    </message>
    <message>
        <source>France</source>
        <translation>France</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Allemagne</translation>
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
        <translation>Japon</translation>
    </message>
    <message>
        <source>USA</source>
        <translation>É.-U.</translation>
    </message>
    <message>
        <source>Choose your opponent&apos;s country.</source>
        <translation>Choisissez le pays de votre adversaire.</translation>
    </message>
    <message>
        <source>Countries</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Choose a country to defend.</source>
        <translation>Choisissez un pays à défendre.</translation>
    </message>
    <message>
        <source>Your country: %1.</source>
        <translation>Votre pays : %1.</translation>
    </message>
    <message>
        <source>Your opponent&apos;s country: %1.</source>
        <translation>Pays de l&apos;adversaire : %1.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Brinefall Sea Help</source>
        <translation>Aide de Brinefall Sea</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;contents&quot;&gt;Brinefall Sea Help&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;contents&quot;&gt;Aide de Brinefall Sea&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Brinefall Sea is a naval battle for one player. You and the computer each hide a fleet of five ships on a board of 10 by 10 squares and take turns firing one shot at a time. The first side to sink the whole enemy fleet wins. There Is No Substitute.</source>
        <translation>Brinefall Sea est une bataille navale pour un joueur. Vous et l&apos;ordinateur cachez chacun une flotte de cinq navires sur une grille de 10 sur 10 cases et tirez à tour de rôle, un coup à la fois. Le premier camp qui coule toute la flotte ennemie gagne. Rien ne le remplace.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#main&quot;&gt;The main window and how to play&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#main&quot;&gt;La fenêtre principale et le jeu&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#players&quot;&gt;Choosing and managing players&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#players&quot;&gt;Choisir et gérer les joueurs&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#placement&quot;&gt;Placing your ships&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#placement&quot;&gt;Placer vos navires&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#start&quot;&gt;The difficulty levels and the first shot&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#start&quot;&gt;Les niveaux et le premier tir&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#scores&quot;&gt;High scores&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#scores&quot;&gt;Meilleurs scores&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#keys&quot;&gt;Playing from the keyboard&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#keys&quot;&gt;Jouer au clavier&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;main&quot;&gt;The main window and how to play&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;main&quot;&gt;La fenêtre principale et le jeu&lt;/a&gt;</translation>
    </message>
    <message>
        <source>To start, choose &lt;b&gt;Game &amp;gt; New&lt;/b&gt; or press the &lt;b&gt;New Game&lt;/b&gt; button (the first of the four buttons at the bottom). The game then takes you through a few steps: choosing a player (once each time the program starts), choosing the countries, placing your ships and choosing the level. When your fleet is complete a bugle sounds, the two boards are drawn and the battle begins.</source>
        <translation>Pour commencer, choisissez &lt;b&gt;Partie &amp;gt; Nouvelle&lt;/b&gt; ou appuyez sur le bouton &lt;b&gt;Nouvelle partie&lt;/b&gt; (le premier des quatre boutons en bas). Le jeu vous guide alors en quelques étapes : choisir un joueur (une fois à chaque lancement du programme), choisir les pays, placer vos navires et choisir le niveau. Quand votre flotte est complète, un clairon sonne, les deux grilles sont dessinées et la bataille commence.</translation>
    </message>
    <message>
        <source>The boards</source>
        <translation>Les grilles</translation>
    </message>
    <message>
        <source>The flat grid at the top is the enemy&apos;s water: this is where you fire. Your own fleet lies on the board drawn in perspective below it, so you can watch the computer&apos;s shots land. Your name, country and flag stand on the left, your opponent&apos;s on the right.</source>
        <translation>La grille plate du haut représente les eaux ennemies : c&apos;est là que vous tirez. Votre flotte est sur la grille dessinée en perspective en dessous, pour que vous voyiez tomber les tirs de l&apos;ordinateur. Votre nom, votre pays et votre pavillon sont à gauche, ceux de votre adversaire à droite.</translation>
    </message>
    <message>
        <source>Firing</source>
        <translation>Le tir</translation>
    </message>
    <message>
        <source>When it is your turn, the message box says &lt;i&gt;Select your target.&lt;/i&gt; and the mouse pointer turns into a gun sight over the enemy grid. Click a square to fire at it. On the enemy grid a miss is marked with blue rings, the splash of your shell seen from above, and a hit with a red and yellow burst. A square you have already fired at cannot be fired at again: the game beeps and it is still your turn. While the pointer is an arrow or an hourglass it is not your turn, and clicks on the grid do nothing.</source>
        <translation>Quand c&apos;est votre tour, la zone de messages dit &lt;i&gt;Choisissez votre cible.&lt;/i&gt; et le pointeur devient un viseur au-dessus de la grille ennemie. Cliquez sur une case pour tirer dessus. Sur la grille ennemie, un tir manqué est marqué par des anneaux bleus, la gerbe de votre obus vue d&apos;en haut, et un coup au but par une explosion rouge et jaune. On ne peut pas tirer deux fois sur la même case : le jeu émet un bip et c&apos;est toujours à vous. Tant que le pointeur est une flèche ou un sablier, ce n&apos;est pas votre tour et les clics sur la grille ne font rien.</translation>
    </message>
    <message>
        <source>Turns alternate strictly: a hit does not earn another shot. The computer fires at your board after each of your shots, and the message box tells you what happened. On your own board a white splash on the water marks the computer&apos;s miss, and fire and smoke its hit. When a ship of yours is sunk it bursts apart and only dark, burning wreckage stays where it lay.</source>
        <translation>Les tours alternent strictement : un coup au but ne donne pas droit à un autre tir. L&apos;ordinateur tire sur votre grille après chacun de vos tirs, et la zone de messages vous dit ce qui s&apos;est passé. Sur votre propre grille, une gerbe blanche sur l&apos;eau marque un tir manqué de l&apos;ordinateur, le feu et la fumée un coup au but. Quand l&apos;un de vos navires est coulé, il vole en éclats et seule une épave sombre et fumante reste à sa place.</translation>
    </message>
    <message>
        <source>The characters</source>
        <translation>Les personnages</translation>
    </message>
    <message>
        <source>Your officer stands at the bottom left, the enemy admiral at the bottom right. They blink and look around while they wait and react to every hit and sinking. Their reactions take a moment; the next turn begins when the reaction has finished. To play faster, switch the reactions off with &lt;b&gt;Options &amp;gt; Animations&lt;/b&gt;.</source>
        <translation>Votre officier se tient en bas à gauche, l&apos;amiral ennemi en bas à droite. Ils clignent des yeux et regardent autour d&apos;eux en attendant, et réagissent à chaque coup au but et à chaque naufrage. Leurs réactions prennent un moment ; le tour suivant commence quand la réaction est terminée. Pour jouer plus vite, désactivez les réactions avec &lt;b&gt;Options &amp;gt; Animations&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>The two officers speak English in every language of the game: their voices belong to them, like their faces, and tell you nothing the message box does not.</source>
        <translation>Les deux officiers parlent anglais dans toutes les langues du jeu : leurs voix leur appartiennent, comme leurs visages, et ne vous disent rien que la zone de messages ne dise déjà.</translation>
    </message>
    <message>
        <source>The counters</source>
        <translation>Les compteurs</translation>
    </message>
    <message>
        <source>Below the play area each side has four counters: &lt;b&gt;Sinks&lt;/b&gt; (enemy ships sunk), &lt;b&gt;Hits&lt;/b&gt;, &lt;b&gt;Misses&lt;/b&gt; and &lt;b&gt;Score&lt;/b&gt;. The score is the number of shots fired, hits and misses together, so a &lt;b&gt;lower score is better&lt;/b&gt;. A fleet has 17 squares, so no game can be won in fewer than 17 shots.</source>
        <translation>Sous l&apos;aire de jeu, chaque camp a quatre compteurs : &lt;b&gt;Coulés&lt;/b&gt; (navires ennemis coulés), &lt;b&gt;Touchés&lt;/b&gt;, &lt;b&gt;Ratés&lt;/b&gt; et &lt;b&gt;Score&lt;/b&gt;. Le score est le nombre de tirs effectués, coups au but et tirs manqués ensemble : &lt;b&gt;plus le score est bas, mieux c&apos;est&lt;/b&gt;. Une flotte occupe 17 cases, donc aucune partie ne se gagne en moins de 17 tirs.</translation>
    </message>
    <message>
        <source>The end of a game</source>
        <translation>La fin d&apos;une partie</translation>
    </message>
    <message>
        <source>When one fleet is sunk, the loser&apos;s character screams and explodes and GAME OVER appears. If you lost (with sound on), the enemy ships you did not find are shown in green. If you won in fewer than 40 shots you are promoted by one rank (see &lt;a href=&quot;#players&quot;&gt;players&lt;/a&gt;), and a good score enters the &lt;a href=&quot;#scores&quot;&gt;high score table&lt;/a&gt;. &lt;b&gt;New Game&lt;/b&gt; then starts the next game against the same opponent: you go straight to placing your ships.</source>
        <translation>Quand une flotte est coulée, le personnage du perdant hurle et explose et FIN DE PARTIE apparaît. Si vous avez perdu (avec le son), les navires ennemis que vous n&apos;avez pas trouvés apparaissent en vert. Si vous gagnez en moins de 40 tirs, vous montez d&apos;un grade (voir &lt;a href=&quot;#players&quot;&gt;les joueurs&lt;/a&gt;), et un bon score entre au &lt;a href=&quot;#scores&quot;&gt;tableau des meilleurs scores&lt;/a&gt;. &lt;b&gt;Nouvelle partie&lt;/b&gt; lance ensuite la partie suivante contre le même adversaire : vous passez directement au placement de vos navires.</translation>
    </message>
    <message>
        <source>Menus and buttons</source>
        <translation>Menus et boutons</translation>
    </message>
    <message>
        <source>&lt;b&gt;Game &amp;gt; New&lt;/b&gt;, &lt;b&gt;New Game&lt;/b&gt; button</source>
        <translation>&lt;b&gt;Partie &amp;gt; Nouvelle&lt;/b&gt;, bouton &lt;b&gt;Nouvelle partie&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Starts a new game. During a game it asks first, because the game in progress is given up.</source>
        <translation>Lance une nouvelle partie. En cours de partie, le jeu demande d&apos;abord, car la partie en cours est abandonnée.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Game &amp;gt; New Player...&lt;/b&gt;</source>
        <translation>&lt;b&gt;Partie &amp;gt; Nouveau joueur...&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Starts a new game with another player: the Players dialog opens.</source>
        <translation>Lance une nouvelle partie avec un autre joueur : la fenêtre Joueurs s&apos;ouvre.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Game &amp;gt; Exit&lt;/b&gt;, &lt;b&gt;Exit&lt;/b&gt; button</source>
        <translation>&lt;b&gt;Partie &amp;gt; Quitter&lt;/b&gt;, bouton &lt;b&gt;Quitter&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Ends the program; during a game it asks first.</source>
        <translation>Ferme le programme ; en cours de partie, le jeu demande d&apos;abord.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;gt; Sound...&lt;/b&gt;</source>
        <translation>&lt;b&gt;Options &amp;gt; Son...&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Switches sound on or off and chooses the &lt;i&gt;Standard&lt;/i&gt; or the sillier &lt;i&gt;Crazy&lt;/i&gt; set of sounds. The choice takes effect at once.</source>
        <translation>Active ou coupe le son et choisit les sons &lt;i&gt;Standard&lt;/i&gt; ou la série plus farfelue &lt;i&gt;Loufoque&lt;/i&gt;. Le choix prend effet aussitôt.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;gt; Animations&lt;/b&gt;</source>
        <translation>&lt;b&gt;Options &amp;gt; Animations&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Switches the characters&apos; reactions on (checked) or off.</source>
        <translation>Active (coché) ou désactive les réactions des personnages.</translation>
    </message>
    <message>
        <source>&lt;b&gt;View &amp;gt; Player Profile&lt;/b&gt;, &lt;b&gt;Player Profile&lt;/b&gt; button</source>
        <translation>&lt;b&gt;Affichage &amp;gt; Profil du joueur&lt;/b&gt;, bouton &lt;b&gt;Profil du joueur&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Shows your name, country, flag and rank (available once the first game has started).</source>
        <translation>Affiche votre nom, votre pays, votre pavillon et votre grade (disponible dès que la première partie a commencé).</translation>
    </message>
    <message>
        <source>&lt;b&gt;View &amp;gt; High Scores&lt;/b&gt;</source>
        <translation>&lt;b&gt;Affichage &amp;gt; Meilleurs scores&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Shows the &lt;a href=&quot;#scores&quot;&gt;high score table&lt;/a&gt;.</source>
        <translation>Affiche le &lt;a href=&quot;#scores&quot;&gt;tableau des meilleurs scores&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Technical Notes&lt;/b&gt;</source>
        <translation>&lt;b&gt;Notes techniques&lt;/b&gt;</translation>
    </message>
    <message>
        <source>One page per ship kind: a film of the ship, its specifications, your flag, and a DAMAGE gauge that shows how badly your ship of that kind has been hit in this game. With sound on the gauge counts up with a beep per step and the film plays first; then the lines of the ship&apos;s particulars light up one after another until you press OK. With sound off the page shows a still picture of the ship and the lines light up at once.</source>
        <translation>Une page par type de navire : un film du navire, ses caractéristiques, votre pavillon et une jauge DÉGÂTS qui montre à quel point votre navire de ce type a été touché dans cette partie. Avec le son, la jauge monte avec un bip à chaque cran et le film passe d&apos;abord ; puis les lignes des caractéristiques s&apos;allument l&apos;une après l&apos;autre jusqu&apos;à ce que vous appuyiez sur OK. Sans le son, la page montre une image fixe du navire et les lignes s&apos;allument d&apos;un coup.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help &amp;gt; Contents&lt;/b&gt;, &lt;b&gt;Help&lt;/b&gt; button</source>
        <translation>&lt;b&gt;Aide &amp;gt; Sommaire&lt;/b&gt;, bouton &lt;b&gt;Aide&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Opens this help.</source>
        <translation>Ouvre cette aide.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help &amp;gt; About...&lt;/b&gt;</source>
        <translation>&lt;b&gt;Aide &amp;gt; À propos...&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Shows the version and the credits.</source>
        <translation>Affiche la version et les remerciements.</translation>
    </message>
    <message>
        <source>Settings such as sound, animations and the level are not saved: each run starts with sound on, the Standard sounds, animations on and the Intermediate level.</source>
        <translation>Les réglages comme le son, les animations et le niveau ne sont pas enregistrés : chaque lancement commence avec le son, les sons Standard, les animations et le niveau Moyen.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;players&quot;&gt;Choosing and managing players&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;players&quot;&gt;Choisir et gérer les joueurs&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The game remembers its players from one run to the next: for each one a name, the country that the player defends and a naval rank. The &lt;b&gt;Players&lt;/b&gt; dialog opens when you start the first game of a run, or when you choose &lt;b&gt;Game &amp;gt; New Player...&lt;/b&gt;.</source>
        <translation>Le jeu se souvient de ses joueurs d&apos;un lancement à l&apos;autre : pour chacun, un nom, le pays qu&apos;il défend et un grade. La fenêtre &lt;b&gt;Joueurs&lt;/b&gt; s&apos;ouvre quand vous commencez la première partie d&apos;un lancement, ou quand vous choisissez &lt;b&gt;Partie &amp;gt; Nouveau joueur...&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Choosing a player</source>
        <translation>Choisir un joueur</translation>
    </message>
    <message>
        <source>The list shows every player with name, rank and country. Select a player and press &lt;b&gt;OK&lt;/b&gt;, or double-click the row. Then pick your opponent&apos;s country on the world map.</source>
        <translation>La liste montre chaque joueur avec son nom, son grade et son pays. Sélectionnez un joueur et appuyez sur &lt;b&gt;OK&lt;/b&gt;, ou double-cliquez sur la ligne. Choisissez ensuite le pays de votre adversaire sur la carte du monde.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Cancel&lt;/b&gt; closes the dialog without choosing anyone; no game starts.</source>
        <translation>&lt;b&gt;Annuler&lt;/b&gt; ferme la fenêtre sans choisir personne ; aucune partie ne commence.</translation>
    </message>
    <message>
        <source>A new player</source>
        <translation>Un nouveau joueur</translation>
    </message>
    <message>
        <source>Select &lt;b&gt;New Player&lt;/b&gt; (the first row) and press &lt;b&gt;OK&lt;/b&gt;. Type your name (1 to 20 characters) and press &lt;b&gt;OK&lt;/b&gt; or Enter. On the world map, first click the country you want to defend, then the country of your opponent. The two countries must differ. Each country has its own enemy commander, whose name you will meet in the battle messages. You then go on to &lt;a href=&quot;#placement&quot;&gt;place your ships&lt;/a&gt;. A new player starts as a Cadet.</source>
        <translation>Sélectionnez &lt;b&gt;Nouveau joueur&lt;/b&gt; (la première ligne) et appuyez sur &lt;b&gt;OK&lt;/b&gt;. Tapez votre nom (1 à 20 caractères) et appuyez sur &lt;b&gt;OK&lt;/b&gt; ou Entrée. Sur la carte du monde, cliquez d&apos;abord sur le pays que vous voulez défendre, puis sur celui de votre adversaire. Les deux pays doivent être différents. Chaque pays a son propre commandant ennemi, dont vous lirez le nom dans les messages de la bataille. Vous passez ensuite au &lt;a href=&quot;#placement&quot;&gt;placement de vos navires&lt;/a&gt;. Un nouveau joueur commence comme Mousse.</translation>
    </message>
    <message>
        <source>The new player is saved as soon as you click the country you defend. If you then close the map without choosing an opponent, the player stays in the list, and the next &lt;b&gt;New Game&lt;/b&gt; asks only for the opponent&apos;s country.</source>
        <translation>Le nouveau joueur est enregistré dès que vous cliquez sur le pays que vous défendez. Si vous fermez ensuite la carte sans choisir d&apos;adversaire, le joueur reste dans la liste, et la &lt;b&gt;Nouvelle partie&lt;/b&gt; suivante ne demande que le pays de l&apos;adversaire.</translation>
    </message>
    <message>
        <source>Removing a player</source>
        <translation>Supprimer un joueur</translation>
    </message>
    <message>
        <source>Select the player and press &lt;b&gt;Remove&lt;/b&gt;. After you confirm, the player is removed from the list for good.</source>
        <translation>Sélectionnez le joueur et appuyez sur &lt;b&gt;Retirer&lt;/b&gt;. Après confirmation, le joueur est retiré de la liste pour de bon.</translation>
    </message>
    <message>
        <source>Ranks</source>
        <translation>Les grades</translation>
    </message>
    <message>
        <source>There are seven ranks, from the lowest: Cadet, Petty Officer, Ensign, Lieutenant, Lieutenant Commander, Captain and Admiral. Every game you win in fewer than 40 shots promotes you by one rank, and the new rank is saved at once. An Admiral has nowhere further to climb.</source>
        <translation>Il y a sept grades, du plus bas : Mousse, Second maître, Enseigne, Lieutenant, Capitaine de corvette, Capitaine et Amiral. Chaque partie gagnée en moins de 40 tirs vous fait monter d&apos;un grade, et le nouveau grade est enregistré aussitôt. Un Amiral ne peut pas monter plus haut.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;placement&quot;&gt;Placing your ships&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;placement&quot;&gt;Placer vos navires&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Before every game you place your five ships on an empty grid:</source>
        <translation>Avant chaque partie, vous placez vos cinq navires sur une grille vide :</translation>
    </message>
    <message>
        <source>Ship</source>
        <translation>Navire</translation>
    </message>
    <message>
        <source>Squares</source>
        <translation>Cases</translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation>Porte-avions</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Battleship</source>
        <translation>Cuirassé</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Cruiser</source>
        <translation>Croiseur</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Submarine</source>
        <translation>Sous-marin</translation>
    </message>
    <message>
        <source>Destroyer</source>
        <translation>Destroyer</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Click a ship in the list on the left. It follows the mouse.</source>
        <translation>Cliquez sur un navire dans la liste à gauche. Il suit la souris.</translation>
    </message>
    <message>
        <source>Press the &lt;b&gt;right&lt;/b&gt; mouse button to turn the ship between across and up-and-down.</source>
        <translation>Appuyez sur le bouton &lt;b&gt;droit&lt;/b&gt; de la souris pour tourner le navire entre horizontal et vertical.</translation>
    </message>
    <message>
        <source>Click on the grid to drop it. The ship&apos;s top-left corner snaps to the grid corner nearest the pointer. A ship that would stick out of the grid or lie over another ship is refused with a beep and stays on the mouse: move it and click again.</source>
        <translation>Cliquez sur la grille pour le poser. Le coin supérieur gauche du navire se cale sur le coin de grille le plus proche du pointeur. Un navire qui dépasserait de la grille ou chevaucherait un autre navire est refusé avec un bip et reste sur la souris : déplacez-le et cliquez de nouveau.</translation>
    </message>
    <message>
        <source>To move a ship that is already on the grid, click its picture in the list again: it leaves the grid and follows the mouse, lying across again. Ships may touch each other.</source>
        <translation>Pour déplacer un navire déjà posé sur la grille, cliquez de nouveau sur son image dans la liste : il quitte la grille et suit la souris, de nouveau horizontal. Les navires peuvent se toucher.</translation>
    </message>
    <message>
        <source>When all five ships are placed, press &lt;b&gt;OK&lt;/b&gt;. If some are still missing the game warns you: &lt;b&gt;OK&lt;/b&gt; in the warning leaves without a game, &lt;b&gt;Cancel&lt;/b&gt; lets you go on placing. &lt;b&gt;Cancel&lt;/b&gt; in the placement dialog gives up the game.</source>
        <translation>Quand les cinq navires sont placés, appuyez sur &lt;b&gt;OK&lt;/b&gt;. S&apos;il en manque, le jeu vous avertit : &lt;b&gt;OK&lt;/b&gt; dans l&apos;avertissement part sans partie, &lt;b&gt;Annuler&lt;/b&gt; vous laisse continuer le placement. &lt;b&gt;Annuler&lt;/b&gt; dans la fenêtre de placement abandonne la partie.</translation>
    </message>
    <message>
        <source>Next comes the choice of the &lt;a href=&quot;#start&quot;&gt;level and the first shot&lt;/a&gt;.</source>
        <translation>Vient ensuite le choix du &lt;a href=&quot;#start&quot;&gt;niveau et du premier tir&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;start&quot;&gt;The difficulty levels and the first shot&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;start&quot;&gt;Les niveaux et le premier tir&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Just before the battle the game asks how hard the computer should play:</source>
        <translation>Juste avant la bataille, le jeu demande avec quelle force l&apos;ordinateur doit jouer :</translation>
    </message>
    <message>
        <source>&lt;b&gt;&quot;Blessed are the meek...&quot;&lt;/b&gt; (Easy)</source>
        <translation>&lt;b&gt;« Heureux les doux... »&lt;/b&gt; (Facile)</translation>
    </message>
    <message>
        <source>The computer fires at random squares and does not follow up its hits.</source>
        <translation>L&apos;ordinateur tire sur des cases au hasard et n&apos;exploite pas ses coups au but.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&quot;No Fear...&quot;&lt;/b&gt; (Intermediate)</source>
        <translation>&lt;b&gt;« Sans peur... »&lt;/b&gt; (Moyen)</translation>
    </message>
    <message>
        <source>After a hit the computer tries the neighbouring squares and follows the line of hits until the ship sinks. This is the level at start.</source>
        <translation>Après un coup au but, l&apos;ordinateur essaie les cases voisines et suit la ligne des coups au but jusqu&apos;à ce que le navire coule. C&apos;est le niveau au départ.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&quot;Know Fear...&quot;&lt;/b&gt; (Difficult)</source>
        <translation>&lt;b&gt;« Gare à vous... »&lt;/b&gt; (Difficile)</translation>
    </message>
    <message>
        <source>As Intermediate, but the computer searches the board systematically, zone by zone, and then aims at the widest stretches of open water.</source>
        <translation>Comme Moyen, mais l&apos;ordinateur fouille la grille méthodiquement, zone par zone, puis vise les plus grandes étendues d&apos;eau libre.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&quot;Nowhere near fair...&quot;&lt;/b&gt; (Most Difficult)</source>
        <translation>&lt;b&gt;« Loin d&apos;être loyal... »&lt;/b&gt; (Très difficile)</translation>
    </message>
    <message>
        <source>As Difficult, and every few turns the computer cheats: it fires at a square that it knows holds one of your ships.</source>
        <translation>Comme Difficile, et tous les quelques tours l&apos;ordinateur triche : il tire sur une case dont il sait qu&apos;elle porte l&apos;un de vos navires.</translation>
    </message>
    <message>
        <source>Then answer &lt;i&gt;Would you like to go first?&lt;/i&gt;: &lt;b&gt;Yes&lt;/b&gt; and you fire the first shot, &lt;b&gt;No&lt;/b&gt; and the computer does. Either way the game starts.</source>
        <translation>Répondez ensuite à &lt;i&gt;Tirer le premier ?&lt;/i&gt; : &lt;b&gt;Oui&lt;/b&gt; et vous tirez le premier, &lt;b&gt;Non&lt;/b&gt; et c&apos;est l&apos;ordinateur. Dans les deux cas, la partie commence.</translation>
    </message>
    <message>
        <source>A level takes effect as soon as you click it, and it stays selected for the following games until you change it. Closing this dialog with its close box keeps the previous choice of who fires first, and the game starts all the same.</source>
        <translation>Un niveau prend effet dès que vous cliquez dessus, et il reste choisi pour les parties suivantes jusqu&apos;à ce que vous le changiez. Fermer cette fenêtre par sa case de fermeture garde le choix précédent de qui tire le premier, et la partie commence quand même.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;scores&quot;&gt;High scores&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;scores&quot;&gt;Meilleurs scores&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The game keeps the ten best wins. A score is the number of shots you needed to win, so the &lt;b&gt;fewest shots&lt;/b&gt; stand at the top. When two scores are equal, the more recent one stands first.</source>
        <translation>Le jeu garde les dix meilleures victoires. Un score est le nombre de tirs qu&apos;il vous a fallu pour gagner : les &lt;b&gt;moins de tirs&lt;/b&gt; sont en haut. À score égal, le plus récent passe devant.</translation>
    </message>
    <message>
        <source>After every game you win, your score is offered to the table. If it gets in, the game says &lt;i&gt;You made a new high score!&lt;/i&gt; and shows the table. With ten entries, a new entry pushes the last one out; a score worse than all ten does not get in.</source>
        <translation>Après chaque partie gagnée, votre score est proposé au tableau. S&apos;il y entre, le jeu dit &lt;i&gt;Nouveau record !&lt;/i&gt; et affiche le tableau. Avec dix entrées, une nouvelle entrée pousse la dernière dehors ; un score pire que les dix n&apos;y entre pas.</translation>
    </message>
    <message>
        <source>You can look at the table at any time with &lt;b&gt;View &amp;gt; High Scores&lt;/b&gt;. Each row shows the place, the score, the player&apos;s name and country.</source>
        <translation>Vous pouvez consulter le tableau à tout moment avec &lt;b&gt;Affichage &amp;gt; Meilleurs scores&lt;/b&gt;. Chaque ligne montre la place, le score, le nom et le pays du joueur.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#contents&quot;&gt;Back to the contents&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#contents&quot;&gt;Retour au sommaire&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;keys&quot;&gt;Playing from the keyboard&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;keys&quot;&gt;Jouer au clavier&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Every move of the game can be made with the keys alone.</source>
        <translation>Chaque coup du jeu peut se jouer avec le clavier seul.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Arrow keys&lt;/b&gt;</source>
        <translation>&lt;b&gt;Flèches&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Show a yellow frame on the enemy grid, then move it one square at a time. It first appears on the top-left square, or on the square you last fired at in this game, and it stops at the grid&apos;s edges.</source>
        <translation>Affichent un cadre jaune sur la grille ennemie, puis le déplacent d&apos;une case à la fois. Il apparaît d&apos;abord sur la case en haut à gauche, ou sur la dernière case où vous avez tiré dans cette partie, et il s&apos;arrête aux bords de la grille.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enter&lt;/b&gt; or &lt;b&gt;Space&lt;/b&gt;</source>
        <translation>&lt;b&gt;Entrée&lt;/b&gt; ou &lt;b&gt;Espace&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Fire at the framed square, just as a click on it would: only when it is your turn, and a square already fired at only beeps.</source>
        <translation>Tirent sur la case encadrée, exactement comme un clic : seulement quand c&apos;est votre tour, et sur une case déjà visée, seulement un bip.</translation>
    </message>
    <message>
        <source>Moving the mouse over the grid takes the frame away; the next arrow key brings it back. Between games the arrow keys and Space work the buttons as usual.</source>
        <translation>Déplacer la souris sur la grille retire le cadre ; la flèche suivante le ramène. Entre les parties, les flèches et Espace actionnent les boutons comme d&apos;habitude.</translation>
    </message>
    <message>
        <source>Hold &lt;b&gt;Alt&lt;/b&gt; and press a menu&apos;s underlined letter to open it (&lt;b&gt;Alt+G&lt;/b&gt; Game, &lt;b&gt;Alt+O&lt;/b&gt; Options, &lt;b&gt;Alt+V&lt;/b&gt; View, &lt;b&gt;Alt+T&lt;/b&gt; Technical Notes, &lt;b&gt;Alt+H&lt;/b&gt; Help), then press an item&apos;s underlined letter, or choose it with the arrow keys and Enter. &lt;b&gt;Tab&lt;/b&gt; moves between the four buttons.</source>
        <translation>Maintenez &lt;b&gt;Alt&lt;/b&gt; et appuyez sur la lettre soulignée d&apos;un menu pour l&apos;ouvrir (&lt;b&gt;Alt+P&lt;/b&gt; Partie, &lt;b&gt;Alt+O&lt;/b&gt; Options, &lt;b&gt;Alt+F&lt;/b&gt; Affichage, &lt;b&gt;Alt+T&lt;/b&gt; Notes techniques, &lt;b&gt;Alt+A&lt;/b&gt; Aide), puis sur la lettre soulignée d&apos;une commande, ou choisissez-la avec les flèches et Entrée. &lt;b&gt;Tab&lt;/b&gt; passe d&apos;un des quatre boutons à l&apos;autre.</translation>
    </message>
    <message>
        <source>Placing your ships</source>
        <translation>Placer vos navires</translation>
    </message>
    <message>
        <source>&lt;b&gt;1&lt;/b&gt; to &lt;b&gt;5&lt;/b&gt;, or &lt;b&gt;C&lt;/b&gt;, &lt;b&gt;B&lt;/b&gt;, &lt;b&gt;R&lt;/b&gt;, &lt;b&gt;S&lt;/b&gt;, &lt;b&gt;D&lt;/b&gt;</source>
        <translation>&lt;b&gt;1&lt;/b&gt; à &lt;b&gt;5&lt;/b&gt;, ou &lt;b&gt;C&lt;/b&gt;, &lt;b&gt;B&lt;/b&gt;, &lt;b&gt;R&lt;/b&gt;, &lt;b&gt;S&lt;/b&gt;, &lt;b&gt;D&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Pick up the Carrier, Battleship, Cruiser, Submarine or Destroyer. A ship already on the grid comes up where it lay; another one comes up where you last held a ship with the keys (the top-left square at first).</source>
        <translation>Prennent le porte-avions, le cuirassé, le croiseur, le sous-marin ou le destroyer (C, B, R, S, D d&apos;après leurs noms anglais). Un navire déjà sur la grille se relève là où il était ; un autre apparaît là où vous avez tenu un navire au clavier la dernière fois (au départ, la case en haut à gauche).</translation>
    </message>
    <message>
        <source>Move the ship one square, up to the grid&apos;s edges.</source>
        <translation>Déplacent le navire d&apos;une case, jusqu&apos;aux bords de la grille.</translation>
    </message>
    <message>
        <source>&lt;b&gt;R&lt;/b&gt; or the &lt;b&gt;menu key&lt;/b&gt;</source>
        <translation>&lt;b&gt;R&lt;/b&gt; ou la &lt;b&gt;touche menu&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Turn the ship you hold. (With no ship held, R picks up the Cruiser.)</source>
        <translation>Tournent le navire que vous tenez. (Sans navire en main, R prend le croiseur.)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enter&lt;/b&gt;</source>
        <translation>&lt;b&gt;Entrée&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Drop the ship. A ship that would stick out or lie over another one is refused with a beep and stays with you. With no ship held, Enter is &lt;b&gt;OK&lt;/b&gt;.</source>
        <translation>Pose le navire. Un navire qui dépasserait ou chevaucherait un autre est refusé avec un bip et reste avec vous. Sans navire en main, Entrée vaut &lt;b&gt;OK&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Escape&lt;/b&gt;</source>
        <translation>&lt;b&gt;Échap&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Put the ship you hold back in the list. With no ship held, Escape is &lt;b&gt;Cancel&lt;/b&gt;.</source>
        <translation>Remet le navire que vous tenez dans la liste. Sans navire en main, Échap vaut &lt;b&gt;Annuler&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alt+O&lt;/b&gt;, &lt;b&gt;Alt+C&lt;/b&gt; and &lt;b&gt;Alt+H&lt;/b&gt; press OK, Cancel and Help.</source>
        <translation>&lt;b&gt;Alt+O&lt;/b&gt;, &lt;b&gt;Alt+A&lt;/b&gt; et &lt;b&gt;Alt+D&lt;/b&gt; appuient sur OK, Annuler et Aide.</translation>
    </message>
    <message>
        <source>Choosing the countries</source>
        <translation>Choisir les pays</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tab&lt;/b&gt; and &lt;b&gt;Shift+Tab&lt;/b&gt; move between the twelve country buttons in the order of the map. &lt;b&gt;Left&lt;/b&gt; and &lt;b&gt;Right&lt;/b&gt; do the same, row after row, and &lt;b&gt;Up&lt;/b&gt; and &lt;b&gt;Down&lt;/b&gt; move a row up or down. &lt;b&gt;Enter&lt;/b&gt; or &lt;b&gt;Space&lt;/b&gt; chooses the country.</source>
        <translation>&lt;b&gt;Tab&lt;/b&gt; et &lt;b&gt;Maj+Tab&lt;/b&gt; passent d&apos;un des douze boutons de pays à l&apos;autre dans l&apos;ordre de la carte. &lt;b&gt;Gauche&lt;/b&gt; et &lt;b&gt;Droite&lt;/b&gt; font de même, rangée après rangée, et &lt;b&gt;Haut&lt;/b&gt; et &lt;b&gt;Bas&lt;/b&gt; montent ou descendent d&apos;une rangée. &lt;b&gt;Entrée&lt;/b&gt; ou &lt;b&gt;Espace&lt;/b&gt; choisit le pays.</translation>
    </message>
    <message>
        <source>The other windows</source>
        <translation>Les autres fenêtres</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tab&lt;/b&gt; moves between the controls, and the arrow keys choose a player in the list or a level or sound setting among the round buttons. &lt;b&gt;Enter&lt;/b&gt; presses OK (Yes in the start dialog), &lt;b&gt;Escape&lt;/b&gt; the window&apos;s cancel button (No in the start dialog, OK in the high score window), and &lt;b&gt;Alt&lt;/b&gt; with a button&apos;s underlined letter presses that button.</source>
        <translation>&lt;b&gt;Tab&lt;/b&gt; passe d&apos;une commande à l&apos;autre, et les flèches choisissent un joueur dans la liste ou un niveau ou un réglage de son parmi les boutons ronds. &lt;b&gt;Entrée&lt;/b&gt; appuie sur OK (Oui dans la fenêtre de départ), &lt;b&gt;Échap&lt;/b&gt; sur le bouton d&apos;annulation de la fenêtre (Non dans la fenêtre de départ, OK dans celle des meilleurs scores), et &lt;b&gt;Alt&lt;/b&gt; avec la lettre soulignée d&apos;un bouton appuie sur ce bouton.</translation>
    </message>
    <message>
        <source>You can also drag a ship: press the mouse button on it in the list, move it onto the grid with the button held down and let go. It drops where you let go, just as a click there would drop it; if it does not fit, it beeps and stays on the mouse.</source>
        <translation>Vous pouvez aussi faire glisser un navire : appuyez sur le bouton de la souris sur lui dans la liste, amenez-le sur la grille bouton enfoncé et relâchez. Il se pose là où vous relâchez, comme un clic à cet endroit le poserait ; s&apos;il ne rentre pas, le jeu bipe et il reste sur la souris.</translation>
    </message>
    <message>
        <source>To have the fleet placed for you, press &lt;b&gt;Random&lt;/b&gt; (or &lt;b&gt;Alt+R&lt;/b&gt;): every ship you have not placed yourself, the one you are holding too, is laid on the grid by chance, every possible arrangement being equally likely. Press it again for a new arrangement; the ships you placed yourself stay where they are. You can still move any ship afterwards as above. With all five placed by yourself there is nothing left to lay, and Random only beeps.</source>
        <translation>Pour faire placer la flotte à votre place, appuyez sur &lt;b&gt;Hasard&lt;/b&gt; (ou &lt;b&gt;Alt+H&lt;/b&gt;) : chaque navire que vous n&apos;avez pas placé vous-même, y compris celui que vous tenez, est posé sur la grille au hasard, chaque disposition possible étant également probable. Appuyez de nouveau pour une nouvelle disposition ; les navires que vous avez placés vous-même restent où ils sont. Vous pouvez ensuite déplacer n&apos;importe quel navire comme plus haut. Si vous avez placé les cinq vous-même, il ne reste rien à poser et Hasard ne fait que biper.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alt+R&lt;/b&gt; presses Random, which places the ships you have not placed yourself.</source>
        <translation>&lt;b&gt;Alt+H&lt;/b&gt; appuie sur Hasard, qui place les navires que vous n&apos;avez pas placés vous-même.</translation>
    </message>
    <message>
        <source>To erase the whole table, press the &lt;b&gt;Scores&lt;/b&gt; button and confirm. This cannot be undone. &lt;b&gt;OK&lt;/b&gt; or Escape closes the window.</source>
        <translation>Pour effacer tout le tableau, appuyez sur le bouton &lt;b&gt;Effacer&lt;/b&gt; et confirmez. C&apos;est irréversible. &lt;b&gt;OK&lt;/b&gt; ou Échap ferme la fenêtre.</translation>
    </message>
    <message>
        <source>With &lt;b&gt;Ships May Not Touch&lt;/b&gt; checked in the &lt;b&gt;Options&lt;/b&gt; menu, no two ships may lie next to each other, side by side, end to end or even corner to corner: a ship dropped next to another is refused with a beep, as one lying over another is, and the message under the grid says why. &lt;b&gt;Random&lt;/b&gt; keeps the rule too, and beeps if the ships you placed leave the others no room.</source>
        <translation>Quand &lt;b&gt;Les navires ne se touchent pas&lt;/b&gt; est coché dans le menu &lt;b&gt;Options&lt;/b&gt;, aucun navire ne peut se trouver à côté d&apos;un autre, ni bord à bord, ni bout à bout, ni même coin contre coin : un navire posé à côté d&apos;un autre est refusé avec un bip, comme un navire posé sur un autre, et le message sous la grille en donne la raison. &lt;b&gt;Hasard&lt;/b&gt; respecte aussi la règle et émet un bip si les navires que vous avez placés ne laissent pas de place aux autres.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&quot;Fair, but merciless...&quot;&lt;/b&gt; (Expert, plays fair)</source>
        <translation>&lt;b&gt;« Loyal, mais sans pitié... »&lt;/b&gt; (Expert, joue loyal)</translation>
    </message>
    <message>
        <source>The computer never looks at your board. Before every shot it considers every way your fleet could lie that fits what its shots have shown so far (each miss, each hit, and which ship each sinking shot sank) and fires at the square most likely to hold a ship. Unlike &quot;Nowhere near fair...&quot;, it never peeks.</source>
        <translation>L&apos;ordinateur ne regarde jamais votre grille. Avant chaque tir, il envisage toutes les positions de votre flotte compatibles avec ce que ses tirs ont montré jusque-là (chaque tir manqué, chaque touche et le navire coulé par chaque tir qui coule) et tire sur la case la plus susceptible d&apos;abriter un navire. Contrairement à « Loin d&apos;être loyal... », il ne triche jamais.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&quot;I have studied you...&quot;&lt;/b&gt; (Strongest fair level)</source>
        <translation>&lt;b&gt;« Je vous ai étudié... »&lt;/b&gt; (Le plus fort des loyaux)</translation>
    </message>
    <message>
        <source>As Expert, and it also remembers how you placed your fleet in your finished games (it sees your fleet at GAME OVER, as you see it): where you like your ships, whether you let them touch, whether you lay the same fleet again. What a few games show counts for little, so against a player who places at random it plays as Expert, and against a player with habits it finds the fleet sooner. The strongest level that plays fair. Each player&apos;s record is kept apart and removed with the player.</source>
        <translation>Comme Expert, et il retient en plus comment vous avez placé votre flotte lors de vos parties terminées (il voit votre flotte au GAME OVER, comme vous la voyez) : où vous aimez mettre vos navires, si vous les laissez se toucher, si vous reprenez la même flotte. Ce que montrent quelques parties compte peu : face à un joueur qui place au hasard, il joue comme Expert, et face à un joueur qui a ses habitudes, il trouve la flotte plus tôt. Le niveau le plus fort qui joue loyalement. Chaque joueur a son propre relevé, supprimé avec le joueur.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ships May Not Touch&lt;/b&gt; in the &lt;b&gt;Options&lt;/b&gt; menu is the rule that no two ships lie next to each other, not even at a corner. It holds for your fleet, for &lt;b&gt;Random&lt;/b&gt; and for the computer&apos;s fleet at every level, and the two fair levels know it. It stays as you set it for the following games; a change takes effect with the next game.</source>
        <translation>&lt;b&gt;Les navires ne se touchent pas&lt;/b&gt;, dans le menu &lt;b&gt;Options&lt;/b&gt;, est la règle selon laquelle aucun navire ne se trouve à côté d&apos;un autre, pas même par un coin. Elle vaut pour votre flotte, pour &lt;b&gt;Hasard&lt;/b&gt; et pour la flotte de l&apos;ordinateur à tous les niveaux, et les deux niveaux loyaux la connaissent. Elle reste telle que vous la réglez pour les parties suivantes ; un changement prend effet à la partie suivante.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#network&quot;&gt;Playing a friend across the network&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#network&quot;&gt;Jouer contre un ami en réseau&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;network&quot;&gt;Playing a friend across the network&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;network&quot;&gt;Jouer contre un ami en réseau&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Choose &lt;b&gt;Game &amp;gt; Network Game...&lt;/b&gt; on both computers. One player hosts, the other joins.</source>
        <translation>Choisissez &lt;b&gt;Partie &amp;gt; Partie en réseau...&lt;/b&gt; sur les deux ordinateurs. Un joueur héberge la partie, l&apos;autre la rejoint.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Host a game&lt;/b&gt;: keep the port or type another, then press &lt;b&gt;Start hosting&lt;/b&gt;. The window shows this computer&apos;s addresses; the game is also announced on the local network. Wait for the other player.</source>
        <translation>&lt;b&gt;Héberger&lt;/b&gt; : gardez le port ou tapez-en un autre, puis appuyez sur &lt;b&gt;Héberger la partie&lt;/b&gt;. La fenêtre montre les adresses de cet ordinateur ; la partie est aussi annoncée sur le réseau local. Attendez l&apos;autre joueur.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Join a game&lt;/b&gt;: the games hosted on the local network appear in the list; pick one and press &lt;b&gt;Connect&lt;/b&gt;. If the list is empty (the window says why), type the host&apos;s name or address and the port it shows.</source>
        <translation>&lt;b&gt;Rejoindre&lt;/b&gt; : les parties hébergées sur le réseau local apparaissent dans la liste ; choisissez-en une et appuyez sur &lt;b&gt;Se connecter&lt;/b&gt;. Si la liste est vide (la fenêtre dit pourquoi), tapez le nom ou l&apos;adresse de l&apos;hôte et le port qu&apos;il affiche.</translation>
    </message>
    <message>
        <source>Both screens then show a code of six digits. Read it to each other. Press &lt;b&gt;Same code&lt;/b&gt; only when both codes are the same. A different code means that another computer stands between you and could read or change the game: press &lt;b&gt;Different code&lt;/b&gt;, and no game is played.</source>
        <translation>Les deux écrans montrent alors un code de six chiffres. Lisez-le l&apos;un à l&apos;autre. N&apos;appuyez sur &lt;b&gt;Même code&lt;/b&gt; que si les deux codes sont identiques. Un code différent signifie qu&apos;un autre ordinateur se trouve entre vous et pourrait lire ou modifier la partie : appuyez sur &lt;b&gt;Code différent&lt;/b&gt;, et aucune partie n&apos;a lieu.</translation>
    </message>
    <message>
        <source>Then place your fleet as usual. The host answers &lt;i&gt;Would you like to go first?&lt;/i&gt; with &lt;b&gt;Yes&lt;/b&gt;, &lt;b&gt;No&lt;/b&gt; or &lt;b&gt;Fair draw&lt;/b&gt;, where chance decides and neither computer can steer it; the other player is told. The battle runs as against the computer.</source>
        <translation>Placez ensuite votre flotte comme d&apos;habitude. L&apos;hôte répond à &lt;i&gt;Tirer le premier ?&lt;/i&gt; par &lt;b&gt;Oui&lt;/b&gt;, &lt;b&gt;Non&lt;/b&gt; ou &lt;b&gt;Tirage équitable&lt;/b&gt;, où le hasard décide sans qu&apos;aucun ordinateur puisse l&apos;influencer ; l&apos;autre joueur en est informé. La bataille se déroule comme contre l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>Nobody can cheat unseen: before the first shot each computer seals its fleet, and at GAME OVER both fleets are shown and every answer is checked. A false answer or an illegal fleet is shown in plain words, and the game counts for nobody. Only fair games count, in a tally of their own; they never enter the high score table.</source>
        <translation>Personne ne peut tricher sans être vu : avant le premier tir chaque ordinateur scelle sa flotte, et à GAME OVER les deux flottes sont montrées et chaque réponse est vérifiée. Une fausse réponse ou une flotte irrégulière est signalée en toutes lettres, et la partie ne compte pour personne. Seules les parties loyales comptent, dans un bilan à part ; elles n&apos;entrent jamais dans le tableau des meilleurs scores.</translation>
    </message>
    <message>
        <source>If the connection drops, the game waits a minute for it to come back and then goes on by itself; otherwise it ends without a result.</source>
        <translation>Si la connexion est coupée, la partie attend une minute qu&apos;elle revienne puis continue d&apos;elle-même ; sinon elle se termine sans résultat.</translation>
    </message>
    <message>
        <source>&lt;b&gt;H&lt;/b&gt;</source>
        <translation>&lt;b&gt;H&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Read your own board: the keys go to it, on the square the enemy fired at last, and the arrow keys move from square to square, each told by a screen reader. &lt;b&gt;H&lt;/b&gt; or &lt;b&gt;Escape&lt;/b&gt; goes back to the enemy grid, with the frame where you left it.</source>
        <translation>Lire votre propre plateau : les touches y passent, sur la case où l&apos;ennemi a tiré en dernier, et les flèches vont de case en case, chacune annoncée par le lecteur d&apos;écran. &lt;b&gt;H&lt;/b&gt; ou &lt;b&gt;Échap&lt;/b&gt; ramène à la grille ennemie, avec le cadre là où vous l&apos;aviez laissé.</translation>
    </message>
    <message>
        <source>The list of &lt;b&gt;Topics&lt;/b&gt; beside this text leads to each part of the help, and &lt;b&gt;Alt+K&lt;/b&gt; goes straight to &lt;a href=&quot;#keys&quot;&gt;playing from the keyboard&lt;/a&gt;, where the keys of this window are told too.</source>
        <translation>La liste des &lt;b&gt;Thèmes&lt;/b&gt; à côté de ce texte mène à chaque partie de l&apos;aide, et &lt;b&gt;Alt+O&lt;/b&gt; va directement à &lt;a href=&quot;#keys&quot;&gt;jouer au clavier&lt;/a&gt;, où les touches de cette fenêtre sont aussi décrites.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help &amp;gt; Keys&lt;/b&gt;</source>
        <translation>&lt;b&gt;Aide &amp;gt; Touches&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Opens this help at &lt;a href=&quot;#keys&quot;&gt;playing from the keyboard&lt;/a&gt;.</source>
        <translation>Ouvre cette aide à &lt;a href=&quot;#keys&quot;&gt;jouer au clavier&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Reading this help</source>
        <translation>Lire cette aide</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alt+T&lt;/b&gt;</source>
        <translation>&lt;b&gt;Alt+T&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Go to the list of topics. &lt;b&gt;Up&lt;/b&gt; and &lt;b&gt;Down&lt;/b&gt; choose a topic and show it; &lt;b&gt;Enter&lt;/b&gt; goes on to read it.</source>
        <translation>Aller à la liste des thèmes. &lt;b&gt;Haut&lt;/b&gt; et &lt;b&gt;Bas&lt;/b&gt; choisissent un thème et l&apos;affichent ; &lt;b&gt;Entrée&lt;/b&gt; passe à sa lecture.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl+Down&lt;/b&gt;, &lt;b&gt;Ctrl+Up&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ctrl+Bas&lt;/b&gt;, &lt;b&gt;Ctrl+Haut&lt;/b&gt;</translation>
    </message>
    <message>
        <source>In the text, go to the next or the previous topic. The arrow keys read the text line by line.</source>
        <translation>Dans le texte, aller au thème suivant ou précédent. Les flèches lisent le texte ligne par ligne.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alt+K&lt;/b&gt;, &lt;b&gt;Alt+N&lt;/b&gt;, &lt;b&gt;Alt+B&lt;/b&gt;</source>
        <translation>&lt;b&gt;Alt+O&lt;/b&gt;, &lt;b&gt;Alt+S&lt;/b&gt;, &lt;b&gt;Alt+R&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Go to this chapter, to the contents, or back to where you were.</source>
        <translation>Aller à ce chapitre, au sommaire, ou revenir là où vous étiez.</translation>
    </message>
    <message>
        <source>Close the help.</source>
        <translation>Fermer l&apos;aide.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Brinefall Sea Help</source>
        <translation>Aide de Brinefall Sea</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Co&amp;ntents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>Cannot open the help file %1: %2.</source>
        <translation>Impossible d&apos;ouvrir le fichier d&apos;aide %1 : %2.</translation>
    </message>
    <message>
        <source>&amp;Topics</source>
        <translation>&amp;Thèmes</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Thèmes</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>T&amp;ouches</translation>
    </message>
</context>
<context>
    <name>HighScoreForm</name>
    <message>
        <source>High Scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Place   Score       Name                                       Country</source>
        <extracomment>The column headings, each at the left edge of its column below: spaces line them up.</extracomment>
        <translation>Place   Score       Nom                                        Pays</translation>
    </message>
    <message>
        <source>&amp;Scores</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently erase all high scores?</source>
        <translation>Voulez-vous vraiment effacer définitivement tous les meilleurs scores ?</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4 shots</source>
        <extracomment>A row of the table as a screen reader says it: its place, name, country and score.</extracomment>
        <translation>%1, %2, %3, %4 tirs</translation>
    </message>
</context>
<context>
    <name>HomeBoard</name>
    <message>
        <source>Your fleet</source>
        <translation>Votre flotte</translation>
    </message>
    <message>
        <source>open water</source>
        <translation>eau libre</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>miss</source>
        <translation>raté</translation>
    </message>
    <message>
        <source>hit</source>
        <translation>touché</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Your ships and the opponent&apos;s shots at them. The arrow keys move, H goes back to the target grid.</source>
        <translation>Vos navires et les tirs de l&apos;adversaire sur eux. Les flèches déplacent, H ramène à la grille de tir.</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Brinefall Sea cannot find the folder for your players and high scores: neither XDG_DATA_HOME nor HOME is set.</source>
        <translation>Brinefall Sea ne trouve pas le dossier de vos joueurs et de vos scores : ni XDG_DATA_HOME ni HOME n&apos;est défini.</translation>
    </message>
    <message>
        <source>Brinefall Sea keeps your players and high scores in the folder

%1

but that is a file, not a folder.</source>
        <translation>Brinefall Sea garde vos joueurs et vos scores dans le dossier

%1

mais c&apos;est un fichier, pas un dossier.</translation>
    </message>
    <message>
        <source>Brinefall Sea keeps your players and high scores in the folder

%1

but it cannot make that folder: %2.</source>
        <translation>Brinefall Sea garde vos joueurs et vos scores dans le dossier

%1

mais ne peut pas créer ce dossier : %2.</translation>
    </message>
    <message>
        <source>Brinefall Sea keeps your players and high scores in the folder

%1

but it may not open that folder: Permission denied.</source>
        <translation>Brinefall Sea garde vos joueurs et vos scores dans le dossier

%1

mais n&apos;a pas le droit d&apos;ouvrir ce dossier : permission refusée.</translation>
    </message>
    <message>
        <source>Brinefall Sea keeps your players and high scores in the folder

%1

but that folder is read-only.</source>
        <translation>Brinefall Sea garde vos joueurs et vos scores dans le dossier

%1

mais ce dossier est en lecture seule.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>GAME</source>
        <translation>FIN DE</translation>
    </message>
    <message>
        <source>OVER</source>
        <translation>PARTIE</translation>
    </message>
    <message>
        <source>Sinks:</source>
        <translation>Coulés :</translation>
    </message>
    <message>
        <source>Hits:</source>
        <translation>Touchés :</translation>
    </message>
    <message>
        <source>Misses:</source>
        <translation>Ratés :</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Score :</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Player Profile</source>
        <translation>Profil du joueur</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Brinefall Sea...</source>
        <translation>Brinefall Sea...</translation>
    </message>
    <message>
        <source>There Is No Substitute.</source>
        <translation>Rien ne le remplace.</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouvelle</translation>
    </message>
    <message>
        <source>New &amp;Player…</source>
        <translation>Nouveau &amp;joueur…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Sound…</source>
        <translation>&amp;Son…</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>&amp;Animations</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>A&amp;ffichage</translation>
    </message>
    <message>
        <source>&amp;Player Profile</source>
        <translation>&amp;Profil du joueur</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Meilleurs scores</translation>
    </message>
    <message>
        <source>&amp;Technical Notes</source>
        <translation>Notes &amp;techniques</translation>
    </message>
    <message>
        <source>&amp;Carrier</source>
        <translation>&amp;Porte-avions</translation>
    </message>
    <message>
        <source>&amp;BattleShip</source>
        <translation>&amp;Cuirassé</translation>
    </message>
    <message>
        <source>C&amp;ruiser</source>
        <translation>C&amp;roiseur</translation>
    </message>
    <message>
        <source>&amp;Submarine</source>
        <translation>&amp;Sous-marin</translation>
    </message>
    <message>
        <source>&amp;Destroyer</source>
        <translation>&amp;Destroyer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;About…</source>
        <translation>À &amp;propos…</translation>
    </message>
    <message>
        <source>Brinefall Sea</source>
        <translation>Brinefall Sea</translation>
    </message>
    <message>
        <source>Your officer</source>
        <translation>Votre officier</translation>
    </message>
    <message>
        <source>The opponent&apos;s admiral</source>
        <translation>L&apos;amiral adverse</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Your sinks: %1</source>
        <translation>Navires coulés par vous : %1</translation>
    </message>
    <message>
        <source>Your hits: %1</source>
        <translation>Vos coups au but : %1</translation>
    </message>
    <message>
        <source>Your misses: %1</source>
        <translation>Vos tirs ratés : %1</translation>
    </message>
    <message>
        <source>Your score: %1</source>
        <translation>Votre score : %1</translation>
    </message>
    <message>
        <source>Opponent&apos;s sinks: %1</source>
        <translation>Navires coulés par l&apos;adversaire : %1</translation>
    </message>
    <message>
        <source>Opponent&apos;s hits: %1</source>
        <translation>Coups au but de l&apos;adversaire : %1</translation>
    </message>
    <message>
        <source>Opponent&apos;s misses: %1</source>
        <translation>Tirs ratés de l&apos;adversaire : %1</translation>
    </message>
    <message>
        <source>Opponent&apos;s score: %1</source>
        <translation>Score de l&apos;adversaire : %1</translation>
    </message>
    <message>
        <source>GAME OVER. Your score: %1.</source>
        <translation>FIN DE PARTIE. Votre score : %1.</translation>
    </message>
    <message>
        <source>Ne&amp;twork Game…</source>
        <translation>Partie en &amp;réseau…</translation>
    </message>
    <message>
        <source>Carrier afloat</source>
        <translation>Porte-avions à flot</translation>
    </message>
    <message>
        <source>BattleShip afloat</source>
        <translation>Cuirassé à flot</translation>
    </message>
    <message>
        <source>Cruiser afloat</source>
        <translation>Croiseur à flot</translation>
    </message>
    <message>
        <source>Submarine afloat</source>
        <translation>Sous-marin à flot</translation>
    </message>
    <message>
        <source>Destroyer afloat</source>
        <translation>Destroyer à flot</translation>
    </message>
    <message>
        <source>Carrier sunk</source>
        <translation>Porte-avions coulé</translation>
    </message>
    <message>
        <source>BattleShip sunk</source>
        <translation>Cuirassé coulé</translation>
    </message>
    <message>
        <source>Cruiser sunk</source>
        <translation>Croiseur coulé</translation>
    </message>
    <message>
        <source>Submarine sunk</source>
        <translation>Sous-marin coulé</translation>
    </message>
    <message>
        <source>Destroyer sunk</source>
        <translation>Destroyer coulé</translation>
    </message>
    <message>
        <source>Enemy fleet: %1</source>
        <translation>Flotte ennemie : %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Ships May Not &amp;Touch</source>
        <translation>Les navires ne se &amp;touchent pas</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Touches</translation>
    </message>
    <message>
        <source>Ready.</source>
        <extracomment>Heard through a screen reader when the player may fire again after the opponent&apos;s hit: one word.</extracomment>
        <translation>Prêt.</translation>
    </message>
</context>
<context>
    <name>Media</name>
    <message>
        <source>Cannot open the clip %1: %2</source>
        <translation>Impossible d&apos;ouvrir le film %1 : %2</translation>
    </message>
    <message>
        <source>the video libraries cannot be loaded: %1.</source>
        <translation>les bibliothèques vidéo ne peuvent pas être chargées : %1.</translation>
    </message>
    <message>
        <source>no picture could be decoded.</source>
        <translation>aucune image n&apos;a pu être décodée.</translation>
    </message>
    <message>
        <source>the video libraries lack %1</source>
        <translation>il manque %1 aux bibliothèques vidéo</translation>
    </message>
    <message>
        <source>Cannot load the picture %1: %2.</source>
        <translation>Impossible de charger l&apos;image %1 : %2.</translation>
    </message>
    <message>
        <source>Cannot open the sound file %1: %2.</source>
        <translation>Impossible d&apos;ouvrir le fichier son %1 : %2.</translation>
    </message>
    <message>
        <source>Cannot open the sound output: %1.</source>
        <translation>Impossible d&apos;ouvrir la sortie son : %1.</translation>
    </message>
    <message>
        <source>its pictures are %1 x %2, larger than any clip of the game.</source>
        <translation>ses images font %1 x %2, plus que n&apos;importe quel film du jeu.</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Waiting for another copy of Brinefall Sea to finish saving...</source>
        <translation>En attente d&apos;une autre copie de Brinefall Sea qui finit d&apos;enregistrer...</translation>
    </message>
</context>
<context>
    <name>NameDlg</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Entrez votre nom :</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message>
        <source>it holds no key and certificate that belong together</source>
        <translation>il ne contient pas de clé et de certificat qui vont ensemble</translation>
    </message>
    <message>
        <source>the encryption library could not make a key</source>
        <translation>la bibliothèque de chiffrement n&apos;a pas pu créer de clé</translation>
    </message>
    <message>
        <source>the counts of record %1 are not whole numbers</source>
        <translation>les nombres de l&apos;entrée %1 ne sont pas des entiers</translation>
    </message>
    <message>
        <source>The other computer does not answer.</source>
        <translation>L&apos;autre ordinateur ne répond pas.</translation>
    </message>
    <message>
        <source>The other computer is not the one this game started with.</source>
        <translation>L&apos;autre ordinateur n&apos;est pas celui avec lequel la partie a commencé.</translation>
    </message>
    <message>
        <source>The %1 lies neither across nor down.</source>
        <translation>%1 n’est placé ni à l’horizontale ni à la verticale.</translation>
    </message>
    <message>
        <source>The %1 lies partly off the board.</source>
        <translation>%1 dépasse du plateau.</translation>
    </message>
    <message>
        <source>The %1 and the %2 share the cell %3.</source>
        <translation>%1 et %2 occupent tous deux la case %3.</translation>
    </message>
    <message>
        <source>%1 said the shot at %2 hit a ship, but it fell into open water.</source>
        <translation>%1 a annoncé que le tir en %2 avait touché un navire, mais il est tombé à l’eau.</translation>
    </message>
    <message>
        <source>%1 said the shot at %2 missed, but it hit their %3.</source>
        <translation>%1 a annoncé le tir en %2 comme manqué, mais il a touché : %3.</translation>
    </message>
    <message>
        <source>%1 said the shot at %2 sank their %3, but it only hit their %4.</source>
        <translation>%1 a annoncé que le tir en %2 avait coulé : %3. Il a seulement touché : %4.</translation>
    </message>
    <message>
        <source>%1 said the shot at %2 only hit a ship, but it sank their %3.</source>
        <translation>%1 a annoncé que le tir en %2 avait seulement touché un navire, mais il a coulé : %3.</translation>
    </message>
    <message>
        <source>%1 said the shot at %2 sank their %3, but it sank their %4.</source>
        <translation>%1 a annoncé que le tir en %2 avait coulé : %3. Il a coulé en réalité : %4.</translation>
    </message>
    <message>
        <source>The game ends without a result.</source>
        <translation>La partie se termine sans résultat.</translation>
    </message>
    <message>
        <source>The other player</source>
        <translation>L’autre joueur</translation>
    </message>
    <message>
        <source>The other copy of the game speaks version %1 of the network game, this copy version %2. Both players need the same version of the game.</source>
        <translation>Le jeu de l’autre côté parle la version %1 du jeu en réseau, celui-ci la version %2. Les deux joueurs ont besoin de la même version du jeu.</translation>
    </message>
    <message>
        <source>The connection did not come back within a minute.</source>
        <translation>La connexion n’est pas revenue dans la minute.</translation>
    </message>
    <message>
        <source>The other copy of the game stopped answering.</source>
        <translation>Le jeu de l’autre côté ne répond plus.</translation>
    </message>
    <message>
        <source>The connection to the other copy of the game was lost.</source>
        <translation>La connexion avec le jeu de l’autre côté a été perdue.</translation>
    </message>
    <message>
        <source>The other copy of the game sent a message that cannot be read.</source>
        <translation>Le jeu de l’autre côté a envoyé un message illisible.</translation>
    </message>
    <message>
        <source>The other copy of the game sent a message longer than 64 KiB.</source>
        <translation>Le jeu de l’autre côté a envoyé un message de plus de 64 Kio.</translation>
    </message>
    <message>
        <source>The other copy of the game sent a message out of order.</source>
        <translation>Le jeu de l’autre côté a envoyé un message hors de son ordre.</translation>
    </message>
    <message>
        <source>The other copy of the game fired out of turn.</source>
        <translation>Le jeu de l’autre côté a tiré hors de son tour.</translation>
    </message>
    <message>
        <source>The other copy of the game answered a shot that was never fired.</source>
        <translation>Le jeu de l’autre côté a répondu à un tir qui n’a jamais été tiré.</translation>
    </message>
    <message>
        <source>The other copy of the game went on playing after GAME OVER.</source>
        <translation>Le jeu de l’autre côté a continué à jouer après GAME OVER.</translation>
    </message>
    <message>
        <source>The other copy of the game sent messages too fast.</source>
        <translation>Le jeu de l’autre côté a envoyé des messages trop vite.</translation>
    </message>
    <message>
        <source>The other copy of the game skipped or repeated a message.</source>
        <translation>Le jeu de l’autre côté a sauté ou répété un message.</translation>
    </message>
    <message>
        <source>The other copy of the game fired at a cell it had fired at before.</source>
        <translation>Le jeu de l’autre côté a tiré sur une case déjà visée.</translation>
    </message>
    <message>
        <source>The other copy of the game changed its part of the code after it had promised it.</source>
        <translation>Le jeu de l’autre côté a changé sa part du code après s’y être engagé.</translation>
    </message>
    <message>
        <source>The other copy of the game tried to resume another game.</source>
        <translation>Le jeu de l’autre côté a tenté de reprendre une autre partie.</translation>
    </message>
    <message>
        <source>The game counts for nobody.</source>
        <translation>La partie ne compte pour personne.</translation>
    </message>
    <message>
        <source>%1 left before showing their fleet.</source>
        <translation>%1 est parti(e) sans montrer sa flotte.</translation>
    </message>
    <message>
        <source>%1 left the game.</source>
        <translation>%1 a quitté la partie.</translation>
    </message>
    <message>
        <source>The other copy of the game speaks another version of the network game. Both players need the same version of the game.</source>
        <translation>Le jeu de l’autre côté parle une autre version du jeu en réseau. Les deux joueurs ont besoin de la même version du jeu.</translation>
    </message>
    <message>
        <source>The other copy of the game found fault with this copy&apos;s messages.</source>
        <translation>Le jeu de l’autre côté a trouvé une faute dans les messages de ce jeu-ci.</translation>
    </message>
    <message>
        <source>The codes differ: no game was started.</source>
        <translation>Les codes diffèrent : aucune partie n’a commencé.</translation>
    </message>
    <message>
        <source>%1 saw another code on their screen: someone may be listening in between. No game was started.</source>
        <translation>%1 a vu un autre code sur son écran : quelqu’un écoute peut-être entre vous. Aucune partie n’a commencé.</translation>
    </message>
    <message>
        <source>%1&apos;s draw for the first turn is not the one they had promised.</source>
        <translation>Le tirage de %1 pour le premier tour n’est pas celui promis.</translation>
    </message>
    <message>
        <source>%1 said the shot at %2 sank a ship they had lost before.</source>
        <translation>%1 a annoncé que le tir en %2 avait coulé un navire déjà perdu.</translation>
    </message>
    <message>
        <source>%1&apos;s answers up to the shot at %2 cannot all be true of any fleet.</source>
        <translation>Les réponses de %1 jusqu’au tir en %2 ne peuvent pas toutes être vraies pour aucune flotte.</translation>
    </message>
    <message>
        <source>The fleet %1 showed at the end is not the one they had committed to.</source>
        <translation>La flotte que %1 a montrée à la fin n’est pas celle à laquelle il ou elle s’était engagé(e).</translation>
    </message>
    <message>
        <source>%1&apos;s fleet breaks the placement rules: %2</source>
        <translation>La flotte de %1 enfreint les règles de placement : %2</translation>
    </message>
    <message>
        <source>The other computer closed the connection.</source>
        <translation>L&apos;autre ordinateur a fermé la connexion.</translation>
    </message>
</context>
<context>
    <name>NetworkDlg</name>
    <message>
        <source>Network Game</source>
        <translation>Partie en réseau</translation>
    </message>
    <message>
        <source>H&amp;ost a game</source>
        <translation>&amp;Héberger</translation>
    </message>
    <message>
        <source>&amp;Join a game</source>
        <translation>&amp;Rejoindre</translation>
    </message>
    <message>
        <source>Host or join</source>
        <translation>Héberger ou rejoindre</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port :</translation>
    </message>
    <message>
        <source>&amp;Start hosting</source>
        <translation>Héberger la parti&amp;e</translation>
    </message>
    <message>
        <source>The other player joins at one of this computer&apos;s addresses:</source>
        <translation>L&apos;autre joueur se connecte à l&apos;une des adresses de cet ordinateur :</translation>
    </message>
    <message>
        <source>&amp;Games on the local network:</source>
        <translation>Parties du réseau &amp;local :</translation>
    </message>
    <message>
        <source>Host &amp;name or address:</source>
        <translation>&amp;Nom ou adresse de l&apos;hôte :</translation>
    </message>
    <message>
        <source>Po&amp;rt:</source>
        <translation>P&amp;ort :</translation>
    </message>
    <message>
        <source>Conn&amp;ect</source>
        <translation>&amp;Se connecter</translation>
    </message>
    <message>
        <source>The code of this game:</source>
        <translation>Le code de cette partie :</translation>
    </message>
    <message>
        <source>Sa&amp;me code</source>
        <translation>&amp;Même code</translation>
    </message>
    <message>
        <source>&amp;Different code</source>
        <translation>Code &amp;différent</translation>
    </message>
    <message>
        <source>(none: this computer is on no network)</source>
        <translation>(aucune : cet ordinateur n&apos;est sur aucun réseau)</translation>
    </message>
    <message>
        <source>Does %1&apos;s screen show the same code? Read it to each other.</source>
        <translation>L&apos;écran de %1 montre-t-il le même code ? Lisez-le l&apos;un à l&apos;autre.</translation>
    </message>
    <message>
        <source>Waiting for %1 to answer…</source>
        <translation>En attente de la réponse de %1…</translation>
    </message>
    <message>
        <source>%1 (%2, port %3)</source>
        <translation>%1 (%2, port %3)</translation>
    </message>
    <message>
        <source>Type the other computer&apos;s address below.</source>
        <translation>Tapez ci-dessous l&apos;adresse de l&apos;autre ordinateur.</translation>
    </message>
    <message>
        <source>No game found yet. Games hosted on this network appear here.</source>
        <translation>Aucune partie trouvée pour l&apos;instant. Les parties hébergées sur ce réseau apparaissent ici.</translation>
    </message>
    <message>
        <source>Type the other computer&apos;s name or address first.</source>
        <translation>Tapez d&apos;abord le nom ou l&apos;adresse de l&apos;autre ordinateur.</translation>
    </message>
</context>
<context>
    <name>NetworkPlay</name>
    <message>
        <source>the other player</source>
        <translation>l&apos;autre joueur</translation>
    </message>
    <message>
        <source>Leave the game in progress to play across the network?</source>
        <translation>Quitter la partie en cours pour jouer en réseau ?</translation>
    </message>
    <message>
        <source>This computer cannot host a game on port %1: %2</source>
        <translation>Cet ordinateur ne peut pas héberger de partie sur le port %1 : %2</translation>
    </message>
    <message>
        <source>Waiting for the other player to join on port %1.</source>
        <translation>En attente de l&apos;autre joueur sur le port %1.</translation>
    </message>
    <message>
        <source>Connecting to %1, port %2…</source>
        <translation>Connexion à %1, port %2…</translation>
    </message>
    <message>
        <source>Could not reach %1: %2</source>
        <translation>Impossible de joindre %1 : %2</translation>
    </message>
    <message>
        <source>The fair draw says: you fire first.</source>
        <translation>Le tirage équitable dit : vous tirez le premier.</translation>
    </message>
    <message>
        <source>The fair draw says: %1 fires first.</source>
        <translation>Le tirage équitable dit : %1 tire le premier.</translation>
    </message>
    <message>
        <source>%1 lets you fire first.</source>
        <translation>%1 vous laisse tirer le premier.</translation>
    </message>
    <message>
        <source>%1 chose to fire first.</source>
        <translation>%1 a choisi de tirer le premier.</translation>
    </message>
    <message>
        <source>The connection to %1 is lost: %2
The game waits up to a minute for it to come back.</source>
        <translation>La connexion avec %1 est perdue : %2
La partie attend jusqu&apos;à une minute qu&apos;elle revienne.</translation>
    </message>
    <message>
        <source>&amp;Leave the Game</source>
        <translation>&amp;Quitter la partie</translation>
    </message>
    <message>
        <source>The game ends without a result.</source>
        <translation>La partie se termine sans résultat.</translation>
    </message>
    <message>
        <source>The enemy is placing ships…</source>
        <translation>L&apos;ennemi place ses navires…</translation>
    </message>
</context>
<context>
    <name>Opponents</name>
    <message>
        <source>Cadet</source>
        <translation>Mousse</translation>
    </message>
    <message>
        <source>Petty Officer</source>
        <translation>Second maître</translation>
    </message>
    <message>
        <source>Ensign</source>
        <translation>Enseigne</translation>
    </message>
    <message>
        <source>Lieutenant</source>
        <translation>Lieutenant</translation>
    </message>
    <message>
        <source>Lieutenant Commander</source>
        <translation>Cap. de corvette</translation>
    </message>
    <message>
        <source>Captain</source>
        <translation>Capitaine</translation>
    </message>
    <message>
        <source>Admiral</source>
        <translation>Amiral</translation>
    </message>
    <message>
        <source>Commodore</source>
        <translation>Commodore</translation>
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
        <translation>%1 doit valoir 1, 2 ou 3, pas « %2 »</translation>
    </message>
    <message>
        <source>--scale needs a value: 1, 2 or 3</source>
        <translation>--scale attend une valeur : 1, 2 ou 3</translation>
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
        <translation>Usage : brinefall-sea [--scale N]
Une bataille navale contre l&apos;ordinateur.

  --scale N  affiche la fenêtre N fois plus grande (N = 1, 2 ou 3), avec des
             images dessinées pour cette taille ; aussi lu dans BRINEFALL_SCALE.
             Sans elle, le jeu suit le facteur d&apos;échelle du bureau. Sous
             Wayland, le facteur du compositeur reste, et N le multiplie.
  --help     affiche cette aide et quitte
</translation>
    </message>
    <message>
        <source>At scale %1 the window (%2) does not fit on this screen (%3); choose a smaller scale.</source>
        <translation>À l&apos;échelle %1, la fenêtre (%2) ne tient pas sur cet écran (%3) ; choisissez une échelle plus petite.</translation>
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
            <numerusform>%1 x %n pixel libre</numerusform>
            <numerusform>%1 x %n pixels libres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayArea</name>
    <message>
        <source>Your opponent&apos;s ships are in green.</source>
        <translation>Les navires de votre adversaire sont en vert.</translation>
    </message>
</context>
<context>
    <name>PlayerDialog</name>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Select a Player:</source>
        <translation>Choisissez un joueur :</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>Nouveau joueur</translation>
    </message>
    <message>
        <source>Player country is not recognized.  Please select a different player.</source>
        <translation>Le pays du joueur n&apos;est pas reconnu.  Veuillez choisir un autre joueur.</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently remove this player?</source>
        <translation>Voulez-vous vraiment supprimer définitivement ce joueur ?</translation>
    </message>
    <message>
        <source>This player has been changed or removed.  Please select a player again.</source>
        <translation>Ce joueur a été modifié ou supprimé.  Veuillez choisir de nouveau un joueur.</translation>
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
        <translation>Profil du joueur</translation>
    </message>
    <message>
        <source>Ltn. Commander</source>
        <translation>Cap. de corvette</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Nom : %1</translation>
    </message>
    <message>
        <source>Country: %1</source>
        <translation>Pays : %1</translation>
    </message>
    <message>
        <source>Rank: %1</source>
        <translation>Grade : %1</translation>
    </message>
</context>
<context>
    <name>Ranks</name>
    <message>
        <source>Cadet</source>
        <translation>Mousse</translation>
    </message>
    <message>
        <source>Petty Officer</source>
        <translation>Second maître</translation>
    </message>
    <message>
        <source>Ensign</source>
        <translation>Enseigne</translation>
    </message>
    <message>
        <source>Lieutenant</source>
        <translation>Lieutenant</translation>
    </message>
    <message>
        <source>Lieutenant Commander</source>
        <translation>Cap. de corvette</translation>
    </message>
    <message>
        <source>Captain</source>
        <translation>Capitaine</translation>
    </message>
    <message>
        <source>Admiral</source>
        <translation>Amiral</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>Player 2 cannot fight for the same country as Player 1. Please choose a different country.</source>
        <translation>Le joueur 2 ne peut pas se battre pour le même pays que le joueur 1. Veuillez choisir un autre pays.</translation>
    </message>
    <message>
        <source>File not found: badguys.txt.  Creating file and using default name for Player 2.</source>
        <translation>Fichier introuvable : badguys.txt.  Création du fichier et nom par défaut pour le joueur 2.</translation>
    </message>
    <message>
        <source>There are no names in the badguys.txt text file.  Using default name for Player 2.</source>
        <translation>Il n&apos;y a aucun nom dans le fichier texte badguys.txt.  Nom par défaut pour le joueur 2.</translation>
    </message>
    <message>
        <source>the score of entry %1 is not a whole number</source>
        <translation>le score de l&apos;entrée %1 n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <source>You made a new high score!</source>
        <translation>Nouveau record !</translation>
    </message>
    <message>
        <source>The high score file does not exist. About to create.</source>
        <translation>Le fichier des meilleurs scores n&apos;existe pas. Il va être créé.</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>impossible de créer %1 : %2</translation>
    </message>
    <message>
        <source>the new file may not be on disk: %1</source>
        <translation>le nouveau fichier n&apos;est peut-être pas sur le disque : %1</translation>
    </message>
    <message>
        <source>line %1 is not plain text (it holds a control character)</source>
        <translation>la ligne %1 n&apos;est pas du texte simple (elle contient un caractère de contrôle)</translation>
    </message>
    <message>
        <source>line %1 would hold a control character</source>
        <translation>la ligne %1 contiendrait un caractère de contrôle</translation>
    </message>
    <message>
        <source>Could not read %1: %2.</source>
        <translation>Impossible de lire %1 : %2.</translation>
    </message>
    <message>
        <source>Could not write %1: %2.</source>
        <translation>Impossible d&apos;écrire %1 : %2.</translation>
    </message>
    <message>
        <source>%1; it could not be kept aside: %2</source>
        <translation>%1 ; il n&apos;a pas pu être mis de côté : %2</translation>
    </message>
    <message>
        <source>%1. It is kept as %2, but a new file could not be started: %3</source>
        <translation>%1. Il est gardé sous le nom %2, mais un nouveau fichier n&apos;a pas pu être commencé : %3</translation>
    </message>
    <message>
        <source>%1. It is kept as %2 and a new, empty %3 is started</source>
        <translation>%1. Il est gardé sous le nom %2 et un nouveau %3 vide est commencé</translation>
    </message>
    <message>
        <source>Congratulations!  You have been promoted to %1.</source>
        <translation>Félicitations !  Vous êtes promu %1.</translation>
    </message>
    <message>
        <source>The player profiles file does not exist. About to create.</source>
        <translation>Le fichier des profils de joueurs n&apos;existe pas. Il va être créé.</translation>
    </message>
    <message>
        <source>it holds more fleets than the game keeps</source>
        <translation>il contient plus de flottes que le jeu n&apos;en garde</translation>
    </message>
    <message>
        <source>line %1 is not a fleet</source>
        <translation>la ligne %1 n&apos;est pas une flotte</translation>
    </message>
    <message>
        <source>line %1 is not a rule</source>
        <translation>la ligne %1 n&apos;est pas une règle</translation>
    </message>
    <message>
        <source>the game left unfinished was kept by another version of Brinefall Sea</source>
        <translation>la partie inachevée a été gardée par une autre version de Brinefall Sea</translation>
    </message>
    <message>
        <source>the game left unfinished is damaged</source>
        <translation>la partie inachevée est endommagée</translation>
    </message>
    <message>
        <source>the game left unfinished was played by %1, who is no longer a player</source>
        <translation>la partie inachevée était celle de %1, qui n’est plus un joueur</translation>
    </message>
    <message numerus="yes">
        <source>it is larger than %n bytes</source>
        <translation>
            <numerusform>il dépasse %n octet</numerusform>
            <numerusform>il dépasse %n octets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line %1 is longer than %n bytes</source>
        <translation>
            <numerusform>la ligne %1 dépasse %n octet</numerusform>
            <numerusform>la ligne %1 dépasse %n octets</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShipNotes</name>
    <message>
        <source>Carrier</source>
        <translation>Porte-avions</translation>
    </message>
    <message>
        <source>Displacement:  74000 tons light, 92377 tons full load</source>
        <translation>Déplacement :  74000 t lège, 92377 t en charge</translation>
    </message>
    <message>
        <source>Length:           1040 feet (317.2 m) waterline</source>
        <translation>Longueur :        1040 pieds (317,2 m) à la flottaison</translation>
    </message>
    <message>
        <source>                      1101.5 feet (335.8 m) overall</source>
        <translation>                           1101,5 pieds (335,8 m) hors tout</translation>
    </message>
    <message>
        <source>Beam:             133 feet (40.5 m)</source>
        <translation>Largeur :           133 pieds (40,5 m)</translation>
    </message>
    <message>
        <source>Draft:              39 feet (11.9 m)</source>
        <translation>Tirant d&apos;eau :    39 pieds (11,9 m)</translation>
    </message>
    <message>
        <source>Flight Deck:     248.3 feet (75.7 m)</source>
        <translation>Pont d&apos;envol :   248,3 pieds (75,7 m)</translation>
    </message>
    <message>
        <source>Max. Speed:    30+ knots</source>
        <translation>Vitesse max. :   30+ nœuds</translation>
    </message>
    <message>
        <source>Propulsion:      Steam turbines (Westinghouse), 4 shafts, 28000 shp</source>
        <translation>Propulsion :      turbines à vapeur (Westinghouse), 4 arbres, 28000 ch</translation>
    </message>
    <message>
        <source>Reactors:        8 pressurized-water A2W (Westinghouse)</source>
        <translation>Réacteurs :       8 à eau pressurisée A2W (Westinghouse)</translation>
    </message>
    <message>
        <source>BattleShip</source>
        <translation>Cuirassé</translation>
    </message>
    <message>
        <source>Displacement:  17,709 tons full load</source>
        <translation>Déplacement :  17 709 t en charge</translation>
    </message>
    <message>
        <source>Dimensions:     452.5 x 80.5 x 25 feet</source>
        <translation>Dimensions :    452,5 x 80,5 x 25 pieds</translation>
    </message>
    <message>
        <source>Propulsion:      Reciprocating engines, 12 boilers, 2 shafts</source>
        <translation>Propulsion :      machines alternatives, 12 chaudières, 2 arbres</translation>
    </message>
    <message>
        <source>                      16,500 hp, 18.0 knots</source>
        <translation>                           16 500 ch, 18,0 nœuds</translation>
    </message>
    <message>
        <source>Crew:              1000</source>
        <translation>Équipage :        1000</translation>
    </message>
    <message>
        <source>Armament:       4 dual 12/45, 22 3/50, 2 3pound, 2 21 inch TT</source>
        <translation>Armement :       4 doubles 12/45, 22 de 3/50, 2 de 3 livres, 2 TLT de 21 pouces</translation>
    </message>
    <message>
        <source>Armor:             9-11 inch belt, 2 inch deck, 4-10 inch barbettes</source>
        <translation>Blindage :         ceinture 9-11 pouces, pont 2 pouces, barbettes 4-10 pouces</translation>
    </message>
    <message>
        <source>                      3-12 inch turrets, 2-11.5 inch TT</source>
        <translation>                           tourelles 3-12 pouces, TLT 2-11,5 pouces</translation>
    </message>
    <message>
        <source>Cruiser</source>
        <translation>Croiseur</translation>
    </message>
    <message>
        <source>Displacement:  15540 tons light, 17525 tons full load</source>
        <translation>Déplacement :  15540 t lège, 17525 t en charge</translation>
    </message>
    <message>
        <source>Beam:             73.25 feet (22.35 m)</source>
        <translation>Largeur :           73,25 pieds (22,35 m)</translation>
    </message>
    <message>
        <source>Draft:              31.2 feet (9.5 m)</source>
        <translation>Tirant d&apos;eau :    31,2 pieds (9,5 m)</translation>
    </message>
    <message>
        <source>Max. Speed:    35.5 knots</source>
        <translation>Vitesse max. :   35,5 nœuds</translation>
    </message>
    <message>
        <source>Propulsion:      4 steam turbines (GE), 80000 shp, 2 shafts</source>
        <translation>Propulsion :      4 turbines à vapeur (GE), 80000 ch, 2 arbres</translation>
    </message>
    <message>
        <source>Reactors:        2 pressurized-water C1W (Westinghouse)</source>
        <translation>Réacteurs :       2 à eau pressurisée C1W (Westinghouse)</translation>
    </message>
    <message>
        <source>Armament:       2 20-mm Phalanx CIWS Mk 16 (2 multi-barrel)</source>
        <translation>Armement :       2 Phalanx CIWS Mk 16 de 20 mm (2 multitubes)</translation>
    </message>
    <message>
        <source>                      8 Tomahawk TASM/TLAM (2 quad ABL Mk 143)</source>
        <translation>                           8 Tomahawk TASM/TLAM (2 ABL quadruples Mk 143)</translation>
    </message>
    <message>
        <source>Submarine</source>
        <translation>Sous-marin</translation>
    </message>
    <message>
        <source>Displacement:     6080 tons standard, 6927 tons submerged</source>
        <translation>Déplacement :                 6080 t standard, 6927 t en plongée</translation>
    </message>
    <message>
        <source>Beam &amp; Draft:       33, 32 feet (10.1, 9.75 m)</source>
        <translation>Largeur et tirant d&apos;eau :  33, 32 pieds (10,1, 9,75 m)</translation>
    </message>
    <message>
        <source>Max. Speed:       30+ knots submerged</source>
        <translation>Vitesse max. :                  30+ nœuds en plongée</translation>
    </message>
    <message>
        <source>Propulsion:         2 steam turbines, 30000 shp, 1 shaft</source>
        <translation>Propulsion :                     2 turbines à vapeur, 30000 ch, 1 arbre</translation>
    </message>
    <message>
        <source>Reactors:           1 pressurized-water S6G (GE)</source>
        <translation>Réacteurs :                      1 à eau pressurisée S6G (GE)</translation>
    </message>
    <message>
        <source>                         12-vertical launch tubes for Tomahawk SSM</source>
        <translation>                                          12 tubes de lancement vertical pour Tomahawk</translation>
    </message>
    <message>
        <source>                         4 21-inch (533-mm) torpedo tubes Mk 67</source>
        <translation>                                          4 tubes lance-torpilles 21 pouces (533 mm) Mk 67</translation>
    </message>
    <message>
        <source>Destroyer</source>
        <translation>Destroyer</translation>
    </message>
    <message>
        <source>Length:           529 ft (161.25 m) waterline, 563.2 ft (171.7 m) overall</source>
        <translation>Longueur :        529 pi (161,25 m) flottaison, 563,2 pi (171,7 m) hors tout</translation>
    </message>
    <message>
        <source>Beam:             55 feet (16.8 m)</source>
        <translation>Largeur :           55 pieds (16,8 m)</translation>
    </message>
    <message>
        <source>Draft:              29 feet (8.8 m)</source>
        <translation>Tirant d&apos;eau :    29 pieds (8,8 m)</translation>
    </message>
    <message>
        <source>Max. Speed:    32.5 knots</source>
        <translation>Vitesse max. :   32,5 nœuds</translation>
    </message>
    <message>
        <source>Propulsion:      4 gas turbines (GE LM 2500); 80000 shp, 2 shafts</source>
        <translation>Propulsion :      4 turbines à gaz (GE LM 2500) ; 80000 ch, 2 arbres</translation>
    </message>
    <message>
        <source>Armament:       1 8-tube NATO Sea Sparrow launcher MK 29</source>
        <translation>Armement :       1 lanceur Sea Sparrow OTAN Mk 29 à 8 tubes</translation>
    </message>
    <message>
        <source>                      8 Harpoon SSM (2 quad canisters Mk 141)</source>
        <translation>                           8 missiles Harpoon (2 conteneurs quadruples Mk 141)</translation>
    </message>
    <message>
        <source>                      6 12.75-inch (324-mm) torpedo tubes Mk 32 (2 triple)</source>
        <translation>                           6 tubes lance-torpilles 12,75 pouces (324 mm) Mk 32 (2 x 3)</translation>
    </message>
    <message>
        <source>Length:           720.75 feet (219.75 m)</source>
        <translation>Longueur :        720,75 pieds (219,75 m)</translation>
    </message>
    <message>
        <source>Length:              360 feet (109.7 m) overall</source>
        <translation>Longueur :                       360 pieds (109,7 m) hors tout</translation>
    </message>
    <message>
        <source>Armament:          Harpoon and Tomahawk SSMs</source>
        <translation>Armement :                      missiles mer-mer Harpoon et Tomahawk</translation>
    </message>
    <message>
        <source>Displacement:  5916 tons light, 8040 tons full load</source>
        <translation>Déplacement :  5916 t lège, 8040 t en charge</translation>
    </message>
</context>
<context>
    <name>ShipPlaceDlg</name>
    <message>
        <source>Ship Placement</source>
        <translation>Placement des navires</translation>
    </message>
    <message>
        <source>(5 slots)</source>
        <translation>(5 cases)</translation>
    </message>
    <message>
        <source>(4 slots)</source>
        <translation>(4 cases)</translation>
    </message>
    <message>
        <source>(3 slots)</source>
        <translation>(3 cases)</translation>
    </message>
    <message>
        <source>(2 slots)</source>
        <translation>(2 cases)</translation>
    </message>
    <message>
        <source>Right mouse button changes direction of ship.</source>
        <translation>Le bouton droit change le sens du navire.</translation>
    </message>
    <message>
        <source>Click        when finished placing ships.</source>
        <extracomment>The blue word OK is drawn over the gap of blanks.</extracomment>
        <translation>Cliquez        une fois les navires placés.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>&amp;Random</source>
        <extracomment>Lays the ships not placed by hand at random. Its access key must differ from those of OK, Cancel and Help.</extracomment>
        <translation>&amp;Hasard</translation>
    </message>
    <message>
        <source>Placement grid</source>
        <translation>Grille de placement</translation>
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
        <translation>%1, %2, hors de la grille</translation>
    </message>
    <message>
        <source>%1, %2, at %3</source>
        <translation>%1, %2, en %3</translation>
    </message>
    <message>
        <source>%1 back on the palette</source>
        <translation>%1 de retour dans la liste</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Refusé : %1</translation>
    </message>
    <message>
        <source>Placed: %1</source>
        <translation>Placé : %1</translation>
    </message>
    <message>
        <source>Ships may not touch, not even at a corner.</source>
        <translation>Les navires ne se touchent pas, pas même par un coin.</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n slots</source>
        <translation>
            <numerusform>%1, %n case</numerusform>
            <numerusform>%1, %n cases</numerusform>
        </translation>
    </message>
    <message>
        <source>Click or drag a ship onto the grid below.</source>
        <translation>Cliquez ou glissez un navire sur la grille.</translation>
    </message>
    <message>
        <source>Keys: 1 to 5 take a ship, arrows move it, R turns it, Enter drops it.</source>
        <extracomment>Under the placement grid. The keys are named as the help names them; 1 to 5 are the digit keys, R and Enter the keys themselves. Keep it to one line about as long as the English.</extracomment>
        <translation>Touches : 1 à 5 prennent un navire, flèches déplacent, R tourne, Entrée pose.</translation>
    </message>
    <message>
        <source>Not all ships have been placed!  If you choose OK, all ships will have to be placed again before playing.</source>
        <translation>Tous les navires ne sont pas placés !  Si vous choisissez OK, il faudra tous les replacer avant de jouer.</translation>
    </message>
</context>
<context>
    <name>Ships</name>
    <message>
        <source>Carrier</source>
        <translation>Porte-avions</translation>
    </message>
    <message>
        <source>Battleship</source>
        <translation>Cuirassé</translation>
    </message>
    <message>
        <source>Cruiser</source>
        <translation>Croiseur</translation>
    </message>
    <message>
        <source>Submarine</source>
        <translation>Sous-marin</translation>
    </message>
    <message>
        <source>Destroyer</source>
        <translation>Destroyer</translation>
    </message>
</context>
<context>
    <name>ShotWords</name>
    <message>
        <source>Miss.</source>
        <translation>Manqué.</translation>
    </message>
    <message>
        <source>Hit.</source>
        <translation>Touché.</translation>
    </message>
    <message>
        <source>%1 misses at %2.</source>
        <translation>%1 tire en %2 : à l’eau.</translation>
    </message>
    <message>
        <source>%1 hits your %2 at %3.</source>
        <translation>%1 touche votre %2 en %3.</translation>
    </message>
    <message>
        <source>%1 sinks your %2 at %3.</source>
        <translation>%1 coule votre %2 en %3.</translation>
    </message>
    <message>
        <source>%1 sunk!</source>
        <extracomment>The player&apos;s own shot sank the enemy&apos;s ship %1, told as briefly as &quot;Hit.&quot;: the opponent&apos;s shots are told with their name and &quot;your&quot;, so this needs neither.</extracomment>
        <translation>%1 coulé !</translation>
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
        <translation>Réglages du son</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Sound On</source>
        <translation>Son activé</translation>
    </message>
    <message>
        <source>Sound Off</source>
        <translation>Son coupé</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Crazy</source>
        <translation>Loufoque</translation>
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
        <translation>Grille de tir</translation>
    </message>
    <message>
        <source>miss</source>
        <translation>raté</translation>
    </message>
    <message>
        <source>ship not found</source>
        <translation>navire non trouvé</translation>
    </message>
    <message>
        <source>not fired</source>
        <translation>pas visé</translation>
    </message>
    <message>
        <source>hit</source>
        <translation>touché</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Your shots at the opponent&apos;s fleet. The arrow keys aim, Enter fires, H reads your fleet.</source>
        <translation>Vos tirs sur la flotte adverse. Les flèches visent, Entrée tire, H lit votre flotte.</translation>
    </message>
    <message>
        <source>%1 was fired at before.</source>
        <translation>%1 a déjà été visée.</translation>
    </message>
</context>
<context>
    <name>TechNoteDlg</name>
    <message>
        <source>DAMAGE</source>
        <translation>DÉGÂTS</translation>
    </message>
</context>
</TS>
