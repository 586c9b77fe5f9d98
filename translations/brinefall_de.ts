<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>There Is No Substitute.</source>
        <translation>Durch nichts zu ersetzen.</translation>
    </message>
    <message>
        <source>Written in C++ with Qt 6</source>
        <translation>Geschrieben in C++ mit Qt 6</translation>
    </message>
    <message>
        <source>Clips made with FFmpeg</source>
        <translation>Filme erstellt mit FFmpeg</translation>
    </message>
    <message>
        <source>Designed, drawn and voiced by the Brinefall Sea developers</source>
        <translation>Entwurf, Bild und Ton: die Entwickler von Brinefall Sea</translation>
    </message>
    <message>
        <source>Sound: SDL2_mixer, SoX, Flite</source>
        <translation>Ton: SDL2_mixer, SoX, Flite</translation>
    </message>
</context>
<context>
    <name>Battle</name>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <translation>Wirklich ein neues Spiel beginnen?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Wirklich beenden?</translation>
    </message>
    <message>
        <source>Brinefall Sea...</source>
        <translation>Brinefall Sea...</translation>
    </message>
    <message>
        <source>It&apos;s %1&apos;s turn.</source>
        <translation>%1 ist am Zug.</translation>
    </message>
    <message>
        <source>Select your target.</source>
        <translation>Wählen Sie Ihr Ziel.</translation>
    </message>
    <message>
        <source>You missed.</source>
        <translation>Daneben!</translation>
    </message>
    <message>
        <source>It&apos;s a hit!</source>
        <translation>Treffer!</translation>
    </message>
    <message>
        <source>You&apos;ve sunk a ship!</source>
        <translation>Schiff versenkt!</translation>
    </message>
    <message>
        <source>%1 missed.</source>
        <translation>%1 schießt daneben.</translation>
    </message>
    <message>
        <source>%1 hits a ship!</source>
        <translation>%1 trifft ein Schiff!</translation>
    </message>
    <message>
        <source>%1 sunk a ship!</source>
        <translation>%1 versenkt eins!</translation>
    </message>
    <message>
        <source>Congratulations!  You win!!!</source>
        <translation>Glückwunsch!  Sieg!!!</translation>
    </message>
    <message>
        <source>You die a pitiful death.</source>
        <translation>Ein jämmerliches Ende.</translation>
    </message>
    <message>
        <source>The enemy&apos;s Carrier is sunk.</source>
        <translation>Feindlicher Flugzeugträger versenkt.</translation>
    </message>
    <message>
        <source>The enemy&apos;s BattleShip is sunk.</source>
        <translation>Feindliches Schlachtschiff versenkt.</translation>
    </message>
    <message>
        <source>The enemy&apos;s Cruiser is sunk.</source>
        <translation>Feindlicher Kreuzer versenkt.</translation>
    </message>
    <message>
        <source>The enemy&apos;s Submarine is sunk.</source>
        <translation>Feindliches U-Boot versenkt.</translation>
    </message>
    <message>
        <source>The enemy&apos;s Destroyer is sunk.</source>
        <translation>Feindlicher Zerstörer versenkt.</translation>
    </message>
    <message>
        <source>Your Carrier is sunk.</source>
        <translation>Dein Flugzeugträger ist versenkt.</translation>
    </message>
    <message>
        <source>Your BattleShip is sunk.</source>
        <translation>Dein Schlachtschiff ist versenkt.</translation>
    </message>
    <message>
        <source>Your Cruiser is sunk.</source>
        <translation>Dein Kreuzer ist versenkt.</translation>
    </message>
    <message>
        <source>Your Submarine is sunk.</source>
        <translation>Dein U-Boot ist versenkt.</translation>
    </message>
    <message>
        <source>Your Destroyer is sunk.</source>
        <translation>Dein Zerstörer ist versenkt.</translation>
    </message>
    <message>
        <source>A game was left unfinished. Do you want to go on with it?</source>
        <translation>Ein Spiel wurde nicht zu Ende gespielt. Möchtest du es fortsetzen?</translation>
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
        <translation>Australien</translation>
    </message>
    <message>
        <source>Britain</source>
        <translation>Britannien</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Kanada</translation>
    </message>
    <message>
        <source>China</source>
        <translation>China</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>Kuba</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>El Salvador</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Frankreich</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Deutschland</translation>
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
        <translation>Vereinigte Staaten</translation>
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
        <translation>Seeschlacht-Spiel</translation>
    </message>
    <message>
        <source>Sink the computer&apos;s fleet before it sinks yours</source>
        <translation>Versenken Sie die Flotte des Computers, bevor er Ihre versenkt</translation>
    </message>
    <message>
        <source>naval;sea;ships;fleet;battle;strategy;</source>
        <extracomment>Words the desktop&apos;s search finds the game by, each followed by a semicolon.</extracomment>
        <translation>Marine;See;Schiffe;Flotte;Seeschlacht;Schiffe versenken;Strategie;</translation>
    </message>
    <message>
        <source>Naval battle against a computer opponent</source>
        <translation>Seeschlacht gegen den Computer</translation>
    </message>
    <message>
        <source>Player profiles with a country to defend and a naval rank that rises with quick wins</source>
        <translation>Spielerprofile mit einem Land, das es zu verteidigen gilt, und einem Dienstgrad, der mit schnellen Siegen steigt</translation>
    </message>
    <message>
        <source>A table of the ten best wins</source>
        <translation>Eine Liste der zehn besten Siege</translation>
    </message>
    <message>
        <source>Technical notes on every ship of the fleet</source>
        <translation>Technische Daten zu jedem Schiff der Flotte</translation>
    </message>
    <message>
        <source>The first release of the game, in English, German, French, Spanish, Italian, Brazilian Portuguese, Dutch, Polish, Russian, Japanese and Simplified Chinese.</source>
        <translation>Die erste Ausgabe des Spiels, auf Englisch, Deutsch, Französisch, Spanisch, Italienisch, brasilianischem Portugiesisch, Niederländisch, Polnisch, Russisch, Japanisch und vereinfachtem Chinesisch.</translation>
    </message>
    <message>
        <source>Brinefall Sea is a single-player naval battle game. Place your fleet of five ships by drag and drop, then trade shots with a computer opponent that plays at one of six levels, while two cartoon officers react to every hit, miss and sinking.</source>
        <translation>Brinefall Sea ist eine Seeschlacht für einen Spieler. Stellen Sie Ihre Flotte aus fünf Schiffen mit der Maus auf und liefern Sie sich dann ein Gefecht mit dem Computer, der auf einer von sechs Stufen spielt, während zwei gezeichnete Offiziere auf jeden Treffer, jeden Fehlschuss und jede Versenkung reagieren.</translation>
    </message>
    <message>
        <source>Six levels, from an easy-going opponent to a fair but merciless admiral</source>
        <translation>Sechs Stufen, von einem gutmütigen Gegner bis zu einem fairen, aber gnadenlosen Admiral</translation>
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
        <translation>Abb&amp;ruch</translation>
    </message>
</context>
<context>
    <name>DifficultyDlg</name>
    <message>
        <source>   &quot;Blessed are the meek...&quot;   (Easy)</source>
        <translation>   „Selig die Sanften...“   (Leicht)</translation>
    </message>
    <message>
        <source>   &quot;No Fear...&quot;  (Intermediate)</source>
        <translation>   „Keine Furcht...“  (Mittel)</translation>
    </message>
    <message>
        <source>   &quot;Know Fear...&quot;  (Difficult)</source>
        <translation>   „Fürchte dich...“  (Schwer)</translation>
    </message>
    <message>
        <source>   &quot;Nowhere near fair...&quot;  (Most Difficult)</source>
        <translation>   „Alles andere als fair...“  (Extrem)</translation>
    </message>
    <message>
        <source>About to Start Game...</source>
        <translation>Das Spiel beginnt...</translation>
    </message>
    <message>
        <source>Computer Difficulty Level</source>
        <translation>Spielstärke des Computers</translation>
    </message>
    <message>
        <source>Would you like to go first?</source>
        <translation>Eröffnen Sie das Feuer?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>   &quot;Fair, but merciless...&quot;  (Expert, plays fair)</source>
        <translation>   „Fair, doch gnadenlos...“  (Meister, spielt fair)</translation>
    </message>
    <message>
        <source>   &quot;I have studied you...&quot;  (Strongest fair level)</source>
        <translation>   „Ich habe Sie studiert...“  (Stärkste faire Stufe)</translation>
    </message>
</context>
<context>
    <name>Discovery</name>
    <message>
        <source>Games on the local network cannot be listed: the system&apos;s message bus is not running.</source>
        <translation>Spiele im lokalen Netz können nicht aufgelistet werden: Der Nachrichtenbus des Systems läuft nicht.</translation>
    </message>
    <message>
        <source>Games on the local network cannot be listed: Avahi, the service that finds them, is not running.</source>
        <translation>Spiele im lokalen Netz können nicht aufgelistet werden: Avahi, der Dienst, der sie findet, läuft nicht.</translation>
    </message>
    <message>
        <source>The game could not be published on the local network: %1</source>
        <translation>Das Spiel konnte im lokalen Netz nicht angekündigt werden: %1</translation>
    </message>
    <message>
        <source>Games on the local network cannot be listed: %1</source>
        <translation>Spiele im lokalen Netz können nicht aufgelistet werden: %1</translation>
    </message>
    <message>
        <source>The game is not announced on the local network: the system&apos;s message bus is not running.</source>
        <translation>Das Spiel wird im lokalen Netz nicht angekündigt: Der Nachrichtenbus des Systems läuft nicht.</translation>
    </message>
    <message>
        <source>The game is not announced on the local network: Avahi, the service that announces it, is not running.</source>
        <translation>Das Spiel wird im lokalen Netz nicht angekündigt: Avahi, der Dienst, der es ankündigt, läuft nicht.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei gibt es nicht</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message numerus="yes">
        <source>the file is cut short: %1 of its %n bytes</source>
        <translation>
            <numerusform>die Datei ist abgeschnitten: %1 von ihrem %n Byte</numerusform>
            <numerusform>die Datei ist abgeschnitten: %1 von ihren %n Bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FirstTurnDlg</name>
    <message>
        <source>About to Start Game...</source>
        <translation>Das Spiel beginnt...</translation>
    </message>
    <message>
        <source>Would you like to go first?</source>
        <translation>Eröffnen Sie das Feuer?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Fair &amp;draw</source>
        <translation>Faires &amp;Los</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Yes: you fire first. No: %1 does. Fair draw: chance decides, and neither computer can steer it.</source>
        <translation>Ja: Sie schießen zuerst. Nein: %1 schießt zuerst. Faires Los: Der Zufall entscheidet, und keiner der Computer kann ihn lenken.</translation>
    </message>
</context>
<context>
    <name>FlagForm</name>
    <message>
        <source>Australia</source>
        <translation>Australien</translation>
    </message>
    <message>
        <source>Britain</source>
        <translation>Britannien</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Kanada</translation>
    </message>
    <message>
        <source>China</source>
        <translation>China</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>Kuba</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>El Salvador</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Frankreich</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Deutschland</translation>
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
        <translation>USA</translation>
    </message>
    <message>
        <source>Choose your opponent&apos;s country.</source>
        <translation>Wählen Sie das Land Ihres Gegners.</translation>
    </message>
    <message>
        <source>Countries</source>
        <translation>Länder</translation>
    </message>
    <message>
        <source>Choose a country to defend.</source>
        <translation>Wählen Sie das Land, das Sie verteidigen.</translation>
    </message>
    <message>
        <source>Your country: %1.</source>
        <translation>Ihr Land: %1.</translation>
    </message>
    <message>
        <source>Your opponent&apos;s country: %1.</source>
        <translation>Land des Gegners: %1.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Brinefall Sea Help</source>
        <translation>Hilfe zu Brinefall Sea</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;contents&quot;&gt;Brinefall Sea Help&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;contents&quot;&gt;Hilfe zu Brinefall Sea&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Brinefall Sea is a naval battle for one player. You and the computer each hide a fleet of five ships on a board of 10 by 10 squares and take turns firing one shot at a time. The first side to sink the whole enemy fleet wins. There Is No Substitute.</source>
        <translation>Brinefall Sea ist eine Seeschlacht für einen Spieler. Sie und der Computer verstecken je eine Flotte aus fünf Schiffen auf einem Spielfeld von 10 mal 10 Feldern und feuern abwechselnd je einen Schuss. Wer zuerst die ganze feindliche Flotte versenkt, gewinnt. Durch nichts zu ersetzen.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#main&quot;&gt;The main window and how to play&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#main&quot;&gt;Das Hauptfenster und die Spielregeln&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#players&quot;&gt;Choosing and managing players&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#players&quot;&gt;Spieler wählen und verwalten&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#placement&quot;&gt;Placing your ships&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#placement&quot;&gt;Die Schiffe aufstellen&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#start&quot;&gt;The difficulty levels and the first shot&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#start&quot;&gt;Die Spielstärken und der erste Schuss&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#scores&quot;&gt;High scores&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#scores&quot;&gt;Die Bestenliste&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#keys&quot;&gt;Playing from the keyboard&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#keys&quot;&gt;Spielen mit der Tastatur&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;main&quot;&gt;The main window and how to play&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;main&quot;&gt;Das Hauptfenster und die Spielregeln&lt;/a&gt;</translation>
    </message>
    <message>
        <source>To start, choose &lt;b&gt;Game &amp;gt; New&lt;/b&gt; or press the &lt;b&gt;New Game&lt;/b&gt; button (the first of the four buttons at the bottom). The game then takes you through a few steps: choosing a player (once each time the program starts), choosing the countries, placing your ships and choosing the level. When your fleet is complete a bugle sounds, the two boards are drawn and the battle begins.</source>
        <translation>Zum Beginnen wählen Sie &lt;b&gt;Spiel &amp;gt; Neu&lt;/b&gt; oder drücken den Knopf &lt;b&gt;Neues Spiel&lt;/b&gt; (den ersten der vier Knöpfe unten). Das Spiel führt Sie dann durch einige Schritte: einen Spieler wählen (einmal bei jedem Programmstart), die Länder wählen, die Schiffe aufstellen und die Spielstärke wählen. Steht Ihre Flotte, ertönt ein Hornsignal, die beiden Spielfelder werden gezeichnet und die Schlacht beginnt.</translation>
    </message>
    <message>
        <source>The boards</source>
        <translation>Die Spielfelder</translation>
    </message>
    <message>
        <source>The flat grid at the top is the enemy&apos;s water: this is where you fire. Your own fleet lies on the board drawn in perspective below it, so you can watch the computer&apos;s shots land. Your name, country and flag stand on the left, your opponent&apos;s on the right.</source>
        <translation>Das flache Gitter oben ist das Wasser des Feindes: Hier feuern Sie. Ihre eigene Flotte liegt auf dem perspektivisch gezeichneten Spielfeld darunter, so sehen Sie die Schüsse des Computers einschlagen. Ihr Name, Ihr Land und Ihre Flagge stehen links, die Ihres Gegners rechts.</translation>
    </message>
    <message>
        <source>Firing</source>
        <translation>Feuern</translation>
    </message>
    <message>
        <source>When it is your turn, the message box says &lt;i&gt;Select your target.&lt;/i&gt; and the mouse pointer turns into a gun sight over the enemy grid. Click a square to fire at it. On the enemy grid a miss is marked with blue rings, the splash of your shell seen from above, and a hit with a red and yellow burst. A square you have already fired at cannot be fired at again: the game beeps and it is still your turn. While the pointer is an arrow or an hourglass it is not your turn, and clicks on the grid do nothing.</source>
        <translation>Sind Sie am Zug, steht im Meldungsfeld &lt;i&gt;Wählen Sie Ihr Ziel.&lt;/i&gt;, und der Mauszeiger wird über dem feindlichen Gitter zum Fadenkreuz. Klicken Sie auf ein Feld, um darauf zu feuern. Auf dem feindlichen Gitter wird ein Fehlschuss mit blauen Ringen markiert, dem Aufschlag Ihrer Granate von oben gesehen, ein Treffer mit einem rot-gelben Blitz. Auf ein Feld, auf das Sie schon gefeuert haben, können Sie nicht noch einmal feuern: Das Spiel piept, und Sie bleiben am Zug. Solange der Zeiger ein Pfeil oder eine Sanduhr ist, sind Sie nicht am Zug, und Klicks auf das Gitter bewirken nichts.</translation>
    </message>
    <message>
        <source>Turns alternate strictly: a hit does not earn another shot. The computer fires at your board after each of your shots, and the message box tells you what happened. On your own board a white splash on the water marks the computer&apos;s miss, and fire and smoke its hit. When a ship of yours is sunk it bursts apart and only dark, burning wreckage stays where it lay.</source>
        <translation>Die Züge wechseln streng: Ein Treffer bringt keinen weiteren Schuss. Der Computer feuert nach jedem Ihrer Schüsse auf Ihr Spielfeld, und das Meldungsfeld sagt Ihnen, was geschah. Auf Ihrem eigenen Spielfeld markiert eine weiße Fontäne einen Fehlschuss des Computers, Feuer und Rauch seinen Treffer. Wird eines Ihrer Schiffe versenkt, birst es, und nur dunkle, brennende Trümmer bleiben, wo es lag.</translation>
    </message>
    <message>
        <source>The characters</source>
        <translation>Die Figuren</translation>
    </message>
    <message>
        <source>Your officer stands at the bottom left, the enemy admiral at the bottom right. They blink and look around while they wait and react to every hit and sinking. Their reactions take a moment; the next turn begins when the reaction has finished. To play faster, switch the reactions off with &lt;b&gt;Options &amp;gt; Animations&lt;/b&gt;.</source>
        <translation>Ihr Offizier steht unten links, der feindliche Admiral unten rechts. Sie blinzeln und schauen umher, während sie warten, und reagieren auf jeden Treffer und jede Versenkung. Ihre Reaktionen dauern einen Moment; der nächste Zug beginnt, wenn die Reaktion vorbei ist. Wer schneller spielen will, schaltet die Reaktionen mit &lt;b&gt;Optionen &amp;gt; Animationen&lt;/b&gt; ab.</translation>
    </message>
    <message>
        <source>The two officers speak English in every language of the game: their voices belong to them, like their faces, and tell you nothing the message box does not.</source>
        <translation>Die beiden Offiziere sprechen in jeder Sprache des Spiels Englisch: Ihre Stimmen gehören zu ihnen wie ihre Gesichter und sagen nichts, was nicht auch im Meldungsfeld steht.</translation>
    </message>
    <message>
        <source>The counters</source>
        <translation>Die Zähler</translation>
    </message>
    <message>
        <source>Below the play area each side has four counters: &lt;b&gt;Sinks&lt;/b&gt; (enemy ships sunk), &lt;b&gt;Hits&lt;/b&gt;, &lt;b&gt;Misses&lt;/b&gt; and &lt;b&gt;Score&lt;/b&gt;. The score is the number of shots fired, hits and misses together, so a &lt;b&gt;lower score is better&lt;/b&gt;. A fleet has 17 squares, so no game can be won in fewer than 17 shots.</source>
        <translation>Unter dem Spielfeld hat jede Seite vier Zähler: &lt;b&gt;Versenkt&lt;/b&gt; (versenkte feindliche Schiffe), &lt;b&gt;Treffer&lt;/b&gt;, &lt;b&gt;Daneben&lt;/b&gt; und &lt;b&gt;Schüsse&lt;/b&gt;. Die Schüsse zählen alle abgegebenen Schüsse, Treffer und Fehlschüsse zusammen, also gilt: &lt;b&gt;weniger Schüsse sind besser&lt;/b&gt;. Eine Flotte belegt 17 Felder, darum ist kein Spiel mit weniger als 17 Schüssen zu gewinnen.</translation>
    </message>
    <message>
        <source>The end of a game</source>
        <translation>Das Ende eines Spiels</translation>
    </message>
    <message>
        <source>When one fleet is sunk, the loser&apos;s character screams and explodes and GAME OVER appears. If you lost (with sound on), the enemy ships you did not find are shown in green. If you won in fewer than 40 shots you are promoted by one rank (see &lt;a href=&quot;#players&quot;&gt;players&lt;/a&gt;), and a good score enters the &lt;a href=&quot;#scores&quot;&gt;high score table&lt;/a&gt;. &lt;b&gt;New Game&lt;/b&gt; then starts the next game against the same opponent: you go straight to placing your ships.</source>
        <translation>Ist eine Flotte versenkt, schreit die Figur des Verlierers und explodiert, und SPIEL AUS erscheint. Haben Sie verloren (bei eingeschaltetem Ton), werden die feindlichen Schiffe, die Sie nicht gefunden haben, grün gezeigt. Haben Sie mit weniger als 40 Schüssen gewonnen, werden Sie um einen Dienstgrad befördert (siehe &lt;a href=&quot;#players&quot;&gt;Spieler&lt;/a&gt;), und ein gutes Ergebnis kommt in die &lt;a href=&quot;#scores&quot;&gt;Bestenliste&lt;/a&gt;. &lt;b&gt;Neues Spiel&lt;/b&gt; beginnt dann das nächste Spiel gegen denselben Gegner: Sie stellen gleich Ihre Schiffe auf.</translation>
    </message>
    <message>
        <source>Menus and buttons</source>
        <translation>Menüs und Knöpfe</translation>
    </message>
    <message>
        <source>&lt;b&gt;Game &amp;gt; New&lt;/b&gt;, &lt;b&gt;New Game&lt;/b&gt; button</source>
        <translation>&lt;b&gt;Spiel &amp;gt; Neu&lt;/b&gt;, Knopf &lt;b&gt;Neues Spiel&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Starts a new game. During a game it asks first, because the game in progress is given up.</source>
        <translation>Beginnt ein neues Spiel. Während eines Spiels fragt es zuerst, denn das laufende Spiel wird aufgegeben.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Game &amp;gt; New Player...&lt;/b&gt;</source>
        <translation>&lt;b&gt;Spiel &amp;gt; Neuer Spieler...&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Starts a new game with another player: the Players dialog opens.</source>
        <translation>Beginnt ein neues Spiel mit einem anderen Spieler: Das Fenster Spieler öffnet sich.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Game &amp;gt; Exit&lt;/b&gt;, &lt;b&gt;Exit&lt;/b&gt; button</source>
        <translation>&lt;b&gt;Spiel &amp;gt; Beenden&lt;/b&gt;, Knopf &lt;b&gt;Beenden&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Ends the program; during a game it asks first.</source>
        <translation>Beendet das Programm; während eines Spiels fragt es zuerst.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;gt; Sound...&lt;/b&gt;</source>
        <translation>&lt;b&gt;Optionen &amp;gt; Ton...&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Switches sound on or off and chooses the &lt;i&gt;Standard&lt;/i&gt; or the sillier &lt;i&gt;Crazy&lt;/i&gt; set of sounds. The choice takes effect at once.</source>
        <translation>Schaltet den Ton ein oder aus und wählt die Töne &lt;i&gt;Normal&lt;/i&gt; oder die albernen &lt;i&gt;Verrückt&lt;/i&gt;. Die Wahl gilt sofort.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;gt; Animations&lt;/b&gt;</source>
        <translation>&lt;b&gt;Optionen &amp;gt; Animationen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Switches the characters&apos; reactions on (checked) or off.</source>
        <translation>Schaltet die Reaktionen der Figuren ein (mit Haken) oder aus.</translation>
    </message>
    <message>
        <source>&lt;b&gt;View &amp;gt; Player Profile&lt;/b&gt;, &lt;b&gt;Player Profile&lt;/b&gt; button</source>
        <translation>&lt;b&gt;Ansicht &amp;gt; Spielerprofil&lt;/b&gt;, Knopf &lt;b&gt;Spielerprofil&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Shows your name, country, flag and rank (available once the first game has started).</source>
        <translation>Zeigt Ihren Namen, Ihr Land, Ihre Flagge und Ihren Dienstgrad (sobald das erste Spiel begonnen hat).</translation>
    </message>
    <message>
        <source>&lt;b&gt;View &amp;gt; High Scores&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ansicht &amp;gt; Bestenliste&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Shows the &lt;a href=&quot;#scores&quot;&gt;high score table&lt;/a&gt;.</source>
        <translation>Zeigt die &lt;a href=&quot;#scores&quot;&gt;Bestenliste&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Technical Notes&lt;/b&gt;</source>
        <translation>&lt;b&gt;Technische Daten&lt;/b&gt;</translation>
    </message>
    <message>
        <source>One page per ship kind: a film of the ship, its specifications, your flag, and a DAMAGE gauge that shows how badly your ship of that kind has been hit in this game. With sound on the gauge counts up with a beep per step and the film plays first; then the lines of the ship&apos;s particulars light up one after another until you press OK. With sound off the page shows a still picture of the ship and the lines light up at once.</source>
        <translation>Eine Seite für jede Schiffsklasse: ein Film des Schiffs, seine Daten, Ihre Flagge und eine Anzeige SCHADEN, die zeigt, wie schwer Ihr Schiff dieser Klasse in diesem Spiel getroffen ist. Mit Ton zählt die Anzeige mit einem Piepton je Schritt hoch, und zuerst läuft der Film; dann leuchten die Zeilen der Daten nacheinander auf, bis Sie OK drücken. Ohne Ton zeigt die Seite ein Standbild des Schiffs, und die Zeilen leuchten sofort auf.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help &amp;gt; Contents&lt;/b&gt;, &lt;b&gt;Help&lt;/b&gt; button</source>
        <translation>&lt;b&gt;Hilfe &amp;gt; Inhalt&lt;/b&gt;, Knopf &lt;b&gt;Hilfe&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Opens this help.</source>
        <translation>Öffnet diese Hilfe.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help &amp;gt; About...&lt;/b&gt;</source>
        <translation>&lt;b&gt;Hilfe &amp;gt; Über...&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Shows the version and the credits.</source>
        <translation>Zeigt die Version und die Mitwirkenden.</translation>
    </message>
    <message>
        <source>Settings such as sound, animations and the level are not saved: each run starts with sound on, the Standard sounds, animations on and the Intermediate level.</source>
        <translation>Einstellungen wie Ton, Animationen und Spielstärke werden nicht gespeichert: Jeder Start beginnt mit Ton an, den normalen Tönen, Animationen an und der Spielstärke Mittel.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;players&quot;&gt;Choosing and managing players&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;players&quot;&gt;Spieler wählen und verwalten&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The game remembers its players from one run to the next: for each one a name, the country that the player defends and a naval rank. The &lt;b&gt;Players&lt;/b&gt; dialog opens when you start the first game of a run, or when you choose &lt;b&gt;Game &amp;gt; New Player...&lt;/b&gt;.</source>
        <translation>Das Spiel merkt sich seine Spieler von einem Start zum nächsten: für jeden einen Namen, das Land, das er verteidigt, und einen Dienstgrad. Das Fenster &lt;b&gt;Spieler&lt;/b&gt; öffnet sich, wenn Sie das erste Spiel eines Starts beginnen oder &lt;b&gt;Spiel &amp;gt; Neuer Spieler...&lt;/b&gt; wählen.</translation>
    </message>
    <message>
        <source>Choosing a player</source>
        <translation>Einen Spieler wählen</translation>
    </message>
    <message>
        <source>The list shows every player with name, rank and country. Select a player and press &lt;b&gt;OK&lt;/b&gt;, or double-click the row. Then pick your opponent&apos;s country on the world map.</source>
        <translation>Die Liste zeigt jeden Spieler mit Name, Dienstgrad und Land. Wählen Sie einen Spieler und drücken Sie &lt;b&gt;OK&lt;/b&gt;, oder doppelklicken Sie die Zeile. Dann wählen Sie auf der Weltkarte das Land Ihres Gegners.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Cancel&lt;/b&gt; closes the dialog without choosing anyone; no game starts.</source>
        <translation>&lt;b&gt;Abbruch&lt;/b&gt; schließt das Fenster, ohne jemanden zu wählen; kein Spiel beginnt.</translation>
    </message>
    <message>
        <source>A new player</source>
        <translation>Ein neuer Spieler</translation>
    </message>
    <message>
        <source>Select &lt;b&gt;New Player&lt;/b&gt; (the first row) and press &lt;b&gt;OK&lt;/b&gt;. Type your name (1 to 20 characters) and press &lt;b&gt;OK&lt;/b&gt; or Enter. On the world map, first click the country you want to defend, then the country of your opponent. The two countries must differ. Each country has its own enemy commander, whose name you will meet in the battle messages. You then go on to &lt;a href=&quot;#placement&quot;&gt;place your ships&lt;/a&gt;. A new player starts as a Cadet.</source>
        <translation>Wählen Sie &lt;b&gt;Neuer Spieler&lt;/b&gt; (die erste Zeile) und drücken Sie &lt;b&gt;OK&lt;/b&gt;. Tippen Sie Ihren Namen (1 bis 20 Zeichen) und drücken Sie &lt;b&gt;OK&lt;/b&gt; oder die Eingabetaste. Auf der Weltkarte klicken Sie zuerst das Land, das Sie verteidigen wollen, dann das Land Ihres Gegners. Die beiden Länder müssen verschieden sein. Jedes Land hat seinen eigenen feindlichen Kommandanten, dessen Namen Sie in den Meldungen der Schlacht lesen. Dann geht es weiter zum &lt;a href=&quot;#placement&quot;&gt;Aufstellen der Schiffe&lt;/a&gt;. Ein neuer Spieler beginnt als Kadett.</translation>
    </message>
    <message>
        <source>The new player is saved as soon as you click the country you defend. If you then close the map without choosing an opponent, the player stays in the list, and the next &lt;b&gt;New Game&lt;/b&gt; asks only for the opponent&apos;s country.</source>
        <translation>Der neue Spieler wird gespeichert, sobald Sie das Land anklicken, das Sie verteidigen. Schließen Sie die Karte dann ohne Gegner, bleibt der Spieler in der Liste, und das nächste &lt;b&gt;Neue Spiel&lt;/b&gt; fragt nur nach dem Land des Gegners.</translation>
    </message>
    <message>
        <source>Removing a player</source>
        <translation>Einen Spieler entfernen</translation>
    </message>
    <message>
        <source>Select the player and press &lt;b&gt;Remove&lt;/b&gt;. After you confirm, the player is removed from the list for good.</source>
        <translation>Wählen Sie den Spieler und drücken Sie &lt;b&gt;Entfernen&lt;/b&gt;. Nach Ihrer Bestätigung ist der Spieler für immer aus der Liste entfernt.</translation>
    </message>
    <message>
        <source>Ranks</source>
        <translation>Dienstgrade</translation>
    </message>
    <message>
        <source>There are seven ranks, from the lowest: Cadet, Petty Officer, Ensign, Lieutenant, Lieutenant Commander, Captain and Admiral. Every game you win in fewer than 40 shots promotes you by one rank, and the new rank is saved at once. An Admiral has nowhere further to climb.</source>
        <translation>Es gibt sieben Dienstgrade, vom niedrigsten an: Kadett, Maat, Fähnrich, Leutnant, Korvettenkapitän, Kapitän zur See und Admiral. Jedes Spiel, das Sie mit weniger als 40 Schüssen gewinnen, befördert Sie um einen Dienstgrad, und der neue Dienstgrad wird sofort gespeichert. Ein Admiral kann nicht weiter aufsteigen.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;placement&quot;&gt;Placing your ships&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;placement&quot;&gt;Die Schiffe aufstellen&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Before every game you place your five ships on an empty grid:</source>
        <translation>Vor jedem Spiel stellen Sie Ihre fünf Schiffe auf einem leeren Gitter auf:</translation>
    </message>
    <message>
        <source>Ship</source>
        <translation>Schiff</translation>
    </message>
    <message>
        <source>Squares</source>
        <translation>Felder</translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation>Flugzeugträger</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Battleship</source>
        <translation>Schlachtschiff</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Cruiser</source>
        <translation>Kreuzer</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Submarine</source>
        <translation>U-Boot</translation>
    </message>
    <message>
        <source>Destroyer</source>
        <translation>Zerstörer</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Click a ship in the list on the left. It follows the mouse.</source>
        <translation>Klicken Sie links in der Liste auf ein Schiff. Es folgt der Maus.</translation>
    </message>
    <message>
        <source>Press the &lt;b&gt;right&lt;/b&gt; mouse button to turn the ship between across and up-and-down.</source>
        <translation>Drücken Sie die &lt;b&gt;rechte&lt;/b&gt; Maustaste, um das Schiff zwischen quer und längs zu drehen.</translation>
    </message>
    <message>
        <source>Click on the grid to drop it. The ship&apos;s top-left corner snaps to the grid corner nearest the pointer. A ship that would stick out of the grid or lie over another ship is refused with a beep and stays on the mouse: move it and click again.</source>
        <translation>Klicken Sie auf das Gitter, um es abzusetzen. Die linke obere Ecke des Schiffs rastet an der Gitterecke ein, die dem Zeiger am nächsten ist. Ein Schiff, das aus dem Gitter ragen oder auf einem anderen Schiff liegen würde, wird mit einem Piepton abgewiesen und bleibt an der Maus: Bewegen Sie es und klicken Sie noch einmal.</translation>
    </message>
    <message>
        <source>To move a ship that is already on the grid, click its picture in the list again: it leaves the grid and follows the mouse, lying across again. Ships may touch each other.</source>
        <translation>Um ein Schiff zu verlegen, das schon auf dem Gitter steht, klicken Sie sein Bild in der Liste noch einmal an: Es verlässt das Gitter und folgt der Maus, wieder quer liegend. Schiffe dürfen einander berühren.</translation>
    </message>
    <message>
        <source>When all five ships are placed, press &lt;b&gt;OK&lt;/b&gt;. If some are still missing the game warns you: &lt;b&gt;OK&lt;/b&gt; in the warning leaves without a game, &lt;b&gt;Cancel&lt;/b&gt; lets you go on placing. &lt;b&gt;Cancel&lt;/b&gt; in the placement dialog gives up the game.</source>
        <translation>Stehen alle fünf Schiffe, drücken Sie &lt;b&gt;OK&lt;/b&gt;. Fehlen noch welche, warnt Sie das Spiel: &lt;b&gt;OK&lt;/b&gt; in der Warnung verlässt das Fenster ohne Spiel, &lt;b&gt;Abbruch&lt;/b&gt; lässt Sie weiter aufstellen. &lt;b&gt;Abbruch&lt;/b&gt; im Fenster zum Aufstellen gibt das Spiel auf.</translation>
    </message>
    <message>
        <source>Next comes the choice of the &lt;a href=&quot;#start&quot;&gt;level and the first shot&lt;/a&gt;.</source>
        <translation>Dann folgt die Wahl der &lt;a href=&quot;#start&quot;&gt;Spielstärke und des ersten Schusses&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;start&quot;&gt;The difficulty levels and the first shot&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;start&quot;&gt;Die Spielstärken und der erste Schuss&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Just before the battle the game asks how hard the computer should play:</source>
        <translation>Kurz vor der Schlacht fragt das Spiel, wie hart der Computer spielen soll:</translation>
    </message>
    <message>
        <source>&lt;b&gt;&quot;Blessed are the meek...&quot;&lt;/b&gt; (Easy)</source>
        <translation>&lt;b&gt;„Selig die Sanften...“&lt;/b&gt; (Leicht)</translation>
    </message>
    <message>
        <source>The computer fires at random squares and does not follow up its hits.</source>
        <translation>Der Computer feuert auf zufällige Felder und setzt bei Treffern nicht nach.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&quot;No Fear...&quot;&lt;/b&gt; (Intermediate)</source>
        <translation>&lt;b&gt;„Keine Furcht...“&lt;/b&gt; (Mittel)</translation>
    </message>
    <message>
        <source>After a hit the computer tries the neighbouring squares and follows the line of hits until the ship sinks. This is the level at start.</source>
        <translation>Nach einem Treffer versucht der Computer die Nachbarquadrate und folgt der Linie der Treffer, bis das Schiff sinkt. Mit dieser Stärke beginnt das Spiel.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&quot;Know Fear...&quot;&lt;/b&gt; (Difficult)</source>
        <translation>&lt;b&gt;„Fürchte dich...“&lt;/b&gt; (Schwer)</translation>
    </message>
    <message>
        <source>As Intermediate, but the computer searches the board systematically, zone by zone, and then aims at the widest stretches of open water.</source>
        <translation>Wie Mittel, aber der Computer sucht das Spielfeld planmäßig ab, Zone für Zone, und zielt dann auf die größten Flächen offenen Wassers.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&quot;Nowhere near fair...&quot;&lt;/b&gt; (Most Difficult)</source>
        <translation>&lt;b&gt;„Alles andere als fair...“&lt;/b&gt; (Extrem)</translation>
    </message>
    <message>
        <source>As Difficult, and every few turns the computer cheats: it fires at a square that it knows holds one of your ships.</source>
        <translation>Wie Schwer, und alle paar Züge mogelt der Computer: Er feuert auf ein Feld, von dem er weiß, dass dort eines Ihrer Schiffe liegt.</translation>
    </message>
    <message>
        <source>Then answer &lt;i&gt;Would you like to go first?&lt;/i&gt;: &lt;b&gt;Yes&lt;/b&gt; and you fire the first shot, &lt;b&gt;No&lt;/b&gt; and the computer does. Either way the game starts.</source>
        <translation>Dann beantworten Sie &lt;i&gt;Eröffnen Sie das Feuer?&lt;/i&gt;: Mit &lt;b&gt;Ja&lt;/b&gt; feuern Sie den ersten Schuss, mit &lt;b&gt;Nein&lt;/b&gt; der Computer. So oder so beginnt das Spiel.</translation>
    </message>
    <message>
        <source>A level takes effect as soon as you click it, and it stays selected for the following games until you change it. Closing this dialog with its close box keeps the previous choice of who fires first, and the game starts all the same.</source>
        <translation>Eine Spielstärke gilt, sobald Sie sie anklicken, und bleibt für die folgenden Spiele gewählt, bis Sie sie ändern. Schließen Sie dieses Fenster mit dem Schließknopf, bleibt es bei der vorigen Wahl, wer zuerst feuert, und das Spiel beginnt trotzdem.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;scores&quot;&gt;High scores&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;scores&quot;&gt;Die Bestenliste&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The game keeps the ten best wins. A score is the number of shots you needed to win, so the &lt;b&gt;fewest shots&lt;/b&gt; stand at the top. When two scores are equal, the more recent one stands first.</source>
        <translation>Das Spiel bewahrt die zehn besten Siege auf. Ein Ergebnis ist die Zahl der Schüsse, die Sie zum Sieg brauchten, also stehen die &lt;b&gt;wenigsten Schüsse&lt;/b&gt; oben. Bei gleichen Ergebnissen steht das jüngere zuerst.</translation>
    </message>
    <message>
        <source>After every game you win, your score is offered to the table. If it gets in, the game says &lt;i&gt;You made a new high score!&lt;/i&gt; and shows the table. With ten entries, a new entry pushes the last one out; a score worse than all ten does not get in.</source>
        <translation>Nach jedem gewonnenen Spiel wird Ihr Ergebnis der Liste angeboten. Kommt es hinein, sagt das Spiel &lt;i&gt;Ein neuer Rekord für die Bestenliste!&lt;/i&gt; und zeigt die Liste. Bei zehn Einträgen verdrängt ein neuer den letzten; ein Ergebnis, das schlechter ist als alle zehn, kommt nicht hinein.</translation>
    </message>
    <message>
        <source>You can look at the table at any time with &lt;b&gt;View &amp;gt; High Scores&lt;/b&gt;. Each row shows the place, the score, the player&apos;s name and country.</source>
        <translation>Sie können die Liste jederzeit mit &lt;b&gt;Ansicht &amp;gt; Bestenliste&lt;/b&gt; ansehen. Jede Zeile zeigt den Platz, die Schüsse, den Namen und das Land des Spielers.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#contents&quot;&gt;Back to the contents&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#contents&quot;&gt;Zurück zum Inhalt&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;keys&quot;&gt;Playing from the keyboard&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;keys&quot;&gt;Spielen mit der Tastatur&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Every move of the game can be made with the keys alone.</source>
        <translation>Jeder Zug des Spiels geht auch allein mit den Tasten.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Arrow keys&lt;/b&gt;</source>
        <translation>&lt;b&gt;Pfeiltasten&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Show a yellow frame on the enemy grid, then move it one square at a time. It first appears on the top-left square, or on the square you last fired at in this game, and it stops at the grid&apos;s edges.</source>
        <translation>Zeigen einen gelben Rahmen auf dem feindlichen Gitter und bewegen ihn dann Feld für Feld. Er erscheint zuerst auf dem Feld oben links oder auf dem Feld, auf das Sie in diesem Spiel zuletzt gefeuert haben, und hält an den Rändern des Gitters an.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enter&lt;/b&gt; or &lt;b&gt;Space&lt;/b&gt;</source>
        <translation>&lt;b&gt;Eingabetaste&lt;/b&gt; oder &lt;b&gt;Leertaste&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Fire at the framed square, just as a click on it would: only when it is your turn, and a square already fired at only beeps.</source>
        <translation>Feuert auf das umrahmte Feld, genau wie ein Klick darauf: nur wenn Sie am Zug sind, und ein schon beschossenes Feld piept nur.</translation>
    </message>
    <message>
        <source>Moving the mouse over the grid takes the frame away; the next arrow key brings it back. Between games the arrow keys and Space work the buttons as usual.</source>
        <translation>Bewegen Sie die Maus über das Gitter, verschwindet der Rahmen; die nächste Pfeiltaste bringt ihn zurück. Zwischen den Spielen bedienen die Pfeiltasten und die Leertaste die Knöpfe wie gewohnt.</translation>
    </message>
    <message>
        <source>Hold &lt;b&gt;Alt&lt;/b&gt; and press a menu&apos;s underlined letter to open it (&lt;b&gt;Alt+G&lt;/b&gt; Game, &lt;b&gt;Alt+O&lt;/b&gt; Options, &lt;b&gt;Alt+V&lt;/b&gt; View, &lt;b&gt;Alt+T&lt;/b&gt; Technical Notes, &lt;b&gt;Alt+H&lt;/b&gt; Help), then press an item&apos;s underlined letter, or choose it with the arrow keys and Enter. &lt;b&gt;Tab&lt;/b&gt; moves between the four buttons.</source>
        <translation>Halten Sie &lt;b&gt;Alt&lt;/b&gt; und drücken Sie den unterstrichenen Buchstaben eines Menüs, um es zu öffnen (&lt;b&gt;Alt+S&lt;/b&gt; Spiel, &lt;b&gt;Alt+O&lt;/b&gt; Optionen, &lt;b&gt;Alt+A&lt;/b&gt; Ansicht, &lt;b&gt;Alt+T&lt;/b&gt; Technische Daten, &lt;b&gt;Alt+H&lt;/b&gt; Hilfe), dann den unterstrichenen Buchstaben eines Eintrags, oder wählen Sie ihn mit den Pfeiltasten und der Eingabetaste. &lt;b&gt;Tab&lt;/b&gt; wechselt zwischen den vier Knöpfen.</translation>
    </message>
    <message>
        <source>Placing your ships</source>
        <translation>Die Schiffe aufstellen</translation>
    </message>
    <message>
        <source>&lt;b&gt;1&lt;/b&gt; to &lt;b&gt;5&lt;/b&gt;, or &lt;b&gt;C&lt;/b&gt;, &lt;b&gt;B&lt;/b&gt;, &lt;b&gt;R&lt;/b&gt;, &lt;b&gt;S&lt;/b&gt;, &lt;b&gt;D&lt;/b&gt;</source>
        <translation>&lt;b&gt;1&lt;/b&gt; bis &lt;b&gt;5&lt;/b&gt; oder &lt;b&gt;C&lt;/b&gt;, &lt;b&gt;B&lt;/b&gt;, &lt;b&gt;R&lt;/b&gt;, &lt;b&gt;S&lt;/b&gt;, &lt;b&gt;D&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Pick up the Carrier, Battleship, Cruiser, Submarine or Destroyer. A ship already on the grid comes up where it lay; another one comes up where you last held a ship with the keys (the top-left square at first).</source>
        <translation>Nimmt den Flugzeugträger, das Schlachtschiff, den Kreuzer, das U-Boot oder den Zerstörer auf (die Buchstaben nach den englischen Namen Carrier, Battleship, Cruiser, Submarine, Destroyer). Ein Schiff, das schon auf dem Gitter steht, kommt dort hoch, wo es lag; ein anderes dort, wo Sie zuletzt ein Schiff mit den Tasten hielten (anfangs auf dem Feld oben links).</translation>
    </message>
    <message>
        <source>Move the ship one square, up to the grid&apos;s edges.</source>
        <translation>Bewegt das Schiff um ein Feld, bis an die Ränder des Gitters.</translation>
    </message>
    <message>
        <source>&lt;b&gt;R&lt;/b&gt; or the &lt;b&gt;menu key&lt;/b&gt;</source>
        <translation>&lt;b&gt;R&lt;/b&gt; oder die &lt;b&gt;Menütaste&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Turn the ship you hold. (With no ship held, R picks up the Cruiser.)</source>
        <translation>Dreht das Schiff, das Sie halten. (Ohne Schiff nimmt R den Kreuzer auf.)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enter&lt;/b&gt;</source>
        <translation>&lt;b&gt;Eingabetaste&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Drop the ship. A ship that would stick out or lie over another one is refused with a beep and stays with you. With no ship held, Enter is &lt;b&gt;OK&lt;/b&gt;.</source>
        <translation>Setzt das Schiff ab. Ein Schiff, das herausragen oder auf einem anderen liegen würde, wird mit einem Piepton abgewiesen und bleibt bei Ihnen. Ohne Schiff wirkt die Eingabetaste wie &lt;b&gt;OK&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Escape&lt;/b&gt;</source>
        <translation>&lt;b&gt;Escape&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Put the ship you hold back in the list. With no ship held, Escape is &lt;b&gt;Cancel&lt;/b&gt;.</source>
        <translation>Legt das Schiff, das Sie halten, zurück in die Liste. Ohne Schiff wirkt Escape wie &lt;b&gt;Abbruch&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alt+O&lt;/b&gt;, &lt;b&gt;Alt+C&lt;/b&gt; and &lt;b&gt;Alt+H&lt;/b&gt; press OK, Cancel and Help.</source>
        <translation>&lt;b&gt;Alt+O&lt;/b&gt;, &lt;b&gt;Alt+R&lt;/b&gt; und &lt;b&gt;Alt+H&lt;/b&gt; drücken OK, Abbruch und Hilfe.</translation>
    </message>
    <message>
        <source>Choosing the countries</source>
        <translation>Die Länder wählen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tab&lt;/b&gt; and &lt;b&gt;Shift+Tab&lt;/b&gt; move between the twelve country buttons in the order of the map. &lt;b&gt;Left&lt;/b&gt; and &lt;b&gt;Right&lt;/b&gt; do the same, row after row, and &lt;b&gt;Up&lt;/b&gt; and &lt;b&gt;Down&lt;/b&gt; move a row up or down. &lt;b&gt;Enter&lt;/b&gt; or &lt;b&gt;Space&lt;/b&gt; chooses the country.</source>
        <translation>&lt;b&gt;Tab&lt;/b&gt; und &lt;b&gt;Umschalt+Tab&lt;/b&gt; wechseln zwischen den zwölf Länderknöpfen in der Reihenfolge der Karte. &lt;b&gt;Links&lt;/b&gt; und &lt;b&gt;Rechts&lt;/b&gt; tun dasselbe, Reihe für Reihe, und &lt;b&gt;Hoch&lt;/b&gt; und &lt;b&gt;Runter&lt;/b&gt; gehen eine Reihe hinauf oder hinunter. &lt;b&gt;Eingabetaste&lt;/b&gt; oder &lt;b&gt;Leertaste&lt;/b&gt; wählt das Land.</translation>
    </message>
    <message>
        <source>The other windows</source>
        <translation>Die anderen Fenster</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tab&lt;/b&gt; moves between the controls, and the arrow keys choose a player in the list or a level or sound setting among the round buttons. &lt;b&gt;Enter&lt;/b&gt; presses OK (Yes in the start dialog), &lt;b&gt;Escape&lt;/b&gt; the window&apos;s cancel button (No in the start dialog, OK in the high score window), and &lt;b&gt;Alt&lt;/b&gt; with a button&apos;s underlined letter presses that button.</source>
        <translation>&lt;b&gt;Tab&lt;/b&gt; wechselt zwischen den Bedienelementen, und die Pfeiltasten wählen einen Spieler in der Liste oder eine Spielstärke oder Toneinstellung unter den runden Knöpfen. Die &lt;b&gt;Eingabetaste&lt;/b&gt; drückt OK (Ja im Startfenster), &lt;b&gt;Escape&lt;/b&gt; den Abbruch-Knopf des Fensters (Nein im Startfenster, OK in der Bestenliste), und &lt;b&gt;Alt&lt;/b&gt; mit dem unterstrichenen Buchstaben eines Knopfes drückt diesen Knopf.</translation>
    </message>
    <message>
        <source>You can also drag a ship: press the mouse button on it in the list, move it onto the grid with the button held down and let go. It drops where you let go, just as a click there would drop it; if it does not fit, it beeps and stays on the mouse.</source>
        <translation>Sie können ein Schiff auch ziehen: Drücken Sie die Maustaste über ihm in der Liste, ziehen Sie es mit gedrückter Taste auf das Gitter und lassen Sie los. Es wird dort abgesetzt, wo Sie loslassen, genau wie bei einem Klick an dieser Stelle; passt es nicht, piept es und bleibt an der Maus.</translation>
    </message>
    <message>
        <source>To have the fleet placed for you, press &lt;b&gt;Random&lt;/b&gt; (or &lt;b&gt;Alt+R&lt;/b&gt;): every ship you have not placed yourself, the one you are holding too, is laid on the grid by chance, every possible arrangement being equally likely. Press it again for a new arrangement; the ships you placed yourself stay where they are. You can still move any ship afterwards as above. With all five placed by yourself there is nothing left to lay, and Random only beeps.</source>
        <translation>Soll die Flotte für Sie aufgestellt werden, drücken Sie &lt;b&gt;Zufall&lt;/b&gt; (oder &lt;b&gt;Alt+Z&lt;/b&gt;): Jedes Schiff, das Sie nicht selbst aufgestellt haben, auch das, das Sie gerade halten, wird zufällig auf das Gitter gelegt, jede mögliche Aufstellung gleich wahrscheinlich. Ein weiterer Druck ergibt eine neue Aufstellung; die Schiffe, die Sie selbst aufgestellt haben, bleiben, wo sie sind. Danach können Sie jedes Schiff wie oben versetzen. Haben Sie alle fünf selbst aufgestellt, bleibt nichts zu legen, und Zufall piept nur.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alt+R&lt;/b&gt; presses Random, which places the ships you have not placed yourself.</source>
        <translation>&lt;b&gt;Alt+Z&lt;/b&gt; drückt Zufall, das die Schiffe aufstellt, die Sie nicht selbst aufgestellt haben.</translation>
    </message>
    <message>
        <source>To erase the whole table, press the &lt;b&gt;Scores&lt;/b&gt; button and confirm. This cannot be undone. &lt;b&gt;OK&lt;/b&gt; or Escape closes the window.</source>
        <translation>Um die ganze Liste zu löschen, drücken Sie den Knopf &lt;b&gt;Löschen&lt;/b&gt; und bestätigen. Das lässt sich nicht rückgängig machen. &lt;b&gt;OK&lt;/b&gt; oder Escape schließt das Fenster.</translation>
    </message>
    <message>
        <source>With &lt;b&gt;Ships May Not Touch&lt;/b&gt; checked in the &lt;b&gt;Options&lt;/b&gt; menu, no two ships may lie next to each other, side by side, end to end or even corner to corner: a ship dropped next to another is refused with a beep, as one lying over another is, and the message under the grid says why. &lt;b&gt;Random&lt;/b&gt; keeps the rule too, and beeps if the ships you placed leave the others no room.</source>
        <translation>Ist im Menü &lt;b&gt;Optionen&lt;/b&gt; &lt;b&gt;Schiffe dürfen sich nicht berühren&lt;/b&gt; angehakt, darf kein Schiff neben einem anderen liegen, weder Seite an Seite noch Ende an Ende noch auch nur Ecke an Ecke: Ein Schiff, das neben einem anderen abgesetzt wird, wird mit einem Piepton abgewiesen wie eines, das über einem anderen läge, und die Meldung unter dem Raster sagt, warum. Auch &lt;b&gt;Zufall&lt;/b&gt; hält sich an die Regel und piept, wenn Ihre aufgestellten Schiffe den übrigen keinen Platz lassen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&quot;Fair, but merciless...&quot;&lt;/b&gt; (Expert, plays fair)</source>
        <translation>&lt;b&gt;„Fair, doch gnadenlos...“&lt;/b&gt; (Meister, spielt fair)</translation>
    </message>
    <message>
        <source>The computer never looks at your board. Before every shot it considers every way your fleet could lie that fits what its shots have shown so far (each miss, each hit, and which ship each sinking shot sank) and fires at the square most likely to hold a ship. Unlike &quot;Nowhere near fair...&quot;, it never peeks.</source>
        <translation>Der Computer sieht nie auf Ihr Spielfeld. Vor jedem Schuss erwägt er jede Lage Ihrer Flotte, die zu dem passt, was seine Schüsse bisher gezeigt haben (jeder Fehlschuss, jeder Treffer und welches Schiff jeder versenkende Schuss versenkt hat), und feuert auf das Feld, das am wahrscheinlichsten ein Schiff trägt. Anders als „Alles andere als fair...“ schaut er nie nach.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&quot;I have studied you...&quot;&lt;/b&gt; (Strongest fair level)</source>
        <translation>&lt;b&gt;„Ich habe Sie studiert...“&lt;/b&gt; (Stärkste faire Stufe)</translation>
    </message>
    <message>
        <source>As Expert, and it also remembers how you placed your fleet in your finished games (it sees your fleet at GAME OVER, as you see it): where you like your ships, whether you let them touch, whether you lay the same fleet again. What a few games show counts for little, so against a player who places at random it plays as Expert, and against a player with habits it finds the fleet sooner. The strongest level that plays fair. Each player&apos;s record is kept apart and removed with the player.</source>
        <translation>Wie Meister, und dazu merkt er sich, wie Sie Ihre Flotte in Ihren beendeten Spielen aufgestellt haben (er sieht Ihre Flotte bei GAME OVER, wie Sie sie sehen): wo Sie Ihre Schiffe gern hinlegen, ob Sie sie sich berühren lassen, ob Sie dieselbe Flotte wieder aufstellen. Was wenige Spiele zeigen, zählt wenig; gegen einen Spieler, der zufällig aufstellt, spielt er daher wie Meister, gegen einen Spieler mit Gewohnheiten findet er die Flotte früher. Die stärkste Stufe, die fair spielt. Jeder Spieler hat seine eigene Aufzeichnung, die mit dem Spieler entfernt wird.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ships May Not Touch&lt;/b&gt; in the &lt;b&gt;Options&lt;/b&gt; menu is the rule that no two ships lie next to each other, not even at a corner. It holds for your fleet, for &lt;b&gt;Random&lt;/b&gt; and for the computer&apos;s fleet at every level, and the two fair levels know it. It stays as you set it for the following games; a change takes effect with the next game.</source>
        <translation>&lt;b&gt;Schiffe dürfen sich nicht berühren&lt;/b&gt; im Menü &lt;b&gt;Optionen&lt;/b&gt; ist die Regel, dass kein Schiff neben einem anderen liegt, nicht einmal Ecke an Ecke. Sie gilt für Ihre Flotte, für &lt;b&gt;Zufall&lt;/b&gt; und für die Flotte des Computers auf jeder Stufe, und die beiden fairen Stufen kennen sie. Sie bleibt für die folgenden Spiele, wie Sie sie einstellen; eine Änderung gilt ab dem nächsten Spiel.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#network&quot;&gt;Playing a friend across the network&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#network&quot;&gt;Gegen einen Freund über das Netzwerk spielen&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;network&quot;&gt;Playing a friend across the network&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;network&quot;&gt;Gegen einen Freund über das Netzwerk spielen&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Choose &lt;b&gt;Game &amp;gt; Network Game...&lt;/b&gt; on both computers. One player hosts, the other joins.</source>
        <translation>Wählen Sie auf beiden Computern &lt;b&gt;Spiel &amp;gt; Netzwerkspiel...&lt;/b&gt;. Einer bietet das Spiel an, der andere tritt bei.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Host a game&lt;/b&gt;: keep the port or type another, then press &lt;b&gt;Start hosting&lt;/b&gt;. The window shows this computer&apos;s addresses; the game is also announced on the local network. Wait for the other player.</source>
        <translation>&lt;b&gt;Spiel anbieten&lt;/b&gt;: Behalten Sie den Port oder geben Sie einen anderen ein und drücken Sie &lt;b&gt;Anbieten&lt;/b&gt;. Das Fenster zeigt die Adressen dieses Computers; das Spiel wird auch im lokalen Netz angekündigt. Warten Sie auf den anderen Spieler.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Join a game&lt;/b&gt;: the games hosted on the local network appear in the list; pick one and press &lt;b&gt;Connect&lt;/b&gt;. If the list is empty (the window says why), type the host&apos;s name or address and the port it shows.</source>
        <translation>&lt;b&gt;Spiel beitreten&lt;/b&gt;: Die im lokalen Netz eröffneten Spiele erscheinen in der Liste; wählen Sie eines und drücken Sie &lt;b&gt;Verbinden&lt;/b&gt;. Ist die Liste leer (das Fenster sagt, warum), geben Sie Namen oder Adresse des anderen Computers und den angezeigten Port ein.</translation>
    </message>
    <message>
        <source>Both screens then show a code of six digits. Read it to each other. Press &lt;b&gt;Same code&lt;/b&gt; only when both codes are the same. A different code means that another computer stands between you and could read or change the game: press &lt;b&gt;Different code&lt;/b&gt;, and no game is played.</source>
        <translation>Dann zeigen beide Bildschirme einen Code aus sechs Ziffern. Lesen Sie ihn einander vor. Drücken Sie &lt;b&gt;Gleicher Code&lt;/b&gt; nur, wenn beide Codes gleich sind. Ein anderer Code bedeutet, dass ein weiterer Computer zwischen Ihnen steht und das Spiel lesen oder ändern könnte: Drücken Sie &lt;b&gt;Anderer Code&lt;/b&gt;, und es wird nicht gespielt.</translation>
    </message>
    <message>
        <source>Then place your fleet as usual. The host answers &lt;i&gt;Would you like to go first?&lt;/i&gt; with &lt;b&gt;Yes&lt;/b&gt;, &lt;b&gt;No&lt;/b&gt; or &lt;b&gt;Fair draw&lt;/b&gt;, where chance decides and neither computer can steer it; the other player is told. The battle runs as against the computer.</source>
        <translation>Dann stellen Sie Ihre Flotte wie gewohnt auf. Der Gastgeber beantwortet &lt;i&gt;Eröffnen Sie das Feuer?&lt;/i&gt; mit &lt;b&gt;Ja&lt;/b&gt;, &lt;b&gt;Nein&lt;/b&gt; oder &lt;b&gt;Faires Los&lt;/b&gt;, bei dem der Zufall entscheidet und keiner der Computer ihn lenken kann; der andere Spieler erfährt es. Die Schlacht läuft wie gegen den Computer.</translation>
    </message>
    <message>
        <source>Nobody can cheat unseen: before the first shot each computer seals its fleet, and at GAME OVER both fleets are shown and every answer is checked. A false answer or an illegal fleet is shown in plain words, and the game counts for nobody. Only fair games count, in a tally of their own; they never enter the high score table.</source>
        <translation>Niemand kann unbemerkt schummeln: Vor dem ersten Schuss versiegelt jeder Computer seine Flotte, und bei GAME OVER werden beide Flotten gezeigt und jede Antwort geprüft. Eine falsche Antwort oder eine unzulässige Flotte wird klar benannt, und das Spiel zählt für niemanden. Nur faire Spiele zählen, in einer eigenen Bilanz; sie kommen nie in die Bestenliste.</translation>
    </message>
    <message>
        <source>If the connection drops, the game waits a minute for it to come back and then goes on by itself; otherwise it ends without a result.</source>
        <translation>Bricht die Verbindung ab, wartet das Spiel eine Minute auf ihre Rückkehr und geht dann von selbst weiter; sonst endet es ohne Ergebnis.</translation>
    </message>
    <message>
        <source>&lt;b&gt;H&lt;/b&gt;</source>
        <translation>&lt;b&gt;H&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Read your own board: the keys go to it, on the square the enemy fired at last, and the arrow keys move from square to square, each told by a screen reader. &lt;b&gt;H&lt;/b&gt; or &lt;b&gt;Escape&lt;/b&gt; goes back to the enemy grid, with the frame where you left it.</source>
        <translation>Das eigene Feld lesen: Die Tasten wechseln dorthin, auf das Feld, auf das der Gegner zuletzt geschossen hat, und die Pfeiltasten gehen von Feld zu Feld, jedes vom Bildschirmleser angesagt. &lt;b&gt;H&lt;/b&gt; oder &lt;b&gt;Escape&lt;/b&gt; führt zurück zum feindlichen Gitter, mit dem Rahmen, wo Sie ihn gelassen haben.</translation>
    </message>
    <message>
        <source>The list of &lt;b&gt;Topics&lt;/b&gt; beside this text leads to each part of the help, and &lt;b&gt;Alt+K&lt;/b&gt; goes straight to &lt;a href=&quot;#keys&quot;&gt;playing from the keyboard&lt;/a&gt;, where the keys of this window are told too.</source>
        <translation>Die Liste der &lt;b&gt;Themen&lt;/b&gt; neben diesem Text führt zu jedem Teil der Hilfe, und &lt;b&gt;Alt+A&lt;/b&gt; führt direkt zu &lt;a href=&quot;#keys&quot;&gt;Spielen mit der Tastatur&lt;/a&gt;, wo auch die Tasten dieses Fensters stehen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help &amp;gt; Keys&lt;/b&gt;</source>
        <translation>&lt;b&gt;Hilfe &amp;gt; Tasten&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Opens this help at &lt;a href=&quot;#keys&quot;&gt;playing from the keyboard&lt;/a&gt;.</source>
        <translation>Öffnet diese Hilfe bei &lt;a href=&quot;#keys&quot;&gt;Spielen mit der Tastatur&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Reading this help</source>
        <translation>Diese Hilfe lesen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alt+T&lt;/b&gt;</source>
        <translation>&lt;b&gt;Alt+T&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Go to the list of topics. &lt;b&gt;Up&lt;/b&gt; and &lt;b&gt;Down&lt;/b&gt; choose a topic and show it; &lt;b&gt;Enter&lt;/b&gt; goes on to read it.</source>
        <translation>Zur Liste der Themen gehen. &lt;b&gt;Hoch&lt;/b&gt; und &lt;b&gt;Runter&lt;/b&gt; wählen ein Thema und zeigen es; die &lt;b&gt;Eingabetaste&lt;/b&gt; geht weiter zum Lesen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl+Down&lt;/b&gt;, &lt;b&gt;Ctrl+Up&lt;/b&gt;</source>
        <translation>&lt;b&gt;Strg+Runter&lt;/b&gt;, &lt;b&gt;Strg+Hoch&lt;/b&gt;</translation>
    </message>
    <message>
        <source>In the text, go to the next or the previous topic. The arrow keys read the text line by line.</source>
        <translation>Im Text zum nächsten oder vorigen Thema gehen. Die Pfeiltasten lesen den Text Zeile für Zeile.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alt+K&lt;/b&gt;, &lt;b&gt;Alt+N&lt;/b&gt;, &lt;b&gt;Alt+B&lt;/b&gt;</source>
        <translation>&lt;b&gt;Alt+A&lt;/b&gt;, &lt;b&gt;Alt+I&lt;/b&gt;, &lt;b&gt;Alt+Z&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Go to this chapter, to the contents, or back to where you were.</source>
        <translation>Zu diesem Kapitel, zum Inhalt oder zurück dorthin gehen, wo Sie waren.</translation>
    </message>
    <message>
        <source>Close the help.</source>
        <translation>Die Hilfe schließen.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Brinefall Sea Help</source>
        <translation>Hilfe zu Brinefall Sea</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Co&amp;ntents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Cannot open the help file %1: %2.</source>
        <translation>Die Hilfedatei %1 lässt sich nicht öffnen: %2.</translation>
    </message>
    <message>
        <source>&amp;Topics</source>
        <translation>&amp;Themen</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Themen</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>T&amp;asten</translation>
    </message>
</context>
<context>
    <name>HighScoreForm</name>
    <message>
        <source>High Scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Place   Score       Name                                       Country</source>
        <extracomment>The column headings, each at the left edge of its column below: spaces line them up.</extracomment>
        <translation>Platz   Schüsse   Name                                       Land</translation>
    </message>
    <message>
        <source>&amp;Scores</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently erase all high scores?</source>
        <translation>Wirklich die ganze Bestenliste für immer löschen?</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4 shots</source>
        <extracomment>A row of the table as a screen reader says it: its place, name, country and score.</extracomment>
        <translation>%1, %2, %3, %4 Schüsse</translation>
    </message>
</context>
<context>
    <name>HomeBoard</name>
    <message>
        <source>Your fleet</source>
        <translation>Ihre Flotte</translation>
    </message>
    <message>
        <source>open water</source>
        <translation>offenes Wasser</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>miss</source>
        <translation>Fehlschuss</translation>
    </message>
    <message>
        <source>hit</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Your ships and the opponent&apos;s shots at them. The arrow keys move, H goes back to the target grid.</source>
        <translation>Ihre Schiffe und die Schüsse des Gegners darauf. Die Pfeiltasten bewegen, H führt zurück zum Zielgitter.</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Brinefall Sea cannot find the folder for your players and high scores: neither XDG_DATA_HOME nor HOME is set.</source>
        <translation>Brinefall Sea findet den Ordner für Ihre Spieler und die Bestenliste nicht: weder XDG_DATA_HOME noch HOME ist gesetzt.</translation>
    </message>
    <message>
        <source>Brinefall Sea keeps your players and high scores in the folder

%1

but that is a file, not a folder.</source>
        <translation>Brinefall Sea bewahrt Ihre Spieler und die Bestenliste im Ordner

%1

auf, aber das ist eine Datei, kein Ordner.</translation>
    </message>
    <message>
        <source>Brinefall Sea keeps your players and high scores in the folder

%1

but it cannot make that folder: %2.</source>
        <translation>Brinefall Sea bewahrt Ihre Spieler und die Bestenliste im Ordner

%1

auf, kann diesen Ordner aber nicht anlegen: %2.</translation>
    </message>
    <message>
        <source>Brinefall Sea keeps your players and high scores in the folder

%1

but it may not open that folder: Permission denied.</source>
        <translation>Brinefall Sea bewahrt Ihre Spieler und die Bestenliste im Ordner

%1

auf, darf diesen Ordner aber nicht öffnen: Zugriff verweigert.</translation>
    </message>
    <message>
        <source>Brinefall Sea keeps your players and high scores in the folder

%1

but that folder is read-only.</source>
        <translation>Brinefall Sea bewahrt Ihre Spieler und die Bestenliste im Ordner

%1

auf, aber dieser Ordner ist schreibgeschützt.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>GAME</source>
        <translation>SPIEL</translation>
    </message>
    <message>
        <source>OVER</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>Sinks:</source>
        <translation>Versenkt:</translation>
    </message>
    <message>
        <source>Hits:</source>
        <translation>Treffer:</translation>
    </message>
    <message>
        <source>Misses:</source>
        <translation>Daneben:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Schüsse:</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Player Profile</source>
        <translation>Spielerprofil</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Brinefall Sea...</source>
        <translation>Brinefall Sea...</translation>
    </message>
    <message>
        <source>There Is No Substitute.</source>
        <translation>Durch nichts zu ersetzen.</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>New &amp;Player…</source>
        <translation>Neuer &amp;Spieler…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Sound…</source>
        <translation>&amp;Ton…</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>&amp;Animationen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Player Profile</source>
        <translation>&amp;Spielerprofil</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Bestenliste</translation>
    </message>
    <message>
        <source>&amp;Technical Notes</source>
        <translation>&amp;Technische Daten</translation>
    </message>
    <message>
        <source>&amp;Carrier</source>
        <translation>&amp;Flugzeugträger</translation>
    </message>
    <message>
        <source>&amp;BattleShip</source>
        <translation>&amp;Schlachtschiff</translation>
    </message>
    <message>
        <source>C&amp;ruiser</source>
        <translation>&amp;Kreuzer</translation>
    </message>
    <message>
        <source>&amp;Submarine</source>
        <translation>&amp;U-Boot</translation>
    </message>
    <message>
        <source>&amp;Destroyer</source>
        <translation>&amp;Zerstörer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;About…</source>
        <translation>Ü&amp;ber…</translation>
    </message>
    <message>
        <source>Brinefall Sea</source>
        <translation>Brinefall Sea</translation>
    </message>
    <message>
        <source>Your officer</source>
        <translation>Ihr Offizier</translation>
    </message>
    <message>
        <source>The opponent&apos;s admiral</source>
        <translation>Der Admiral des Gegners</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Meldungen</translation>
    </message>
    <message>
        <source>Your sinks: %1</source>
        <translation>Ihre Versenkungen: %1</translation>
    </message>
    <message>
        <source>Your hits: %1</source>
        <translation>Ihre Treffer: %1</translation>
    </message>
    <message>
        <source>Your misses: %1</source>
        <translation>Ihre Fehlschüsse: %1</translation>
    </message>
    <message>
        <source>Your score: %1</source>
        <translation>Ihre Schüsse: %1</translation>
    </message>
    <message>
        <source>Opponent&apos;s sinks: %1</source>
        <translation>Versenkungen des Gegners: %1</translation>
    </message>
    <message>
        <source>Opponent&apos;s hits: %1</source>
        <translation>Treffer des Gegners: %1</translation>
    </message>
    <message>
        <source>Opponent&apos;s misses: %1</source>
        <translation>Fehlschüsse des Gegners: %1</translation>
    </message>
    <message>
        <source>Opponent&apos;s score: %1</source>
        <translation>Schüsse des Gegners: %1</translation>
    </message>
    <message>
        <source>GAME OVER. Your score: %1.</source>
        <translation>SPIEL AUS. Ihre Schüsse: %1.</translation>
    </message>
    <message>
        <source>Ne&amp;twork Game…</source>
        <translation>Ne&amp;tzwerkspiel…</translation>
    </message>
    <message>
        <source>Carrier afloat</source>
        <translation>Flugzeugträger schwimmt</translation>
    </message>
    <message>
        <source>BattleShip afloat</source>
        <translation>Schlachtschiff schwimmt</translation>
    </message>
    <message>
        <source>Cruiser afloat</source>
        <translation>Kreuzer schwimmt</translation>
    </message>
    <message>
        <source>Submarine afloat</source>
        <translation>U-Boot schwimmt</translation>
    </message>
    <message>
        <source>Destroyer afloat</source>
        <translation>Zerstörer schwimmt</translation>
    </message>
    <message>
        <source>Carrier sunk</source>
        <translation>Flugzeugträger versenkt</translation>
    </message>
    <message>
        <source>BattleShip sunk</source>
        <translation>Schlachtschiff versenkt</translation>
    </message>
    <message>
        <source>Cruiser sunk</source>
        <translation>Kreuzer versenkt</translation>
    </message>
    <message>
        <source>Submarine sunk</source>
        <translation>U-Boot versenkt</translation>
    </message>
    <message>
        <source>Destroyer sunk</source>
        <translation>Zerstörer versenkt</translation>
    </message>
    <message>
        <source>Enemy fleet: %1</source>
        <translation>Feindliche Flotte: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Ships May Not &amp;Touch</source>
        <translation>Schiffe dürfen sich nicht &amp;berühren</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Tasten</translation>
    </message>
    <message>
        <source>Ready.</source>
        <extracomment>Heard through a screen reader when the player may fire again after the opponent&apos;s hit: one word.</extracomment>
        <translation>Bereit.</translation>
    </message>
</context>
<context>
    <name>Media</name>
    <message>
        <source>Cannot open the clip %1: %2</source>
        <translation>Der Film %1 lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>the video libraries cannot be loaded: %1.</source>
        <translation>die Videobibliotheken lassen sich nicht laden: %1.</translation>
    </message>
    <message>
        <source>no picture could be decoded.</source>
        <translation>kein einziges Bild ließ sich dekodieren.</translation>
    </message>
    <message>
        <source>the video libraries lack %1</source>
        <translation>den Videobibliotheken fehlt %1</translation>
    </message>
    <message>
        <source>Cannot load the picture %1: %2.</source>
        <translation>Das Bild %1 lässt sich nicht laden: %2.</translation>
    </message>
    <message>
        <source>Cannot open the sound file %1: %2.</source>
        <translation>Die Tondatei %1 lässt sich nicht öffnen: %2.</translation>
    </message>
    <message>
        <source>Cannot open the sound output: %1.</source>
        <translation>Die Tonausgabe lässt sich nicht öffnen: %1.</translation>
    </message>
    <message>
        <source>its pictures are %1 x %2, larger than any clip of the game.</source>
        <translation>seine Bilder sind %1 x %2 groß, größer als jeder Film des Spiels.</translation>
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
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Waiting for another copy of Brinefall Sea to finish saving...</source>
        <translation>Warten auf eine andere Kopie von Brinefall Sea, die gerade speichert...</translation>
    </message>
</context>
<context>
    <name>NameDlg</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Ihr Name:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abb&amp;ruch</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message>
        <source>it holds no key and certificate that belong together</source>
        <translation>sie enthält keinen Schlüssel mit passendem Zertifikat</translation>
    </message>
    <message>
        <source>the encryption library could not make a key</source>
        <translation>die Verschlüsselungsbibliothek konnte keinen Schlüssel erzeugen</translation>
    </message>
    <message>
        <source>the counts of record %1 are not whole numbers</source>
        <translation>die Zahlen von Eintrag %1 sind keine ganzen Zahlen</translation>
    </message>
    <message>
        <source>The other computer does not answer.</source>
        <translation>Der andere Computer antwortet nicht.</translation>
    </message>
    <message>
        <source>The other computer is not the one this game started with.</source>
        <translation>Der andere Computer ist nicht der, mit dem dieses Spiel begann.</translation>
    </message>
    <message>
        <source>The %1 lies neither across nor down.</source>
        <translation>%1 liegt weder waagerecht noch senkrecht.</translation>
    </message>
    <message>
        <source>The %1 lies partly off the board.</source>
        <translation>%1 ragt über den Spielfeldrand hinaus.</translation>
    </message>
    <message>
        <source>The %1 and the %2 share the cell %3.</source>
        <translation>%1 und %2 belegen beide das Feld %3.</translation>
    </message>
    <message>
        <source>%1 said the shot at %2 hit a ship, but it fell into open water.</source>
        <translation>%1 meldete den Schuss auf %2 als Treffer, doch er ging ins Wasser.</translation>
    </message>
    <message>
        <source>%1 said the shot at %2 missed, but it hit their %3.</source>
        <translation>%1 meldete den Schuss auf %2 als Fehlschuss, doch er traf: %3.</translation>
    </message>
    <message>
        <source>%1 said the shot at %2 sank their %3, but it only hit their %4.</source>
        <translation>%1 meldete, der Schuss auf %2 habe versenkt: %3. Er traf aber nur: %4.</translation>
    </message>
    <message>
        <source>%1 said the shot at %2 only hit a ship, but it sank their %3.</source>
        <translation>%1 meldete den Schuss auf %2 nur als Treffer, doch er versenkte: %3.</translation>
    </message>
    <message>
        <source>%1 said the shot at %2 sank their %3, but it sank their %4.</source>
        <translation>%1 meldete, der Schuss auf %2 habe versenkt: %3. Versenkt wurde aber: %4.</translation>
    </message>
    <message>
        <source>The game ends without a result.</source>
        <translation>Das Spiel endet ohne Ergebnis.</translation>
    </message>
    <message>
        <source>The other player</source>
        <translation>Der andere Spieler</translation>
    </message>
    <message>
        <source>The other copy of the game speaks version %1 of the network game, this copy version %2. Both players need the same version of the game.</source>
        <translation>Das Spiel auf der anderen Seite spricht Version %1 des Netzwerkspiels, dieses Version %2. Beide Spieler brauchen dieselbe Version des Spiels.</translation>
    </message>
    <message>
        <source>The connection did not come back within a minute.</source>
        <translation>Die Verbindung kam nicht innerhalb einer Minute zurück.</translation>
    </message>
    <message>
        <source>The other copy of the game stopped answering.</source>
        <translation>Das Spiel auf der anderen Seite antwortet nicht mehr.</translation>
    </message>
    <message>
        <source>The connection to the other copy of the game was lost.</source>
        <translation>Die Verbindung zum Spiel auf der anderen Seite ist abgebrochen.</translation>
    </message>
    <message>
        <source>The other copy of the game sent a message that cannot be read.</source>
        <translation>Das Spiel auf der anderen Seite hat eine unlesbare Nachricht geschickt.</translation>
    </message>
    <message>
        <source>The other copy of the game sent a message longer than 64 KiB.</source>
        <translation>Das Spiel auf der anderen Seite hat eine Nachricht über 64 KiB geschickt.</translation>
    </message>
    <message>
        <source>The other copy of the game sent a message out of order.</source>
        <translation>Das Spiel auf der anderen Seite hat eine Nachricht zur falschen Zeit geschickt.</translation>
    </message>
    <message>
        <source>The other copy of the game fired out of turn.</source>
        <translation>Das Spiel auf der anderen Seite hat geschossen, ohne am Zug zu sein.</translation>
    </message>
    <message>
        <source>The other copy of the game answered a shot that was never fired.</source>
        <translation>Das Spiel auf der anderen Seite hat auf einen Schuss geantwortet, der nie abgegeben wurde.</translation>
    </message>
    <message>
        <source>The other copy of the game went on playing after GAME OVER.</source>
        <translation>Das Spiel auf der anderen Seite hat nach GAME OVER weitergespielt.</translation>
    </message>
    <message>
        <source>The other copy of the game sent messages too fast.</source>
        <translation>Das Spiel auf der anderen Seite hat zu schnell Nachrichten geschickt.</translation>
    </message>
    <message>
        <source>The other copy of the game skipped or repeated a message.</source>
        <translation>Das Spiel auf der anderen Seite hat eine Nachricht ausgelassen oder wiederholt.</translation>
    </message>
    <message>
        <source>The other copy of the game fired at a cell it had fired at before.</source>
        <translation>Das Spiel auf der anderen Seite hat auf ein Feld geschossen, auf das es schon geschossen hatte.</translation>
    </message>
    <message>
        <source>The other copy of the game changed its part of the code after it had promised it.</source>
        <translation>Das Spiel auf der anderen Seite hat seinen Teil des Codes geändert, nachdem es ihn zugesagt hatte.</translation>
    </message>
    <message>
        <source>The other copy of the game tried to resume another game.</source>
        <translation>Das Spiel auf der anderen Seite wollte ein anderes Spiel fortsetzen.</translation>
    </message>
    <message>
        <source>The game counts for nobody.</source>
        <translation>Das Spiel zählt für niemanden.</translation>
    </message>
    <message>
        <source>%1 left before showing their fleet.</source>
        <translation>%1 ist gegangen, ohne die eigene Flotte zu zeigen.</translation>
    </message>
    <message>
        <source>%1 left the game.</source>
        <translation>%1 hat das Spiel verlassen.</translation>
    </message>
    <message>
        <source>The other copy of the game speaks another version of the network game. Both players need the same version of the game.</source>
        <translation>Das Spiel auf der anderen Seite spricht eine andere Version des Netzwerkspiels. Beide Spieler brauchen dieselbe Version des Spiels.</translation>
    </message>
    <message>
        <source>The other copy of the game found fault with this copy&apos;s messages.</source>
        <translation>Das Spiel auf der anderen Seite hat Fehler in den Nachrichten dieses Spiels gefunden.</translation>
    </message>
    <message>
        <source>The codes differ: no game was started.</source>
        <translation>Die Codes sind verschieden: Es wurde kein Spiel begonnen.</translation>
    </message>
    <message>
        <source>%1 saw another code on their screen: someone may be listening in between. No game was started.</source>
        <translation>%1 sah einen anderen Code auf dem Bildschirm: Jemand dazwischen hört vielleicht mit. Es wurde kein Spiel begonnen.</translation>
    </message>
    <message>
        <source>%1&apos;s draw for the first turn is not the one they had promised.</source>
        <translation>Die Auslosung des ersten Zugs von %1 ist nicht die zugesagte.</translation>
    </message>
    <message>
        <source>%1 said the shot at %2 sank a ship they had lost before.</source>
        <translation>%1 meldete, der Schuss auf %2 habe ein Schiff versenkt, das schon vorher gesunken war.</translation>
    </message>
    <message>
        <source>%1&apos;s answers up to the shot at %2 cannot all be true of any fleet.</source>
        <translation>Die Antworten von %1 bis zum Schuss auf %2 können für keine Flotte alle stimmen.</translation>
    </message>
    <message>
        <source>The fleet %1 showed at the end is not the one they had committed to.</source>
        <translation>Die Flotte, die %1 am Ende gezeigt hat, ist nicht die zugesagte.</translation>
    </message>
    <message>
        <source>%1&apos;s fleet breaks the placement rules: %2</source>
        <translation>Die Flotte von %1 verstößt gegen die Aufstellungsregeln: %2</translation>
    </message>
    <message>
        <source>The other computer closed the connection.</source>
        <translation>Der andere Computer hat die Verbindung geschlossen.</translation>
    </message>
</context>
<context>
    <name>NetworkDlg</name>
    <message>
        <source>Network Game</source>
        <translation>Netzwerkspiel</translation>
    </message>
    <message>
        <source>H&amp;ost a game</source>
        <translation>Spiel &amp;anbieten</translation>
    </message>
    <message>
        <source>&amp;Join a game</source>
        <translation>Spiel bei&amp;treten</translation>
    </message>
    <message>
        <source>Host or join</source>
        <translation>Anbieten oder beitreten</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>&amp;Start hosting</source>
        <translation>An&amp;bieten</translation>
    </message>
    <message>
        <source>The other player joins at one of this computer&apos;s addresses:</source>
        <translation>Der andere Spieler tritt über eine der Adressen dieses Computers bei:</translation>
    </message>
    <message>
        <source>&amp;Games on the local network:</source>
        <translation>&amp;Spiele im lokalen Netz:</translation>
    </message>
    <message>
        <source>Host &amp;name or address:</source>
        <translation>&amp;Name oder Adresse des Gastgebers:</translation>
    </message>
    <message>
        <source>Po&amp;rt:</source>
        <translation>P&amp;ort:</translation>
    </message>
    <message>
        <source>Conn&amp;ect</source>
        <translation>&amp;Verbinden</translation>
    </message>
    <message>
        <source>The code of this game:</source>
        <translation>Der Code dieses Spiels:</translation>
    </message>
    <message>
        <source>Sa&amp;me code</source>
        <translation>&amp;Gleicher Code</translation>
    </message>
    <message>
        <source>&amp;Different code</source>
        <translation>&amp;Anderer Code</translation>
    </message>
    <message>
        <source>(none: this computer is on no network)</source>
        <translation>(keine: Dieser Computer ist in keinem Netz)</translation>
    </message>
    <message>
        <source>Does %1&apos;s screen show the same code? Read it to each other.</source>
        <translation>Zeigt der Bildschirm von %1 denselben Code? Lesen Sie ihn einander vor.</translation>
    </message>
    <message>
        <source>Waiting for %1 to answer…</source>
        <translation>Warten auf die Antwort von %1…</translation>
    </message>
    <message>
        <source>%1 (%2, port %3)</source>
        <translation>%1 (%2, Port %3)</translation>
    </message>
    <message>
        <source>Type the other computer&apos;s address below.</source>
        <translation>Geben Sie unten die Adresse des anderen Computers ein.</translation>
    </message>
    <message>
        <source>No game found yet. Games hosted on this network appear here.</source>
        <translation>Noch kein Spiel gefunden. In diesem Netz angebotene Spiele erscheinen hier.</translation>
    </message>
    <message>
        <source>Type the other computer&apos;s name or address first.</source>
        <translation>Geben Sie zuerst Namen oder Adresse des anderen Computers ein.</translation>
    </message>
</context>
<context>
    <name>NetworkPlay</name>
    <message>
        <source>the other player</source>
        <translation>der andere Spieler</translation>
    </message>
    <message>
        <source>Leave the game in progress to play across the network?</source>
        <translation>Das laufende Spiel verlassen, um über das Netzwerk zu spielen?</translation>
    </message>
    <message>
        <source>This computer cannot host a game on port %1: %2</source>
        <translation>Dieser Computer kann auf Port %1 kein Spiel anbieten: %2</translation>
    </message>
    <message>
        <source>Waiting for the other player to join on port %1.</source>
        <translation>Warten, bis der andere Spieler auf Port %1 beitritt.</translation>
    </message>
    <message>
        <source>Connecting to %1, port %2…</source>
        <translation>Verbindung mit %1, Port %2…</translation>
    </message>
    <message>
        <source>Could not reach %1: %2</source>
        <translation>%1 ist nicht erreichbar: %2</translation>
    </message>
    <message>
        <source>The fair draw says: you fire first.</source>
        <translation>Das faire Los sagt: Sie schießen zuerst.</translation>
    </message>
    <message>
        <source>The fair draw says: %1 fires first.</source>
        <translation>Das faire Los sagt: %1 schießt zuerst.</translation>
    </message>
    <message>
        <source>%1 lets you fire first.</source>
        <translation>%1 lässt Sie zuerst schießen.</translation>
    </message>
    <message>
        <source>%1 chose to fire first.</source>
        <translation>%1 hat entschieden, zuerst zu schießen.</translation>
    </message>
    <message>
        <source>The connection to %1 is lost: %2
The game waits up to a minute for it to come back.</source>
        <translation>Die Verbindung zu %1 ist verloren: %2
Das Spiel wartet bis zu einer Minute auf ihre Rückkehr.</translation>
    </message>
    <message>
        <source>&amp;Leave the Game</source>
        <translation>Spiel &amp;verlassen</translation>
    </message>
    <message>
        <source>The game ends without a result.</source>
        <translation>Das Spiel endet ohne Ergebnis.</translation>
    </message>
    <message>
        <source>The enemy is placing ships…</source>
        <translation>Der Feind stellt seine Schiffe auf…</translation>
    </message>
</context>
<context>
    <name>Opponents</name>
    <message>
        <source>Cadet</source>
        <translation>Kadett</translation>
    </message>
    <message>
        <source>Petty Officer</source>
        <translation>Maat</translation>
    </message>
    <message>
        <source>Ensign</source>
        <translation>Fähnrich</translation>
    </message>
    <message>
        <source>Lieutenant</source>
        <translation>Leutnant</translation>
    </message>
    <message>
        <source>Lieutenant Commander</source>
        <translation>Korv.-Kpt.</translation>
    </message>
    <message>
        <source>Captain</source>
        <translation>Kapitän</translation>
    </message>
    <message>
        <source>Admiral</source>
        <translation>Admiral</translation>
    </message>
    <message>
        <source>Commodore</source>
        <translation>Kommodore</translation>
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
        <translation>%1 muss 1, 2 oder 3 sein, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--scale needs a value: 1, 2 or 3</source>
        <translation>--scale braucht einen Wert: 1, 2 oder 3</translation>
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
        <translation>Aufruf: brinefall-sea [--scale N]
Eine Seeschlacht gegen den Computer.

  --scale N  das Fenster N-mal so groß zeigen (N = 1, 2 oder 3), mit Bildern,
             die für diese Größe gezeichnet sind; auch aus BRINEFALL_SCALE
             gelesen. Ohne die Angabe folgt das Spiel dem Maßstab des Desktops.
             Unter Wayland bleibt der Maßstab des Compositors, N vervielfacht ihn.
  --help     diese Hilfe zeigen und beenden
</translation>
    </message>
    <message>
        <source>At scale %1 the window (%2) does not fit on this screen (%3); choose a smaller scale.</source>
        <translation>Im Maßstab %1 passt das Fenster (%2) nicht auf diesen Bildschirm (%3); wählen Sie einen kleineren Maßstab.</translation>
    </message>
    <message numerus="yes">
        <source>%1 x %n pixels</source>
        <translation>
            <numerusform>%1 x %n Pixel</numerusform>
            <numerusform>%1 x %n Pixel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 x %n pixels free</source>
        <translation>
            <numerusform>%1 x %n Pixel frei</numerusform>
            <numerusform>%1 x %n Pixel frei</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayArea</name>
    <message>
        <source>Your opponent&apos;s ships are in green.</source>
        <translation>Die Schiffe Ihres Gegners sind grün.</translation>
    </message>
</context>
<context>
    <name>PlayerDialog</name>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Select a Player:</source>
        <translation>Spieler wählen:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Dienstgrad</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abb&amp;ruch</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>Neuer Spieler</translation>
    </message>
    <message>
        <source>Player country is not recognized.  Please select a different player.</source>
        <translation>Das Land des Spielers ist unbekannt.  Bitte wählen Sie einen anderen Spieler.</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently remove this player?</source>
        <translation>Diesen Spieler wirklich für immer entfernen?</translation>
    </message>
    <message>
        <source>This player has been changed or removed.  Please select a player again.</source>
        <translation>Dieser Spieler wurde geändert oder entfernt.  Bitte wählen Sie erneut.</translation>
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
        <translation>Spielerprofil</translation>
    </message>
    <message>
        <source>Ltn. Commander</source>
        <translation>Korv.-Kapitän</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Name: %1</translation>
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
        <translation>Kadett</translation>
    </message>
    <message>
        <source>Petty Officer</source>
        <translation>Maat</translation>
    </message>
    <message>
        <source>Ensign</source>
        <translation>Fähnrich</translation>
    </message>
    <message>
        <source>Lieutenant</source>
        <translation>Leutnant</translation>
    </message>
    <message>
        <source>Lieutenant Commander</source>
        <translation>Korvettenkapitän</translation>
    </message>
    <message>
        <source>Captain</source>
        <translation>Kapitän zur See</translation>
    </message>
    <message>
        <source>Admiral</source>
        <translation>Admiral</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>Player 2 cannot fight for the same country as Player 1. Please choose a different country.</source>
        <translation>Spieler 2 kann nicht für dasselbe Land kämpfen wie Spieler 1. Bitte wählen Sie ein anderes Land.</translation>
    </message>
    <message>
        <source>File not found: badguys.txt.  Creating file and using default name for Player 2.</source>
        <translation>Datei nicht gefunden: badguys.txt.  Die Datei wird angelegt, Spieler 2 bekommt den üblichen Namen.</translation>
    </message>
    <message>
        <source>There are no names in the badguys.txt text file.  Using default name for Player 2.</source>
        <translation>In der Textdatei badguys.txt stehen keine Namen.  Spieler 2 bekommt den üblichen Namen.</translation>
    </message>
    <message>
        <source>the score of entry %1 is not a whole number</source>
        <translation>die Schusszahl von Eintrag %1 ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>You made a new high score!</source>
        <translation>Ein neuer Rekord für die Bestenliste!</translation>
    </message>
    <message>
        <source>The high score file does not exist. About to create.</source>
        <translation>Die Datei der Bestenliste gibt es nicht. Sie wird angelegt.</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>%1 lässt sich nicht anlegen: %2</translation>
    </message>
    <message>
        <source>the new file may not be on disk: %1</source>
        <translation>die neue Datei ist vielleicht nicht auf der Platte: %1</translation>
    </message>
    <message>
        <source>line %1 is not plain text (it holds a control character)</source>
        <translation>Zeile %1 ist kein reiner Text (sie enthält ein Steuerzeichen)</translation>
    </message>
    <message>
        <source>line %1 would hold a control character</source>
        <translation>Zeile %1 würde ein Steuerzeichen enthalten</translation>
    </message>
    <message>
        <source>Could not read %1: %2.</source>
        <translation>%1 ließ sich nicht lesen: %2.</translation>
    </message>
    <message>
        <source>Could not write %1: %2.</source>
        <translation>%1 ließ sich nicht schreiben: %2.</translation>
    </message>
    <message>
        <source>%1; it could not be kept aside: %2</source>
        <translation>%1; sie ließ sich nicht beiseitelegen: %2</translation>
    </message>
    <message>
        <source>%1. It is kept as %2, but a new file could not be started: %3</source>
        <translation>%1. Sie liegt nun als %2 beiseite, aber eine neue Datei ließ sich nicht anlegen: %3</translation>
    </message>
    <message>
        <source>%1. It is kept as %2 and a new, empty %3 is started</source>
        <translation>%1. Sie liegt nun als %2 beiseite, und eine neue, leere %3 wird angelegt</translation>
    </message>
    <message>
        <source>Congratulations!  You have been promoted to %1.</source>
        <translation>Glückwunsch!  Sie wurden zum %1 befördert.</translation>
    </message>
    <message>
        <source>The player profiles file does not exist. About to create.</source>
        <translation>Die Datei der Spielerprofile gibt es nicht. Sie wird angelegt.</translation>
    </message>
    <message>
        <source>it holds more fleets than the game keeps</source>
        <translation>sie enthält mehr Flotten, als das Spiel aufbewahrt</translation>
    </message>
    <message>
        <source>line %1 is not a fleet</source>
        <translation>Zeile %1 ist keine Flotte</translation>
    </message>
    <message>
        <source>line %1 is not a rule</source>
        <translation>Zeile %1 ist keine Regel</translation>
    </message>
    <message>
        <source>the game left unfinished was kept by another version of Brinefall Sea</source>
        <translation>das unvollendete Spiel stammt von einer anderen Version von Brinefall Sea</translation>
    </message>
    <message>
        <source>the game left unfinished is damaged</source>
        <translation>das unvollendete Spiel ist beschädigt</translation>
    </message>
    <message>
        <source>the game left unfinished was played by %1, who is no longer a player</source>
        <translation>das unvollendete Spiel gehört %1, der kein Spieler mehr ist</translation>
    </message>
    <message numerus="yes">
        <source>it is larger than %n bytes</source>
        <translation>
            <numerusform>sie ist größer als %n Byte</numerusform>
            <numerusform>sie ist größer als %n Bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line %1 is longer than %n bytes</source>
        <translation>
            <numerusform>Zeile %1 ist länger als %n Byte</numerusform>
            <numerusform>Zeile %1 ist länger als %n Bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShipNotes</name>
    <message>
        <source>Carrier</source>
        <translation>Flugzeugträger</translation>
    </message>
    <message>
        <source>Displacement:  74000 tons light, 92377 tons full load</source>
        <translation>Verdrängung:  74000 t leer, 92377 t voll beladen</translation>
    </message>
    <message>
        <source>Length:           1040 feet (317.2 m) waterline</source>
        <translation>Länge:            1040 Fuß (317,2 m) Wasserlinie</translation>
    </message>
    <message>
        <source>                      1101.5 feet (335.8 m) overall</source>
        <translation>                      1101,5 Fuß (335,8 m) über alles</translation>
    </message>
    <message>
        <source>Beam:             133 feet (40.5 m)</source>
        <translation>Breite:            133 Fuß (40,5 m)</translation>
    </message>
    <message>
        <source>Draft:              39 feet (11.9 m)</source>
        <translation>Tiefgang:        39 Fuß (11,9 m)</translation>
    </message>
    <message>
        <source>Flight Deck:     248.3 feet (75.7 m)</source>
        <translation>Flugdeck:        248,3 Fuß (75,7 m)</translation>
    </message>
    <message>
        <source>Max. Speed:    30+ knots</source>
        <translation>Höchstfahrt:    30+ Knoten</translation>
    </message>
    <message>
        <source>Propulsion:      Steam turbines (Westinghouse), 4 shafts, 28000 shp</source>
        <translation>Antrieb:           Dampfturbinen (Westinghouse), 4 Wellen, 28000 WPS</translation>
    </message>
    <message>
        <source>Reactors:        8 pressurized-water A2W (Westinghouse)</source>
        <translation>Reaktoren:       8 Druckwasser A2W (Westinghouse)</translation>
    </message>
    <message>
        <source>BattleShip</source>
        <translation>Schlachtschiff</translation>
    </message>
    <message>
        <source>Displacement:  17,709 tons full load</source>
        <translation>Verdrängung:  17.709 t voll beladen</translation>
    </message>
    <message>
        <source>Dimensions:     452.5 x 80.5 x 25 feet</source>
        <translation>Maße:              452,5 x 80,5 x 25 Fuß</translation>
    </message>
    <message>
        <source>Propulsion:      Reciprocating engines, 12 boilers, 2 shafts</source>
        <translation>Antrieb:           Kolbendampfmaschinen, 12 Kessel, 2 Wellen</translation>
    </message>
    <message>
        <source>                      16,500 hp, 18.0 knots</source>
        <translation>                      16.500 PS, 18,0 Knoten</translation>
    </message>
    <message>
        <source>Crew:              1000</source>
        <translation>Besatzung:       1000</translation>
    </message>
    <message>
        <source>Armament:       4 dual 12/45, 22 3/50, 2 3pound, 2 21 inch TT</source>
        <translation>Bewaffnung:    4 x 2 12/45, 22 3/50, 2 3-Pfünder, 2 21-Zoll-TR</translation>
    </message>
    <message>
        <source>Armor:             9-11 inch belt, 2 inch deck, 4-10 inch barbettes</source>
        <translation>Panzerung:      9-11 Zoll Gürtel, 2 Zoll Deck, 4-10 Zoll Barbetten</translation>
    </message>
    <message>
        <source>                      3-12 inch turrets, 2-11.5 inch TT</source>
        <translation>                      3-12 Zoll Türme, 2-11,5 Zoll TR</translation>
    </message>
    <message>
        <source>Cruiser</source>
        <translation>Kreuzer</translation>
    </message>
    <message>
        <source>Displacement:  15540 tons light, 17525 tons full load</source>
        <translation>Verdrängung:  15540 t leer, 17525 t voll beladen</translation>
    </message>
    <message>
        <source>Beam:             73.25 feet (22.35 m)</source>
        <translation>Breite:            73,25 Fuß (22,35 m)</translation>
    </message>
    <message>
        <source>Draft:              31.2 feet (9.5 m)</source>
        <translation>Tiefgang:        31,2 Fuß (9,5 m)</translation>
    </message>
    <message>
        <source>Max. Speed:    35.5 knots</source>
        <translation>Höchstfahrt:    35,5 Knoten</translation>
    </message>
    <message>
        <source>Propulsion:      4 steam turbines (GE), 80000 shp, 2 shafts</source>
        <translation>Antrieb:           4 Dampfturbinen (GE), 80000 WPS, 2 Wellen</translation>
    </message>
    <message>
        <source>Reactors:        2 pressurized-water C1W (Westinghouse)</source>
        <translation>Reaktoren:       2 Druckwasser C1W (Westinghouse)</translation>
    </message>
    <message>
        <source>Armament:       2 20-mm Phalanx CIWS Mk 16 (2 multi-barrel)</source>
        <translation>Bewaffnung:    2 20-mm Phalanx CIWS Mk 16 (2 Mehrlauf)</translation>
    </message>
    <message>
        <source>                      8 Tomahawk TASM/TLAM (2 quad ABL Mk 143)</source>
        <translation>                      8 Tomahawk TASM/TLAM (2 Vierfach-ABL Mk 143)</translation>
    </message>
    <message>
        <source>Submarine</source>
        <translation>U-Boot</translation>
    </message>
    <message>
        <source>Displacement:     6080 tons standard, 6927 tons submerged</source>
        <translation>Verdrängung:     6080 t Standard, 6927 t getaucht</translation>
    </message>
    <message>
        <source>Beam &amp; Draft:       33, 32 feet (10.1, 9.75 m)</source>
        <translation>Breite, Tiefgang: 33, 32 Fuß (10,1, 9,75 m)</translation>
    </message>
    <message>
        <source>Max. Speed:       30+ knots submerged</source>
        <translation>Höchstfahrt:       30+ Knoten getaucht</translation>
    </message>
    <message>
        <source>Propulsion:         2 steam turbines, 30000 shp, 1 shaft</source>
        <translation>Antrieb:              2 Dampfturbinen, 30000 WPS, 1 Welle</translation>
    </message>
    <message>
        <source>Reactors:           1 pressurized-water S6G (GE)</source>
        <translation>Reaktoren:          1 Druckwasser S6G (GE)</translation>
    </message>
    <message>
        <source>                         12-vertical launch tubes for Tomahawk SSM</source>
        <translation>                         12 Senkrechtstartrohre für Tomahawk</translation>
    </message>
    <message>
        <source>                         4 21-inch (533-mm) torpedo tubes Mk 67</source>
        <translation>                         4 21-Zoll-Torpedorohre (533 mm) Mk 67</translation>
    </message>
    <message>
        <source>Destroyer</source>
        <translation>Zerstörer</translation>
    </message>
    <message>
        <source>Length:           529 ft (161.25 m) waterline, 563.2 ft (171.7 m) overall</source>
        <translation>Länge:            529 Fuß (161,25 m) WL, 563,2 Fuß (171,7 m) ü. a.</translation>
    </message>
    <message>
        <source>Beam:             55 feet (16.8 m)</source>
        <translation>Breite:            55 Fuß (16,8 m)</translation>
    </message>
    <message>
        <source>Draft:              29 feet (8.8 m)</source>
        <translation>Tiefgang:        29 Fuß (8,8 m)</translation>
    </message>
    <message>
        <source>Max. Speed:    32.5 knots</source>
        <translation>Höchstfahrt:    32,5 Knoten</translation>
    </message>
    <message>
        <source>Propulsion:      4 gas turbines (GE LM 2500); 80000 shp, 2 shafts</source>
        <translation>Antrieb:           4 Gasturbinen (GE LM 2500); 80000 WPS, 2 Wellen</translation>
    </message>
    <message>
        <source>Armament:       1 8-tube NATO Sea Sparrow launcher MK 29</source>
        <translation>Bewaffnung:    1 Achtfachstarter NATO Sea Sparrow MK 29</translation>
    </message>
    <message>
        <source>                      8 Harpoon SSM (2 quad canisters Mk 141)</source>
        <translation>                      8 Harpoon (2 Vierfachbehälter Mk 141)</translation>
    </message>
    <message>
        <source>                      6 12.75-inch (324-mm) torpedo tubes Mk 32 (2 triple)</source>
        <translation>                      6 12,75-Zoll-Torpedorohre (324 mm) Mk 32 (2 x 3)</translation>
    </message>
    <message>
        <source>Length:           720.75 feet (219.75 m)</source>
        <translation>Länge:            720,75 Fuß (219,75 m)</translation>
    </message>
    <message>
        <source>Length:              360 feet (109.7 m) overall</source>
        <translation>Länge:               360 Fuß (109,7 m) über alles</translation>
    </message>
    <message>
        <source>Armament:          Harpoon and Tomahawk SSMs</source>
        <translation>Bewaffnung:       Harpoon- und Tomahawk-Flugkörper</translation>
    </message>
    <message>
        <source>Displacement:  5916 tons light, 8040 tons full load</source>
        <translation>Verdrängung:  5916 t leer, 8040 t voll beladen</translation>
    </message>
</context>
<context>
    <name>ShipPlaceDlg</name>
    <message>
        <source>Ship Placement</source>
        <translation>Schiffe aufstellen</translation>
    </message>
    <message>
        <source>(5 slots)</source>
        <translation>(5 Felder)</translation>
    </message>
    <message>
        <source>(4 slots)</source>
        <translation>(4 Felder)</translation>
    </message>
    <message>
        <source>(3 slots)</source>
        <translation>(3 Felder)</translation>
    </message>
    <message>
        <source>(2 slots)</source>
        <translation>(2 Felder)</translation>
    </message>
    <message>
        <source>Right mouse button changes direction of ship.</source>
        <translation>Die rechte Maustaste dreht das Schiff.</translation>
    </message>
    <message>
        <source>Click        when finished placing ships.</source>
        <extracomment>The blue word OK is drawn over the gap of blanks.</extracomment>
        <translation>Stehen alle Schiffe, dann        klicken.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abb&amp;ruch</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Random</source>
        <extracomment>Lays the ships not placed by hand at random. Its access key must differ from those of OK, Cancel and Help.</extracomment>
        <translation>&amp;Zufall</translation>
    </message>
    <message>
        <source>Placement grid</source>
        <translation>Aufstellungsgitter</translation>
    </message>
    <message>
        <source>down</source>
        <translation>senkrecht</translation>
    </message>
    <message>
        <source>across</source>
        <translation>waagerecht</translation>
    </message>
    <message>
        <source>%1, %2, off the grid</source>
        <translation>%1, %2, außerhalb des Gitters</translation>
    </message>
    <message>
        <source>%1, %2, at %3</source>
        <translation>%1, %2, auf %3</translation>
    </message>
    <message>
        <source>%1 back on the palette</source>
        <translation>%1 zurück in der Liste</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Abgewiesen: %1</translation>
    </message>
    <message>
        <source>Placed: %1</source>
        <translation>Aufgestellt: %1</translation>
    </message>
    <message>
        <source>Ships may not touch, not even at a corner.</source>
        <translation>Schiffe dürfen sich nicht berühren, auch nicht an einer Ecke.</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n slots</source>
        <translation>
            <numerusform>%1, %n Feld</numerusform>
            <numerusform>%1, %n Felder</numerusform>
        </translation>
    </message>
    <message>
        <source>Click or drag a ship onto the grid below.</source>
        <translation>Schiff anklicken oder unten aufs Gitter ziehen.</translation>
    </message>
    <message>
        <source>Keys: 1 to 5 take a ship, arrows move it, R turns it, Enter drops it.</source>
        <extracomment>Under the placement grid. The keys are named as the help names them; 1 to 5 are the digit keys, R and Enter the keys themselves. Keep it to one line about as long as the English.</extracomment>
        <translation>Tasten: 1 bis 5 nehmen ein Schiff, Pfeile schieben, R dreht, Eingabe legt ab.</translation>
    </message>
    <message>
        <source>Not all ships have been placed!  If you choose OK, all ships will have to be placed again before playing.</source>
        <translation>Noch stehen nicht alle Schiffe!  Mit OK müssen vor dem Spiel alle Schiffe neu aufgestellt werden.</translation>
    </message>
</context>
<context>
    <name>Ships</name>
    <message>
        <source>Carrier</source>
        <translation>Flugzeugträger</translation>
    </message>
    <message>
        <source>Battleship</source>
        <translation>Schlachtschiff</translation>
    </message>
    <message>
        <source>Cruiser</source>
        <translation>Kreuzer</translation>
    </message>
    <message>
        <source>Submarine</source>
        <translation>U-Boot</translation>
    </message>
    <message>
        <source>Destroyer</source>
        <translation>Zerstörer</translation>
    </message>
</context>
<context>
    <name>ShotWords</name>
    <message>
        <source>Miss.</source>
        <translation>Daneben.</translation>
    </message>
    <message>
        <source>Hit.</source>
        <translation>Treffer.</translation>
    </message>
    <message>
        <source>%1 misses at %2.</source>
        <translation>%1 verfehlt %2.</translation>
    </message>
    <message>
        <source>%1 hits your %2 at %3.</source>
        <translation>%1 trifft %3: %2.</translation>
    </message>
    <message>
        <source>%1 sinks your %2 at %3.</source>
        <translation>%1 trifft %3: %2 sinkt.</translation>
    </message>
    <message>
        <source>%1 sunk!</source>
        <extracomment>The player&apos;s own shot sank the enemy&apos;s ship %1, told as briefly as &quot;Hit.&quot;: the opponent&apos;s shots are told with their name and &quot;your&quot;, so this needs neither.</extracomment>
        <translation>%1 versenkt!</translation>
    </message>
</context>
<context>
    <name>SoundDialog</name>
    <message>
        <source>Sounds</source>
        <translation>Töne</translation>
    </message>
    <message>
        <source>Sound Features</source>
        <translation>Toneinstellungen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Sound On</source>
        <translation>Ton an</translation>
    </message>
    <message>
        <source>Sound Off</source>
        <translation>Ton aus</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Crazy</source>
        <translation>Verrückt</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Normal</translation>
    </message>
</context>
<context>
    <name>TargetGrid</name>
    <message>
        <source>Target grid</source>
        <translation>Zielgitter</translation>
    </message>
    <message>
        <source>miss</source>
        <translation>Fehlschuss</translation>
    </message>
    <message>
        <source>ship not found</source>
        <translation>Schiff nicht gefunden</translation>
    </message>
    <message>
        <source>not fired</source>
        <translation>nicht beschossen</translation>
    </message>
    <message>
        <source>hit</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Your shots at the opponent&apos;s fleet. The arrow keys aim, Enter fires, H reads your fleet.</source>
        <translation>Ihre Schüsse auf die Flotte des Gegners. Die Pfeiltasten zielen, die Eingabetaste feuert, H liest Ihre Flotte.</translation>
    </message>
    <message>
        <source>%1 was fired at before.</source>
        <translation>Auf %1 wurde schon geschossen.</translation>
    </message>
</context>
<context>
    <name>TechNoteDlg</name>
    <message>
        <source>DAMAGE</source>
        <translation>SCHADEN</translation>
    </message>
</context>
</TS>
