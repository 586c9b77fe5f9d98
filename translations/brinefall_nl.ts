<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>There Is No Substitute.</source>
        <translation>Niets kan het vervangen.</translation>
    </message>
    <message>
        <source>Written in C++ with Qt 6</source>
        <translation>Geschreven in C++ met Qt 6</translation>
    </message>
    <message>
        <source>Clips made with FFmpeg</source>
        <translation>Filmpjes gemaakt met FFmpeg</translation>
    </message>
    <message>
        <source>Designed, drawn and voiced by the Brinefall Sea developers</source>
        <translation>Ontworpen, getekend en ingesproken door de makers van Brinefall Sea</translation>
    </message>
    <message>
        <source>Sound: SDL2_mixer, SoX, Flite</source>
        <translation>Geluid: SDL2_mixer, SoX, Flite</translation>
    </message>
</context>
<context>
    <name>Battle</name>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <translation>Weet u zeker dat u een nieuw spel wilt beginnen?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Weet u zeker dat u wilt stoppen?</translation>
    </message>
    <message>
        <source>Brinefall Sea...</source>
        <translation>Brinefall Sea...</translation>
    </message>
    <message>
        <source>It&apos;s %1&apos;s turn.</source>
        <translation>%1 is aan de beurt.</translation>
    </message>
    <message>
        <source>Select your target.</source>
        <translation>Kies uw doel.</translation>
    </message>
    <message>
        <source>You missed.</source>
        <translation>Mis.</translation>
    </message>
    <message>
        <source>It&apos;s a hit!</source>
        <translation>Raak!</translation>
    </message>
    <message>
        <source>You&apos;ve sunk a ship!</source>
        <translation>U hebt een schip tot zinken gebracht!</translation>
    </message>
    <message>
        <source>%1 missed.</source>
        <translation>%1 schiet mis.</translation>
    </message>
    <message>
        <source>%1 hits a ship!</source>
        <translation>%1 raakt een schip!</translation>
    </message>
    <message>
        <source>%1 sunk a ship!</source>
        <translation>%1: schip gezonken!</translation>
    </message>
    <message>
        <source>Congratulations!  You win!!!</source>
        <translation>Gefeliciteerd!  U hebt gewonnen!!!</translation>
    </message>
    <message>
        <source>You die a pitiful death.</source>
        <translation>U sterft een ellendige dood.</translation>
    </message>
    <message>
        <source>The enemy&apos;s Carrier is sunk.</source>
        <translation>Vijandelijk vliegdekschip gezonken.</translation>
    </message>
    <message>
        <source>The enemy&apos;s BattleShip is sunk.</source>
        <translation>Vijandelijk slagschip gezonken.</translation>
    </message>
    <message>
        <source>The enemy&apos;s Cruiser is sunk.</source>
        <translation>Vijandelijke kruiser gezonken.</translation>
    </message>
    <message>
        <source>The enemy&apos;s Submarine is sunk.</source>
        <translation>Vijandelijke onderzeeër gezonken.</translation>
    </message>
    <message>
        <source>The enemy&apos;s Destroyer is sunk.</source>
        <translation>Vijandelijke jager gezonken.</translation>
    </message>
    <message>
        <source>Your Carrier is sunk.</source>
        <translation>Je vliegdekschip is gezonken.</translation>
    </message>
    <message>
        <source>Your BattleShip is sunk.</source>
        <translation>Je slagschip is gezonken.</translation>
    </message>
    <message>
        <source>Your Cruiser is sunk.</source>
        <translation>Je kruiser is gezonken.</translation>
    </message>
    <message>
        <source>Your Submarine is sunk.</source>
        <translation>Je onderzeeër is gezonken.</translation>
    </message>
    <message>
        <source>Your Destroyer is sunk.</source>
        <translation>Je torpedobootjager is gezonken.</translation>
    </message>
    <message>
        <source>A game was left unfinished. Do you want to go on with it?</source>
        <translation>Er is een spel niet afgemaakt. Wil je het voortzetten?</translation>
    </message>
</context>
<context>
    <name>Countries</name>
    <message>
        <source>US</source>
        <translation>VS</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australië</translation>
    </message>
    <message>
        <source>Britain</source>
        <translation>Groot-Brittannië</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Canada</translation>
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
        <translation>Frankrijk</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Duitsland</translation>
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
        <translation>Japan</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Verenigde Staten</translation>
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
        <translation>Zeeslagspel</translation>
    </message>
    <message>
        <source>Sink the computer&apos;s fleet before it sinks yours</source>
        <translation>Laat de vloot van de computer zinken voordat hij de uwe laat zinken</translation>
    </message>
    <message>
        <source>naval;sea;ships;fleet;battle;strategy;</source>
        <extracomment>Words the desktop&apos;s search finds the game by, each followed by a semicolon.</extracomment>
        <translation>zeeslag;zee;schepen;vloot;slag;strategie;marine;</translation>
    </message>
    <message>
        <source>Naval battle against a computer opponent</source>
        <translation>Zeeslag tegen de computer</translation>
    </message>
    <message>
        <source>Player profiles with a country to defend and a naval rank that rises with quick wins</source>
        <translation>Spelersprofielen met een land om te verdedigen en een marinerang die stijgt met snelle overwinningen</translation>
    </message>
    <message>
        <source>A table of the ten best wins</source>
        <translation>Een lijst van de tien beste overwinningen</translation>
    </message>
    <message>
        <source>Technical notes on every ship of the fleet</source>
        <translation>Technische gegevens over elk schip van de vloot</translation>
    </message>
    <message>
        <source>The first release of the game, in English, German, French, Spanish, Italian, Brazilian Portuguese, Dutch, Polish, Russian, Japanese and Simplified Chinese.</source>
        <translation>De eerste uitgave van het spel, in het Engels, Duits, Frans, Spaans, Italiaans, Braziliaans-Portugees, Nederlands, Pools, Russisch, Japans en Vereenvoudigd Chinees.</translation>
    </message>
    <message>
        <source>Brinefall Sea is a single-player naval battle game. Place your fleet of five ships by drag and drop, then trade shots with a computer opponent that plays at one of six levels, while two cartoon officers react to every hit, miss and sinking.</source>
        <translation>Brinefall Sea is een zeeslagspel voor één speler. Zet uw vloot van vijf schepen neer door te slepen en los te laten, en wissel dan schoten uit met een computertegenstander die op een van zes niveaus speelt, terwijl twee tekenfilmofficieren op elke treffer, elke misser en elke ondergang reageren.</translation>
    </message>
    <message>
        <source>Six levels, from an easy-going opponent to a fair but merciless admiral</source>
        <translation>Zes niveaus, van een gemoedelijke tegenstander tot een eerlijke maar genadeloze admiraal</translation>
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
        <translation>&amp;Annuleer</translation>
    </message>
</context>
<context>
    <name>DifficultyDlg</name>
    <message>
        <source>   &quot;Blessed are the meek...&quot;   (Easy)</source>
        <translation>   &quot;Zalig de nederigen...&quot;   (Makkelijk)</translation>
    </message>
    <message>
        <source>   &quot;No Fear...&quot;  (Intermediate)</source>
        <translation>   &quot;Geen angst...&quot;  (Gemiddeld)</translation>
    </message>
    <message>
        <source>   &quot;Know Fear...&quot;  (Difficult)</source>
        <translation>   &quot;Ken de angst...&quot;  (Moeilijk)</translation>
    </message>
    <message>
        <source>   &quot;Nowhere near fair...&quot;  (Most Difficult)</source>
        <translation>   &quot;Verre van eerlijk...&quot;  (Zeer moeilijk)</translation>
    </message>
    <message>
        <source>About to Start Game...</source>
        <translation>Het spel gaat beginnen...</translation>
    </message>
    <message>
        <source>Computer Difficulty Level</source>
        <translation>Niveau van de computer</translation>
    </message>
    <message>
        <source>Would you like to go first?</source>
        <translation>Schiet u als eerste?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nee</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>   &quot;Fair, but merciless...&quot;  (Expert, plays fair)</source>
        <translation>   &quot;Eerlijk, maar genadeloos...&quot;  (Expert, eerlijk)</translation>
    </message>
    <message>
        <source>   &quot;I have studied you...&quot;  (Strongest fair level)</source>
        <translation>   &quot;Ik heb u bestudeerd...&quot;  (Sterkst en eerlijk)</translation>
    </message>
</context>
<context>
    <name>Discovery</name>
    <message>
        <source>Games on the local network cannot be listed: the system&apos;s message bus is not running.</source>
        <translation>Spellen op het lokale netwerk kunnen niet worden getoond: de berichtenbus van het systeem draait niet.</translation>
    </message>
    <message>
        <source>Games on the local network cannot be listed: Avahi, the service that finds them, is not running.</source>
        <translation>Spellen op het lokale netwerk kunnen niet worden getoond: Avahi, de dienst die ze vindt, draait niet.</translation>
    </message>
    <message>
        <source>The game could not be published on the local network: %1</source>
        <translation>Het spel kon niet op het lokale netwerk worden aangekondigd: %1</translation>
    </message>
    <message>
        <source>Games on the local network cannot be listed: %1</source>
        <translation>Spellen op het lokale netwerk kunnen niet worden getoond: %1</translation>
    </message>
    <message>
        <source>The game is not announced on the local network: the system&apos;s message bus is not running.</source>
        <translation>Het spel wordt niet op het lokale netwerk aangekondigd: de berichtenbus van het systeem draait niet.</translation>
    </message>
    <message>
        <source>The game is not announced on the local network: Avahi, the service that announces it, is not running.</source>
        <translation>Het spel wordt niet op het lokale netwerk aangekondigd: Avahi, de dienst die het aankondigt, draait niet.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>the file does not exist</source>
        <translation>het bestand bestaat niet</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>het is een map, geen bestand</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message numerus="yes">
        <source>the file is cut short: %1 of its %n bytes</source>
        <translation>
            <numerusform>het bestand is afgebroken: %1 van zijn %n byte</numerusform>
            <numerusform>het bestand is afgebroken: %1 van zijn %n bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FirstTurnDlg</name>
    <message>
        <source>About to Start Game...</source>
        <translation>Het spel gaat beginnen...</translation>
    </message>
    <message>
        <source>Would you like to go first?</source>
        <translation>Schiet u als eerste?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nee</translation>
    </message>
    <message>
        <source>Fair &amp;draw</source>
        <translation>Eerlijke &amp;loting</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Yes: you fire first. No: %1 does. Fair draw: chance decides, and neither computer can steer it.</source>
        <translation>Ja: jij schiet eerst. Nee: %1 schiet eerst. Eerlijke loting: het toeval beslist, en geen van beide computers kan het sturen.</translation>
    </message>
</context>
<context>
    <name>FlagForm</name>
    <message>
        <source>Australia</source>
        <translation>Australië</translation>
    </message>
    <message>
        <source>Britain</source>
        <translation>Groot-Brittannië</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Canada</translation>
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
        <translation>Frankrijk</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Duitsland</translation>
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
        <translation>Japan</translation>
    </message>
    <message>
        <source>USA</source>
        <translation>VS</translation>
    </message>
    <message>
        <source>Choose your opponent&apos;s country.</source>
        <translation>Kies het land van uw tegenstander.</translation>
    </message>
    <message>
        <source>Countries</source>
        <translation>Landen</translation>
    </message>
    <message>
        <source>Choose a country to defend.</source>
        <translation>Kies een land om te verdedigen.</translation>
    </message>
    <message>
        <source>Your country: %1.</source>
        <translation>Uw land: %1.</translation>
    </message>
    <message>
        <source>Your opponent&apos;s country: %1.</source>
        <translation>Land van de tegenstander: %1.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Brinefall Sea Help</source>
        <translation>Brinefall Sea Help</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;contents&quot;&gt;Brinefall Sea Help&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;contents&quot;&gt;Brinefall Sea Help&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Brinefall Sea is a naval battle for one player. You and the computer each hide a fleet of five ships on a board of 10 by 10 squares and take turns firing one shot at a time. The first side to sink the whole enemy fleet wins. There Is No Substitute.</source>
        <translation>Brinefall Sea is een zeeslag voor één speler. U en de computer verbergen elk een vloot van vijf schepen op een bord van 10 bij 10 vakjes en schieten om de beurt, één schot tegelijk. Wie als eerste de hele vijandelijke vloot laat zinken, wint. Niets kan het vervangen.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#main&quot;&gt;The main window and how to play&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#main&quot;&gt;Het hoofdvenster en hoe u speelt&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#players&quot;&gt;Choosing and managing players&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#players&quot;&gt;Spelers kiezen en beheren&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#placement&quot;&gt;Placing your ships&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#placement&quot;&gt;Uw schepen neerzetten&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#start&quot;&gt;The difficulty levels and the first shot&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#start&quot;&gt;De niveaus en het eerste schot&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#scores&quot;&gt;High scores&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#scores&quot;&gt;Topscores&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#keys&quot;&gt;Playing from the keyboard&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#keys&quot;&gt;Spelen met het toetsenbord&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;main&quot;&gt;The main window and how to play&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;main&quot;&gt;Het hoofdvenster en hoe u speelt&lt;/a&gt;</translation>
    </message>
    <message>
        <source>To start, choose &lt;b&gt;Game &amp;gt; New&lt;/b&gt; or press the &lt;b&gt;New Game&lt;/b&gt; button (the first of the four buttons at the bottom). The game then takes you through a few steps: choosing a player (once each time the program starts), choosing the countries, placing your ships and choosing the level. When your fleet is complete a bugle sounds, the two boards are drawn and the battle begins.</source>
        <translation>Kies om te beginnen &lt;b&gt;Spel &amp;gt; Nieuw&lt;/b&gt; of druk op de knop &lt;b&gt;Nieuw spel&lt;/b&gt; (de eerste van de vier knoppen onderaan). Het spel leidt u dan door een paar stappen: een speler kiezen (eenmaal elke keer dat het programma start), de landen kiezen, uw schepen neerzetten en het niveau kiezen. Als uw vloot compleet is, klinkt een hoorn, worden de twee borden getekend en begint de slag.</translation>
    </message>
    <message>
        <source>The boards</source>
        <translation>De borden</translation>
    </message>
    <message>
        <source>The flat grid at the top is the enemy&apos;s water: this is where you fire. Your own fleet lies on the board drawn in perspective below it, so you can watch the computer&apos;s shots land. Your name, country and flag stand on the left, your opponent&apos;s on the right.</source>
        <translation>Het platte raster bovenaan is het vijandelijke water: daar schiet u. Uw eigen vloot ligt op het bord dat eronder in perspectief is getekend, zodat u de schoten van de computer ziet inslaan. Uw naam, land en vlag staan links, die van uw tegenstander rechts.</translation>
    </message>
    <message>
        <source>Firing</source>
        <translation>Schieten</translation>
    </message>
    <message>
        <source>When it is your turn, the message box says &lt;i&gt;Select your target.&lt;/i&gt; and the mouse pointer turns into a gun sight over the enemy grid. Click a square to fire at it. On the enemy grid a miss is marked with blue rings, the splash of your shell seen from above, and a hit with a red and yellow burst. A square you have already fired at cannot be fired at again: the game beeps and it is still your turn. While the pointer is an arrow or an hourglass it is not your turn, and clicks on the grid do nothing.</source>
        <translation>Als u aan de beurt bent, zegt het berichtvak &lt;i&gt;Kies uw doel.&lt;/i&gt; en wordt de muisaanwijzer een vizier boven het vijandelijke raster. Klik op een vakje om erop te schieten. Op het vijandelijke raster wordt een misser gemarkeerd met blauwe ringen, de plons van uw granaat van bovenaf gezien, en een treffer met een rood-gele explosie. Op een vakje waarop u al geschoten hebt, kunt u niet nog eens schieten: het spel piept en u bent nog steeds aan de beurt. Zolang de aanwijzer een pijl of een zandloper is, bent u niet aan de beurt en doen klikken op het raster niets.</translation>
    </message>
    <message>
        <source>Turns alternate strictly: a hit does not earn another shot. The computer fires at your board after each of your shots, and the message box tells you what happened. On your own board a white splash on the water marks the computer&apos;s miss, and fire and smoke its hit. When a ship of yours is sunk it bursts apart and only dark, burning wreckage stays where it lay.</source>
        <translation>De beurten wisselen strikt af: een treffer levert geen extra schot op. De computer schiet na elk van uw schoten op uw bord, en het berichtvak vertelt wat er gebeurde. Op uw eigen bord markeert een witte plons op het water een misser van de computer, en vuur en rook zijn treffer. Als een schip van u zinkt, spat het uiteen en blijft er alleen donker, brandend wrakhout over waar het lag.</translation>
    </message>
    <message>
        <source>The characters</source>
        <translation>De personages</translation>
    </message>
    <message>
        <source>Your officer stands at the bottom left, the enemy admiral at the bottom right. They blink and look around while they wait and react to every hit and sinking. Their reactions take a moment; the next turn begins when the reaction has finished. To play faster, switch the reactions off with &lt;b&gt;Options &amp;gt; Animations&lt;/b&gt;.</source>
        <translation>Uw officier staat linksonder, de vijandelijke admiraal rechtsonder. Ze knipperen en kijken rond terwijl ze wachten, en reageren op elke treffer en elke ondergang. Hun reacties duren even; de volgende beurt begint als de reactie klaar is. Wilt u sneller spelen, zet de reacties dan uit met &lt;b&gt;Opties &amp;gt; Animaties&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>The two officers speak English in every language of the game: their voices belong to them, like their faces, and tell you nothing the message box does not.</source>
        <translation>De twee officieren spreken Engels in elke taal van het spel: hun stemmen horen bij hen, net als hun gezichten, en vertellen u niets wat het berichtvak niet al zegt.</translation>
    </message>
    <message>
        <source>The counters</source>
        <translation>De tellers</translation>
    </message>
    <message>
        <source>Below the play area each side has four counters: &lt;b&gt;Sinks&lt;/b&gt; (enemy ships sunk), &lt;b&gt;Hits&lt;/b&gt;, &lt;b&gt;Misses&lt;/b&gt; and &lt;b&gt;Score&lt;/b&gt;. The score is the number of shots fired, hits and misses together, so a &lt;b&gt;lower score is better&lt;/b&gt;. A fleet has 17 squares, so no game can be won in fewer than 17 shots.</source>
        <translation>Onder het speelveld heeft elke kant vier tellers: &lt;b&gt;Gezonken&lt;/b&gt; (vijandelijke schepen tot zinken gebracht), &lt;b&gt;Raak&lt;/b&gt;, &lt;b&gt;Mis&lt;/b&gt; en &lt;b&gt;Score&lt;/b&gt;. De score is het aantal afgevuurde schoten, treffers en missers samen, dus &lt;b&gt;hoe lager, hoe beter&lt;/b&gt;. Een vloot beslaat 17 vakjes, dus geen spel is te winnen in minder dan 17 schoten.</translation>
    </message>
    <message>
        <source>The end of a game</source>
        <translation>Het einde van een spel</translation>
    </message>
    <message>
        <source>When one fleet is sunk, the loser&apos;s character screams and explodes and GAME OVER appears. If you lost (with sound on), the enemy ships you did not find are shown in green. If you won in fewer than 40 shots you are promoted by one rank (see &lt;a href=&quot;#players&quot;&gt;players&lt;/a&gt;), and a good score enters the &lt;a href=&quot;#scores&quot;&gt;high score table&lt;/a&gt;. &lt;b&gt;New Game&lt;/b&gt; then starts the next game against the same opponent: you go straight to placing your ships.</source>
        <translation>Als een vloot gezonken is, schreeuwt het personage van de verliezer en ontploft het, en verschijnt SPEL VOORBIJ. Als u verloren hebt (met geluid aan), worden de vijandelijke schepen die u niet vond groen getoond. Wint u in minder dan 40 schoten, dan wordt u één rang bevorderd (zie &lt;a href=&quot;#players&quot;&gt;spelers&lt;/a&gt;), en een goede score komt in de &lt;a href=&quot;#scores&quot;&gt;topscores&lt;/a&gt;. &lt;b&gt;Nieuw spel&lt;/b&gt; begint dan het volgende spel tegen dezelfde tegenstander: u gaat meteen naar het neerzetten van uw schepen.</translation>
    </message>
    <message>
        <source>Menus and buttons</source>
        <translation>Menu&apos;s en knoppen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Game &amp;gt; New&lt;/b&gt;, &lt;b&gt;New Game&lt;/b&gt; button</source>
        <translation>&lt;b&gt;Spel &amp;gt; Nieuw&lt;/b&gt;, knop &lt;b&gt;Nieuw spel&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Starts a new game. During a game it asks first, because the game in progress is given up.</source>
        <translation>Begint een nieuw spel. Tijdens een spel vraagt het eerst, omdat het lopende spel wordt opgegeven.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Game &amp;gt; New Player...&lt;/b&gt;</source>
        <translation>&lt;b&gt;Spel &amp;gt; Nieuwe speler...&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Starts a new game with another player: the Players dialog opens.</source>
        <translation>Begint een nieuw spel met een andere speler: het venster Spelers gaat open.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Game &amp;gt; Exit&lt;/b&gt;, &lt;b&gt;Exit&lt;/b&gt; button</source>
        <translation>&lt;b&gt;Spel &amp;gt; Afsluiten&lt;/b&gt;, knop &lt;b&gt;Afsluiten&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Ends the program; during a game it asks first.</source>
        <translation>Sluit het programma af; tijdens een spel vraagt het eerst.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;gt; Sound...&lt;/b&gt;</source>
        <translation>&lt;b&gt;Opties &amp;gt; Geluid...&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Switches sound on or off and chooses the &lt;i&gt;Standard&lt;/i&gt; or the sillier &lt;i&gt;Crazy&lt;/i&gt; set of sounds. The choice takes effect at once.</source>
        <translation>Zet het geluid aan of uit en kiest de &lt;i&gt;Standaard&lt;/i&gt; of de gekkere &lt;i&gt;Dwaas&lt;/i&gt;-geluiden. De keuze geldt meteen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;gt; Animations&lt;/b&gt;</source>
        <translation>&lt;b&gt;Opties &amp;gt; Animaties&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Switches the characters&apos; reactions on (checked) or off.</source>
        <translation>Zet de reacties van de personages aan (aangevinkt) of uit.</translation>
    </message>
    <message>
        <source>&lt;b&gt;View &amp;gt; Player Profile&lt;/b&gt;, &lt;b&gt;Player Profile&lt;/b&gt; button</source>
        <translation>&lt;b&gt;Beeld &amp;gt; Spelersprofiel&lt;/b&gt;, knop &lt;b&gt;Spelersprofiel&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Shows your name, country, flag and rank (available once the first game has started).</source>
        <translation>Toont uw naam, land, vlag en rang (beschikbaar zodra het eerste spel begonnen is).</translation>
    </message>
    <message>
        <source>&lt;b&gt;View &amp;gt; High Scores&lt;/b&gt;</source>
        <translation>&lt;b&gt;Beeld &amp;gt; Topscores&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Shows the &lt;a href=&quot;#scores&quot;&gt;high score table&lt;/a&gt;.</source>
        <translation>Toont de &lt;a href=&quot;#scores&quot;&gt;topscores&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Technical Notes&lt;/b&gt;</source>
        <translation>&lt;b&gt;Technische gegevens&lt;/b&gt;</translation>
    </message>
    <message>
        <source>One page per ship kind: a film of the ship, its specifications, your flag, and a DAMAGE gauge that shows how badly your ship of that kind has been hit in this game. With sound on the gauge counts up with a beep per step and the film plays first; then the lines of the ship&apos;s particulars light up one after another until you press OK. With sound off the page shows a still picture of the ship and the lines light up at once.</source>
        <translation>Eén pagina per scheepstype: een film van het schip, de gegevens, uw vlag en een SCHADE-meter die toont hoe zwaar uw schip van dat type in dit spel is geraakt. Met geluid loopt de meter op met een piep per stap en speelt eerst de film; daarna lichten de regels met de gegevens van het schip een voor een op tot u op OK drukt. Zonder geluid toont de pagina een stilstaand beeld van het schip en lichten de regels in één keer op.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help &amp;gt; Contents&lt;/b&gt;, &lt;b&gt;Help&lt;/b&gt; button</source>
        <translation>&lt;b&gt;Help &amp;gt; Inhoud&lt;/b&gt;, knop &lt;b&gt;Help&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Opens this help.</source>
        <translation>Opent deze help.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help &amp;gt; About...&lt;/b&gt;</source>
        <translation>&lt;b&gt;Help &amp;gt; Over...&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Shows the version and the credits.</source>
        <translation>Toont de versie en de makers.</translation>
    </message>
    <message>
        <source>Settings such as sound, animations and the level are not saved: each run starts with sound on, the Standard sounds, animations on and the Intermediate level.</source>
        <translation>Instellingen als geluid, animaties en het niveau worden niet bewaard: elke start begint met geluid aan, de Standaard geluiden, animaties aan en het niveau Gemiddeld.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;players&quot;&gt;Choosing and managing players&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;players&quot;&gt;Spelers kiezen en beheren&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The game remembers its players from one run to the next: for each one a name, the country that the player defends and a naval rank. The &lt;b&gt;Players&lt;/b&gt; dialog opens when you start the first game of a run, or when you choose &lt;b&gt;Game &amp;gt; New Player...&lt;/b&gt;.</source>
        <translation>Het spel onthoudt zijn spelers van de ene start tot de volgende: van elk een naam, het land dat de speler verdedigt en een marinerang. Het venster &lt;b&gt;Spelers&lt;/b&gt; gaat open als u het eerste spel van een start begint, of als u &lt;b&gt;Spel &amp;gt; Nieuwe speler...&lt;/b&gt; kiest.</translation>
    </message>
    <message>
        <source>Choosing a player</source>
        <translation>Een speler kiezen</translation>
    </message>
    <message>
        <source>The list shows every player with name, rank and country. Select a player and press &lt;b&gt;OK&lt;/b&gt;, or double-click the row. Then pick your opponent&apos;s country on the world map.</source>
        <translation>De lijst toont elke speler met naam, rang en land. Selecteer een speler en druk op &lt;b&gt;OK&lt;/b&gt;, of dubbelklik op de regel. Kies daarna het land van uw tegenstander op de wereldkaart.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Cancel&lt;/b&gt; closes the dialog without choosing anyone; no game starts.</source>
        <translation>&lt;b&gt;Annuleer&lt;/b&gt; sluit het venster zonder iemand te kiezen; er begint geen spel.</translation>
    </message>
    <message>
        <source>A new player</source>
        <translation>Een nieuwe speler</translation>
    </message>
    <message>
        <source>Select &lt;b&gt;New Player&lt;/b&gt; (the first row) and press &lt;b&gt;OK&lt;/b&gt;. Type your name (1 to 20 characters) and press &lt;b&gt;OK&lt;/b&gt; or Enter. On the world map, first click the country you want to defend, then the country of your opponent. The two countries must differ. Each country has its own enemy commander, whose name you will meet in the battle messages. You then go on to &lt;a href=&quot;#placement&quot;&gt;place your ships&lt;/a&gt;. A new player starts as a Cadet.</source>
        <translation>Selecteer &lt;b&gt;Nieuwe speler&lt;/b&gt; (de eerste regel) en druk op &lt;b&gt;OK&lt;/b&gt;. Typ uw naam (1 tot 20 tekens) en druk op &lt;b&gt;OK&lt;/b&gt; of Enter. Klik op de wereldkaart eerst op het land dat u wilt verdedigen, dan op het land van uw tegenstander. De twee landen moeten verschillen. Elk land heeft zijn eigen vijandelijke bevelhebber, wiens naam u in de berichten van de slag tegenkomt. Daarna gaat u &lt;a href=&quot;#placement&quot;&gt;uw schepen neerzetten&lt;/a&gt;. Een nieuwe speler begint als Adelborst.</translation>
    </message>
    <message>
        <source>The new player is saved as soon as you click the country you defend. If you then close the map without choosing an opponent, the player stays in the list, and the next &lt;b&gt;New Game&lt;/b&gt; asks only for the opponent&apos;s country.</source>
        <translation>De nieuwe speler wordt bewaard zodra u op het land klikt dat u verdedigt. Sluit u daarna de kaart zonder een tegenstander te kiezen, dan blijft de speler in de lijst, en vraagt het volgende &lt;b&gt;Nieuw spel&lt;/b&gt; alleen het land van de tegenstander.</translation>
    </message>
    <message>
        <source>Removing a player</source>
        <translation>Een speler verwijderen</translation>
    </message>
    <message>
        <source>Select the player and press &lt;b&gt;Remove&lt;/b&gt;. After you confirm, the player is removed from the list for good.</source>
        <translation>Selecteer de speler en druk op &lt;b&gt;Verwijder&lt;/b&gt;. Na uw bevestiging verdwijnt de speler voorgoed uit de lijst.</translation>
    </message>
    <message>
        <source>Ranks</source>
        <translation>Rangen</translation>
    </message>
    <message>
        <source>There are seven ranks, from the lowest: Cadet, Petty Officer, Ensign, Lieutenant, Lieutenant Commander, Captain and Admiral. Every game you win in fewer than 40 shots promotes you by one rank, and the new rank is saved at once. An Admiral has nowhere further to climb.</source>
        <translation>Er zijn zeven rangen, van laag naar hoog: Adelborst, Onderofficier, Vaandrig, Luitenant ter zee, Kapitein-luitenant, Kapitein ter zee en Admiraal. Elk spel dat u wint in minder dan 40 schoten bevordert u één rang, en de nieuwe rang wordt meteen bewaard. Een Admiraal kan niet hoger.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;placement&quot;&gt;Placing your ships&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;placement&quot;&gt;Uw schepen neerzetten&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Before every game you place your five ships on an empty grid:</source>
        <translation>Voor elk spel zet u uw vijf schepen op een leeg raster:</translation>
    </message>
    <message>
        <source>Ship</source>
        <translation>Schip</translation>
    </message>
    <message>
        <source>Squares</source>
        <translation>Vakjes</translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation>Vliegdekschip</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Battleship</source>
        <translation>Slagschip</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Cruiser</source>
        <translation>Kruiser</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Submarine</source>
        <translation>Onderzeeër</translation>
    </message>
    <message>
        <source>Destroyer</source>
        <translation>Torpedobootjager</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Click a ship in the list on the left. It follows the mouse.</source>
        <translation>Klik op een schip in de lijst links. Het volgt de muis.</translation>
    </message>
    <message>
        <source>Press the &lt;b&gt;right&lt;/b&gt; mouse button to turn the ship between across and up-and-down.</source>
        <translation>Druk op de &lt;b&gt;rechter&lt;/b&gt; muisknop om het schip te draaien tussen liggend en staand.</translation>
    </message>
    <message>
        <source>Click on the grid to drop it. The ship&apos;s top-left corner snaps to the grid corner nearest the pointer. A ship that would stick out of the grid or lie over another ship is refused with a beep and stays on the mouse: move it and click again.</source>
        <translation>Klik op het raster om het neer te zetten. De linkerbovenhoek van het schip springt naar de rasterhoek die het dichtst bij de aanwijzer ligt. Een schip dat buiten het raster zou steken of over een ander schip zou liggen, wordt met een piep geweigerd en blijft aan de muis: verplaats het en klik opnieuw.</translation>
    </message>
    <message>
        <source>To move a ship that is already on the grid, click its picture in the list again: it leaves the grid and follows the mouse, lying across again. Ships may touch each other.</source>
        <translation>Wilt u een schip verplaatsen dat al op het raster ligt, klik dan opnieuw op de afbeelding ervan in de lijst: het verlaat het raster en volgt de muis, weer liggend. Schepen mogen elkaar raken.</translation>
    </message>
    <message>
        <source>When all five ships are placed, press &lt;b&gt;OK&lt;/b&gt;. If some are still missing the game warns you: &lt;b&gt;OK&lt;/b&gt; in the warning leaves without a game, &lt;b&gt;Cancel&lt;/b&gt; lets you go on placing. &lt;b&gt;Cancel&lt;/b&gt; in the placement dialog gives up the game.</source>
        <translation>Als alle vijf schepen staan, druk op &lt;b&gt;OK&lt;/b&gt;. Ontbreken er nog, dan waarschuwt het spel: &lt;b&gt;OK&lt;/b&gt; in de waarschuwing vertrekt zonder spel, met &lt;b&gt;Annuleer&lt;/b&gt; gaat u verder met neerzetten. &lt;b&gt;Annuleer&lt;/b&gt; in het venster voor het neerzetten geeft het spel op.</translation>
    </message>
    <message>
        <source>Next comes the choice of the &lt;a href=&quot;#start&quot;&gt;level and the first shot&lt;/a&gt;.</source>
        <translation>Daarna volgt de keuze van het &lt;a href=&quot;#start&quot;&gt;niveau en het eerste schot&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;start&quot;&gt;The difficulty levels and the first shot&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;start&quot;&gt;De niveaus en het eerste schot&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Just before the battle the game asks how hard the computer should play:</source>
        <translation>Vlak voor de slag vraagt het spel hoe hard de computer moet spelen:</translation>
    </message>
    <message>
        <source>&lt;b&gt;&quot;Blessed are the meek...&quot;&lt;/b&gt; (Easy)</source>
        <translation>&lt;b&gt;&quot;Zalig de nederigen...&quot;&lt;/b&gt; (Makkelijk)</translation>
    </message>
    <message>
        <source>The computer fires at random squares and does not follow up its hits.</source>
        <translation>De computer schiet op willekeurige vakjes en gaat niet door op zijn treffers.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&quot;No Fear...&quot;&lt;/b&gt; (Intermediate)</source>
        <translation>&lt;b&gt;&quot;Geen angst...&quot;&lt;/b&gt; (Gemiddeld)</translation>
    </message>
    <message>
        <source>After a hit the computer tries the neighbouring squares and follows the line of hits until the ship sinks. This is the level at start.</source>
        <translation>Na een treffer probeert de computer de vakjes ernaast en volgt hij de lijn van treffers tot het schip zinkt. Met dit niveau begint het spel.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&quot;Know Fear...&quot;&lt;/b&gt; (Difficult)</source>
        <translation>&lt;b&gt;&quot;Ken de angst...&quot;&lt;/b&gt; (Moeilijk)</translation>
    </message>
    <message>
        <source>As Intermediate, but the computer searches the board systematically, zone by zone, and then aims at the widest stretches of open water.</source>
        <translation>Als Gemiddeld, maar de computer doorzoekt het bord methodisch, zone na zone, en mikt daarna op de grootste stukken open water.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&quot;Nowhere near fair...&quot;&lt;/b&gt; (Most Difficult)</source>
        <translation>&lt;b&gt;&quot;Verre van eerlijk...&quot;&lt;/b&gt; (Zeer moeilijk)</translation>
    </message>
    <message>
        <source>As Difficult, and every few turns the computer cheats: it fires at a square that it knows holds one of your ships.</source>
        <translation>Als Moeilijk, en om de paar beurten speelt de computer vals: hij schiet op een vakje waarvan hij weet dat er een schip van u ligt.</translation>
    </message>
    <message>
        <source>Then answer &lt;i&gt;Would you like to go first?&lt;/i&gt;: &lt;b&gt;Yes&lt;/b&gt; and you fire the first shot, &lt;b&gt;No&lt;/b&gt; and the computer does. Either way the game starts.</source>
        <translation>Beantwoord daarna &lt;i&gt;Schiet u als eerste?&lt;/i&gt;: &lt;b&gt;Ja&lt;/b&gt; en u lost het eerste schot, &lt;b&gt;Nee&lt;/b&gt; en de computer doet het. Hoe dan ook begint het spel.</translation>
    </message>
    <message>
        <source>A level takes effect as soon as you click it, and it stays selected for the following games until you change it. Closing this dialog with its close box keeps the previous choice of who fires first, and the game starts all the same.</source>
        <translation>Een niveau geldt zodra u erop klikt, en het blijft gekozen voor de volgende spellen tot u het verandert. Sluit u dit venster met de sluitknop, dan blijft de vorige keuze wie eerst schiet, en begint het spel toch.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;scores&quot;&gt;High scores&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;scores&quot;&gt;Topscores&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The game keeps the ten best wins. A score is the number of shots you needed to win, so the &lt;b&gt;fewest shots&lt;/b&gt; stand at the top. When two scores are equal, the more recent one stands first.</source>
        <translation>Het spel bewaart de tien beste overwinningen. Een score is het aantal schoten dat u nodig had om te winnen, dus de &lt;b&gt;minste schoten&lt;/b&gt; staan bovenaan. Bij gelijke scores staat de recentste eerst.</translation>
    </message>
    <message>
        <source>After every game you win, your score is offered to the table. If it gets in, the game says &lt;i&gt;You made a new high score!&lt;/i&gt; and shows the table. With ten entries, a new entry pushes the last one out; a score worse than all ten does not get in.</source>
        <translation>Na elk gewonnen spel wordt uw score aan de lijst aangeboden. Komt hij erin, dan zegt het spel &lt;i&gt;U hebt een nieuwe topscore!&lt;/i&gt; en toont het de lijst. Met tien regels duwt een nieuwe regel de laatste eruit; een score slechter dan alle tien komt er niet in.</translation>
    </message>
    <message>
        <source>You can look at the table at any time with &lt;b&gt;View &amp;gt; High Scores&lt;/b&gt;. Each row shows the place, the score, the player&apos;s name and country.</source>
        <translation>U kunt de lijst altijd bekijken met &lt;b&gt;Beeld &amp;gt; Topscores&lt;/b&gt;. Elke regel toont de plaats, de score, de naam en het land van de speler.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#contents&quot;&gt;Back to the contents&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#contents&quot;&gt;Terug naar de inhoud&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;keys&quot;&gt;Playing from the keyboard&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;keys&quot;&gt;Spelen met het toetsenbord&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Every move of the game can be made with the keys alone.</source>
        <translation>Elke zet van het spel kan met alleen de toetsen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Arrow keys&lt;/b&gt;</source>
        <translation>&lt;b&gt;Pijltoetsen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Show a yellow frame on the enemy grid, then move it one square at a time. It first appears on the top-left square, or on the square you last fired at in this game, and it stops at the grid&apos;s edges.</source>
        <translation>Tonen een geel kader op het vijandelijke raster en verplaatsen het dan vakje voor vakje. Het verschijnt eerst op het vakje linksboven, of op het vakje waarop u in dit spel het laatst schoot, en het stopt aan de randen van het raster.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enter&lt;/b&gt; or &lt;b&gt;Space&lt;/b&gt;</source>
        <translation>&lt;b&gt;Enter&lt;/b&gt; of &lt;b&gt;Spatie&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Fire at the framed square, just as a click on it would: only when it is your turn, and a square already fired at only beeps.</source>
        <translation>Schieten op het omkaderde vakje, net als een klik: alleen als u aan de beurt bent, en op een vakje waarop al geschoten is alleen een piep.</translation>
    </message>
    <message>
        <source>Moving the mouse over the grid takes the frame away; the next arrow key brings it back. Between games the arrow keys and Space work the buttons as usual.</source>
        <translation>De muis over het raster bewegen haalt het kader weg; de volgende pijltoets brengt het terug. Tussen spellen bedienen de pijltoetsen en Spatie de knoppen zoals gewoonlijk.</translation>
    </message>
    <message>
        <source>Hold &lt;b&gt;Alt&lt;/b&gt; and press a menu&apos;s underlined letter to open it (&lt;b&gt;Alt+G&lt;/b&gt; Game, &lt;b&gt;Alt+O&lt;/b&gt; Options, &lt;b&gt;Alt+V&lt;/b&gt; View, &lt;b&gt;Alt+T&lt;/b&gt; Technical Notes, &lt;b&gt;Alt+H&lt;/b&gt; Help), then press an item&apos;s underlined letter, or choose it with the arrow keys and Enter. &lt;b&gt;Tab&lt;/b&gt; moves between the four buttons.</source>
        <translation>Houd &lt;b&gt;Alt&lt;/b&gt; ingedrukt en druk op de onderstreepte letter van een menu om het te openen (&lt;b&gt;Alt+S&lt;/b&gt; Spel, &lt;b&gt;Alt+O&lt;/b&gt; Opties, &lt;b&gt;Alt+B&lt;/b&gt; Beeld, &lt;b&gt;Alt+T&lt;/b&gt; Technische gegevens, &lt;b&gt;Alt+H&lt;/b&gt; Help), en daarna op de onderstreepte letter van een item, of kies het met de pijltoetsen en Enter. &lt;b&gt;Tab&lt;/b&gt; gaat langs de vier knoppen.</translation>
    </message>
    <message>
        <source>Placing your ships</source>
        <translation>Uw schepen neerzetten</translation>
    </message>
    <message>
        <source>&lt;b&gt;1&lt;/b&gt; to &lt;b&gt;5&lt;/b&gt;, or &lt;b&gt;C&lt;/b&gt;, &lt;b&gt;B&lt;/b&gt;, &lt;b&gt;R&lt;/b&gt;, &lt;b&gt;S&lt;/b&gt;, &lt;b&gt;D&lt;/b&gt;</source>
        <translation>&lt;b&gt;1&lt;/b&gt; tot &lt;b&gt;5&lt;/b&gt;, of &lt;b&gt;C&lt;/b&gt;, &lt;b&gt;B&lt;/b&gt;, &lt;b&gt;R&lt;/b&gt;, &lt;b&gt;S&lt;/b&gt;, &lt;b&gt;D&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Pick up the Carrier, Battleship, Cruiser, Submarine or Destroyer. A ship already on the grid comes up where it lay; another one comes up where you last held a ship with the keys (the top-left square at first).</source>
        <translation>Pakken het vliegdekschip, slagschip, de kruiser, onderzeeër of torpedobootjager op (C, B, R, S, D naar hun Engelse namen). Een schip dat al op het raster ligt, komt omhoog waar het lag; een ander verschijnt waar u het laatst een schip met de toetsen vasthield (eerst het vakje linksboven).</translation>
    </message>
    <message>
        <source>Move the ship one square, up to the grid&apos;s edges.</source>
        <translation>Verplaatsen het schip één vakje, tot aan de randen van het raster.</translation>
    </message>
    <message>
        <source>&lt;b&gt;R&lt;/b&gt; or the &lt;b&gt;menu key&lt;/b&gt;</source>
        <translation>&lt;b&gt;R&lt;/b&gt; of de &lt;b&gt;menutoets&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Turn the ship you hold. (With no ship held, R picks up the Cruiser.)</source>
        <translation>Draaien het schip dat u vasthoudt. (Zonder schip pakt R de kruiser.)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enter&lt;/b&gt;</source>
        <translation>&lt;b&gt;Enter&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Drop the ship. A ship that would stick out or lie over another one is refused with a beep and stays with you. With no ship held, Enter is &lt;b&gt;OK&lt;/b&gt;.</source>
        <translation>Zet het schip neer. Een schip dat uit zou steken of over een ander zou liggen, wordt met een piep geweigerd en blijft bij u. Zonder schip is Enter &lt;b&gt;OK&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Escape&lt;/b&gt;</source>
        <translation>&lt;b&gt;Escape&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Put the ship you hold back in the list. With no ship held, Escape is &lt;b&gt;Cancel&lt;/b&gt;.</source>
        <translation>Legt het schip dat u vasthoudt terug in de lijst. Zonder schip is Escape &lt;b&gt;Annuleer&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alt+O&lt;/b&gt;, &lt;b&gt;Alt+C&lt;/b&gt; and &lt;b&gt;Alt+H&lt;/b&gt; press OK, Cancel and Help.</source>
        <translation>&lt;b&gt;Alt+O&lt;/b&gt;, &lt;b&gt;Alt+A&lt;/b&gt; en &lt;b&gt;Alt+H&lt;/b&gt; drukken op OK, Annuleer en Help.</translation>
    </message>
    <message>
        <source>Choosing the countries</source>
        <translation>De landen kiezen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tab&lt;/b&gt; and &lt;b&gt;Shift+Tab&lt;/b&gt; move between the twelve country buttons in the order of the map. &lt;b&gt;Left&lt;/b&gt; and &lt;b&gt;Right&lt;/b&gt; do the same, row after row, and &lt;b&gt;Up&lt;/b&gt; and &lt;b&gt;Down&lt;/b&gt; move a row up or down. &lt;b&gt;Enter&lt;/b&gt; or &lt;b&gt;Space&lt;/b&gt; chooses the country.</source>
        <translation>&lt;b&gt;Tab&lt;/b&gt; en &lt;b&gt;Shift+Tab&lt;/b&gt; gaan langs de twaalf landknoppen in de volgorde van de kaart. &lt;b&gt;Links&lt;/b&gt; en &lt;b&gt;Rechts&lt;/b&gt; doen hetzelfde, rij na rij, en &lt;b&gt;Omhoog&lt;/b&gt; en &lt;b&gt;Omlaag&lt;/b&gt; gaan een rij op of neer. &lt;b&gt;Enter&lt;/b&gt; of &lt;b&gt;Spatie&lt;/b&gt; kiest het land.</translation>
    </message>
    <message>
        <source>The other windows</source>
        <translation>De andere vensters</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tab&lt;/b&gt; moves between the controls, and the arrow keys choose a player in the list or a level or sound setting among the round buttons. &lt;b&gt;Enter&lt;/b&gt; presses OK (Yes in the start dialog), &lt;b&gt;Escape&lt;/b&gt; the window&apos;s cancel button (No in the start dialog, OK in the high score window), and &lt;b&gt;Alt&lt;/b&gt; with a button&apos;s underlined letter presses that button.</source>
        <translation>&lt;b&gt;Tab&lt;/b&gt; gaat langs de bedieningselementen, en de pijltoetsen kiezen een speler in de lijst of een niveau of geluidsinstelling bij de ronde knoppen. &lt;b&gt;Enter&lt;/b&gt; drukt op OK (Ja in het startvenster), &lt;b&gt;Escape&lt;/b&gt; op de annuleerknop van het venster (Nee in het startvenster, OK in het venster met topscores), en &lt;b&gt;Alt&lt;/b&gt; met de onderstreepte letter van een knop drukt op die knop.</translation>
    </message>
    <message>
        <source>You can also drag a ship: press the mouse button on it in the list, move it onto the grid with the button held down and let go. It drops where you let go, just as a click there would drop it; if it does not fit, it beeps and stays on the mouse.</source>
        <translation>U kunt een schip ook slepen: druk de muisknop in op het schip in de lijst, beweeg het met ingedrukte knop naar het raster en laat los. Het komt te liggen waar u loslaat, net als bij een klik daar; past het niet, dan piept het spel en blijft het aan de muis.</translation>
    </message>
    <message>
        <source>To have the fleet placed for you, press &lt;b&gt;Random&lt;/b&gt; (or &lt;b&gt;Alt+R&lt;/b&gt;): every ship you have not placed yourself, the one you are holding too, is laid on the grid by chance, every possible arrangement being equally likely. Press it again for a new arrangement; the ships you placed yourself stay where they are. You can still move any ship afterwards as above. With all five placed by yourself there is nothing left to lay, and Random only beeps.</source>
        <translation>Wilt u de vloot laten neerzetten, druk dan op &lt;b&gt;Lukraak&lt;/b&gt; (of &lt;b&gt;Alt+L&lt;/b&gt;): elk schip dat u niet zelf hebt neergezet, ook het schip dat u vasthoudt, wordt op goed geluk op het raster gelegd, elke mogelijke opstelling even waarschijnlijk. Druk nog eens voor een nieuwe opstelling; de schepen die u zelf neerzette blijven waar ze staan. Daarna kunt u elk schip verplaatsen zoals hierboven. Hebt u alle vijf zelf neergezet, dan valt er niets te leggen en piept Lukraak alleen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alt+R&lt;/b&gt; presses Random, which places the ships you have not placed yourself.</source>
        <translation>&lt;b&gt;Alt+L&lt;/b&gt; drukt op Lukraak, dat de schepen neerzet die u niet zelf hebt neergezet.</translation>
    </message>
    <message>
        <source>To erase the whole table, press the &lt;b&gt;Scores&lt;/b&gt; button and confirm. This cannot be undone. &lt;b&gt;OK&lt;/b&gt; or Escape closes the window.</source>
        <translation>Wilt u de hele lijst wissen, druk dan op de knop &lt;b&gt;Wissen&lt;/b&gt; en bevestig. Dit kan niet ongedaan worden gemaakt. &lt;b&gt;OK&lt;/b&gt; of Escape sluit het venster.</translation>
    </message>
    <message>
        <source>With &lt;b&gt;Ships May Not Touch&lt;/b&gt; checked in the &lt;b&gt;Options&lt;/b&gt; menu, no two ships may lie next to each other, side by side, end to end or even corner to corner: a ship dropped next to another is refused with a beep, as one lying over another is, and the message under the grid says why. &lt;b&gt;Random&lt;/b&gt; keeps the rule too, and beeps if the ships you placed leave the others no room.</source>
        <translation>Met &lt;b&gt;Schepen mogen elkaar niet raken&lt;/b&gt; aangevinkt in het menu &lt;b&gt;Opties&lt;/b&gt; mag geen schip naast een ander liggen, niet zij aan zij, niet kop aan kop en zelfs niet hoek aan hoek: een schip dat naast een ander wordt neergezet, wordt met een piep geweigerd, net als een schip dat over een ander zou liggen, en de melding onder het rooster zegt waarom. Ook &lt;b&gt;Lukraak&lt;/b&gt; houdt zich aan de regel, en piept als de schepen die u hebt geplaatst de andere geen ruimte laten.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&quot;Fair, but merciless...&quot;&lt;/b&gt; (Expert, plays fair)</source>
        <translation>&lt;b&gt;&quot;Eerlijk, maar genadeloos...&quot;&lt;/b&gt; (Expert, eerlijk)</translation>
    </message>
    <message>
        <source>The computer never looks at your board. Before every shot it considers every way your fleet could lie that fits what its shots have shown so far (each miss, each hit, and which ship each sinking shot sank) and fires at the square most likely to hold a ship. Unlike &quot;Nowhere near fair...&quot;, it never peeks.</source>
        <translation>De computer kijkt nooit naar uw bord. Voor elk schot overweegt hij elke ligging van uw vloot die past bij wat zijn schoten tot nu toe hebben laten zien (elke misser, elke treffer en welk schip elk zinkend schot deed zinken) en schiet op het vak waar het waarschijnlijkst een schip ligt. Anders dan &quot;Verre van eerlijk...&quot; kijkt hij nooit stiekem.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&quot;I have studied you...&quot;&lt;/b&gt; (Strongest fair level)</source>
        <translation>&lt;b&gt;&quot;Ik heb u bestudeerd...&quot;&lt;/b&gt; (Sterkst en eerlijk)</translation>
    </message>
    <message>
        <source>As Expert, and it also remembers how you placed your fleet in your finished games (it sees your fleet at GAME OVER, as you see it): where you like your ships, whether you let them touch, whether you lay the same fleet again. What a few games show counts for little, so against a player who places at random it plays as Expert, and against a player with habits it finds the fleet sooner. The strongest level that plays fair. Each player&apos;s record is kept apart and removed with the player.</source>
        <translation>Als Expert, en bovendien onthoudt hij hoe u uw vloot in uw afgeronde spellen hebt opgesteld (hij ziet uw vloot bij GAME OVER, zoals u hem ziet): waar u uw schepen graag legt, of u ze elkaar laat raken, of u dezelfde vloot weer opstelt. Wat een paar spellen laten zien, telt weinig, dus tegen een speler die lukraak opstelt speelt hij als Expert, en tegen een speler met gewoonten vindt hij de vloot eerder. Het sterkste niveau dat eerlijk speelt. Elke speler heeft een eigen overzicht, dat met de speler wordt verwijderd.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ships May Not Touch&lt;/b&gt; in the &lt;b&gt;Options&lt;/b&gt; menu is the rule that no two ships lie next to each other, not even at a corner. It holds for your fleet, for &lt;b&gt;Random&lt;/b&gt; and for the computer&apos;s fleet at every level, and the two fair levels know it. It stays as you set it for the following games; a change takes effect with the next game.</source>
        <translation>&lt;b&gt;Schepen mogen elkaar niet raken&lt;/b&gt; in het menu &lt;b&gt;Opties&lt;/b&gt; is de regel dat geen schip naast een ander ligt, zelfs niet met een hoek. Hij geldt voor uw vloot, voor &lt;b&gt;Lukraak&lt;/b&gt; en voor de vloot van de computer op elk niveau, en de twee eerlijke niveaus kennen hem. Hij blijft zoals u hem instelt voor de volgende spellen; een wijziging geldt vanaf het volgende spel.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#network&quot;&gt;Playing a friend across the network&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#network&quot;&gt;Tegen een vriend spelen via het netwerk&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;network&quot;&gt;Playing a friend across the network&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;network&quot;&gt;Tegen een vriend spelen via het netwerk&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Choose &lt;b&gt;Game &amp;gt; Network Game...&lt;/b&gt; on both computers. One player hosts, the other joins.</source>
        <translation>Kies op beide computers &lt;b&gt;Spel &amp;gt; Netwerkspel...&lt;/b&gt;. De ene speler host, de andere doet mee.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Host a game&lt;/b&gt;: keep the port or type another, then press &lt;b&gt;Start hosting&lt;/b&gt;. The window shows this computer&apos;s addresses; the game is also announced on the local network. Wait for the other player.</source>
        <translation>&lt;b&gt;Spel hosten&lt;/b&gt;: houd de poort of typ een andere en druk op &lt;b&gt;Start hosten&lt;/b&gt;. Het venster toont de adressen van deze computer; het spel wordt ook op het lokale netwerk aangekondigd. Wacht op de andere speler.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Join a game&lt;/b&gt;: the games hosted on the local network appear in the list; pick one and press &lt;b&gt;Connect&lt;/b&gt;. If the list is empty (the window says why), type the host&apos;s name or address and the port it shows.</source>
        <translation>&lt;b&gt;Meedoen&lt;/b&gt;: de spellen die op het lokale netwerk worden gehost staan in de lijst; kies er een en druk op &lt;b&gt;Verbinden&lt;/b&gt;. Is de lijst leeg (het venster zegt waarom), typ dan de naam of het adres van de host en de poort die hij toont.</translation>
    </message>
    <message>
        <source>Both screens then show a code of six digits. Read it to each other. Press &lt;b&gt;Same code&lt;/b&gt; only when both codes are the same. A different code means that another computer stands between you and could read or change the game: press &lt;b&gt;Different code&lt;/b&gt;, and no game is played.</source>
        <translation>Beide schermen tonen dan een code van zes cijfers. Lees hem aan elkaar voor. Druk alleen op &lt;b&gt;Zelfde code&lt;/b&gt; als beide codes gelijk zijn. Een andere code betekent dat er een andere computer tussen jullie staat die het spel kan lezen of veranderen: druk op &lt;b&gt;Andere code&lt;/b&gt;, en er wordt niet gespeeld.</translation>
    </message>
    <message>
        <source>Then place your fleet as usual. The host answers &lt;i&gt;Would you like to go first?&lt;/i&gt; with &lt;b&gt;Yes&lt;/b&gt;, &lt;b&gt;No&lt;/b&gt; or &lt;b&gt;Fair draw&lt;/b&gt;, where chance decides and neither computer can steer it; the other player is told. The battle runs as against the computer.</source>
        <translation>Plaats daarna je vloot zoals gewoonlijk. De host beantwoordt &lt;i&gt;Schiet u als eerste?&lt;/i&gt; met &lt;b&gt;Ja&lt;/b&gt;, &lt;b&gt;Nee&lt;/b&gt; of &lt;b&gt;Eerlijke loting&lt;/b&gt;, waarbij het toeval beslist en geen van beide computers het kan sturen; de andere speler hoort het. De slag verloopt als tegen de computer.</translation>
    </message>
    <message>
        <source>Nobody can cheat unseen: before the first shot each computer seals its fleet, and at GAME OVER both fleets are shown and every answer is checked. A false answer or an illegal fleet is shown in plain words, and the game counts for nobody. Only fair games count, in a tally of their own; they never enter the high score table.</source>
        <translation>Niemand kan ongezien valsspelen: voor het eerste schot verzegelt elke computer zijn vloot, en bij GAME OVER worden beide vloten getoond en wordt elk antwoord gecontroleerd. Een vals antwoord of een ongeldige vloot wordt duidelijk gemeld, en het spel telt voor niemand. Alleen eerlijke spellen tellen, in een eigen telling; ze komen nooit in de tabel met topscores.</translation>
    </message>
    <message>
        <source>If the connection drops, the game waits a minute for it to come back and then goes on by itself; otherwise it ends without a result.</source>
        <translation>Valt de verbinding weg, dan wacht het spel een minuut tot ze terugkomt en gaat dan vanzelf verder; anders eindigt het zonder uitslag.</translation>
    </message>
    <message>
        <source>&lt;b&gt;H&lt;/b&gt;</source>
        <translation>&lt;b&gt;H&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Read your own board: the keys go to it, on the square the enemy fired at last, and the arrow keys move from square to square, each told by a screen reader. &lt;b&gt;H&lt;/b&gt; or &lt;b&gt;Escape&lt;/b&gt; goes back to the enemy grid, with the frame where you left it.</source>
        <translation>Uw eigen bord lezen: de toetsen gaan erheen, naar het vak waar de vijand het laatst op schoot, en de pijltoetsen gaan van vak naar vak, elk aangekondigd door de schermlezer. &lt;b&gt;H&lt;/b&gt; of &lt;b&gt;Escape&lt;/b&gt; gaat terug naar het vijandelijke raster, met het kader waar u het liet.</translation>
    </message>
    <message>
        <source>The list of &lt;b&gt;Topics&lt;/b&gt; beside this text leads to each part of the help, and &lt;b&gt;Alt+K&lt;/b&gt; goes straight to &lt;a href=&quot;#keys&quot;&gt;playing from the keyboard&lt;/a&gt;, where the keys of this window are told too.</source>
        <translation>De lijst met &lt;b&gt;Onderwerpen&lt;/b&gt; naast deze tekst leidt naar elk deel van de help, en &lt;b&gt;Alt+E&lt;/b&gt; gaat meteen naar &lt;a href=&quot;#keys&quot;&gt;spelen met het toetsenbord&lt;/a&gt;, waar ook de toetsen van dit venster staan.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help &amp;gt; Keys&lt;/b&gt;</source>
        <translation>&lt;b&gt;Help &amp;gt; Toetsen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Opens this help at &lt;a href=&quot;#keys&quot;&gt;playing from the keyboard&lt;/a&gt;.</source>
        <translation>Opent deze help bij &lt;a href=&quot;#keys&quot;&gt;spelen met het toetsenbord&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Reading this help</source>
        <translation>Deze help lezen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alt+T&lt;/b&gt;</source>
        <translation>&lt;b&gt;Alt+O&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Go to the list of topics. &lt;b&gt;Up&lt;/b&gt; and &lt;b&gt;Down&lt;/b&gt; choose a topic and show it; &lt;b&gt;Enter&lt;/b&gt; goes on to read it.</source>
        <translation>Naar de lijst met onderwerpen gaan. &lt;b&gt;Omhoog&lt;/b&gt; en &lt;b&gt;Omlaag&lt;/b&gt; kiezen een onderwerp en tonen het; &lt;b&gt;Enter&lt;/b&gt; gaat verder om het te lezen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl+Down&lt;/b&gt;, &lt;b&gt;Ctrl+Up&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ctrl+Omlaag&lt;/b&gt;, &lt;b&gt;Ctrl+Omhoog&lt;/b&gt;</translation>
    </message>
    <message>
        <source>In the text, go to the next or the previous topic. The arrow keys read the text line by line.</source>
        <translation>In de tekst naar het volgende of vorige onderwerp gaan. De pijltoetsen lezen de tekst regel voor regel.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alt+K&lt;/b&gt;, &lt;b&gt;Alt+N&lt;/b&gt;, &lt;b&gt;Alt+B&lt;/b&gt;</source>
        <translation>&lt;b&gt;Alt+E&lt;/b&gt;, &lt;b&gt;Alt+I&lt;/b&gt;, &lt;b&gt;Alt+T&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Go to this chapter, to the contents, or back to where you were.</source>
        <translation>Naar dit hoofdstuk, naar de inhoud, of terug naar waar u was.</translation>
    </message>
    <message>
        <source>Close the help.</source>
        <translation>De help sluiten.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Brinefall Sea Help</source>
        <translation>Brinefall Sea Help</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Terug</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Co&amp;ntents</source>
        <translation>&amp;Inhoud</translation>
    </message>
    <message>
        <source>Cannot open the help file %1: %2.</source>
        <translation>Kan het helpbestand %1 niet openen: %2.</translation>
    </message>
    <message>
        <source>&amp;Topics</source>
        <translation>&amp;Onderwerpen</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Onderwerpen</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>Toets&amp;en</translation>
    </message>
</context>
<context>
    <name>HighScoreForm</name>
    <message>
        <source>High Scores</source>
        <translation>Topscores</translation>
    </message>
    <message>
        <source>Place   Score       Name                                       Country</source>
        <extracomment>The column headings, each at the left edge of its column below: spaces line them up.</extracomment>
        <translation>Plaats   Score       Naam                                      Land</translation>
    </message>
    <message>
        <source>&amp;Scores</source>
        <translation>&amp;Wissen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently erase all high scores?</source>
        <translation>Weet u zeker dat u alle topscores voorgoed wilt wissen?</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4 shots</source>
        <extracomment>A row of the table as a screen reader says it: its place, name, country and score.</extracomment>
        <translation>%1, %2, %3, %4 schoten</translation>
    </message>
</context>
<context>
    <name>HomeBoard</name>
    <message>
        <source>Your fleet</source>
        <translation>Uw vloot</translation>
    </message>
    <message>
        <source>open water</source>
        <translation>open water</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>miss</source>
        <translation>mis</translation>
    </message>
    <message>
        <source>hit</source>
        <translation>raak</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Your ships and the opponent&apos;s shots at them. The arrow keys move, H goes back to the target grid.</source>
        <translation>Uw schepen en de schoten van de tegenstander erop. De pijltoetsen bewegen, H gaat terug naar het doelraster.</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Brinefall Sea cannot find the folder for your players and high scores: neither XDG_DATA_HOME nor HOME is set.</source>
        <translation>Brinefall Sea vindt de map voor uw spelers en topscores niet: XDG_DATA_HOME en HOME zijn geen van beide ingesteld.</translation>
    </message>
    <message>
        <source>Brinefall Sea keeps your players and high scores in the folder

%1

but that is a file, not a folder.</source>
        <translation>Brinefall Sea bewaart uw spelers en topscores in de map

%1

maar dat is een bestand, geen map.</translation>
    </message>
    <message>
        <source>Brinefall Sea keeps your players and high scores in the folder

%1

but it cannot make that folder: %2.</source>
        <translation>Brinefall Sea bewaart uw spelers en topscores in de map

%1

maar kan die map niet maken: %2.</translation>
    </message>
    <message>
        <source>Brinefall Sea keeps your players and high scores in the folder

%1

but it may not open that folder: Permission denied.</source>
        <translation>Brinefall Sea bewaart uw spelers en topscores in de map

%1

maar mag die map niet openen: toegang geweigerd.</translation>
    </message>
    <message>
        <source>Brinefall Sea keeps your players and high scores in the folder

%1

but that folder is read-only.</source>
        <translation>Brinefall Sea bewaart uw spelers en topscores in de map

%1

maar die map is alleen-lezen.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>GAME</source>
        <translation>SPEL</translation>
    </message>
    <message>
        <source>OVER</source>
        <translation>VOORBIJ</translation>
    </message>
    <message>
        <source>Sinks:</source>
        <translation>Gezonken:</translation>
    </message>
    <message>
        <source>Hits:</source>
        <translation>Raak:</translation>
    </message>
    <message>
        <source>Misses:</source>
        <translation>Mis:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Score:</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>Player Profile</source>
        <translation>Spelersprofiel</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Brinefall Sea...</source>
        <translation>Brinefall Sea...</translation>
    </message>
    <message>
        <source>There Is No Substitute.</source>
        <translation>Niets kan het vervangen.</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <source>New &amp;Player…</source>
        <translation>Nieuwe &amp;speler…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>&amp;Sound…</source>
        <translation>&amp;Geluid…</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>&amp;Animaties</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Beeld</translation>
    </message>
    <message>
        <source>&amp;Player Profile</source>
        <translation>&amp;Spelersprofiel</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Topscores</translation>
    </message>
    <message>
        <source>&amp;Technical Notes</source>
        <translation>&amp;Technische gegevens</translation>
    </message>
    <message>
        <source>&amp;Carrier</source>
        <translation>&amp;Vliegdekschip</translation>
    </message>
    <message>
        <source>&amp;BattleShip</source>
        <translation>&amp;Slagschip</translation>
    </message>
    <message>
        <source>C&amp;ruiser</source>
        <translation>&amp;Kruiser</translation>
    </message>
    <message>
        <source>&amp;Submarine</source>
        <translation>&amp;Onderzeeër</translation>
    </message>
    <message>
        <source>&amp;Destroyer</source>
        <translation>&amp;Torpedobootjager</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhoud</translation>
    </message>
    <message>
        <source>&amp;About…</source>
        <translation>&amp;Over…</translation>
    </message>
    <message>
        <source>Brinefall Sea</source>
        <translation>Brinefall Sea</translation>
    </message>
    <message>
        <source>Your officer</source>
        <translation>Uw officier</translation>
    </message>
    <message>
        <source>The opponent&apos;s admiral</source>
        <translation>De admiraal van de tegenstander</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Berichten</translation>
    </message>
    <message>
        <source>Your sinks: %1</source>
        <translation>Uw gezonken: %1</translation>
    </message>
    <message>
        <source>Your hits: %1</source>
        <translation>Uw raak: %1</translation>
    </message>
    <message>
        <source>Your misses: %1</source>
        <translation>Uw mis: %1</translation>
    </message>
    <message>
        <source>Your score: %1</source>
        <translation>Uw score: %1</translation>
    </message>
    <message>
        <source>Opponent&apos;s sinks: %1</source>
        <translation>Gezonken van de tegenstander: %1</translation>
    </message>
    <message>
        <source>Opponent&apos;s hits: %1</source>
        <translation>Raak van de tegenstander: %1</translation>
    </message>
    <message>
        <source>Opponent&apos;s misses: %1</source>
        <translation>Mis van de tegenstander: %1</translation>
    </message>
    <message>
        <source>Opponent&apos;s score: %1</source>
        <translation>Score van de tegenstander: %1</translation>
    </message>
    <message>
        <source>GAME OVER. Your score: %1.</source>
        <translation>SPEL VOORBIJ. Uw score: %1.</translation>
    </message>
    <message>
        <source>Ne&amp;twork Game…</source>
        <translation>Ne&amp;twerkspel…</translation>
    </message>
    <message>
        <source>Carrier afloat</source>
        <translation>Vliegdekschip drijft</translation>
    </message>
    <message>
        <source>BattleShip afloat</source>
        <translation>Slagschip drijft</translation>
    </message>
    <message>
        <source>Cruiser afloat</source>
        <translation>Kruiser drijft</translation>
    </message>
    <message>
        <source>Submarine afloat</source>
        <translation>Onderzeeër drijft</translation>
    </message>
    <message>
        <source>Destroyer afloat</source>
        <translation>Torpedobootjager drijft</translation>
    </message>
    <message>
        <source>Carrier sunk</source>
        <translation>Vliegdekschip gezonken</translation>
    </message>
    <message>
        <source>BattleShip sunk</source>
        <translation>Slagschip gezonken</translation>
    </message>
    <message>
        <source>Cruiser sunk</source>
        <translation>Kruiser gezonken</translation>
    </message>
    <message>
        <source>Submarine sunk</source>
        <translation>Onderzeeër gezonken</translation>
    </message>
    <message>
        <source>Destroyer sunk</source>
        <translation>Torpedobootjager gezonken</translation>
    </message>
    <message>
        <source>Enemy fleet: %1</source>
        <translation>Vijandelijke vloot: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Ships May Not &amp;Touch</source>
        <translation>Schepen mogen elkaar niet &amp;raken</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Toetsen</translation>
    </message>
    <message>
        <source>Ready.</source>
        <extracomment>Heard through a screen reader when the player may fire again after the opponent&apos;s hit: one word.</extracomment>
        <translation>Klaar.</translation>
    </message>
</context>
<context>
    <name>Media</name>
    <message>
        <source>Cannot open the clip %1: %2</source>
        <translation>Kan de film %1 niet openen: %2</translation>
    </message>
    <message>
        <source>the video libraries cannot be loaded: %1.</source>
        <translation>de videobibliotheken kunnen niet worden geladen: %1.</translation>
    </message>
    <message>
        <source>no picture could be decoded.</source>
        <translation>er kon geen beeld worden gedecodeerd.</translation>
    </message>
    <message>
        <source>the video libraries lack %1</source>
        <translation>de videobibliotheken missen %1</translation>
    </message>
    <message>
        <source>Cannot load the picture %1: %2.</source>
        <translation>Kan de afbeelding %1 niet laden: %2.</translation>
    </message>
    <message>
        <source>Cannot open the sound file %1: %2.</source>
        <translation>Kan het geluidsbestand %1 niet openen: %2.</translation>
    </message>
    <message>
        <source>Cannot open the sound output: %1.</source>
        <translation>Kan de geluidsuitvoer niet openen: %1.</translation>
    </message>
    <message>
        <source>its pictures are %1 x %2, larger than any clip of the game.</source>
        <translation>de beelden zijn %1 x %2, groter dan elke film van het spel.</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Waiting for another copy of Brinefall Sea to finish saving...</source>
        <translation>Wachten tot een andere kopie van Brinefall Sea klaar is met opslaan...</translation>
    </message>
</context>
<context>
    <name>NameDlg</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Voer uw naam in:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleer</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message>
        <source>The %1 lies neither across nor down.</source>
        <translation>%1 ligt horizontaal noch verticaal.</translation>
    </message>
    <message>
        <source>The %1 lies partly off the board.</source>
        <translation>%1 ligt deels buiten het bord.</translation>
    </message>
    <message>
        <source>The %1 and the %2 share the cell %3.</source>
        <translation>%1 en %2 liggen allebei op vak %3.</translation>
    </message>
    <message>
        <source>%1 said the shot at %2 hit a ship, but it fell into open water.</source>
        <translation>%1 meldde het schot op %2 als treffer, maar het viel in het water.</translation>
    </message>
    <message>
        <source>%1 said the shot at %2 missed, but it hit their %3.</source>
        <translation>%1 meldde het schot op %2 als mis, maar het raakte: %3.</translation>
    </message>
    <message>
        <source>%1 said the shot at %2 sank their %3, but it only hit their %4.</source>
        <translation>%1 meldde dat het schot op %2 tot zinken bracht: %3. Het raakte alleen: %4.</translation>
    </message>
    <message>
        <source>%1 said the shot at %2 only hit a ship, but it sank their %3.</source>
        <translation>%1 meldde het schot op %2 alleen als treffer, maar het bracht tot zinken: %3.</translation>
    </message>
    <message>
        <source>%1 said the shot at %2 sank their %3, but it sank their %4.</source>
        <translation>%1 meldde dat het schot op %2 tot zinken bracht: %3. Het bracht in werkelijkheid tot zinken: %4.</translation>
    </message>
    <message>
        <source>The game ends without a result.</source>
        <translation>Het spel eindigt zonder uitslag.</translation>
    </message>
    <message>
        <source>The other player</source>
        <translation>De andere speler</translation>
    </message>
    <message>
        <source>The other copy of the game speaks version %1 of the network game, this copy version %2. Both players need the same version of the game.</source>
        <translation>Het spel aan de andere kant spreekt versie %1 van het netwerkspel, dit spel versie %2. Beide spelers hebben dezelfde versie van het spel nodig.</translation>
    </message>
    <message>
        <source>The connection did not come back within a minute.</source>
        <translation>De verbinding kwam niet binnen een minuut terug.</translation>
    </message>
    <message>
        <source>The other copy of the game stopped answering.</source>
        <translation>Het spel aan de andere kant antwoordt niet meer.</translation>
    </message>
    <message>
        <source>The connection to the other copy of the game was lost.</source>
        <translation>De verbinding met het spel aan de andere kant is verbroken.</translation>
    </message>
    <message>
        <source>The other copy of the game sent a message that cannot be read.</source>
        <translation>Het spel aan de andere kant stuurde een onleesbaar bericht.</translation>
    </message>
    <message>
        <source>The other copy of the game sent a message longer than 64 KiB.</source>
        <translation>Het spel aan de andere kant stuurde een bericht van meer dan 64 KiB.</translation>
    </message>
    <message>
        <source>The other copy of the game sent a message out of order.</source>
        <translation>Het spel aan de andere kant stuurde een bericht op het verkeerde moment.</translation>
    </message>
    <message>
        <source>The other copy of the game fired out of turn.</source>
        <translation>Het spel aan de andere kant schoot terwijl het niet aan de beurt was.</translation>
    </message>
    <message>
        <source>The other copy of the game answered a shot that was never fired.</source>
        <translation>Het spel aan de andere kant antwoordde op een schot dat nooit is gelost.</translation>
    </message>
    <message>
        <source>The other copy of the game went on playing after GAME OVER.</source>
        <translation>Het spel aan de andere kant speelde door na GAME OVER.</translation>
    </message>
    <message>
        <source>The other copy of the game sent messages too fast.</source>
        <translation>Het spel aan de andere kant stuurde te snel berichten.</translation>
    </message>
    <message>
        <source>The other copy of the game skipped or repeated a message.</source>
        <translation>Het spel aan de andere kant sloeg een bericht over of herhaalde het.</translation>
    </message>
    <message>
        <source>The other copy of the game fired at a cell it had fired at before.</source>
        <translation>Het spel aan de andere kant schoot op een vak waarop het al had geschoten.</translation>
    </message>
    <message>
        <source>The other copy of the game changed its part of the code after it had promised it.</source>
        <translation>Het spel aan de andere kant veranderde zijn deel van de code nadat het dat had beloofd.</translation>
    </message>
    <message>
        <source>The other copy of the game tried to resume another game.</source>
        <translation>Het spel aan de andere kant probeerde een ander spel te hervatten.</translation>
    </message>
    <message>
        <source>The game counts for nobody.</source>
        <translation>Het spel telt voor niemand.</translation>
    </message>
    <message>
        <source>%1 left before showing their fleet.</source>
        <translation>%1 is vertrokken zonder de eigen vloot te tonen.</translation>
    </message>
    <message>
        <source>%1 left the game.</source>
        <translation>%1 heeft het spel verlaten.</translation>
    </message>
    <message>
        <source>The other copy of the game speaks another version of the network game. Both players need the same version of the game.</source>
        <translation>Het spel aan de andere kant spreekt een andere versie van het netwerkspel. Beide spelers hebben dezelfde versie van het spel nodig.</translation>
    </message>
    <message>
        <source>The other copy of the game found fault with this copy&apos;s messages.</source>
        <translation>Het spel aan de andere kant vond een fout in de berichten van dit spel.</translation>
    </message>
    <message>
        <source>The codes differ: no game was started.</source>
        <translation>De codes verschillen: er is geen spel begonnen.</translation>
    </message>
    <message>
        <source>%1 saw another code on their screen: someone may be listening in between. No game was started.</source>
        <translation>%1 zag een andere code op het scherm: misschien luistert iemand ertussen mee. Er is geen spel begonnen.</translation>
    </message>
    <message>
        <source>%1&apos;s draw for the first turn is not the one they had promised.</source>
        <translation>De loting van %1 voor de eerste beurt is niet de beloofde.</translation>
    </message>
    <message>
        <source>%1 said the shot at %2 sank a ship they had lost before.</source>
        <translation>%1 meldde dat het schot op %2 een schip tot zinken bracht dat al eerder was gezonken.</translation>
    </message>
    <message>
        <source>%1&apos;s answers up to the shot at %2 cannot all be true of any fleet.</source>
        <translation>De antwoorden van %1 tot en met het schot op %2 kunnen voor geen enkele vloot allemaal kloppen.</translation>
    </message>
    <message>
        <source>The fleet %1 showed at the end is not the one they had committed to.</source>
        <translation>De vloot die %1 aan het eind toonde, is niet de beloofde.</translation>
    </message>
    <message>
        <source>%1&apos;s fleet breaks the placement rules: %2</source>
        <translation>De vloot van %1 overtreedt de opstellingsregels: %2</translation>
    </message>
    <message>
        <source>it holds no key and certificate that belong together</source>
        <translation>het bevat geen sleutel en certificaat die bij elkaar horen</translation>
    </message>
    <message>
        <source>the encryption library could not make a key</source>
        <translation>de versleutelingsbibliotheek kon geen sleutel maken</translation>
    </message>
    <message>
        <source>the counts of record %1 are not whole numbers</source>
        <translation>de aantallen van record %1 zijn geen gehele getallen</translation>
    </message>
    <message>
        <source>The other computer does not answer.</source>
        <translation>De andere computer antwoordt niet.</translation>
    </message>
    <message>
        <source>The other computer is not the one this game started with.</source>
        <translation>De andere computer is niet die waarmee dit spel begon.</translation>
    </message>
    <message>
        <source>The other computer closed the connection.</source>
        <translation>De andere computer heeft de verbinding gesloten.</translation>
    </message>
</context>
<context>
    <name>NetworkDlg</name>
    <message>
        <source>Network Game</source>
        <translation>Netwerkspel</translation>
    </message>
    <message>
        <source>H&amp;ost a game</source>
        <translation>Spel h&amp;osten</translation>
    </message>
    <message>
        <source>&amp;Join a game</source>
        <translation>&amp;Meedoen</translation>
    </message>
    <message>
        <source>Host or join</source>
        <translation>Hosten of meedoen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Poort:</translation>
    </message>
    <message>
        <source>&amp;Start hosting</source>
        <translation>&amp;Start hosten</translation>
    </message>
    <message>
        <source>The other player joins at one of this computer&apos;s addresses:</source>
        <translation>De andere speler doet mee via een van de adressen van deze computer:</translation>
    </message>
    <message>
        <source>&amp;Games on the local network:</source>
        <translation>Spellen op het &amp;lokale netwerk:</translation>
    </message>
    <message>
        <source>Host &amp;name or address:</source>
        <translation>&amp;Naam of adres van de host:</translation>
    </message>
    <message>
        <source>Po&amp;rt:</source>
        <translation>Poo&amp;rt:</translation>
    </message>
    <message>
        <source>Conn&amp;ect</source>
        <translation>&amp;Verbinden</translation>
    </message>
    <message>
        <source>The code of this game:</source>
        <translation>De code van dit spel:</translation>
    </message>
    <message>
        <source>Sa&amp;me code</source>
        <translation>&amp;Zelfde code</translation>
    </message>
    <message>
        <source>&amp;Different code</source>
        <translation>&amp;Andere code</translation>
    </message>
    <message>
        <source>(none: this computer is on no network)</source>
        <translation>(geen: deze computer zit op geen netwerk)</translation>
    </message>
    <message>
        <source>Does %1&apos;s screen show the same code? Read it to each other.</source>
        <translation>Toont het scherm van %1 dezelfde code? Lees hem aan elkaar voor.</translation>
    </message>
    <message>
        <source>Waiting for %1 to answer…</source>
        <translation>Wachten op het antwoord van %1…</translation>
    </message>
    <message>
        <source>%1 (%2, port %3)</source>
        <translation>%1 (%2, poort %3)</translation>
    </message>
    <message>
        <source>Type the other computer&apos;s address below.</source>
        <translation>Typ hieronder het adres van de andere computer.</translation>
    </message>
    <message>
        <source>No game found yet. Games hosted on this network appear here.</source>
        <translation>Nog geen spel gevonden. Spellen die op dit netwerk worden gehost verschijnen hier.</translation>
    </message>
    <message>
        <source>Type the other computer&apos;s name or address first.</source>
        <translation>Typ eerst de naam of het adres van de andere computer.</translation>
    </message>
</context>
<context>
    <name>NetworkPlay</name>
    <message>
        <source>the other player</source>
        <translation>de andere speler</translation>
    </message>
    <message>
        <source>Leave the game in progress to play across the network?</source>
        <translation>Het lopende spel verlaten om via het netwerk te spelen?</translation>
    </message>
    <message>
        <source>This computer cannot host a game on port %1: %2</source>
        <translation>Deze computer kan geen spel hosten op poort %1: %2</translation>
    </message>
    <message>
        <source>Waiting for the other player to join on port %1.</source>
        <translation>Wachten tot de andere speler meedoet op poort %1.</translation>
    </message>
    <message>
        <source>Connecting to %1, port %2…</source>
        <translation>Verbinden met %1, poort %2…</translation>
    </message>
    <message>
        <source>Could not reach %1: %2</source>
        <translation>%1 is niet bereikbaar: %2</translation>
    </message>
    <message>
        <source>The fair draw says: you fire first.</source>
        <translation>De eerlijke loting zegt: jij schiet eerst.</translation>
    </message>
    <message>
        <source>The fair draw says: %1 fires first.</source>
        <translation>De eerlijke loting zegt: %1 schiet eerst.</translation>
    </message>
    <message>
        <source>%1 lets you fire first.</source>
        <translation>%1 laat jou eerst schieten.</translation>
    </message>
    <message>
        <source>%1 chose to fire first.</source>
        <translation>%1 heeft gekozen om eerst te schieten.</translation>
    </message>
    <message>
        <source>The connection to %1 is lost: %2
The game waits up to a minute for it to come back.</source>
        <translation>De verbinding met %1 is verbroken: %2
Het spel wacht tot een minuut tot ze terugkomt.</translation>
    </message>
    <message>
        <source>&amp;Leave the Game</source>
        <translation>Spel &amp;verlaten</translation>
    </message>
    <message>
        <source>The game ends without a result.</source>
        <translation>Het spel eindigt zonder uitslag.</translation>
    </message>
    <message>
        <source>The enemy is placing ships…</source>
        <translation>De vijand plaatst zijn schepen…</translation>
    </message>
</context>
<context>
    <name>Opponents</name>
    <message>
        <source>Cadet</source>
        <translation>Adelborst</translation>
    </message>
    <message>
        <source>Petty Officer</source>
        <translation>Onderofficier</translation>
    </message>
    <message>
        <source>Ensign</source>
        <translation>Vaandrig</translation>
    </message>
    <message>
        <source>Lieutenant</source>
        <translation>Luitenant</translation>
    </message>
    <message>
        <source>Lieutenant Commander</source>
        <translation>Kap.-luitenant</translation>
    </message>
    <message>
        <source>Captain</source>
        <translation>Kapitein</translation>
    </message>
    <message>
        <source>Admiral</source>
        <translation>Admiraal</translation>
    </message>
    <message>
        <source>Commodore</source>
        <translation>Commandeur</translation>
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
        <translation>%1 moet 1, 2 of 3 zijn, niet &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--scale needs a value: 1, 2 or 3</source>
        <translation>--scale heeft een waarde nodig: 1, 2 of 3</translation>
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
        <translation>Gebruik: brinefall-sea [--scale N]
Een zeeslag tegen de computer.

  --scale N  toont het venster N keer zo groot (N = 1, 2 of 3), met afbeeldingen
             getekend voor die grootte; ook gelezen uit BRINEFALL_SCALE. Zonder
             volgt het spel de schaalfactor van het bureaublad. Onder Wayland
             blijft de schaalfactor van de compositor, en N vermenigvuldigt die.
  --help     toont deze hulp en stopt
</translation>
    </message>
    <message>
        <source>At scale %1 the window (%2) does not fit on this screen (%3); choose a smaller scale.</source>
        <translation>Op schaal %1 past het venster (%2) niet op dit scherm (%3); kies een kleinere schaal.</translation>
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
            <numerusform>%1 x %n pixel vrij</numerusform>
            <numerusform>%1 x %n pixels vrij</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayArea</name>
    <message>
        <source>Your opponent&apos;s ships are in green.</source>
        <translation>De schepen van uw tegenstander zijn groen.</translation>
    </message>
</context>
<context>
    <name>PlayerDialog</name>
    <message>
        <source>Players</source>
        <translation>Spelers</translation>
    </message>
    <message>
        <source>Select a Player:</source>
        <translation>Kies een speler:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Verwijder</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleer</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>Nieuwe speler</translation>
    </message>
    <message>
        <source>Player country is not recognized.  Please select a different player.</source>
        <translation>Het land van de speler wordt niet herkend.  Kies een andere speler.</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently remove this player?</source>
        <translation>Weet u zeker dat u deze speler voorgoed wilt verwijderen?</translation>
    </message>
    <message>
        <source>This player has been changed or removed.  Please select a player again.</source>
        <translation>Deze speler is gewijzigd of verwijderd.  Kies opnieuw een speler.</translation>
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
        <translation>Spelersprofiel</translation>
    </message>
    <message>
        <source>Ltn. Commander</source>
        <translation>Kap.-luitenant</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Naam: %1</translation>
    </message>
    <message>
        <source>Country: %1</source>
        <translation>Land: %1</translation>
    </message>
    <message>
        <source>Rank: %1</source>
        <translation>Rang: %1</translation>
    </message>
</context>
<context>
    <name>Ranks</name>
    <message>
        <source>Cadet</source>
        <translation>Adelborst</translation>
    </message>
    <message>
        <source>Petty Officer</source>
        <translation>Onderofficier</translation>
    </message>
    <message>
        <source>Ensign</source>
        <translation>Vaandrig</translation>
    </message>
    <message>
        <source>Lieutenant</source>
        <translation>Luitenant ter zee</translation>
    </message>
    <message>
        <source>Lieutenant Commander</source>
        <translation>Kapitein-luitenant</translation>
    </message>
    <message>
        <source>Captain</source>
        <translation>Kapitein ter zee</translation>
    </message>
    <message>
        <source>Admiral</source>
        <translation>Admiraal</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>Player 2 cannot fight for the same country as Player 1. Please choose a different country.</source>
        <translation>Speler 2 kan niet voor hetzelfde land vechten als speler 1. Kies een ander land.</translation>
    </message>
    <message>
        <source>File not found: badguys.txt.  Creating file and using default name for Player 2.</source>
        <translation>Bestand niet gevonden: badguys.txt.  Het bestand wordt gemaakt en speler 2 krijgt de standaardnaam.</translation>
    </message>
    <message>
        <source>There are no names in the badguys.txt text file.  Using default name for Player 2.</source>
        <translation>Er staan geen namen in het tekstbestand badguys.txt.  Speler 2 krijgt de standaardnaam.</translation>
    </message>
    <message>
        <source>the score of entry %1 is not a whole number</source>
        <translation>de score van regel %1 is geen geheel getal</translation>
    </message>
    <message>
        <source>You made a new high score!</source>
        <translation>U hebt een nieuwe topscore!</translation>
    </message>
    <message>
        <source>The high score file does not exist. About to create.</source>
        <translation>Het bestand met topscores bestaat niet. Het wordt gemaakt.</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>kan %1 niet maken: %2</translation>
    </message>
    <message>
        <source>the new file may not be on disk: %1</source>
        <translation>het nieuwe bestand staat mogelijk niet op de schijf: %1</translation>
    </message>
    <message>
        <source>line %1 is not plain text (it holds a control character)</source>
        <translation>regel %1 is geen platte tekst (er staat een stuurteken in)</translation>
    </message>
    <message>
        <source>line %1 would hold a control character</source>
        <translation>regel %1 zou een stuurteken bevatten</translation>
    </message>
    <message>
        <source>Could not read %1: %2.</source>
        <translation>Kan %1 niet lezen: %2.</translation>
    </message>
    <message>
        <source>Could not write %1: %2.</source>
        <translation>Kan %1 niet schrijven: %2.</translation>
    </message>
    <message>
        <source>%1; it could not be kept aside: %2</source>
        <translation>%1; het kon niet apart worden gezet: %2</translation>
    </message>
    <message>
        <source>%1. It is kept as %2, but a new file could not be started: %3</source>
        <translation>%1. Het is bewaard als %2, maar er kon geen nieuw bestand worden begonnen: %3</translation>
    </message>
    <message>
        <source>%1. It is kept as %2 and a new, empty %3 is started</source>
        <translation>%1. Het is bewaard als %2 en er is een nieuw, leeg %3 begonnen</translation>
    </message>
    <message>
        <source>Congratulations!  You have been promoted to %1.</source>
        <translation>Gefeliciteerd!  U bent bevorderd tot %1.</translation>
    </message>
    <message>
        <source>The player profiles file does not exist. About to create.</source>
        <translation>Het bestand met spelersprofielen bestaat niet. Het wordt gemaakt.</translation>
    </message>
    <message>
        <source>it holds more fleets than the game keeps</source>
        <translation>het bevat meer vloten dan het spel bewaart</translation>
    </message>
    <message>
        <source>line %1 is not a fleet</source>
        <translation>regel %1 is geen vloot</translation>
    </message>
    <message>
        <source>line %1 is not a rule</source>
        <translation>regel %1 is geen spelregel</translation>
    </message>
    <message>
        <source>the game left unfinished was kept by another version of Brinefall Sea</source>
        <translation>het onafgemaakte spel is bewaard door een andere versie van Brinefall Sea</translation>
    </message>
    <message>
        <source>the game left unfinished is damaged</source>
        <translation>het onafgemaakte spel is beschadigd</translation>
    </message>
    <message>
        <source>the game left unfinished was played by %1, who is no longer a player</source>
        <translation>het onafgemaakte spel was van %1, die geen speler meer is</translation>
    </message>
    <message numerus="yes">
        <source>it is larger than %n bytes</source>
        <translation>
            <numerusform>het is groter dan %n byte</numerusform>
            <numerusform>het is groter dan %n bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line %1 is longer than %n bytes</source>
        <translation>
            <numerusform>regel %1 is langer dan %n byte</numerusform>
            <numerusform>regel %1 is langer dan %n bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShipNotes</name>
    <message>
        <source>Carrier</source>
        <translation>Vliegdekschip</translation>
    </message>
    <message>
        <source>Displacement:  74000 tons light, 92377 tons full load</source>
        <translation>Waterverplaatsing:  74000 ton leeg, 92377 ton volgeladen</translation>
    </message>
    <message>
        <source>Length:           1040 feet (317.2 m) waterline</source>
        <translation>Lengte:                     1040 voet (317,2 m) waterlijn</translation>
    </message>
    <message>
        <source>                      1101.5 feet (335.8 m) overall</source>
        <translation>                                  1101,5 voet (335,8 m) over alles</translation>
    </message>
    <message>
        <source>Beam:             133 feet (40.5 m)</source>
        <translation>Breedte:                    133 voet (40,5 m)</translation>
    </message>
    <message>
        <source>Draft:              39 feet (11.9 m)</source>
        <translation>Diepgang:                 39 voet (11,9 m)</translation>
    </message>
    <message>
        <source>Flight Deck:     248.3 feet (75.7 m)</source>
        <translation>Vliegdek:                  248,3 voet (75,7 m)</translation>
    </message>
    <message>
        <source>Max. Speed:    30+ knots</source>
        <translation>Max. snelheid:          30+ knopen</translation>
    </message>
    <message>
        <source>Propulsion:      Steam turbines (Westinghouse), 4 shafts, 28000 shp</source>
        <translation>Voortstuwing:          stoomturbines (Westinghouse), 4 assen, 28000 apk</translation>
    </message>
    <message>
        <source>Reactors:        8 pressurized-water A2W (Westinghouse)</source>
        <translation>Reactoren:                8 drukwater A2W (Westinghouse)</translation>
    </message>
    <message>
        <source>BattleShip</source>
        <translation>Slagschip</translation>
    </message>
    <message>
        <source>Displacement:  17,709 tons full load</source>
        <translation>Waterverplaatsing:  17.709 ton volgeladen</translation>
    </message>
    <message>
        <source>Dimensions:     452.5 x 80.5 x 25 feet</source>
        <translation>Afmetingen:             452,5 x 80,5 x 25 voet</translation>
    </message>
    <message>
        <source>Propulsion:      Reciprocating engines, 12 boilers, 2 shafts</source>
        <translation>Voortstuwing:          zuigerstoommachines, 12 ketels, 2 assen</translation>
    </message>
    <message>
        <source>                      16,500 hp, 18.0 knots</source>
        <translation>                                  16.500 pk, 18,0 knopen</translation>
    </message>
    <message>
        <source>Crew:              1000</source>
        <translation>Bemanning:              1000</translation>
    </message>
    <message>
        <source>Armament:       4 dual 12/45, 22 3/50, 2 3pound, 2 21 inch TT</source>
        <translation>Bewapening:            4 dubbel 12/45, 22 3/50, 2 3-ponders, 2 TB 21 inch</translation>
    </message>
    <message>
        <source>Armor:             9-11 inch belt, 2 inch deck, 4-10 inch barbettes</source>
        <translation>Pantser:                    gordel 9-11 inch, dek 2 inch, barbettes 4-10 inch</translation>
    </message>
    <message>
        <source>                      3-12 inch turrets, 2-11.5 inch TT</source>
        <translation>                                  torens 3-12 inch, TB 2-11,5 inch</translation>
    </message>
    <message>
        <source>Cruiser</source>
        <translation>Kruiser</translation>
    </message>
    <message>
        <source>Displacement:  15540 tons light, 17525 tons full load</source>
        <translation>Waterverplaatsing:  15540 ton leeg, 17525 ton volgeladen</translation>
    </message>
    <message>
        <source>Beam:             73.25 feet (22.35 m)</source>
        <translation>Breedte:                    73,25 voet (22,35 m)</translation>
    </message>
    <message>
        <source>Draft:              31.2 feet (9.5 m)</source>
        <translation>Diepgang:                 31,2 voet (9,5 m)</translation>
    </message>
    <message>
        <source>Max. Speed:    35.5 knots</source>
        <translation>Max. snelheid:          35,5 knopen</translation>
    </message>
    <message>
        <source>Propulsion:      4 steam turbines (GE), 80000 shp, 2 shafts</source>
        <translation>Voortstuwing:          4 stoomturbines (GE), 80000 apk, 2 assen</translation>
    </message>
    <message>
        <source>Reactors:        2 pressurized-water C1W (Westinghouse)</source>
        <translation>Reactoren:                2 drukwater C1W (Westinghouse)</translation>
    </message>
    <message>
        <source>Armament:       2 20-mm Phalanx CIWS Mk 16 (2 multi-barrel)</source>
        <translation>Bewapening:            2 Phalanx CIWS Mk 16 van 20 mm (2 meerlops)</translation>
    </message>
    <message>
        <source>                      8 Tomahawk TASM/TLAM (2 quad ABL Mk 143)</source>
        <translation>                                  8 Tomahawk TASM/TLAM (2 viervoudige ABL Mk 143)</translation>
    </message>
    <message>
        <source>Submarine</source>
        <translation>Onderzeeër</translation>
    </message>
    <message>
        <source>Displacement:     6080 tons standard, 6927 tons submerged</source>
        <translation>Waterverplaatsing:      6080 ton standaard, 6927 ton onder water</translation>
    </message>
    <message>
        <source>Beam &amp; Draft:       33, 32 feet (10.1, 9.75 m)</source>
        <translation>Breedte en diepgang:  33, 32 voet (10,1, 9,75 m)</translation>
    </message>
    <message>
        <source>Max. Speed:       30+ knots submerged</source>
        <translation>Max. snelheid:              30+ knopen onder water</translation>
    </message>
    <message>
        <source>Propulsion:         2 steam turbines, 30000 shp, 1 shaft</source>
        <translation>Voortstuwing:               2 stoomturbines, 30000 apk, 1 as</translation>
    </message>
    <message>
        <source>Reactors:           1 pressurized-water S6G (GE)</source>
        <translation>Reactoren:                    1 drukwater S6G (GE)</translation>
    </message>
    <message>
        <source>                         12-vertical launch tubes for Tomahawk SSM</source>
        <translation>                                       12 verticale lanceerbuizen voor Tomahawk</translation>
    </message>
    <message>
        <source>                         4 21-inch (533-mm) torpedo tubes Mk 67</source>
        <translation>                                       4 torpedobuizen 21 inch (533 mm) Mk 67</translation>
    </message>
    <message>
        <source>Destroyer</source>
        <translation>Torpedobootjager</translation>
    </message>
    <message>
        <source>Length:           529 ft (161.25 m) waterline, 563.2 ft (171.7 m) overall</source>
        <translation>Lengte:                     529 ft (161,25 m) waterlijn, 563,2 ft (171,7 m) o.a.</translation>
    </message>
    <message>
        <source>Beam:             55 feet (16.8 m)</source>
        <translation>Breedte:                    55 voet (16,8 m)</translation>
    </message>
    <message>
        <source>Draft:              29 feet (8.8 m)</source>
        <translation>Diepgang:                 29 voet (8,8 m)</translation>
    </message>
    <message>
        <source>Max. Speed:    32.5 knots</source>
        <translation>Max. snelheid:          32,5 knopen</translation>
    </message>
    <message>
        <source>Propulsion:      4 gas turbines (GE LM 2500); 80000 shp, 2 shafts</source>
        <translation>Voortstuwing:          4 gasturbines (GE LM 2500); 80000 apk, 2 assen</translation>
    </message>
    <message>
        <source>Armament:       1 8-tube NATO Sea Sparrow launcher MK 29</source>
        <translation>Bewapening:            1 NAVO Sea Sparrow-lanceerder MK 29, 8 buizen</translation>
    </message>
    <message>
        <source>                      8 Harpoon SSM (2 quad canisters Mk 141)</source>
        <translation>                                  8 Harpoon-raketten (2 viervoudige houders Mk 141)</translation>
    </message>
    <message>
        <source>                      6 12.75-inch (324-mm) torpedo tubes Mk 32 (2 triple)</source>
        <translation>                                  6 torpedobuizen 12,75 inch (324 mm) Mk 32 (2 x 3)</translation>
    </message>
    <message>
        <source>Length:           720.75 feet (219.75 m)</source>
        <translation>Lengte:                     720,75 voet (219,75 m)</translation>
    </message>
    <message>
        <source>Length:              360 feet (109.7 m) overall</source>
        <translation>Lengte:                          360 voet (109,7 m) over alles</translation>
    </message>
    <message>
        <source>Armament:          Harpoon and Tomahawk SSMs</source>
        <translation>Bewapening:                Harpoon- en Tomahawk-raketten</translation>
    </message>
    <message>
        <source>Displacement:  5916 tons light, 8040 tons full load</source>
        <translation>Waterverplaatsing:  5916 ton leeg, 8040 ton volgeladen</translation>
    </message>
</context>
<context>
    <name>ShipPlaceDlg</name>
    <message>
        <source>Ship Placement</source>
        <translation>Schepen neerzetten</translation>
    </message>
    <message>
        <source>(5 slots)</source>
        <translation>(5 vakjes)</translation>
    </message>
    <message>
        <source>(4 slots)</source>
        <translation>(4 vakjes)</translation>
    </message>
    <message>
        <source>(3 slots)</source>
        <translation>(3 vakjes)</translation>
    </message>
    <message>
        <source>(2 slots)</source>
        <translation>(2 vakjes)</translation>
    </message>
    <message>
        <source>Right mouse button changes direction of ship.</source>
        <translation>De rechter muisknop draait het schip.</translation>
    </message>
    <message>
        <source>Click        when finished placing ships.</source>
        <extracomment>The blue word OK is drawn over the gap of blanks.</extracomment>
        <translation>Klik        als alle schepen staan.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Random</source>
        <extracomment>Lays the ships not placed by hand at random. Its access key must differ from those of OK, Cancel and Help.</extracomment>
        <translation>&amp;Lukraak</translation>
    </message>
    <message>
        <source>Placement grid</source>
        <translation>Raster voor neerzetten</translation>
    </message>
    <message>
        <source>down</source>
        <translation>staand</translation>
    </message>
    <message>
        <source>across</source>
        <translation>liggend</translation>
    </message>
    <message>
        <source>%1, %2, off the grid</source>
        <translation>%1, %2, buiten het raster</translation>
    </message>
    <message>
        <source>%1, %2, at %3</source>
        <translation>%1, %2, op %3</translation>
    </message>
    <message>
        <source>%1 back on the palette</source>
        <translation>%1 terug in de lijst</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Geweigerd: %1</translation>
    </message>
    <message>
        <source>Placed: %1</source>
        <translation>Neergezet: %1</translation>
    </message>
    <message>
        <source>Ships may not touch, not even at a corner.</source>
        <translation>Schepen mogen elkaar niet raken, ook niet met een hoek.</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n slots</source>
        <translation>
            <numerusform>%1, %n vakje</numerusform>
            <numerusform>%1, %n vakjes</numerusform>
        </translation>
    </message>
    <message>
        <source>Click or drag a ship onto the grid below.</source>
        <translation>Klik of sleep een schip op het raster.</translation>
    </message>
    <message>
        <source>Keys: 1 to 5 take a ship, arrows move it, R turns it, Enter drops it.</source>
        <extracomment>Under the placement grid. The keys are named as the help names them; 1 to 5 are the digit keys, R and Enter the keys themselves. Keep it to one line about as long as the English.</extracomment>
        <translation>Toetsen: 1 tot 5 pakken een schip, pijlen schuiven, R draait, Enter zet neer.</translation>
    </message>
    <message>
        <source>Not all ships have been placed!  If you choose OK, all ships will have to be placed again before playing.</source>
        <translation>Nog niet alle schepen staan!  Kiest u OK, dan moeten alle schepen opnieuw worden neergezet voor het spel begint.</translation>
    </message>
</context>
<context>
    <name>Ships</name>
    <message>
        <source>Carrier</source>
        <translation>Vliegdekschip</translation>
    </message>
    <message>
        <source>Battleship</source>
        <translation>Slagschip</translation>
    </message>
    <message>
        <source>Cruiser</source>
        <translation>Kruiser</translation>
    </message>
    <message>
        <source>Submarine</source>
        <translation>Onderzeeër</translation>
    </message>
    <message>
        <source>Destroyer</source>
        <translation>Torpedojager</translation>
    </message>
</context>
<context>
    <name>ShotWords</name>
    <message>
        <source>Miss.</source>
        <translation>Mis.</translation>
    </message>
    <message>
        <source>Hit.</source>
        <translation>Raak.</translation>
    </message>
    <message>
        <source>%1 misses at %2.</source>
        <translation>%1 mist op %2.</translation>
    </message>
    <message>
        <source>%1 hits your %2 at %3.</source>
        <translation>%1 raakt uw %2 op %3.</translation>
    </message>
    <message>
        <source>%1 sinks your %2 at %3.</source>
        <translation>%1 laat uw %2 zinken op %3.</translation>
    </message>
    <message>
        <source>%1 sunk!</source>
        <extracomment>The player&apos;s own shot sank the enemy&apos;s ship %1, told as briefly as &quot;Hit.&quot;: the opponent&apos;s shots are told with their name and &quot;your&quot;, so this needs neither.</extracomment>
        <translation>%1 gezonken!</translation>
    </message>
</context>
<context>
    <name>SoundDialog</name>
    <message>
        <source>Sounds</source>
        <translation>Geluiden</translation>
    </message>
    <message>
        <source>Sound Features</source>
        <translation>Geluid</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Sound On</source>
        <translation>Geluid aan</translation>
    </message>
    <message>
        <source>Sound Off</source>
        <translation>Geluid uit</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stijl</translation>
    </message>
    <message>
        <source>Crazy</source>
        <translation>Dwaas</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standaard</translation>
    </message>
</context>
<context>
    <name>TargetGrid</name>
    <message>
        <source>Target grid</source>
        <translation>Doelraster</translation>
    </message>
    <message>
        <source>miss</source>
        <translation>mis</translation>
    </message>
    <message>
        <source>ship not found</source>
        <translation>schip niet gevonden</translation>
    </message>
    <message>
        <source>not fired</source>
        <translation>niet beschoten</translation>
    </message>
    <message>
        <source>hit</source>
        <translation>raak</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Your shots at the opponent&apos;s fleet. The arrow keys aim, Enter fires, H reads your fleet.</source>
        <translation>Uw schoten op de vloot van de tegenstander. De pijltoetsen richten, Enter vuurt, H leest uw vloot.</translation>
    </message>
    <message>
        <source>%1 was fired at before.</source>
        <translation>Op %1 is al geschoten.</translation>
    </message>
</context>
<context>
    <name>TechNoteDlg</name>
    <message>
        <source>DAMAGE</source>
        <translation>SCHADE</translation>
    </message>
</context>
</TS>
