<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>There Is No Substitute.</source>
        <translation>代わるものなし。</translation>
    </message>
    <message>
        <source>Written in C++ with Qt 6</source>
        <translation>C++ と Qt 6 で作成</translation>
    </message>
    <message>
        <source>Clips made with FFmpeg</source>
        <translation>映像は FFmpeg で作成</translation>
    </message>
    <message>
        <source>Designed, drawn and voiced by the Brinefall Sea developers</source>
        <translation>制作・声: Brinefall Sea 開発者</translation>
    </message>
    <message>
        <source>Sound: SDL2_mixer, SoX, Flite</source>
        <translation>音: SDL2_mixer, SoX, Flite</translation>
    </message>
</context>
<context>
    <name>Battle</name>
    <message>
        <source>Are you sure you want to start a new game?</source>
        <translation>新しいゲームを始めますか？</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>終了しますか？</translation>
    </message>
    <message>
        <source>Brinefall Sea...</source>
        <translation>Brinefall Sea…</translation>
    </message>
    <message>
        <source>It&apos;s %1&apos;s turn.</source>
        <translation>%1の番です。</translation>
    </message>
    <message>
        <source>Select your target.</source>
        <translation>目標を定めよ。</translation>
    </message>
    <message>
        <source>You missed.</source>
        <translation>外れた。</translation>
    </message>
    <message>
        <source>It&apos;s a hit!</source>
        <translation>命中！</translation>
    </message>
    <message>
        <source>You&apos;ve sunk a ship!</source>
        <translation>敵艦撃沈！</translation>
    </message>
    <message>
        <source>%1 missed.</source>
        <translation>%1は外した。</translation>
    </message>
    <message>
        <source>%1 hits a ship!</source>
        <translation>%1の砲撃が命中！</translation>
    </message>
    <message>
        <source>%1 sunk a ship!</source>
        <translation>%1に撃沈された！</translation>
    </message>
    <message>
        <source>Congratulations!  You win!!!</source>
        <translation>おめでとう！勝利だ！！！</translation>
    </message>
    <message>
        <source>You die a pitiful death.</source>
        <translation>無念の最期を遂げた。</translation>
    </message>
    <message>
        <source>The enemy&apos;s Carrier is sunk.</source>
        <translation>敵の空母を撃沈。</translation>
    </message>
    <message>
        <source>The enemy&apos;s BattleShip is sunk.</source>
        <translation>敵の戦艦を撃沈。</translation>
    </message>
    <message>
        <source>The enemy&apos;s Cruiser is sunk.</source>
        <translation>敵の巡洋艦を撃沈。</translation>
    </message>
    <message>
        <source>The enemy&apos;s Submarine is sunk.</source>
        <translation>敵の潜水艦を撃沈。</translation>
    </message>
    <message>
        <source>The enemy&apos;s Destroyer is sunk.</source>
        <translation>敵の駆逐艦を撃沈。</translation>
    </message>
    <message>
        <source>Your Carrier is sunk.</source>
        <translation>味方の空母が沈没。</translation>
    </message>
    <message>
        <source>Your BattleShip is sunk.</source>
        <translation>味方の戦艦が沈没。</translation>
    </message>
    <message>
        <source>Your Cruiser is sunk.</source>
        <translation>味方の巡洋艦が沈没。</translation>
    </message>
    <message>
        <source>Your Submarine is sunk.</source>
        <translation>味方の潜水艦が沈没。</translation>
    </message>
    <message>
        <source>Your Destroyer is sunk.</source>
        <translation>味方の駆逐艦が沈没。</translation>
    </message>
    <message>
        <source>A game was left unfinished. Do you want to go on with it?</source>
        <translation>中断されたゲームがあります。続きをプレイしますか？</translation>
    </message>
</context>
<context>
    <name>Countries</name>
    <message>
        <source>US</source>
        <translation>米国</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>オーストラリア</translation>
    </message>
    <message>
        <source>Britain</source>
        <translation>イギリス</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>カナダ</translation>
    </message>
    <message>
        <source>China</source>
        <translation>中国</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>キューバ</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>エルサルバドル</translation>
    </message>
    <message>
        <source>France</source>
        <translation>フランス</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>ドイツ</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>グアテマラ</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>イラク</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>日本</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>アメリカ合衆国</translation>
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
        <translation>海戦ゲーム</translation>
    </message>
    <message>
        <source>Sink the computer&apos;s fleet before it sinks yours</source>
        <translation>沈められる前にコンピューターの艦隊を沈めよう</translation>
    </message>
    <message>
        <source>naval;sea;ships;fleet;battle;strategy;</source>
        <extracomment>Words the desktop&apos;s search finds the game by, each followed by a semicolon.</extracomment>
        <translation>海軍;海;艦船;艦隊;海戦;戦略;naval;battle;</translation>
    </message>
    <message>
        <source>Naval battle against a computer opponent</source>
        <translation>コンピューターと戦う海戦ゲーム</translation>
    </message>
    <message>
        <source>Player profiles with a country to defend and a naval rank that rises with quick wins</source>
        <translation>守る国と、早い勝利で上がる階級を持つプレイヤープロフィール</translation>
    </message>
    <message>
        <source>A table of the ten best wins</source>
        <translation>上位 10 位の勝利の記録</translation>
    </message>
    <message>
        <source>Technical notes on every ship of the fleet</source>
        <translation>艦隊の全艦の技術データ</translation>
    </message>
    <message>
        <source>The first release of the game, in English, German, French, Spanish, Italian, Brazilian Portuguese, Dutch, Polish, Russian, Japanese and Simplified Chinese.</source>
        <translation>ゲームの最初のリリース。英語、ドイツ語、フランス語、スペイン語、イタリア語、ブラジルポルトガル語、オランダ語、ポーランド語、ロシア語、日本語、簡体字中国語に対応。</translation>
    </message>
    <message>
        <source>Brinefall Sea is a single-player naval battle game. Place your fleet of five ships by drag and drop, then trade shots with a computer opponent that plays at one of six levels, while two cartoon officers react to every hit, miss and sinking.</source>
        <translation>Brinefall Sea は一人用の海戦ゲームです。5 隻の艦隊をドラッグ＆ドロップで配置し、6 段階の強さから選んだコンピューターと砲火を交えます。命中、外れ、撃沈のたびに、2 人のマンガの士官が反応します。</translation>
    </message>
    <message>
        <source>Six levels, from an easy-going opponent to a fair but merciless admiral</source>
        <translation>のんびりした相手から、公正だが容赦のない提督まで、6 段階の強さ</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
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
        <translation>   「柔和な者は幸いである…」   (初級)</translation>
    </message>
    <message>
        <source>   &quot;No Fear...&quot;  (Intermediate)</source>
        <translation>   「恐れるな…」  (中級)</translation>
    </message>
    <message>
        <source>   &quot;Know Fear...&quot;  (Difficult)</source>
        <translation>   「恐れを知れ…」  (上級)</translation>
    </message>
    <message>
        <source>   &quot;Nowhere near fair...&quot;  (Most Difficult)</source>
        <translation>   「公正とは程遠い…」  (最上級)</translation>
    </message>
    <message>
        <source>About to Start Game...</source>
        <translation>まもなく開戦…</translation>
    </message>
    <message>
        <source>Computer Difficulty Level</source>
        <translation>コンピューターの強さ</translation>
    </message>
    <message>
        <source>Would you like to go first?</source>
        <translation>先攻しますか？</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>   &quot;Fair, but merciless...&quot;  (Expert, plays fair)</source>
        <translation>   「公正、されど容赦なし…」  (達人・不正なし)</translation>
    </message>
    <message>
        <source>   &quot;I have studied you...&quot;  (Strongest fair level)</source>
        <translation>   「あなたを研究済み…」  (不正なしで最強)</translation>
    </message>
</context>
<context>
    <name>Discovery</name>
    <message>
        <source>Games on the local network cannot be listed: the system&apos;s message bus is not running.</source>
        <translation>ローカルネットワークのゲームを一覧できません: システムのメッセージバスが動いていません。</translation>
    </message>
    <message>
        <source>Games on the local network cannot be listed: Avahi, the service that finds them, is not running.</source>
        <translation>ローカルネットワークのゲームを一覧できません: ゲームを見つけるサービス Avahi が動いていません。</translation>
    </message>
    <message>
        <source>The game could not be published on the local network: %1</source>
        <translation>ローカルネットワークにゲームを公開できませんでした: %1</translation>
    </message>
    <message>
        <source>Games on the local network cannot be listed: %1</source>
        <translation>ローカルネットワークのゲームを一覧できません: %1</translation>
    </message>
    <message>
        <source>The game is not announced on the local network: the system&apos;s message bus is not running.</source>
        <translation>ゲームはローカルネットワークに公開されていません: システムのメッセージバスが動いていません。</translation>
    </message>
    <message>
        <source>The game is not announced on the local network: Avahi, the service that announces it, is not running.</source>
        <translation>ゲームはローカルネットワークに公開されていません: 公開するサービス Avahi が動いていません。</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>the file does not exist</source>
        <translation>ファイルがありません</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>ファイルではなくフォルダーです</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message numerus="yes">
        <source>the file is cut short: %1 of its %n bytes</source>
        <translation>
            <numerusform>ファイルが途中で切れています: %n バイト中 %1 バイト</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FirstTurnDlg</name>
    <message>
        <source>About to Start Game...</source>
        <translation>まもなく開戦…</translation>
    </message>
    <message>
        <source>Would you like to go first?</source>
        <translation>先攻しますか？</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
    <message>
        <source>Fair &amp;draw</source>
        <translation>公平な抽選(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Yes: you fire first. No: %1 does. Fair draw: chance decides, and neither computer can steer it.</source>
        <translation>はい: あなたが先攻。いいえ: %1 が先攻。公平な抽選: 偶然が決め、どちらのコンピューターも操作できません。</translation>
    </message>
</context>
<context>
    <name>FlagForm</name>
    <message>
        <source>Australia</source>
        <translation>オーストラリア</translation>
    </message>
    <message>
        <source>Britain</source>
        <translation>イギリス</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>カナダ</translation>
    </message>
    <message>
        <source>China</source>
        <translation>中国</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>キューバ</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>エルサルバドル</translation>
    </message>
    <message>
        <source>France</source>
        <translation>フランス</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>ドイツ</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>グアテマラ</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>イラク</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>日本</translation>
    </message>
    <message>
        <source>USA</source>
        <translation>米国</translation>
    </message>
    <message>
        <source>Choose your opponent&apos;s country.</source>
        <translation>敵国を選んでください。</translation>
    </message>
    <message>
        <source>Countries</source>
        <translation>国</translation>
    </message>
    <message>
        <source>Choose a country to defend.</source>
        <translation>守る国を選んでください。</translation>
    </message>
    <message>
        <source>Your country: %1.</source>
        <translation>あなたの国: %1。</translation>
    </message>
    <message>
        <source>Your opponent&apos;s country: %1.</source>
        <translation>相手の国: %1。</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Brinefall Sea Help</source>
        <translation>Brinefall Sea ヘルプ</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;contents&quot;&gt;Brinefall Sea Help&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;contents&quot;&gt;Brinefall Sea ヘルプ&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Brinefall Sea is a naval battle for one player. You and the computer each hide a fleet of five ships on a board of 10 by 10 squares and take turns firing one shot at a time. The first side to sink the whole enemy fleet wins. There Is No Substitute.</source>
        <translation>Brinefall Sea は一人用の海戦ゲームです。あなたとコンピューターがそれぞれ 5 隻の艦隊を 10 × 10 マスの海図に隠し、1 発ずつ交互に砲撃します。先に敵艦隊を全滅させた側の勝ちです。代わるものなし。</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#main&quot;&gt;The main window and how to play&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#main&quot;&gt;メインウィンドウと遊び方&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#players&quot;&gt;Choosing and managing players&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#players&quot;&gt;プレイヤーの選択と管理&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#placement&quot;&gt;Placing your ships&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#placement&quot;&gt;艦の配置&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#start&quot;&gt;The difficulty levels and the first shot&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#start&quot;&gt;強さと先攻&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#scores&quot;&gt;High scores&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#scores&quot;&gt;ハイスコア&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#keys&quot;&gt;Playing from the keyboard&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#keys&quot;&gt;キーボードで遊ぶ&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;main&quot;&gt;The main window and how to play&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;main&quot;&gt;メインウィンドウと遊び方&lt;/a&gt;</translation>
    </message>
    <message>
        <source>To start, choose &lt;b&gt;Game &amp;gt; New&lt;/b&gt; or press the &lt;b&gt;New Game&lt;/b&gt; button (the first of the four buttons at the bottom). The game then takes you through a few steps: choosing a player (once each time the program starts), choosing the countries, placing your ships and choosing the level. When your fleet is complete a bugle sounds, the two boards are drawn and the battle begins.</source>
        <translation>始めるには &lt;b&gt;ゲーム &amp;gt; 新規&lt;/b&gt; を選ぶか、&lt;b&gt;新しいゲーム&lt;/b&gt; ボタン (下にある 4 つのボタンの最初のもの) を押します。ゲームはいくつかの手順を案内します: プレイヤーの選択 (プログラムを起動するたびに 1 回)、国の選択、艦の配置、強さの選択です。艦隊がそろうとラッパが鳴り、2 つの海図が描かれて戦いが始まります。</translation>
    </message>
    <message>
        <source>The boards</source>
        <translation>海図</translation>
    </message>
    <message>
        <source>The flat grid at the top is the enemy&apos;s water: this is where you fire. Your own fleet lies on the board drawn in perspective below it, so you can watch the computer&apos;s shots land. Your name, country and flag stand on the left, your opponent&apos;s on the right.</source>
        <translation>上の平らな格子は敵の海域で、ここに砲撃します。自分の艦隊はその下に遠近法で描かれた海図にあり、コンピューターの砲弾が着弾する様子が見えます。あなたの名前、国、国旗は左に、相手のものは右に表示されます。</translation>
    </message>
    <message>
        <source>Firing</source>
        <translation>砲撃</translation>
    </message>
    <message>
        <source>When it is your turn, the message box says &lt;i&gt;Select your target.&lt;/i&gt; and the mouse pointer turns into a gun sight over the enemy grid. Click a square to fire at it. On the enemy grid a miss is marked with blue rings, the splash of your shell seen from above, and a hit with a red and yellow burst. A square you have already fired at cannot be fired at again: the game beeps and it is still your turn. While the pointer is an arrow or an hourglass it is not your turn, and clicks on the grid do nothing.</source>
        <translation>あなたの番になると、メッセージ欄に &lt;i&gt;目標を定めよ。&lt;/i&gt; と表示され、敵の海図の上でマウスポインターが照準に変わります。マスをクリックすると、そこを砲撃します。敵の海図では、外れは青い輪 (上から見た砲弾の水しぶき) で、命中は赤と黄色の炸裂で示されます。すでに砲撃したマスは撃てません: ビープ音が鳴り、あなたの番のままです。ポインターが矢印か砂時計の間はあなたの番ではなく、海図をクリックしても何も起きません。</translation>
    </message>
    <message>
        <source>Turns alternate strictly: a hit does not earn another shot. The computer fires at your board after each of your shots, and the message box tells you what happened. On your own board a white splash on the water marks the computer&apos;s miss, and fire and smoke its hit. When a ship of yours is sunk it bursts apart and only dark, burning wreckage stays where it lay.</source>
        <translation>番は厳密に交代します: 命中してももう 1 発撃てるわけではありません。コンピューターはあなたが 1 発撃つたびにあなたの海図を砲撃し、メッセージ欄が何が起きたかを伝えます。自分の海図では、白い水しぶきがコンピューターの外れを、炎と煙が命中を示します。あなたの艦が沈むと、艦は砕け散り、黒く燃える残骸だけがその場に残ります。</translation>
    </message>
    <message>
        <source>The characters</source>
        <translation>登場人物</translation>
    </message>
    <message>
        <source>Your officer stands at the bottom left, the enemy admiral at the bottom right. They blink and look around while they wait and react to every hit and sinking. Their reactions take a moment; the next turn begins when the reaction has finished. To play faster, switch the reactions off with &lt;b&gt;Options &amp;gt; Animations&lt;/b&gt;.</source>
        <translation>左下にはあなたの士官が、右下には敵の提督が立っています。待っている間はまばたきしたり辺りを見回したりし、命中や撃沈のたびに反応します。反応には少し時間がかかり、反応が終わると次の番が始まります。速く遊びたいときは &lt;b&gt;オプション &amp;gt; アニメーション&lt;/b&gt; で反応をオフにしてください。</translation>
    </message>
    <message>
        <source>The two officers speak English in every language of the game: their voices belong to them, like their faces, and tell you nothing the message box does not.</source>
        <translation>2 人の士官はゲームのどの言語でも英語で話します: 声は顔と同じく彼らの一部であり、メッセージ欄に書かれていないことは何も言いません。</translation>
    </message>
    <message>
        <source>The counters</source>
        <translation>カウンター</translation>
    </message>
    <message>
        <source>Below the play area each side has four counters: &lt;b&gt;Sinks&lt;/b&gt; (enemy ships sunk), &lt;b&gt;Hits&lt;/b&gt;, &lt;b&gt;Misses&lt;/b&gt; and &lt;b&gt;Score&lt;/b&gt;. The score is the number of shots fired, hits and misses together, so a &lt;b&gt;lower score is better&lt;/b&gt;. A fleet has 17 squares, so no game can be won in fewer than 17 shots.</source>
        <translation>プレイ画面の下には、それぞれの側に 4 つのカウンターがあります: &lt;b&gt;撃沈&lt;/b&gt; (沈めた敵艦の数)、&lt;b&gt;命中&lt;/b&gt;、&lt;b&gt;外れ&lt;/b&gt;、&lt;b&gt;スコア&lt;/b&gt; です。スコアは撃った弾の数 (命中と外れの合計) なので、&lt;b&gt;スコアは低いほど良い&lt;/b&gt; のです。艦隊は 17 マスを占めるので、17 発未満で勝つことはできません。</translation>
    </message>
    <message>
        <source>The end of a game</source>
        <translation>ゲームの終わり</translation>
    </message>
    <message>
        <source>When one fleet is sunk, the loser&apos;s character screams and explodes and GAME OVER appears. If you lost (with sound on), the enemy ships you did not find are shown in green. If you won in fewer than 40 shots you are promoted by one rank (see &lt;a href=&quot;#players&quot;&gt;players&lt;/a&gt;), and a good score enters the &lt;a href=&quot;#scores&quot;&gt;high score table&lt;/a&gt;. &lt;b&gt;New Game&lt;/b&gt; then starts the next game against the same opponent: you go straight to placing your ships.</source>
        <translation>一方の艦隊が全滅すると、負けた側の人物が叫んで爆発し、「戦闘終了」が表示されます。あなたが負けた場合 (サウンドがオンのとき)、見つけられなかった敵艦が緑色で示されます。40 発未満で勝つと階級が 1 つ上がり (&lt;a href=&quot;#players&quot;&gt;プレイヤー&lt;/a&gt; を参照)、良いスコアは &lt;a href=&quot;#scores&quot;&gt;ハイスコア表&lt;/a&gt; に載ります。その後 &lt;b&gt;新しいゲーム&lt;/b&gt; を押すと同じ相手と次のゲームが始まり、すぐに艦の配置に進みます。</translation>
    </message>
    <message>
        <source>Menus and buttons</source>
        <translation>メニューとボタン</translation>
    </message>
    <message>
        <source>&lt;b&gt;Game &amp;gt; New&lt;/b&gt;, &lt;b&gt;New Game&lt;/b&gt; button</source>
        <translation>&lt;b&gt;ゲーム &amp;gt; 新規&lt;/b&gt;、&lt;b&gt;新しいゲーム&lt;/b&gt; ボタン</translation>
    </message>
    <message>
        <source>Starts a new game. During a game it asks first, because the game in progress is given up.</source>
        <translation>新しいゲームを始めます。ゲーム中は、進行中のゲームを放棄することになるので、まず確認します。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Game &amp;gt; New Player...&lt;/b&gt;</source>
        <translation>&lt;b&gt;ゲーム &amp;gt; 新しいプレイヤー...&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Starts a new game with another player: the Players dialog opens.</source>
        <translation>別のプレイヤーで新しいゲームを始めます: プレイヤーのダイアログが開きます。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Game &amp;gt; Exit&lt;/b&gt;, &lt;b&gt;Exit&lt;/b&gt; button</source>
        <translation>&lt;b&gt;ゲーム &amp;gt; 終了&lt;/b&gt;、&lt;b&gt;終了&lt;/b&gt; ボタン</translation>
    </message>
    <message>
        <source>Ends the program; during a game it asks first.</source>
        <translation>プログラムを終了します。ゲーム中はまず確認します。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;gt; Sound...&lt;/b&gt;</source>
        <translation>&lt;b&gt;オプション &amp;gt; サウンド...&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Switches sound on or off and chooses the &lt;i&gt;Standard&lt;/i&gt; or the sillier &lt;i&gt;Crazy&lt;/i&gt; set of sounds. The choice takes effect at once.</source>
        <translation>サウンドのオン・オフを切り替え、&lt;i&gt;標準&lt;/i&gt; か、おふざけの &lt;i&gt;クレイジー&lt;/i&gt; の効果音を選びます。選択はすぐに反映されます。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;gt; Animations&lt;/b&gt;</source>
        <translation>&lt;b&gt;オプション &amp;gt; アニメーション&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Switches the characters&apos; reactions on (checked) or off.</source>
        <translation>登場人物の反応をオン (チェックあり) またはオフにします。</translation>
    </message>
    <message>
        <source>&lt;b&gt;View &amp;gt; Player Profile&lt;/b&gt;, &lt;b&gt;Player Profile&lt;/b&gt; button</source>
        <translation>&lt;b&gt;表示 &amp;gt; プレイヤープロフィール&lt;/b&gt;、&lt;b&gt;プレイヤープロフィール&lt;/b&gt; ボタン</translation>
    </message>
    <message>
        <source>Shows your name, country, flag and rank (available once the first game has started).</source>
        <translation>あなたの名前、国、国旗、階級を表示します (最初のゲームが始まってから使えます)。</translation>
    </message>
    <message>
        <source>&lt;b&gt;View &amp;gt; High Scores&lt;/b&gt;</source>
        <translation>&lt;b&gt;表示 &amp;gt; ハイスコア&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Shows the &lt;a href=&quot;#scores&quot;&gt;high score table&lt;/a&gt;.</source>
        <translation>&lt;a href=&quot;#scores&quot;&gt;ハイスコア表&lt;/a&gt; を表示します。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Technical Notes&lt;/b&gt;</source>
        <translation>&lt;b&gt;技術データ&lt;/b&gt;</translation>
    </message>
    <message>
        <source>One page per ship kind: a film of the ship, its specifications, your flag, and a DAMAGE gauge that shows how badly your ship of that kind has been hit in this game. With sound on the gauge counts up with a beep per step and the film plays first; then the lines of the ship&apos;s particulars light up one after another until you press OK. With sound off the page shows a still picture of the ship and the lines light up at once.</source>
        <translation>艦種ごとに 1 ページ: 艦の映像、諸元、あなたの国旗、そしてこのゲームであなたのその艦種の艦がどれだけ被弾したかを示す損傷ゲージ。サウンドがオンのときは、ゲージが 1 段ごとにビープ音を鳴らして上がり、先に映像が流れます。その後、諸元の行が 1 行ずつ点灯し、OK を押すまで続きます。サウンドがオフのときは、艦の静止画が表示され、行はすぐに点灯します。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help &amp;gt; Contents&lt;/b&gt;, &lt;b&gt;Help&lt;/b&gt; button</source>
        <translation>&lt;b&gt;ヘルプ &amp;gt; 目次&lt;/b&gt;、&lt;b&gt;ヘルプ&lt;/b&gt; ボタン</translation>
    </message>
    <message>
        <source>Opens this help.</source>
        <translation>このヘルプを開きます。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help &amp;gt; About...&lt;/b&gt;</source>
        <translation>&lt;b&gt;ヘルプ &amp;gt; バージョン情報...&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Shows the version and the credits.</source>
        <translation>バージョンとクレジットを表示します。</translation>
    </message>
    <message>
        <source>Settings such as sound, animations and the level are not saved: each run starts with sound on, the Standard sounds, animations on and the Intermediate level.</source>
        <translation>サウンド、アニメーション、強さなどの設定は保存されません: 起動するたびにサウンドはオン、効果音は標準、アニメーションはオン、強さは中級で始まります。</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;players&quot;&gt;Choosing and managing players&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;players&quot;&gt;プレイヤーの選択と管理&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The game remembers its players from one run to the next: for each one a name, the country that the player defends and a naval rank. The &lt;b&gt;Players&lt;/b&gt; dialog opens when you start the first game of a run, or when you choose &lt;b&gt;Game &amp;gt; New Player...&lt;/b&gt;.</source>
        <translation>ゲームはプレイヤーを起動のたびに覚えています: 一人ひとりの名前、そのプレイヤーが守る国、海軍の階級です。&lt;b&gt;プレイヤー&lt;/b&gt; ダイアログは、起動後最初のゲームを始めるときか、&lt;b&gt;ゲーム &amp;gt; 新しいプレイヤー...&lt;/b&gt; を選んだときに開きます。</translation>
    </message>
    <message>
        <source>Choosing a player</source>
        <translation>プレイヤーを選ぶ</translation>
    </message>
    <message>
        <source>The list shows every player with name, rank and country. Select a player and press &lt;b&gt;OK&lt;/b&gt;, or double-click the row. Then pick your opponent&apos;s country on the world map.</source>
        <translation>一覧には全プレイヤーが名前、階級、国とともに表示されます。プレイヤーを選んで &lt;b&gt;OK&lt;/b&gt; を押すか、その行をダブルクリックします。次に世界地図で相手の国を選びます。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Cancel&lt;/b&gt; closes the dialog without choosing anyone; no game starts.</source>
        <translation>&lt;b&gt;取消&lt;/b&gt; は誰も選ばずにダイアログを閉じます。ゲームは始まりません。</translation>
    </message>
    <message>
        <source>A new player</source>
        <translation>新しいプレイヤー</translation>
    </message>
    <message>
        <source>Select &lt;b&gt;New Player&lt;/b&gt; (the first row) and press &lt;b&gt;OK&lt;/b&gt;. Type your name (1 to 20 characters) and press &lt;b&gt;OK&lt;/b&gt; or Enter. On the world map, first click the country you want to defend, then the country of your opponent. The two countries must differ. Each country has its own enemy commander, whose name you will meet in the battle messages. You then go on to &lt;a href=&quot;#placement&quot;&gt;place your ships&lt;/a&gt;. A new player starts as a Cadet.</source>
        <translation>&lt;b&gt;新しいプレイヤー&lt;/b&gt; (最初の行) を選んで &lt;b&gt;OK&lt;/b&gt; を押します。名前 (1～20 文字) を入力して &lt;b&gt;OK&lt;/b&gt; か Enter を押します。世界地図では、まず守りたい国を、次に相手の国をクリックします。2 つの国は別々でなければなりません。国ごとに敵の司令官がいて、その名前は戦闘メッセージに登場します。それから &lt;a href=&quot;#placement&quot;&gt;艦の配置&lt;/a&gt; に進みます。新しいプレイヤーは士官候補生から始まります。</translation>
    </message>
    <message>
        <source>The new player is saved as soon as you click the country you defend. If you then close the map without choosing an opponent, the player stays in the list, and the next &lt;b&gt;New Game&lt;/b&gt; asks only for the opponent&apos;s country.</source>
        <translation>新しいプレイヤーは、守る国をクリックした時点で保存されます。その後、相手を選ばずに地図を閉じても、プレイヤーは一覧に残り、次の &lt;b&gt;新しいゲーム&lt;/b&gt; では相手の国だけを尋ねます。</translation>
    </message>
    <message>
        <source>Removing a player</source>
        <translation>プレイヤーを削除する</translation>
    </message>
    <message>
        <source>Select the player and press &lt;b&gt;Remove&lt;/b&gt;. After you confirm, the player is removed from the list for good.</source>
        <translation>プレイヤーを選んで &lt;b&gt;削除&lt;/b&gt; を押します。確認すると、そのプレイヤーは一覧から完全に削除されます。</translation>
    </message>
    <message>
        <source>Ranks</source>
        <translation>階級</translation>
    </message>
    <message>
        <source>There are seven ranks, from the lowest: Cadet, Petty Officer, Ensign, Lieutenant, Lieutenant Commander, Captain and Admiral. Every game you win in fewer than 40 shots promotes you by one rank, and the new rank is saved at once. An Admiral has nowhere further to climb.</source>
        <translation>階級は下から順に 7 つあります: 士官候補生、兵曹、少尉、大尉、少佐、大佐、提督。40 発未満で勝つたびに階級が 1 つ上がり、新しい階級はすぐに保存されます。提督にはそれ以上の昇進はありません。</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;placement&quot;&gt;Placing your ships&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;placement&quot;&gt;艦の配置&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Before every game you place your five ships on an empty grid:</source>
        <translation>毎回のゲームの前に、空の海図に 5 隻の艦を配置します:</translation>
    </message>
    <message>
        <source>Ship</source>
        <translation>艦</translation>
    </message>
    <message>
        <source>Squares</source>
        <translation>マス</translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation>空母</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Battleship</source>
        <translation>戦艦</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Cruiser</source>
        <translation>巡洋艦</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Submarine</source>
        <translation>潜水艦</translation>
    </message>
    <message>
        <source>Destroyer</source>
        <translation>駆逐艦</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Click a ship in the list on the left. It follows the mouse.</source>
        <translation>左の一覧の艦をクリックします。艦がマウスについてきます。</translation>
    </message>
    <message>
        <source>Press the &lt;b&gt;right&lt;/b&gt; mouse button to turn the ship between across and up-and-down.</source>
        <translation>マウスの &lt;b&gt;右&lt;/b&gt; ボタンを押すと、艦の向きが横と縦で切り替わります。</translation>
    </message>
    <message>
        <source>Click on the grid to drop it. The ship&apos;s top-left corner snaps to the grid corner nearest the pointer. A ship that would stick out of the grid or lie over another ship is refused with a beep and stays on the mouse: move it and click again.</source>
        <translation>海図をクリックすると艦を置きます。艦の左上の角が、ポインターに最も近い格子の角に合わせられます。海図からはみ出したり、他の艦と重なったりする艦はビープ音とともに拒否され、マウスについたままです: 動かしてもう一度クリックしてください。</translation>
    </message>
    <message>
        <source>To move a ship that is already on the grid, click its picture in the list again: it leaves the grid and follows the mouse, lying across again. Ships may touch each other.</source>
        <translation>すでに海図にある艦を動かすには、一覧の艦の絵をもう一度クリックします: 艦は海図を離れ、再び横向きでマウスについてきます。艦どうしは接していてもかまいません。</translation>
    </message>
    <message>
        <source>When all five ships are placed, press &lt;b&gt;OK&lt;/b&gt;. If some are still missing the game warns you: &lt;b&gt;OK&lt;/b&gt; in the warning leaves without a game, &lt;b&gt;Cancel&lt;/b&gt; lets you go on placing. &lt;b&gt;Cancel&lt;/b&gt; in the placement dialog gives up the game.</source>
        <translation>5 隻すべてを配置したら &lt;b&gt;OK&lt;/b&gt; を押します。まだ足りない艦があると警告が出ます: 警告の &lt;b&gt;OK&lt;/b&gt; はゲームをせずに抜け、&lt;b&gt;取消&lt;/b&gt; は配置を続けます。配置ダイアログの &lt;b&gt;取消&lt;/b&gt; はゲームを放棄します。</translation>
    </message>
    <message>
        <source>Next comes the choice of the &lt;a href=&quot;#start&quot;&gt;level and the first shot&lt;/a&gt;.</source>
        <translation>次は &lt;a href=&quot;#start&quot;&gt;強さと先攻&lt;/a&gt; の選択です。</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;start&quot;&gt;The difficulty levels and the first shot&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;start&quot;&gt;強さと先攻&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Just before the battle the game asks how hard the computer should play:</source>
        <translation>戦いの直前に、コンピューターの強さを尋ねられます:</translation>
    </message>
    <message>
        <source>&lt;b&gt;&quot;Blessed are the meek...&quot;&lt;/b&gt; (Easy)</source>
        <translation>&lt;b&gt;「柔和な者は幸いである…」&lt;/b&gt; (初級)</translation>
    </message>
    <message>
        <source>The computer fires at random squares and does not follow up its hits.</source>
        <translation>コンピューターはでたらめなマスを撃ち、命中しても追撃しません。</translation>
    </message>
    <message>
        <source>&lt;b&gt;&quot;No Fear...&quot;&lt;/b&gt; (Intermediate)</source>
        <translation>&lt;b&gt;「恐れるな…」&lt;/b&gt; (中級)</translation>
    </message>
    <message>
        <source>After a hit the computer tries the neighbouring squares and follows the line of hits until the ship sinks. This is the level at start.</source>
        <translation>命中するとコンピューターは隣のマスを試し、艦が沈むまで命中の列をたどります。起動時はこの強さです。</translation>
    </message>
    <message>
        <source>&lt;b&gt;&quot;Know Fear...&quot;&lt;/b&gt; (Difficult)</source>
        <translation>&lt;b&gt;「恐れを知れ…」&lt;/b&gt; (上級)</translation>
    </message>
    <message>
        <source>As Intermediate, but the computer searches the board systematically, zone by zone, and then aims at the widest stretches of open water.</source>
        <translation>中級と同じですが、コンピューターは海図を区域ごとに系統立てて探し、その後、最も広く開けた海域を狙います。</translation>
    </message>
    <message>
        <source>&lt;b&gt;&quot;Nowhere near fair...&quot;&lt;/b&gt; (Most Difficult)</source>
        <translation>&lt;b&gt;「公正とは程遠い…」&lt;/b&gt; (最上級)</translation>
    </message>
    <message>
        <source>As Difficult, and every few turns the computer cheats: it fires at a square that it knows holds one of your ships.</source>
        <translation>上級と同じうえに、数ターンごとにコンピューターがずるをします: あなたの艦があると知っているマスを撃つのです。</translation>
    </message>
    <message>
        <source>Then answer &lt;i&gt;Would you like to go first?&lt;/i&gt;: &lt;b&gt;Yes&lt;/b&gt; and you fire the first shot, &lt;b&gt;No&lt;/b&gt; and the computer does. Either way the game starts.</source>
        <translation>次に &lt;i&gt;先攻しますか？&lt;/i&gt; に答えます: &lt;b&gt;はい&lt;/b&gt; ならあなたが、&lt;b&gt;いいえ&lt;/b&gt; ならコンピューターが最初に撃ちます。どちらでもゲームが始まります。</translation>
    </message>
    <message>
        <source>A level takes effect as soon as you click it, and it stays selected for the following games until you change it. Closing this dialog with its close box keeps the previous choice of who fires first, and the game starts all the same.</source>
        <translation>強さはクリックした時点で有効になり、変更するまで以降のゲームでも選ばれたままです。このダイアログを閉じるボタンで閉じると、前回の先攻の選択のまま、ゲームはそのまま始まります。</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;scores&quot;&gt;High scores&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;scores&quot;&gt;ハイスコア&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The game keeps the ten best wins. A score is the number of shots you needed to win, so the &lt;b&gt;fewest shots&lt;/b&gt; stand at the top. When two scores are equal, the more recent one stands first.</source>
        <translation>ゲームは上位 10 位の勝利を記録します。スコアは勝つのに要した弾数なので、&lt;b&gt;最も少ない弾数&lt;/b&gt; が上に来ます。スコアが同じなら、新しい方が先に来ます。</translation>
    </message>
    <message>
        <source>After every game you win, your score is offered to the table. If it gets in, the game says &lt;i&gt;You made a new high score!&lt;/i&gt; and shows the table. With ten entries, a new entry pushes the last one out; a score worse than all ten does not get in.</source>
        <translation>勝つたびに、あなたのスコアが表と比べられます。表に入ると、&lt;i&gt;ハイスコア更新！&lt;/i&gt; と表示され、表が示されます。10 件そろっているときは、新しい記録が最後の記録を押し出します。10 件すべてより悪いスコアは入りません。</translation>
    </message>
    <message>
        <source>You can look at the table at any time with &lt;b&gt;View &amp;gt; High Scores&lt;/b&gt;. Each row shows the place, the score, the player&apos;s name and country.</source>
        <translation>表は &lt;b&gt;表示 &amp;gt; ハイスコア&lt;/b&gt; でいつでも見られます。各行には順位、スコア、プレイヤーの名前と国が表示されます。</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#contents&quot;&gt;Back to the contents&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#contents&quot;&gt;目次に戻る&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;keys&quot;&gt;Playing from the keyboard&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;keys&quot;&gt;キーボードで遊ぶ&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Every move of the game can be made with the keys alone.</source>
        <translation>ゲームのすべての操作はキーだけでもできます。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Arrow keys&lt;/b&gt;</source>
        <translation>&lt;b&gt;矢印キー&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Show a yellow frame on the enemy grid, then move it one square at a time. It first appears on the top-left square, or on the square you last fired at in this game, and it stops at the grid&apos;s edges.</source>
        <translation>敵の海図に黄色い枠を表示し、1 マスずつ動かします。枠は最初、左上のマスか、このゲームで最後に撃ったマスに現れ、海図の端で止まります。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enter&lt;/b&gt; or &lt;b&gt;Space&lt;/b&gt;</source>
        <translation>&lt;b&gt;Enter&lt;/b&gt; または &lt;b&gt;Space&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Fire at the framed square, just as a click on it would: only when it is your turn, and a square already fired at only beeps.</source>
        <translation>枠のマスを砲撃します。クリックと同じく、あなたの番のときだけで、撃ったことのあるマスではビープ音が鳴るだけです。</translation>
    </message>
    <message>
        <source>Moving the mouse over the grid takes the frame away; the next arrow key brings it back. Between games the arrow keys and Space work the buttons as usual.</source>
        <translation>マウスを海図の上で動かすと枠は消え、次に矢印キーを押すと戻ります。ゲームとゲームの間は、矢印キーと Space でいつもどおりボタンを操作できます。</translation>
    </message>
    <message>
        <source>Hold &lt;b&gt;Alt&lt;/b&gt; and press a menu&apos;s underlined letter to open it (&lt;b&gt;Alt+G&lt;/b&gt; Game, &lt;b&gt;Alt+O&lt;/b&gt; Options, &lt;b&gt;Alt+V&lt;/b&gt; View, &lt;b&gt;Alt+T&lt;/b&gt; Technical Notes, &lt;b&gt;Alt+H&lt;/b&gt; Help), then press an item&apos;s underlined letter, or choose it with the arrow keys and Enter. &lt;b&gt;Tab&lt;/b&gt; moves between the four buttons.</source>
        <translation>&lt;b&gt;Alt&lt;/b&gt; を押しながらメニューの下線付きの文字を押すとメニューが開きます (&lt;b&gt;Alt+G&lt;/b&gt; ゲーム、&lt;b&gt;Alt+O&lt;/b&gt; オプション、&lt;b&gt;Alt+V&lt;/b&gt; 表示、&lt;b&gt;Alt+T&lt;/b&gt; 技術データ、&lt;b&gt;Alt+H&lt;/b&gt; ヘルプ)。次に項目の下線付きの文字を押すか、矢印キーと Enter で選びます。&lt;b&gt;Tab&lt;/b&gt; で 4 つのボタンの間を移動します。</translation>
    </message>
    <message>
        <source>Placing your ships</source>
        <translation>艦の配置</translation>
    </message>
    <message>
        <source>&lt;b&gt;1&lt;/b&gt; to &lt;b&gt;5&lt;/b&gt;, or &lt;b&gt;C&lt;/b&gt;, &lt;b&gt;B&lt;/b&gt;, &lt;b&gt;R&lt;/b&gt;, &lt;b&gt;S&lt;/b&gt;, &lt;b&gt;D&lt;/b&gt;</source>
        <translation>&lt;b&gt;1&lt;/b&gt;～&lt;b&gt;5&lt;/b&gt;、または &lt;b&gt;C&lt;/b&gt;、&lt;b&gt;B&lt;/b&gt;、&lt;b&gt;R&lt;/b&gt;、&lt;b&gt;S&lt;/b&gt;、&lt;b&gt;D&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Pick up the Carrier, Battleship, Cruiser, Submarine or Destroyer. A ship already on the grid comes up where it lay; another one comes up where you last held a ship with the keys (the top-left square at first).</source>
        <translation>空母、戦艦、巡洋艦、潜水艦、駆逐艦を取り上げます (文字は英語名 Carrier、Battleship、Cruiser、Submarine、Destroyer の頭文字)。すでに海図にある艦はその場所で取り上げられ、それ以外の艦は最後にキーで艦を持っていた場所 (最初は左上のマス) に現れます。</translation>
    </message>
    <message>
        <source>Move the ship one square, up to the grid&apos;s edges.</source>
        <translation>艦を 1 マス動かします。海図の端までです。</translation>
    </message>
    <message>
        <source>&lt;b&gt;R&lt;/b&gt; or the &lt;b&gt;menu key&lt;/b&gt;</source>
        <translation>&lt;b&gt;R&lt;/b&gt; または &lt;b&gt;メニューキー&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Turn the ship you hold. (With no ship held, R picks up the Cruiser.)</source>
        <translation>持っている艦の向きを変えます。(艦を持っていないときは、R で巡洋艦を取り上げます。)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enter&lt;/b&gt;</source>
        <translation>&lt;b&gt;Enter&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Drop the ship. A ship that would stick out or lie over another one is refused with a beep and stays with you. With no ship held, Enter is &lt;b&gt;OK&lt;/b&gt;.</source>
        <translation>艦を置きます。はみ出したり他の艦と重なったりする艦はビープ音とともに拒否され、手元に残ります。艦を持っていないときは、Enter は &lt;b&gt;OK&lt;/b&gt; です。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Escape&lt;/b&gt;</source>
        <translation>&lt;b&gt;Escape&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Put the ship you hold back in the list. With no ship held, Escape is &lt;b&gt;Cancel&lt;/b&gt;.</source>
        <translation>持っている艦を一覧に戻します。艦を持っていないときは、Escape は &lt;b&gt;取消&lt;/b&gt; です。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alt+O&lt;/b&gt;, &lt;b&gt;Alt+C&lt;/b&gt; and &lt;b&gt;Alt+H&lt;/b&gt; press OK, Cancel and Help.</source>
        <translation>&lt;b&gt;Alt+O&lt;/b&gt;、&lt;b&gt;Alt+C&lt;/b&gt;、&lt;b&gt;Alt+H&lt;/b&gt; で OK、取消、ヘルプを押します。</translation>
    </message>
    <message>
        <source>Choosing the countries</source>
        <translation>国の選択</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tab&lt;/b&gt; and &lt;b&gt;Shift+Tab&lt;/b&gt; move between the twelve country buttons in the order of the map. &lt;b&gt;Left&lt;/b&gt; and &lt;b&gt;Right&lt;/b&gt; do the same, row after row, and &lt;b&gt;Up&lt;/b&gt; and &lt;b&gt;Down&lt;/b&gt; move a row up or down. &lt;b&gt;Enter&lt;/b&gt; or &lt;b&gt;Space&lt;/b&gt; chooses the country.</source>
        <translation>&lt;b&gt;Tab&lt;/b&gt; と &lt;b&gt;Shift+Tab&lt;/b&gt; で 12 の国のボタンの間を地図の順に移動します。&lt;b&gt;←&lt;/b&gt; と &lt;b&gt;→&lt;/b&gt; も同じく行ごとに移動し、&lt;b&gt;↑&lt;/b&gt; と &lt;b&gt;↓&lt;/b&gt; で 1 行上下に移動します。&lt;b&gt;Enter&lt;/b&gt; または &lt;b&gt;Space&lt;/b&gt; で国を選びます。</translation>
    </message>
    <message>
        <source>The other windows</source>
        <translation>その他のウィンドウ</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tab&lt;/b&gt; moves between the controls, and the arrow keys choose a player in the list or a level or sound setting among the round buttons. &lt;b&gt;Enter&lt;/b&gt; presses OK (Yes in the start dialog), &lt;b&gt;Escape&lt;/b&gt; the window&apos;s cancel button (No in the start dialog, OK in the high score window), and &lt;b&gt;Alt&lt;/b&gt; with a button&apos;s underlined letter presses that button.</source>
        <translation>&lt;b&gt;Tab&lt;/b&gt; でコントロールの間を移動し、矢印キーで一覧のプレイヤーや、丸いボタンの中から強さやサウンドの設定を選びます。&lt;b&gt;Enter&lt;/b&gt; は OK (開始ダイアログでは はい) を、&lt;b&gt;Escape&lt;/b&gt; はウィンドウの取消ボタン (開始ダイアログでは いいえ、ハイスコアのウィンドウでは OK) を押し、&lt;b&gt;Alt&lt;/b&gt; とボタンの下線付きの文字でそのボタンを押します。</translation>
    </message>
    <message>
        <source>You can also drag a ship: press the mouse button on it in the list, move it onto the grid with the button held down and let go. It drops where you let go, just as a click there would drop it; if it does not fit, it beeps and stays on the mouse.</source>
        <translation>艦はドラッグでも置けます: 一覧の艦の上でマウスボタンを押し、押したまま海図まで動かして離します。離した所に、そこをクリックしたのと同じように置かれます。置けないときはビープ音が鳴り、艦はマウスについたままです。</translation>
    </message>
    <message>
        <source>To have the fleet placed for you, press &lt;b&gt;Random&lt;/b&gt; (or &lt;b&gt;Alt+R&lt;/b&gt;): every ship you have not placed yourself, the one you are holding too, is laid on the grid by chance, every possible arrangement being equally likely. Press it again for a new arrangement; the ships you placed yourself stay where they are. You can still move any ship afterwards as above. With all five placed by yourself there is nothing left to lay, and Random only beeps.</source>
        <translation>艦隊を自動で配置するには &lt;b&gt;自動&lt;/b&gt; (または &lt;b&gt;Alt+R&lt;/b&gt;) を押します: 自分で置いていない艦は、手に持っている艦も含めて、すべてでたらめに海図に置かれます。どの配置も同じ確率です。もう一度押すと新しい配置になります。自分で置いた艦はそのままです。その後も上のようにどの艦でも動かせます。5 隻すべてを自分で置いたときは置く艦がなく、自動はビープ音を鳴らすだけです。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alt+R&lt;/b&gt; presses Random, which places the ships you have not placed yourself.</source>
        <translation>&lt;b&gt;Alt+R&lt;/b&gt; で、自分で置いていない艦を配置する「自動」を押します。</translation>
    </message>
    <message>
        <source>To erase the whole table, press the &lt;b&gt;Scores&lt;/b&gt; button and confirm. This cannot be undone. &lt;b&gt;OK&lt;/b&gt; or Escape closes the window.</source>
        <translation>表全体を消去するには、&lt;b&gt;消去&lt;/b&gt; ボタンを押して確認します。元に戻すことはできません。&lt;b&gt;OK&lt;/b&gt; または Escape でウィンドウを閉じます。</translation>
    </message>
    <message>
        <source>With &lt;b&gt;Ships May Not Touch&lt;/b&gt; checked in the &lt;b&gt;Options&lt;/b&gt; menu, no two ships may lie next to each other, side by side, end to end or even corner to corner: a ship dropped next to another is refused with a beep, as one lying over another is, and the message under the grid says why. &lt;b&gt;Random&lt;/b&gt; keeps the rule too, and beeps if the ships you placed leave the others no room.</source>
        <translation>&lt;b&gt;オプション&lt;/b&gt; メニューの &lt;b&gt;船の接触を禁止&lt;/b&gt; にチェックがあると、船どうしは横に並んでも、端と端でも、角と角でも隣り合えません。ほかの船の隣に置いた船は、重なった船と同じようにビープ音とともに拒否され、グリッドの下のメッセージが理由を示します。&lt;b&gt;自動&lt;/b&gt; もこのルールを守り、あなたが置いた船のせいで残りの船の置き場がないときはビープ音を鳴らします。</translation>
    </message>
    <message>
        <source>&lt;b&gt;&quot;Fair, but merciless...&quot;&lt;/b&gt; (Expert, plays fair)</source>
        <translation>&lt;b&gt;「公正、されど容赦なし…」&lt;/b&gt; (達人・不正なし)</translation>
    </message>
    <message>
        <source>The computer never looks at your board. Before every shot it considers every way your fleet could lie that fits what its shots have shown so far (each miss, each hit, and which ship each sinking shot sank) and fires at the square most likely to hold a ship. Unlike &quot;Nowhere near fair...&quot;, it never peeks.</source>
        <translation>コンピューターはあなたの盤を一切見ません。毎回の射撃の前に、これまでの射撃で分かったこと（外れ、命中、撃沈した射撃がどの船を沈めたか）に合うあなたの艦隊の配置をすべて考え、船がある可能性が最も高いマスを撃ちます。「公正とは程遠い…」と違い、盤をのぞき見ることはありません。</translation>
    </message>
    <message>
        <source>&lt;b&gt;&quot;I have studied you...&quot;&lt;/b&gt; (Strongest fair level)</source>
        <translation>&lt;b&gt;「あなたを研究済み…」&lt;/b&gt; (不正なしで最強)</translation>
    </message>
    <message>
        <source>As Expert, and it also remembers how you placed your fleet in your finished games (it sees your fleet at GAME OVER, as you see it): where you like your ships, whether you let them touch, whether you lay the same fleet again. What a few games show counts for little, so against a player who places at random it plays as Expert, and against a player with habits it finds the fleet sooner. The strongest level that plays fair. Each player&apos;s record is kept apart and removed with the player.</source>
        <translation>達人と同じですが、さらに終わったゲームであなたが艦隊をどう配置したかを覚えています（GAME OVER のとき、あなたと同じようにあなたの艦隊を見ます）。船をどこに置きたがるか、船どうしを接触させるか、同じ配置を繰り返すか。数ゲーム分の傾向はあまり重視しないので、でたらめに配置するプレイヤーには達人と同じように戦い、癖のあるプレイヤーには艦隊を早く見つけます。不正をしない最強のレベルです。記録はプレイヤーごとに別々で、プレイヤーと一緒に削除されます。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ships May Not Touch&lt;/b&gt; in the &lt;b&gt;Options&lt;/b&gt; menu is the rule that no two ships lie next to each other, not even at a corner. It holds for your fleet, for &lt;b&gt;Random&lt;/b&gt; and for the computer&apos;s fleet at every level, and the two fair levels know it. It stays as you set it for the following games; a change takes effect with the next game.</source>
        <translation>&lt;b&gt;オプション&lt;/b&gt; メニューの &lt;b&gt;船の接触を禁止&lt;/b&gt; は、どの船もほかの船と隣り合わない（角でも接しない）というルールです。あなたの艦隊、&lt;b&gt;自動&lt;/b&gt;、すべてのレベルのコンピューターの艦隊に適用され、不正をしない 2 つのレベルはこのルールを知っています。設定は次のゲーム以降もそのまま続き、変更は次のゲームから有効になります。</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#network&quot;&gt;Playing a friend across the network&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#network&quot;&gt;ネットワークで友達と対戦する&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;network&quot;&gt;Playing a friend across the network&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;network&quot;&gt;ネットワークで友達と対戦する&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Choose &lt;b&gt;Game &amp;gt; Network Game...&lt;/b&gt; on both computers. One player hosts, the other joins.</source>
        <translation>両方のコンピューターで &lt;b&gt;ゲーム &amp;gt; ネットワーク対戦...&lt;/b&gt; を選びます。一方がホストになり、もう一方が参加します。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Host a game&lt;/b&gt;: keep the port or type another, then press &lt;b&gt;Start hosting&lt;/b&gt;. The window shows this computer&apos;s addresses; the game is also announced on the local network. Wait for the other player.</source>
        <translation>&lt;b&gt;ホストになる&lt;/b&gt;: ポートはそのままか別の番号を入力し、&lt;b&gt;ホスト開始&lt;/b&gt;を押します。ウィンドウにこのコンピューターのアドレスが表示され、ゲームはローカルネットワークにも公開されます。相手を待ちます。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Join a game&lt;/b&gt;: the games hosted on the local network appear in the list; pick one and press &lt;b&gt;Connect&lt;/b&gt;. If the list is empty (the window says why), type the host&apos;s name or address and the port it shows.</source>
        <translation>&lt;b&gt;参加する&lt;/b&gt;: ローカルネットワークでホストされたゲームが一覧に表示されます。一つ選んで&lt;b&gt;接続&lt;/b&gt;を押します。一覧が空のとき (理由はウィンドウに表示されます) は、ホストの名前かアドレスと、表示されたポートを入力します。</translation>
    </message>
    <message>
        <source>Both screens then show a code of six digits. Read it to each other. Press &lt;b&gt;Same code&lt;/b&gt; only when both codes are the same. A different code means that another computer stands between you and could read or change the game: press &lt;b&gt;Different code&lt;/b&gt;, and no game is played.</source>
        <translation>すると両方の画面に6桁のコードが表示されます。互いに読み上げてください。両方のコードが同じときだけ&lt;b&gt;同じコード&lt;/b&gt;を押します。コードが違うときは、別のコンピューターが間に入ってゲームを読んだり変えたりできるということです。&lt;b&gt;違うコード&lt;/b&gt;を押すと、ゲームは行われません。</translation>
    </message>
    <message>
        <source>Then place your fleet as usual. The host answers &lt;i&gt;Would you like to go first?&lt;/i&gt; with &lt;b&gt;Yes&lt;/b&gt;, &lt;b&gt;No&lt;/b&gt; or &lt;b&gt;Fair draw&lt;/b&gt;, where chance decides and neither computer can steer it; the other player is told. The battle runs as against the computer.</source>
        <translation>その後、いつもどおり艦隊を配置します。ホストは &lt;i&gt;先攻しますか？&lt;/i&gt; に &lt;b&gt;はい&lt;/b&gt;、&lt;b&gt;いいえ&lt;/b&gt;、または &lt;b&gt;公平な抽選&lt;/b&gt; で答えます。抽選では偶然が決め、どちらのコンピューターも操作できません。相手にも知らされます。戦闘はコンピューター相手と同じように進みます。</translation>
    </message>
    <message>
        <source>Nobody can cheat unseen: before the first shot each computer seals its fleet, and at GAME OVER both fleets are shown and every answer is checked. A false answer or an illegal fleet is shown in plain words, and the game counts for nobody. Only fair games count, in a tally of their own; they never enter the high score table.</source>
        <translation>誰も見つからずに不正はできません。最初の砲撃の前に各コンピューターが艦隊を封印し、GAME OVER で両方の艦隊が示され、すべての答えが確認されます。偽りの答えや不正な艦隊ははっきりと示され、そのゲームは誰の記録にもなりません。公正なゲームだけが専用の集計に数えられ、ハイスコア表には入りません。</translation>
    </message>
    <message>
        <source>If the connection drops, the game waits a minute for it to come back and then goes on by itself; otherwise it ends without a result.</source>
        <translation>接続が切れると、ゲームは回復を1分間待ち、戻ればそのまま続きます。戻らなければ結果なしで終わります。</translation>
    </message>
    <message>
        <source>&lt;b&gt;H&lt;/b&gt;</source>
        <translation>&lt;b&gt;H&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Read your own board: the keys go to it, on the square the enemy fired at last, and the arrow keys move from square to square, each told by a screen reader. &lt;b&gt;H&lt;/b&gt; or &lt;b&gt;Escape&lt;/b&gt; goes back to the enemy grid, with the frame where you left it.</source>
        <translation>自分の盤を読む：キーが自分の盤に移り、敵が最後に撃ったマスから始まります。矢印キーでマスからマスへ動き、スクリーンリーダーがそれぞれを読み上げます。&lt;b&gt;H&lt;/b&gt; または &lt;b&gt;Esc&lt;/b&gt; で敵の盤に戻り、枠は元の場所のままです。</translation>
    </message>
    <message>
        <source>The list of &lt;b&gt;Topics&lt;/b&gt; beside this text leads to each part of the help, and &lt;b&gt;Alt+K&lt;/b&gt; goes straight to &lt;a href=&quot;#keys&quot;&gt;playing from the keyboard&lt;/a&gt;, where the keys of this window are told too.</source>
        <translation>この文の横の&lt;b&gt;トピック&lt;/b&gt;の一覧からヘルプの各部分へ移れます。&lt;b&gt;Alt+K&lt;/b&gt; で&lt;a href=&quot;#keys&quot;&gt;キーボードで遊ぶ&lt;/a&gt;へ直接移ります。このウィンドウのキー操作もそこに書かれています。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help &amp;gt; Keys&lt;/b&gt;</source>
        <translation>&lt;b&gt;ヘルプ &amp;gt; キー操作&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Opens this help at &lt;a href=&quot;#keys&quot;&gt;playing from the keyboard&lt;/a&gt;.</source>
        <translation>このヘルプを&lt;a href=&quot;#keys&quot;&gt;キーボードで遊ぶ&lt;/a&gt;の所で開きます。</translation>
    </message>
    <message>
        <source>Reading this help</source>
        <translation>このヘルプを読む</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alt+T&lt;/b&gt;</source>
        <translation>&lt;b&gt;Alt+T&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Go to the list of topics. &lt;b&gt;Up&lt;/b&gt; and &lt;b&gt;Down&lt;/b&gt; choose a topic and show it; &lt;b&gt;Enter&lt;/b&gt; goes on to read it.</source>
        <translation>トピックの一覧へ移ります。&lt;b&gt;↑&lt;/b&gt; と &lt;b&gt;↓&lt;/b&gt; でトピックを選んで表示し、&lt;b&gt;Enter&lt;/b&gt; で本文を読みに移ります。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl+Down&lt;/b&gt;, &lt;b&gt;Ctrl+Up&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ctrl+↓&lt;/b&gt;、&lt;b&gt;Ctrl+↑&lt;/b&gt;</translation>
    </message>
    <message>
        <source>In the text, go to the next or the previous topic. The arrow keys read the text line by line.</source>
        <translation>本文で次または前のトピックへ移ります。矢印キーで本文を 1 行ずつ読みます。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alt+K&lt;/b&gt;, &lt;b&gt;Alt+N&lt;/b&gt;, &lt;b&gt;Alt+B&lt;/b&gt;</source>
        <translation>&lt;b&gt;Alt+K&lt;/b&gt;、&lt;b&gt;Alt+N&lt;/b&gt;、&lt;b&gt;Alt+B&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Go to this chapter, to the contents, or back to where you were.</source>
        <translation>この章、目次、または前にいた所へ移ります。</translation>
    </message>
    <message>
        <source>Close the help.</source>
        <translation>ヘルプを閉じます。</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Brinefall Sea Help</source>
        <translation>Brinefall Sea ヘルプ</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>戻る(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Co&amp;ntents</source>
        <translation>目次(&amp;N)</translation>
    </message>
    <message>
        <source>Cannot open the help file %1: %2.</source>
        <translation>ヘルプファイル %1 を開けません: %2。</translation>
    </message>
    <message>
        <source>&amp;Topics</source>
        <translation>トピック(&amp;T)</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>トピック</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>キー操作(&amp;K)</translation>
    </message>
</context>
<context>
    <name>HighScoreForm</name>
    <message>
        <source>High Scores</source>
        <translation>ハイスコア</translation>
    </message>
    <message>
        <source>Place   Score       Name                                       Country</source>
        <extracomment>The column headings, each at the left edge of its column below: spaces line them up.</extracomment>
        <translation>順位     スコア     名前                                                 国</translation>
    </message>
    <message>
        <source>&amp;Scores</source>
        <translation>消去(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently erase all high scores?</source>
        <translation>ハイスコアをすべて完全に消去しますか？</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4 shots</source>
        <extracomment>A row of the table as a screen reader says it: its place, name, country and score.</extracomment>
        <translation>%1位、%2、%3、%4発</translation>
    </message>
</context>
<context>
    <name>HomeBoard</name>
    <message>
        <source>Your fleet</source>
        <translation>自艦隊</translation>
    </message>
    <message>
        <source>open water</source>
        <translation>海面</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>miss</source>
        <translation>外れ</translation>
    </message>
    <message>
        <source>hit</source>
        <translation>命中</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1、%2、%3</translation>
    </message>
    <message>
        <source>Your ships and the opponent&apos;s shots at them. The arrow keys move, H goes back to the target grid.</source>
        <translation>自分の艦と、それに対する相手の砲撃。矢印キーで移動し、H で照準の盤に戻ります。</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Brinefall Sea cannot find the folder for your players and high scores: neither XDG_DATA_HOME nor HOME is set.</source>
        <translation>Brinefall Sea はプレイヤーとハイスコアを保存するフォルダーを見つけられません: XDG_DATA_HOME も HOME も設定されていません。</translation>
    </message>
    <message>
        <source>Brinefall Sea keeps your players and high scores in the folder

%1

but that is a file, not a folder.</source>
        <translation>Brinefall Sea はプレイヤーとハイスコアを次のフォルダーに保存します

%1

しかし、これはフォルダーではなくファイルです。</translation>
    </message>
    <message>
        <source>Brinefall Sea keeps your players and high scores in the folder

%1

but it cannot make that folder: %2.</source>
        <translation>Brinefall Sea はプレイヤーとハイスコアを次のフォルダーに保存します

%1

しかし、このフォルダーを作成できません: %2。</translation>
    </message>
    <message>
        <source>Brinefall Sea keeps your players and high scores in the folder

%1

but it may not open that folder: Permission denied.</source>
        <translation>Brinefall Sea はプレイヤーとハイスコアを次のフォルダーに保存します

%1

しかし、このフォルダーを開く権限がありません。</translation>
    </message>
    <message>
        <source>Brinefall Sea keeps your players and high scores in the folder

%1

but that folder is read-only.</source>
        <translation>Brinefall Sea はプレイヤーとハイスコアを次のフォルダーに保存します

%1

しかし、このフォルダーは読み取り専用です。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>GAME</source>
        <translation>戦闘</translation>
    </message>
    <message>
        <source>OVER</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Sinks:</source>
        <translation>撃沈:</translation>
    </message>
    <message>
        <source>Hits:</source>
        <translation>命中:</translation>
    </message>
    <message>
        <source>Misses:</source>
        <translation>外れ:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>スコア:</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>新しいゲーム</translation>
    </message>
    <message>
        <source>Player Profile</source>
        <translation>プレイヤープロフィール</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Brinefall Sea...</source>
        <translation>Brinefall Sea…</translation>
    </message>
    <message>
        <source>There Is No Substitute.</source>
        <translation>代わるものなし。</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>ゲーム(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新規(&amp;N)</translation>
    </message>
    <message>
        <source>New &amp;Player…</source>
        <translation>新しいプレイヤー(&amp;P)…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Sound…</source>
        <translation>サウンド(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>アニメーション(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Player Profile</source>
        <translation>プレイヤープロフィール(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>ハイスコア(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Technical Notes</source>
        <translation>技術データ(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Carrier</source>
        <translation>空母(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;BattleShip</source>
        <translation>戦艦(&amp;B)</translation>
    </message>
    <message>
        <source>C&amp;ruiser</source>
        <translation>巡洋艦(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Submarine</source>
        <translation>潜水艦(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Destroyer</source>
        <translation>駆逐艦(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>目次(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;About…</source>
        <translation>バージョン情報(&amp;A)…</translation>
    </message>
    <message>
        <source>Brinefall Sea</source>
        <translation>Brinefall Sea</translation>
    </message>
    <message>
        <source>Your officer</source>
        <translation>あなたの士官</translation>
    </message>
    <message>
        <source>The opponent&apos;s admiral</source>
        <translation>相手の提督</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Your sinks: %1</source>
        <translation>あなたの撃沈: %1</translation>
    </message>
    <message>
        <source>Your hits: %1</source>
        <translation>あなたの命中: %1</translation>
    </message>
    <message>
        <source>Your misses: %1</source>
        <translation>あなたの外れ: %1</translation>
    </message>
    <message>
        <source>Your score: %1</source>
        <translation>あなたの得点: %1</translation>
    </message>
    <message>
        <source>Opponent&apos;s sinks: %1</source>
        <translation>相手の撃沈: %1</translation>
    </message>
    <message>
        <source>Opponent&apos;s hits: %1</source>
        <translation>相手の命中: %1</translation>
    </message>
    <message>
        <source>Opponent&apos;s misses: %1</source>
        <translation>相手の外れ: %1</translation>
    </message>
    <message>
        <source>Opponent&apos;s score: %1</source>
        <translation>相手の得点: %1</translation>
    </message>
    <message>
        <source>GAME OVER. Your score: %1.</source>
        <translation>戦闘終了。あなたの得点: %1。</translation>
    </message>
    <message>
        <source>Ne&amp;twork Game…</source>
        <translation>ネットワーク対戦(&amp;T)…</translation>
    </message>
    <message>
        <source>Carrier afloat</source>
        <translation>空母 健在</translation>
    </message>
    <message>
        <source>BattleShip afloat</source>
        <translation>戦艦 健在</translation>
    </message>
    <message>
        <source>Cruiser afloat</source>
        <translation>巡洋艦 健在</translation>
    </message>
    <message>
        <source>Submarine afloat</source>
        <translation>潜水艦 健在</translation>
    </message>
    <message>
        <source>Destroyer afloat</source>
        <translation>駆逐艦 健在</translation>
    </message>
    <message>
        <source>Carrier sunk</source>
        <translation>空母 撃沈</translation>
    </message>
    <message>
        <source>BattleShip sunk</source>
        <translation>戦艦 撃沈</translation>
    </message>
    <message>
        <source>Cruiser sunk</source>
        <translation>巡洋艦 撃沈</translation>
    </message>
    <message>
        <source>Submarine sunk</source>
        <translation>潜水艦 撃沈</translation>
    </message>
    <message>
        <source>Destroyer sunk</source>
        <translation>駆逐艦 撃沈</translation>
    </message>
    <message>
        <source>Enemy fleet: %1</source>
        <translation>敵艦隊: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>Ships May Not &amp;Touch</source>
        <translation>船の接触を禁止(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>キー操作(&amp;K)</translation>
    </message>
    <message>
        <source>Ready.</source>
        <extracomment>Heard through a screen reader when the player may fire again after the opponent&apos;s hit: one word.</extracomment>
        <translation>準備よし。</translation>
    </message>
</context>
<context>
    <name>Media</name>
    <message>
        <source>Cannot open the clip %1: %2</source>
        <translation>映像 %1 を開けません: %2</translation>
    </message>
    <message>
        <source>the video libraries cannot be loaded: %1.</source>
        <translation>映像ライブラリを読み込めません: %1。</translation>
    </message>
    <message>
        <source>no picture could be decoded.</source>
        <translation>1 枚の画像もデコードできませんでした。</translation>
    </message>
    <message>
        <source>the video libraries lack %1</source>
        <translation>映像ライブラリに %1 がありません</translation>
    </message>
    <message>
        <source>Cannot load the picture %1: %2.</source>
        <translation>画像 %1 を読み込めません: %2。</translation>
    </message>
    <message>
        <source>Cannot open the sound file %1: %2.</source>
        <translation>サウンドファイル %1 を開けません: %2。</translation>
    </message>
    <message>
        <source>Cannot open the sound output: %1.</source>
        <translation>サウンド出力を開けません: %1。</translation>
    </message>
    <message>
        <source>its pictures are %1 x %2, larger than any clip of the game.</source>
        <translation>画像が %1 x %2 で、このゲームのどの動画よりも大きすぎます。</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Waiting for another copy of Brinefall Sea to finish saving...</source>
        <translation>別の Brinefall Sea が保存を終えるのを待っています…</translation>
    </message>
</context>
<context>
    <name>NameDlg</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>名前を入力:</translation>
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
        <translation>対応する鍵と証明書が入っていません</translation>
    </message>
    <message>
        <source>the encryption library could not make a key</source>
        <translation>暗号ライブラリーが鍵を作れませんでした</translation>
    </message>
    <message>
        <source>the counts of record %1 are not whole numbers</source>
        <translation>レコード %1 の数が整数ではありません</translation>
    </message>
    <message>
        <source>The other computer does not answer.</source>
        <translation>相手のコンピューターが応答しません。</translation>
    </message>
    <message>
        <source>The other computer is not the one this game started with.</source>
        <translation>相手のコンピューターは、このゲームを始めたものではありません。</translation>
    </message>
    <message>
        <source>The %1 lies neither across nor down.</source>
        <translation>%1 が縦にも横にも置かれていません。</translation>
    </message>
    <message>
        <source>The %1 lies partly off the board.</source>
        <translation>%1 の一部が盤の外に出ています。</translation>
    </message>
    <message>
        <source>The %1 and the %2 share the cell %3.</source>
        <translation>%1 と %2 が同じマス %3 に重なっています。</translation>
    </message>
    <message>
        <source>%1 said the shot at %2 hit a ship, but it fell into open water.</source>
        <translation>%1 は %2 への射撃を命中と答えましたが、実際は海に落ちていました。</translation>
    </message>
    <message>
        <source>%1 said the shot at %2 missed, but it hit their %3.</source>
        <translation>%1 は %2 への射撃を外れと答えましたが、実際は %3 に命中していました。</translation>
    </message>
    <message>
        <source>%1 said the shot at %2 sank their %3, but it only hit their %4.</source>
        <translation>%1 は %2 への射撃で %3 が沈んだと答えましたが、実際は %4 に命中しただけでした。</translation>
    </message>
    <message>
        <source>%1 said the shot at %2 only hit a ship, but it sank their %3.</source>
        <translation>%1 は %2 への射撃を命中とだけ答えましたが、実際は %3 を沈めていました。</translation>
    </message>
    <message>
        <source>%1 said the shot at %2 sank their %3, but it sank their %4.</source>
        <translation>%1 は %2 への射撃で %3 が沈んだと答えましたが、実際に沈んだのは %4 でした。</translation>
    </message>
    <message>
        <source>The game ends without a result.</source>
        <translation>このゲームは勝敗なしで終わります。</translation>
    </message>
    <message>
        <source>The other player</source>
        <translation>相手のプレイヤー</translation>
    </message>
    <message>
        <source>The other copy of the game speaks version %1 of the network game, this copy version %2. Both players need the same version of the game.</source>
        <translation>相手側のゲームはネットワーク対戦のバージョン %1、こちらはバージョン %2 です。両方のプレイヤーが同じバージョンのゲームを使う必要があります。</translation>
    </message>
    <message>
        <source>The connection did not come back within a minute.</source>
        <translation>接続が 1 分以内に戻りませんでした。</translation>
    </message>
    <message>
        <source>The other copy of the game stopped answering.</source>
        <translation>相手側のゲームが応答しなくなりました。</translation>
    </message>
    <message>
        <source>The connection to the other copy of the game was lost.</source>
        <translation>相手側のゲームとの接続が切れました。</translation>
    </message>
    <message>
        <source>The other copy of the game sent a message that cannot be read.</source>
        <translation>相手側のゲームが読み取れないメッセージを送ってきました。</translation>
    </message>
    <message>
        <source>The other copy of the game sent a message longer than 64 KiB.</source>
        <translation>相手側のゲームが 64 KiB を超えるメッセージを送ってきました。</translation>
    </message>
    <message>
        <source>The other copy of the game sent a message out of order.</source>
        <translation>相手側のゲームが順序の違うメッセージを送ってきました。</translation>
    </message>
    <message>
        <source>The other copy of the game fired out of turn.</source>
        <translation>相手側のゲームが自分の番でないのに撃ちました。</translation>
    </message>
    <message>
        <source>The other copy of the game answered a shot that was never fired.</source>
        <translation>相手側のゲームが撃っていない射撃に答えました。</translation>
    </message>
    <message>
        <source>The other copy of the game went on playing after GAME OVER.</source>
        <translation>相手側のゲームが GAME OVER の後もプレイを続けました。</translation>
    </message>
    <message>
        <source>The other copy of the game sent messages too fast.</source>
        <translation>相手側のゲームがメッセージを速すぎるペースで送ってきました。</translation>
    </message>
    <message>
        <source>The other copy of the game skipped or repeated a message.</source>
        <translation>相手側のゲームがメッセージを飛ばしたか、繰り返しました。</translation>
    </message>
    <message>
        <source>The other copy of the game fired at a cell it had fired at before.</source>
        <translation>相手側のゲームが、すでに撃ったマスをもう一度撃ちました。</translation>
    </message>
    <message>
        <source>The other copy of the game changed its part of the code after it had promised it.</source>
        <translation>相手側のゲームが、約束した後で自分の分のコードを変えました。</translation>
    </message>
    <message>
        <source>The other copy of the game tried to resume another game.</source>
        <translation>相手側のゲームが別のゲームを再開しようとしました。</translation>
    </message>
    <message>
        <source>The game counts for nobody.</source>
        <translation>このゲームはどちらにも記録されません。</translation>
    </message>
    <message>
        <source>%1 left before showing their fleet.</source>
        <translation>%1 は自分の艦隊を見せずに去りました。</translation>
    </message>
    <message>
        <source>%1 left the game.</source>
        <translation>%1 がゲームを抜けました。</translation>
    </message>
    <message>
        <source>The other copy of the game speaks another version of the network game. Both players need the same version of the game.</source>
        <translation>相手側のゲームは別のバージョンのネットワーク対戦を使っています。両方のプレイヤーが同じバージョンのゲームを使う必要があります。</translation>
    </message>
    <message>
        <source>The other copy of the game found fault with this copy&apos;s messages.</source>
        <translation>相手側のゲームが、こちらのゲームのメッセージに誤りを見つけました。</translation>
    </message>
    <message>
        <source>The codes differ: no game was started.</source>
        <translation>コードが一致しません。ゲームは始まりませんでした。</translation>
    </message>
    <message>
        <source>%1 saw another code on their screen: someone may be listening in between. No game was started.</source>
        <translation>%1 の画面には別のコードが表示されました。途中で誰かが盗聴しているかもしれません。ゲームは始まりませんでした。</translation>
    </message>
    <message>
        <source>%1&apos;s draw for the first turn is not the one they had promised.</source>
        <translation>%1 の先攻の抽選が、約束したものと違います。</translation>
    </message>
    <message>
        <source>%1 said the shot at %2 sank a ship they had lost before.</source>
        <translation>%1 は %2 への射撃で、すでに失った艦が沈んだと答えました。</translation>
    </message>
    <message>
        <source>%1&apos;s answers up to the shot at %2 cannot all be true of any fleet.</source>
        <translation>%2 への射撃までの %1 の答えは、どんな艦隊でもすべて正しくはなり得ません。</translation>
    </message>
    <message>
        <source>The fleet %1 showed at the end is not the one they had committed to.</source>
        <translation>%1 が最後に見せた艦隊は、約束した艦隊ではありません。</translation>
    </message>
    <message>
        <source>%1&apos;s fleet breaks the placement rules: %2</source>
        <translation>%1 の艦隊は配置のルールに反しています：%2</translation>
    </message>
    <message>
        <source>The other computer closed the connection.</source>
        <translation>相手のコンピューターが接続を閉じました。</translation>
    </message>
</context>
<context>
    <name>NetworkDlg</name>
    <message>
        <source>Network Game</source>
        <translation>ネットワーク対戦</translation>
    </message>
    <message>
        <source>H&amp;ost a game</source>
        <translation>ホストになる(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Join a game</source>
        <translation>参加する(&amp;J)</translation>
    </message>
    <message>
        <source>Host or join</source>
        <translation>ホストか参加か</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>ポート(&amp;P):</translation>
    </message>
    <message>
        <source>&amp;Start hosting</source>
        <translation>ホスト開始(&amp;S)</translation>
    </message>
    <message>
        <source>The other player joins at one of this computer&apos;s addresses:</source>
        <translation>相手はこのコンピューターのいずれかのアドレスで参加します:</translation>
    </message>
    <message>
        <source>&amp;Games on the local network:</source>
        <translation>ローカルネットワークのゲーム(&amp;G):</translation>
    </message>
    <message>
        <source>Host &amp;name or address:</source>
        <translation>ホスト名またはアドレス(&amp;N):</translation>
    </message>
    <message>
        <source>Po&amp;rt:</source>
        <translation>ポート(&amp;R):</translation>
    </message>
    <message>
        <source>Conn&amp;ect</source>
        <translation>接続(&amp;E)</translation>
    </message>
    <message>
        <source>The code of this game:</source>
        <translation>このゲームのコード:</translation>
    </message>
    <message>
        <source>Sa&amp;me code</source>
        <translation>同じコード(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Different code</source>
        <translation>違うコード(&amp;D)</translation>
    </message>
    <message>
        <source>(none: this computer is on no network)</source>
        <translation>(なし: このコンピューターはネットワークにつながっていません)</translation>
    </message>
    <message>
        <source>Does %1&apos;s screen show the same code? Read it to each other.</source>
        <translation>%1 の画面にも同じコードが出ていますか？互いに読み上げてください。</translation>
    </message>
    <message>
        <source>Waiting for %1 to answer…</source>
        <translation>%1 の返事を待っています…</translation>
    </message>
    <message>
        <source>%1 (%2, port %3)</source>
        <translation>%1 (%2、ポート %3)</translation>
    </message>
    <message>
        <source>Type the other computer&apos;s address below.</source>
        <translation>下に相手のコンピューターのアドレスを入力してください。</translation>
    </message>
    <message>
        <source>No game found yet. Games hosted on this network appear here.</source>
        <translation>まだゲームが見つかりません。このネットワークでホストされたゲームがここに表示されます。</translation>
    </message>
    <message>
        <source>Type the other computer&apos;s name or address first.</source>
        <translation>先に相手のコンピューターの名前かアドレスを入力してください。</translation>
    </message>
</context>
<context>
    <name>NetworkPlay</name>
    <message>
        <source>the other player</source>
        <translation>相手</translation>
    </message>
    <message>
        <source>Leave the game in progress to play across the network?</source>
        <translation>進行中のゲームをやめてネットワーク対戦をしますか？</translation>
    </message>
    <message>
        <source>This computer cannot host a game on port %1: %2</source>
        <translation>このコンピューターはポート %1 でゲームをホストできません: %2</translation>
    </message>
    <message>
        <source>Waiting for the other player to join on port %1.</source>
        <translation>ポート %1 で相手の参加を待っています。</translation>
    </message>
    <message>
        <source>Connecting to %1, port %2…</source>
        <translation>%1 のポート %2 に接続中…</translation>
    </message>
    <message>
        <source>Could not reach %1: %2</source>
        <translation>%1 に接続できませんでした: %2</translation>
    </message>
    <message>
        <source>The fair draw says: you fire first.</source>
        <translation>公平な抽選の結果: あなたが先攻です。</translation>
    </message>
    <message>
        <source>The fair draw says: %1 fires first.</source>
        <translation>公平な抽選の結果: %1 が先攻です。</translation>
    </message>
    <message>
        <source>%1 lets you fire first.</source>
        <translation>%1 があなたに先攻を譲りました。</translation>
    </message>
    <message>
        <source>%1 chose to fire first.</source>
        <translation>%1 は先攻を選びました。</translation>
    </message>
    <message>
        <source>The connection to %1 is lost: %2
The game waits up to a minute for it to come back.</source>
        <translation>%1 との接続が切れました: %2
ゲームは最大1分間、回復を待ちます。</translation>
    </message>
    <message>
        <source>&amp;Leave the Game</source>
        <translation>ゲームをやめる(&amp;L)</translation>
    </message>
    <message>
        <source>The game ends without a result.</source>
        <translation>ゲームは結果なしで終わります。</translation>
    </message>
    <message>
        <source>The enemy is placing ships…</source>
        <translation>敵が艦を配置しています…</translation>
    </message>
</context>
<context>
    <name>Opponents</name>
    <message>
        <source>Cadet</source>
        <translation>士官候補生</translation>
    </message>
    <message>
        <source>Petty Officer</source>
        <translation>兵曹</translation>
    </message>
    <message>
        <source>Ensign</source>
        <translation>少尉</translation>
    </message>
    <message>
        <source>Lieutenant</source>
        <translation>大尉</translation>
    </message>
    <message>
        <source>Lieutenant Commander</source>
        <translation>少佐</translation>
    </message>
    <message>
        <source>Captain</source>
        <translation>大佐</translation>
    </message>
    <message>
        <source>Admiral</source>
        <translation>提督</translation>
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
        <translation>%1 は 1、2、3 のいずれかです (&apos;%2&apos; は不可)</translation>
    </message>
    <message>
        <source>--scale needs a value: 1, 2 or 3</source>
        <translation>--scale には値が必要です: 1、2、3</translation>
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
        <translation>使い方: brinefall-sea [--scale N]
コンピューターとの海戦ゲーム。

  --scale N  ウィンドウを N 倍の大きさで表示 (N = 1、2、3)。画像もその大きさ用に
             描かれたものを使用。BRINEFALL_SCALE からも読み込む。指定がなければ
             デスクトップの拡大率に従う。Wayland ではコンポジターの拡大率が
             そのまま残り、N 倍される。
  --help     このヘルプを表示して終了
</translation>
    </message>
    <message>
        <source>At scale %1 the window (%2) does not fit on this screen (%3); choose a smaller scale.</source>
        <translation>倍率 %1 ではウィンドウ (%2) がこの画面 (%3) に収まりません。小さい倍率を選んでください。</translation>
    </message>
    <message numerus="yes">
        <source>%1 x %n pixels</source>
        <translation>
            <numerusform>%1 x %n ピクセル</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 x %n pixels free</source>
        <translation>
            <numerusform>空き %1 x %n ピクセル</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayArea</name>
    <message>
        <source>Your opponent&apos;s ships are in green.</source>
        <translation>敵艦は緑色で示されています。</translation>
    </message>
</context>
<context>
    <name>PlayerDialog</name>
    <message>
        <source>Players</source>
        <translation>プレイヤー</translation>
    </message>
    <message>
        <source>Select a Player:</source>
        <translation>プレイヤーを選択:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>階級</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>国</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>削除(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>新しいプレイヤー</translation>
    </message>
    <message>
        <source>Player country is not recognized.  Please select a different player.</source>
        <translation>プレイヤーの国が不明です。別のプレイヤーを選んでください。</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently remove this player?</source>
        <translation>このプレイヤーを完全に削除しますか？</translation>
    </message>
    <message>
        <source>This player has been changed or removed.  Please select a player again.</source>
        <translation>このプレイヤーは変更または削除されました。もう一度選んでください。</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1、%2、%3</translation>
    </message>
</context>
<context>
    <name>PlayerProfileDlg</name>
    <message>
        <source>Player Profile</source>
        <translation>プレイヤープロフィール</translation>
    </message>
    <message>
        <source>Ltn. Commander</source>
        <translation>少佐</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>名前: %1</translation>
    </message>
    <message>
        <source>Country: %1</source>
        <translation>国: %1</translation>
    </message>
    <message>
        <source>Rank: %1</source>
        <translation>階級: %1</translation>
    </message>
</context>
<context>
    <name>Ranks</name>
    <message>
        <source>Cadet</source>
        <translation>士官候補生</translation>
    </message>
    <message>
        <source>Petty Officer</source>
        <translation>兵曹</translation>
    </message>
    <message>
        <source>Ensign</source>
        <translation>少尉</translation>
    </message>
    <message>
        <source>Lieutenant</source>
        <translation>大尉</translation>
    </message>
    <message>
        <source>Lieutenant Commander</source>
        <translation>少佐</translation>
    </message>
    <message>
        <source>Captain</source>
        <translation>大佐</translation>
    </message>
    <message>
        <source>Admiral</source>
        <translation>提督</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>Player 2 cannot fight for the same country as Player 1. Please choose a different country.</source>
        <translation>プレイヤー 2 はプレイヤー 1 と同じ国のために戦えません。別の国を選んでください。</translation>
    </message>
    <message>
        <source>File not found: badguys.txt.  Creating file and using default name for Player 2.</source>
        <translation>ファイルが見つかりません: badguys.txt。ファイルを作成し、プレイヤー 2 には既定の名前を使います。</translation>
    </message>
    <message>
        <source>There are no names in the badguys.txt text file.  Using default name for Player 2.</source>
        <translation>テキストファイル badguys.txt に名前がありません。プレイヤー 2 には既定の名前を使います。</translation>
    </message>
    <message>
        <source>the score of entry %1 is not a whole number</source>
        <translation>項目 %1 のスコアが整数ではありません</translation>
    </message>
    <message>
        <source>You made a new high score!</source>
        <translation>ハイスコア更新！</translation>
    </message>
    <message>
        <source>The high score file does not exist. About to create.</source>
        <translation>ハイスコアのファイルがありません。作成します。</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>%1 を作成できません: %2</translation>
    </message>
    <message>
        <source>the new file may not be on disk: %1</source>
        <translation>新しいファイルがディスクに書き込まれていない可能性があります: %1</translation>
    </message>
    <message>
        <source>line %1 is not plain text (it holds a control character)</source>
        <translation>%1 行目がプレーンテキストではありません (制御文字を含みます)</translation>
    </message>
    <message>
        <source>line %1 would hold a control character</source>
        <translation>%1 行目に制御文字が入ってしまいます</translation>
    </message>
    <message>
        <source>Could not read %1: %2.</source>
        <translation>%1 を読み込めませんでした: %2。</translation>
    </message>
    <message>
        <source>Could not write %1: %2.</source>
        <translation>%1 を書き込めませんでした: %2。</translation>
    </message>
    <message>
        <source>%1; it could not be kept aside: %2</source>
        <translation>%1。退避できませんでした: %2</translation>
    </message>
    <message>
        <source>%1. It is kept as %2, but a new file could not be started: %3</source>
        <translation>%1。%2 として退避しましたが、新しいファイルを作成できませんでした: %3</translation>
    </message>
    <message>
        <source>%1. It is kept as %2 and a new, empty %3 is started</source>
        <translation>%1。%2 として退避し、新しい空の %3 を作成します</translation>
    </message>
    <message>
        <source>Congratulations!  You have been promoted to %1.</source>
        <translation>おめでとう！%1に昇進した。</translation>
    </message>
    <message>
        <source>The player profiles file does not exist. About to create.</source>
        <translation>プレイヤープロフィールのファイルがありません。作成します。</translation>
    </message>
    <message>
        <source>it holds more fleets than the game keeps</source>
        <translation>ゲームが保存するより多くの艦隊が含まれています</translation>
    </message>
    <message>
        <source>line %1 is not a fleet</source>
        <translation>%1 行目は艦隊ではありません</translation>
    </message>
    <message>
        <source>line %1 is not a rule</source>
        <translation>%1 行目はルールではありません</translation>
    </message>
    <message>
        <source>the game left unfinished was kept by another version of Brinefall Sea</source>
        <translation>中断されたゲームは別のバージョンの Brinefall Sea で保存されています</translation>
    </message>
    <message>
        <source>the game left unfinished is damaged</source>
        <translation>中断されたゲームは壊れています</translation>
    </message>
    <message>
        <source>the game left unfinished was played by %1, who is no longer a player</source>
        <translation>中断されたゲームのプレイヤー %1 はもう登録されていません</translation>
    </message>
    <message numerus="yes">
        <source>it is larger than %n bytes</source>
        <translation>
            <numerusform>%n バイトより大きいファイルです</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line %1 is longer than %n bytes</source>
        <translation>
            <numerusform>%1 行目が %n バイトより長いです</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShipNotes</name>
    <message>
        <source>Carrier</source>
        <translation>空母</translation>
    </message>
    <message>
        <source>Displacement:  74000 tons light, 92377 tons full load</source>
        <translation>排水量:    軽荷 74000 トン、満載 92377 トン</translation>
    </message>
    <message>
        <source>Length:           1040 feet (317.2 m) waterline</source>
        <translation>全長:        水線長 1040 フィート (317.2 m)</translation>
    </message>
    <message>
        <source>                      1101.5 feet (335.8 m) overall</source>
        <translation>                 全長 1101.5 フィート (335.8 m)</translation>
    </message>
    <message>
        <source>Beam:             133 feet (40.5 m)</source>
        <translation>幅:            133 フィート (40.5 m)</translation>
    </message>
    <message>
        <source>Draft:              39 feet (11.9 m)</source>
        <translation>喫水:        39 フィート (11.9 m)</translation>
    </message>
    <message>
        <source>Flight Deck:     248.3 feet (75.7 m)</source>
        <translation>飛行甲板:  幅 248.3 フィート (75.7 m)</translation>
    </message>
    <message>
        <source>Max. Speed:    30+ knots</source>
        <translation>最大速力:  30 ノット以上</translation>
    </message>
    <message>
        <source>Propulsion:      Steam turbines (Westinghouse), 4 shafts, 28000 shp</source>
        <translation>機関:        蒸気タービン (Westinghouse)、4 軸、28000 軸馬力</translation>
    </message>
    <message>
        <source>Reactors:        8 pressurized-water A2W (Westinghouse)</source>
        <translation>原子炉:    加圧水型 A2W 8 基 (Westinghouse)</translation>
    </message>
    <message>
        <source>BattleShip</source>
        <translation>戦艦</translation>
    </message>
    <message>
        <source>Displacement:  17,709 tons full load</source>
        <translation>排水量:    満載 17,709 トン</translation>
    </message>
    <message>
        <source>Dimensions:     452.5 x 80.5 x 25 feet</source>
        <translation>寸法:        452.5 x 80.5 x 25 フィート</translation>
    </message>
    <message>
        <source>Propulsion:      Reciprocating engines, 12 boilers, 2 shafts</source>
        <translation>機関:        レシプロ機関、ボイラー 12 基、2 軸</translation>
    </message>
    <message>
        <source>                      16,500 hp, 18.0 knots</source>
        <translation>                 16,500 馬力、18.0 ノット</translation>
    </message>
    <message>
        <source>Crew:              1000</source>
        <translation>乗員:        1000 名</translation>
    </message>
    <message>
        <source>Armament:       4 dual 12/45, 22 3/50, 2 3pound, 2 21 inch TT</source>
        <translation>兵装:        12/45 連装 4、3/50 22、3 ポンド 2、21 インチ魚雷発射管 2</translation>
    </message>
    <message>
        <source>Armor:             9-11 inch belt, 2 inch deck, 4-10 inch barbettes</source>
        <translation>装甲:        舷側 9-11 インチ、甲板 2 インチ、バーベット 4-10 インチ</translation>
    </message>
    <message>
        <source>                      3-12 inch turrets, 2-11.5 inch TT</source>
        <translation>                 砲塔 3-12 インチ、司令塔 2-11.5 インチ</translation>
    </message>
    <message>
        <source>Cruiser</source>
        <translation>巡洋艦</translation>
    </message>
    <message>
        <source>Displacement:  15540 tons light, 17525 tons full load</source>
        <translation>排水量:    軽荷 15540 トン、満載 17525 トン</translation>
    </message>
    <message>
        <source>Beam:             73.25 feet (22.35 m)</source>
        <translation>幅:            73.25 フィート (22.35 m)</translation>
    </message>
    <message>
        <source>Draft:              31.2 feet (9.5 m)</source>
        <translation>喫水:        31.2 フィート (9.5 m)</translation>
    </message>
    <message>
        <source>Max. Speed:    35.5 knots</source>
        <translation>最大速力:  35.5 ノット</translation>
    </message>
    <message>
        <source>Propulsion:      4 steam turbines (GE), 80000 shp, 2 shafts</source>
        <translation>機関:        蒸気タービン 4 基 (GE)、80000 軸馬力、2 軸</translation>
    </message>
    <message>
        <source>Reactors:        2 pressurized-water C1W (Westinghouse)</source>
        <translation>原子炉:    加圧水型 C1W 2 基 (Westinghouse)</translation>
    </message>
    <message>
        <source>Armament:       2 20-mm Phalanx CIWS Mk 16 (2 multi-barrel)</source>
        <translation>兵装:        20 mm ファランクス CIWS Mk 16 2 基 (多銃身)</translation>
    </message>
    <message>
        <source>                      8 Tomahawk TASM/TLAM (2 quad ABL Mk 143)</source>
        <translation>                 トマホーク TASM/TLAM 8 (4 連装 ABL Mk 143 2 基)</translation>
    </message>
    <message>
        <source>Submarine</source>
        <translation>潜水艦</translation>
    </message>
    <message>
        <source>Displacement:     6080 tons standard, 6927 tons submerged</source>
        <translation>排水量:      基準 6080 トン、水中 6927 トン</translation>
    </message>
    <message>
        <source>Beam &amp; Draft:       33, 32 feet (10.1, 9.75 m)</source>
        <translation>幅・喫水:    33、32 フィート (10.1、9.75 m)</translation>
    </message>
    <message>
        <source>Max. Speed:       30+ knots submerged</source>
        <translation>最大速力:    水中 30 ノット以上</translation>
    </message>
    <message>
        <source>Propulsion:         2 steam turbines, 30000 shp, 1 shaft</source>
        <translation>機関:          蒸気タービン 2 基、30000 軸馬力、1 軸</translation>
    </message>
    <message>
        <source>Reactors:           1 pressurized-water S6G (GE)</source>
        <translation>原子炉:      加圧水型 S6G 1 基 (GE)</translation>
    </message>
    <message>
        <source>                         12-vertical launch tubes for Tomahawk SSM</source>
        <translation>                   トマホーク用垂直発射管 12</translation>
    </message>
    <message>
        <source>                         4 21-inch (533-mm) torpedo tubes Mk 67</source>
        <translation>                   21 インチ (533 mm) 魚雷発射管 Mk 67 4 門</translation>
    </message>
    <message>
        <source>Destroyer</source>
        <translation>駆逐艦</translation>
    </message>
    <message>
        <source>Length:           529 ft (161.25 m) waterline, 563.2 ft (171.7 m) overall</source>
        <translation>全長:        水線長 529 ft (161.25 m)、全長 563.2 ft (171.7 m)</translation>
    </message>
    <message>
        <source>Beam:             55 feet (16.8 m)</source>
        <translation>幅:            55 フィート (16.8 m)</translation>
    </message>
    <message>
        <source>Draft:              29 feet (8.8 m)</source>
        <translation>喫水:        29 フィート (8.8 m)</translation>
    </message>
    <message>
        <source>Max. Speed:    32.5 knots</source>
        <translation>最大速力:  32.5 ノット</translation>
    </message>
    <message>
        <source>Propulsion:      4 gas turbines (GE LM 2500); 80000 shp, 2 shafts</source>
        <translation>機関:        ガスタービン 4 基 (GE LM 2500)、80000 軸馬力、2 軸</translation>
    </message>
    <message>
        <source>Armament:       1 8-tube NATO Sea Sparrow launcher MK 29</source>
        <translation>兵装:        NATO シースパロー 8 連装発射機 MK 29 1 基</translation>
    </message>
    <message>
        <source>                      8 Harpoon SSM (2 quad canisters Mk 141)</source>
        <translation>                 ハープーン SSM 8 (4 連装 Mk 141 2 基)</translation>
    </message>
    <message>
        <source>                      6 12.75-inch (324-mm) torpedo tubes Mk 32 (2 triple)</source>
        <translation>                 12.75 インチ (324 mm) 魚雷発射管 Mk 32 6 (3 連装 2)</translation>
    </message>
    <message>
        <source>Length:           720.75 feet (219.75 m)</source>
        <translation>全長:        720.75 フィート (219.75 m)</translation>
    </message>
    <message>
        <source>Length:              360 feet (109.7 m) overall</source>
        <translation>全長:          360 フィート (109.7 m)</translation>
    </message>
    <message>
        <source>Armament:          Harpoon and Tomahawk SSMs</source>
        <translation>兵装:          ハープーン、トマホーク艦対艦ミサイル</translation>
    </message>
    <message>
        <source>Displacement:  5916 tons light, 8040 tons full load</source>
        <translation>排水量:    軽荷 5916 トン、満載 8040 トン</translation>
    </message>
</context>
<context>
    <name>ShipPlaceDlg</name>
    <message>
        <source>Ship Placement</source>
        <translation>艦の配置</translation>
    </message>
    <message>
        <source>(5 slots)</source>
        <translation>(5 マス)</translation>
    </message>
    <message>
        <source>(4 slots)</source>
        <translation>(4 マス)</translation>
    </message>
    <message>
        <source>(3 slots)</source>
        <translation>(3 マス)</translation>
    </message>
    <message>
        <source>(2 slots)</source>
        <translation>(2 マス)</translation>
    </message>
    <message>
        <source>Right mouse button changes direction of ship.</source>
        <translation>右クリックで艦の向きが変わります。</translation>
    </message>
    <message>
        <source>Click        when finished placing ships.</source>
        <extracomment>The blue word OK is drawn over the gap of blanks.</extracomment>
        <translation>配置が済んだら        をクリック。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Random</source>
        <extracomment>Lays the ships not placed by hand at random. Its access key must differ from those of OK, Cancel and Help.</extracomment>
        <translation>自動(&amp;R)</translation>
    </message>
    <message>
        <source>Placement grid</source>
        <translation>配置の海図</translation>
    </message>
    <message>
        <source>down</source>
        <translation>縦</translation>
    </message>
    <message>
        <source>across</source>
        <translation>横</translation>
    </message>
    <message>
        <source>%1, %2, off the grid</source>
        <translation>%1、%2、海図の外</translation>
    </message>
    <message>
        <source>%1, %2, at %3</source>
        <translation>%1、%2、%3</translation>
    </message>
    <message>
        <source>%1 back on the palette</source>
        <translation>%1 を一覧に戻しました</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>拒否: %1</translation>
    </message>
    <message>
        <source>Placed: %1</source>
        <translation>配置: %1</translation>
    </message>
    <message>
        <source>Ships may not touch, not even at a corner.</source>
        <translation>船どうしは角でも接してはいけません。</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n slots</source>
        <translation>
            <numerusform>%1、%n マス</numerusform>
        </translation>
    </message>
    <message>
        <source>Click or drag a ship onto the grid below.</source>
        <translation>艦をクリックかドラッグで下の海図へ。</translation>
    </message>
    <message>
        <source>Keys: 1 to 5 take a ship, arrows move it, R turns it, Enter drops it.</source>
        <extracomment>Under the placement grid. The keys are named as the help names them; 1 to 5 are the digit keys, R and Enter the keys themselves. Keep it to one line about as long as the English.</extracomment>
        <translation>キー：1～5 で艦を取り、矢印で動かし、R で回し、Enter で置きます。</translation>
    </message>
    <message>
        <source>Not all ships have been placed!  If you choose OK, all ships will have to be placed again before playing.</source>
        <translation>まだ全艦が配置されていません！OK を選ぶと、対戦の前に全艦を配置し直すことになります。</translation>
    </message>
</context>
<context>
    <name>Ships</name>
    <message>
        <source>Carrier</source>
        <translation>空母</translation>
    </message>
    <message>
        <source>Battleship</source>
        <translation>戦艦</translation>
    </message>
    <message>
        <source>Cruiser</source>
        <translation>巡洋艦</translation>
    </message>
    <message>
        <source>Submarine</source>
        <translation>潜水艦</translation>
    </message>
    <message>
        <source>Destroyer</source>
        <translation>駆逐艦</translation>
    </message>
</context>
<context>
    <name>ShotWords</name>
    <message>
        <source>Miss.</source>
        <translation>はずれ。</translation>
    </message>
    <message>
        <source>Hit.</source>
        <translation>命中。</translation>
    </message>
    <message>
        <source>%1 misses at %2.</source>
        <translation>%1は%2を外した。</translation>
    </message>
    <message>
        <source>%1 hits your %2 at %3.</source>
        <translation>%1の弾が%3であなたの%2に当たった。</translation>
    </message>
    <message>
        <source>%1 sinks your %2 at %3.</source>
        <translation>%1が%3であなたの%2を沈めた。</translation>
    </message>
    <message>
        <source>%1 sunk!</source>
        <extracomment>The player&apos;s own shot sank the enemy&apos;s ship %1, told as briefly as &quot;Hit.&quot;: the opponent&apos;s shots are told with their name and &quot;your&quot;, so this needs neither.</extracomment>
        <translation>%1を撃沈！</translation>
    </message>
</context>
<context>
    <name>SoundDialog</name>
    <message>
        <source>Sounds</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>Sound Features</source>
        <translation>サウンド設定</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Sound On</source>
        <translation>サウンド オン</translation>
    </message>
    <message>
        <source>Sound Off</source>
        <translation>サウンド オフ</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>スタイル</translation>
    </message>
    <message>
        <source>Crazy</source>
        <translation>クレイジー</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
</context>
<context>
    <name>TargetGrid</name>
    <message>
        <source>Target grid</source>
        <translation>目標の海図</translation>
    </message>
    <message>
        <source>miss</source>
        <translation>外れ</translation>
    </message>
    <message>
        <source>ship not found</source>
        <translation>発見できなかった艦</translation>
    </message>
    <message>
        <source>not fired</source>
        <translation>未砲撃</translation>
    </message>
    <message>
        <source>hit</source>
        <translation>命中</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>Your shots at the opponent&apos;s fleet. The arrow keys aim, Enter fires, H reads your fleet.</source>
        <translation>相手の艦隊への砲撃。矢印キーで狙い、Enter で撃ち、H で自分の艦隊を読みます。</translation>
    </message>
    <message>
        <source>%1 was fired at before.</source>
        <translation>%1 は撃ったことがあります。</translation>
    </message>
</context>
<context>
    <name>TechNoteDlg</name>
    <message>
        <source>DAMAGE</source>
        <translation>損傷</translation>
    </message>
</context>
</TS>
