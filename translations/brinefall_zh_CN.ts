<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>There Is No Substitute.</source>
        <translation>无可替代。</translation>
    </message>
    <message>
        <source>Written in C++ with Qt 6</source>
        <translation>用 C++ 和 Qt 6 编写</translation>
    </message>
    <message>
        <source>Clips made with FFmpeg</source>
        <translation>影片由 FFmpeg 制作</translation>
    </message>
    <message>
        <source>Designed, drawn and voiced by the Brinefall Sea developers</source>
        <translation>本游戏开发者设计、绘制并配音</translation>
    </message>
    <message>
        <source>Sound: SDL2_mixer, SoX, Flite</source>
        <translation>声音：SDL2_mixer、SoX、Flite</translation>
    </message>
</context>
<context>
    <name>Battle</name>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <translation>确定要开始新游戏吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>确定要退出吗？</translation>
    </message>
    <message>
        <source>Brinefall Sea...</source>
        <translation>Brinefall Sea……</translation>
    </message>
    <message>
        <source>It&apos;s %1&apos;s turn.</source>
        <translation>轮到 %1。</translation>
    </message>
    <message>
        <source>Select your target.</source>
        <translation>请选择目标。</translation>
    </message>
    <message>
        <source>You missed.</source>
        <translation>未命中。</translation>
    </message>
    <message>
        <source>It&apos;s a hit!</source>
        <translation>命中！</translation>
    </message>
    <message>
        <source>You&apos;ve sunk a ship!</source>
        <translation>你击沉了一艘舰船！</translation>
    </message>
    <message>
        <source>%1 missed.</source>
        <translation>%1 未命中。</translation>
    </message>
    <message>
        <source>%1 hits a ship!</source>
        <translation>%1 命中一艘舰船！</translation>
    </message>
    <message>
        <source>%1 sunk a ship!</source>
        <translation>%1 击沉一艘舰船！</translation>
    </message>
    <message>
        <source>Congratulations!  You win!!!</source>
        <translation>恭喜！你赢了！！！</translation>
    </message>
    <message>
        <source>You die a pitiful death.</source>
        <translation>你死得好惨。</translation>
    </message>
    <message>
        <source>The enemy&apos;s Carrier is sunk.</source>
        <translation>敌方航空母舰被击沉。</translation>
    </message>
    <message>
        <source>The enemy&apos;s BattleShip is sunk.</source>
        <translation>敌方战列舰被击沉。</translation>
    </message>
    <message>
        <source>The enemy&apos;s Cruiser is sunk.</source>
        <translation>敌方巡洋舰被击沉。</translation>
    </message>
    <message>
        <source>The enemy&apos;s Submarine is sunk.</source>
        <translation>敌方潜艇被击沉。</translation>
    </message>
    <message>
        <source>The enemy&apos;s Destroyer is sunk.</source>
        <translation>敌方驱逐舰被击沉。</translation>
    </message>
    <message>
        <source>Your Carrier is sunk.</source>
        <translation>我方航空母舰被击沉。</translation>
    </message>
    <message>
        <source>Your BattleShip is sunk.</source>
        <translation>我方战列舰被击沉。</translation>
    </message>
    <message>
        <source>Your Cruiser is sunk.</source>
        <translation>我方巡洋舰被击沉。</translation>
    </message>
    <message>
        <source>Your Submarine is sunk.</source>
        <translation>我方潜艇被击沉。</translation>
    </message>
    <message>
        <source>Your Destroyer is sunk.</source>
        <translation>我方驱逐舰被击沉。</translation>
    </message>
    <message>
        <source>A game was left unfinished. Do you want to go on with it?</source>
        <translation>有一局游戏尚未结束。要继续吗？</translation>
    </message>
</context>
<context>
    <name>Countries</name>
    <message>
        <source>US</source>
        <translation>美国</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>澳大利亚</translation>
    </message>
    <message>
        <source>Britain</source>
        <translation>英国</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>加拿大</translation>
    </message>
    <message>
        <source>China</source>
        <translation>中国</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>古巴</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>萨尔瓦多</translation>
    </message>
    <message>
        <source>France</source>
        <translation>法国</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>德国</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>危地马拉</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>伊拉克</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>日本</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>美国</translation>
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
        <translation>海战游戏</translation>
    </message>
    <message>
        <source>Sink the computer&apos;s fleet before it sinks yours</source>
        <translation>在电脑击沉你的舰队之前击沉它的舰队</translation>
    </message>
    <message>
        <source>naval;sea;ships;fleet;battle;strategy;</source>
        <extracomment>Words the desktop&apos;s search finds the game by, each followed by a semicolon.</extracomment>
        <translation>海战;海军;大海;舰船;舰队;战斗;策略;naval;battle;</translation>
    </message>
    <message>
        <source>Naval battle against a computer opponent</source>
        <translation>与电脑对战的海战游戏</translation>
    </message>
    <message>
        <source>Player profiles with a country to defend and a naval rank that rises with quick wins</source>
        <translation>玩家档案：要保卫的国家，以及随速胜而晋升的海军军衔</translation>
    </message>
    <message>
        <source>A table of the ten best wins</source>
        <translation>十场最佳胜利的排行榜</translation>
    </message>
    <message>
        <source>Technical notes on every ship of the fleet</source>
        <translation>舰队中每艘舰船的技术资料</translation>
    </message>
    <message>
        <source>The first release of the game, in English, German, French, Spanish, Italian, Brazilian Portuguese, Dutch, Polish, Russian, Japanese and Simplified Chinese.</source>
        <translation>游戏的首个版本，提供英语、德语、法语、西班牙语、意大利语、巴西葡萄牙语、荷兰语、波兰语、俄语、日语和简体中文。</translation>
    </message>
    <message>
        <source>Brinefall Sea is a single-player naval battle game. Place your fleet of five ships by drag and drop, then trade shots with a computer opponent that plays at one of six levels, while two cartoon officers react to every hit, miss and sinking.</source>
        <translation>Brinefall Sea 是一款单人海战游戏。用拖放摆好你的五艘舰船，然后与电脑对手互相开火；电脑有六个难度级别，两位卡通军官会对每一次命中、落空和击沉做出反应。</translation>
    </message>
    <message>
        <source>Six levels, from an easy-going opponent to a fair but merciless admiral</source>
        <translation>六个级别，从随和的对手到公平而无情的海军将领</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>DifficultyDlg</name>
    <message>
        <source>   &quot;Blessed are the meek...&quot;   (Easy)</source>
        <translation>   “温柔的人有福了……”   （简单）</translation>
    </message>
    <message>
        <source>   &quot;No Fear...&quot;  (Intermediate)</source>
        <translation>   “无所畏惧……”  （中等）</translation>
    </message>
    <message>
        <source>   &quot;Know Fear...&quot;  (Difficult)</source>
        <translation>   “知道害怕……”  （困难）</translation>
    </message>
    <message>
        <source>   &quot;Nowhere near fair...&quot;  (Most Difficult)</source>
        <translation>   “毫不公平……”  （最难）</translation>
    </message>
    <message>
        <source>About to Start Game...</source>
        <translation>游戏即将开始……</translation>
    </message>
    <message>
        <source>Computer Difficulty Level</source>
        <translation>电脑难度级别</translation>
    </message>
    <message>
        <source>Would you like to go first?</source>
        <translation>你想先开火吗？</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>   &quot;Fair, but merciless...&quot;  (Expert, plays fair)</source>
        <translation>   “公平，但无情……”  （专家，公平对局）</translation>
    </message>
    <message>
        <source>   &quot;I have studied you...&quot;  (Strongest fair level)</source>
        <translation>   “我研究过你……”  （最强的公平级别）</translation>
    </message>
</context>
<context>
    <name>Discovery</name>
    <message>
        <source>Games on the local network cannot be listed: the system&apos;s message bus is not running.</source>
        <translation>无法列出局域网中的游戏：系统消息总线未运行。</translation>
    </message>
    <message>
        <source>Games on the local network cannot be listed: Avahi, the service that finds them, is not running.</source>
        <translation>无法列出局域网中的游戏：用于查找游戏的 Avahi 服务未运行。</translation>
    </message>
    <message>
        <source>The game could not be published on the local network: %1</source>
        <translation>无法在局域网中发布游戏：%1</translation>
    </message>
    <message>
        <source>Games on the local network cannot be listed: %1</source>
        <translation>无法列出局域网中的游戏：%1</translation>
    </message>
    <message>
        <source>The game is not announced on the local network: the system&apos;s message bus is not running.</source>
        <translation>游戏未在局域网中公布：系统消息总线未运行。</translation>
    </message>
    <message>
        <source>The game is not announced on the local network: Avahi, the service that announces it, is not running.</source>
        <translation>游戏未在局域网中公布：用于公布游戏的 Avahi 服务未运行。</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>the file does not exist</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>这是一个文件夹，不是文件</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>这不是普通文件</translation>
    </message>
    <message numerus="yes">
        <source>the file is cut short: %1 of its %n bytes</source>
        <translation>
            <numerusform>文件被截断：%n 字节中只有 %1 字节</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FirstTurnDlg</name>
    <message>
        <source>About to Start Game...</source>
        <translation>游戏即将开始……</translation>
    </message>
    <message>
        <source>Would you like to go first?</source>
        <translation>你想先开火吗？</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>Fair &amp;draw</source>
        <translation>公平抽签(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Yes: you fire first. No: %1 does. Fair draw: chance decides, and neither computer can steer it.</source>
        <translation>是：你先开火。否：%1 先开火。公平抽签：由运气决定，任何一台电脑都无法操纵。</translation>
    </message>
</context>
<context>
    <name>FlagForm</name>
    <message>
        <source>Australia</source>
        <translation>澳大利亚</translation>
    </message>
    <message>
        <source>Britain</source>
        <translation>英国</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>加拿大</translation>
    </message>
    <message>
        <source>China</source>
        <translation>中国</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>古巴</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>萨尔瓦多</translation>
    </message>
    <message>
        <source>France</source>
        <translation>法国</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>德国</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>危地马拉</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>伊拉克</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>日本</translation>
    </message>
    <message>
        <source>USA</source>
        <translation>美国</translation>
    </message>
    <message>
        <source>Choose your opponent&apos;s country.</source>
        <translation>请选择对手的国家。</translation>
    </message>
    <message>
        <source>Countries</source>
        <translation>国家</translation>
    </message>
    <message>
        <source>Choose a country to defend.</source>
        <translation>请选择你要保卫的国家。</translation>
    </message>
    <message>
        <source>Your country: %1.</source>
        <translation>你的国家：%1。</translation>
    </message>
    <message>
        <source>Your opponent&apos;s country: %1.</source>
        <translation>对手的国家：%1。</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Brinefall Sea Help</source>
        <translation>Brinefall Sea 帮助</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;contents&quot;&gt;Brinefall Sea Help&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;contents&quot;&gt;Brinefall Sea 帮助&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Brinefall Sea is a naval battle for one player. You and the computer each hide a fleet of five ships on a board of 10 by 10 squares and take turns firing one shot at a time. The first side to sink the whole enemy fleet wins. There Is No Substitute.</source>
        <translation>Brinefall Sea 是一款单人海战游戏。你和电脑各自在 10 × 10 格的棋盘上藏起一支五艘舰船的舰队，轮流开火，每次一发。先击沉对方全部舰队的一方获胜。无可替代。</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#main&quot;&gt;The main window and how to play&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#main&quot;&gt;主窗口与玩法&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#players&quot;&gt;Choosing and managing players&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#players&quot;&gt;选择和管理玩家&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#placement&quot;&gt;Placing your ships&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#placement&quot;&gt;布置你的舰船&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#start&quot;&gt;The difficulty levels and the first shot&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#start&quot;&gt;难度级别与第一炮&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#scores&quot;&gt;High scores&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#scores&quot;&gt;高分榜&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#keys&quot;&gt;Playing from the keyboard&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#keys&quot;&gt;用键盘玩&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;main&quot;&gt;The main window and how to play&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;main&quot;&gt;主窗口与玩法&lt;/a&gt;</translation>
    </message>
    <message>
        <source>To start, choose &lt;b&gt;Game &amp;gt; New&lt;/b&gt; or press the &lt;b&gt;New Game&lt;/b&gt; button (the first of the four buttons at the bottom). The game then takes you through a few steps: choosing a player (once each time the program starts), choosing the countries, placing your ships and choosing the level. When your fleet is complete a bugle sounds, the two boards are drawn and the battle begins.</source>
        <translation>要开始，请选择&lt;b&gt;游戏 &amp;gt; 新游戏&lt;/b&gt;，或按&lt;b&gt;新游戏&lt;/b&gt;按钮（底部四个按钮中的第一个）。游戏会带你走过几个步骤：选择玩家（每次启动程序时一次）、选择国家、布置舰船和选择级别。舰队布置完毕时军号响起，两块棋盘画好，战斗开始。</translation>
    </message>
    <message>
        <source>The boards</source>
        <translation>棋盘</translation>
    </message>
    <message>
        <source>The flat grid at the top is the enemy&apos;s water: this is where you fire. Your own fleet lies on the board drawn in perspective below it, so you can watch the computer&apos;s shots land. Your name, country and flag stand on the left, your opponent&apos;s on the right.</source>
        <translation>上方的平面网格是敌方海域：你在这里开火。你自己的舰队在下方透视绘制的棋盘上，这样你能看到电脑的炮弹落在哪里。你的名字、国家和旗帜在左边，对手的在右边。</translation>
    </message>
    <message>
        <source>Firing</source>
        <translation>开火</translation>
    </message>
    <message>
        <source>When it is your turn, the message box says &lt;i&gt;Select your target.&lt;/i&gt; and the mouse pointer turns into a gun sight over the enemy grid. Click a square to fire at it. On the enemy grid a miss is marked with blue rings, the splash of your shell seen from above, and a hit with a red and yellow burst. A square you have already fired at cannot be fired at again: the game beeps and it is still your turn. While the pointer is an arrow or an hourglass it is not your turn, and clicks on the grid do nothing.</source>
        <translation>轮到你时，消息框显示&lt;i&gt;请选择目标。&lt;/i&gt;，鼠标指针在敌方网格上方变成瞄准镜。点击一个格子即可向它开火。在敌方网格上，未命中标为蓝色圆环，即从上方看到的炮弹溅起的水花；命中标为红黄色的爆炸。已经开过火的格子不能再打：游戏会发出嘟声，仍然轮到你。指针是箭头或沙漏时不是你的回合，点击网格没有作用。</translation>
    </message>
    <message>
        <source>Turns alternate strictly: a hit does not earn another shot. The computer fires at your board after each of your shots, and the message box tells you what happened. On your own board a white splash on the water marks the computer&apos;s miss, and fire and smoke its hit. When a ship of yours is sunk it bursts apart and only dark, burning wreckage stays where it lay.</source>
        <translation>回合严格交替：命中不会多得一发。你每开一炮，电脑就向你的棋盘还击一炮，消息框会告诉你发生了什么。在你自己的棋盘上，水面上的白色水花表示电脑未命中，火焰和浓烟表示它命中。你的舰船被击沉时会炸成碎片，原处只留下黑色的燃烧残骸。</translation>
    </message>
    <message>
        <source>The characters</source>
        <translation>人物</translation>
    </message>
    <message>
        <source>Your officer stands at the bottom left, the enemy admiral at the bottom right. They blink and look around while they wait and react to every hit and sinking. Their reactions take a moment; the next turn begins when the reaction has finished. To play faster, switch the reactions off with &lt;b&gt;Options &amp;gt; Animations&lt;/b&gt;.</source>
        <translation>你的军官站在左下角，敌方将军站在右下角。他们等待时会眨眼、四处张望，并对每次命中和击沉做出反应。反应需要一点时间；反应结束后下一回合才开始。想玩得更快，可以用&lt;b&gt;选项 &amp;gt; 动画&lt;/b&gt;关闭反应。</translation>
    </message>
    <message>
        <source>The two officers speak English in every language of the game: their voices belong to them, like their faces, and tell you nothing the message box does not.</source>
        <translation>在游戏的每种语言中，两位军官都说英语：声音和面孔一样属于他们自己，他们说的不会多于消息框。</translation>
    </message>
    <message>
        <source>The counters</source>
        <translation>计数器</translation>
    </message>
    <message>
        <source>Below the play area each side has four counters: &lt;b&gt;Sinks&lt;/b&gt; (enemy ships sunk), &lt;b&gt;Hits&lt;/b&gt;, &lt;b&gt;Misses&lt;/b&gt; and &lt;b&gt;Score&lt;/b&gt;. The score is the number of shots fired, hits and misses together, so a &lt;b&gt;lower score is better&lt;/b&gt;. A fleet has 17 squares, so no game can be won in fewer than 17 shots.</source>
        <translation>游戏区下方每一方有四个计数器：&lt;b&gt;击沉&lt;/b&gt;（击沉的敌舰数）、&lt;b&gt;命中&lt;/b&gt;、&lt;b&gt;未中&lt;/b&gt;和&lt;b&gt;得分&lt;/b&gt;。得分是开火的总次数，命中和未中都算在内，所以&lt;b&gt;得分越低越好&lt;/b&gt;。一支舰队占 17 格，因此没有哪局能在 17 发以内获胜。</translation>
    </message>
    <message>
        <source>The end of a game</source>
        <translation>一局的结束</translation>
    </message>
    <message>
        <source>When one fleet is sunk, the loser&apos;s character screams and explodes and GAME OVER appears. If you lost (with sound on), the enemy ships you did not find are shown in green. If you won in fewer than 40 shots you are promoted by one rank (see &lt;a href=&quot;#players&quot;&gt;players&lt;/a&gt;), and a good score enters the &lt;a href=&quot;#scores&quot;&gt;high score table&lt;/a&gt;. &lt;b&gt;New Game&lt;/b&gt; then starts the next game against the same opponent: you go straight to placing your ships.</source>
        <translation>一支舰队被击沉后，输家的人物会尖叫并爆炸，屏幕上出现“游戏结束”。如果你输了（且开着声音），你没找到的敌舰会以绿色显示。如果你在 40 发以内获胜，就晋升一级军衔（见&lt;a href=&quot;#players&quot;&gt;玩家&lt;/a&gt;），好成绩会进入&lt;a href=&quot;#scores&quot;&gt;高分榜&lt;/a&gt;。随后&lt;b&gt;新游戏&lt;/b&gt;会开始对同一对手的下一局：你直接进入布置舰船。</translation>
    </message>
    <message>
        <source>Menus and buttons</source>
        <translation>菜单和按钮</translation>
    </message>
    <message>
        <source>&lt;b&gt;Game &amp;gt; New&lt;/b&gt;, &lt;b&gt;New Game&lt;/b&gt; button</source>
        <translation>&lt;b&gt;游戏 &amp;gt; 新游戏&lt;/b&gt;、&lt;b&gt;新游戏&lt;/b&gt;按钮</translation>
    </message>
    <message>
        <source>Starts a new game. During a game it asks first, because the game in progress is given up.</source>
        <translation>开始新的一局。对局进行中会先询问，因为当前对局将被放弃。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Game &amp;gt; New Player...&lt;/b&gt;</source>
        <translation>&lt;b&gt;游戏 &amp;gt; 新玩家...&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Starts a new game with another player: the Players dialog opens.</source>
        <translation>与另一位玩家开始新的一局：打开“玩家”对话框。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Game &amp;gt; Exit&lt;/b&gt;, &lt;b&gt;Exit&lt;/b&gt; button</source>
        <translation>&lt;b&gt;游戏 &amp;gt; 退出&lt;/b&gt;、&lt;b&gt;退出&lt;/b&gt;按钮</translation>
    </message>
    <message>
        <source>Ends the program; during a game it asks first.</source>
        <translation>结束程序；对局进行中会先询问。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;gt; Sound...&lt;/b&gt;</source>
        <translation>&lt;b&gt;选项 &amp;gt; 声音...&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Switches sound on or off and chooses the &lt;i&gt;Standard&lt;/i&gt; or the sillier &lt;i&gt;Crazy&lt;/i&gt; set of sounds. The choice takes effect at once.</source>
        <translation>打开或关闭声音，并选择&lt;i&gt;标准&lt;/i&gt;音效或更搞怪的&lt;i&gt;疯狂&lt;/i&gt;音效。选择立即生效。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;gt; Animations&lt;/b&gt;</source>
        <translation>&lt;b&gt;选项 &amp;gt; 动画&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Switches the characters&apos; reactions on (checked) or off.</source>
        <translation>打开（勾选）或关闭人物的反应。</translation>
    </message>
    <message>
        <source>&lt;b&gt;View &amp;gt; Player Profile&lt;/b&gt;, &lt;b&gt;Player Profile&lt;/b&gt; button</source>
        <translation>&lt;b&gt;查看 &amp;gt; 玩家档案&lt;/b&gt;、&lt;b&gt;玩家档案&lt;/b&gt;按钮</translation>
    </message>
    <message>
        <source>Shows your name, country, flag and rank (available once the first game has started).</source>
        <translation>显示你的名字、国家、旗帜和军衔（第一局开始后可用）。</translation>
    </message>
    <message>
        <source>&lt;b&gt;View &amp;gt; High Scores&lt;/b&gt;</source>
        <translation>&lt;b&gt;查看 &amp;gt; 高分榜&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Shows the &lt;a href=&quot;#scores&quot;&gt;high score table&lt;/a&gt;.</source>
        <translation>显示&lt;a href=&quot;#scores&quot;&gt;高分榜&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Technical Notes&lt;/b&gt;</source>
        <translation>&lt;b&gt;技术资料&lt;/b&gt;</translation>
    </message>
    <message>
        <source>One page per ship kind: a film of the ship, its specifications, your flag, and a DAMAGE gauge that shows how badly your ship of that kind has been hit in this game. With sound on the gauge counts up with a beep per step and the film plays first; then the lines of the ship&apos;s particulars light up one after another until you press OK. With sound off the page shows a still picture of the ship and the lines light up at once.</source>
        <translation>每种舰船一页：舰船的影片、它的参数、你的旗帜，以及一个“损伤”仪表，显示你这一种舰船在本局中受损的程度。开着声音时，仪表每升一格响一声，影片先播放；然后舰船参数逐行亮起，直到你按“确定”。关闭声音时，页面显示舰船的静态图片，各行一次全部亮起。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help &amp;gt; Contents&lt;/b&gt;, &lt;b&gt;Help&lt;/b&gt; button</source>
        <translation>&lt;b&gt;帮助 &amp;gt; 目录&lt;/b&gt;、&lt;b&gt;帮助&lt;/b&gt;按钮</translation>
    </message>
    <message>
        <source>Opens this help.</source>
        <translation>打开本帮助。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help &amp;gt; About...&lt;/b&gt;</source>
        <translation>&lt;b&gt;帮助 &amp;gt; 关于...&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Shows the version and the credits.</source>
        <translation>显示版本和制作人员。</translation>
    </message>
    <message>
        <source>Settings such as sound, animations and the level are not saved: each run starts with sound on, the Standard sounds, animations on and the Intermediate level.</source>
        <translation>声音、动画和级别等设置不会保存：每次启动都以声音开启、标准音效、动画开启和中等级别开始。</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;players&quot;&gt;Choosing and managing players&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;players&quot;&gt;选择和管理玩家&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The game remembers its players from one run to the next: for each one a name, the country that the player defends and a naval rank. The &lt;b&gt;Players&lt;/b&gt; dialog opens when you start the first game of a run, or when you choose &lt;b&gt;Game &amp;gt; New Player...&lt;/b&gt;.</source>
        <translation>游戏会在多次运行之间记住玩家：每位玩家有名字、所保卫的国家和海军军衔。每次运行开始第一局时，或选择&lt;b&gt;游戏 &amp;gt; 新玩家...&lt;/b&gt;时，会打开&lt;b&gt;玩家&lt;/b&gt;对话框。</translation>
    </message>
    <message>
        <source>Choosing a player</source>
        <translation>选择玩家</translation>
    </message>
    <message>
        <source>The list shows every player with name, rank and country. Select a player and press &lt;b&gt;OK&lt;/b&gt;, or double-click the row. Then pick your opponent&apos;s country on the world map.</source>
        <translation>列表显示每位玩家的名字、军衔和国家。选中一位玩家并按&lt;b&gt;确定&lt;/b&gt;，或双击该行。然后在世界地图上选择对手的国家。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Cancel&lt;/b&gt; closes the dialog without choosing anyone; no game starts.</source>
        <translation>&lt;b&gt;取消&lt;/b&gt;会关闭对话框而不选择任何人；不会开始对局。</translation>
    </message>
    <message>
        <source>A new player</source>
        <translation>新玩家</translation>
    </message>
    <message>
        <source>Select &lt;b&gt;New Player&lt;/b&gt; (the first row) and press &lt;b&gt;OK&lt;/b&gt;. Type your name (1 to 20 characters) and press &lt;b&gt;OK&lt;/b&gt; or Enter. On the world map, first click the country you want to defend, then the country of your opponent. The two countries must differ. Each country has its own enemy commander, whose name you will meet in the battle messages. You then go on to &lt;a href=&quot;#placement&quot;&gt;place your ships&lt;/a&gt;. A new player starts as a Cadet.</source>
        <translation>选中&lt;b&gt;新玩家&lt;/b&gt;（第一行）并按&lt;b&gt;确定&lt;/b&gt;。输入你的名字（1 到 20 个字符），按&lt;b&gt;确定&lt;/b&gt;或回车。在世界地图上，先点击你要保卫的国家，再点击对手的国家。两个国家必须不同。每个国家都有自己的敌方指挥官，你会在战斗消息中看到他的名字。然后进入&lt;a href=&quot;#placement&quot;&gt;布置舰船&lt;/a&gt;。新玩家从学员开始。</translation>
    </message>
    <message>
        <source>The new player is saved as soon as you click the country you defend. If you then close the map without choosing an opponent, the player stays in the list, and the next &lt;b&gt;New Game&lt;/b&gt; asks only for the opponent&apos;s country.</source>
        <translation>一点击你要保卫的国家，新玩家就会保存。如果随后没选对手就关闭地图，该玩家仍留在列表中，下一次&lt;b&gt;新游戏&lt;/b&gt;只会询问对手的国家。</translation>
    </message>
    <message>
        <source>Removing a player</source>
        <translation>删除玩家</translation>
    </message>
    <message>
        <source>Select the player and press &lt;b&gt;Remove&lt;/b&gt;. After you confirm, the player is removed from the list for good.</source>
        <translation>选中该玩家并按&lt;b&gt;删除&lt;/b&gt;。确认后，该玩家将从列表中永久删除。</translation>
    </message>
    <message>
        <source>Ranks</source>
        <translation>军衔</translation>
    </message>
    <message>
        <source>There are seven ranks, from the lowest: Cadet, Petty Officer, Ensign, Lieutenant, Lieutenant Commander, Captain and Admiral. Every game you win in fewer than 40 shots promotes you by one rank, and the new rank is saved at once. An Admiral has nowhere further to climb.</source>
        <translation>共有七级军衔，从低到高：学员、士官、少尉、上尉、少校、上校和海军上将。每局在 40 发以内获胜就晋升一级，新军衔立即保存。海军上将已经无处可升。</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;placement&quot;&gt;Placing your ships&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;placement&quot;&gt;布置你的舰船&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Before every game you place your five ships on an empty grid:</source>
        <translation>每局开始前，你要在空网格上布置五艘舰船：</translation>
    </message>
    <message>
        <source>Ship</source>
        <translation>舰船</translation>
    </message>
    <message>
        <source>Squares</source>
        <translation>格数</translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation>航空母舰</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Battleship</source>
        <translation>战列舰</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Cruiser</source>
        <translation>巡洋舰</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Submarine</source>
        <translation>潜艇</translation>
    </message>
    <message>
        <source>Destroyer</source>
        <translation>驱逐舰</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Click a ship in the list on the left. It follows the mouse.</source>
        <translation>点击左侧列表中的一艘舰船，它会跟随鼠标。</translation>
    </message>
    <message>
        <source>Press the &lt;b&gt;right&lt;/b&gt; mouse button to turn the ship between across and up-and-down.</source>
        <translation>按鼠标&lt;b&gt;右&lt;/b&gt;键可以在横向和纵向之间转动舰船。</translation>
    </message>
    <message>
        <source>Click on the grid to drop it. The ship&apos;s top-left corner snaps to the grid corner nearest the pointer. A ship that would stick out of the grid or lie over another ship is refused with a beep and stays on the mouse: move it and click again.</source>
        <translation>点击网格放下它。舰船的左上角会对齐到离指针最近的网格角。会伸出网格或压在另一艘舰船上的舰船会被拒绝并发出嘟声，它仍留在鼠标上：移动它再点一次。</translation>
    </message>
    <message>
        <source>To move a ship that is already on the grid, click its picture in the list again: it leaves the grid and follows the mouse, lying across again. Ships may touch each other.</source>
        <translation>要移动已经在网格上的舰船，再次点击它在列表中的图片：它会离开网格跟随鼠标，并恢复横向。舰船之间可以相邻。</translation>
    </message>
    <message>
        <source>When all five ships are placed, press &lt;b&gt;OK&lt;/b&gt;. If some are still missing the game warns you: &lt;b&gt;OK&lt;/b&gt; in the warning leaves without a game, &lt;b&gt;Cancel&lt;/b&gt; lets you go on placing. &lt;b&gt;Cancel&lt;/b&gt; in the placement dialog gives up the game.</source>
        <translation>五艘舰船都布置好后，按&lt;b&gt;确定&lt;/b&gt;。如果还有缺的，游戏会警告你：警告中的&lt;b&gt;确定&lt;/b&gt;会不开局就离开，&lt;b&gt;取消&lt;/b&gt;让你继续布置。布置对话框中的&lt;b&gt;取消&lt;/b&gt;会放弃这一局。</translation>
    </message>
    <message>
        <source>Next comes the choice of the &lt;a href=&quot;#start&quot;&gt;level and the first shot&lt;/a&gt;.</source>
        <translation>接下来选择&lt;a href=&quot;#start&quot;&gt;级别和谁先开火&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;start&quot;&gt;The difficulty levels and the first shot&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;start&quot;&gt;难度级别与第一炮&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Just before the battle the game asks how hard the computer should play:</source>
        <translation>战斗开始前，游戏会问电脑应该打得多狠：</translation>
    </message>
    <message>
        <source>&lt;b&gt;&quot;Blessed are the meek...&quot;&lt;/b&gt; (Easy)</source>
        <translation>&lt;b&gt;“温柔的人有福了……”&lt;/b&gt;（简单）</translation>
    </message>
    <message>
        <source>The computer fires at random squares and does not follow up its hits.</source>
        <translation>电脑随机向格子开火，命中后不会追击。</translation>
    </message>
    <message>
        <source>&lt;b&gt;&quot;No Fear...&quot;&lt;/b&gt; (Intermediate)</source>
        <translation>&lt;b&gt;“无所畏惧……”&lt;/b&gt;（中等）</translation>
    </message>
    <message>
        <source>After a hit the computer tries the neighbouring squares and follows the line of hits until the ship sinks. This is the level at start.</source>
        <translation>命中后，电脑会试探相邻的格子，沿着命中的一线追击直到舰船沉没。这是启动时的级别。</translation>
    </message>
    <message>
        <source>&lt;b&gt;&quot;Know Fear...&quot;&lt;/b&gt; (Difficult)</source>
        <translation>&lt;b&gt;“知道害怕……”&lt;/b&gt;（困难）</translation>
    </message>
    <message>
        <source>As Intermediate, but the computer searches the board systematically, zone by zone, and then aims at the widest stretches of open water.</source>
        <translation>与中等相同，但电脑会按区域有条不紊地搜索棋盘，然后瞄准最大片的空旷水域。</translation>
    </message>
    <message>
        <source>&lt;b&gt;&quot;Nowhere near fair...&quot;&lt;/b&gt; (Most Difficult)</source>
        <translation>&lt;b&gt;“毫不公平……”&lt;/b&gt;（最难）</translation>
    </message>
    <message>
        <source>As Difficult, and every few turns the computer cheats: it fires at a square that it knows holds one of your ships.</source>
        <translation>与困难相同，而且每隔几回合电脑就作弊一次：它向一个明知有你舰船的格子开火。</translation>
    </message>
    <message>
        <source>Then answer &lt;i&gt;Would you like to go first?&lt;/i&gt;: &lt;b&gt;Yes&lt;/b&gt; and you fire the first shot, &lt;b&gt;No&lt;/b&gt; and the computer does. Either way the game starts.</source>
        <translation>然后回答&lt;i&gt;你想先开火吗？&lt;/i&gt;：选&lt;b&gt;是&lt;/b&gt;你先开第一炮，选&lt;b&gt;否&lt;/b&gt;则电脑先开。无论哪种，对局都会开始。</translation>
    </message>
    <message>
        <source>A level takes effect as soon as you click it, and it stays selected for the following games until you change it. Closing this dialog with its close box keeps the previous choice of who fires first, and the game starts all the same.</source>
        <translation>点击一个级别就立即生效，并在之后的对局中保持选中，直到你更改。用关闭按钮关闭这个对话框会保留上一次谁先开火的选择，对局照样开始。</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;scores&quot;&gt;High scores&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;scores&quot;&gt;高分榜&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The game keeps the ten best wins. A score is the number of shots you needed to win, so the &lt;b&gt;fewest shots&lt;/b&gt; stand at the top. When two scores are equal, the more recent one stands first.</source>
        <translation>游戏保存十场最佳胜利。得分是你获胜所用的炮数，因此&lt;b&gt;炮数最少&lt;/b&gt;的排在最上面。得分相同时，较近的一次排在前面。</translation>
    </message>
    <message>
        <source>After every game you win, your score is offered to the table. If it gets in, the game says &lt;i&gt;You made a new high score!&lt;/i&gt; and shows the table. With ten entries, a new entry pushes the last one out; a score worse than all ten does not get in.</source>
        <translation>每赢一局，你的得分都会提交给排行榜。如果上了榜，游戏会说&lt;i&gt;你创造了新的高分！&lt;/i&gt;并显示排行榜。已有十条时，新的一条会把最后一条挤出去；比这十条都差的得分上不了榜。</translation>
    </message>
    <message>
        <source>You can look at the table at any time with &lt;b&gt;View &amp;gt; High Scores&lt;/b&gt;. Each row shows the place, the score, the player&apos;s name and country.</source>
        <translation>你随时可以用&lt;b&gt;查看 &amp;gt; 高分榜&lt;/b&gt;查看排行榜。每行显示名次、得分、玩家的名字和国家。</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#contents&quot;&gt;Back to the contents&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#contents&quot;&gt;返回目录&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;keys&quot;&gt;Playing from the keyboard&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;keys&quot;&gt;用键盘玩&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Every move of the game can be made with the keys alone.</source>
        <translation>游戏的每一步都可以只用键盘完成。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Arrow keys&lt;/b&gt;</source>
        <translation>&lt;b&gt;方向键&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Show a yellow frame on the enemy grid, then move it one square at a time. It first appears on the top-left square, or on the square you last fired at in this game, and it stops at the grid&apos;s edges.</source>
        <translation>在敌方网格上显示一个黄色框，然后一次移动一格。它最初出现在左上角的格子，或本局中你最后开火的格子，并在网格边缘停住。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enter&lt;/b&gt; or &lt;b&gt;Space&lt;/b&gt;</source>
        <translation>&lt;b&gt;回车&lt;/b&gt;或&lt;b&gt;空格&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Fire at the framed square, just as a click on it would: only when it is your turn, and a square already fired at only beeps.</source>
        <translation>向框住的格子开火，和点击它一样：只在轮到你时有效，已打过的格子只会嘟一声。</translation>
    </message>
    <message>
        <source>Moving the mouse over the grid takes the frame away; the next arrow key brings it back. Between games the arrow keys and Space work the buttons as usual.</source>
        <translation>在网格上移动鼠标会去掉黄框；再按方向键它就回来。对局之间，方向键和空格照常操作按钮。</translation>
    </message>
    <message>
        <source>Hold &lt;b&gt;Alt&lt;/b&gt; and press a menu&apos;s underlined letter to open it (&lt;b&gt;Alt+G&lt;/b&gt; Game, &lt;b&gt;Alt+O&lt;/b&gt; Options, &lt;b&gt;Alt+V&lt;/b&gt; View, &lt;b&gt;Alt+T&lt;/b&gt; Technical Notes, &lt;b&gt;Alt+H&lt;/b&gt; Help), then press an item&apos;s underlined letter, or choose it with the arrow keys and Enter. &lt;b&gt;Tab&lt;/b&gt; moves between the four buttons.</source>
        <translation>按住 &lt;b&gt;Alt&lt;/b&gt; 再按菜单带下划线的字母即可打开它（&lt;b&gt;Alt+G&lt;/b&gt; 游戏、&lt;b&gt;Alt+O&lt;/b&gt; 选项、&lt;b&gt;Alt+V&lt;/b&gt; 查看、&lt;b&gt;Alt+T&lt;/b&gt; 技术资料、&lt;b&gt;Alt+H&lt;/b&gt; 帮助），然后按菜单项带下划线的字母，或用方向键和回车选择。&lt;b&gt;Tab&lt;/b&gt; 在四个按钮之间切换。</translation>
    </message>
    <message>
        <source>Placing your ships</source>
        <translation>布置你的舰船</translation>
    </message>
    <message>
        <source>&lt;b&gt;1&lt;/b&gt; to &lt;b&gt;5&lt;/b&gt;, or &lt;b&gt;C&lt;/b&gt;, &lt;b&gt;B&lt;/b&gt;, &lt;b&gt;R&lt;/b&gt;, &lt;b&gt;S&lt;/b&gt;, &lt;b&gt;D&lt;/b&gt;</source>
        <translation>&lt;b&gt;1&lt;/b&gt; 到 &lt;b&gt;5&lt;/b&gt;，或 &lt;b&gt;C&lt;/b&gt;、&lt;b&gt;B&lt;/b&gt;、&lt;b&gt;R&lt;/b&gt;、&lt;b&gt;S&lt;/b&gt;、&lt;b&gt;D&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Pick up the Carrier, Battleship, Cruiser, Submarine or Destroyer. A ship already on the grid comes up where it lay; another one comes up where you last held a ship with the keys (the top-left square at first).</source>
        <translation>拿起航空母舰、战列舰、巡洋舰、潜艇或驱逐舰（C、B、R、S、D 取自英文舰名）。已在网格上的舰船会在原处拿起；其他舰船出现在你上次用键盘拿着舰船的位置（起初在左上角的格子）。</translation>
    </message>
    <message>
        <source>Move the ship one square, up to the grid&apos;s edges.</source>
        <translation>把舰船移动一格，直到网格边缘。</translation>
    </message>
    <message>
        <source>&lt;b&gt;R&lt;/b&gt; or the &lt;b&gt;menu key&lt;/b&gt;</source>
        <translation>&lt;b&gt;R&lt;/b&gt; 或&lt;b&gt;菜单键&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Turn the ship you hold. (With no ship held, R picks up the Cruiser.)</source>
        <translation>转动你拿着的舰船。（没拿舰船时，R 拿起巡洋舰。）</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enter&lt;/b&gt;</source>
        <translation>&lt;b&gt;回车&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Drop the ship. A ship that would stick out or lie over another one is refused with a beep and stays with you. With no ship held, Enter is &lt;b&gt;OK&lt;/b&gt;.</source>
        <translation>放下舰船。会伸出网格或压在另一艘上的舰船会被拒绝并嘟一声，仍留在你手上。没拿舰船时，回车等于&lt;b&gt;确定&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Escape&lt;/b&gt;</source>
        <translation>&lt;b&gt;Esc&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Put the ship you hold back in the list. With no ship held, Escape is &lt;b&gt;Cancel&lt;/b&gt;.</source>
        <translation>把你拿着的舰船放回列表。没拿舰船时，Esc 等于&lt;b&gt;取消&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alt+O&lt;/b&gt;, &lt;b&gt;Alt+C&lt;/b&gt; and &lt;b&gt;Alt+H&lt;/b&gt; press OK, Cancel and Help.</source>
        <translation>&lt;b&gt;Alt+O&lt;/b&gt;、&lt;b&gt;Alt+C&lt;/b&gt; 和 &lt;b&gt;Alt+H&lt;/b&gt; 分别按下确定、取消和帮助。</translation>
    </message>
    <message>
        <source>Choosing the countries</source>
        <translation>选择国家</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tab&lt;/b&gt; and &lt;b&gt;Shift+Tab&lt;/b&gt; move between the twelve country buttons in the order of the map. &lt;b&gt;Left&lt;/b&gt; and &lt;b&gt;Right&lt;/b&gt; do the same, row after row, and &lt;b&gt;Up&lt;/b&gt; and &lt;b&gt;Down&lt;/b&gt; move a row up or down. &lt;b&gt;Enter&lt;/b&gt; or &lt;b&gt;Space&lt;/b&gt; chooses the country.</source>
        <translation>&lt;b&gt;Tab&lt;/b&gt; 和 &lt;b&gt;Shift+Tab&lt;/b&gt; 按地图顺序在十二个国家按钮之间切换。&lt;b&gt;左&lt;/b&gt;和&lt;b&gt;右&lt;/b&gt;方向键也一样，一行接一行；&lt;b&gt;上&lt;/b&gt;和&lt;b&gt;下&lt;/b&gt;移动一行。&lt;b&gt;回车&lt;/b&gt;或&lt;b&gt;空格&lt;/b&gt;选定国家。</translation>
    </message>
    <message>
        <source>The other windows</source>
        <translation>其他窗口</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tab&lt;/b&gt; moves between the controls, and the arrow keys choose a player in the list or a level or sound setting among the round buttons. &lt;b&gt;Enter&lt;/b&gt; presses OK (Yes in the start dialog), &lt;b&gt;Escape&lt;/b&gt; the window&apos;s cancel button (No in the start dialog, OK in the high score window), and &lt;b&gt;Alt&lt;/b&gt; with a button&apos;s underlined letter presses that button.</source>
        <translation>&lt;b&gt;Tab&lt;/b&gt; 在控件之间切换，方向键在列表中选择玩家，或在圆形按钮中选择级别或声音设置。&lt;b&gt;回车&lt;/b&gt;按下确定（开始对话框中为“是”），&lt;b&gt;Esc&lt;/b&gt; 按下窗口的取消按钮（开始对话框中为“否”，高分榜窗口中为“确定”），&lt;b&gt;Alt&lt;/b&gt; 加按钮带下划线的字母则按下该按钮。</translation>
    </message>
    <message>
        <source>You can also drag a ship: press the mouse button on it in the list, move it onto the grid with the button held down and let go. It drops where you let go, just as a click there would drop it; if it does not fit, it beeps and stays on the mouse.</source>
        <translation>你也可以拖动舰船：在列表中的舰船上按下鼠标按钮，按住按钮把它移到网格上再松开。它会落在你松开的位置，就像在那里点击一样；放不下时游戏会嘟一声，舰船仍留在鼠标上。</translation>
    </message>
    <message>
        <source>To have the fleet placed for you, press &lt;b&gt;Random&lt;/b&gt; (or &lt;b&gt;Alt+R&lt;/b&gt;): every ship you have not placed yourself, the one you are holding too, is laid on the grid by chance, every possible arrangement being equally likely. Press it again for a new arrangement; the ships you placed yourself stay where they are. You can still move any ship afterwards as above. With all five placed by yourself there is nothing left to lay, and Random only beeps.</source>
        <translation>想让游戏替你布置舰队，请按&lt;b&gt;随机&lt;/b&gt;（或 &lt;b&gt;Alt+R&lt;/b&gt;）：所有你没有亲手布置的舰船，包括你正拿着的那艘，都会被随机放到网格上，每种可能的布置机会均等。再按一次会换一种布置；你亲手布置的舰船留在原处。之后你仍可以像上面那样移动任何舰船。如果五艘都是你亲手布置的，就没有可放的舰船，按“随机”只会嘟一声。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alt+R&lt;/b&gt; presses Random, which places the ships you have not placed yourself.</source>
        <translation>&lt;b&gt;Alt+R&lt;/b&gt; 按下“随机”，布置你没有亲手布置的舰船。</translation>
    </message>
    <message>
        <source>To erase the whole table, press the &lt;b&gt;Scores&lt;/b&gt; button and confirm. This cannot be undone. &lt;b&gt;OK&lt;/b&gt; or Escape closes the window.</source>
        <translation>要清除整个排行榜，请按&lt;b&gt;清除&lt;/b&gt;按钮并确认。此操作无法撤销。&lt;b&gt;确定&lt;/b&gt;或 Esc 关闭窗口。</translation>
    </message>
    <message>
        <source>With &lt;b&gt;Ships May Not Touch&lt;/b&gt; checked in the &lt;b&gt;Options&lt;/b&gt; menu, no two ships may lie next to each other, side by side, end to end or even corner to corner: a ship dropped next to another is refused with a beep, as one lying over another is, and the message under the grid says why. &lt;b&gt;Random&lt;/b&gt; keeps the rule too, and beeps if the ships you placed leave the others no room.</source>
        <translation>在&lt;b&gt;选项&lt;/b&gt;菜单中勾选&lt;b&gt;船只不得相邻&lt;/b&gt;后，任何两艘船都不能相邻，无论是并排、首尾相接，还是仅仅角对角：放在另一艘船旁边的船会像压在另一艘船上的船一样被拒绝并发出提示音，网格下方的消息会说明原因。&lt;b&gt;随机&lt;/b&gt;也遵守这条规则；如果你已放好的船没有给其余的船留下位置，它会发出提示音。</translation>
    </message>
    <message>
        <source>&lt;b&gt;&quot;Fair, but merciless...&quot;&lt;/b&gt; (Expert, plays fair)</source>
        <translation>&lt;b&gt;“公平，但无情……”&lt;/b&gt;（专家，公平对局）</translation>
    </message>
    <message>
        <source>The computer never looks at your board. Before every shot it considers every way your fleet could lie that fits what its shots have shown so far (each miss, each hit, and which ship each sinking shot sank) and fires at the square most likely to hold a ship. Unlike &quot;Nowhere near fair...&quot;, it never peeks.</source>
        <translation>电脑从不查看你的棋盘。每次开火前，它会考虑你的舰队所有符合它目前射击结果的布置方式（每次落空、每次命中，以及每次击沉的射击击沉了哪艘船），然后向最可能有船的格子开火。与“毫不公平……”不同，它从不偷看。</translation>
    </message>
    <message>
        <source>&lt;b&gt;&quot;I have studied you...&quot;&lt;/b&gt; (Strongest fair level)</source>
        <translation>&lt;b&gt;“我研究过你……”&lt;/b&gt;（最强的公平级别）</translation>
    </message>
    <message>
        <source>As Expert, and it also remembers how you placed your fleet in your finished games (it sees your fleet at GAME OVER, as you see it): where you like your ships, whether you let them touch, whether you lay the same fleet again. What a few games show counts for little, so against a player who places at random it plays as Expert, and against a player with habits it finds the fleet sooner. The strongest level that plays fair. Each player&apos;s record is kept apart and removed with the player.</source>
        <translation>与专家相同，此外它还会记住你在已结束的对局中如何布置舰队（它在 GAME OVER 时看到你的舰队，就像你看到的一样）：你喜欢把船放在哪里，是否让船相邻，是否重复使用同一种布置。少数几局显示的习惯不会被看重，因此面对随意布置的玩家，它的表现与专家相同；面对有习惯的玩家，它能更早找到舰队。这是公平对局中最强的级别。每位玩家的记录单独保存，并随玩家一起删除。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ships May Not Touch&lt;/b&gt; in the &lt;b&gt;Options&lt;/b&gt; menu is the rule that no two ships lie next to each other, not even at a corner. It holds for your fleet, for &lt;b&gt;Random&lt;/b&gt; and for the computer&apos;s fleet at every level, and the two fair levels know it. It stays as you set it for the following games; a change takes effect with the next game.</source>
        <translation>&lt;b&gt;选项&lt;/b&gt;菜单中的&lt;b&gt;船只不得相邻&lt;/b&gt;是指任何两艘船都不能相邻，连角对角也不行。它适用于你的舰队、&lt;b&gt;随机&lt;/b&gt;布置以及各个级别下电脑的舰队，两个公平级别都知道这条规则。设置会保留到之后的对局；更改从下一局开始生效。</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#network&quot;&gt;Playing a friend across the network&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#network&quot;&gt;通过网络与朋友对战&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;network&quot;&gt;Playing a friend across the network&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;network&quot;&gt;通过网络与朋友对战&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Choose &lt;b&gt;Game &amp;gt; Network Game...&lt;/b&gt; on both computers. One player hosts, the other joins.</source>
        <translation>在两台电脑上都选择&lt;b&gt;游戏 &amp;gt; 网络对战...&lt;/b&gt;。一位玩家主持，另一位加入。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Host a game&lt;/b&gt;: keep the port or type another, then press &lt;b&gt;Start hosting&lt;/b&gt;. The window shows this computer&apos;s addresses; the game is also announced on the local network. Wait for the other player.</source>
        <translation>&lt;b&gt;主持游戏&lt;/b&gt;：保留端口或输入其他端口，然后按&lt;b&gt;开始主持&lt;/b&gt;。窗口显示本机的地址；游戏也会在局域网中公布。等待另一位玩家。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Join a game&lt;/b&gt;: the games hosted on the local network appear in the list; pick one and press &lt;b&gt;Connect&lt;/b&gt;. If the list is empty (the window says why), type the host&apos;s name or address and the port it shows.</source>
        <translation>&lt;b&gt;加入游戏&lt;/b&gt;：局域网中主持的游戏会出现在列表中；选择一个并按&lt;b&gt;连接&lt;/b&gt;。如果列表为空（窗口会说明原因），请输入主机的名称或地址以及它显示的端口。</translation>
    </message>
    <message>
        <source>Both screens then show a code of six digits. Read it to each other. Press &lt;b&gt;Same code&lt;/b&gt; only when both codes are the same. A different code means that another computer stands between you and could read or change the game: press &lt;b&gt;Different code&lt;/b&gt;, and no game is played.</source>
        <translation>然后两个屏幕会显示一个六位数的代码。请互相读出来。只有两个代码相同时才按&lt;b&gt;代码相同&lt;/b&gt;。代码不同意味着有另一台电脑插在你们之间，可能读取或篡改游戏：请按&lt;b&gt;代码不同&lt;/b&gt;，游戏不会开始。</translation>
    </message>
    <message>
        <source>Then place your fleet as usual. The host answers &lt;i&gt;Would you like to go first?&lt;/i&gt; with &lt;b&gt;Yes&lt;/b&gt;, &lt;b&gt;No&lt;/b&gt; or &lt;b&gt;Fair draw&lt;/b&gt;, where chance decides and neither computer can steer it; the other player is told. The battle runs as against the computer.</source>
        <translation>然后照常部署舰队。主持人用&lt;b&gt;是&lt;/b&gt;、&lt;b&gt;否&lt;/b&gt;或&lt;b&gt;公平抽签&lt;/b&gt;回答&lt;i&gt;你想先开火吗？&lt;/i&gt;；抽签由运气决定，任何一台电脑都无法操纵，另一位玩家会收到通知。战斗的进行与对战电脑时相同。</translation>
    </message>
    <message>
        <source>Nobody can cheat unseen: before the first shot each computer seals its fleet, and at GAME OVER both fleets are shown and every answer is checked. A false answer or an illegal fleet is shown in plain words, and the game counts for nobody. Only fair games count, in a tally of their own; they never enter the high score table.</source>
        <translation>谁也无法暗中作弊：第一炮之前每台电脑都会封存自己的舰队，在 GAME OVER 时双方舰队都会公开，每个回答都会被核对。虚假回答或不合规则的舰队会被明确指出，该局不计入任何人。只有公平的对局才计入单独的战绩，永远不会进入高分榜。</translation>
    </message>
    <message>
        <source>If the connection drops, the game waits a minute for it to come back and then goes on by itself; otherwise it ends without a result.</source>
        <translation>如果连接中断，游戏会等待一分钟让它恢复，然后自动继续；否则游戏以无结果结束。</translation>
    </message>
    <message>
        <source>&lt;b&gt;H&lt;/b&gt;</source>
        <translation>&lt;b&gt;H&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Read your own board: the keys go to it, on the square the enemy fired at last, and the arrow keys move from square to square, each told by a screen reader. &lt;b&gt;H&lt;/b&gt; or &lt;b&gt;Escape&lt;/b&gt; goes back to the enemy grid, with the frame where you left it.</source>
        <translation>查看自己的棋盘：按键转到自己的棋盘，从敌人最后射击的方格开始，方向键逐格移动，屏幕阅读器读出每一格。按 &lt;b&gt;H&lt;/b&gt; 或 &lt;b&gt;Esc&lt;/b&gt; 回到敌方网格，瞄准框仍在原处。</translation>
    </message>
    <message>
        <source>The list of &lt;b&gt;Topics&lt;/b&gt; beside this text leads to each part of the help, and &lt;b&gt;Alt+K&lt;/b&gt; goes straight to &lt;a href=&quot;#keys&quot;&gt;playing from the keyboard&lt;/a&gt;, where the keys of this window are told too.</source>
        <translation>本文旁边的&lt;b&gt;主题&lt;/b&gt;列表通向帮助的各个部分，&lt;b&gt;Alt+K&lt;/b&gt; 直接转到&lt;a href=&quot;#keys&quot;&gt;用键盘玩&lt;/a&gt;，那里也说明了本窗口的按键。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help &amp;gt; Keys&lt;/b&gt;</source>
        <translation>&lt;b&gt;帮助 &amp;gt; 按键&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Opens this help at &lt;a href=&quot;#keys&quot;&gt;playing from the keyboard&lt;/a&gt;.</source>
        <translation>在&lt;a href=&quot;#keys&quot;&gt;用键盘玩&lt;/a&gt;处打开本帮助。</translation>
    </message>
    <message>
        <source>Reading this help</source>
        <translation>阅读本帮助</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alt+T&lt;/b&gt;</source>
        <translation>&lt;b&gt;Alt+T&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Go to the list of topics. &lt;b&gt;Up&lt;/b&gt; and &lt;b&gt;Down&lt;/b&gt; choose a topic and show it; &lt;b&gt;Enter&lt;/b&gt; goes on to read it.</source>
        <translation>转到主题列表。&lt;b&gt;上&lt;/b&gt;和&lt;b&gt;下&lt;/b&gt;方向键选择并显示主题；&lt;b&gt;回车&lt;/b&gt;转去阅读。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl+Down&lt;/b&gt;, &lt;b&gt;Ctrl+Up&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ctrl+下&lt;/b&gt;、&lt;b&gt;Ctrl+上&lt;/b&gt;</translation>
    </message>
    <message>
        <source>In the text, go to the next or the previous topic. The arrow keys read the text line by line.</source>
        <translation>在正文中转到下一个或上一个主题。方向键逐行阅读正文。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alt+K&lt;/b&gt;, &lt;b&gt;Alt+N&lt;/b&gt;, &lt;b&gt;Alt+B&lt;/b&gt;</source>
        <translation>&lt;b&gt;Alt+K&lt;/b&gt;、&lt;b&gt;Alt+C&lt;/b&gt;、&lt;b&gt;Alt+B&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Go to this chapter, to the contents, or back to where you were.</source>
        <translation>转到本章、目录，或回到先前的位置。</translation>
    </message>
    <message>
        <source>Close the help.</source>
        <translation>关闭帮助。</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Brinefall Sea Help</source>
        <translation>Brinefall Sea 帮助</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>返回(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;L)</translation>
    </message>
    <message>
        <source>Co&amp;ntents</source>
        <translation>目录(&amp;C)</translation>
    </message>
    <message>
        <source>Cannot open the help file %1: %2.</source>
        <translation>无法打开帮助文件 %1：%2。</translation>
    </message>
    <message>
        <source>&amp;Topics</source>
        <translation>主题(&amp;T)</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>按键(&amp;K)</translation>
    </message>
</context>
<context>
    <name>HighScoreForm</name>
    <message>
        <source>High Scores</source>
        <translation>高分榜</translation>
    </message>
    <message>
        <source>Place   Score       Name                                       Country</source>
        <extracomment>The column headings, each at the left edge of its column below: spaces line them up.</extracomment>
        <translation>名次    得分        名字                                       国家</translation>
    </message>
    <message>
        <source>&amp;Scores</source>
        <translation>清除(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently erase all high scores?</source>
        <translation>确定要永久清除所有高分吗？</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4 shots</source>
        <extracomment>A row of the table as a screen reader says it: its place, name, country and score.</extracomment>
        <translation>第%1名，%2，%3，%4发</translation>
    </message>
</context>
<context>
    <name>HomeBoard</name>
    <message>
        <source>Your fleet</source>
        <translation>你的舰队</translation>
    </message>
    <message>
        <source>open water</source>
        <translation>空旷水域</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>miss</source>
        <translation>未中</translation>
    </message>
    <message>
        <source>hit</source>
        <translation>命中</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1，%2，%3</translation>
    </message>
    <message>
        <source>Your ships and the opponent&apos;s shots at them. The arrow keys move, H goes back to the target grid.</source>
        <translation>你的舰船以及对手对它们的炮击。方向键移动，H 返回瞄准网格。</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Brinefall Sea cannot find the folder for your players and high scores: neither XDG_DATA_HOME nor HOME is set.</source>
        <translation>Brinefall Sea 找不到存放玩家和高分的文件夹：XDG_DATA_HOME 和 HOME 都没有设置。</translation>
    </message>
    <message>
        <source>Brinefall Sea keeps your players and high scores in the folder

%1

but that is a file, not a folder.</source>
        <translation>Brinefall Sea 把你的玩家和高分保存在文件夹

%1

但那是一个文件，不是文件夹。</translation>
    </message>
    <message>
        <source>Brinefall Sea keeps your players and high scores in the folder

%1

but it cannot make that folder: %2.</source>
        <translation>Brinefall Sea 把你的玩家和高分保存在文件夹

%1

但无法创建该文件夹：%2。</translation>
    </message>
    <message>
        <source>Brinefall Sea keeps your players and high scores in the folder

%1

but it may not open that folder: Permission denied.</source>
        <translation>Brinefall Sea 把你的玩家和高分保存在文件夹

%1

但无权打开该文件夹：权限不足。</translation>
    </message>
    <message>
        <source>Brinefall Sea keeps your players and high scores in the folder

%1

but that folder is read-only.</source>
        <translation>Brinefall Sea 把你的玩家和高分保存在文件夹

%1

但该文件夹是只读的。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>GAME</source>
        <translation>游戏</translation>
    </message>
    <message>
        <source>OVER</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>Sinks:</source>
        <translation>击沉：</translation>
    </message>
    <message>
        <source>Hits:</source>
        <translation>命中：</translation>
    </message>
    <message>
        <source>Misses:</source>
        <translation>未中：</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>得分：</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>Player Profile</source>
        <translation>玩家档案</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Brinefall Sea...</source>
        <translation>Brinefall Sea……</translation>
    </message>
    <message>
        <source>There Is No Substitute.</source>
        <translation>无可替代。</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>游戏(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新游戏(&amp;N)</translation>
    </message>
    <message>
        <source>New &amp;Player…</source>
        <translation>新玩家(&amp;P)…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Sound…</source>
        <translation>声音(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>动画(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>查看(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Player Profile</source>
        <translation>玩家档案(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>高分榜(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Technical Notes</source>
        <translation>技术资料(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Carrier</source>
        <translation>航空母舰(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;BattleShip</source>
        <translation>战列舰(&amp;B)</translation>
    </message>
    <message>
        <source>C&amp;ruiser</source>
        <translation>巡洋舰(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Submarine</source>
        <translation>潜艇(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Destroyer</source>
        <translation>驱逐舰(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>目录(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;About…</source>
        <translation>关于(&amp;A)…</translation>
    </message>
    <message>
        <source>Brinefall Sea</source>
        <translation>Brinefall Sea</translation>
    </message>
    <message>
        <source>Your officer</source>
        <translation>你的军官</translation>
    </message>
    <message>
        <source>The opponent&apos;s admiral</source>
        <translation>对方的海军将领</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Your sinks: %1</source>
        <translation>你的击沉：%1</translation>
    </message>
    <message>
        <source>Your hits: %1</source>
        <translation>你的命中：%1</translation>
    </message>
    <message>
        <source>Your misses: %1</source>
        <translation>你的未中：%1</translation>
    </message>
    <message>
        <source>Your score: %1</source>
        <translation>你的得分：%1</translation>
    </message>
    <message>
        <source>Opponent&apos;s sinks: %1</source>
        <translation>对手的击沉：%1</translation>
    </message>
    <message>
        <source>Opponent&apos;s hits: %1</source>
        <translation>对手的命中：%1</translation>
    </message>
    <message>
        <source>Opponent&apos;s misses: %1</source>
        <translation>对手的未中：%1</translation>
    </message>
    <message>
        <source>Opponent&apos;s score: %1</source>
        <translation>对手的得分：%1</translation>
    </message>
    <message>
        <source>GAME OVER. Your score: %1.</source>
        <translation>游戏结束。你的得分：%1。</translation>
    </message>
    <message>
        <source>Ne&amp;twork Game…</source>
        <translation>网络对战(&amp;T)…</translation>
    </message>
    <message>
        <source>Carrier afloat</source>
        <translation>航空母舰 尚存</translation>
    </message>
    <message>
        <source>BattleShip afloat</source>
        <translation>战列舰 尚存</translation>
    </message>
    <message>
        <source>Cruiser afloat</source>
        <translation>巡洋舰 尚存</translation>
    </message>
    <message>
        <source>Submarine afloat</source>
        <translation>潜艇 尚存</translation>
    </message>
    <message>
        <source>Destroyer afloat</source>
        <translation>驱逐舰 尚存</translation>
    </message>
    <message>
        <source>Carrier sunk</source>
        <translation>航空母舰 已击沉</translation>
    </message>
    <message>
        <source>BattleShip sunk</source>
        <translation>战列舰 已击沉</translation>
    </message>
    <message>
        <source>Cruiser sunk</source>
        <translation>巡洋舰 已击沉</translation>
    </message>
    <message>
        <source>Submarine sunk</source>
        <translation>潜艇 已击沉</translation>
    </message>
    <message>
        <source>Destroyer sunk</source>
        <translation>驱逐舰 已击沉</translation>
    </message>
    <message>
        <source>Enemy fleet: %1</source>
        <translation>敌方舰队：%1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>，</translation>
    </message>
    <message>
        <source>Ships May Not &amp;Touch</source>
        <translation>船只不得相邻(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>按键(&amp;K)</translation>
    </message>
    <message>
        <source>Ready.</source>
        <extracomment>Heard through a screen reader when the player may fire again after the opponent&apos;s hit: one word.</extracomment>
        <translation>就绪。</translation>
    </message>
</context>
<context>
    <name>Media</name>
    <message>
        <source>Cannot open the clip %1: %2</source>
        <translation>无法打开影片 %1：%2</translation>
    </message>
    <message>
        <source>the video libraries cannot be loaded: %1.</source>
        <translation>无法加载视频库：%1。</translation>
    </message>
    <message>
        <source>no picture could be decoded.</source>
        <translation>没有能解码的画面。</translation>
    </message>
    <message>
        <source>the video libraries lack %1</source>
        <translation>视频库缺少 %1</translation>
    </message>
    <message>
        <source>Cannot load the picture %1: %2.</source>
        <translation>无法加载图片 %1：%2。</translation>
    </message>
    <message>
        <source>Cannot open the sound file %1: %2.</source>
        <translation>无法打开声音文件 %1：%2。</translation>
    </message>
    <message>
        <source>Cannot open the sound output: %1.</source>
        <translation>无法打开声音输出：%1。</translation>
    </message>
    <message>
        <source>its pictures are %1 x %2, larger than any clip of the game.</source>
        <translation>其画面为 %1 x %2，比游戏中任何影片都大。</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Waiting for another copy of Brinefall Sea to finish saving...</source>
        <translation>正在等待另一个 Brinefall Sea 完成保存……</translation>
    </message>
</context>
<context>
    <name>NameDlg</name>
    <message>
        <source>Name</source>
        <translation>名字</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>请输入你的名字：</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message>
        <source>it holds no key and certificate that belong together</source>
        <translation>其中没有相互匹配的密钥和证书</translation>
    </message>
    <message>
        <source>the encryption library could not make a key</source>
        <translation>加密库无法生成密钥</translation>
    </message>
    <message>
        <source>the counts of record %1 are not whole numbers</source>
        <translation>记录 %1 的计数不是整数</translation>
    </message>
    <message>
        <source>The other computer does not answer.</source>
        <translation>另一台电脑没有响应。</translation>
    </message>
    <message>
        <source>The other computer is not the one this game started with.</source>
        <translation>另一台电脑不是开始这局游戏的那台。</translation>
    </message>
    <message>
        <source>The %1 lies neither across nor down.</source>
        <translation>%1 既不是横放也不是竖放。</translation>
    </message>
    <message>
        <source>The %1 lies partly off the board.</source>
        <translation>%1 有一部分在棋盘之外。</translation>
    </message>
    <message>
        <source>The %1 and the %2 share the cell %3.</source>
        <translation>%1 和 %2 占了同一格 %3。</translation>
    </message>
    <message>
        <source>%1 said the shot at %2 hit a ship, but it fell into open water.</source>
        <translation>%1 说对 %2 的射击命中了舰船，但其实落在了水里。</translation>
    </message>
    <message>
        <source>%1 said the shot at %2 missed, but it hit their %3.</source>
        <translation>%1 说对 %2 的射击没打中，但其实击中了对方的%3。</translation>
    </message>
    <message>
        <source>%1 said the shot at %2 sank their %3, but it only hit their %4.</source>
        <translation>%1 说对 %2 的射击击沉了对方的%3，但其实只是击中了对方的%4。</translation>
    </message>
    <message>
        <source>%1 said the shot at %2 only hit a ship, but it sank their %3.</source>
        <translation>%1 说对 %2 的射击只是命中，但其实击沉了对方的%3。</translation>
    </message>
    <message>
        <source>%1 said the shot at %2 sank their %3, but it sank their %4.</source>
        <translation>%1 说对 %2 的射击击沉了对方的%3，但其实击沉的是对方的%4。</translation>
    </message>
    <message>
        <source>The game ends without a result.</source>
        <translation>本局无结果结束。</translation>
    </message>
    <message>
        <source>The other player</source>
        <translation>对方玩家</translation>
    </message>
    <message>
        <source>The other copy of the game speaks version %1 of the network game, this copy version %2. Both players need the same version of the game.</source>
        <translation>对方的游戏使用网络对战第 %1 版，本机使用第 %2 版。双方需要使用同一版本的游戏。</translation>
    </message>
    <message>
        <source>The connection did not come back within a minute.</source>
        <translation>连接在一分钟内没有恢复。</translation>
    </message>
    <message>
        <source>The other copy of the game stopped answering.</source>
        <translation>对方的游戏不再响应。</translation>
    </message>
    <message>
        <source>The connection to the other copy of the game was lost.</source>
        <translation>与对方游戏的连接已断开。</translation>
    </message>
    <message>
        <source>The other copy of the game sent a message that cannot be read.</source>
        <translation>对方的游戏发来了一条无法读取的消息。</translation>
    </message>
    <message>
        <source>The other copy of the game sent a message longer than 64 KiB.</source>
        <translation>对方的游戏发来了一条超过 64 KiB 的消息。</translation>
    </message>
    <message>
        <source>The other copy of the game sent a message out of order.</source>
        <translation>对方的游戏发来了一条顺序不对的消息。</translation>
    </message>
    <message>
        <source>The other copy of the game fired out of turn.</source>
        <translation>对方的游戏在不该它开火时开了火。</translation>
    </message>
    <message>
        <source>The other copy of the game answered a shot that was never fired.</source>
        <translation>对方的游戏回复了一次从未发生的射击。</translation>
    </message>
    <message>
        <source>The other copy of the game went on playing after GAME OVER.</source>
        <translation>对方的游戏在 GAME OVER 之后仍在继续。</translation>
    </message>
    <message>
        <source>The other copy of the game sent messages too fast.</source>
        <translation>对方的游戏发送消息过快。</translation>
    </message>
    <message>
        <source>The other copy of the game skipped or repeated a message.</source>
        <translation>对方的游戏跳过或重复了一条消息。</translation>
    </message>
    <message>
        <source>The other copy of the game fired at a cell it had fired at before.</source>
        <translation>对方的游戏向已经打过的格子又开了火。</translation>
    </message>
    <message>
        <source>The other copy of the game changed its part of the code after it had promised it.</source>
        <translation>对方的游戏在承诺之后又改了它那部分代码。</translation>
    </message>
    <message>
        <source>The other copy of the game tried to resume another game.</source>
        <translation>对方的游戏试图恢复另一局游戏。</translation>
    </message>
    <message>
        <source>The game counts for nobody.</source>
        <translation>本局不计入任何人的成绩。</translation>
    </message>
    <message>
        <source>%1 left before showing their fleet.</source>
        <translation>%1 没有展示自己的舰队就离开了。</translation>
    </message>
    <message>
        <source>%1 left the game.</source>
        <translation>%1 离开了游戏。</translation>
    </message>
    <message>
        <source>The other copy of the game speaks another version of the network game. Both players need the same version of the game.</source>
        <translation>对方的游戏使用另一个版本的网络对战。双方需要使用同一版本的游戏。</translation>
    </message>
    <message>
        <source>The other copy of the game found fault with this copy&apos;s messages.</source>
        <translation>对方的游戏发现本机的消息有误。</translation>
    </message>
    <message>
        <source>The codes differ: no game was started.</source>
        <translation>两边的代码不同：游戏没有开始。</translation>
    </message>
    <message>
        <source>%1 saw another code on their screen: someone may be listening in between. No game was started.</source>
        <translation>%1 的屏幕上显示的是另一个代码：中间可能有人在窃听。游戏没有开始。</translation>
    </message>
    <message>
        <source>%1&apos;s draw for the first turn is not the one they had promised.</source>
        <translation>%1 抽签决定先手的数值与其承诺的不符。</translation>
    </message>
    <message>
        <source>%1 said the shot at %2 sank a ship they had lost before.</source>
        <translation>%1 说对 %2 的射击击沉了一艘早已沉没的舰船。</translation>
    </message>
    <message>
        <source>%1&apos;s answers up to the shot at %2 cannot all be true of any fleet.</source>
        <translation>%1 到对 %2 的射击为止的回答，对任何舰队都不可能全部属实。</translation>
    </message>
    <message>
        <source>The fleet %1 showed at the end is not the one they had committed to.</source>
        <translation>%1 最后展示的舰队不是其事先承诺的那支。</translation>
    </message>
    <message>
        <source>%1&apos;s fleet breaks the placement rules: %2</source>
        <translation>%1 的舰队违反了布阵规则：%2</translation>
    </message>
    <message>
        <source>The other computer closed the connection.</source>
        <translation>另一台电脑关闭了连接。</translation>
    </message>
</context>
<context>
    <name>NetworkDlg</name>
    <message>
        <source>Network Game</source>
        <translation>网络对战</translation>
    </message>
    <message>
        <source>H&amp;ost a game</source>
        <translation>主持游戏(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Join a game</source>
        <translation>加入游戏(&amp;J)</translation>
    </message>
    <message>
        <source>Host or join</source>
        <translation>主持或加入</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>端口(&amp;P)：</translation>
    </message>
    <message>
        <source>&amp;Start hosting</source>
        <translation>开始主持(&amp;S)</translation>
    </message>
    <message>
        <source>The other player joins at one of this computer&apos;s addresses:</source>
        <translation>另一位玩家通过本机的以下某个地址加入：</translation>
    </message>
    <message>
        <source>&amp;Games on the local network:</source>
        <translation>局域网中的游戏(&amp;G)：</translation>
    </message>
    <message>
        <source>Host &amp;name or address:</source>
        <translation>主机名称或地址(&amp;N)：</translation>
    </message>
    <message>
        <source>Po&amp;rt:</source>
        <translation>端口(&amp;R)：</translation>
    </message>
    <message>
        <source>Conn&amp;ect</source>
        <translation>连接(&amp;E)</translation>
    </message>
    <message>
        <source>The code of this game:</source>
        <translation>本局游戏的代码：</translation>
    </message>
    <message>
        <source>Sa&amp;me code</source>
        <translation>代码相同(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Different code</source>
        <translation>代码不同(&amp;D)</translation>
    </message>
    <message>
        <source>(none: this computer is on no network)</source>
        <translation>（无：本机未连接任何网络）</translation>
    </message>
    <message>
        <source>Does %1&apos;s screen show the same code? Read it to each other.</source>
        <translation>%1 的屏幕上显示的代码相同吗？请互相读出来。</translation>
    </message>
    <message>
        <source>Waiting for %1 to answer…</source>
        <translation>正在等待 %1 回答……</translation>
    </message>
    <message>
        <source>%1 (%2, port %3)</source>
        <translation>%1（%2，端口 %3）</translation>
    </message>
    <message>
        <source>Type the other computer&apos;s address below.</source>
        <translation>请在下方输入另一台电脑的地址。</translation>
    </message>
    <message>
        <source>No game found yet. Games hosted on this network appear here.</source>
        <translation>还没有找到游戏。在此网络中主持的游戏会显示在这里。</translation>
    </message>
    <message>
        <source>Type the other computer&apos;s name or address first.</source>
        <translation>请先输入另一台电脑的名称或地址。</translation>
    </message>
</context>
<context>
    <name>NetworkPlay</name>
    <message>
        <source>the other player</source>
        <translation>对方</translation>
    </message>
    <message>
        <source>Leave the game in progress to play across the network?</source>
        <translation>要离开正在进行的游戏去进行网络对战吗？</translation>
    </message>
    <message>
        <source>This computer cannot host a game on port %1: %2</source>
        <translation>本机无法在端口 %1 上主持游戏：%2</translation>
    </message>
    <message>
        <source>Waiting for the other player to join on port %1.</source>
        <translation>正在端口 %1 上等待另一位玩家加入。</translation>
    </message>
    <message>
        <source>Connecting to %1, port %2…</source>
        <translation>正在连接 %1，端口 %2……</translation>
    </message>
    <message>
        <source>Could not reach %1: %2</source>
        <translation>无法连接到 %1：%2</translation>
    </message>
    <message>
        <source>The fair draw says: you fire first.</source>
        <translation>公平抽签结果：你先开火。</translation>
    </message>
    <message>
        <source>The fair draw says: %1 fires first.</source>
        <translation>公平抽签结果：%1 先开火。</translation>
    </message>
    <message>
        <source>%1 lets you fire first.</source>
        <translation>%1 让你先开火。</translation>
    </message>
    <message>
        <source>%1 chose to fire first.</source>
        <translation>%1 选择先开火。</translation>
    </message>
    <message>
        <source>The connection to %1 is lost: %2
The game waits up to a minute for it to come back.</source>
        <translation>与 %1 的连接已断开：%2
游戏最多等待一分钟让它恢复。</translation>
    </message>
    <message>
        <source>&amp;Leave the Game</source>
        <translation>离开游戏(&amp;L)</translation>
    </message>
    <message>
        <source>The game ends without a result.</source>
        <translation>本局游戏无结果结束。</translation>
    </message>
    <message>
        <source>The enemy is placing ships…</source>
        <translation>敌方正在部署舰船……</translation>
    </message>
</context>
<context>
    <name>Opponents</name>
    <message>
        <source>Cadet</source>
        <translation>学员</translation>
    </message>
    <message>
        <source>Petty Officer</source>
        <translation>士官</translation>
    </message>
    <message>
        <source>Ensign</source>
        <translation>少尉</translation>
    </message>
    <message>
        <source>Lieutenant</source>
        <translation>上尉</translation>
    </message>
    <message>
        <source>Lieutenant Commander</source>
        <translation>少校</translation>
    </message>
    <message>
        <source>Captain</source>
        <translation>上校</translation>
    </message>
    <message>
        <source>Admiral</source>
        <translation>上将</translation>
    </message>
    <message>
        <source>Commodore</source>
        <translation>准将</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>An opponent&apos;s rank (%1) and name (%2), as in &quot;Admiral Buck Brannock&quot;; put them in your language&apos;s order.</extracomment>
        <translation>%2 %1</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>%1 must be 1, 2 or 3, not &apos;%2&apos;</source>
        <translation>%1 必须是 1、2 或 3，而不是“%2”</translation>
    </message>
    <message>
        <source>--scale needs a value: 1, 2 or 3</source>
        <translation>--scale 需要一个值：1、2 或 3</translation>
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
        <translation>用法：brinefall-sea [--scale N]
与电脑对战的海战游戏。

  --scale N  以 N 倍大小显示窗口（N = 1、2 或 3），使用为该大小绘制的
             图片；也从 BRINEFALL_SCALE 读取。不指定时，游戏跟随桌面的
             缩放比例。在 Wayland 上，合成器自己的缩放保持不变，N 与之相乘。
  --help     显示本帮助并退出
</translation>
    </message>
    <message>
        <source>At scale %1 the window (%2) does not fit on this screen (%3); choose a smaller scale.</source>
        <translation>在 %1 倍缩放下，窗口（%2）放不进这个屏幕（%3）；请选择较小的缩放。</translation>
    </message>
    <message numerus="yes">
        <source>%1 x %n pixels</source>
        <translation>
            <numerusform>%1 x %n 像素</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 x %n pixels free</source>
        <translation>
            <numerusform>可用 %1 x %n 像素</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayArea</name>
    <message>
        <source>Your opponent&apos;s ships are in green.</source>
        <translation>对手的舰船以绿色显示。</translation>
    </message>
</context>
<context>
    <name>PlayerDialog</name>
    <message>
        <source>Players</source>
        <translation>玩家</translation>
    </message>
    <message>
        <source>Select a Player:</source>
        <translation>选择玩家：</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名字</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>军衔</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>国家</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>删除(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>新玩家</translation>
    </message>
    <message>
        <source>Player country is not recognized.  Please select a different player.</source>
        <translation>无法识别该玩家的国家。请选择其他玩家。</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently remove this player?</source>
        <translation>确定要永久删除这位玩家吗？</translation>
    </message>
    <message>
        <source>This player has been changed or removed.  Please select a player again.</source>
        <translation>该玩家已被修改或删除。请重新选择玩家。</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1，%2，%3</translation>
    </message>
</context>
<context>
    <name>PlayerProfileDlg</name>
    <message>
        <source>Player Profile</source>
        <translation>玩家档案</translation>
    </message>
    <message>
        <source>Ltn. Commander</source>
        <translation>少校</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>名字：%1</translation>
    </message>
    <message>
        <source>Country: %1</source>
        <translation>国家：%1</translation>
    </message>
    <message>
        <source>Rank: %1</source>
        <translation>军衔：%1</translation>
    </message>
</context>
<context>
    <name>Ranks</name>
    <message>
        <source>Cadet</source>
        <translation>学员</translation>
    </message>
    <message>
        <source>Petty Officer</source>
        <translation>士官</translation>
    </message>
    <message>
        <source>Ensign</source>
        <translation>少尉</translation>
    </message>
    <message>
        <source>Lieutenant</source>
        <translation>上尉</translation>
    </message>
    <message>
        <source>Lieutenant Commander</source>
        <translation>少校</translation>
    </message>
    <message>
        <source>Captain</source>
        <translation>上校</translation>
    </message>
    <message>
        <source>Admiral</source>
        <translation>海军上将</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>Player 2 cannot fight for the same country as Player 1. Please choose a different country.</source>
        <translation>玩家 2 不能与玩家 1 为同一个国家而战。请选择其他国家。</translation>
    </message>
    <message>
        <source>File not found: badguys.txt.  Creating file and using default name for Player 2.</source>
        <translation>找不到文件：badguys.txt。正在创建该文件，玩家 2 使用默认名字。</translation>
    </message>
    <message>
        <source>There are no names in the badguys.txt text file.  Using default name for Player 2.</source>
        <translation>文本文件 badguys.txt 中没有名字。玩家 2 使用默认名字。</translation>
    </message>
    <message>
        <source>the score of entry %1 is not a whole number</source>
        <translation>第 %1 条记录的得分不是整数</translation>
    </message>
    <message>
        <source>You made a new high score!</source>
        <translation>你创造了新的高分！</translation>
    </message>
    <message>
        <source>The high score file does not exist. About to create.</source>
        <translation>高分文件不存在。即将创建。</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>无法创建 %1：%2</translation>
    </message>
    <message>
        <source>the new file may not be on disk: %1</source>
        <translation>新文件可能没有写入磁盘：%1</translation>
    </message>
    <message>
        <source>line %1 is not plain text (it holds a control character)</source>
        <translation>第 %1 行不是纯文本（含有控制字符）</translation>
    </message>
    <message>
        <source>line %1 would hold a control character</source>
        <translation>第 %1 行将含有控制字符</translation>
    </message>
    <message>
        <source>Could not read %1: %2.</source>
        <translation>无法读取 %1：%2。</translation>
    </message>
    <message>
        <source>Could not write %1: %2.</source>
        <translation>无法写入 %1：%2。</translation>
    </message>
    <message>
        <source>%1; it could not be kept aside: %2</source>
        <translation>%1；无法把它另存一边：%2</translation>
    </message>
    <message>
        <source>%1. It is kept as %2, but a new file could not be started: %3</source>
        <translation>%1。它已另存为 %2，但无法新建文件：%3</translation>
    </message>
    <message>
        <source>%1. It is kept as %2 and a new, empty %3 is started</source>
        <translation>%1。它已另存为 %2，并新建了一个空的 %3</translation>
    </message>
    <message>
        <source>Congratulations!  You have been promoted to %1.</source>
        <translation>恭喜！你晋升为%1。</translation>
    </message>
    <message>
        <source>The player profiles file does not exist. About to create.</source>
        <translation>玩家档案文件不存在。即将创建。</translation>
    </message>
    <message>
        <source>it holds more fleets than the game keeps</source>
        <translation>其中的舰队多于游戏保存的数量</translation>
    </message>
    <message>
        <source>line %1 is not a fleet</source>
        <translation>第 %1 行不是舰队</translation>
    </message>
    <message>
        <source>line %1 is not a rule</source>
        <translation>第 %1 行不是规则</translation>
    </message>
    <message>
        <source>the game left unfinished was kept by another version of Brinefall Sea</source>
        <translation>未结束的游戏由另一版本的 Brinefall Sea 保存</translation>
    </message>
    <message>
        <source>the game left unfinished is damaged</source>
        <translation>未结束的游戏已损坏</translation>
    </message>
    <message>
        <source>the game left unfinished was played by %1, who is no longer a player</source>
        <translation>未结束的游戏属于 %1，该玩家已不存在</translation>
    </message>
    <message numerus="yes">
        <source>it is larger than %n bytes</source>
        <translation>
            <numerusform>它大于 %n 字节</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line %1 is longer than %n bytes</source>
        <translation>
            <numerusform>第 %1 行超过 %n 字节</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShipNotes</name>
    <message>
        <source>Carrier</source>
        <translation>航空母舰</translation>
    </message>
    <message>
        <source>Displacement:  74000 tons light, 92377 tons full load</source>
        <translation>排水量：            空载 74000 吨，满载 92377 吨</translation>
    </message>
    <message>
        <source>Length:           1040 feet (317.2 m) waterline</source>
        <translation>长度：                水线长 1040 英尺（317.2 米）</translation>
    </message>
    <message>
        <source>                      1101.5 feet (335.8 m) overall</source>
        <translation>                           全长 1101.5 英尺（335.8 米）</translation>
    </message>
    <message>
        <source>Beam:             133 feet (40.5 m)</source>
        <translation>宽度：                133 英尺（40.5 米）</translation>
    </message>
    <message>
        <source>Draft:              39 feet (11.9 m)</source>
        <translation>吃水：                39 英尺（11.9 米）</translation>
    </message>
    <message>
        <source>Flight Deck:     248.3 feet (75.7 m)</source>
        <translation>飞行甲板：         248.3 英尺（75.7 米）</translation>
    </message>
    <message>
        <source>Max. Speed:    30+ knots</source>
        <translation>最高航速：         30 节以上</translation>
    </message>
    <message>
        <source>Propulsion:      Steam turbines (Westinghouse), 4 shafts, 28000 shp</source>
        <translation>动力：                蒸汽轮机（西屋），4 轴，28000 轴马力</translation>
    </message>
    <message>
        <source>Reactors:        8 pressurized-water A2W (Westinghouse)</source>
        <translation>反应堆：            8 座 A2W 压水堆（西屋）</translation>
    </message>
    <message>
        <source>BattleShip</source>
        <translation>战列舰</translation>
    </message>
    <message>
        <source>Displacement:  17,709 tons full load</source>
        <translation>排水量：            满载 17,709 吨</translation>
    </message>
    <message>
        <source>Dimensions:     452.5 x 80.5 x 25 feet</source>
        <translation>尺寸：                452.5 x 80.5 x 25 英尺</translation>
    </message>
    <message>
        <source>Propulsion:      Reciprocating engines, 12 boilers, 2 shafts</source>
        <translation>动力：                往复式蒸汽机，12 台锅炉，2 轴</translation>
    </message>
    <message>
        <source>                      16,500 hp, 18.0 knots</source>
        <translation>                           16,500 马力，18.0 节</translation>
    </message>
    <message>
        <source>Crew:              1000</source>
        <translation>舰员：                1000 人</translation>
    </message>
    <message>
        <source>Armament:       4 dual 12/45, 22 3/50, 2 3pound, 2 21 inch TT</source>
        <translation>武备：                4 座双联 12/45，22 门 3/50，2 门 3 磅炮，2 具 21 英寸鱼雷管</translation>
    </message>
    <message>
        <source>Armor:             9-11 inch belt, 2 inch deck, 4-10 inch barbettes</source>
        <translation>装甲：                舷侧带 9-11 英寸，甲板 2 英寸，炮座 4-10 英寸</translation>
    </message>
    <message>
        <source>                      3-12 inch turrets, 2-11.5 inch TT</source>
        <translation>                           炮塔 3-12 英寸，鱼雷管 2-11.5 英寸</translation>
    </message>
    <message>
        <source>Cruiser</source>
        <translation>巡洋舰</translation>
    </message>
    <message>
        <source>Displacement:  15540 tons light, 17525 tons full load</source>
        <translation>排水量：            空载 15540 吨，满载 17525 吨</translation>
    </message>
    <message>
        <source>Beam:             73.25 feet (22.35 m)</source>
        <translation>宽度：                73.25 英尺（22.35 米）</translation>
    </message>
    <message>
        <source>Draft:              31.2 feet (9.5 m)</source>
        <translation>吃水：                31.2 英尺（9.5 米）</translation>
    </message>
    <message>
        <source>Max. Speed:    35.5 knots</source>
        <translation>最高航速：         35.5 节</translation>
    </message>
    <message>
        <source>Propulsion:      4 steam turbines (GE), 80000 shp, 2 shafts</source>
        <translation>动力：                4 台蒸汽轮机（GE），80000 轴马力，2 轴</translation>
    </message>
    <message>
        <source>Reactors:        2 pressurized-water C1W (Westinghouse)</source>
        <translation>反应堆：            2 座 C1W 压水堆（西屋）</translation>
    </message>
    <message>
        <source>Armament:       2 20-mm Phalanx CIWS Mk 16 (2 multi-barrel)</source>
        <translation>武备：                2 座 20 毫米“密集阵”CIWS Mk 16（多管）</translation>
    </message>
    <message>
        <source>                      8 Tomahawk TASM/TLAM (2 quad ABL Mk 143)</source>
        <translation>                           8 枚“战斧”TASM/TLAM（2 座四联装 ABL Mk 143）</translation>
    </message>
    <message>
        <source>Submarine</source>
        <translation>潜艇</translation>
    </message>
    <message>
        <source>Displacement:     6080 tons standard, 6927 tons submerged</source>
        <translation>排水量：                 标准 6080 吨，水下 6927 吨</translation>
    </message>
    <message>
        <source>Beam &amp; Draft:       33, 32 feet (10.1, 9.75 m)</source>
        <translation>宽度与吃水：          33、32 英尺（10.1、9.75 米）</translation>
    </message>
    <message>
        <source>Max. Speed:       30+ knots submerged</source>
        <translation>最高航速：             水下 30 节以上</translation>
    </message>
    <message>
        <source>Propulsion:         2 steam turbines, 30000 shp, 1 shaft</source>
        <translation>动力：                    2 台蒸汽轮机，30000 轴马力，1 轴</translation>
    </message>
    <message>
        <source>Reactors:           1 pressurized-water S6G (GE)</source>
        <translation>反应堆：                 1 座 S6G 压水堆（GE）</translation>
    </message>
    <message>
        <source>                         12-vertical launch tubes for Tomahawk SSM</source>
        <translation>                               12 具“战斧”垂直发射管</translation>
    </message>
    <message>
        <source>                         4 21-inch (533-mm) torpedo tubes Mk 67</source>
        <translation>                               4 具 21 英寸（533 毫米）Mk 67 鱼雷管</translation>
    </message>
    <message>
        <source>Destroyer</source>
        <translation>驱逐舰</translation>
    </message>
    <message>
        <source>Length:           529 ft (161.25 m) waterline, 563.2 ft (171.7 m) overall</source>
        <translation>长度：                水线长 529 英尺（161.25 米），全长 563.2 英尺（171.7 米）</translation>
    </message>
    <message>
        <source>Beam:             55 feet (16.8 m)</source>
        <translation>宽度：                55 英尺（16.8 米）</translation>
    </message>
    <message>
        <source>Draft:              29 feet (8.8 m)</source>
        <translation>吃水：                29 英尺（8.8 米）</translation>
    </message>
    <message>
        <source>Max. Speed:    32.5 knots</source>
        <translation>最高航速：         32.5 节</translation>
    </message>
    <message>
        <source>Propulsion:      4 gas turbines (GE LM 2500); 80000 shp, 2 shafts</source>
        <translation>动力：                4 台燃气轮机（GE LM 2500）；80000 轴马力，2 轴</translation>
    </message>
    <message>
        <source>Armament:       1 8-tube NATO Sea Sparrow launcher MK 29</source>
        <translation>武备：                1 座北约“海麻雀”Mk 29 八联装发射器</translation>
    </message>
    <message>
        <source>                      8 Harpoon SSM (2 quad canisters Mk 141)</source>
        <translation>                           8 枚“鱼叉”导弹（2 座四联装 Mk 141 发射筒）</translation>
    </message>
    <message>
        <source>                      6 12.75-inch (324-mm) torpedo tubes Mk 32 (2 triple)</source>
        <translation>                           6 具 12.75 英寸（324 毫米）Mk 32 鱼雷管（2 座三联装）</translation>
    </message>
    <message>
        <source>Length:           720.75 feet (219.75 m)</source>
        <translation>长度：                720.75 英尺（219.75 米）</translation>
    </message>
    <message>
        <source>Length:              360 feet (109.7 m) overall</source>
        <translation>长度：                    全长 360 英尺（109.7 米）</translation>
    </message>
    <message>
        <source>Armament:          Harpoon and Tomahawk SSMs</source>
        <translation>武备：                    “鱼叉”和“战斧”舰对舰导弹</translation>
    </message>
    <message>
        <source>Displacement:  5916 tons light, 8040 tons full load</source>
        <translation>排水量：            空载 5916 吨，满载 8040 吨</translation>
    </message>
</context>
<context>
    <name>ShipPlaceDlg</name>
    <message>
        <source>Ship Placement</source>
        <translation>布置舰船</translation>
    </message>
    <message>
        <source>(5 slots)</source>
        <translation>（5 格）</translation>
    </message>
    <message>
        <source>(4 slots)</source>
        <translation>（4 格）</translation>
    </message>
    <message>
        <source>(3 slots)</source>
        <translation>（3 格）</translation>
    </message>
    <message>
        <source>(2 slots)</source>
        <translation>（2 格）</translation>
    </message>
    <message>
        <source>Right mouse button changes direction of ship.</source>
        <translation>鼠标右键改变舰船方向。</translation>
    </message>
    <message>
        <source>Click        when finished placing ships.</source>
        <extracomment>The blue word OK is drawn over the gap of blanks.</extracomment>
        <translation>布置完毕后点击         。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Random</source>
        <extracomment>Lays the ships not placed by hand at random. Its access key must differ from those of OK, Cancel and Help.</extracomment>
        <translation>随机(&amp;R)</translation>
    </message>
    <message>
        <source>Placement grid</source>
        <translation>布置网格</translation>
    </message>
    <message>
        <source>down</source>
        <translation>纵向</translation>
    </message>
    <message>
        <source>across</source>
        <translation>横向</translation>
    </message>
    <message>
        <source>%1, %2, off the grid</source>
        <translation>%1，%2，在网格外</translation>
    </message>
    <message>
        <source>%1, %2, at %3</source>
        <translation>%1，%2，位于 %3</translation>
    </message>
    <message>
        <source>%1 back on the palette</source>
        <translation>%1 已放回列表</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>被拒绝：%1</translation>
    </message>
    <message>
        <source>Placed: %1</source>
        <translation>已放置：%1</translation>
    </message>
    <message>
        <source>Ships may not touch, not even at a corner.</source>
        <translation>船只不得相邻，角对角也不行。</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n slots</source>
        <translation>
            <numerusform>%1，%n 格</numerusform>
        </translation>
    </message>
    <message>
        <source>Click or drag a ship onto the grid below.</source>
        <translation>点击或拖动舰船到下面的网格上。</translation>
    </message>
    <message>
        <source>Keys: 1 to 5 take a ship, arrows move it, R turns it, Enter drops it.</source>
        <extracomment>Under the placement grid. The keys are named as the help names them; 1 to 5 are the digit keys, R and Enter the keys themselves. Keep it to one line about as long as the English.</extracomment>
        <translation>按键：1 到 5 选取舰船，方向键移动，R 旋转，回车放下。</translation>
    </message>
    <message>
        <source>Not all ships have been placed!  If you choose OK, all ships will have to be placed again before playing.</source>
        <translation>舰船还没有全部布置！如果选择“确定”，开战前所有舰船都必须重新布置。</translation>
    </message>
</context>
<context>
    <name>Ships</name>
    <message>
        <source>Carrier</source>
        <translation>航空母舰</translation>
    </message>
    <message>
        <source>Battleship</source>
        <translation>战列舰</translation>
    </message>
    <message>
        <source>Cruiser</source>
        <translation>巡洋舰</translation>
    </message>
    <message>
        <source>Submarine</source>
        <translation>潜艇</translation>
    </message>
    <message>
        <source>Destroyer</source>
        <translation>驱逐舰</translation>
    </message>
</context>
<context>
    <name>ShotWords</name>
    <message>
        <source>Miss.</source>
        <translation>未命中。</translation>
    </message>
    <message>
        <source>Hit.</source>
        <translation>命中。</translation>
    </message>
    <message>
        <source>%1 misses at %2.</source>
        <translation>%1在%2落空。</translation>
    </message>
    <message>
        <source>%1 hits your %2 at %3.</source>
        <translation>%1在%3击中你的%2。</translation>
    </message>
    <message>
        <source>%1 sinks your %2 at %3.</source>
        <translation>%1在%3击沉你的%2。</translation>
    </message>
    <message>
        <source>%1 sunk!</source>
        <extracomment>The player&apos;s own shot sank the enemy&apos;s ship %1, told as briefly as &quot;Hit.&quot;: the opponent&apos;s shots are told with their name and &quot;your&quot;, so this needs neither.</extracomment>
        <translation>%1沉没！</translation>
    </message>
</context>
<context>
    <name>SoundDialog</name>
    <message>
        <source>Sounds</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Sound Features</source>
        <translation>声音功能</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Sound On</source>
        <translation>声音开</translation>
    </message>
    <message>
        <source>Sound Off</source>
        <translation>声音关</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>风格</translation>
    </message>
    <message>
        <source>Crazy</source>
        <translation>疯狂</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
</context>
<context>
    <name>TargetGrid</name>
    <message>
        <source>Target grid</source>
        <translation>目标网格</translation>
    </message>
    <message>
        <source>miss</source>
        <translation>未中</translation>
    </message>
    <message>
        <source>ship not found</source>
        <translation>未找到的舰船</translation>
    </message>
    <message>
        <source>not fired</source>
        <translation>未开火</translation>
    </message>
    <message>
        <source>hit</source>
        <translation>命中</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>Your shots at the opponent&apos;s fleet. The arrow keys aim, Enter fires, H reads your fleet.</source>
        <translation>你对对手舰队的炮击。方向键瞄准，回车开火，H 查看你的舰队。</translation>
    </message>
    <message>
        <source>%1 was fired at before.</source>
        <translation>%1 已经射击过。</translation>
    </message>
</context>
<context>
    <name>TechNoteDlg</name>
    <message>
        <source>DAMAGE</source>
        <translation>损伤</translation>
    </message>
</context>
</TS>
