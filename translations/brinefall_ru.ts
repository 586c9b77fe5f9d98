<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>There Is No Substitute.</source>
        <translation>Ему нет замены.</translation>
    </message>
    <message>
        <source>Written in C++ with Qt 6</source>
        <translation>Написано на C++ с Qt 6</translation>
    </message>
    <message>
        <source>Clips made with FFmpeg</source>
        <translation>Ролики сделаны с FFmpeg</translation>
    </message>
    <message>
        <source>Designed, drawn and voiced by the Brinefall Sea developers</source>
        <translation>Придумали, нарисовали и озвучили разработчики Brinefall Sea</translation>
    </message>
    <message>
        <source>Sound: SDL2_mixer, SoX, Flite</source>
        <translation>Звук: SDL2_mixer, SoX, Flite</translation>
    </message>
</context>
<context>
    <name>Battle</name>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <translation>Вы уверены, что хотите начать новую игру?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Вы уверены, что хотите выйти?</translation>
    </message>
    <message>
        <source>Brinefall Sea...</source>
        <translation>Brinefall Sea...</translation>
    </message>
    <message>
        <source>It&apos;s %1&apos;s turn.</source>
        <translation>Ход: %1.</translation>
    </message>
    <message>
        <source>Select your target.</source>
        <translation>Выберите цель.</translation>
    </message>
    <message>
        <source>You missed.</source>
        <translation>Мимо.</translation>
    </message>
    <message>
        <source>It&apos;s a hit!</source>
        <translation>Попадание!</translation>
    </message>
    <message>
        <source>You&apos;ve sunk a ship!</source>
        <translation>Корабль потоплен!</translation>
    </message>
    <message>
        <source>%1 missed.</source>
        <translation>%1 промахивается.</translation>
    </message>
    <message>
        <source>%1 hits a ship!</source>
        <translation>%1: попадание!</translation>
    </message>
    <message>
        <source>%1 sunk a ship!</source>
        <translation>%1 топит корабль!</translation>
    </message>
    <message>
        <source>Congratulations!  You win!!!</source>
        <translation>Поздравляем!  Вы победили!!!</translation>
    </message>
    <message>
        <source>You die a pitiful death.</source>
        <translation>Вы гибнете жалкой смертью.</translation>
    </message>
    <message>
        <source>The enemy&apos;s Carrier is sunk.</source>
        <translation>Вражеский авианосец потоплен.</translation>
    </message>
    <message>
        <source>The enemy&apos;s BattleShip is sunk.</source>
        <translation>Вражеский линкор потоплен.</translation>
    </message>
    <message>
        <source>The enemy&apos;s Cruiser is sunk.</source>
        <translation>Вражеский крейсер потоплен.</translation>
    </message>
    <message>
        <source>The enemy&apos;s Submarine is sunk.</source>
        <translation>Вражеская подлодка потоплена.</translation>
    </message>
    <message>
        <source>The enemy&apos;s Destroyer is sunk.</source>
        <translation>Вражеский эсминец потоплен.</translation>
    </message>
    <message>
        <source>Your Carrier is sunk.</source>
        <translation>Ваш авианосец потоплен.</translation>
    </message>
    <message>
        <source>Your BattleShip is sunk.</source>
        <translation>Ваш линкор потоплен.</translation>
    </message>
    <message>
        <source>Your Cruiser is sunk.</source>
        <translation>Ваш крейсер потоплен.</translation>
    </message>
    <message>
        <source>Your Submarine is sunk.</source>
        <translation>Ваша подлодка потоплена.</translation>
    </message>
    <message>
        <source>Your Destroyer is sunk.</source>
        <translation>Ваш эсминец потоплен.</translation>
    </message>
    <message>
        <source>A game was left unfinished. Do you want to go on with it?</source>
        <translation>Игра осталась незаконченной. Продолжить её?</translation>
    </message>
</context>
<context>
    <name>Countries</name>
    <message>
        <source>US</source>
        <translation>США</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Австралия</translation>
    </message>
    <message>
        <source>Britain</source>
        <translation>Британия</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Канада</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Китай</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>Куба</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>Сальвадор</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Франция</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Германия</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>Гватемала</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>Ирак</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Япония</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Соединённые Штаты</translation>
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
        <translation>Морской бой</translation>
    </message>
    <message>
        <source>Sink the computer&apos;s fleet before it sinks yours</source>
        <translation>Потопите флот компьютера раньше, чем он потопит ваш</translation>
    </message>
    <message>
        <source>naval;sea;ships;fleet;battle;strategy;</source>
        <extracomment>Words the desktop&apos;s search finds the game by, each followed by a semicolon.</extracomment>
        <translation>морской бой;море;корабли;флот;битва;стратегия;</translation>
    </message>
    <message>
        <source>Naval battle against a computer opponent</source>
        <translation>Морской бой против компьютера</translation>
    </message>
    <message>
        <source>Player profiles with a country to defend and a naval rank that rises with quick wins</source>
        <translation>Профили игроков со страной, которую надо защищать, и воинским званием, которое растёт с быстрыми победами</translation>
    </message>
    <message>
        <source>A table of the ten best wins</source>
        <translation>Таблица десяти лучших побед</translation>
    </message>
    <message>
        <source>Technical notes on every ship of the fleet</source>
        <translation>Технические данные каждого корабля флота</translation>
    </message>
    <message>
        <source>The first release of the game, in English, German, French, Spanish, Italian, Brazilian Portuguese, Dutch, Polish, Russian, Japanese and Simplified Chinese.</source>
        <translation>Первый выпуск игры, на английском, немецком, французском, испанском, итальянском, бразильском португальском, нидерландском, польском, русском, японском и упрощённом китайском.</translation>
    </message>
    <message>
        <source>Brinefall Sea is a single-player naval battle game. Place your fleet of five ships by drag and drop, then trade shots with a computer opponent that plays at one of six levels, while two cartoon officers react to every hit, miss and sinking.</source>
        <translation>Brinefall Sea — игра «морской бой» для одного игрока. Расставьте флот из пяти кораблей перетаскиванием мышью, затем обменивайтесь выстрелами с компьютером, который играет на одном из шести уровней, а два мультяшных офицера откликаются на каждое попадание, промах и потопление.</translation>
    </message>
    <message>
        <source>Six levels, from an easy-going opponent to a fair but merciless admiral</source>
        <translation>Шесть уровней: от добродушного противника до честного, но беспощадного адмирала</translation>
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
        <translation>От&amp;мена</translation>
    </message>
</context>
<context>
    <name>DifficultyDlg</name>
    <message>
        <source>   &quot;Blessed are the meek...&quot;   (Easy)</source>
        <translation>   «Блаженны кроткие...»   (Лёгкий)</translation>
    </message>
    <message>
        <source>   &quot;No Fear...&quot;  (Intermediate)</source>
        <translation>   «Без страха...»  (Средний)</translation>
    </message>
    <message>
        <source>   &quot;Know Fear...&quot;  (Difficult)</source>
        <translation>   «Бойся...»  (Трудный)</translation>
    </message>
    <message>
        <source>   &quot;Nowhere near fair...&quot;  (Most Difficult)</source>
        <translation>   «Вовсе не честно...»  (Самый трудный)</translation>
    </message>
    <message>
        <source>About to Start Game...</source>
        <translation>Игра начинается...</translation>
    </message>
    <message>
        <source>Computer Difficulty Level</source>
        <translation>Уровень компьютера</translation>
    </message>
    <message>
        <source>Would you like to go first?</source>
        <translation>Стреляете первым?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>   &quot;Fair, but merciless...&quot;  (Expert, plays fair)</source>
        <translation>   «Честно, но беспощадно...»  (Мастер, честно)</translation>
    </message>
    <message>
        <source>   &quot;I have studied you...&quot;  (Strongest fair level)</source>
        <translation>   «Я изучил вас...»  (Сильнейший честный)</translation>
    </message>
</context>
<context>
    <name>Discovery</name>
    <message>
        <source>Games on the local network cannot be listed: the system&apos;s message bus is not running.</source>
        <translation>Невозможно показать игры в локальной сети: системная шина сообщений не запущена.</translation>
    </message>
    <message>
        <source>Games on the local network cannot be listed: Avahi, the service that finds them, is not running.</source>
        <translation>Невозможно показать игры в локальной сети: служба Avahi, которая их находит, не запущена.</translation>
    </message>
    <message>
        <source>The game could not be published on the local network: %1</source>
        <translation>Не удалось объявить игру в локальной сети: %1</translation>
    </message>
    <message>
        <source>Games on the local network cannot be listed: %1</source>
        <translation>Невозможно показать игры в локальной сети: %1</translation>
    </message>
    <message>
        <source>The game is not announced on the local network: the system&apos;s message bus is not running.</source>
        <translation>Игра не объявлена в локальной сети: системная шина сообщений не запущена.</translation>
    </message>
    <message>
        <source>The game is not announced on the local network: Avahi, the service that announces it, is not running.</source>
        <translation>Игра не объявлена в локальной сети: служба Avahi, которая её объявляет, не запущена.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>the file does not exist</source>
        <translation>файл не существует</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>это папка, а не файл</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message numerus="yes">
        <source>the file is cut short: %1 of its %n bytes</source>
        <translation>
            <numerusform>файл обрезан: %1 из %n байта</numerusform>
            <numerusform>файл обрезан: %1 из %n байт</numerusform>
            <numerusform>файл обрезан: %1 из %n байт</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FirstTurnDlg</name>
    <message>
        <source>About to Start Game...</source>
        <translation>Игра начинается...</translation>
    </message>
    <message>
        <source>Would you like to go first?</source>
        <translation>Стреляете первым?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>Fair &amp;draw</source>
        <translation>&amp;Честный жребий</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Yes: you fire first. No: %1 does. Fair draw: chance decides, and neither computer can steer it.</source>
        <translation>Да: вы стреляете первым. Нет: первым стреляет %1. Честный жребий: решает случай, и ни один компьютер не может на него повлиять.</translation>
    </message>
</context>
<context>
    <name>FlagForm</name>
    <message>
        <source>Australia</source>
        <translation>Австралия</translation>
    </message>
    <message>
        <source>Britain</source>
        <translation>Британия</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Канада</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Китай</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>Куба</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>Сальвадор</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Франция</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Германия</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>Гватемала</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>Ирак</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Япония</translation>
    </message>
    <message>
        <source>USA</source>
        <translation>США</translation>
    </message>
    <message>
        <source>Choose your opponent&apos;s country.</source>
        <translation>Выберите страну противника.</translation>
    </message>
    <message>
        <source>Countries</source>
        <translation>Страны</translation>
    </message>
    <message>
        <source>Choose a country to defend.</source>
        <translation>Выберите страну, которую будете защищать.</translation>
    </message>
    <message>
        <source>Your country: %1.</source>
        <translation>Ваша страна: %1.</translation>
    </message>
    <message>
        <source>Your opponent&apos;s country: %1.</source>
        <translation>Страна противника: %1.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Brinefall Sea Help</source>
        <translation>Справка Brinefall Sea</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;contents&quot;&gt;Brinefall Sea Help&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;contents&quot;&gt;Справка Brinefall Sea&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Brinefall Sea is a naval battle for one player. You and the computer each hide a fleet of five ships on a board of 10 by 10 squares and take turns firing one shot at a time. The first side to sink the whole enemy fleet wins. There Is No Substitute.</source>
        <translation>Brinefall Sea — морской бой для одного игрока. Вы и компьютер прячете по флоту из пяти кораблей на поле 10 на 10 клеток и стреляете по очереди, по одному выстрелу. Побеждает тот, кто первым потопит весь флот противника. Ему нет замены.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#main&quot;&gt;The main window and how to play&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#main&quot;&gt;Главное окно и как играть&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#players&quot;&gt;Choosing and managing players&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#players&quot;&gt;Выбор игроков и управление ими&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#placement&quot;&gt;Placing your ships&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#placement&quot;&gt;Расстановка кораблей&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#start&quot;&gt;The difficulty levels and the first shot&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#start&quot;&gt;Уровни сложности и первый выстрел&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#scores&quot;&gt;High scores&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#scores&quot;&gt;Рекорды&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#keys&quot;&gt;Playing from the keyboard&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#keys&quot;&gt;Игра с клавиатуры&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;main&quot;&gt;The main window and how to play&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;main&quot;&gt;Главное окно и как играть&lt;/a&gt;</translation>
    </message>
    <message>
        <source>To start, choose &lt;b&gt;Game &amp;gt; New&lt;/b&gt; or press the &lt;b&gt;New Game&lt;/b&gt; button (the first of the four buttons at the bottom). The game then takes you through a few steps: choosing a player (once each time the program starts), choosing the countries, placing your ships and choosing the level. When your fleet is complete a bugle sounds, the two boards are drawn and the battle begins.</source>
        <translation>Чтобы начать, выберите &lt;b&gt;Игра &amp;gt; Новая&lt;/b&gt; или нажмите кнопку &lt;b&gt;Новая игра&lt;/b&gt; (первую из четырёх кнопок внизу). Затем игра проведёт вас через несколько шагов: выбор игрока (один раз за каждый запуск программы), выбор стран, расстановка кораблей и выбор уровня. Когда флот готов, звучит горн, рисуются оба поля и начинается бой.</translation>
    </message>
    <message>
        <source>The boards</source>
        <translation>Поля</translation>
    </message>
    <message>
        <source>The flat grid at the top is the enemy&apos;s water: this is where you fire. Your own fleet lies on the board drawn in perspective below it, so you can watch the computer&apos;s shots land. Your name, country and flag stand on the left, your opponent&apos;s on the right.</source>
        <translation>Плоская сетка вверху — это воды противника: сюда вы стреляете. Ваш флот стоит на поле, нарисованном ниже в перспективе, чтобы вы видели, куда падают снаряды компьютера. Ваше имя, страна и флаг слева, противника — справа.</translation>
    </message>
    <message>
        <source>Firing</source>
        <translation>Стрельба</translation>
    </message>
    <message>
        <source>When it is your turn, the message box says &lt;i&gt;Select your target.&lt;/i&gt; and the mouse pointer turns into a gun sight over the enemy grid. Click a square to fire at it. On the enemy grid a miss is marked with blue rings, the splash of your shell seen from above, and a hit with a red and yellow burst. A square you have already fired at cannot be fired at again: the game beeps and it is still your turn. While the pointer is an arrow or an hourglass it is not your turn, and clicks on the grid do nothing.</source>
        <translation>Когда ваш ход, в окне сообщений написано &lt;i&gt;Выберите цель.&lt;/i&gt;, а указатель над сеткой противника становится прицелом. Щёлкните клетку, чтобы выстрелить в неё. На сетке противника промах отмечен синими кольцами — всплеском вашего снаряда, видным сверху, — а попадание красно-жёлтым взрывом. В клетку, по которой вы уже стреляли, выстрелить снова нельзя: игра пищит, и ход остаётся за вами. Пока указатель — стрелка или песочные часы, ход не ваш, и щелчки по сетке ничего не делают.</translation>
    </message>
    <message>
        <source>Turns alternate strictly: a hit does not earn another shot. The computer fires at your board after each of your shots, and the message box tells you what happened. On your own board a white splash on the water marks the computer&apos;s miss, and fire and smoke its hit. When a ship of yours is sunk it bursts apart and only dark, burning wreckage stays where it lay.</source>
        <translation>Ходы строго чередуются: попадание не даёт лишнего выстрела. Компьютер стреляет по вашему полю после каждого вашего выстрела, а окно сообщений рассказывает, что произошло. На вашем поле белый всплеск на воде отмечает промах компьютера, а огонь и дым — его попадание. Когда ваш корабль потоплен, он разлетается на части, и на его месте остаются лишь тёмные горящие обломки.</translation>
    </message>
    <message>
        <source>The characters</source>
        <translation>Персонажи</translation>
    </message>
    <message>
        <source>Your officer stands at the bottom left, the enemy admiral at the bottom right. They blink and look around while they wait and react to every hit and sinking. Their reactions take a moment; the next turn begins when the reaction has finished. To play faster, switch the reactions off with &lt;b&gt;Options &amp;gt; Animations&lt;/b&gt;.</source>
        <translation>Ваш офицер стоит внизу слева, адмирал противника — внизу справа. Пока они ждут, они моргают и оглядываются, а на каждое попадание и потопление реагируют. Их реакции занимают немного времени; следующий ход начинается, когда реакция закончится. Чтобы играть быстрее, отключите реакции в &lt;b&gt;Настройки &amp;gt; Анимация&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>The two officers speak English in every language of the game: their voices belong to them, like their faces, and tell you nothing the message box does not.</source>
        <translation>Оба офицера говорят по-английски на любом языке игры: голоса — их собственные, как и лица, и не сообщают ничего, чего не сказало бы окно сообщений.</translation>
    </message>
    <message>
        <source>The counters</source>
        <translation>Счётчики</translation>
    </message>
    <message>
        <source>Below the play area each side has four counters: &lt;b&gt;Sinks&lt;/b&gt; (enemy ships sunk), &lt;b&gt;Hits&lt;/b&gt;, &lt;b&gt;Misses&lt;/b&gt; and &lt;b&gt;Score&lt;/b&gt;. The score is the number of shots fired, hits and misses together, so a &lt;b&gt;lower score is better&lt;/b&gt;. A fleet has 17 squares, so no game can be won in fewer than 17 shots.</source>
        <translation>Под игровым полем у каждой стороны четыре счётчика: &lt;b&gt;Ко дну&lt;/b&gt; (потопленные корабли противника), &lt;b&gt;В цель&lt;/b&gt; (попадания), &lt;b&gt;Промахи&lt;/b&gt; и &lt;b&gt;Счёт&lt;/b&gt;. Счёт — это число сделанных выстрелов, попаданий и промахов вместе, поэтому &lt;b&gt;чем меньше счёт, тем лучше&lt;/b&gt;. Флот занимает 17 клеток, так что ни одну игру нельзя выиграть меньше чем за 17 выстрелов.</translation>
    </message>
    <message>
        <source>The end of a game</source>
        <translation>Конец игры</translation>
    </message>
    <message>
        <source>When one fleet is sunk, the loser&apos;s character screams and explodes and GAME OVER appears. If you lost (with sound on), the enemy ships you did not find are shown in green. If you won in fewer than 40 shots you are promoted by one rank (see &lt;a href=&quot;#players&quot;&gt;players&lt;/a&gt;), and a good score enters the &lt;a href=&quot;#scores&quot;&gt;high score table&lt;/a&gt;. &lt;b&gt;New Game&lt;/b&gt; then starts the next game against the same opponent: you go straight to placing your ships.</source>
        <translation>Когда флот потоплен, персонаж проигравшего кричит и взрывается, и появляется КОНЕЦ ИГРЫ. Если вы проиграли (со звуком), ненайденные корабли противника показываются зелёным. Если вы победили меньше чем за 40 выстрелов, вас повышают на одно звание (см. &lt;a href=&quot;#players&quot;&gt;игроки&lt;/a&gt;), а хороший счёт попадает в &lt;a href=&quot;#scores&quot;&gt;таблицу рекордов&lt;/a&gt;. &lt;b&gt;Новая игра&lt;/b&gt; затем начинает следующую игру против того же противника: вы сразу переходите к расстановке кораблей.</translation>
    </message>
    <message>
        <source>Menus and buttons</source>
        <translation>Меню и кнопки</translation>
    </message>
    <message>
        <source>&lt;b&gt;Game &amp;gt; New&lt;/b&gt;, &lt;b&gt;New Game&lt;/b&gt; button</source>
        <translation>&lt;b&gt;Игра &amp;gt; Новая&lt;/b&gt;, кнопка &lt;b&gt;Новая игра&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Starts a new game. During a game it asks first, because the game in progress is given up.</source>
        <translation>Начинает новую игру. Во время игры сначала спрашивает, потому что текущая игра будет брошена.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Game &amp;gt; New Player...&lt;/b&gt;</source>
        <translation>&lt;b&gt;Игра &amp;gt; Новый игрок...&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Starts a new game with another player: the Players dialog opens.</source>
        <translation>Начинает новую игру с другим игроком: открывается окно «Игроки».</translation>
    </message>
    <message>
        <source>&lt;b&gt;Game &amp;gt; Exit&lt;/b&gt;, &lt;b&gt;Exit&lt;/b&gt; button</source>
        <translation>&lt;b&gt;Игра &amp;gt; Выход&lt;/b&gt;, кнопка &lt;b&gt;Выход&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Ends the program; during a game it asks first.</source>
        <translation>Закрывает программу; во время игры сначала спрашивает.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;gt; Sound...&lt;/b&gt;</source>
        <translation>&lt;b&gt;Настройки &amp;gt; Звук...&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Switches sound on or off and chooses the &lt;i&gt;Standard&lt;/i&gt; or the sillier &lt;i&gt;Crazy&lt;/i&gt; set of sounds. The choice takes effect at once.</source>
        <translation>Включает или выключает звук и выбирает набор звуков &lt;i&gt;Обычный&lt;/i&gt; или более дурашливый &lt;i&gt;Чудной&lt;/i&gt;. Выбор действует сразу.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;gt; Animations&lt;/b&gt;</source>
        <translation>&lt;b&gt;Настройки &amp;gt; Анимация&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Switches the characters&apos; reactions on (checked) or off.</source>
        <translation>Включает (отмечено) или выключает реакции персонажей.</translation>
    </message>
    <message>
        <source>&lt;b&gt;View &amp;gt; Player Profile&lt;/b&gt;, &lt;b&gt;Player Profile&lt;/b&gt; button</source>
        <translation>&lt;b&gt;Вид &amp;gt; Профиль игрока&lt;/b&gt;, кнопка &lt;b&gt;Профиль игрока&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Shows your name, country, flag and rank (available once the first game has started).</source>
        <translation>Показывает ваше имя, страну, флаг и звание (доступно, как только началась первая игра).</translation>
    </message>
    <message>
        <source>&lt;b&gt;View &amp;gt; High Scores&lt;/b&gt;</source>
        <translation>&lt;b&gt;Вид &amp;gt; Рекорды&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Shows the &lt;a href=&quot;#scores&quot;&gt;high score table&lt;/a&gt;.</source>
        <translation>Показывает &lt;a href=&quot;#scores&quot;&gt;таблицу рекордов&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Technical Notes&lt;/b&gt;</source>
        <translation>&lt;b&gt;ТТХ&lt;/b&gt;</translation>
    </message>
    <message>
        <source>One page per ship kind: a film of the ship, its specifications, your flag, and a DAMAGE gauge that shows how badly your ship of that kind has been hit in this game. With sound on the gauge counts up with a beep per step and the film plays first; then the lines of the ship&apos;s particulars light up one after another until you press OK. With sound off the page shows a still picture of the ship and the lines light up at once.</source>
        <translation>По странице на каждый тип корабля: ролик с кораблём, его характеристики, ваш флаг и шкала УРОНА, показывающая, насколько сильно ваш корабль этого типа пострадал в этой игре. Со звуком шкала растёт с писком на каждом шаге и сначала идёт ролик; затем строки с данными корабля загораются одна за другой, пока вы не нажмёте OK. Без звука страница показывает неподвижный снимок корабля, и строки загораются сразу.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help &amp;gt; Contents&lt;/b&gt;, &lt;b&gt;Help&lt;/b&gt; button</source>
        <translation>&lt;b&gt;Справка &amp;gt; Содержание&lt;/b&gt;, кнопка &lt;b&gt;Справка&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Opens this help.</source>
        <translation>Открывает эту справку.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help &amp;gt; About...&lt;/b&gt;</source>
        <translation>&lt;b&gt;Справка &amp;gt; О программе...&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Shows the version and the credits.</source>
        <translation>Показывает версию и авторов.</translation>
    </message>
    <message>
        <source>Settings such as sound, animations and the level are not saved: each run starts with sound on, the Standard sounds, animations on and the Intermediate level.</source>
        <translation>Настройки — звук, анимация и уровень — не сохраняются: каждый запуск начинается со звуком, обычными звуками, анимацией и средним уровнем.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;players&quot;&gt;Choosing and managing players&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;players&quot;&gt;Выбор игроков и управление ими&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The game remembers its players from one run to the next: for each one a name, the country that the player defends and a naval rank. The &lt;b&gt;Players&lt;/b&gt; dialog opens when you start the first game of a run, or when you choose &lt;b&gt;Game &amp;gt; New Player...&lt;/b&gt;.</source>
        <translation>Игра помнит своих игроков от запуска к запуску: для каждого имя, страну, которую он защищает, и воинское звание. Окно &lt;b&gt;Игроки&lt;/b&gt; открывается, когда вы начинаете первую игру после запуска или выбираете &lt;b&gt;Игра &amp;gt; Новый игрок...&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Choosing a player</source>
        <translation>Выбор игрока</translation>
    </message>
    <message>
        <source>The list shows every player with name, rank and country. Select a player and press &lt;b&gt;OK&lt;/b&gt;, or double-click the row. Then pick your opponent&apos;s country on the world map.</source>
        <translation>В списке каждый игрок показан с именем, званием и страной. Выберите игрока и нажмите &lt;b&gt;OK&lt;/b&gt; или дважды щёлкните строку. Затем выберите на карте мира страну противника.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Cancel&lt;/b&gt; closes the dialog without choosing anyone; no game starts.</source>
        <translation>&lt;b&gt;Отмена&lt;/b&gt; закрывает окно, никого не выбирая; игра не начинается.</translation>
    </message>
    <message>
        <source>A new player</source>
        <translation>Новый игрок</translation>
    </message>
    <message>
        <source>Select &lt;b&gt;New Player&lt;/b&gt; (the first row) and press &lt;b&gt;OK&lt;/b&gt;. Type your name (1 to 20 characters) and press &lt;b&gt;OK&lt;/b&gt; or Enter. On the world map, first click the country you want to defend, then the country of your opponent. The two countries must differ. Each country has its own enemy commander, whose name you will meet in the battle messages. You then go on to &lt;a href=&quot;#placement&quot;&gt;place your ships&lt;/a&gt;. A new player starts as a Cadet.</source>
        <translation>Выберите &lt;b&gt;Новый игрок&lt;/b&gt; (первую строку) и нажмите &lt;b&gt;OK&lt;/b&gt;. Введите своё имя (от 1 до 20 знаков) и нажмите &lt;b&gt;OK&lt;/b&gt; или Enter. На карте мира сначала щёлкните страну, которую хотите защищать, затем страну противника. Страны должны различаться. У каждой страны свой командующий противника, чьё имя вы встретите в сообщениях боя. Затем вы переходите к &lt;a href=&quot;#placement&quot;&gt;расстановке кораблей&lt;/a&gt;. Новый игрок начинает курсантом.</translation>
    </message>
    <message>
        <source>The new player is saved as soon as you click the country you defend. If you then close the map without choosing an opponent, the player stays in the list, and the next &lt;b&gt;New Game&lt;/b&gt; asks only for the opponent&apos;s country.</source>
        <translation>Новый игрок сохраняется, как только вы щёлкнете страну, которую защищаете. Если затем закрыть карту, не выбрав противника, игрок остаётся в списке, и следующая &lt;b&gt;Новая игра&lt;/b&gt; спросит только страну противника.</translation>
    </message>
    <message>
        <source>Removing a player</source>
        <translation>Удаление игрока</translation>
    </message>
    <message>
        <source>Select the player and press &lt;b&gt;Remove&lt;/b&gt;. After you confirm, the player is removed from the list for good.</source>
        <translation>Выберите игрока и нажмите &lt;b&gt;Удалить&lt;/b&gt;. После подтверждения игрок навсегда исчезает из списка.</translation>
    </message>
    <message>
        <source>Ranks</source>
        <translation>Звания</translation>
    </message>
    <message>
        <source>There are seven ranks, from the lowest: Cadet, Petty Officer, Ensign, Lieutenant, Lieutenant Commander, Captain and Admiral. Every game you win in fewer than 40 shots promotes you by one rank, and the new rank is saved at once. An Admiral has nowhere further to climb.</source>
        <translation>Всего семь званий, от младшего: Курсант, Старшина, Мичман, Лейтенант, Капитан-лейтенант, Капитан 1 ранга и Адмирал. Каждая игра, выигранная меньше чем за 40 выстрелов, повышает вас на одно звание, и новое звание сразу сохраняется. Адмиралу расти уже некуда.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;placement&quot;&gt;Placing your ships&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;placement&quot;&gt;Расстановка кораблей&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Before every game you place your five ships on an empty grid:</source>
        <translation>Перед каждой игрой вы расставляете пять кораблей на пустой сетке:</translation>
    </message>
    <message>
        <source>Ship</source>
        <translation>Корабль</translation>
    </message>
    <message>
        <source>Squares</source>
        <translation>Клеток</translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation>Авианосец</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Battleship</source>
        <translation>Линкор</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Cruiser</source>
        <translation>Крейсер</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Submarine</source>
        <translation>Подводная лодка</translation>
    </message>
    <message>
        <source>Destroyer</source>
        <translation>Эсминец</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Click a ship in the list on the left. It follows the mouse.</source>
        <translation>Щёлкните корабль в списке слева. Он последует за мышью.</translation>
    </message>
    <message>
        <source>Press the &lt;b&gt;right&lt;/b&gt; mouse button to turn the ship between across and up-and-down.</source>
        <translation>Нажмите &lt;b&gt;правую&lt;/b&gt; кнопку мыши, чтобы повернуть корабль горизонтально или вертикально.</translation>
    </message>
    <message>
        <source>Click on the grid to drop it. The ship&apos;s top-left corner snaps to the grid corner nearest the pointer. A ship that would stick out of the grid or lie over another ship is refused with a beep and stays on the mouse: move it and click again.</source>
        <translation>Щёлкните по сетке, чтобы поставить его. Левый верхний угол корабля притягивается к ближайшему к указателю углу сетки. Корабль, который вышел бы за сетку или лёг бы на другой корабль, отвергается с писком и остаётся на мыши: сдвиньте его и щёлкните снова.</translation>
    </message>
    <message>
        <source>To move a ship that is already on the grid, click its picture in the list again: it leaves the grid and follows the mouse, lying across again. Ships may touch each other.</source>
        <translation>Чтобы передвинуть корабль, уже стоящий на сетке, снова щёлкните его картинку в списке: он уходит с сетки и следует за мышью, снова горизонтально. Корабли могут касаться друг друга.</translation>
    </message>
    <message>
        <source>When all five ships are placed, press &lt;b&gt;OK&lt;/b&gt;. If some are still missing the game warns you: &lt;b&gt;OK&lt;/b&gt; in the warning leaves without a game, &lt;b&gt;Cancel&lt;/b&gt; lets you go on placing. &lt;b&gt;Cancel&lt;/b&gt; in the placement dialog gives up the game.</source>
        <translation>Когда все пять кораблей расставлены, нажмите &lt;b&gt;OK&lt;/b&gt;. Если каких-то не хватает, игра предупредит: &lt;b&gt;OK&lt;/b&gt; в предупреждении выходит без игры, &lt;b&gt;Отмена&lt;/b&gt; позволяет продолжить расстановку. &lt;b&gt;Отмена&lt;/b&gt; в окне расстановки отменяет игру.</translation>
    </message>
    <message>
        <source>Next comes the choice of the &lt;a href=&quot;#start&quot;&gt;level and the first shot&lt;/a&gt;.</source>
        <translation>Затем следует выбор &lt;a href=&quot;#start&quot;&gt;уровня и первого выстрела&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;start&quot;&gt;The difficulty levels and the first shot&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;start&quot;&gt;Уровни сложности и первый выстрел&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Just before the battle the game asks how hard the computer should play:</source>
        <translation>Прямо перед боем игра спрашивает, насколько сильно должен играть компьютер:</translation>
    </message>
    <message>
        <source>&lt;b&gt;&quot;Blessed are the meek...&quot;&lt;/b&gt; (Easy)</source>
        <translation>&lt;b&gt;«Блаженны кроткие...»&lt;/b&gt; (Лёгкий)</translation>
    </message>
    <message>
        <source>The computer fires at random squares and does not follow up its hits.</source>
        <translation>Компьютер стреляет по случайным клеткам и не добивает подбитые корабли.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&quot;No Fear...&quot;&lt;/b&gt; (Intermediate)</source>
        <translation>&lt;b&gt;«Без страха...»&lt;/b&gt; (Средний)</translation>
    </message>
    <message>
        <source>After a hit the computer tries the neighbouring squares and follows the line of hits until the ship sinks. This is the level at start.</source>
        <translation>После попадания компьютер пробует соседние клетки и идёт вдоль линии попаданий, пока корабль не утонет. Этот уровень стоит при запуске.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&quot;Know Fear...&quot;&lt;/b&gt; (Difficult)</source>
        <translation>&lt;b&gt;«Бойся...»&lt;/b&gt; (Трудный)</translation>
    </message>
    <message>
        <source>As Intermediate, but the computer searches the board systematically, zone by zone, and then aims at the widest stretches of open water.</source>
        <translation>Как Средний, но компьютер методично прочёсывает поле, зона за зоной, а затем бьёт по самым широким участкам свободной воды.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&quot;Nowhere near fair...&quot;&lt;/b&gt; (Most Difficult)</source>
        <translation>&lt;b&gt;«Вовсе не честно...»&lt;/b&gt; (Самый трудный)</translation>
    </message>
    <message>
        <source>As Difficult, and every few turns the computer cheats: it fires at a square that it knows holds one of your ships.</source>
        <translation>Как Трудный, и каждые несколько ходов компьютер жульничает: стреляет в клетку, про которую знает, что там стоит ваш корабль.</translation>
    </message>
    <message>
        <source>Then answer &lt;i&gt;Would you like to go first?&lt;/i&gt;: &lt;b&gt;Yes&lt;/b&gt; and you fire the first shot, &lt;b&gt;No&lt;/b&gt; and the computer does. Either way the game starts.</source>
        <translation>Затем ответьте на вопрос &lt;i&gt;Стреляете первым?&lt;/i&gt;: &lt;b&gt;Да&lt;/b&gt; — и первый выстрел ваш, &lt;b&gt;Нет&lt;/b&gt; — и первым стреляет компьютер. В любом случае игра начинается.</translation>
    </message>
    <message>
        <source>A level takes effect as soon as you click it, and it stays selected for the following games until you change it. Closing this dialog with its close box keeps the previous choice of who fires first, and the game starts all the same.</source>
        <translation>Уровень действует, как только вы его щёлкнете, и остаётся выбранным в следующих играх, пока вы его не смените. Если закрыть это окно кнопкой закрытия, сохранится прежний выбор, кто стреляет первым, и игра всё равно начнётся.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;scores&quot;&gt;High scores&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;scores&quot;&gt;Рекорды&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The game keeps the ten best wins. A score is the number of shots you needed to win, so the &lt;b&gt;fewest shots&lt;/b&gt; stand at the top. When two scores are equal, the more recent one stands first.</source>
        <translation>Игра хранит десять лучших побед. Счёт — это число выстрелов, которое понадобилось вам для победы, поэтому &lt;b&gt;меньше всего выстрелов&lt;/b&gt; стоит наверху. При равном счёте выше стоит более поздний.</translation>
    </message>
    <message>
        <source>After every game you win, your score is offered to the table. If it gets in, the game says &lt;i&gt;You made a new high score!&lt;/i&gt; and shows the table. With ten entries, a new entry pushes the last one out; a score worse than all ten does not get in.</source>
        <translation>После каждой выигранной игры ваш счёт предлагается таблице. Если он в неё попадает, игра говорит &lt;i&gt;Новый рекорд!&lt;/i&gt; и показывает таблицу. При десяти записях новая вытесняет последнюю; счёт хуже всех десяти в таблицу не попадает.</translation>
    </message>
    <message>
        <source>You can look at the table at any time with &lt;b&gt;View &amp;gt; High Scores&lt;/b&gt;. Each row shows the place, the score, the player&apos;s name and country.</source>
        <translation>Таблицу можно посмотреть в любой момент через &lt;b&gt;Вид &amp;gt; Рекорды&lt;/b&gt;. В каждой строке место, счёт, имя и страна игрока.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#contents&quot;&gt;Back to the contents&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#contents&quot;&gt;Назад к содержанию&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;keys&quot;&gt;Playing from the keyboard&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;keys&quot;&gt;Игра с клавиатуры&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Every move of the game can be made with the keys alone.</source>
        <translation>Любой ход в игре можно сделать одной клавиатурой.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Arrow keys&lt;/b&gt;</source>
        <translation>&lt;b&gt;Стрелки&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Show a yellow frame on the enemy grid, then move it one square at a time. It first appears on the top-left square, or on the square you last fired at in this game, and it stops at the grid&apos;s edges.</source>
        <translation>Показывают жёлтую рамку на сетке противника, а затем двигают её на одну клетку. Сначала она появляется в левой верхней клетке или в клетке, по которой вы стреляли последней в этой игре, и останавливается у краёв сетки.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enter&lt;/b&gt; or &lt;b&gt;Space&lt;/b&gt;</source>
        <translation>&lt;b&gt;Enter&lt;/b&gt; или &lt;b&gt;Пробел&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Fire at the framed square, just as a click on it would: only when it is your turn, and a square already fired at only beeps.</source>
        <translation>Стреляют в клетку в рамке, как щелчок по ней: только когда ваш ход, а по уже обстрелянной клетке только пищат.</translation>
    </message>
    <message>
        <source>Moving the mouse over the grid takes the frame away; the next arrow key brings it back. Between games the arrow keys and Space work the buttons as usual.</source>
        <translation>Движение мыши над сеткой убирает рамку; следующая стрелка возвращает её. Между играми стрелки и Пробел работают с кнопками как обычно.</translation>
    </message>
    <message>
        <source>Hold &lt;b&gt;Alt&lt;/b&gt; and press a menu&apos;s underlined letter to open it (&lt;b&gt;Alt+G&lt;/b&gt; Game, &lt;b&gt;Alt+O&lt;/b&gt; Options, &lt;b&gt;Alt+V&lt;/b&gt; View, &lt;b&gt;Alt+T&lt;/b&gt; Technical Notes, &lt;b&gt;Alt+H&lt;/b&gt; Help), then press an item&apos;s underlined letter, or choose it with the arrow keys and Enter. &lt;b&gt;Tab&lt;/b&gt; moves between the four buttons.</source>
        <translation>Удерживая &lt;b&gt;Alt&lt;/b&gt;, нажмите подчёркнутую букву меню, чтобы открыть его (&lt;b&gt;Alt+И&lt;/b&gt; Игра, &lt;b&gt;Alt+Н&lt;/b&gt; Настройки, &lt;b&gt;Alt+В&lt;/b&gt; Вид, &lt;b&gt;Alt+Т&lt;/b&gt; ТТХ, &lt;b&gt;Alt+С&lt;/b&gt; Справка), затем подчёркнутую букву пункта или выберите его стрелками и Enter. &lt;b&gt;Tab&lt;/b&gt; переходит между четырьмя кнопками.</translation>
    </message>
    <message>
        <source>Placing your ships</source>
        <translation>Расстановка кораблей</translation>
    </message>
    <message>
        <source>&lt;b&gt;1&lt;/b&gt; to &lt;b&gt;5&lt;/b&gt;, or &lt;b&gt;C&lt;/b&gt;, &lt;b&gt;B&lt;/b&gt;, &lt;b&gt;R&lt;/b&gt;, &lt;b&gt;S&lt;/b&gt;, &lt;b&gt;D&lt;/b&gt;</source>
        <translation>&lt;b&gt;1&lt;/b&gt;–&lt;b&gt;5&lt;/b&gt; или &lt;b&gt;C&lt;/b&gt;, &lt;b&gt;B&lt;/b&gt;, &lt;b&gt;R&lt;/b&gt;, &lt;b&gt;S&lt;/b&gt;, &lt;b&gt;D&lt;/b&gt; (латинские)</translation>
    </message>
    <message>
        <source>Pick up the Carrier, Battleship, Cruiser, Submarine or Destroyer. A ship already on the grid comes up where it lay; another one comes up where you last held a ship with the keys (the top-left square at first).</source>
        <translation>Берут авианосец, линкор, крейсер, подводную лодку или эсминец (C, B, R, S, D — по английским названиям). Корабль, уже стоящий на сетке, поднимается там, где стоял; другой появляется там, где вы в последний раз держали корабль клавишами (сначала в левой верхней клетке).</translation>
    </message>
    <message>
        <source>Move the ship one square, up to the grid&apos;s edges.</source>
        <translation>Двигают корабль на одну клетку, до краёв сетки.</translation>
    </message>
    <message>
        <source>&lt;b&gt;R&lt;/b&gt; or the &lt;b&gt;menu key&lt;/b&gt;</source>
        <translation>&lt;b&gt;R&lt;/b&gt; или &lt;b&gt;клавиша меню&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Turn the ship you hold. (With no ship held, R picks up the Cruiser.)</source>
        <translation>Поворачивают корабль, который вы держите. (Без корабля R берёт крейсер.)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enter&lt;/b&gt;</source>
        <translation>&lt;b&gt;Enter&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Drop the ship. A ship that would stick out or lie over another one is refused with a beep and stays with you. With no ship held, Enter is &lt;b&gt;OK&lt;/b&gt;.</source>
        <translation>Ставит корабль. Корабль, который вышел бы за сетку или лёг бы на другой, отвергается с писком и остаётся у вас. Без корабля Enter — это &lt;b&gt;OK&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Escape&lt;/b&gt;</source>
        <translation>&lt;b&gt;Escape&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Put the ship you hold back in the list. With no ship held, Escape is &lt;b&gt;Cancel&lt;/b&gt;.</source>
        <translation>Возвращает корабль, который вы держите, в список. Без корабля Escape — это &lt;b&gt;Отмена&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alt+O&lt;/b&gt;, &lt;b&gt;Alt+C&lt;/b&gt; and &lt;b&gt;Alt+H&lt;/b&gt; press OK, Cancel and Help.</source>
        <translation>&lt;b&gt;Alt+O&lt;/b&gt;, &lt;b&gt;Alt+О&lt;/b&gt; (кириллическая) и &lt;b&gt;Alt+С&lt;/b&gt; нажимают OK, Отмена и Справка.</translation>
    </message>
    <message>
        <source>Choosing the countries</source>
        <translation>Выбор стран</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tab&lt;/b&gt; and &lt;b&gt;Shift+Tab&lt;/b&gt; move between the twelve country buttons in the order of the map. &lt;b&gt;Left&lt;/b&gt; and &lt;b&gt;Right&lt;/b&gt; do the same, row after row, and &lt;b&gt;Up&lt;/b&gt; and &lt;b&gt;Down&lt;/b&gt; move a row up or down. &lt;b&gt;Enter&lt;/b&gt; or &lt;b&gt;Space&lt;/b&gt; chooses the country.</source>
        <translation>&lt;b&gt;Tab&lt;/b&gt; и &lt;b&gt;Shift+Tab&lt;/b&gt; переходят между двенадцатью кнопками стран в порядке карты. &lt;b&gt;Влево&lt;/b&gt; и &lt;b&gt;Вправо&lt;/b&gt; делают то же самое, ряд за рядом, а &lt;b&gt;Вверх&lt;/b&gt; и &lt;b&gt;Вниз&lt;/b&gt; переходят на ряд выше или ниже. &lt;b&gt;Enter&lt;/b&gt; или &lt;b&gt;Пробел&lt;/b&gt; выбирает страну.</translation>
    </message>
    <message>
        <source>The other windows</source>
        <translation>Другие окна</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tab&lt;/b&gt; moves between the controls, and the arrow keys choose a player in the list or a level or sound setting among the round buttons. &lt;b&gt;Enter&lt;/b&gt; presses OK (Yes in the start dialog), &lt;b&gt;Escape&lt;/b&gt; the window&apos;s cancel button (No in the start dialog, OK in the high score window), and &lt;b&gt;Alt&lt;/b&gt; with a button&apos;s underlined letter presses that button.</source>
        <translation>&lt;b&gt;Tab&lt;/b&gt; переходит между элементами, а стрелки выбирают игрока в списке или уровень и настройку звука среди круглых кнопок. &lt;b&gt;Enter&lt;/b&gt; нажимает OK (Да в окне начала игры), &lt;b&gt;Escape&lt;/b&gt; — кнопку отмены окна (Нет в окне начала игры, OK в окне рекордов), а &lt;b&gt;Alt&lt;/b&gt; с подчёркнутой буквой кнопки нажимает эту кнопку.</translation>
    </message>
    <message>
        <source>You can also drag a ship: press the mouse button on it in the list, move it onto the grid with the button held down and let go. It drops where you let go, just as a click there would drop it; if it does not fit, it beeps and stays on the mouse.</source>
        <translation>Корабль можно и перетащить: нажмите кнопку мыши на нём в списке, ведите его на сетку, не отпуская кнопку, и отпустите. Он встанет там, где вы отпустили, как встал бы от щелчка в этом месте; если он не помещается, игра пищит, и корабль остаётся на мыши.</translation>
    </message>
    <message>
        <source>To have the fleet placed for you, press &lt;b&gt;Random&lt;/b&gt; (or &lt;b&gt;Alt+R&lt;/b&gt;): every ship you have not placed yourself, the one you are holding too, is laid on the grid by chance, every possible arrangement being equally likely. Press it again for a new arrangement; the ships you placed yourself stay where they are. You can still move any ship afterwards as above. With all five placed by yourself there is nothing left to lay, and Random only beeps.</source>
        <translation>Чтобы флот расставила игра, нажмите &lt;b&gt;Наугад&lt;/b&gt; (или &lt;b&gt;Alt+Н&lt;/b&gt;): каждый корабль, который вы не поставили сами, в том числе тот, что вы держите, ложится на сетку случайно, и любая возможная расстановка равновероятна. Нажмите ещё раз, чтобы получить новую расстановку; корабли, поставленные вами, остаются на местах. Потом любой корабль можно передвинуть, как описано выше. Если все пять вы поставили сами, ставить нечего, и «Наугад» только пищит.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alt+R&lt;/b&gt; presses Random, which places the ships you have not placed yourself.</source>
        <translation>&lt;b&gt;Alt+Н&lt;/b&gt; нажимает «Наугад», что расставляет корабли, которые вы не поставили сами.</translation>
    </message>
    <message>
        <source>To erase the whole table, press the &lt;b&gt;Scores&lt;/b&gt; button and confirm. This cannot be undone. &lt;b&gt;OK&lt;/b&gt; or Escape closes the window.</source>
        <translation>Чтобы стереть всю таблицу, нажмите кнопку &lt;b&gt;Стереть&lt;/b&gt; и подтвердите. Отменить это нельзя. &lt;b&gt;OK&lt;/b&gt; или Escape закрывает окно.</translation>
    </message>
    <message>
        <source>With &lt;b&gt;Ships May Not Touch&lt;/b&gt; checked in the &lt;b&gt;Options&lt;/b&gt; menu, no two ships may lie next to each other, side by side, end to end or even corner to corner: a ship dropped next to another is refused with a beep, as one lying over another is, and the message under the grid says why. &lt;b&gt;Random&lt;/b&gt; keeps the rule too, and beeps if the ships you placed leave the others no room.</source>
        <translation>Если в меню &lt;b&gt;Настройки&lt;/b&gt; отмечено &lt;b&gt;Корабли не касаются&lt;/b&gt;, ни один корабль не может стоять рядом с другим — ни борт к борту, ни нос к корме, ни даже угол к углу: корабль, поставленный рядом с другим, отклоняется со звуковым сигналом, как и корабль поверх другого, а сообщение под сеткой объясняет почему. &lt;b&gt;Наугад&lt;/b&gt; тоже соблюдает правило и подаёт сигнал, если расставленные вами корабли не оставляют места остальным.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&quot;Fair, but merciless...&quot;&lt;/b&gt; (Expert, plays fair)</source>
        <translation>&lt;b&gt;«Честно, но беспощадно...»&lt;/b&gt; (Мастер, честно)</translation>
    </message>
    <message>
        <source>The computer never looks at your board. Before every shot it considers every way your fleet could lie that fits what its shots have shown so far (each miss, each hit, and which ship each sinking shot sank) and fires at the square most likely to hold a ship. Unlike &quot;Nowhere near fair...&quot;, it never peeks.</source>
        <translation>Компьютер никогда не смотрит на ваше поле. Перед каждым выстрелом он перебирает все расстановки вашего флота, согласные с тем, что показали его выстрелы (каждый промах, каждое попадание и какой корабль потопил каждый топящий выстрел), и стреляет в клетку, где корабль вероятнее всего. В отличие от «Вовсе не честно...», он никогда не подглядывает.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&quot;I have studied you...&quot;&lt;/b&gt; (Strongest fair level)</source>
        <translation>&lt;b&gt;«Я изучил вас...»&lt;/b&gt; (Сильнейший честный)</translation>
    </message>
    <message>
        <source>As Expert, and it also remembers how you placed your fleet in your finished games (it sees your fleet at GAME OVER, as you see it): where you like your ships, whether you let them touch, whether you lay the same fleet again. What a few games show counts for little, so against a player who places at random it plays as Expert, and against a player with habits it finds the fleet sooner. The strongest level that plays fair. Each player&apos;s record is kept apart and removed with the player.</source>
        <translation>Как Мастер, и вдобавок помнит, как вы расставляли флот в завершённых играх (он видит ваш флот при GAME OVER, как видите его вы): куда вы любите ставить корабли, позволяете ли им касаться, повторяете ли ту же расстановку. То, что показали немногие игры, значит мало, поэтому против игрока, расставляющего наугад, он играет как Мастер, а против игрока с привычками находит флот быстрее. Сильнейший уровень, играющий честно. У каждого игрока своя запись, она удаляется вместе с игроком.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ships May Not Touch&lt;/b&gt; in the &lt;b&gt;Options&lt;/b&gt; menu is the rule that no two ships lie next to each other, not even at a corner. It holds for your fleet, for &lt;b&gt;Random&lt;/b&gt; and for the computer&apos;s fleet at every level, and the two fair levels know it. It stays as you set it for the following games; a change takes effect with the next game.</source>
        <translation>&lt;b&gt;Корабли не касаются&lt;/b&gt; в меню &lt;b&gt;Настройки&lt;/b&gt; — это правило, по которому ни один корабль не стоит рядом с другим, даже углом. Оно действует для вашего флота, для &lt;b&gt;Наугад&lt;/b&gt; и для флота компьютера на любом уровне, и оба честных уровня о нём знают. Оно сохраняется для следующих игр, пока вы его не измените; изменение действует со следующей игры.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#network&quot;&gt;Playing a friend across the network&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#network&quot;&gt;Игра с другом по сети&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;network&quot;&gt;Playing a friend across the network&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;network&quot;&gt;Игра с другом по сети&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Choose &lt;b&gt;Game &amp;gt; Network Game...&lt;/b&gt; on both computers. One player hosts, the other joins.</source>
        <translation>Выберите &lt;b&gt;Игра &amp;gt; Сетевая игра...&lt;/b&gt; на обоих компьютерах. Один игрок создаёт игру, другой присоединяется.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Host a game&lt;/b&gt;: keep the port or type another, then press &lt;b&gt;Start hosting&lt;/b&gt;. The window shows this computer&apos;s addresses; the game is also announced on the local network. Wait for the other player.</source>
        <translation>&lt;b&gt;Создать игру&lt;/b&gt;: оставьте порт или введите другой и нажмите &lt;b&gt;Создать&lt;/b&gt;. В окне показаны адреса этого компьютера; игра также объявляется в локальной сети. Дождитесь другого игрока.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Join a game&lt;/b&gt;: the games hosted on the local network appear in the list; pick one and press &lt;b&gt;Connect&lt;/b&gt;. If the list is empty (the window says why), type the host&apos;s name or address and the port it shows.</source>
        <translation>&lt;b&gt;Присоединиться&lt;/b&gt;: игры, созданные в локальной сети, появляются в списке; выберите одну и нажмите &lt;b&gt;Подключиться&lt;/b&gt;. Если список пуст (окно объясняет почему), введите имя или адрес компьютера хозяина и показанный им порт.</translation>
    </message>
    <message>
        <source>Both screens then show a code of six digits. Read it to each other. Press &lt;b&gt;Same code&lt;/b&gt; only when both codes are the same. A different code means that another computer stands between you and could read or change the game: press &lt;b&gt;Different code&lt;/b&gt;, and no game is played.</source>
        <translation>Затем оба экрана показывают код из шести цифр. Прочитайте его друг другу. Нажимайте &lt;b&gt;Код совпадает&lt;/b&gt;, только если оба кода одинаковы. Другой код означает, что между вами стоит чужой компьютер, который может читать или менять игру: нажмите &lt;b&gt;Код другой&lt;/b&gt;, и игры не будет.</translation>
    </message>
    <message>
        <source>Then place your fleet as usual. The host answers &lt;i&gt;Would you like to go first?&lt;/i&gt; with &lt;b&gt;Yes&lt;/b&gt;, &lt;b&gt;No&lt;/b&gt; or &lt;b&gt;Fair draw&lt;/b&gt;, where chance decides and neither computer can steer it; the other player is told. The battle runs as against the computer.</source>
        <translation>Затем расставьте флот как обычно. Хозяин отвечает на вопрос &lt;i&gt;Стреляете первым?&lt;/i&gt; кнопкой &lt;b&gt;Да&lt;/b&gt;, &lt;b&gt;Нет&lt;/b&gt; или &lt;b&gt;Честный жребий&lt;/b&gt;: решает случай, и ни один компьютер не может на него повлиять; другому игроку об этом сообщают. Бой идёт как против компьютера.</translation>
    </message>
    <message>
        <source>Nobody can cheat unseen: before the first shot each computer seals its fleet, and at GAME OVER both fleets are shown and every answer is checked. A false answer or an illegal fleet is shown in plain words, and the game counts for nobody. Only fair games count, in a tally of their own; they never enter the high score table.</source>
        <translation>Никто не может сжульничать незаметно: перед первым выстрелом каждый компьютер запечатывает свой флот, а при GAME OVER оба флота показываются и каждый ответ проверяется. Ложный ответ или недопустимый флот называются прямо, и игра не засчитывается никому. Засчитываются только честные игры, в отдельном счёте; в таблицу рекордов они не попадают.</translation>
    </message>
    <message>
        <source>If the connection drops, the game waits a minute for it to come back and then goes on by itself; otherwise it ends without a result.</source>
        <translation>Если связь прервётся, игра ждёт минуту её возвращения и потом продолжается сама; иначе она заканчивается без результата.</translation>
    </message>
    <message>
        <source>&lt;b&gt;H&lt;/b&gt;</source>
        <translation>&lt;b&gt;H&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Read your own board: the keys go to it, on the square the enemy fired at last, and the arrow keys move from square to square, each told by a screen reader. &lt;b&gt;H&lt;/b&gt; or &lt;b&gt;Escape&lt;/b&gt; goes back to the enemy grid, with the frame where you left it.</source>
        <translation>Прочитать своё поле: клавиши переходят к нему, на клетку последнего выстрела противника, а стрелки ведут от клетки к клетке, каждую называет экранный диктор. &lt;b&gt;H&lt;/b&gt; или &lt;b&gt;Escape&lt;/b&gt; возвращает к полю противника, рамка остаётся там, где вы её оставили.</translation>
    </message>
    <message>
        <source>The list of &lt;b&gt;Topics&lt;/b&gt; beside this text leads to each part of the help, and &lt;b&gt;Alt+K&lt;/b&gt; goes straight to &lt;a href=&quot;#keys&quot;&gt;playing from the keyboard&lt;/a&gt;, where the keys of this window are told too.</source>
        <translation>Список &lt;b&gt;Темы&lt;/b&gt; рядом с этим текстом ведёт к каждой части справки, а &lt;b&gt;Alt+К&lt;/b&gt; сразу переходит к разделу &lt;a href=&quot;#keys&quot;&gt;Игра с клавиатуры&lt;/a&gt;, где описаны и клавиши этого окна.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help &amp;gt; Keys&lt;/b&gt;</source>
        <translation>&lt;b&gt;Справка &amp;gt; Клавиши&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Opens this help at &lt;a href=&quot;#keys&quot;&gt;playing from the keyboard&lt;/a&gt;.</source>
        <translation>Открывает эту справку на разделе &lt;a href=&quot;#keys&quot;&gt;Игра с клавиатуры&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Reading this help</source>
        <translation>Чтение этой справки</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alt+T&lt;/b&gt;</source>
        <translation>&lt;b&gt;Alt+Т&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Go to the list of topics. &lt;b&gt;Up&lt;/b&gt; and &lt;b&gt;Down&lt;/b&gt; choose a topic and show it; &lt;b&gt;Enter&lt;/b&gt; goes on to read it.</source>
        <translation>Перейти к списку тем. &lt;b&gt;Вверх&lt;/b&gt; и &lt;b&gt;Вниз&lt;/b&gt; выбирают тему и показывают её; &lt;b&gt;Enter&lt;/b&gt; переходит к чтению.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl+Down&lt;/b&gt;, &lt;b&gt;Ctrl+Up&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ctrl+Вниз&lt;/b&gt;, &lt;b&gt;Ctrl+Вверх&lt;/b&gt;</translation>
    </message>
    <message>
        <source>In the text, go to the next or the previous topic. The arrow keys read the text line by line.</source>
        <translation>В тексте перейти к следующей или предыдущей теме. Стрелки читают текст строка за строкой.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alt+K&lt;/b&gt;, &lt;b&gt;Alt+N&lt;/b&gt;, &lt;b&gt;Alt+B&lt;/b&gt;</source>
        <translation>&lt;b&gt;Alt+К&lt;/b&gt;, &lt;b&gt;Alt+С&lt;/b&gt;, &lt;b&gt;Alt+Н&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Go to this chapter, to the contents, or back to where you were.</source>
        <translation>Перейти к этому разделу, к содержанию или назад, туда, где вы были.</translation>
    </message>
    <message>
        <source>Close the help.</source>
        <translation>Закрыть справку.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Brinefall Sea Help</source>
        <translation>Справка Brinefall Sea</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Co&amp;ntents</source>
        <translation>&amp;Содержание</translation>
    </message>
    <message>
        <source>Cannot open the help file %1: %2.</source>
        <translation>Не удаётся открыть файл справки %1: %2.</translation>
    </message>
    <message>
        <source>&amp;Topics</source>
        <translation>&amp;Темы</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Темы</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Клавиши</translation>
    </message>
</context>
<context>
    <name>HighScoreForm</name>
    <message>
        <source>High Scores</source>
        <translation>Рекорды</translation>
    </message>
    <message>
        <source>Place   Score       Name                                       Country</source>
        <extracomment>The column headings, each at the left edge of its column below: spaces line them up.</extracomment>
        <translation>Место   Счёт        Имя                                        Страна</translation>
    </message>
    <message>
        <source>&amp;Scores</source>
        <translation>С&amp;тереть</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently erase all high scores?</source>
        <translation>Вы уверены, что хотите навсегда стереть все рекорды?</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4 shots</source>
        <extracomment>A row of the table as a screen reader says it: its place, name, country and score.</extracomment>
        <translation>%1, %2, %3, выстрелов: %4</translation>
    </message>
</context>
<context>
    <name>HomeBoard</name>
    <message>
        <source>Your fleet</source>
        <translation>Ваш флот</translation>
    </message>
    <message>
        <source>open water</source>
        <translation>чистая вода</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>miss</source>
        <translation>мимо</translation>
    </message>
    <message>
        <source>hit</source>
        <translation>попадание</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Your ships and the opponent&apos;s shots at them. The arrow keys move, H goes back to the target grid.</source>
        <translation>Ваши корабли и выстрелы противника по ним. Стрелки перемещают, H возвращает к полю прицеливания.</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Brinefall Sea cannot find the folder for your players and high scores: neither XDG_DATA_HOME nor HOME is set.</source>
        <translation>Brinefall Sea не может найти папку для ваших игроков и рекордов: не заданы ни XDG_DATA_HOME, ни HOME.</translation>
    </message>
    <message>
        <source>Brinefall Sea keeps your players and high scores in the folder

%1

but that is a file, not a folder.</source>
        <translation>Brinefall Sea хранит ваших игроков и рекорды в папке

%1

но это файл, а не папка.</translation>
    </message>
    <message>
        <source>Brinefall Sea keeps your players and high scores in the folder

%1

but it cannot make that folder: %2.</source>
        <translation>Brinefall Sea хранит ваших игроков и рекорды в папке

%1

но не может создать эту папку: %2.</translation>
    </message>
    <message>
        <source>Brinefall Sea keeps your players and high scores in the folder

%1

but it may not open that folder: Permission denied.</source>
        <translation>Brinefall Sea хранит ваших игроков и рекорды в папке

%1

но не имеет права открыть эту папку: доступ запрещён.</translation>
    </message>
    <message>
        <source>Brinefall Sea keeps your players and high scores in the folder

%1

but that folder is read-only.</source>
        <translation>Brinefall Sea хранит ваших игроков и рекорды в папке

%1

но эта папка доступна только для чтения.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>GAME</source>
        <translation>КОНЕЦ</translation>
    </message>
    <message>
        <source>OVER</source>
        <translation>ИГРЫ</translation>
    </message>
    <message>
        <source>Sinks:</source>
        <translation>Ко дну:</translation>
    </message>
    <message>
        <source>Hits:</source>
        <translation>В цель:</translation>
    </message>
    <message>
        <source>Misses:</source>
        <translation>Промахи:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Счёт:</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Player Profile</source>
        <translation>Профиль игрока</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Brinefall Sea...</source>
        <translation>Brinefall Sea...</translation>
    </message>
    <message>
        <source>There Is No Substitute.</source>
        <translation>Ему нет замены.</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Новая</translation>
    </message>
    <message>
        <source>New &amp;Player…</source>
        <translation>Новый &amp;игрок…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>&amp;Sound…</source>
        <translation>&amp;Звук…</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>&amp;Анимация</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Player Profile</source>
        <translation>&amp;Профиль игрока</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Рекорды</translation>
    </message>
    <message>
        <source>&amp;Technical Notes</source>
        <translation>&amp;ТТХ</translation>
    </message>
    <message>
        <source>&amp;Carrier</source>
        <translation>&amp;Авианосец</translation>
    </message>
    <message>
        <source>&amp;BattleShip</source>
        <translation>&amp;Линкор</translation>
    </message>
    <message>
        <source>C&amp;ruiser</source>
        <translation>&amp;Крейсер</translation>
    </message>
    <message>
        <source>&amp;Submarine</source>
        <translation>&amp;Подводная лодка</translation>
    </message>
    <message>
        <source>&amp;Destroyer</source>
        <translation>&amp;Эсминец</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Содержание</translation>
    </message>
    <message>
        <source>&amp;About…</source>
        <translation>&amp;О программе…</translation>
    </message>
    <message>
        <source>Brinefall Sea</source>
        <translation>Brinefall Sea</translation>
    </message>
    <message>
        <source>Your officer</source>
        <translation>Ваш офицер</translation>
    </message>
    <message>
        <source>The opponent&apos;s admiral</source>
        <translation>Адмирал противника</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Сообщения</translation>
    </message>
    <message>
        <source>Your sinks: %1</source>
        <translation>Потоплено вами: %1</translation>
    </message>
    <message>
        <source>Your hits: %1</source>
        <translation>Ваши попадания: %1</translation>
    </message>
    <message>
        <source>Your misses: %1</source>
        <translation>Ваши промахи: %1</translation>
    </message>
    <message>
        <source>Your score: %1</source>
        <translation>Ваш счёт: %1</translation>
    </message>
    <message>
        <source>Opponent&apos;s sinks: %1</source>
        <translation>Потоплено противником: %1</translation>
    </message>
    <message>
        <source>Opponent&apos;s hits: %1</source>
        <translation>Попадания противника: %1</translation>
    </message>
    <message>
        <source>Opponent&apos;s misses: %1</source>
        <translation>Промахи противника: %1</translation>
    </message>
    <message>
        <source>Opponent&apos;s score: %1</source>
        <translation>Счёт противника: %1</translation>
    </message>
    <message>
        <source>GAME OVER. Your score: %1.</source>
        <translation>КОНЕЦ ИГРЫ. Ваш счёт: %1.</translation>
    </message>
    <message>
        <source>Ne&amp;twork Game…</source>
        <translation>&amp;Сетевая игра…</translation>
    </message>
    <message>
        <source>Carrier afloat</source>
        <translation>Авианосец на плаву</translation>
    </message>
    <message>
        <source>BattleShip afloat</source>
        <translation>Линкор на плаву</translation>
    </message>
    <message>
        <source>Cruiser afloat</source>
        <translation>Крейсер на плаву</translation>
    </message>
    <message>
        <source>Submarine afloat</source>
        <translation>Подводная лодка на плаву</translation>
    </message>
    <message>
        <source>Destroyer afloat</source>
        <translation>Эсминец на плаву</translation>
    </message>
    <message>
        <source>Carrier sunk</source>
        <translation>Авианосец потоплен</translation>
    </message>
    <message>
        <source>BattleShip sunk</source>
        <translation>Линкор потоплен</translation>
    </message>
    <message>
        <source>Cruiser sunk</source>
        <translation>Крейсер потоплен</translation>
    </message>
    <message>
        <source>Submarine sunk</source>
        <translation>Подводная лодка потоплена</translation>
    </message>
    <message>
        <source>Destroyer sunk</source>
        <translation>Эсминец потоплен</translation>
    </message>
    <message>
        <source>Enemy fleet: %1</source>
        <translation>Флот противника: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Ships May Not &amp;Touch</source>
        <translation>Корабли не &amp;касаются</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Клавиши</translation>
    </message>
    <message>
        <source>Ready.</source>
        <extracomment>Heard through a screen reader when the player may fire again after the opponent&apos;s hit: one word.</extracomment>
        <translation>Готово.</translation>
    </message>
</context>
<context>
    <name>Media</name>
    <message>
        <source>Cannot open the clip %1: %2</source>
        <translation>Не удаётся открыть ролик %1: %2</translation>
    </message>
    <message>
        <source>the video libraries cannot be loaded: %1.</source>
        <translation>не удаётся загрузить видеобиблиотеки: %1.</translation>
    </message>
    <message>
        <source>no picture could be decoded.</source>
        <translation>не удалось декодировать ни одного кадра.</translation>
    </message>
    <message>
        <source>the video libraries lack %1</source>
        <translation>в видеобиблиотеках нет %1</translation>
    </message>
    <message>
        <source>Cannot load the picture %1: %2.</source>
        <translation>Не удаётся загрузить картинку %1: %2.</translation>
    </message>
    <message>
        <source>Cannot open the sound file %1: %2.</source>
        <translation>Не удаётся открыть звуковой файл %1: %2.</translation>
    </message>
    <message>
        <source>Cannot open the sound output: %1.</source>
        <translation>Не удаётся открыть вывод звука: %1.</translation>
    </message>
    <message>
        <source>its pictures are %1 x %2, larger than any clip of the game.</source>
        <translation>его кадры %1 x %2 — больше любого ролика игры.</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Information</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Waiting for another copy of Brinefall Sea to finish saving...</source>
        <translation>Ожидание: другая копия Brinefall Sea завершает сохранение...</translation>
    </message>
</context>
<context>
    <name>NameDlg</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Введите своё имя:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>От&amp;мена</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message>
        <source>The %1 lies neither across nor down.</source>
        <translation>%1 стоит ни по горизонтали, ни по вертикали.</translation>
    </message>
    <message>
        <source>The %1 lies partly off the board.</source>
        <translation>%1 частично выходит за край поля.</translation>
    </message>
    <message>
        <source>The %1 and the %2 share the cell %3.</source>
        <translation>%1 и %2 занимают одну и ту же клетку %3.</translation>
    </message>
    <message>
        <source>%1 said the shot at %2 hit a ship, but it fell into open water.</source>
        <translation>%1 сообщил(а), что выстрел по %2 попал в корабль, но он ушёл в воду.</translation>
    </message>
    <message>
        <source>%1 said the shot at %2 missed, but it hit their %3.</source>
        <translation>%1 сообщил(а), что выстрел по %2 был промахом, но он попал: %3.</translation>
    </message>
    <message>
        <source>%1 said the shot at %2 sank their %3, but it only hit their %4.</source>
        <translation>%1 сообщил(а), что выстрел по %2 потопил: %3. Он лишь попал: %4.</translation>
    </message>
    <message>
        <source>%1 said the shot at %2 only hit a ship, but it sank their %3.</source>
        <translation>%1 сообщил(а), что выстрел по %2 лишь попал в корабль, но он потопил: %3.</translation>
    </message>
    <message>
        <source>%1 said the shot at %2 sank their %3, but it sank their %4.</source>
        <translation>%1 сообщил(а), что выстрел по %2 потопил: %3. На самом деле он потопил: %4.</translation>
    </message>
    <message>
        <source>The game ends without a result.</source>
        <translation>Игра заканчивается без результата.</translation>
    </message>
    <message>
        <source>The other player</source>
        <translation>Другой игрок</translation>
    </message>
    <message>
        <source>The other copy of the game speaks version %1 of the network game, this copy version %2. Both players need the same version of the game.</source>
        <translation>Игра на другой стороне использует версию %1 сетевой игры, эта — версию %2. Обоим игрокам нужна одна и та же версия игры.</translation>
    </message>
    <message>
        <source>The connection did not come back within a minute.</source>
        <translation>Соединение не восстановилось в течение минуты.</translation>
    </message>
    <message>
        <source>The other copy of the game stopped answering.</source>
        <translation>Игра на другой стороне перестала отвечать.</translation>
    </message>
    <message>
        <source>The connection to the other copy of the game was lost.</source>
        <translation>Соединение с игрой на другой стороне потеряно.</translation>
    </message>
    <message>
        <source>The other copy of the game sent a message that cannot be read.</source>
        <translation>Игра на другой стороне прислала нечитаемое сообщение.</translation>
    </message>
    <message>
        <source>The other copy of the game sent a message longer than 64 KiB.</source>
        <translation>Игра на другой стороне прислала сообщение длиннее 64 КиБ.</translation>
    </message>
    <message>
        <source>The other copy of the game sent a message out of order.</source>
        <translation>Игра на другой стороне прислала сообщение не по порядку.</translation>
    </message>
    <message>
        <source>The other copy of the game fired out of turn.</source>
        <translation>Игра на другой стороне выстрелила не в свой ход.</translation>
    </message>
    <message>
        <source>The other copy of the game answered a shot that was never fired.</source>
        <translation>Игра на другой стороне ответила на выстрел, которого не было.</translation>
    </message>
    <message>
        <source>The other copy of the game went on playing after GAME OVER.</source>
        <translation>Игра на другой стороне продолжала играть после GAME OVER.</translation>
    </message>
    <message>
        <source>The other copy of the game sent messages too fast.</source>
        <translation>Игра на другой стороне присылала сообщения слишком быстро.</translation>
    </message>
    <message>
        <source>The other copy of the game skipped or repeated a message.</source>
        <translation>Игра на другой стороне пропустила или повторила сообщение.</translation>
    </message>
    <message>
        <source>The other copy of the game fired at a cell it had fired at before.</source>
        <translation>Игра на другой стороне выстрелила в клетку, по которой уже стреляла.</translation>
    </message>
    <message>
        <source>The other copy of the game changed its part of the code after it had promised it.</source>
        <translation>Игра на другой стороне изменила свою часть кода после того, как её обещала.</translation>
    </message>
    <message>
        <source>The other copy of the game tried to resume another game.</source>
        <translation>Игра на другой стороне попыталась продолжить другую партию.</translation>
    </message>
    <message>
        <source>The game counts for nobody.</source>
        <translation>Игра не засчитывается никому.</translation>
    </message>
    <message>
        <source>%1 left before showing their fleet.</source>
        <translation>%1 ушёл(ушла), не показав свой флот.</translation>
    </message>
    <message>
        <source>%1 left the game.</source>
        <translation>%1 покинул(а) игру.</translation>
    </message>
    <message>
        <source>The other copy of the game speaks another version of the network game. Both players need the same version of the game.</source>
        <translation>Игра на другой стороне использует другую версию сетевой игры. Обоим игрокам нужна одна и та же версия игры.</translation>
    </message>
    <message>
        <source>The other copy of the game found fault with this copy&apos;s messages.</source>
        <translation>Игра на другой стороне нашла ошибку в сообщениях этой игры.</translation>
    </message>
    <message>
        <source>The codes differ: no game was started.</source>
        <translation>Коды различаются: игра не начата.</translation>
    </message>
    <message>
        <source>%1 saw another code on their screen: someone may be listening in between. No game was started.</source>
        <translation>%1 видит на экране другой код: возможно, кто-то подслушивает посередине. Игра не начата.</translation>
    </message>
    <message>
        <source>%1&apos;s draw for the first turn is not the one they had promised.</source>
        <translation>Жребий %1 на первый ход не совпадает с обещанным.</translation>
    </message>
    <message>
        <source>%1 said the shot at %2 sank a ship they had lost before.</source>
        <translation>%1 сообщил(а), что выстрел по %2 потопил корабль, который уже был потерян.</translation>
    </message>
    <message>
        <source>%1&apos;s answers up to the shot at %2 cannot all be true of any fleet.</source>
        <translation>Ответы %1 до выстрела по %2 не могут все быть верны ни для какого флота.</translation>
    </message>
    <message>
        <source>The fleet %1 showed at the end is not the one they had committed to.</source>
        <translation>Флот, который %1 показал(а) в конце, не тот, что был обещан.</translation>
    </message>
    <message>
        <source>%1&apos;s fleet breaks the placement rules: %2</source>
        <translation>Флот %1 нарушает правила расстановки: %2</translation>
    </message>
    <message>
        <source>it holds no key and certificate that belong together</source>
        <translation>в нём нет подходящих друг к другу ключа и сертификата</translation>
    </message>
    <message>
        <source>the encryption library could not make a key</source>
        <translation>библиотеке шифрования не удалось создать ключ</translation>
    </message>
    <message>
        <source>the counts of record %1 are not whole numbers</source>
        <translation>счёт в записи %1 — не целые числа</translation>
    </message>
    <message>
        <source>The other computer does not answer.</source>
        <translation>Другой компьютер не отвечает.</translation>
    </message>
    <message>
        <source>The other computer is not the one this game started with.</source>
        <translation>Другой компьютер — не тот, с которым началась эта игра.</translation>
    </message>
    <message>
        <source>The other computer closed the connection.</source>
        <translation>Другой компьютер закрыл соединение.</translation>
    </message>
</context>
<context>
    <name>NetworkDlg</name>
    <message>
        <source>Network Game</source>
        <translation>Сетевая игра</translation>
    </message>
    <message>
        <source>H&amp;ost a game</source>
        <translation>&amp;Создать игру</translation>
    </message>
    <message>
        <source>&amp;Join a game</source>
        <translation>&amp;Присоединиться</translation>
    </message>
    <message>
        <source>Host or join</source>
        <translation>Создать или присоединиться</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Сп&amp;равка</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>Пор&amp;т:</translation>
    </message>
    <message>
        <source>&amp;Start hosting</source>
        <translation>Со&amp;здать</translation>
    </message>
    <message>
        <source>The other player joins at one of this computer&apos;s addresses:</source>
        <translation>Другой игрок подключается по одному из адресов этого компьютера:</translation>
    </message>
    <message>
        <source>&amp;Games on the local network:</source>
        <translation>Игры в &amp;локальной сети:</translation>
    </message>
    <message>
        <source>Host &amp;name or address:</source>
        <translation>&amp;Имя или адрес хозяина:</translation>
    </message>
    <message>
        <source>Po&amp;rt:</source>
        <translation>П&amp;орт:</translation>
    </message>
    <message>
        <source>Conn&amp;ect</source>
        <translation>По&amp;дключиться</translation>
    </message>
    <message>
        <source>The code of this game:</source>
        <translation>Код этой игры:</translation>
    </message>
    <message>
        <source>Sa&amp;me code</source>
        <translation>Код &amp;совпадает</translation>
    </message>
    <message>
        <source>&amp;Different code</source>
        <translation>Код &amp;другой</translation>
    </message>
    <message>
        <source>(none: this computer is on no network)</source>
        <translation>(нет: этот компьютер не подключён к сети)</translation>
    </message>
    <message>
        <source>Does %1&apos;s screen show the same code? Read it to each other.</source>
        <translation>На экране у %1 тот же код? Прочитайте его друг другу.</translation>
    </message>
    <message>
        <source>Waiting for %1 to answer…</source>
        <translation>Ожидание ответа %1…</translation>
    </message>
    <message>
        <source>%1 (%2, port %3)</source>
        <translation>%1 (%2, порт %3)</translation>
    </message>
    <message>
        <source>Type the other computer&apos;s address below.</source>
        <translation>Введите ниже адрес другого компьютера.</translation>
    </message>
    <message>
        <source>No game found yet. Games hosted on this network appear here.</source>
        <translation>Игры пока не найдены. Игры, созданные в этой сети, появятся здесь.</translation>
    </message>
    <message>
        <source>Type the other computer&apos;s name or address first.</source>
        <translation>Сначала введите имя или адрес другого компьютера.</translation>
    </message>
</context>
<context>
    <name>NetworkPlay</name>
    <message>
        <source>the other player</source>
        <translation>другой игрок</translation>
    </message>
    <message>
        <source>Leave the game in progress to play across the network?</source>
        <translation>Покинуть текущую игру, чтобы играть по сети?</translation>
    </message>
    <message>
        <source>This computer cannot host a game on port %1: %2</source>
        <translation>Этот компьютер не может создать игру на порту %1: %2</translation>
    </message>
    <message>
        <source>Waiting for the other player to join on port %1.</source>
        <translation>Ожидание другого игрока на порту %1.</translation>
    </message>
    <message>
        <source>Connecting to %1, port %2…</source>
        <translation>Подключение к %1, порт %2…</translation>
    </message>
    <message>
        <source>Could not reach %1: %2</source>
        <translation>Не удалось связаться с %1: %2</translation>
    </message>
    <message>
        <source>The fair draw says: you fire first.</source>
        <translation>Честный жребий: вы стреляете первым.</translation>
    </message>
    <message>
        <source>The fair draw says: %1 fires first.</source>
        <translation>Честный жребий: %1 стреляет первым.</translation>
    </message>
    <message>
        <source>%1 lets you fire first.</source>
        <translation>%1 уступает вам первый выстрел.</translation>
    </message>
    <message>
        <source>%1 chose to fire first.</source>
        <translation>%1 решил стрелять первым.</translation>
    </message>
    <message>
        <source>The connection to %1 is lost: %2
The game waits up to a minute for it to come back.</source>
        <translation>Связь с %1 потеряна: %2
Игра ждёт её возвращения до минуты.</translation>
    </message>
    <message>
        <source>&amp;Leave the Game</source>
        <translation>&amp;Покинуть игру</translation>
    </message>
    <message>
        <source>The game ends without a result.</source>
        <translation>Игра заканчивается без результата.</translation>
    </message>
    <message>
        <source>The enemy is placing ships…</source>
        <translation>Противник расставляет корабли…</translation>
    </message>
</context>
<context>
    <name>Opponents</name>
    <message>
        <source>Cadet</source>
        <translation>Курсант</translation>
    </message>
    <message>
        <source>Petty Officer</source>
        <translation>Старшина</translation>
    </message>
    <message>
        <source>Ensign</source>
        <translation>Мичман</translation>
    </message>
    <message>
        <source>Lieutenant</source>
        <translation>Лейтенант</translation>
    </message>
    <message>
        <source>Lieutenant Commander</source>
        <translation>Капитан-лейтенант</translation>
    </message>
    <message>
        <source>Captain</source>
        <translation>Капитан</translation>
    </message>
    <message>
        <source>Admiral</source>
        <translation>Адмирал</translation>
    </message>
    <message>
        <source>Commodore</source>
        <translation>Коммодор</translation>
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
        <translation>%1 должно быть 1, 2 или 3, а не «%2»</translation>
    </message>
    <message>
        <source>--scale needs a value: 1, 2 or 3</source>
        <translation>--scale требует значения: 1, 2 или 3</translation>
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
        <translation>Использование: brinefall-sea [--scale N]
Морской бой против компьютера.

  --scale N  показать окно в N раз больше (N = 1, 2 или 3), с картинками,
             нарисованными для этого размера; также читается из BRINEFALL_SCALE.
             Без него игра следует масштабу рабочего стола. В Wayland масштаб
             композитора остаётся, а N умножает его.
  --help     показать эту справку и выйти
</translation>
    </message>
    <message>
        <source>At scale %1 the window (%2) does not fit on this screen (%3); choose a smaller scale.</source>
        <translation>В масштабе %1 окно (%2) не помещается на этом экране (%3); выберите масштаб поменьше.</translation>
    </message>
    <message numerus="yes">
        <source>%1 x %n pixels</source>
        <translation>
            <numerusform>%1 x %n пиксель</numerusform>
            <numerusform>%1 x %n пикселя</numerusform>
            <numerusform>%1 x %n пикселей</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 x %n pixels free</source>
        <translation>
            <numerusform>свободно %1 x %n пиксель</numerusform>
            <numerusform>свободно %1 x %n пикселя</numerusform>
            <numerusform>свободно %1 x %n пикселей</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayArea</name>
    <message>
        <source>Your opponent&apos;s ships are in green.</source>
        <translation>Корабли противника показаны зелёным.</translation>
    </message>
</context>
<context>
    <name>PlayerDialog</name>
    <message>
        <source>Players</source>
        <translation>Игроки</translation>
    </message>
    <message>
        <source>Select a Player:</source>
        <translation>Выберите игрока:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Звание</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Страна</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>От&amp;мена</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>Новый игрок</translation>
    </message>
    <message>
        <source>Player country is not recognized.  Please select a different player.</source>
        <translation>Страна игрока не распознана.  Выберите другого игрока.</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently remove this player?</source>
        <translation>Вы уверены, что хотите навсегда удалить этого игрока?</translation>
    </message>
    <message>
        <source>This player has been changed or removed.  Please select a player again.</source>
        <translation>Этот игрок изменён или удалён.  Выберите игрока ещё раз.</translation>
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
        <translation>Профиль игрока</translation>
    </message>
    <message>
        <source>Ltn. Commander</source>
        <translation>Кап.-лейтенант</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Имя: %1</translation>
    </message>
    <message>
        <source>Country: %1</source>
        <translation>Страна: %1</translation>
    </message>
    <message>
        <source>Rank: %1</source>
        <translation>Звание: %1</translation>
    </message>
</context>
<context>
    <name>Ranks</name>
    <message>
        <source>Cadet</source>
        <translation>Курсант</translation>
    </message>
    <message>
        <source>Petty Officer</source>
        <translation>Старшина</translation>
    </message>
    <message>
        <source>Ensign</source>
        <translation>Мичман</translation>
    </message>
    <message>
        <source>Lieutenant</source>
        <translation>Лейтенант</translation>
    </message>
    <message>
        <source>Lieutenant Commander</source>
        <translation>Капитан-лейтенант</translation>
    </message>
    <message>
        <source>Captain</source>
        <translation>Капитан 1 ранга</translation>
    </message>
    <message>
        <source>Admiral</source>
        <translation>Адмирал</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>Player 2 cannot fight for the same country as Player 1. Please choose a different country.</source>
        <translation>Игрок 2 не может сражаться за ту же страну, что и игрок 1. Выберите другую страну.</translation>
    </message>
    <message>
        <source>File not found: badguys.txt.  Creating file and using default name for Player 2.</source>
        <translation>Файл не найден: badguys.txt.  Файл создаётся, игрок 2 получает имя по умолчанию.</translation>
    </message>
    <message>
        <source>There are no names in the badguys.txt text file.  Using default name for Player 2.</source>
        <translation>В текстовом файле badguys.txt нет имён.  Игрок 2 получает имя по умолчанию.</translation>
    </message>
    <message>
        <source>the score of entry %1 is not a whole number</source>
        <translation>счёт записи %1 — не целое число</translation>
    </message>
    <message>
        <source>You made a new high score!</source>
        <translation>Новый рекорд!</translation>
    </message>
    <message>
        <source>The high score file does not exist. About to create.</source>
        <translation>Файла рекордов нет. Сейчас он будет создан.</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>не удаётся создать %1: %2</translation>
    </message>
    <message>
        <source>the new file may not be on disk: %1</source>
        <translation>новый файл, возможно, не записан на диск: %1</translation>
    </message>
    <message>
        <source>line %1 is not plain text (it holds a control character)</source>
        <translation>строка %1 — не простой текст (в ней управляющий символ)</translation>
    </message>
    <message>
        <source>line %1 would hold a control character</source>
        <translation>в строке %1 оказался бы управляющий символ</translation>
    </message>
    <message>
        <source>Could not read %1: %2.</source>
        <translation>Не удалось прочитать %1: %2.</translation>
    </message>
    <message>
        <source>Could not write %1: %2.</source>
        <translation>Не удалось записать %1: %2.</translation>
    </message>
    <message>
        <source>%1; it could not be kept aside: %2</source>
        <translation>%1; его не удалось отложить: %2</translation>
    </message>
    <message>
        <source>%1. It is kept as %2, but a new file could not be started: %3</source>
        <translation>%1. Он сохранён как %2, но начать новый файл не удалось: %3</translation>
    </message>
    <message>
        <source>%1. It is kept as %2 and a new, empty %3 is started</source>
        <translation>%1. Он сохранён как %2, и начат новый пустой %3</translation>
    </message>
    <message>
        <source>Congratulations!  You have been promoted to %1.</source>
        <translation>Поздравляем!  Вам присвоено звание: %1.</translation>
    </message>
    <message>
        <source>The player profiles file does not exist. About to create.</source>
        <translation>Файла профилей игроков нет. Сейчас он будет создан.</translation>
    </message>
    <message>
        <source>it holds more fleets than the game keeps</source>
        <translation>в нём больше флотов, чем хранит игра</translation>
    </message>
    <message>
        <source>line %1 is not a fleet</source>
        <translation>строка %1 — не флот</translation>
    </message>
    <message>
        <source>line %1 is not a rule</source>
        <translation>строка %1 — не правило</translation>
    </message>
    <message>
        <source>the game left unfinished was kept by another version of Brinefall Sea</source>
        <translation>незаконченная игра сохранена другой версией Brinefall Sea</translation>
    </message>
    <message>
        <source>the game left unfinished is damaged</source>
        <translation>незаконченная игра повреждена</translation>
    </message>
    <message>
        <source>the game left unfinished was played by %1, who is no longer a player</source>
        <translation>незаконченную игру вёл %1, которого больше нет среди игроков</translation>
    </message>
    <message numerus="yes">
        <source>it is larger than %n bytes</source>
        <translation>
            <numerusform>он больше %n байта</numerusform>
            <numerusform>он больше %n байт</numerusform>
            <numerusform>он больше %n байт</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line %1 is longer than %n bytes</source>
        <translation>
            <numerusform>строка %1 длиннее %n байта</numerusform>
            <numerusform>строка %1 длиннее %n байт</numerusform>
            <numerusform>строка %1 длиннее %n байт</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShipNotes</name>
    <message>
        <source>Carrier</source>
        <translation>Авианосец</translation>
    </message>
    <message>
        <source>Displacement:  74000 tons light, 92377 tons full load</source>
        <translation>Водоизмещение:   74000 т порожнем, 92377 т полное</translation>
    </message>
    <message>
        <source>Length:           1040 feet (317.2 m) waterline</source>
        <translation>Длина:                     1040 футов (317,2 м) по ватерлинии</translation>
    </message>
    <message>
        <source>                      1101.5 feet (335.8 m) overall</source>
        <translation>                                  1101,5 фута (335,8 м) наибольшая</translation>
    </message>
    <message>
        <source>Beam:             133 feet (40.5 m)</source>
        <translation>Ширина:                  133 фута (40,5 м)</translation>
    </message>
    <message>
        <source>Draft:              39 feet (11.9 m)</source>
        <translation>Осадка:                    39 футов (11,9 м)</translation>
    </message>
    <message>
        <source>Flight Deck:     248.3 feet (75.7 m)</source>
        <translation>Полётная палуба:  248,3 фута (75,7 м)</translation>
    </message>
    <message>
        <source>Max. Speed:    30+ knots</source>
        <translation>Макс. скорость:     30+ узлов</translation>
    </message>
    <message>
        <source>Propulsion:      Steam turbines (Westinghouse), 4 shafts, 28000 shp</source>
        <translation>Двигатели:              паровые турбины (Westinghouse), 4 вала, 28000 л. с.</translation>
    </message>
    <message>
        <source>Reactors:        8 pressurized-water A2W (Westinghouse)</source>
        <translation>Реакторы:               8 водо-водяных A2W (Westinghouse)</translation>
    </message>
    <message>
        <source>BattleShip</source>
        <translation>Линкор</translation>
    </message>
    <message>
        <source>Displacement:  17,709 tons full load</source>
        <translation>Водоизмещение:  17 709 т полное</translation>
    </message>
    <message>
        <source>Dimensions:     452.5 x 80.5 x 25 feet</source>
        <translation>Размеры:               452,5 x 80,5 x 25 футов</translation>
    </message>
    <message>
        <source>Propulsion:      Reciprocating engines, 12 boilers, 2 shafts</source>
        <translation>Двигатели:             паровые машины, 12 котлов, 2 вала</translation>
    </message>
    <message>
        <source>                      16,500 hp, 18.0 knots</source>
        <translation>                                16 500 л. с., 18,0 узла</translation>
    </message>
    <message>
        <source>Crew:              1000</source>
        <translation>Экипаж:                  1000</translation>
    </message>
    <message>
        <source>Armament:       4 dual 12/45, 22 3/50, 2 3pound, 2 21 inch TT</source>
        <translation>Вооружение:         4 спарки 12/45, 22 3/50, 2 3-фунт., 2 ТА 21 дюйм</translation>
    </message>
    <message>
        <source>Armor:             9-11 inch belt, 2 inch deck, 4-10 inch barbettes</source>
        <translation>Броня:                    пояс 9-11&quot;, палуба 2&quot;, барбеты 4-10&quot;</translation>
    </message>
    <message>
        <source>                      3-12 inch turrets, 2-11.5 inch TT</source>
        <translation>                                башни 3-12&quot;, ТА 2-11,5&quot;</translation>
    </message>
    <message>
        <source>Cruiser</source>
        <translation>Крейсер</translation>
    </message>
    <message>
        <source>Displacement:  15540 tons light, 17525 tons full load</source>
        <translation>Водоизмещение:  15540 т порожнем, 17525 т полное</translation>
    </message>
    <message>
        <source>Beam:             73.25 feet (22.35 m)</source>
        <translation>Ширина:                 73,25 фута (22,35 м)</translation>
    </message>
    <message>
        <source>Draft:              31.2 feet (9.5 m)</source>
        <translation>Осадка:                  31,2 фута (9,5 м)</translation>
    </message>
    <message>
        <source>Max. Speed:    35.5 knots</source>
        <translation>Макс. скорость:    35,5 узла</translation>
    </message>
    <message>
        <source>Propulsion:      4 steam turbines (GE), 80000 shp, 2 shafts</source>
        <translation>Двигатели:             4 паровые турбины (GE), 80000 л. с., 2 вала</translation>
    </message>
    <message>
        <source>Reactors:        2 pressurized-water C1W (Westinghouse)</source>
        <translation>Реакторы:              2 водо-водяных C1W (Westinghouse)</translation>
    </message>
    <message>
        <source>Armament:       2 20-mm Phalanx CIWS Mk 16 (2 multi-barrel)</source>
        <translation>Вооружение:         2 20-мм Phalanx CIWS Mk 16 (2 многоствольных)</translation>
    </message>
    <message>
        <source>                      8 Tomahawk TASM/TLAM (2 quad ABL Mk 143)</source>
        <translation>                                8 Tomahawk TASM/TLAM (2 счетверённых ABL Mk 143)</translation>
    </message>
    <message>
        <source>Submarine</source>
        <translation>Подводная лодка</translation>
    </message>
    <message>
        <source>Displacement:     6080 tons standard, 6927 tons submerged</source>
        <translation>Водоизмещение:    6080 т стандартное, 6927 т подводное</translation>
    </message>
    <message>
        <source>Beam &amp; Draft:       33, 32 feet (10.1, 9.75 m)</source>
        <translation>Ширина и осадка:  33, 32 фута (10,1, 9,75 м)</translation>
    </message>
    <message>
        <source>Max. Speed:       30+ knots submerged</source>
        <translation>Макс. скорость:      30+ узлов под водой</translation>
    </message>
    <message>
        <source>Propulsion:         2 steam turbines, 30000 shp, 1 shaft</source>
        <translation>Двигатели:              2 паровые турбины, 30000 л. с., 1 вал</translation>
    </message>
    <message>
        <source>Reactors:           1 pressurized-water S6G (GE)</source>
        <translation>Реакторы:                1 водо-водяной S6G (GE)</translation>
    </message>
    <message>
        <source>                         12-vertical launch tubes for Tomahawk SSM</source>
        <translation>                                  12 вертикальных пусковых шахт для Tomahawk</translation>
    </message>
    <message>
        <source>                         4 21-inch (533-mm) torpedo tubes Mk 67</source>
        <translation>                                  4 торпедных аппарата 21 дюйм (533 мм) Mk 67</translation>
    </message>
    <message>
        <source>Destroyer</source>
        <translation>Эсминец</translation>
    </message>
    <message>
        <source>Length:           529 ft (161.25 m) waterline, 563.2 ft (171.7 m) overall</source>
        <translation>Длина:                    529 футов (161,25 м) по ВЛ, 563,2 фута (171,7 м) наиб.</translation>
    </message>
    <message>
        <source>Beam:             55 feet (16.8 m)</source>
        <translation>Ширина:                 55 футов (16,8 м)</translation>
    </message>
    <message>
        <source>Draft:              29 feet (8.8 m)</source>
        <translation>Осадка:                  29 футов (8,8 м)</translation>
    </message>
    <message>
        <source>Max. Speed:    32.5 knots</source>
        <translation>Макс. скорость:    32,5 узла</translation>
    </message>
    <message>
        <source>Propulsion:      4 gas turbines (GE LM 2500); 80000 shp, 2 shafts</source>
        <translation>Двигатели:             4 газовые турбины (GE LM 2500); 80000 л. с., 2 вала</translation>
    </message>
    <message>
        <source>Armament:       1 8-tube NATO Sea Sparrow launcher MK 29</source>
        <translation>Вооружение:         1 пусковая NATO Sea Sparrow MK 29 на 8 ракет</translation>
    </message>
    <message>
        <source>                      8 Harpoon SSM (2 quad canisters Mk 141)</source>
        <translation>                                8 Harpoon (2 счетверённых контейнера Mk 141)</translation>
    </message>
    <message>
        <source>                      6 12.75-inch (324-mm) torpedo tubes Mk 32 (2 triple)</source>
        <translation>                                6 торп. аппаратов 12,75&quot; (324 мм) Mk 32 (2 x 3)</translation>
    </message>
    <message>
        <source>Length:           720.75 feet (219.75 m)</source>
        <translation>Длина:                    720,75 фута (219,75 м)</translation>
    </message>
    <message>
        <source>Length:              360 feet (109.7 m) overall</source>
        <translation>Длина:                      360 футов (109,7 м) наибольшая</translation>
    </message>
    <message>
        <source>Armament:          Harpoon and Tomahawk SSMs</source>
        <translation>Вооружение:           ракеты Harpoon и Tomahawk</translation>
    </message>
    <message>
        <source>Displacement:  5916 tons light, 8040 tons full load</source>
        <translation>Водоизмещение:  5916 т порожнем, 8040 т полное</translation>
    </message>
</context>
<context>
    <name>ShipPlaceDlg</name>
    <message>
        <source>Ship Placement</source>
        <translation>Расстановка кораблей</translation>
    </message>
    <message>
        <source>(5 slots)</source>
        <translation>(5 клеток)</translation>
    </message>
    <message>
        <source>(4 slots)</source>
        <translation>(4 клетки)</translation>
    </message>
    <message>
        <source>(3 slots)</source>
        <translation>(3 клетки)</translation>
    </message>
    <message>
        <source>(2 slots)</source>
        <translation>(2 клетки)</translation>
    </message>
    <message>
        <source>Right mouse button changes direction of ship.</source>
        <translation>Правая кнопка мыши поворачивает корабль.</translation>
    </message>
    <message>
        <source>Click        when finished placing ships.</source>
        <extracomment>The blue word OK is drawn over the gap of blanks.</extracomment>
        <translation>Нажмите        , когда расставите корабли.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>От&amp;мена</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Random</source>
        <extracomment>Lays the ships not placed by hand at random. Its access key must differ from those of OK, Cancel and Help.</extracomment>
        <translation>&amp;Наугад</translation>
    </message>
    <message>
        <source>Placement grid</source>
        <translation>Сетка расстановки</translation>
    </message>
    <message>
        <source>down</source>
        <translation>вертикально</translation>
    </message>
    <message>
        <source>across</source>
        <translation>горизонтально</translation>
    </message>
    <message>
        <source>%1, %2, off the grid</source>
        <translation>%1, %2, вне сетки</translation>
    </message>
    <message>
        <source>%1, %2, at %3</source>
        <translation>%1, %2, на %3</translation>
    </message>
    <message>
        <source>%1 back on the palette</source>
        <translation>%1 снова в списке</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Отвергнуто: %1</translation>
    </message>
    <message>
        <source>Placed: %1</source>
        <translation>Поставлен: %1</translation>
    </message>
    <message>
        <source>Ships may not touch, not even at a corner.</source>
        <translation>Корабли не должны касаться, даже углом.</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n slots</source>
        <translation>
            <numerusform>%1, %n клетка</numerusform>
            <numerusform>%1, %n клетки</numerusform>
            <numerusform>%1, %n клеток</numerusform>
        </translation>
    </message>
    <message>
        <source>Click or drag a ship onto the grid below.</source>
        <translation>Щёлкните или тащите корабль на сетку.</translation>
    </message>
    <message>
        <source>Keys: 1 to 5 take a ship, arrows move it, R turns it, Enter drops it.</source>
        <extracomment>Under the placement grid. The keys are named as the help names them; 1 to 5 are the digit keys, R and Enter the keys themselves. Keep it to one line about as long as the English.</extracomment>
        <translation>Цифры с 1 по 5 берут корабль, стрелки ведут, R вертит, Enter ставит.</translation>
    </message>
    <message>
        <source>Not all ships have been placed!  If you choose OK, all ships will have to be placed again before playing.</source>
        <translation>Расставлены не все корабли!  Если выбрать OK, перед игрой придётся расставить их все заново.</translation>
    </message>
</context>
<context>
    <name>Ships</name>
    <message>
        <source>Carrier</source>
        <translation>Авианосец</translation>
    </message>
    <message>
        <source>Battleship</source>
        <translation>Линкор</translation>
    </message>
    <message>
        <source>Cruiser</source>
        <translation>Крейсер</translation>
    </message>
    <message>
        <source>Submarine</source>
        <translation>Подлодка</translation>
    </message>
    <message>
        <source>Destroyer</source>
        <translation>Эсминец</translation>
    </message>
</context>
<context>
    <name>ShotWords</name>
    <message>
        <source>Miss.</source>
        <translation>Мимо.</translation>
    </message>
    <message>
        <source>Hit.</source>
        <translation>Попадание.</translation>
    </message>
    <message>
        <source>%1 misses at %2.</source>
        <translation>%1 промахивается по %2.</translation>
    </message>
    <message>
        <source>%1 hits your %2 at %3.</source>
        <translation>%1 попадает в %3: %2.</translation>
    </message>
    <message>
        <source>%1 sinks your %2 at %3.</source>
        <translation>%1 попадает в %3: %2 тонет.</translation>
    </message>
    <message>
        <source>%1 sunk!</source>
        <extracomment>The player&apos;s own shot sank the enemy&apos;s ship %1, told as briefly as &quot;Hit.&quot;: the opponent&apos;s shots are told with their name and &quot;your&quot;, so this needs neither.</extracomment>
        <translation>Цель потоплена: %1!</translation>
    </message>
</context>
<context>
    <name>SoundDialog</name>
    <message>
        <source>Sounds</source>
        <translation>Звуки</translation>
    </message>
    <message>
        <source>Sound Features</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Sound On</source>
        <translation>Звук вкл.</translation>
    </message>
    <message>
        <source>Sound Off</source>
        <translation>Звук выкл.</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Стиль</translation>
    </message>
    <message>
        <source>Crazy</source>
        <translation>Чудной</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Обычный</translation>
    </message>
</context>
<context>
    <name>TargetGrid</name>
    <message>
        <source>Target grid</source>
        <translation>Сетка целей</translation>
    </message>
    <message>
        <source>miss</source>
        <translation>мимо</translation>
    </message>
    <message>
        <source>ship not found</source>
        <translation>корабль не найден</translation>
    </message>
    <message>
        <source>not fired</source>
        <translation>не обстреляна</translation>
    </message>
    <message>
        <source>hit</source>
        <translation>попадание</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Your shots at the opponent&apos;s fleet. The arrow keys aim, Enter fires, H reads your fleet.</source>
        <translation>Ваши выстрелы по флоту противника. Стрелки наводят, Enter стреляет, H читает ваш флот.</translation>
    </message>
    <message>
        <source>%1 was fired at before.</source>
        <translation>По %1 уже стреляли.</translation>
    </message>
</context>
<context>
    <name>TechNoteDlg</name>
    <message>
        <source>DAMAGE</source>
        <translation>УРОН</translation>
    </message>
</context>
</TS>
