<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>O grze</translation>
    </message>
    <message>
        <source>There Is No Substitute.</source>
        <translation>Nic go nie zastąpi.</translation>
    </message>
    <message>
        <source>Written in C++ with Qt 6</source>
        <translation>Napisane w C++ z Qt 6</translation>
    </message>
    <message>
        <source>Clips made with FFmpeg</source>
        <translation>Filmy zrobione w FFmpeg</translation>
    </message>
    <message>
        <source>Designed, drawn and voiced by the Brinefall Sea developers</source>
        <translation>Zaprojektowali, narysowali i udźwiękowili twórcy Brinefall Sea</translation>
    </message>
    <message>
        <source>Sound: SDL2_mixer, SoX, Flite</source>
        <translation>Dźwięk: SDL2_mixer, SoX, Flite</translation>
    </message>
</context>
<context>
    <name>Battle</name>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <translation>Na pewno zacząć nową grę?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Na pewno zakończyć?</translation>
    </message>
    <message>
        <source>Brinefall Sea...</source>
        <translation>Brinefall Sea...</translation>
    </message>
    <message>
        <source>It&apos;s %1&apos;s turn.</source>
        <translation>Kolej: %1.</translation>
    </message>
    <message>
        <source>Select your target.</source>
        <translation>Wybierz cel.</translation>
    </message>
    <message>
        <source>You missed.</source>
        <translation>Pudło.</translation>
    </message>
    <message>
        <source>It&apos;s a hit!</source>
        <translation>Trafiony!</translation>
    </message>
    <message>
        <source>You&apos;ve sunk a ship!</source>
        <translation>Okręt zatopiony!</translation>
    </message>
    <message>
        <source>%1 missed.</source>
        <translation>%1 pudłuje.</translation>
    </message>
    <message>
        <source>%1 hits a ship!</source>
        <translation>%1 trafia w okręt!</translation>
    </message>
    <message>
        <source>%1 sunk a ship!</source>
        <translation>%1 zatapia okręt!</translation>
    </message>
    <message>
        <source>Congratulations!  You win!!!</source>
        <translation>Gratulacje!  Zwycięstwo!!!</translation>
    </message>
    <message>
        <source>You die a pitiful death.</source>
        <translation>Giniesz marnie.</translation>
    </message>
    <message>
        <source>The enemy&apos;s Carrier is sunk.</source>
        <translation>Wrogi lotniskowiec zatopiony.</translation>
    </message>
    <message>
        <source>The enemy&apos;s BattleShip is sunk.</source>
        <translation>Wrogi pancernik zatopiony.</translation>
    </message>
    <message>
        <source>The enemy&apos;s Cruiser is sunk.</source>
        <translation>Wrogi krążownik zatopiony.</translation>
    </message>
    <message>
        <source>The enemy&apos;s Submarine is sunk.</source>
        <translation>Wrogi okręt podwodny zatopiony.</translation>
    </message>
    <message>
        <source>The enemy&apos;s Destroyer is sunk.</source>
        <translation>Wrogi niszczyciel zatopiony.</translation>
    </message>
    <message>
        <source>Your Carrier is sunk.</source>
        <translation>Twój lotniskowiec zatopiony.</translation>
    </message>
    <message>
        <source>Your BattleShip is sunk.</source>
        <translation>Twój pancernik zatopiony.</translation>
    </message>
    <message>
        <source>Your Cruiser is sunk.</source>
        <translation>Twój krążownik zatopiony.</translation>
    </message>
    <message>
        <source>Your Submarine is sunk.</source>
        <translation>Twój okręt podwodny zatopiony.</translation>
    </message>
    <message>
        <source>Your Destroyer is sunk.</source>
        <translation>Twój niszczyciel zatopiony.</translation>
    </message>
    <message>
        <source>A game was left unfinished. Do you want to go on with it?</source>
        <translation>Gra nie została dokończona. Czy chcesz ją kontynuować?</translation>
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
        <translation>Wielka Brytania</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Kanada</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Chiny</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>Kuba</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>Salwador</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Francja</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Niemcy</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>Gwatemala</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>Irak</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japonia</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Stany Zjednoczone</translation>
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
        <translation>Gra w bitwę morską</translation>
    </message>
    <message>
        <source>Sink the computer&apos;s fleet before it sinks yours</source>
        <translation>Zatop flotę komputera, zanim on zatopi twoją</translation>
    </message>
    <message>
        <source>naval;sea;ships;fleet;battle;strategy;</source>
        <extracomment>Words the desktop&apos;s search finds the game by, each followed by a semicolon.</extracomment>
        <translation>statki;okręty;morze;flota;bitwa;strategia;bitwa morska;</translation>
    </message>
    <message>
        <source>Naval battle against a computer opponent</source>
        <translation>Bitwa morska z komputerem</translation>
    </message>
    <message>
        <source>Player profiles with a country to defend and a naval rank that rises with quick wins</source>
        <translation>Profile graczy z krajem do obrony i stopniem, który rośnie z szybkimi zwycięstwami</translation>
    </message>
    <message>
        <source>A table of the ten best wins</source>
        <translation>Tabela dziesięciu najlepszych zwycięstw</translation>
    </message>
    <message>
        <source>Technical notes on every ship of the fleet</source>
        <translation>Dane techniczne każdego okrętu floty</translation>
    </message>
    <message>
        <source>The first release of the game, in English, German, French, Spanish, Italian, Brazilian Portuguese, Dutch, Polish, Russian, Japanese and Simplified Chinese.</source>
        <translation>Pierwsze wydanie gry, po angielsku, niemiecku, francusku, hiszpańsku, włosku, portugalsku (Brazylia), niderlandzku, polsku, rosyjsku, japońsku i chińsku uproszczonym.</translation>
    </message>
    <message>
        <source>Brinefall Sea is a single-player naval battle game. Place your fleet of five ships by drag and drop, then trade shots with a computer opponent that plays at one of six levels, while two cartoon officers react to every hit, miss and sinking.</source>
        <translation>Brinefall Sea to gra w bitwę morską dla jednego gracza. Rozmieść flotę pięciu okrętów, przeciągając je myszą, a potem wymieniaj strzały z komputerem grającym na jednym z sześciu poziomów, podczas gdy dwaj rysunkowi oficerowie reagują na każde trafienie, pudło i zatopienie.</translation>
    </message>
    <message>
        <source>Six levels, from an easy-going opponent to a fair but merciless admiral</source>
        <translation>Sześć poziomów, od dobrodusznego przeciwnika po uczciwego, lecz bezlitosnego admirała</translation>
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
        <translation>&amp;Anuluj</translation>
    </message>
</context>
<context>
    <name>DifficultyDlg</name>
    <message>
        <source>   &quot;Blessed are the meek...&quot;   (Easy)</source>
        <translation>   „Błogosławieni cisi...”   (Łatwy)</translation>
    </message>
    <message>
        <source>   &quot;No Fear...&quot;  (Intermediate)</source>
        <translation>   „Bez strachu...”  (Średni)</translation>
    </message>
    <message>
        <source>   &quot;Know Fear...&quot;  (Difficult)</source>
        <translation>   „Poznaj strach...”  (Trudny)</translation>
    </message>
    <message>
        <source>   &quot;Nowhere near fair...&quot;  (Most Difficult)</source>
        <translation>   „Daleko od uczciwości...”  (Najtrudniejszy)</translation>
    </message>
    <message>
        <source>About to Start Game...</source>
        <translation>Gra zaraz się zacznie...</translation>
    </message>
    <message>
        <source>Computer Difficulty Level</source>
        <translation>Poziom komputera</translation>
    </message>
    <message>
        <source>Would you like to go first?</source>
        <translation>Chcesz strzelać pierwszy?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>   &quot;Fair, but merciless...&quot;  (Expert, plays fair)</source>
        <translation>   „Uczciwie, lecz bez litości...”  (Mistrz, uczciwy)</translation>
    </message>
    <message>
        <source>   &quot;I have studied you...&quot;  (Strongest fair level)</source>
        <translation>   „Znam cię na wylot...”  (Najsilniejszy uczciwy)</translation>
    </message>
</context>
<context>
    <name>Discovery</name>
    <message>
        <source>Games on the local network cannot be listed: the system&apos;s message bus is not running.</source>
        <translation>Nie można wyświetlić gier w sieci lokalnej: systemowa magistrala komunikatów nie działa.</translation>
    </message>
    <message>
        <source>Games on the local network cannot be listed: Avahi, the service that finds them, is not running.</source>
        <translation>Nie można wyświetlić gier w sieci lokalnej: Avahi, usługa, która je znajduje, nie działa.</translation>
    </message>
    <message>
        <source>The game could not be published on the local network: %1</source>
        <translation>Nie udało się ogłosić gry w sieci lokalnej: %1</translation>
    </message>
    <message>
        <source>Games on the local network cannot be listed: %1</source>
        <translation>Nie można wyświetlić gier w sieci lokalnej: %1</translation>
    </message>
    <message>
        <source>The game is not announced on the local network: the system&apos;s message bus is not running.</source>
        <translation>Gra nie jest ogłaszana w sieci lokalnej: systemowa magistrala komunikatów nie działa.</translation>
    </message>
    <message>
        <source>The game is not announced on the local network: Avahi, the service that announces it, is not running.</source>
        <translation>Gra nie jest ogłaszana w sieci lokalnej: Avahi, usługa, która ją ogłasza, nie działa.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>the file does not exist</source>
        <translation>plik nie istnieje</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>to folder, a nie plik</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message numerus="yes">
        <source>the file is cut short: %1 of its %n bytes</source>
        <translation>
            <numerusform>plik jest ucięty: powinien mieć %n bajt, a ma tylko %1</numerusform>
            <numerusform>plik jest ucięty: powinien mieć %n bajty, a ma tylko %1</numerusform>
            <numerusform>plik jest ucięty: powinien mieć %n bajtów, a ma tylko %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FirstTurnDlg</name>
    <message>
        <source>About to Start Game...</source>
        <translation>Gra zaraz się zacznie...</translation>
    </message>
    <message>
        <source>Would you like to go first?</source>
        <translation>Chcesz strzelać pierwszy?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>Fair &amp;draw</source>
        <translation>&amp;Uczciwe losowanie</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Yes: you fire first. No: %1 does. Fair draw: chance decides, and neither computer can steer it.</source>
        <translation>Tak: strzelasz pierwszy. Nie: pierwszy strzela %1. Uczciwe losowanie: decyduje przypadek, a żaden komputer nie może na nie wpłynąć.</translation>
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
        <translation>Wielka Brytania</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Kanada</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Chiny</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>Kuba</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>Salwador</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Francja</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Niemcy</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>Gwatemala</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>Irak</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japonia</translation>
    </message>
    <message>
        <source>USA</source>
        <translation>USA</translation>
    </message>
    <message>
        <source>Choose your opponent&apos;s country.</source>
        <translation>Wybierz kraj przeciwnika.</translation>
    </message>
    <message>
        <source>Countries</source>
        <translation>Kraje</translation>
    </message>
    <message>
        <source>Choose a country to defend.</source>
        <translation>Wybierz kraj do obrony.</translation>
    </message>
    <message>
        <source>Your country: %1.</source>
        <translation>Twój kraj: %1.</translation>
    </message>
    <message>
        <source>Your opponent&apos;s country: %1.</source>
        <translation>Kraj przeciwnika: %1.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Brinefall Sea Help</source>
        <translation>Pomoc Brinefall Sea</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;contents&quot;&gt;Brinefall Sea Help&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;contents&quot;&gt;Pomoc Brinefall Sea&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Brinefall Sea is a naval battle for one player. You and the computer each hide a fleet of five ships on a board of 10 by 10 squares and take turns firing one shot at a time. The first side to sink the whole enemy fleet wins. There Is No Substitute.</source>
        <translation>Brinefall Sea to bitwa morska dla jednego gracza. Ty i komputer ukrywacie po flocie pięciu okrętów na planszy 10 na 10 pól i strzelacie na zmianę, po jednym strzale. Wygrywa ten, kto pierwszy zatopi całą flotę wroga. Nic go nie zastąpi.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#main&quot;&gt;The main window and how to play&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#main&quot;&gt;Główne okno i zasady gry&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#players&quot;&gt;Choosing and managing players&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#players&quot;&gt;Wybór graczy i zarządzanie nimi&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#placement&quot;&gt;Placing your ships&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#placement&quot;&gt;Rozmieszczanie okrętów&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#start&quot;&gt;The difficulty levels and the first shot&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#start&quot;&gt;Poziomy trudności i pierwszy strzał&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#scores&quot;&gt;High scores&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#scores&quot;&gt;Najlepsze wyniki&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#keys&quot;&gt;Playing from the keyboard&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#keys&quot;&gt;Gra z klawiatury&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;main&quot;&gt;The main window and how to play&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;main&quot;&gt;Główne okno i zasady gry&lt;/a&gt;</translation>
    </message>
    <message>
        <source>To start, choose &lt;b&gt;Game &amp;gt; New&lt;/b&gt; or press the &lt;b&gt;New Game&lt;/b&gt; button (the first of the four buttons at the bottom). The game then takes you through a few steps: choosing a player (once each time the program starts), choosing the countries, placing your ships and choosing the level. When your fleet is complete a bugle sounds, the two boards are drawn and the battle begins.</source>
        <translation>Aby zacząć, wybierz &lt;b&gt;Gra &amp;gt; Nowa&lt;/b&gt; albo naciśnij przycisk &lt;b&gt;Nowa gra&lt;/b&gt; (pierwszy z czterech przycisków na dole). Gra poprowadzi cię przez kilka kroków: wybór gracza (raz po każdym uruchomieniu programu), wybór krajów, rozmieszczenie okrętów i wybór poziomu. Gdy flota jest kompletna, rozlega się sygnał trąbki, obie plansze zostają narysowane i zaczyna się bitwa.</translation>
    </message>
    <message>
        <source>The boards</source>
        <translation>Plansze</translation>
    </message>
    <message>
        <source>The flat grid at the top is the enemy&apos;s water: this is where you fire. Your own fleet lies on the board drawn in perspective below it, so you can watch the computer&apos;s shots land. Your name, country and flag stand on the left, your opponent&apos;s on the right.</source>
        <translation>Płaska siatka u góry to wody wroga: tu strzelasz. Twoja flota stoi na planszy narysowanej w perspektywie poniżej, więc widzisz, gdzie spadają strzały komputera. Twoje imię, kraj i bandera są po lewej, przeciwnika po prawej.</translation>
    </message>
    <message>
        <source>Firing</source>
        <translation>Strzelanie</translation>
    </message>
    <message>
        <source>When it is your turn, the message box says &lt;i&gt;Select your target.&lt;/i&gt; and the mouse pointer turns into a gun sight over the enemy grid. Click a square to fire at it. On the enemy grid a miss is marked with blue rings, the splash of your shell seen from above, and a hit with a red and yellow burst. A square you have already fired at cannot be fired at again: the game beeps and it is still your turn. While the pointer is an arrow or an hourglass it is not your turn, and clicks on the grid do nothing.</source>
        <translation>Gdy masz ruch, pole komunikatów mówi &lt;i&gt;Wybierz cel.&lt;/i&gt;, a wskaźnik myszy zmienia się nad siatką wroga w celownik. Kliknij pole, aby w nie strzelić. Na siatce wroga pudło oznaczają niebieskie kręgi, plusk twojego pocisku widziany z góry, a trafienie czerwono-żółty wybuch. W pole, w które już strzelałeś, nie da się strzelić ponownie: gra piszczy i nadal masz ruch. Dopóki wskaźnik jest strzałką lub klepsydrą, nie masz ruchu i kliknięcia na siatce nic nie robią.</translation>
    </message>
    <message>
        <source>Turns alternate strictly: a hit does not earn another shot. The computer fires at your board after each of your shots, and the message box tells you what happened. On your own board a white splash on the water marks the computer&apos;s miss, and fire and smoke its hit. When a ship of yours is sunk it bursts apart and only dark, burning wreckage stays where it lay.</source>
        <translation>Ruchy następują ściśle na zmianę: trafienie nie daje dodatkowego strzału. Komputer strzela w twoją planszę po każdym twoim strzale, a pole komunikatów mówi, co się stało. Na twojej planszy biały plusk na wodzie oznacza pudło komputera, a ogień i dym jego trafienie. Gdy twój okręt zostaje zatopiony, rozpada się na kawałki i tam, gdzie stał, zostaje tylko ciemny, płonący wrak.</translation>
    </message>
    <message>
        <source>The characters</source>
        <translation>Postacie</translation>
    </message>
    <message>
        <source>Your officer stands at the bottom left, the enemy admiral at the bottom right. They blink and look around while they wait and react to every hit and sinking. Their reactions take a moment; the next turn begins when the reaction has finished. To play faster, switch the reactions off with &lt;b&gt;Options &amp;gt; Animations&lt;/b&gt;.</source>
        <translation>Twój oficer stoi w lewym dolnym rogu, admirał wroga w prawym. Czekając, mrugają i rozglądają się, a na każde trafienie i zatopienie reagują. Ich reakcje trwają chwilę; następny ruch zaczyna się, gdy reakcja się skończy. Aby grać szybciej, wyłącz reakcje w &lt;b&gt;Opcje &amp;gt; Animacje&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>The two officers speak English in every language of the game: their voices belong to them, like their faces, and tell you nothing the message box does not.</source>
        <translation>Obaj oficerowie mówią po angielsku w każdym języku gry: głosy należą do nich, jak twarze, i nie mówią nic, czego nie mówi pole komunikatów.</translation>
    </message>
    <message>
        <source>The counters</source>
        <translation>Liczniki</translation>
    </message>
    <message>
        <source>Below the play area each side has four counters: &lt;b&gt;Sinks&lt;/b&gt; (enemy ships sunk), &lt;b&gt;Hits&lt;/b&gt;, &lt;b&gt;Misses&lt;/b&gt; and &lt;b&gt;Score&lt;/b&gt;. The score is the number of shots fired, hits and misses together, so a &lt;b&gt;lower score is better&lt;/b&gt;. A fleet has 17 squares, so no game can be won in fewer than 17 shots.</source>
        <translation>Pod polem gry każda strona ma cztery liczniki: &lt;b&gt;Zatopione&lt;/b&gt; (zatopione okręty wroga), &lt;b&gt;Trafienia&lt;/b&gt;, &lt;b&gt;Pudła&lt;/b&gt; i &lt;b&gt;Wynik&lt;/b&gt;. Wynik to liczba oddanych strzałów, trafień i pudeł razem, więc &lt;b&gt;im niższy wynik, tym lepiej&lt;/b&gt;. Flota zajmuje 17 pól, więc żadnej gry nie da się wygrać w mniej niż 17 strzałach.</translation>
    </message>
    <message>
        <source>The end of a game</source>
        <translation>Koniec gry</translation>
    </message>
    <message>
        <source>When one fleet is sunk, the loser&apos;s character screams and explodes and GAME OVER appears. If you lost (with sound on), the enemy ships you did not find are shown in green. If you won in fewer than 40 shots you are promoted by one rank (see &lt;a href=&quot;#players&quot;&gt;players&lt;/a&gt;), and a good score enters the &lt;a href=&quot;#scores&quot;&gt;high score table&lt;/a&gt;. &lt;b&gt;New Game&lt;/b&gt; then starts the next game against the same opponent: you go straight to placing your ships.</source>
        <translation>Gdy jedna flota pójdzie na dno, postać przegranego krzyczy i wybucha, a na ekranie pojawia się KONIEC GRY. Jeśli przegrałeś (z włączonym dźwiękiem), nieodnalezione okręty wroga są pokazane na zielono. Jeśli wygrasz w mniej niż 40 strzałach, awansujesz o jeden stopień (zobacz &lt;a href=&quot;#players&quot;&gt;graczy&lt;/a&gt;), a dobry wynik trafia do &lt;a href=&quot;#scores&quot;&gt;tabeli najlepszych wyników&lt;/a&gt;. &lt;b&gt;Nowa gra&lt;/b&gt; zaczyna potem kolejną grę z tym samym przeciwnikiem: od razu przechodzisz do rozmieszczania okrętów.</translation>
    </message>
    <message>
        <source>Menus and buttons</source>
        <translation>Menu i przyciski</translation>
    </message>
    <message>
        <source>&lt;b&gt;Game &amp;gt; New&lt;/b&gt;, &lt;b&gt;New Game&lt;/b&gt; button</source>
        <translation>&lt;b&gt;Gra &amp;gt; Nowa&lt;/b&gt;, przycisk &lt;b&gt;Nowa gra&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Starts a new game. During a game it asks first, because the game in progress is given up.</source>
        <translation>Zaczyna nową grę. W trakcie gry najpierw pyta, bo trwająca gra zostaje porzucona.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Game &amp;gt; New Player...&lt;/b&gt;</source>
        <translation>&lt;b&gt;Gra &amp;gt; Nowy gracz...&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Starts a new game with another player: the Players dialog opens.</source>
        <translation>Zaczyna nową grę z innym graczem: otwiera się okno Gracze.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Game &amp;gt; Exit&lt;/b&gt;, &lt;b&gt;Exit&lt;/b&gt; button</source>
        <translation>&lt;b&gt;Gra &amp;gt; Zakończ&lt;/b&gt;, przycisk &lt;b&gt;Koniec&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Ends the program; during a game it asks first.</source>
        <translation>Zamyka program; w trakcie gry najpierw pyta.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;gt; Sound...&lt;/b&gt;</source>
        <translation>&lt;b&gt;Opcje &amp;gt; Dźwięk...&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Switches sound on or off and chooses the &lt;i&gt;Standard&lt;/i&gt; or the sillier &lt;i&gt;Crazy&lt;/i&gt; set of sounds. The choice takes effect at once.</source>
        <translation>Włącza lub wyłącza dźwięk i wybiera zestaw &lt;i&gt;Standardowy&lt;/i&gt; albo bardziej zwariowany &lt;i&gt;Szalony&lt;/i&gt;. Wybór działa od razu.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;gt; Animations&lt;/b&gt;</source>
        <translation>&lt;b&gt;Opcje &amp;gt; Animacje&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Switches the characters&apos; reactions on (checked) or off.</source>
        <translation>Włącza (zaznaczone) lub wyłącza reakcje postaci.</translation>
    </message>
    <message>
        <source>&lt;b&gt;View &amp;gt; Player Profile&lt;/b&gt;, &lt;b&gt;Player Profile&lt;/b&gt; button</source>
        <translation>&lt;b&gt;Widok &amp;gt; Profil gracza&lt;/b&gt;, przycisk &lt;b&gt;Profil gracza&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Shows your name, country, flag and rank (available once the first game has started).</source>
        <translation>Pokazuje twoje imię, kraj, banderę i stopień (dostępne, gdy zacznie się pierwsza gra).</translation>
    </message>
    <message>
        <source>&lt;b&gt;View &amp;gt; High Scores&lt;/b&gt;</source>
        <translation>&lt;b&gt;Widok &amp;gt; Najlepsze wyniki&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Shows the &lt;a href=&quot;#scores&quot;&gt;high score table&lt;/a&gt;.</source>
        <translation>Pokazuje &lt;a href=&quot;#scores&quot;&gt;tabelę najlepszych wyników&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Technical Notes&lt;/b&gt;</source>
        <translation>&lt;b&gt;Dane techniczne&lt;/b&gt;</translation>
    </message>
    <message>
        <source>One page per ship kind: a film of the ship, its specifications, your flag, and a DAMAGE gauge that shows how badly your ship of that kind has been hit in this game. With sound on the gauge counts up with a beep per step and the film plays first; then the lines of the ship&apos;s particulars light up one after another until you press OK. With sound off the page shows a still picture of the ship and the lines light up at once.</source>
        <translation>Jedna strona na każdy typ okrętu: film z okrętem, jego dane, twoja bandera i wskaźnik SZKODY, który pokazuje, jak mocno twój okręt tego typu oberwał w tej grze. Z dźwiękiem wskaźnik rośnie z piknięciem na każdy krok i najpierw leci film; potem wiersze danych okrętu zapalają się jeden po drugim, aż naciśniesz OK. Bez dźwięku strona pokazuje nieruchomy obraz okrętu, a wiersze zapalają się od razu.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help &amp;gt; Contents&lt;/b&gt;, &lt;b&gt;Help&lt;/b&gt; button</source>
        <translation>&lt;b&gt;Pomoc &amp;gt; Spis treści&lt;/b&gt;, przycisk &lt;b&gt;Pomoc&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Opens this help.</source>
        <translation>Otwiera tę pomoc.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help &amp;gt; About...&lt;/b&gt;</source>
        <translation>&lt;b&gt;Pomoc &amp;gt; O grze...&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Shows the version and the credits.</source>
        <translation>Pokazuje wersję i twórców.</translation>
    </message>
    <message>
        <source>Settings such as sound, animations and the level are not saved: each run starts with sound on, the Standard sounds, animations on and the Intermediate level.</source>
        <translation>Ustawienia takie jak dźwięk, animacje i poziom nie są zapisywane: każde uruchomienie zaczyna się z dźwiękiem, standardowymi dźwiękami, animacjami i poziomem Średnim.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;players&quot;&gt;Choosing and managing players&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;players&quot;&gt;Wybór graczy i zarządzanie nimi&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The game remembers its players from one run to the next: for each one a name, the country that the player defends and a naval rank. The &lt;b&gt;Players&lt;/b&gt; dialog opens when you start the first game of a run, or when you choose &lt;b&gt;Game &amp;gt; New Player...&lt;/b&gt;.</source>
        <translation>Gra pamięta graczy między uruchomieniami: dla każdego imię, kraj, którego broni, i stopień. Okno &lt;b&gt;Gracze&lt;/b&gt; otwiera się, gdy zaczynasz pierwszą grę po uruchomieniu albo wybierasz &lt;b&gt;Gra &amp;gt; Nowy gracz...&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Choosing a player</source>
        <translation>Wybór gracza</translation>
    </message>
    <message>
        <source>The list shows every player with name, rank and country. Select a player and press &lt;b&gt;OK&lt;/b&gt;, or double-click the row. Then pick your opponent&apos;s country on the world map.</source>
        <translation>Lista pokazuje każdego gracza z imieniem, stopniem i krajem. Zaznacz gracza i naciśnij &lt;b&gt;OK&lt;/b&gt; albo kliknij dwukrotnie wiersz. Potem wybierz na mapie świata kraj przeciwnika.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Cancel&lt;/b&gt; closes the dialog without choosing anyone; no game starts.</source>
        <translation>&lt;b&gt;Anuluj&lt;/b&gt; zamyka okno bez wyboru; gra się nie zaczyna.</translation>
    </message>
    <message>
        <source>A new player</source>
        <translation>Nowy gracz</translation>
    </message>
    <message>
        <source>Select &lt;b&gt;New Player&lt;/b&gt; (the first row) and press &lt;b&gt;OK&lt;/b&gt;. Type your name (1 to 20 characters) and press &lt;b&gt;OK&lt;/b&gt; or Enter. On the world map, first click the country you want to defend, then the country of your opponent. The two countries must differ. Each country has its own enemy commander, whose name you will meet in the battle messages. You then go on to &lt;a href=&quot;#placement&quot;&gt;place your ships&lt;/a&gt;. A new player starts as a Cadet.</source>
        <translation>Zaznacz &lt;b&gt;Nowy gracz&lt;/b&gt; (pierwszy wiersz) i naciśnij &lt;b&gt;OK&lt;/b&gt;. Wpisz swoje imię (od 1 do 20 znaków) i naciśnij &lt;b&gt;OK&lt;/b&gt; lub Enter. Na mapie świata kliknij najpierw kraj, którego chcesz bronić, potem kraj przeciwnika. Kraje muszą się różnić. Każdy kraj ma własnego dowódcę wroga, którego nazwisko zobaczysz w komunikatach bitwy. Potem przechodzisz do &lt;a href=&quot;#placement&quot;&gt;rozmieszczania okrętów&lt;/a&gt;. Nowy gracz zaczyna jako Kadet.</translation>
    </message>
    <message>
        <source>The new player is saved as soon as you click the country you defend. If you then close the map without choosing an opponent, the player stays in the list, and the next &lt;b&gt;New Game&lt;/b&gt; asks only for the opponent&apos;s country.</source>
        <translation>Nowy gracz zostaje zapisany, gdy tylko klikniesz kraj, którego bronisz. Jeśli potem zamkniesz mapę bez wyboru przeciwnika, gracz zostaje na liście, a następna &lt;b&gt;Nowa gra&lt;/b&gt; pyta już tylko o kraj przeciwnika.</translation>
    </message>
    <message>
        <source>Removing a player</source>
        <translation>Usuwanie gracza</translation>
    </message>
    <message>
        <source>Select the player and press &lt;b&gt;Remove&lt;/b&gt;. After you confirm, the player is removed from the list for good.</source>
        <translation>Zaznacz gracza i naciśnij &lt;b&gt;Usuń&lt;/b&gt;. Po potwierdzeniu gracz znika z listy na dobre.</translation>
    </message>
    <message>
        <source>Ranks</source>
        <translation>Stopnie</translation>
    </message>
    <message>
        <source>There are seven ranks, from the lowest: Cadet, Petty Officer, Ensign, Lieutenant, Lieutenant Commander, Captain and Admiral. Every game you win in fewer than 40 shots promotes you by one rank, and the new rank is saved at once. An Admiral has nowhere further to climb.</source>
        <translation>Jest siedem stopni, od najniższego: Kadet, Bosman, Podporucznik, Porucznik, Komandor podporucznik, Komandor i Admirał. Każda gra wygrana w mniej niż 40 strzałach daje awans o jeden stopień, a nowy stopień zostaje od razu zapisany. Admirał nie ma już dokąd awansować.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;placement&quot;&gt;Placing your ships&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;placement&quot;&gt;Rozmieszczanie okrętów&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Before every game you place your five ships on an empty grid:</source>
        <translation>Przed każdą grą rozmieszczasz pięć okrętów na pustej siatce:</translation>
    </message>
    <message>
        <source>Ship</source>
        <translation>Okręt</translation>
    </message>
    <message>
        <source>Squares</source>
        <translation>Pola</translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation>Lotniskowiec</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Battleship</source>
        <translation>Pancernik</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Cruiser</source>
        <translation>Krążownik</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Submarine</source>
        <translation>Okręt podwodny</translation>
    </message>
    <message>
        <source>Destroyer</source>
        <translation>Niszczyciel</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Click a ship in the list on the left. It follows the mouse.</source>
        <translation>Kliknij okręt na liście po lewej. Będzie podążał za myszą.</translation>
    </message>
    <message>
        <source>Press the &lt;b&gt;right&lt;/b&gt; mouse button to turn the ship between across and up-and-down.</source>
        <translation>Naciśnij &lt;b&gt;prawy&lt;/b&gt; przycisk myszy, aby obrócić okręt z poziomu do pionu i z powrotem.</translation>
    </message>
    <message>
        <source>Click on the grid to drop it. The ship&apos;s top-left corner snaps to the grid corner nearest the pointer. A ship that would stick out of the grid or lie over another ship is refused with a beep and stays on the mouse: move it and click again.</source>
        <translation>Kliknij siatkę, aby go postawić. Lewy górny róg okrętu przyciąga się do najbliższego wskaźnikowi rogu siatki. Okręt, który wystawałby poza siatkę lub leżał na innym okręcie, zostaje odrzucony z piknięciem i zostaje przy myszy: przesuń go i kliknij ponownie.</translation>
    </message>
    <message>
        <source>To move a ship that is already on the grid, click its picture in the list again: it leaves the grid and follows the mouse, lying across again. Ships may touch each other.</source>
        <translation>Aby przesunąć okręt, który już stoi na siatce, kliknij ponownie jego obrazek na liście: schodzi z siatki i podąża za myszą, znów poziomo. Okręty mogą się stykać.</translation>
    </message>
    <message>
        <source>When all five ships are placed, press &lt;b&gt;OK&lt;/b&gt;. If some are still missing the game warns you: &lt;b&gt;OK&lt;/b&gt; in the warning leaves without a game, &lt;b&gt;Cancel&lt;/b&gt; lets you go on placing. &lt;b&gt;Cancel&lt;/b&gt; in the placement dialog gives up the game.</source>
        <translation>Gdy wszystkie pięć okrętów stoi, naciśnij &lt;b&gt;OK&lt;/b&gt;. Jeśli któregoś brakuje, gra ostrzega: &lt;b&gt;OK&lt;/b&gt; w ostrzeżeniu wychodzi bez gry, &lt;b&gt;Anuluj&lt;/b&gt; pozwala dalej rozmieszczać. &lt;b&gt;Anuluj&lt;/b&gt; w oknie rozmieszczania porzuca grę.</translation>
    </message>
    <message>
        <source>Next comes the choice of the &lt;a href=&quot;#start&quot;&gt;level and the first shot&lt;/a&gt;.</source>
        <translation>Potem następuje wybór &lt;a href=&quot;#start&quot;&gt;poziomu i pierwszego strzału&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;start&quot;&gt;The difficulty levels and the first shot&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;start&quot;&gt;Poziomy trudności i pierwszy strzał&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Just before the battle the game asks how hard the computer should play:</source>
        <translation>Tuż przed bitwą gra pyta, jak mocno ma grać komputer:</translation>
    </message>
    <message>
        <source>&lt;b&gt;&quot;Blessed are the meek...&quot;&lt;/b&gt; (Easy)</source>
        <translation>&lt;b&gt;„Błogosławieni cisi...”&lt;/b&gt; (Łatwy)</translation>
    </message>
    <message>
        <source>The computer fires at random squares and does not follow up its hits.</source>
        <translation>Komputer strzela w losowe pola i nie dobija trafionych okrętów.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&quot;No Fear...&quot;&lt;/b&gt; (Intermediate)</source>
        <translation>&lt;b&gt;„Bez strachu...”&lt;/b&gt; (Średni)</translation>
    </message>
    <message>
        <source>After a hit the computer tries the neighbouring squares and follows the line of hits until the ship sinks. This is the level at start.</source>
        <translation>Po trafieniu komputer próbuje sąsiednich pól i idzie wzdłuż linii trafień, aż okręt zatonie. To poziom na start.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&quot;Know Fear...&quot;&lt;/b&gt; (Difficult)</source>
        <translation>&lt;b&gt;„Poznaj strach...”&lt;/b&gt; (Trudny)</translation>
    </message>
    <message>
        <source>As Intermediate, but the computer searches the board systematically, zone by zone, and then aims at the widest stretches of open water.</source>
        <translation>Jak Średni, ale komputer przeszukuje planszę metodycznie, strefa po strefie, a potem celuje w największe połacie wolnej wody.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&quot;Nowhere near fair...&quot;&lt;/b&gt; (Most Difficult)</source>
        <translation>&lt;b&gt;„Daleko od uczciwości...”&lt;/b&gt; (Najtrudniejszy)</translation>
    </message>
    <message>
        <source>As Difficult, and every few turns the computer cheats: it fires at a square that it knows holds one of your ships.</source>
        <translation>Jak Trudny, a co kilka ruchów komputer oszukuje: strzela w pole, o którym wie, że stoi na nim twój okręt.</translation>
    </message>
    <message>
        <source>Then answer &lt;i&gt;Would you like to go first?&lt;/i&gt;: &lt;b&gt;Yes&lt;/b&gt; and you fire the first shot, &lt;b&gt;No&lt;/b&gt; and the computer does. Either way the game starts.</source>
        <translation>Potem odpowiedz na pytanie &lt;i&gt;Chcesz strzelać pierwszy?&lt;/i&gt;: &lt;b&gt;Tak&lt;/b&gt; i to ty oddajesz pierwszy strzał, &lt;b&gt;Nie&lt;/b&gt; i strzela komputer. Tak czy inaczej gra się zaczyna.</translation>
    </message>
    <message>
        <source>A level takes effect as soon as you click it, and it stays selected for the following games until you change it. Closing this dialog with its close box keeps the previous choice of who fires first, and the game starts all the same.</source>
        <translation>Poziom działa, gdy tylko go klikniesz, i zostaje wybrany w kolejnych grach, dopóki go nie zmienisz. Zamknięcie tego okna przyciskiem zamykania zachowuje poprzedni wybór, kto strzela pierwszy, a gra i tak się zaczyna.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;scores&quot;&gt;High scores&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;scores&quot;&gt;Najlepsze wyniki&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The game keeps the ten best wins. A score is the number of shots you needed to win, so the &lt;b&gt;fewest shots&lt;/b&gt; stand at the top. When two scores are equal, the more recent one stands first.</source>
        <translation>Gra przechowuje dziesięć najlepszych zwycięstw. Wynik to liczba strzałów potrzebnych do wygranej, więc &lt;b&gt;najmniej strzałów&lt;/b&gt; stoi na górze. Przy równych wynikach nowszy stoi wyżej.</translation>
    </message>
    <message>
        <source>After every game you win, your score is offered to the table. If it gets in, the game says &lt;i&gt;You made a new high score!&lt;/i&gt; and shows the table. With ten entries, a new entry pushes the last one out; a score worse than all ten does not get in.</source>
        <translation>Po każdej wygranej grze twój wynik trafia do tabeli. Jeśli się zmieści, gra mówi &lt;i&gt;Nowy rekord!&lt;/i&gt; i pokazuje tabelę. Przy dziesięciu wpisach nowy wypycha ostatni; wynik gorszy od wszystkich dziesięciu się nie mieści.</translation>
    </message>
    <message>
        <source>You can look at the table at any time with &lt;b&gt;View &amp;gt; High Scores&lt;/b&gt;. Each row shows the place, the score, the player&apos;s name and country.</source>
        <translation>Tabelę możesz obejrzeć w każdej chwili przez &lt;b&gt;Widok &amp;gt; Najlepsze wyniki&lt;/b&gt;. Każdy wiersz pokazuje miejsce, wynik, imię i kraj gracza.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#contents&quot;&gt;Back to the contents&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#contents&quot;&gt;Powrót do spisu treści&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;keys&quot;&gt;Playing from the keyboard&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;keys&quot;&gt;Gra z klawiatury&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Every move of the game can be made with the keys alone.</source>
        <translation>Każdy ruch w grze można wykonać samą klawiaturą.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Arrow keys&lt;/b&gt;</source>
        <translation>&lt;b&gt;Strzałki&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Show a yellow frame on the enemy grid, then move it one square at a time. It first appears on the top-left square, or on the square you last fired at in this game, and it stops at the grid&apos;s edges.</source>
        <translation>Pokazują żółtą ramkę na siatce wroga, a potem przesuwają ją o jedno pole. Najpierw pojawia się w lewym górnym polu albo w polu, w które ostatnio strzelałeś w tej grze, i zatrzymuje się na krawędziach siatki.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enter&lt;/b&gt; or &lt;b&gt;Space&lt;/b&gt;</source>
        <translation>&lt;b&gt;Enter&lt;/b&gt; lub &lt;b&gt;Spacja&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Fire at the framed square, just as a click on it would: only when it is your turn, and a square already fired at only beeps.</source>
        <translation>Strzelają w pole w ramce, tak jak kliknięcie: tylko gdy masz ruch, a pole już ostrzelane tylko piszczy.</translation>
    </message>
    <message>
        <source>Moving the mouse over the grid takes the frame away; the next arrow key brings it back. Between games the arrow keys and Space work the buttons as usual.</source>
        <translation>Ruch myszy nad siatką zabiera ramkę; następna strzałka ją przywraca. Między grami strzałki i Spacja obsługują przyciski jak zwykle.</translation>
    </message>
    <message>
        <source>Hold &lt;b&gt;Alt&lt;/b&gt; and press a menu&apos;s underlined letter to open it (&lt;b&gt;Alt+G&lt;/b&gt; Game, &lt;b&gt;Alt+O&lt;/b&gt; Options, &lt;b&gt;Alt+V&lt;/b&gt; View, &lt;b&gt;Alt+T&lt;/b&gt; Technical Notes, &lt;b&gt;Alt+H&lt;/b&gt; Help), then press an item&apos;s underlined letter, or choose it with the arrow keys and Enter. &lt;b&gt;Tab&lt;/b&gt; moves between the four buttons.</source>
        <translation>Przytrzymaj &lt;b&gt;Alt&lt;/b&gt; i naciśnij podkreśloną literę menu, aby je otworzyć (&lt;b&gt;Alt+G&lt;/b&gt; Gra, &lt;b&gt;Alt+O&lt;/b&gt; Opcje, &lt;b&gt;Alt+W&lt;/b&gt; Widok, &lt;b&gt;Alt+T&lt;/b&gt; Dane techniczne, &lt;b&gt;Alt+C&lt;/b&gt; Pomoc), potem podkreśloną literę polecenia albo wybierz je strzałkami i Enterem. &lt;b&gt;Tab&lt;/b&gt; przechodzi między czterema przyciskami.</translation>
    </message>
    <message>
        <source>Placing your ships</source>
        <translation>Rozmieszczanie okrętów</translation>
    </message>
    <message>
        <source>&lt;b&gt;1&lt;/b&gt; to &lt;b&gt;5&lt;/b&gt;, or &lt;b&gt;C&lt;/b&gt;, &lt;b&gt;B&lt;/b&gt;, &lt;b&gt;R&lt;/b&gt;, &lt;b&gt;S&lt;/b&gt;, &lt;b&gt;D&lt;/b&gt;</source>
        <translation>&lt;b&gt;1&lt;/b&gt; do &lt;b&gt;5&lt;/b&gt; albo &lt;b&gt;C&lt;/b&gt;, &lt;b&gt;B&lt;/b&gt;, &lt;b&gt;R&lt;/b&gt;, &lt;b&gt;S&lt;/b&gt;, &lt;b&gt;D&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Pick up the Carrier, Battleship, Cruiser, Submarine or Destroyer. A ship already on the grid comes up where it lay; another one comes up where you last held a ship with the keys (the top-left square at first).</source>
        <translation>Podnoszą lotniskowiec, pancernik, krążownik, okręt podwodny lub niszczyciel (C, B, R, S, D od angielskich nazw). Okręt, który już stoi na siatce, podnosi się tam, gdzie stał; inny pojawia się tam, gdzie ostatnio trzymałeś okręt klawiaturą (na początku w lewym górnym polu).</translation>
    </message>
    <message>
        <source>Move the ship one square, up to the grid&apos;s edges.</source>
        <translation>Przesuwają okręt o jedno pole, do krawędzi siatki.</translation>
    </message>
    <message>
        <source>&lt;b&gt;R&lt;/b&gt; or the &lt;b&gt;menu key&lt;/b&gt;</source>
        <translation>&lt;b&gt;R&lt;/b&gt; lub &lt;b&gt;klawisz menu&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Turn the ship you hold. (With no ship held, R picks up the Cruiser.)</source>
        <translation>Obracają trzymany okręt. (Bez okrętu R podnosi krążownik.)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enter&lt;/b&gt;</source>
        <translation>&lt;b&gt;Enter&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Drop the ship. A ship that would stick out or lie over another one is refused with a beep and stays with you. With no ship held, Enter is &lt;b&gt;OK&lt;/b&gt;.</source>
        <translation>Stawia okręt. Okręt, który wystawałby lub leżał na innym, zostaje odrzucony z piknięciem i zostaje przy tobie. Bez okrętu Enter to &lt;b&gt;OK&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Escape&lt;/b&gt;</source>
        <translation>&lt;b&gt;Escape&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Put the ship you hold back in the list. With no ship held, Escape is &lt;b&gt;Cancel&lt;/b&gt;.</source>
        <translation>Odkłada trzymany okręt z powrotem na listę. Bez okrętu Escape to &lt;b&gt;Anuluj&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alt+O&lt;/b&gt;, &lt;b&gt;Alt+C&lt;/b&gt; and &lt;b&gt;Alt+H&lt;/b&gt; press OK, Cancel and Help.</source>
        <translation>&lt;b&gt;Alt+O&lt;/b&gt;, &lt;b&gt;Alt+A&lt;/b&gt; i &lt;b&gt;Alt+C&lt;/b&gt; naciskają OK, Anuluj i Pomoc.</translation>
    </message>
    <message>
        <source>Choosing the countries</source>
        <translation>Wybór krajów</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tab&lt;/b&gt; and &lt;b&gt;Shift+Tab&lt;/b&gt; move between the twelve country buttons in the order of the map. &lt;b&gt;Left&lt;/b&gt; and &lt;b&gt;Right&lt;/b&gt; do the same, row after row, and &lt;b&gt;Up&lt;/b&gt; and &lt;b&gt;Down&lt;/b&gt; move a row up or down. &lt;b&gt;Enter&lt;/b&gt; or &lt;b&gt;Space&lt;/b&gt; chooses the country.</source>
        <translation>&lt;b&gt;Tab&lt;/b&gt; i &lt;b&gt;Shift+Tab&lt;/b&gt; przechodzą między dwunastoma przyciskami krajów w kolejności mapy. &lt;b&gt;W lewo&lt;/b&gt; i &lt;b&gt;W prawo&lt;/b&gt; robią to samo, rząd po rzędzie, a &lt;b&gt;W górę&lt;/b&gt; i &lt;b&gt;W dół&lt;/b&gt; przechodzą o rząd wyżej lub niżej. &lt;b&gt;Enter&lt;/b&gt; lub &lt;b&gt;Spacja&lt;/b&gt; wybiera kraj.</translation>
    </message>
    <message>
        <source>The other windows</source>
        <translation>Pozostałe okna</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tab&lt;/b&gt; moves between the controls, and the arrow keys choose a player in the list or a level or sound setting among the round buttons. &lt;b&gt;Enter&lt;/b&gt; presses OK (Yes in the start dialog), &lt;b&gt;Escape&lt;/b&gt; the window&apos;s cancel button (No in the start dialog, OK in the high score window), and &lt;b&gt;Alt&lt;/b&gt; with a button&apos;s underlined letter presses that button.</source>
        <translation>&lt;b&gt;Tab&lt;/b&gt; przechodzi między kontrolkami, a strzałki wybierają gracza z listy albo poziom lub ustawienie dźwięku spośród okrągłych przycisków. &lt;b&gt;Enter&lt;/b&gt; naciska OK (Tak w oknie startu), &lt;b&gt;Escape&lt;/b&gt; przycisk anulowania okna (Nie w oknie startu, OK w oknie najlepszych wyników), a &lt;b&gt;Alt&lt;/b&gt; z podkreśloną literą przycisku naciska ten przycisk.</translation>
    </message>
    <message>
        <source>You can also drag a ship: press the mouse button on it in the list, move it onto the grid with the button held down and let go. It drops where you let go, just as a click there would drop it; if it does not fit, it beeps and stays on the mouse.</source>
        <translation>Okręt można też przeciągnąć: naciśnij przycisk myszy na nim na liście, przesuń go z wciśniętym przyciskiem na siatkę i puść. Stanie tam, gdzie go puścisz, tak jak po kliknięciu w tym miejscu; jeśli się nie mieści, gra piszczy, a okręt zostaje przy myszy.</translation>
    </message>
    <message>
        <source>To have the fleet placed for you, press &lt;b&gt;Random&lt;/b&gt; (or &lt;b&gt;Alt+R&lt;/b&gt;): every ship you have not placed yourself, the one you are holding too, is laid on the grid by chance, every possible arrangement being equally likely. Press it again for a new arrangement; the ships you placed yourself stay where they are. You can still move any ship afterwards as above. With all five placed by yourself there is nothing left to lay, and Random only beeps.</source>
        <translation>Aby gra rozmieściła flotę za ciebie, naciśnij &lt;b&gt;Losowo&lt;/b&gt; (lub &lt;b&gt;Alt+L&lt;/b&gt;): każdy okręt, którego nie rozmieściłeś sam, także ten, który trzymasz, trafia na siatkę losowo, a każde możliwe rozmieszczenie jest równie prawdopodobne. Naciśnij ponownie, aby dostać nowe rozmieszczenie; okręty rozmieszczone przez ciebie zostają na miejscu. Potem możesz przesunąć dowolny okręt jak wyżej. Gdy wszystkie pięć rozmieściłeś sam, nie ma już czego kłaść i Losowo tylko piszczy.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alt+R&lt;/b&gt; presses Random, which places the ships you have not placed yourself.</source>
        <translation>&lt;b&gt;Alt+L&lt;/b&gt; naciska Losowo, co rozmieszcza okręty, których nie rozmieściłeś sam.</translation>
    </message>
    <message>
        <source>To erase the whole table, press the &lt;b&gt;Scores&lt;/b&gt; button and confirm. This cannot be undone. &lt;b&gt;OK&lt;/b&gt; or Escape closes the window.</source>
        <translation>Aby wymazać całą tabelę, naciśnij przycisk &lt;b&gt;Wyniki&lt;/b&gt; i potwierdź. Tego nie da się cofnąć. &lt;b&gt;OK&lt;/b&gt; lub Escape zamyka okno.</translation>
    </message>
    <message>
        <source>With &lt;b&gt;Ships May Not Touch&lt;/b&gt; checked in the &lt;b&gt;Options&lt;/b&gt; menu, no two ships may lie next to each other, side by side, end to end or even corner to corner: a ship dropped next to another is refused with a beep, as one lying over another is, and the message under the grid says why. &lt;b&gt;Random&lt;/b&gt; keeps the rule too, and beeps if the ships you placed leave the others no room.</source>
        <translation>Gdy w menu &lt;b&gt;Opcje&lt;/b&gt; zaznaczone jest &lt;b&gt;Statki nie mogą się stykać&lt;/b&gt;, żaden statek nie może leżeć obok innego, ani burtą w burtę, ani końcem w koniec, ani nawet rogiem w róg: statek upuszczony obok innego zostaje odrzucony z sygnałem, tak jak statek leżący na innym, a komunikat pod siatką mówi dlaczego. &lt;b&gt;Losowo&lt;/b&gt; także przestrzega tej zasady i daje sygnał, gdy ustawione przez ciebie statki nie zostawiają miejsca pozostałym.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&quot;Fair, but merciless...&quot;&lt;/b&gt; (Expert, plays fair)</source>
        <translation>&lt;b&gt;„Uczciwie, lecz bez litości...”&lt;/b&gt; (Mistrz, uczciwy)</translation>
    </message>
    <message>
        <source>The computer never looks at your board. Before every shot it considers every way your fleet could lie that fits what its shots have shown so far (each miss, each hit, and which ship each sinking shot sank) and fires at the square most likely to hold a ship. Unlike &quot;Nowhere near fair...&quot;, it never peeks.</source>
        <translation>Komputer nigdy nie zagląda na twoją planszę. Przed każdym strzałem rozważa każde ustawienie twojej floty zgodne z tym, co dotąd pokazały jego strzały (każde pudło, każde trafienie i to, który statek zatopił każdy zatapiający strzał), i strzela w pole, na którym statek jest najbardziej prawdopodobny. W przeciwieństwie do „Daleko od uczciwości...” nigdy nie podgląda.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&quot;I have studied you...&quot;&lt;/b&gt; (Strongest fair level)</source>
        <translation>&lt;b&gt;„Znam cię na wylot...”&lt;/b&gt; (Najsilniejszy uczciwy)</translation>
    </message>
    <message>
        <source>As Expert, and it also remembers how you placed your fleet in your finished games (it sees your fleet at GAME OVER, as you see it): where you like your ships, whether you let them touch, whether you lay the same fleet again. What a few games show counts for little, so against a player who places at random it plays as Expert, and against a player with habits it finds the fleet sooner. The strongest level that plays fair. Each player&apos;s record is kept apart and removed with the player.</source>
        <translation>Jak Mistrz, a do tego pamięta, jak ustawiałeś flotę w ukończonych grach (widzi twoją flotę przy GAME OVER, tak jak ty ją widzisz): gdzie lubisz stawiać statki, czy pozwalasz im się stykać, czy ustawiasz tę samą flotę ponownie. To, co pokazuje kilka gier, niewiele znaczy, więc przeciw graczowi ustawiającemu losowo gra jak Mistrz, a przeciw graczowi z nawykami szybciej znajduje flotę. Najsilniejszy poziom, który gra uczciwie. Każdy gracz ma własny zapis, usuwany razem z graczem.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ships May Not Touch&lt;/b&gt; in the &lt;b&gt;Options&lt;/b&gt; menu is the rule that no two ships lie next to each other, not even at a corner. It holds for your fleet, for &lt;b&gt;Random&lt;/b&gt; and for the computer&apos;s fleet at every level, and the two fair levels know it. It stays as you set it for the following games; a change takes effect with the next game.</source>
        <translation>&lt;b&gt;Statki nie mogą się stykać&lt;/b&gt; w menu &lt;b&gt;Opcje&lt;/b&gt; to zasada, że żaden statek nie leży obok innego, nawet rogiem. Obowiązuje twoją flotę, &lt;b&gt;Losowo&lt;/b&gt; i flotę komputera na każdym poziomie, a oba uczciwe poziomy ją znają. Pozostaje taka, jak ją ustawisz, w kolejnych grach; zmiana działa od następnej gry.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#network&quot;&gt;Playing a friend across the network&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#network&quot;&gt;Gra z przyjacielem przez sieć&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;network&quot;&gt;Playing a friend across the network&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;network&quot;&gt;Gra z przyjacielem przez sieć&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Choose &lt;b&gt;Game &amp;gt; Network Game...&lt;/b&gt; on both computers. One player hosts, the other joins.</source>
        <translation>Wybierz &lt;b&gt;Gra &amp;gt; Gra sieciowa...&lt;/b&gt; na obu komputerach. Jeden gracz zakłada grę, drugi dołącza.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Host a game&lt;/b&gt;: keep the port or type another, then press &lt;b&gt;Start hosting&lt;/b&gt;. The window shows this computer&apos;s addresses; the game is also announced on the local network. Wait for the other player.</source>
        <translation>&lt;b&gt;Załóż grę&lt;/b&gt;: zostaw port lub wpisz inny i naciśnij &lt;b&gt;Załóż&lt;/b&gt;. Okno pokazuje adresy tego komputera; gra jest też ogłaszana w sieci lokalnej. Poczekaj na drugiego gracza.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Join a game&lt;/b&gt;: the games hosted on the local network appear in the list; pick one and press &lt;b&gt;Connect&lt;/b&gt;. If the list is empty (the window says why), type the host&apos;s name or address and the port it shows.</source>
        <translation>&lt;b&gt;Dołącz&lt;/b&gt;: gry założone w sieci lokalnej pojawiają się na liście; wybierz jedną i naciśnij &lt;b&gt;Połącz&lt;/b&gt;. Jeśli lista jest pusta (okno mówi dlaczego), wpisz nazwę lub adres komputera gospodarza i pokazany port.</translation>
    </message>
    <message>
        <source>Both screens then show a code of six digits. Read it to each other. Press &lt;b&gt;Same code&lt;/b&gt; only when both codes are the same. A different code means that another computer stands between you and could read or change the game: press &lt;b&gt;Different code&lt;/b&gt;, and no game is played.</source>
        <translation>Oba ekrany pokazują wtedy kod z sześciu cyfr. Przeczytajcie go sobie nawzajem. Naciśnij &lt;b&gt;Ten sam kod&lt;/b&gt; tylko wtedy, gdy oba kody są jednakowe. Inny kod oznacza, że między wami stoi inny komputer, który mógłby czytać lub zmieniać grę: naciśnij &lt;b&gt;Inny kod&lt;/b&gt; i gra się nie odbędzie.</translation>
    </message>
    <message>
        <source>Then place your fleet as usual. The host answers &lt;i&gt;Would you like to go first?&lt;/i&gt; with &lt;b&gt;Yes&lt;/b&gt;, &lt;b&gt;No&lt;/b&gt; or &lt;b&gt;Fair draw&lt;/b&gt;, where chance decides and neither computer can steer it; the other player is told. The battle runs as against the computer.</source>
        <translation>Następnie rozstaw flotę jak zwykle. Gospodarz odpowiada na &lt;i&gt;Czy chcesz strzelać pierwszy?&lt;/i&gt; przyciskiem &lt;b&gt;Tak&lt;/b&gt;, &lt;b&gt;Nie&lt;/b&gt; lub &lt;b&gt;Uczciwe losowanie&lt;/b&gt;, w którym decyduje przypadek i żaden komputer nie może na nie wpłynąć; drugi gracz dostaje o tym wiadomość. Bitwa toczy się jak z komputerem.</translation>
    </message>
    <message>
        <source>Nobody can cheat unseen: before the first shot each computer seals its fleet, and at GAME OVER both fleets are shown and every answer is checked. A false answer or an illegal fleet is shown in plain words, and the game counts for nobody. Only fair games count, in a tally of their own; they never enter the high score table.</source>
        <translation>Nikt nie oszuka niepostrzeżenie: przed pierwszym strzałem każdy komputer pieczętuje swoją flotę, a przy GAME OVER obie floty są pokazywane i każda odpowiedź jest sprawdzana. Fałszywa odpowiedź lub niedozwolona flota zostaje jasno wskazana, a gra nie liczy się nikomu. Liczą się tylko uczciwe gry, we własnym bilansie; nigdy nie trafiają do tabeli rekordów.</translation>
    </message>
    <message>
        <source>If the connection drops, the game waits a minute for it to come back and then goes on by itself; otherwise it ends without a result.</source>
        <translation>Jeśli połączenie zostanie przerwane, gra czeka minutę na jego powrót i potem toczy się dalej sama; inaczej kończy się bez wyniku.</translation>
    </message>
    <message>
        <source>&lt;b&gt;H&lt;/b&gt;</source>
        <translation>&lt;b&gt;H&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Read your own board: the keys go to it, on the square the enemy fired at last, and the arrow keys move from square to square, each told by a screen reader. &lt;b&gt;H&lt;/b&gt; or &lt;b&gt;Escape&lt;/b&gt; goes back to the enemy grid, with the frame where you left it.</source>
        <translation>Odczytanie własnej planszy: klawisze przechodzą do niej, na pole, w które wróg strzelił ostatnio, a strzałki przechodzą z pola na pole, każde odczytane przez czytnik ekranu. &lt;b&gt;H&lt;/b&gt; lub &lt;b&gt;Escape&lt;/b&gt; wraca do siatki wroga, z ramką tam, gdzie ją zostawiono.</translation>
    </message>
    <message>
        <source>The list of &lt;b&gt;Topics&lt;/b&gt; beside this text leads to each part of the help, and &lt;b&gt;Alt+K&lt;/b&gt; goes straight to &lt;a href=&quot;#keys&quot;&gt;playing from the keyboard&lt;/a&gt;, where the keys of this window are told too.</source>
        <translation>Lista &lt;b&gt;Tematy&lt;/b&gt; obok tego tekstu prowadzi do każdej części pomocy, a &lt;b&gt;Alt+K&lt;/b&gt; przechodzi od razu do &lt;a href=&quot;#keys&quot;&gt;gry z klawiatury&lt;/a&gt;, gdzie opisano też klawisze tego okna.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help &amp;gt; Keys&lt;/b&gt;</source>
        <translation>&lt;b&gt;Pomoc &amp;gt; Klawisze&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Opens this help at &lt;a href=&quot;#keys&quot;&gt;playing from the keyboard&lt;/a&gt;.</source>
        <translation>Otwiera tę pomoc w rozdziale &lt;a href=&quot;#keys&quot;&gt;Gra z klawiatury&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Reading this help</source>
        <translation>Czytanie tej pomocy</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alt+T&lt;/b&gt;</source>
        <translation>&lt;b&gt;Alt+T&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Go to the list of topics. &lt;b&gt;Up&lt;/b&gt; and &lt;b&gt;Down&lt;/b&gt; choose a topic and show it; &lt;b&gt;Enter&lt;/b&gt; goes on to read it.</source>
        <translation>Przejście do listy tematów. &lt;b&gt;W górę&lt;/b&gt; i &lt;b&gt;W dół&lt;/b&gt; wybierają temat i go pokazują; &lt;b&gt;Enter&lt;/b&gt; przechodzi do czytania.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl+Down&lt;/b&gt;, &lt;b&gt;Ctrl+Up&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ctrl+W dół&lt;/b&gt;, &lt;b&gt;Ctrl+W górę&lt;/b&gt;</translation>
    </message>
    <message>
        <source>In the text, go to the next or the previous topic. The arrow keys read the text line by line.</source>
        <translation>W tekście przejście do następnego lub poprzedniego tematu. Strzałki czytają tekst wiersz po wierszu.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alt+K&lt;/b&gt;, &lt;b&gt;Alt+N&lt;/b&gt;, &lt;b&gt;Alt+B&lt;/b&gt;</source>
        <translation>&lt;b&gt;Alt+K&lt;/b&gt;, &lt;b&gt;Alt+S&lt;/b&gt;, &lt;b&gt;Alt+W&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Go to this chapter, to the contents, or back to where you were.</source>
        <translation>Przejście do tego rozdziału, do spisu treści lub z powrotem tam, gdzie się było.</translation>
    </message>
    <message>
        <source>Close the help.</source>
        <translation>Zamknięcie pomocy.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Brinefall Sea Help</source>
        <translation>Pomoc Brinefall Sea</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Wstecz</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>Co&amp;ntents</source>
        <translation>&amp;Spis treści</translation>
    </message>
    <message>
        <source>Cannot open the help file %1: %2.</source>
        <translation>Nie można otworzyć pliku pomocy %1: %2.</translation>
    </message>
    <message>
        <source>&amp;Topics</source>
        <translation>&amp;Tematy</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Tematy</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Klawisze</translation>
    </message>
</context>
<context>
    <name>HighScoreForm</name>
    <message>
        <source>High Scores</source>
        <translation>Najlepsze wyniki</translation>
    </message>
    <message>
        <source>Place   Score       Name                                       Country</source>
        <extracomment>The column headings, each at the left edge of its column below: spaces line them up.</extracomment>
        <translation>Miejsce Wynik       Imię                                       Kraj</translation>
    </message>
    <message>
        <source>&amp;Scores</source>
        <translation>&amp;Wyniki</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently erase all high scores?</source>
        <translation>Na pewno wymazać na zawsze wszystkie najlepsze wyniki?</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4 shots</source>
        <extracomment>A row of the table as a screen reader says it: its place, name, country and score.</extracomment>
        <translation>%1, %2, %3, strzały: %4</translation>
    </message>
</context>
<context>
    <name>HomeBoard</name>
    <message>
        <source>Your fleet</source>
        <translation>Twoja flota</translation>
    </message>
    <message>
        <source>open water</source>
        <translation>wolna woda</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>miss</source>
        <translation>pudło</translation>
    </message>
    <message>
        <source>hit</source>
        <translation>trafiony</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Your ships and the opponent&apos;s shots at them. The arrow keys move, H goes back to the target grid.</source>
        <translation>Twoje okręty i strzały przeciwnika w nie. Strzałki przesuwają, H wraca do siatki celowania.</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Brinefall Sea cannot find the folder for your players and high scores: neither XDG_DATA_HOME nor HOME is set.</source>
        <translation>Brinefall Sea nie może znaleźć folderu na graczy i wyniki: nie ustawiono ani XDG_DATA_HOME, ani HOME.</translation>
    </message>
    <message>
        <source>Brinefall Sea keeps your players and high scores in the folder

%1

but that is a file, not a folder.</source>
        <translation>Brinefall Sea trzyma twoich graczy i wyniki w folderze

%1

ale to jest plik, a nie folder.</translation>
    </message>
    <message>
        <source>Brinefall Sea keeps your players and high scores in the folder

%1

but it cannot make that folder: %2.</source>
        <translation>Brinefall Sea trzyma twoich graczy i wyniki w folderze

%1

ale nie może utworzyć tego folderu: %2.</translation>
    </message>
    <message>
        <source>Brinefall Sea keeps your players and high scores in the folder

%1

but it may not open that folder: Permission denied.</source>
        <translation>Brinefall Sea trzyma twoich graczy i wyniki w folderze

%1

ale nie ma prawa otworzyć tego folderu: brak dostępu.</translation>
    </message>
    <message>
        <source>Brinefall Sea keeps your players and high scores in the folder

%1

but that folder is read-only.</source>
        <translation>Brinefall Sea trzyma twoich graczy i wyniki w folderze

%1

ale ten folder jest tylko do odczytu.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>GAME</source>
        <translation>KONIEC</translation>
    </message>
    <message>
        <source>OVER</source>
        <translation>GRY</translation>
    </message>
    <message>
        <source>Sinks:</source>
        <translation>Zatopione:</translation>
    </message>
    <message>
        <source>Hits:</source>
        <translation>Trafienia:</translation>
    </message>
    <message>
        <source>Misses:</source>
        <translation>Pudła:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Wynik:</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Player Profile</source>
        <translation>Profil gracza</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Brinefall Sea...</source>
        <translation>Brinefall Sea...</translation>
    </message>
    <message>
        <source>There Is No Substitute.</source>
        <translation>Nic go nie zastąpi.</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nowa</translation>
    </message>
    <message>
        <source>New &amp;Player…</source>
        <translation>Nowy &amp;gracz…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>&amp;Sound…</source>
        <translation>&amp;Dźwięk…</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>&amp;Animacje</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Player Profile</source>
        <translation>&amp;Profil gracza</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Najlepsze wyniki</translation>
    </message>
    <message>
        <source>&amp;Technical Notes</source>
        <translation>Dane &amp;techniczne</translation>
    </message>
    <message>
        <source>&amp;Carrier</source>
        <translation>&amp;Lotniskowiec</translation>
    </message>
    <message>
        <source>&amp;BattleShip</source>
        <translation>&amp;Pancernik</translation>
    </message>
    <message>
        <source>C&amp;ruiser</source>
        <translation>&amp;Krążownik</translation>
    </message>
    <message>
        <source>&amp;Submarine</source>
        <translation>&amp;Okręt podwodny</translation>
    </message>
    <message>
        <source>&amp;Destroyer</source>
        <translation>&amp;Niszczyciel</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Spis treści</translation>
    </message>
    <message>
        <source>&amp;About…</source>
        <translation>&amp;O grze…</translation>
    </message>
    <message>
        <source>Brinefall Sea</source>
        <translation>Brinefall Sea</translation>
    </message>
    <message>
        <source>Your officer</source>
        <translation>Twój oficer</translation>
    </message>
    <message>
        <source>The opponent&apos;s admiral</source>
        <translation>Admirał przeciwnika</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Komunikaty</translation>
    </message>
    <message>
        <source>Your sinks: %1</source>
        <translation>Twoje zatopione: %1</translation>
    </message>
    <message>
        <source>Your hits: %1</source>
        <translation>Twoje trafienia: %1</translation>
    </message>
    <message>
        <source>Your misses: %1</source>
        <translation>Twoje pudła: %1</translation>
    </message>
    <message>
        <source>Your score: %1</source>
        <translation>Twój wynik: %1</translation>
    </message>
    <message>
        <source>Opponent&apos;s sinks: %1</source>
        <translation>Zatopione przez przeciwnika: %1</translation>
    </message>
    <message>
        <source>Opponent&apos;s hits: %1</source>
        <translation>Trafienia przeciwnika: %1</translation>
    </message>
    <message>
        <source>Opponent&apos;s misses: %1</source>
        <translation>Pudła przeciwnika: %1</translation>
    </message>
    <message>
        <source>Opponent&apos;s score: %1</source>
        <translation>Wynik przeciwnika: %1</translation>
    </message>
    <message>
        <source>GAME OVER. Your score: %1.</source>
        <translation>KONIEC GRY. Twój wynik: %1.</translation>
    </message>
    <message>
        <source>Ne&amp;twork Game…</source>
        <translation>Gra &amp;sieciowa…</translation>
    </message>
    <message>
        <source>Carrier afloat</source>
        <translation>Lotniskowiec na wodzie</translation>
    </message>
    <message>
        <source>BattleShip afloat</source>
        <translation>Pancernik na wodzie</translation>
    </message>
    <message>
        <source>Cruiser afloat</source>
        <translation>Krążownik na wodzie</translation>
    </message>
    <message>
        <source>Submarine afloat</source>
        <translation>Okręt podwodny na wodzie</translation>
    </message>
    <message>
        <source>Destroyer afloat</source>
        <translation>Niszczyciel na wodzie</translation>
    </message>
    <message>
        <source>Carrier sunk</source>
        <translation>Lotniskowiec zatopiony</translation>
    </message>
    <message>
        <source>BattleShip sunk</source>
        <translation>Pancernik zatopiony</translation>
    </message>
    <message>
        <source>Cruiser sunk</source>
        <translation>Krążownik zatopiony</translation>
    </message>
    <message>
        <source>Submarine sunk</source>
        <translation>Okręt podwodny zatopiony</translation>
    </message>
    <message>
        <source>Destroyer sunk</source>
        <translation>Niszczyciel zatopiony</translation>
    </message>
    <message>
        <source>Enemy fleet: %1</source>
        <translation>Flota wroga: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Ships May Not &amp;Touch</source>
        <translation>Statki nie mogą się &amp;stykać</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Klawisze</translation>
    </message>
    <message>
        <source>Ready.</source>
        <extracomment>Heard through a screen reader when the player may fire again after the opponent&apos;s hit: one word.</extracomment>
        <translation>Gotowe.</translation>
    </message>
</context>
<context>
    <name>Media</name>
    <message>
        <source>Cannot open the clip %1: %2</source>
        <translation>Nie można otworzyć filmu %1: %2</translation>
    </message>
    <message>
        <source>the video libraries cannot be loaded: %1.</source>
        <translation>nie można wczytać bibliotek wideo: %1.</translation>
    </message>
    <message>
        <source>no picture could be decoded.</source>
        <translation>nie udało się zdekodować żadnego obrazu.</translation>
    </message>
    <message>
        <source>the video libraries lack %1</source>
        <translation>bibliotekom wideo brakuje %1</translation>
    </message>
    <message>
        <source>Cannot load the picture %1: %2.</source>
        <translation>Nie można wczytać obrazu %1: %2.</translation>
    </message>
    <message>
        <source>Cannot open the sound file %1: %2.</source>
        <translation>Nie można otworzyć pliku dźwiękowego %1: %2.</translation>
    </message>
    <message>
        <source>Cannot open the sound output: %1.</source>
        <translation>Nie można otworzyć wyjścia dźwięku: %1.</translation>
    </message>
    <message>
        <source>its pictures are %1 x %2, larger than any clip of the game.</source>
        <translation>jego obrazy mają %1 x %2, więcej niż jakikolwiek film gry.</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdzenie</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Waiting for another copy of Brinefall Sea to finish saving...</source>
        <translation>Oczekiwanie, aż inna kopia Brinefall Sea zakończy zapisywanie...</translation>
    </message>
</context>
<context>
    <name>NameDlg</name>
    <message>
        <source>Name</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Wpisz swoje imię:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message>
        <source>it holds no key and certificate that belong together</source>
        <translation>nie zawiera pasujących do siebie klucza i certyfikatu</translation>
    </message>
    <message>
        <source>the encryption library could not make a key</source>
        <translation>biblioteka szyfrowania nie mogła utworzyć klucza</translation>
    </message>
    <message>
        <source>the counts of record %1 are not whole numbers</source>
        <translation>liczby w rekordzie %1 nie są liczbami całkowitymi</translation>
    </message>
    <message>
        <source>The other computer does not answer.</source>
        <translation>Drugi komputer nie odpowiada.</translation>
    </message>
    <message>
        <source>The other computer is not the one this game started with.</source>
        <translation>Drugi komputer nie jest tym, z którym zaczęła się ta gra.</translation>
    </message>
    <message>
        <source>The %1 lies neither across nor down.</source>
        <translation>%1 nie leży ani poziomo, ani pionowo.</translation>
    </message>
    <message>
        <source>The %1 lies partly off the board.</source>
        <translation>%1 wystaje częściowo poza planszę.</translation>
    </message>
    <message>
        <source>The %1 and the %2 share the cell %3.</source>
        <translation>%1 i %2 zajmują to samo pole %3.</translation>
    </message>
    <message>
        <source>%1 said the shot at %2 hit a ship, but it fell into open water.</source>
        <translation>%1 twierdził(a), że strzał w %2 trafił okręt, a padł do wody.</translation>
    </message>
    <message>
        <source>%1 said the shot at %2 missed, but it hit their %3.</source>
        <translation>%1 twierdził(a), że strzał w %2 chybił, a trafił: %3.</translation>
    </message>
    <message>
        <source>%1 said the shot at %2 sank their %3, but it only hit their %4.</source>
        <translation>%1 twierdził(a), że strzał w %2 zatopił: %3. Tylko trafił: %4.</translation>
    </message>
    <message>
        <source>%1 said the shot at %2 only hit a ship, but it sank their %3.</source>
        <translation>%1 twierdził(a), że strzał w %2 tylko trafił okręt, a zatopił: %3.</translation>
    </message>
    <message>
        <source>%1 said the shot at %2 sank their %3, but it sank their %4.</source>
        <translation>%1 twierdził(a), że strzał w %2 zatopił: %3. W rzeczywistości zatopił: %4.</translation>
    </message>
    <message>
        <source>The game ends without a result.</source>
        <translation>Gra kończy się bez wyniku.</translation>
    </message>
    <message>
        <source>The other player</source>
        <translation>Drugi gracz</translation>
    </message>
    <message>
        <source>The other copy of the game speaks version %1 of the network game, this copy version %2. Both players need the same version of the game.</source>
        <translation>Gra po drugiej stronie używa wersji %1 gry sieciowej, ta gra wersji %2. Obaj gracze potrzebują tej samej wersji gry.</translation>
    </message>
    <message>
        <source>The connection did not come back within a minute.</source>
        <translation>Połączenie nie wróciło w ciągu minuty.</translation>
    </message>
    <message>
        <source>The other copy of the game stopped answering.</source>
        <translation>Gra po drugiej stronie przestała odpowiadać.</translation>
    </message>
    <message>
        <source>The connection to the other copy of the game was lost.</source>
        <translation>Połączenie z grą po drugiej stronie zostało zerwane.</translation>
    </message>
    <message>
        <source>The other copy of the game sent a message that cannot be read.</source>
        <translation>Gra po drugiej stronie wysłała nieczytelną wiadomość.</translation>
    </message>
    <message>
        <source>The other copy of the game sent a message longer than 64 KiB.</source>
        <translation>Gra po drugiej stronie wysłała wiadomość dłuższą niż 64 KiB.</translation>
    </message>
    <message>
        <source>The other copy of the game sent a message out of order.</source>
        <translation>Gra po drugiej stronie wysłała wiadomość w niewłaściwej kolejności.</translation>
    </message>
    <message>
        <source>The other copy of the game fired out of turn.</source>
        <translation>Gra po drugiej stronie strzeliła poza swoją kolejką.</translation>
    </message>
    <message>
        <source>The other copy of the game answered a shot that was never fired.</source>
        <translation>Gra po drugiej stronie odpowiedziała na strzał, którego nie oddano.</translation>
    </message>
    <message>
        <source>The other copy of the game went on playing after GAME OVER.</source>
        <translation>Gra po drugiej stronie grała dalej po GAME OVER.</translation>
    </message>
    <message>
        <source>The other copy of the game sent messages too fast.</source>
        <translation>Gra po drugiej stronie wysyłała wiadomości za szybko.</translation>
    </message>
    <message>
        <source>The other copy of the game skipped or repeated a message.</source>
        <translation>Gra po drugiej stronie pominęła lub powtórzyła wiadomość.</translation>
    </message>
    <message>
        <source>The other copy of the game fired at a cell it had fired at before.</source>
        <translation>Gra po drugiej stronie strzeliła w pole, w które już strzelała.</translation>
    </message>
    <message>
        <source>The other copy of the game changed its part of the code after it had promised it.</source>
        <translation>Gra po drugiej stronie zmieniła swoją część kodu po tym, jak ją przyrzekła.</translation>
    </message>
    <message>
        <source>The other copy of the game tried to resume another game.</source>
        <translation>Gra po drugiej stronie próbowała wznowić inną grę.</translation>
    </message>
    <message>
        <source>The game counts for nobody.</source>
        <translation>Gra nie liczy się nikomu.</translation>
    </message>
    <message>
        <source>%1 left before showing their fleet.</source>
        <translation>%1 wyszedł/wyszła, nie pokazując swojej floty.</translation>
    </message>
    <message>
        <source>%1 left the game.</source>
        <translation>%1 opuścił(a) grę.</translation>
    </message>
    <message>
        <source>The other copy of the game speaks another version of the network game. Both players need the same version of the game.</source>
        <translation>Gra po drugiej stronie używa innej wersji gry sieciowej. Obaj gracze potrzebują tej samej wersji gry.</translation>
    </message>
    <message>
        <source>The other copy of the game found fault with this copy&apos;s messages.</source>
        <translation>Gra po drugiej stronie znalazła błąd w wiadomościach tej gry.</translation>
    </message>
    <message>
        <source>The codes differ: no game was started.</source>
        <translation>Kody się różnią: nie rozpoczęto gry.</translation>
    </message>
    <message>
        <source>%1 saw another code on their screen: someone may be listening in between. No game was started.</source>
        <translation>%1 widzi na ekranie inny kod: ktoś może podsłuchiwać po drodze. Nie rozpoczęto gry.</translation>
    </message>
    <message>
        <source>%1&apos;s draw for the first turn is not the one they had promised.</source>
        <translation>Losowanie pierwszego ruchu przez %1 nie jest tym, które przyrzeczono.</translation>
    </message>
    <message>
        <source>%1 said the shot at %2 sank a ship they had lost before.</source>
        <translation>%1 twierdził(a), że strzał w %2 zatopił okręt już wcześniej stracony.</translation>
    </message>
    <message>
        <source>%1&apos;s answers up to the shot at %2 cannot all be true of any fleet.</source>
        <translation>Odpowiedzi gracza %1 do strzału w %2 nie mogą być wszystkie prawdziwe dla żadnej floty.</translation>
    </message>
    <message>
        <source>The fleet %1 showed at the end is not the one they had committed to.</source>
        <translation>Flota pokazana na końcu przez %1 nie jest tą, którą przyrzeczono.</translation>
    </message>
    <message>
        <source>%1&apos;s fleet breaks the placement rules: %2</source>
        <translation>Flota gracza %1 łamie zasady rozmieszczania: %2</translation>
    </message>
    <message>
        <source>The other computer closed the connection.</source>
        <translation>Drugi komputer zamknął połączenie.</translation>
    </message>
</context>
<context>
    <name>NetworkDlg</name>
    <message>
        <source>Network Game</source>
        <translation>Gra sieciowa</translation>
    </message>
    <message>
        <source>H&amp;ost a game</source>
        <translation>&amp;Załóż grę</translation>
    </message>
    <message>
        <source>&amp;Join a game</source>
        <translation>&amp;Dołącz</translation>
    </message>
    <message>
        <source>Host or join</source>
        <translation>Załóż lub dołącz</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>&amp;Start hosting</source>
        <translation>Za&amp;łóż</translation>
    </message>
    <message>
        <source>The other player joins at one of this computer&apos;s addresses:</source>
        <translation>Drugi gracz dołącza pod jednym z adresów tego komputera:</translation>
    </message>
    <message>
        <source>&amp;Games on the local network:</source>
        <translation>Gry w sieci &amp;lokalnej:</translation>
    </message>
    <message>
        <source>Host &amp;name or address:</source>
        <translation>&amp;Nazwa lub adres gospodarza:</translation>
    </message>
    <message>
        <source>Po&amp;rt:</source>
        <translation>P&amp;ort:</translation>
    </message>
    <message>
        <source>Conn&amp;ect</source>
        <translation>&amp;Połącz</translation>
    </message>
    <message>
        <source>The code of this game:</source>
        <translation>Kod tej gry:</translation>
    </message>
    <message>
        <source>Sa&amp;me code</source>
        <translation>&amp;Ten sam kod</translation>
    </message>
    <message>
        <source>&amp;Different code</source>
        <translation>&amp;Inny kod</translation>
    </message>
    <message>
        <source>(none: this computer is on no network)</source>
        <translation>(brak: ten komputer nie jest w żadnej sieci)</translation>
    </message>
    <message>
        <source>Does %1&apos;s screen show the same code? Read it to each other.</source>
        <translation>Czy ekran gracza %1 pokazuje ten sam kod? Przeczytajcie go sobie nawzajem.</translation>
    </message>
    <message>
        <source>Waiting for %1 to answer…</source>
        <translation>Czekanie na odpowiedź gracza %1…</translation>
    </message>
    <message>
        <source>%1 (%2, port %3)</source>
        <translation>%1 (%2, port %3)</translation>
    </message>
    <message>
        <source>Type the other computer&apos;s address below.</source>
        <translation>Wpisz poniżej adres drugiego komputera.</translation>
    </message>
    <message>
        <source>No game found yet. Games hosted on this network appear here.</source>
        <translation>Nie znaleziono jeszcze gry. Gry założone w tej sieci pojawiają się tutaj.</translation>
    </message>
    <message>
        <source>Type the other computer&apos;s name or address first.</source>
        <translation>Najpierw wpisz nazwę lub adres drugiego komputera.</translation>
    </message>
</context>
<context>
    <name>NetworkPlay</name>
    <message>
        <source>the other player</source>
        <translation>drugi gracz</translation>
    </message>
    <message>
        <source>Leave the game in progress to play across the network?</source>
        <translation>Opuścić trwającą grę, aby zagrać przez sieć?</translation>
    </message>
    <message>
        <source>This computer cannot host a game on port %1: %2</source>
        <translation>Ten komputer nie może założyć gry na porcie %1: %2</translation>
    </message>
    <message>
        <source>Waiting for the other player to join on port %1.</source>
        <translation>Czekanie, aż drugi gracz dołączy na porcie %1.</translation>
    </message>
    <message>
        <source>Connecting to %1, port %2…</source>
        <translation>Łączenie z %1, port %2…</translation>
    </message>
    <message>
        <source>Could not reach %1: %2</source>
        <translation>Nie można połączyć się z %1: %2</translation>
    </message>
    <message>
        <source>The fair draw says: you fire first.</source>
        <translation>Uczciwe losowanie: strzelasz pierwszy.</translation>
    </message>
    <message>
        <source>The fair draw says: %1 fires first.</source>
        <translation>Uczciwe losowanie: %1 strzela pierwszy.</translation>
    </message>
    <message>
        <source>%1 lets you fire first.</source>
        <translation>%1 pozwala ci strzelać pierwszemu.</translation>
    </message>
    <message>
        <source>%1 chose to fire first.</source>
        <translation>%1 postanowił strzelać pierwszy.</translation>
    </message>
    <message>
        <source>The connection to %1 is lost: %2
The game waits up to a minute for it to come back.</source>
        <translation>Połączenie z %1 zostało utracone: %2
Gra czeka do minuty na jego powrót.</translation>
    </message>
    <message>
        <source>&amp;Leave the Game</source>
        <translation>&amp;Opuść grę</translation>
    </message>
    <message>
        <source>The game ends without a result.</source>
        <translation>Gra kończy się bez wyniku.</translation>
    </message>
    <message>
        <source>The enemy is placing ships…</source>
        <translation>Wróg rozstawia okręty…</translation>
    </message>
</context>
<context>
    <name>Opponents</name>
    <message>
        <source>Cadet</source>
        <translation>Kadet</translation>
    </message>
    <message>
        <source>Petty Officer</source>
        <translation>Bosman</translation>
    </message>
    <message>
        <source>Ensign</source>
        <translation>Podporucznik</translation>
    </message>
    <message>
        <source>Lieutenant</source>
        <translation>Porucznik</translation>
    </message>
    <message>
        <source>Lieutenant Commander</source>
        <translation>Kmdr ppor.</translation>
    </message>
    <message>
        <source>Captain</source>
        <translation>Kapitan</translation>
    </message>
    <message>
        <source>Admiral</source>
        <translation>Admirał</translation>
    </message>
    <message>
        <source>Commodore</source>
        <translation>Komodor</translation>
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
        <translation>%1 musi wynosić 1, 2 lub 3, a nie &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--scale needs a value: 1, 2 or 3</source>
        <translation>--scale wymaga wartości: 1, 2 lub 3</translation>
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
        <translation>Użycie: brinefall-sea [--scale N]
Bitwa morska z komputerem.

  --scale N  pokazuje okno N razy większe (N = 1, 2 lub 3), z obrazkami
             rysowanymi dla tej wielkości; czytane też z BRINEFALL_SCALE. Bez
             niej gra stosuje skalę pulpitu. W Waylandzie skala kompozytora
             zostaje, a N ją mnoży.
  --help     pokazuje tę pomoc i kończy
</translation>
    </message>
    <message>
        <source>At scale %1 the window (%2) does not fit on this screen (%3); choose a smaller scale.</source>
        <translation>W skali %1 okno (%2) nie mieści się na tym ekranie (%3); wybierz mniejszą skalę.</translation>
    </message>
    <message numerus="yes">
        <source>%1 x %n pixels</source>
        <translation>
            <numerusform>%1 x %n piksel</numerusform>
            <numerusform>%1 x %n piksele</numerusform>
            <numerusform>%1 x %n pikseli</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 x %n pixels free</source>
        <translation>
            <numerusform>wolne: %1 x %n piksel</numerusform>
            <numerusform>wolne: %1 x %n piksele</numerusform>
            <numerusform>wolne: %1 x %n pikseli</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayArea</name>
    <message>
        <source>Your opponent&apos;s ships are in green.</source>
        <translation>Okręty przeciwnika są zielone.</translation>
    </message>
</context>
<context>
    <name>PlayerDialog</name>
    <message>
        <source>Players</source>
        <translation>Gracze</translation>
    </message>
    <message>
        <source>Select a Player:</source>
        <translation>Wybierz gracza:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Stopień</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Kraj</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>Nowy gracz</translation>
    </message>
    <message>
        <source>Player country is not recognized.  Please select a different player.</source>
        <translation>Kraj gracza nie jest rozpoznany.  Wybierz innego gracza.</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently remove this player?</source>
        <translation>Na pewno usunąć tego gracza na zawsze?</translation>
    </message>
    <message>
        <source>This player has been changed or removed.  Please select a player again.</source>
        <translation>Ten gracz został zmieniony lub usunięty.  Wybierz gracza ponownie.</translation>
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
        <translation>Profil gracza</translation>
    </message>
    <message>
        <source>Ltn. Commander</source>
        <translation>Kmdr ppor.</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Imię: %1</translation>
    </message>
    <message>
        <source>Country: %1</source>
        <translation>Kraj: %1</translation>
    </message>
    <message>
        <source>Rank: %1</source>
        <translation>Stopień: %1</translation>
    </message>
</context>
<context>
    <name>Ranks</name>
    <message>
        <source>Cadet</source>
        <translation>Kadet</translation>
    </message>
    <message>
        <source>Petty Officer</source>
        <translation>Bosman</translation>
    </message>
    <message>
        <source>Ensign</source>
        <translation>Podporucznik</translation>
    </message>
    <message>
        <source>Lieutenant</source>
        <translation>Porucznik</translation>
    </message>
    <message>
        <source>Lieutenant Commander</source>
        <translation>Komandor ppor.</translation>
    </message>
    <message>
        <source>Captain</source>
        <translation>Komandor</translation>
    </message>
    <message>
        <source>Admiral</source>
        <translation>Admirał</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>Player 2 cannot fight for the same country as Player 1. Please choose a different country.</source>
        <translation>Gracz 2 nie może walczyć za ten sam kraj co gracz 1. Wybierz inny kraj.</translation>
    </message>
    <message>
        <source>File not found: badguys.txt.  Creating file and using default name for Player 2.</source>
        <translation>Nie znaleziono pliku badguys.txt.  Tworzę plik i używam domyślnego nazwiska gracza 2.</translation>
    </message>
    <message>
        <source>There are no names in the badguys.txt text file.  Using default name for Player 2.</source>
        <translation>W pliku tekstowym badguys.txt nie ma nazwisk.  Używam domyślnego nazwiska gracza 2.</translation>
    </message>
    <message>
        <source>the score of entry %1 is not a whole number</source>
        <translation>wynik wpisu %1 nie jest liczbą całkowitą</translation>
    </message>
    <message>
        <source>You made a new high score!</source>
        <translation>Nowy rekord!</translation>
    </message>
    <message>
        <source>The high score file does not exist. About to create.</source>
        <translation>Plik najlepszych wyników nie istnieje. Zostanie utworzony.</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>nie można utworzyć %1: %2</translation>
    </message>
    <message>
        <source>the new file may not be on disk: %1</source>
        <translation>nowego pliku może nie być na dysku: %1</translation>
    </message>
    <message>
        <source>line %1 is not plain text (it holds a control character)</source>
        <translation>wiersz %1 nie jest zwykłym tekstem (zawiera znak sterujący)</translation>
    </message>
    <message>
        <source>line %1 would hold a control character</source>
        <translation>wiersz %1 zawierałby znak sterujący</translation>
    </message>
    <message>
        <source>Could not read %1: %2.</source>
        <translation>Nie można odczytać %1: %2.</translation>
    </message>
    <message>
        <source>Could not write %1: %2.</source>
        <translation>Nie można zapisać %1: %2.</translation>
    </message>
    <message>
        <source>%1; it could not be kept aside: %2</source>
        <translation>%1; nie udało się go odłożyć na bok: %2</translation>
    </message>
    <message>
        <source>%1. It is kept as %2, but a new file could not be started: %3</source>
        <translation>%1. Zachowano go jako %2, ale nie udało się zacząć nowego pliku: %3</translation>
    </message>
    <message>
        <source>%1. It is kept as %2 and a new, empty %3 is started</source>
        <translation>%1. Zachowano go jako %2 i zaczęto nowy, pusty %3</translation>
    </message>
    <message>
        <source>Congratulations!  You have been promoted to %1.</source>
        <translation>Gratulacje!  Awans na stopień: %1.</translation>
    </message>
    <message>
        <source>The player profiles file does not exist. About to create.</source>
        <translation>Plik profili graczy nie istnieje. Zostanie utworzony.</translation>
    </message>
    <message>
        <source>it holds more fleets than the game keeps</source>
        <translation>zawiera więcej flot, niż gra przechowuje</translation>
    </message>
    <message>
        <source>line %1 is not a fleet</source>
        <translation>wiersz %1 nie jest flotą</translation>
    </message>
    <message>
        <source>line %1 is not a rule</source>
        <translation>wiersz %1 nie jest zasadą</translation>
    </message>
    <message>
        <source>the game left unfinished was kept by another version of Brinefall Sea</source>
        <translation>niedokończoną grę zapisała inna wersja Brinefall Sea</translation>
    </message>
    <message>
        <source>the game left unfinished is damaged</source>
        <translation>niedokończona gra jest uszkodzona</translation>
    </message>
    <message>
        <source>the game left unfinished was played by %1, who is no longer a player</source>
        <translation>niedokończoną grę prowadził gracz %1, którego już nie ma</translation>
    </message>
    <message numerus="yes">
        <source>it is larger than %n bytes</source>
        <translation>
            <numerusform>jest większy niż %n bajt</numerusform>
            <numerusform>jest większy niż %n bajty</numerusform>
            <numerusform>jest większy niż %n bajtów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line %1 is longer than %n bytes</source>
        <translation>
            <numerusform>wiersz %1 ma więcej niż %n bajt</numerusform>
            <numerusform>wiersz %1 ma więcej niż %n bajty</numerusform>
            <numerusform>wiersz %1 ma więcej niż %n bajtów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShipNotes</name>
    <message>
        <source>Carrier</source>
        <translation>Lotniskowiec</translation>
    </message>
    <message>
        <source>Displacement:  74000 tons light, 92377 tons full load</source>
        <translation>Wyporność:          74000 t standard., 92377 t pełna</translation>
    </message>
    <message>
        <source>Length:           1040 feet (317.2 m) waterline</source>
        <translation>Długość:               1040 stóp (317,2 m) na linii wodnej</translation>
    </message>
    <message>
        <source>                      1101.5 feet (335.8 m) overall</source>
        <translation>                               1101,5 stopy (335,8 m) całkowita</translation>
    </message>
    <message>
        <source>Beam:             133 feet (40.5 m)</source>
        <translation>Szerokość:           133 stopy (40,5 m)</translation>
    </message>
    <message>
        <source>Draft:              39 feet (11.9 m)</source>
        <translation>Zanurzenie:          39 stóp (11,9 m)</translation>
    </message>
    <message>
        <source>Flight Deck:     248.3 feet (75.7 m)</source>
        <translation>Pokład lotniczy:   248,3 stopy (75,7 m)</translation>
    </message>
    <message>
        <source>Max. Speed:    30+ knots</source>
        <translation>Prędkość maks.:  30+ węzłów</translation>
    </message>
    <message>
        <source>Propulsion:      Steam turbines (Westinghouse), 4 shafts, 28000 shp</source>
        <translation>Napęd:                  turbiny parowe (Westinghouse), 4 wały, 28000 KM</translation>
    </message>
    <message>
        <source>Reactors:        8 pressurized-water A2W (Westinghouse)</source>
        <translation>Reaktory:              8 wodnociśnieniowych A2W (Westinghouse)</translation>
    </message>
    <message>
        <source>BattleShip</source>
        <translation>Pancernik</translation>
    </message>
    <message>
        <source>Displacement:  17,709 tons full load</source>
        <translation>Wyporność:      17 709 t pełna</translation>
    </message>
    <message>
        <source>Dimensions:     452.5 x 80.5 x 25 feet</source>
        <translation>Wymiary:           452,5 x 80,5 x 25 stóp</translation>
    </message>
    <message>
        <source>Propulsion:      Reciprocating engines, 12 boilers, 2 shafts</source>
        <translation>Napęd:               maszyny parowe tłokowe, 12 kotłów, 2 wały</translation>
    </message>
    <message>
        <source>                      16,500 hp, 18.0 knots</source>
        <translation>                           16 500 KM, 18,0 węzła</translation>
    </message>
    <message>
        <source>Crew:              1000</source>
        <translation>Załoga:              1000</translation>
    </message>
    <message>
        <source>Armament:       4 dual 12/45, 22 3/50, 2 3pound, 2 21 inch TT</source>
        <translation>Uzbrojenie:       4 podwójne 12/45, 22 3/50, 2 3-funtowe, 2 wt 21 cali</translation>
    </message>
    <message>
        <source>Armor:             9-11 inch belt, 2 inch deck, 4-10 inch barbettes</source>
        <translation>Opancerzenie:  pas 9-11 cali, pokład 2 cale, barbety 4-10 cali</translation>
    </message>
    <message>
        <source>                      3-12 inch turrets, 2-11.5 inch TT</source>
        <translation>                           wieże 3-12 cali, wt 2-11,5 cala</translation>
    </message>
    <message>
        <source>Cruiser</source>
        <translation>Krążownik</translation>
    </message>
    <message>
        <source>Displacement:  15540 tons light, 17525 tons full load</source>
        <translation>Wyporność:          15540 t standard., 17525 t pełna</translation>
    </message>
    <message>
        <source>Beam:             73.25 feet (22.35 m)</source>
        <translation>Szerokość:           73,25 stopy (22,35 m)</translation>
    </message>
    <message>
        <source>Draft:              31.2 feet (9.5 m)</source>
        <translation>Zanurzenie:          31,2 stopy (9,5 m)</translation>
    </message>
    <message>
        <source>Max. Speed:    35.5 knots</source>
        <translation>Prędkość maks.:  35,5 węzła</translation>
    </message>
    <message>
        <source>Propulsion:      4 steam turbines (GE), 80000 shp, 2 shafts</source>
        <translation>Napęd:                  4 turbiny parowe (GE), 80000 KM, 2 wały</translation>
    </message>
    <message>
        <source>Reactors:        2 pressurized-water C1W (Westinghouse)</source>
        <translation>Reaktory:              2 wodnociśnieniowe C1W (Westinghouse)</translation>
    </message>
    <message>
        <source>Armament:       2 20-mm Phalanx CIWS Mk 16 (2 multi-barrel)</source>
        <translation>Uzbrojenie:           2 Phalanx CIWS Mk 16 kal. 20 mm (2 wielolufowe)</translation>
    </message>
    <message>
        <source>                      8 Tomahawk TASM/TLAM (2 quad ABL Mk 143)</source>
        <translation>                               8 Tomahawk TASM/TLAM (2 poczwórne ABL Mk 143)</translation>
    </message>
    <message>
        <source>Submarine</source>
        <translation>Okręt podwodny</translation>
    </message>
    <message>
        <source>Displacement:     6080 tons standard, 6927 tons submerged</source>
        <translation>Wyporność:                      6080 t standard., 6927 t w zanurzeniu</translation>
    </message>
    <message>
        <source>Beam &amp; Draft:       33, 32 feet (10.1, 9.75 m)</source>
        <translation>Szerokość i zanurzenie:  33, 32 stopy (10,1, 9,75 m)</translation>
    </message>
    <message>
        <source>Max. Speed:       30+ knots submerged</source>
        <translation>Prędkość maks.:              30+ węzłów w zanurzeniu</translation>
    </message>
    <message>
        <source>Propulsion:         2 steam turbines, 30000 shp, 1 shaft</source>
        <translation>Napęd:                               2 turbiny parowe, 30000 KM, 1 wał</translation>
    </message>
    <message>
        <source>Reactors:           1 pressurized-water S6G (GE)</source>
        <translation>Reaktory:                          1 wodnociśnieniowy S6G (GE)</translation>
    </message>
    <message>
        <source>                         12-vertical launch tubes for Tomahawk SSM</source>
        <translation>                                           12 pionowych wyrzutni pocisków Tomahawk</translation>
    </message>
    <message>
        <source>                         4 21-inch (533-mm) torpedo tubes Mk 67</source>
        <translation>                                           4 wyrzutnie torped 21 cali (533 mm) Mk 67</translation>
    </message>
    <message>
        <source>Destroyer</source>
        <translation>Niszczyciel</translation>
    </message>
    <message>
        <source>Length:           529 ft (161.25 m) waterline, 563.2 ft (171.7 m) overall</source>
        <translation>Długość:               529 ft (161,25 m) lin. wodna, 563,2 ft (171,7 m) całk.</translation>
    </message>
    <message>
        <source>Beam:             55 feet (16.8 m)</source>
        <translation>Szerokość:           55 stóp (16,8 m)</translation>
    </message>
    <message>
        <source>Draft:              29 feet (8.8 m)</source>
        <translation>Zanurzenie:          29 stóp (8,8 m)</translation>
    </message>
    <message>
        <source>Max. Speed:    32.5 knots</source>
        <translation>Prędkość maks.:  32,5 węzła</translation>
    </message>
    <message>
        <source>Propulsion:      4 gas turbines (GE LM 2500); 80000 shp, 2 shafts</source>
        <translation>Napęd:                  4 turbiny gazowe (GE LM 2500); 80000 KM, 2 wały</translation>
    </message>
    <message>
        <source>Armament:       1 8-tube NATO Sea Sparrow launcher MK 29</source>
        <translation>Uzbrojenie:           1 wyrzutnia NATO Sea Sparrow MK 29, 8 prowadnic</translation>
    </message>
    <message>
        <source>                      8 Harpoon SSM (2 quad canisters Mk 141)</source>
        <translation>                               8 pocisków Harpoon (2 poczwórne kontenery Mk 141)</translation>
    </message>
    <message>
        <source>                      6 12.75-inch (324-mm) torpedo tubes Mk 32 (2 triple)</source>
        <translation>                               6 wyrzutni torped 12,75 cala (324 mm) Mk 32 (2 x 3)</translation>
    </message>
    <message>
        <source>Length:           720.75 feet (219.75 m)</source>
        <translation>Długość:               720,75 stopy (219,75 m)</translation>
    </message>
    <message>
        <source>Length:              360 feet (109.7 m) overall</source>
        <translation>Długość:                            360 stóp (109,7 m) całkowita</translation>
    </message>
    <message>
        <source>Armament:          Harpoon and Tomahawk SSMs</source>
        <translation>Uzbrojenie:                       pociski Harpoon i Tomahawk</translation>
    </message>
    <message>
        <source>Displacement:  5916 tons light, 8040 tons full load</source>
        <translation>Wyporność:          5916 t standard., 8040 t pełna</translation>
    </message>
</context>
<context>
    <name>ShipPlaceDlg</name>
    <message>
        <source>Ship Placement</source>
        <translation>Rozmieszczanie okrętów</translation>
    </message>
    <message>
        <source>(5 slots)</source>
        <translation>(5 pól)</translation>
    </message>
    <message>
        <source>(4 slots)</source>
        <translation>(4 pola)</translation>
    </message>
    <message>
        <source>(3 slots)</source>
        <translation>(3 pola)</translation>
    </message>
    <message>
        <source>(2 slots)</source>
        <translation>(2 pola)</translation>
    </message>
    <message>
        <source>Right mouse button changes direction of ship.</source>
        <translation>Prawy przycisk myszy obraca okręt.</translation>
    </message>
    <message>
        <source>Click        when finished placing ships.</source>
        <extracomment>The blue word OK is drawn over the gap of blanks.</extracomment>
        <translation>Kliknij        po rozmieszczeniu okrętów.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Random</source>
        <extracomment>Lays the ships not placed by hand at random. Its access key must differ from those of OK, Cancel and Help.</extracomment>
        <translation>&amp;Losowo</translation>
    </message>
    <message>
        <source>Placement grid</source>
        <translation>Siatka rozmieszczania</translation>
    </message>
    <message>
        <source>down</source>
        <translation>pionowo</translation>
    </message>
    <message>
        <source>across</source>
        <translation>poziomo</translation>
    </message>
    <message>
        <source>%1, %2, off the grid</source>
        <translation>%1, %2, poza siatką</translation>
    </message>
    <message>
        <source>%1, %2, at %3</source>
        <translation>%1, %2, na %3</translation>
    </message>
    <message>
        <source>%1 back on the palette</source>
        <translation>%1 z powrotem na liście</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Odrzucony: %1</translation>
    </message>
    <message>
        <source>Placed: %1</source>
        <translation>Postawiony: %1</translation>
    </message>
    <message>
        <source>Ships may not touch, not even at a corner.</source>
        <translation>Statki nie mogą się stykać, nawet rogiem.</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n slots</source>
        <translation>
            <numerusform>%1, %n pole</numerusform>
            <numerusform>%1, %n pola</numerusform>
            <numerusform>%1, %n pól</numerusform>
        </translation>
    </message>
    <message>
        <source>Click or drag a ship onto the grid below.</source>
        <translation>Kliknij lub przeciągnij okręt na siatkę poniżej.</translation>
    </message>
    <message>
        <source>Keys: 1 to 5 take a ship, arrows move it, R turns it, Enter drops it.</source>
        <extracomment>Under the placement grid. The keys are named as the help names them; 1 to 5 are the digit keys, R and Enter the keys themselves. Keep it to one line about as long as the English.</extracomment>
        <translation>Klawisze: od 1 do 5 biorą okręt, strzałki go przesuwają, R obraca, Enter stawia.</translation>
    </message>
    <message>
        <source>Not all ships have been placed!  If you choose OK, all ships will have to be placed again before playing.</source>
        <translation>Nie wszystkie okręty są rozmieszczone!  Jeśli wybierzesz OK, przed grą trzeba będzie rozmieścić je od nowa.</translation>
    </message>
</context>
<context>
    <name>Ships</name>
    <message>
        <source>Carrier</source>
        <translation>Lotniskowiec</translation>
    </message>
    <message>
        <source>Battleship</source>
        <translation>Pancernik</translation>
    </message>
    <message>
        <source>Cruiser</source>
        <translation>Krążownik</translation>
    </message>
    <message>
        <source>Submarine</source>
        <translation>Okręt podwodny</translation>
    </message>
    <message>
        <source>Destroyer</source>
        <translation>Niszczyciel</translation>
    </message>
</context>
<context>
    <name>ShotWords</name>
    <message>
        <source>Miss.</source>
        <translation>Pudło.</translation>
    </message>
    <message>
        <source>Hit.</source>
        <translation>Trafiony.</translation>
    </message>
    <message>
        <source>%1 misses at %2.</source>
        <translation>%1 pudłuje na %2.</translation>
    </message>
    <message>
        <source>%1 hits your %2 at %3.</source>
        <translation>%1 trafia twój %2 na %3.</translation>
    </message>
    <message>
        <source>%1 sinks your %2 at %3.</source>
        <translation>%1 zatapia twój %2 na %3.</translation>
    </message>
    <message>
        <source>%1 sunk!</source>
        <extracomment>The player&apos;s own shot sank the enemy&apos;s ship %1, told as briefly as &quot;Hit.&quot;: the opponent&apos;s shots are told with their name and &quot;your&quot;, so this needs neither.</extracomment>
        <translation>%1 zatopiony!</translation>
    </message>
</context>
<context>
    <name>SoundDialog</name>
    <message>
        <source>Sounds</source>
        <translation>Dźwięki</translation>
    </message>
    <message>
        <source>Sound Features</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Sound On</source>
        <translation>Dźwięk wł.</translation>
    </message>
    <message>
        <source>Sound Off</source>
        <translation>Dźwięk wył.</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Styl</translation>
    </message>
    <message>
        <source>Crazy</source>
        <translation>Szalony</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standardowy</translation>
    </message>
</context>
<context>
    <name>TargetGrid</name>
    <message>
        <source>Target grid</source>
        <translation>Siatka celów</translation>
    </message>
    <message>
        <source>miss</source>
        <translation>pudło</translation>
    </message>
    <message>
        <source>ship not found</source>
        <translation>okręt nieodnaleziony</translation>
    </message>
    <message>
        <source>not fired</source>
        <translation>nieostrzelane</translation>
    </message>
    <message>
        <source>hit</source>
        <translation>trafiony</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Your shots at the opponent&apos;s fleet. The arrow keys aim, Enter fires, H reads your fleet.</source>
        <translation>Twoje strzały we flotę przeciwnika. Strzałki celują, Enter strzela, H odczytuje twoją flotę.</translation>
    </message>
    <message>
        <source>%1 was fired at before.</source>
        <translation>W %1 już strzelano.</translation>
    </message>
</context>
<context>
    <name>TechNoteDlg</name>
    <message>
        <source>DAMAGE</source>
        <translation>SZKODY</translation>
    </message>
</context>
</TS>
